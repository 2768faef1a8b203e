// SPDX-License-Identifier: MIT
// own
#include "PairWindow.h"
#include "Application.h"
#include "CardPictures.h"
#include "CardTile.h"
#include "ContentFiles.h"
#include "DateBox.h"
#include "EngineText.h"
#include "People.h"
#include "PersonChoice.h"
#include "Printing.h"
#include "ReadableDates.h"
#include "ReadingReport.h"
#include "ReadingWords.h"
#include "SavedPeople.h"
#include "Unit2.h"
#include "WindowLook.h"
#include "WrittenPair.h"
#include "WrittenView.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The label of the last entry in the Second box. The entry is recognised by its place, at count -
// 1, and not by this text, so rewording it is harmless while adding entries after it is not.
const QString TypedEntry = QStringLiteral("Someone else, born on the date typed");

// The size the window was drawn for.
const QSize Drawn(960, 660);

// "Venus card" less its " card": the place as a list's column names it.
QString placeName(const magi::Connection& c)
{
    // Cuts the five characters of " card", space included: "Venus card" becomes "Venus", while
    // words with another ending stay whole.
    QString words = QString::fromStdString(magi::pairPlaceWords(c.position, c.spread));
    if (words.endsWith(QStringLiteral(" card")))
        words.chop(5);
    // The first character is reached by index, which an empty string does not have, so empty words
    // are returned as they are.
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

// "Life", or "This year, 11/23/2026 to 1/14/2027": the days a connection holds.
QString whenText(const magi::Connection& c)
{
    // The days in from and to go into the text for spreads other than the life one; a life
    // connection is worded without dates.
    if (c.spread == spLife)
        return QStringLiteral("Life");
    return QStringLiteral("This year, %1 to %2")
        .arg(QString::fromStdString(platform::DateToStr(c.from)),
             QString::fromStdString(platform::DateToStr(c.to)));
}

QString possessive(const QString& name)
{
    // The ending is the same for names that end in s: "James" gives "James's".
    return name + QStringLiteral("'s");
}

// A person read on a date: the year is theirs only from the birth date on.
magi::PersonCards readOn(const TMagi& born, platform::Date date)
{
    // Works on a copy, so the engine kept for the person stays on its own date and can be read
    // again for another day. For someone born 5/1/2000, reading on 4/30/2000 leaves the copy's
    // date alone and drops the year, while reading on 5/1/2000 keeps it. SetCurDate is skipped
    // when the copy already stands on the date asked for.
    TMagi magi = born;
    const bool dated = date >= magi.BirthDate();
    if (dated && magi.CurDateValue() != date)
        magi.SetCurDate(platform::DateToStr(date));
    magi::PersonCards person = magi::readPerson(std::move(magi));
    // The cards were still read on the engine's own date here, so the year they carry belongs to
    // another day than the one asked for. Dropping it leaves the rest of the person's cards to be
    // connected.
    if (!dated)
        person.year.reset();
    return person;
}

} // namespace

// Builds the widgets first, then describes, connects and fills them, because the later steps use
// the member pointers the build methods set. Nothing is read yet: setFirst brings in the first
// person, and recompute returns early until there is one.
PairWindow::PairWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_printDialog(std::make_unique<platform::PrintDialog>(this))
{
    setObjectName(QStringLiteral("PairWindow"));
    setWindowTitle(QStringLiteral("Two People"));
    look::setReadableHighlight(this);
    auto* layout = new QVBoxLayout;
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("pairHeading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);
    buildChoices(layout);

    m_words = new WrittenView(this);
    m_views = new QTabWidget(this);
    m_views->setObjectName(QStringLiteral("views"));
    m_views->setAccessibleName(QStringLiteral("Views of the two people"));
    // Connections has to stay the first tab, since comparedChosen goes back to it by index 0.
    // Adding tabs also comes before connectHandlers, so the first tab becoming current runs no
    // handler.
    m_views->addTab(buildConnections(), QStringLiteral("&Connections"));
    m_views->addTab(m_words, QStringLiteral("In &Words"));
    m_views->addTab(buildEveryone(), QStringLiteral("Compare with E&veryone Saved"));
    layout->addWidget(m_views, 1);

    m_print = new QPushButton(QStringLiteral("Pr&int..."), this);
    m_print->setObjectName(QStringLiteral("print"));
    m_save = new QPushButton(QStringLiteral("&Save as PDF..."), this);
    m_save->setObjectName(QStringLiteral("save"));
    m_close = new QPushButton(QStringLiteral("Clo&se"), this);
    m_close->setObjectName(QStringLiteral("close"));
    // "&Save" and "Clo&se" would share Alt+S.
    m_close->setText(QStringLiteral("C&lose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);

    look::scrollWhenSmall(this, layout, buttons);
    look::resizeToFit(this, Drawn);
    look::addCloseKeys(this);
    look::enterPressesButtons(this);
    describeControls();
    connectHandlers();
    // Shows the Second box with its closing entry for a typed date even before any saved people
    // are set, so the last index has a meaning from the start.
    fillSecond();
    // The scroll area came after the buttons: Tab goes down the window, and it opens on First.
    const QList<QWidget*> order = {m_firstChoice,     m_secondChoice, m_secondDate, m_date, m_today,
                                   m_views->tabBar(), m_firstCard,    m_secondCard, m_list, m_words,
                                   m_everyone,        m_print,        m_save,       m_close};
    // setTabOrder links two widgets at a time, so the whole chain is made of neighbouring pairs:
    // fourteen widgets take thirteen calls. A new control belongs in the list at the place where
    // Tab should reach it.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_firstChoice->setFocus(Qt::OtherFocusReason);
    // The file question is kept in a replaceable function that takes the owner and a suggested
    // path. Its answer is the chosen path, or an empty string when the dialog is not accepted,
    // which savePair takes as "do not save".
    m_saveRunner = [](QWidget* owner, const QString& suggested) {
        QFileDialog dialog(owner, QStringLiteral("Save Two People as PDF"), suggested,
                           QStringLiteral("PDF files (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

// Defaulted here, where the print dialog's type is complete: unique_ptr needs the complete type to
// delete what it holds.
PairWindow::~PairWindow() = default;

// Makes the controls that pick the two people and the day, and adds them as one grid of two rows.
// It connects nothing, so the order of the controls here is free as long as connectHandlers runs
// afterwards.
void PairWindow::buildChoices(QLayout* into)
{
    m_firstChoice = new PersonChoice(this);
    m_firstChoice->setObjectName(QStringLiteral("first"));
    m_firstChoice->setAccessibleName(QStringLiteral("First"));
    m_secondChoice = new QComboBox(this);
    m_secondChoice->setObjectName(QStringLiteral("second"));
    m_secondChoice->setAccessibleName(QStringLiteral("Second"));
    m_secondDate = new QLineEdit(this);
    m_secondDate->setObjectName(QStringLiteral("secondDate"));
    m_secondDate->setAccessibleName(QStringLiteral("Second born"));
    m_secondDate->setPlaceholderText(QStringLiteral("month/day/year"));
    m_date = new platform::DateBox(this);
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setAccessibleName(QStringLiteral("Date"));
    m_today = new QPushButton(QStringLiteral("T&oday"), this);
    m_today->setObjectName(QStringLiteral("today"));

    auto* grid = new QGridLayout;
    grid->addWidget(look::buddyLabel(QStringLiteral("&First:"), m_firstChoice, this), 0, 0,
                    Qt::AlignRight);
    grid->addWidget(m_firstChoice, 0, 1);
    grid->addWidget(look::buddyLabel(QStringLiteral("Seco&nd:"), m_secondChoice, this), 0, 2,
                    Qt::AlignRight);
    grid->addWidget(m_secondChoice, 0, 3);
    grid->addWidget(look::buddyLabel(QStringLiteral("&Date:"), m_date, this), 1, 0, Qt::AlignRight);
    auto* dated = new QHBoxLayout;
    dated->addWidget(m_date);
    dated->addWidget(m_today);
    dated->addStretch();
    grid->addLayout(dated, 1, 1);
    grid->addWidget(look::buddyLabel(QStringLiteral("Second &born:"), m_secondDate, this), 1, 2,
                    Qt::AlignRight);
    grid->addWidget(m_secondDate, 1, 3);
    // Columns 1 and 3 hold the boxes and share the spare width equally; the label columns 0 and 2
    // keep the width of their text.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The cast is unchecked, so the layout passed in has to be a QVBoxLayout, as the constructor's
    // is.
    static_cast<QVBoxLayout*>(into)->addLayout(grid);
}

// The two Birth Cards side by side, what the connections come to, and the list of them.
QWidget* PairWindow::buildConnections()
{
    auto* page = new QWidget(this);
    m_firstCard = new CardTile(page);
    m_firstCard->setObjectName(QStringLiteral("firstCard"));
    m_secondCard = new CardTile(page);
    m_secondCard->setObjectName(QStringLiteral("secondCard"));
    for (CardTile* tile : {m_firstCard, m_secondCard}) {
        // Both tiles keep a fixed width and take up height instead, which leaves the rest of the
        // row's width to the summary beside them.
        tile->setMinimumSize(110, 180);
        tile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    m_summary = new QLabel(page);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_list = look::listTable(QStringLiteral("Connections"),
                             {QStringLiteral("Connection"), QStringLiteral("For")}, page);
    m_list->setIconSize(QSize(24, 32));
    // The row height follows the icon: 32 for the picture and 6 to spare make 38. Changing the
    // icon size above carries over to the rows.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->iconSize().height() + 6);

    auto* cards = new QHBoxLayout;
    cards->addWidget(m_firstCard);
    cards->addWidget(m_secondCard);
    cards->addWidget(m_summary, 1);
    auto* column = new QVBoxLayout(page);
    column->addLayout(cards, 1);
    column->addWidget(look::buddyLabel(QStringLiteral("The connec&tions"), m_list, page));
    // Stretch 4 against the cards' 1 gives the list about four fifths of the height that is free
    // to share.
    column->addWidget(m_list, 4);
    return page;
}

// Makes the table empty; compareWithEveryone fills it when its tab is opened. The four columns
// have to keep the order of the cells built there, where column 2, the count, also gets a spoken
// text of its own.
QWidget* PairWindow::buildEveryone()
{
    auto* page = new QWidget(this);
    m_everyone = look::listTable(QStringLiteral("Everyone saved"),
                                 {QStringLiteral("Person"), QStringLiteral("Born"),
                                  QStringLiteral("For life"), QStringLiteral("How")},
                                 page);
    auto* column = new QVBoxLayout(page);
    column->addWidget(
        look::buddyLabel(QStringLiteral("Everyone saved, the strongest &ties first; Enter or a "
                                        "click reads the pair"),
                         m_everyone, page));
    column->addWidget(m_everyone);
    return page;
}

// Gives the controls the longer text a screen reader can speak after their name. It runs after the
// build methods, because the table copies the pointers as they are at that moment. The description
// of the connections list is replaced in display, which adds the summary and the first row.
void PairWindow::describeControls()
{
    const std::pair<QWidget*, QString> described[] = {
        {m_firstChoice, QStringLiteral("The first person: the main window's or a saved one")},
        {m_secondChoice, QStringLiteral("The second person: a saved one, or someone else born on "
                                        "the date typed below")},
        {m_secondDate, QStringLiteral("The second person's birth date, as month, day and year; "
                                      "Enter reads it")},
        {m_date, QStringLiteral("The day whose card years are read; type it as month, day and "
                                "year")},
        {m_today, QStringLiteral("Reads for today")},
        {m_firstCard, QStringLiteral("Enter opens the card's description")},
        {m_secondCard, QStringLiteral("Enter opens the card's description")},
        {m_list, QStringLiteral("Each card of one lying in the other's spread; Enter opens the "
                                "card's description")},
        {m_words, QStringLiteral("How the two meet, in words; Tab reaches each card, Enter opens "
                                 "its description")},
        {m_everyone, QStringLiteral("Everyone saved with their lifelong ties to the first person; "
                                    "Enter reads the pair")},
        {m_print, QStringLiteral("Prints the reading of the two")},
        {m_save, QStringLiteral("Writes the reading of the two to a PDF file")},
        {m_close, QStringLiteral("Closes the window")},
    };
    for (const auto& [widget, description] : described)
        widget->setAccessibleDescription(description);
}

// Ties the controls to the methods that read and show. Changes of person or date end in recompute,
// and the handlers run their work through platform::Guarded. The two boxes and the date also
// signal when code changes them, which is why methods that set them from code block those signals
// first.
void PairWindow::connectHandlers()
{
    // readFirst takes in the person but shows nothing, so recompute has to follow it. It also sets
    // the date with signals blocked, which means the date box will not start the reading in its
    // stead.
    m_firstChoice->setOnChosen([this](const ReadingPerson& person) {
        platform::Guarded([this, &person] {
            readFirst(person);
            recompute();
        });
    });
    connect(m_secondChoice, &QComboBox::currentIndexChanged, this, [this] { secondChosen(); });
    connect(m_secondDate, &QLineEdit::returnPressed, this,
            [this] { platform::Guarded([this] { setSecondBirthday(m_secondDate->text()); }); });
    connect(m_date, &QDateEdit::dateChanged, this,
            [this] { platform::Guarded([this] { recompute(); }); });
    // Setting the date is enough, as dateChanged then runs recompute. When the box already shows
    // today, no signal comes and the reading stands as it is.
    connect(m_today, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { m_date->setDate(toQDate(platform::Today())); }); });
    for (CardTile* tile : {m_firstCard, m_secondCard})
        connect(tile, &CardTile::activated, this, [this, tile] {
            platform::Guarded([this, tile] {
                const QString whose =
                    nameOf(tile == m_firstCard ? magi::Whose::First : magi::Whose::Second);
                describe(possessive(whose) + QStringLiteral(" Birth Card"), tile->card(), true);
            });
        });
    connect(m_list, &QTableWidget::cellClicked, this,
            [this](int row) { platform::Guarded([this, row] { connectionActivated(row); }); });
    connect(m_everyone, &QTableWidget::cellClicked, this,
            [this](int row) { platform::Guarded([this, row] { comparedChosen(row); }); });
    connect(m_words, &WrittenView::cardActivated, this, [this](const WrittenView::CardLink& link) {
        platform::Guarded([this, &link] { describe(link.place, link.card, link.byNumber); });
    });
    // The comparison is worked out when its tab comes up, not at each recompute, since it reads
    // every saved person. The page is recognised by containing the table, so moving the tab does
    // not break the test.
    connect(m_views, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_views->widget(index)->isAncestorOf(m_everyone))
            platform::Guarded([this] { compareWithEveryone(); });
        // A tab's key leaves the focus where it was, unseen and unspoken: it goes to the tab.
        if (isActiveWindow() && !m_views->isAncestorOf(QApplication::focusWidget()))
            m_views->tabBar()->setFocus(Qt::ShortcutFocusReason);
    });
    // Both lists send their key presses through eventFilter, which lets Enter do what cellClicked
    // does for the mouse.
    m_list->installEventFilter(this);
    m_everyone->installEventFilter(this);
    connect(m_print, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { printPair(); }); });
    connect(m_save, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { savePair(); }); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

// Enter on a list opens its current row, as a click on the row does.
bool PairWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The test on watched comes before the cast to QTableWidget and is what makes it valid: only
    // these two lists get that far. With no current row the key goes on to the base class;
    // otherwise returning true ends its handling, so nothing else acts on the same Enter.
    if (event->type() == QEvent::KeyPress && (watched == m_list || watched == m_everyone)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* list = static_cast<QTableWidget*>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentRow() >= 0) {
            const int row = list->currentRow();
            platform::Guarded([this, list, row] {
                if (list == m_list)
                    connectionActivated(row);
                else
                    comparedChosen(row);
            });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PairWindow::setSavedPeople(SavedPeople* people)
{
    // A null pointer is accepted and leaves the Second box with the typed entry alone. When the
    // saved people change, the box is filled anew, but the comparison only if its tab is showing;
    // otherwise opening the tab works it out afresh.
    m_people = people;
    m_firstChoice->setSavedPeople(people);
    if (people)
        connect(people, &SavedPeople::changed, this, [this] {
            platform::Guarded([this] {
                fillSecond();
                if (m_views->currentWidget()->isAncestorOf(m_everyone))
                    compareWithEveryone();
            });
        });
    fillSecond();
}

// Everyone saved, then the entry of a birth date typed in; the person chosen stays chosen
// while they are saved under the same name.
void PairWindow::fillSecond()
{
    // Clearing the box and adding its first item both move the current index. Without the block
    // each move would run secondChosen and read someone nobody chose.
    const QSignalBlocker block(m_secondChoice);
    m_secondChoice->clear();
    int chosen = -1;
    if (m_people) {
        // Entry i of the box is person i of the saved list, and the typed entry comes after them.
        // With two people saved, 0 and 1 are theirs and 2 is the typed one. chooseSecond and
        // secondChosen both count on this, so the entries must not be sorted or filtered on their
        // own.
        const auto& saved = m_people->list().people;
        for (std::size_t i = 0; i < saved.size(); ++i) {
            const QString name = QString::fromStdString(people::oneLine(saved[i].name));
            m_secondChoice->addItem(
                QStringLiteral("%1, born %2").arg(name, QString::fromStdString(saved[i].birthday)),
                QString::fromStdString(saved[i].name));
            // Compares the name as saved, not the one-line form shown in the label, because
            // m_secondName also holds it as saved.
            if (!m_secondName.isEmpty() && QString::fromStdString(saved[i].name) == m_secondName)
                chosen = int(i);
        }
    }
    m_secondChoice->addItem(TypedEntry);
    // An engine without a name means that the second person came from a typed date, so the last
    // entry is chosen again after the box was emptied.
    if (chosen < 0 && m_secondName.isEmpty() && m_secondBorn)
        chosen = m_secondChoice->count() - 1;
    // With nobody saved, index 0 is the typed entry itself, so the box has a current entry in that
    // case too.
    m_secondChoice->setCurrentIndex(std::max(chosen, 0));
}

// Sorts a choice in the Second box into its two cases: the last entry leads to the typed date, the
// others are indexes into the saved list. Choosing the typed entry with an empty date box changes
// no reading yet; it only moves the focus there. That is the usual case after a saved person,
// because chooseSecond empties the date box.
void PairWindow::secondChosen()
{
    platform::Guarded([this] {
        const int index = m_secondChoice->currentIndex();
        const bool typed = index == m_secondChoice->count() - 1;
        if (typed) {
            // The entry asks for the date; one already typed is read.
            if (m_secondDate->text().trimmed().isEmpty())
                m_secondDate->setFocus(Qt::OtherFocusReason);
            else
                setSecondBirthday(m_secondDate->text());
            return;
        }
        chooseSecond(index);
    });
}

// Makes the saved person at this index the second one and reads the pair again. It is reached from
// the box, from setFirst and from comparedChosen. m_people must be set, and an index outside the
// list throws from at().
void PairWindow::chooseSecond(int index)
{
    const auto& saved = m_people->list().people.at(std::size_t(index));
    const QString name = QString::fromStdString(saved.name);
    const ReadingPerson person{name, saved.birthday, {}};
    // Still alive while recompute below makes a hold of its own, so two holds exist at once on
    // this path.
    const magi::DataFileHold hold;
    m_secondBorn = bornEngine(person, m_people).magi;
    m_secondName = name;
    // The box holds the second's birth date only when typed in.
    m_secondDate->clear();
    // When the call did not come from the box, the box has to follow. Its signal is blocked, as it
    // would come back here through secondChosen and read the pair twice.
    if (m_secondChoice->currentIndex() != index) {
        const QSignalBlocker block(m_secondChoice);
        m_secondChoice->setCurrentIndex(index);
    }
    recompute();
}

// Makes someone known only by a birth date the second person. The text is checked before any
// member changes: for one that is no date, the summary says so and the previous second person
// stays. A good date is stored without a name and the pair is read again.
void PairWindow::setSecondBirthday(const QString& birthday)
{
    const std::string text = birthday.trimmed().toStdString();
    if (!platform::TryStrToDate(text)) {
        m_summary->setText(
            QStringLiteral("%1 is not a birth date: type it as month/day/year.").arg(birthday));
        return;
    }
    const ReadingPerson person{QString(), text, {}};
    const magi::DataFileHold hold;
    m_secondBorn = bornEngine(person, m_people).magi;
    // The empty name is the mark of a typed person: fillSecond uses it to find the entry again,
    // and the titles and rows use it to say "born ..." or "the other's".
    m_secondName.clear();
    {
        const QSignalBlocker block(m_secondChoice);
        m_secondChoice->setCurrentIndex(m_secondChoice->count() - 1);
    }
    // Puts the date back as the engine writes it, which may differ from what was typed. Setting
    // the text does not send returnPressed, so this does not start another reading.
    m_secondDate->setText(QString::fromStdString(m_secondBorn->Birthday()));
    recompute();
}

// Takes the main window's person as the first. If no second person has been read yet, the saved
// list is searched for one: with Ann and Bea saved and Ann as the main person, index 0 is passed
// over and chooseSecond(1) reads the pair. A person is passed over only when both name and
// birthday match, so a namesake with another birthday qualifies.
void PairWindow::setFirst(const ReadingPerson& person)
{
    m_firstChoice->setMainPerson(person);
    readFirst(person);
    // The second is the first saved person who is someone else, until one is chosen.
    if (!m_secondBorn && m_people) {
        const auto& saved = m_people->list().people;
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (QString::fromStdString(saved[i].name) != person.name ||
                !people::sameBirthday(saved[i].birthday, person.birthday)) {
                // chooseSecond ends in recompute itself, so returning here saves a second reading.
                // With nobody suitable, the recompute below shows the request for a second person.
                chooseSecond(int(i));
                return;
            }
    }
    recompute();
}

void PairWindow::followMainPerson(const ReadingPerson& person)
{
    // Entry 0, or no entry at all, counts as following the main window, and the person is read
    // anew. If the user has picked a later entry, that choice stays and only the main person's
    // entry is renamed.
    if (m_firstChoice->currentIndex() <= 0)
        setFirst(person);
    else
        m_firstChoice->renameMainPerson(person);
}

// Loads the engine for the first person and sets the date box to suit, leaving the reading itself
// to the caller's recompute. The same name and birthday again change nothing, so a date the user
// has picked survives.
void PairWindow::readFirst(const ReadingPerson& person)
{
    const magi::DataFileHold hold;
    const bool same = m_firstBorn && person.name == m_firstPerson.name &&
                      person.birthday == m_firstPerson.birthday;
    if (same)
        return;
    // The engine is made before m_firstPerson is replaced. If making it throws, both members still
    // describe the previous person.
    m_firstBorn = bornEngine(person, m_people).magi;
    m_firstPerson = person;
    // The new range can push the box's date to another day, and setDate moves it again. Unblocked,
    // each step would run recompute halfway through the change.
    const QSignalBlocker block(m_date);
    setDateRange();
    m_date->setDate(toQDate(platform::Today()));
}

// From the first person's birth date, or today for one still to come, to the last date the
// engine reads on.
void PairWindow::setDateRange()
{
    // Reads the birth date from m_firstBorn, so the engine has to be in place before this is
    // called. Taking the earlier of birth and today keeps today from falling before the range when
    // the birth is still to come.
    const platform::Date birth = m_firstBorn->BirthDate();
    m_date->setDateRange(std::min(toQDate(birth), toQDate(platform::Today())),
                         toQDate(magi::readableDates(birth, spYearly).last));
}

QString PairWindow::nameOf(magi::Whose whose) const
{
    // Gives the name on one line for showing, and an empty string for someone without a name.
    // Callers have to handle the empty case, and comparisons with saved names use the members
    // instead.
    return QString::fromStdString(people::oneLine(
        (whose == magi::Whose::First ? m_firstPerson.name : m_secondName).toStdString()));
}

QString PairWindow::pairTitle() const
{
    // Someone without a name is called by birth date, as in "Ann and born 3/4/1991". Both m_first
    // and m_second are dereferenced, so this is for use after a reading.
    auto who = [this](magi::Whose whose, const magi::PersonCards& p) {
        const QString name = nameOf(whose);
        return name.isEmpty() ? QStringLiteral("born ") + QString::fromStdString(p.birthday) : name;
    };
    return who(magi::Whose::First, *m_first) + QStringLiteral(" and ") +
           who(magi::Whose::Second, *m_second);
}

// The one place where the pair is read: both engines and the date in the box give the cards, the
// cards give the connections, and these give the written text, before display shows it all. It
// needs both engines, and without a first person it does nothing. It can be called again at any
// time, since the engines are copied and not changed.
void PairWindow::recompute()
{
    if (!m_firstBorn)
        return;
    if (!m_secondBorn) {
        // No one saved yet: the window says what it waits for rather than stand empty.
        m_summary->setText(QStringLiteral("Choose the second person: someone saved, or type "
                                          "their birth date in Second born and press Enter."));
        return;
    }
    const magi::DataFileHold hold;
    const platform::Date date = fromQDate(m_date->date());
    m_first = readOn(*m_firstBorn, date);
    m_second = readOn(*m_secondBorn, date);
    // The namespace is needed here: plain connect would name QObject's function for signals.
    m_connections = magi::connect(*m_first, *m_second);
    // Emptied before the attempt, so a failure leaves no text from the previous pair beside the
    // new cards. The error text is kept for the words view and for the printed pages, while the
    // connections are shown regardless.
    m_written.reset();
    m_writtenError.clear();
    try {
        m_written = magi::writePair(*m_first, *m_second, m_connections, readingTexts(), pairTexts(),
                                    nameOf(magi::Whose::First).toStdString(),
                                    nameOf(magi::Whose::Second).toStdString());
    } catch (const platform::Exception& e) {
        m_writtenError = QString::fromStdString(e.what());
    }
    display();
}

QString PairWindow::spokenRow(const magi::Connection& c) const
{
    // Builds the sentence from the card's owner and the other person, in whose spread it lies. A
    // Birth Card of the first in Bea's life spread reads "Your Birth Card in Bea's life spread:
    // Venus, " and then the card. The colon matters: connectionActivated cuts the sentence there.
    const bool firstsCard = c.whose == magi::Whose::First;
    auto named = [this](magi::Whose whose, bool subject) {
        if (whose == magi::Whose::First)
            return subject ? QStringLiteral("Your") : QStringLiteral("your");
        const QString name = nameOf(whose);
        return name.isEmpty() ? QStringLiteral("the other's") : possessive(name);
    };
    QString whose = named(c.whose, true);
    if (!firstsCard && nameOf(c.whose).isEmpty())
        whose = QStringLiteral("The other's");
    const QString kind = c.kind == magi::CardKind::BirthCard ? QStringLiteral("Birth Card")
                                                             : QStringLiteral("ruling card");
    const magi::Whose owner = firstsCard ? magi::Whose::Second : magi::Whose::First;
    const QString spread =
        c.spread == spLife ? QStringLiteral("life spread") : QStringLiteral("yearly spread");
    // The six texts go in with a single arg call, so a percent sign with a digit in someone's name
    // is not taken for a place to fill.
    return QStringLiteral("%1 %2 in %3 %4: %5, %6")
        .arg(whose, kind, named(owner, false), spread, placeName(c), spokenCardName(c.card));
}

// Shows what recompute has stored and works out nothing of its own about the cards. It
// dereferences m_first and m_second, so both must have been read.
void PairWindow::display()
{
    m_heading->setText(pairTitle());
    const std::pair<CardTile*, const magi::PersonCards*> tiles[] = {{m_firstCard, &*m_first},
                                                                    {m_secondCard, &*m_second}};
    for (const auto& [tile, person] : tiles) {
        const magi::Whose whose = tile == m_firstCard ? magi::Whose::First : magi::Whose::Second;
        const QString name = nameOf(whose);
        tile->setCard(person->bc);
        tile->setTopText(name.isEmpty()
                             ? QStringLiteral("Born ") + QString::fromStdString(person->birthday)
                             : name);
        tile->setBottomText(spokenCardName(person->bc));
        tile->setAccessibleName(
            QStringLiteral("%1 Birth Card: %2")
                .arg(whose == magi::Whose::First
                         ? QStringLiteral("Your")
                         : (name.isEmpty() ? QStringLiteral("The other's") : possessive(name)),
                     spokenCardName(person->bc)));
    }

    const auto& all = m_connections.connections;
    QString summary;
    if (m_connections.firstJoker || m_connections.secondJoker)
        summary = QStringLiteral("The Joker stands outside the spreads: it lies in no one's "
                                 "spread, and its own holds only the Joker. ");
    // What is not for life is counted as this year's: of 5 connections with 3 lifelong, the line
    // says "5 connections, 3 for life and 2 this year."
    const std::size_t life = m_connections.lifelong();
    summary += all.empty() ? QStringLiteral("No card of one lies in the other's spread.")
                           : QStringLiteral("%1 %2, %3 for life and %4 this year.")
                                 .arg(all.size())
                                 .arg(all.size() == 1 ? QStringLiteral("connection")
                                                      : QStringLiteral("connections"))
                                 .arg(life)
                                 .arg(all.size() - life);
    // The tool refuses a date before a birth; the window reads on and says what it leaves out.
    if (const std::string unborn =
            magi::notYetBorn(*m_first, *m_second, nameOf(magi::Whose::First).toStdString(),
                             nameOf(magi::Whose::Second).toStdString());
        !unborn.empty())
        summary += u' ' + QString::fromStdString(unborn);
    m_summary->setText(summary);

    // One sentence a row, the card's picture before it, so that the eye and a screen reader
    // read the same words once: whose card, in whose spread, the place and the card.
    m_list->setRowCount(int(all.size()));
    for (int row = 0; row < int(all.size()); ++row) {
        const magi::Connection& c = all[std::size_t(row)];
        auto* named = new QTableWidgetItem(spokenRow(c));
        named->setIcon(
            QIcon(QPixmap::fromImage(CardPictures::cutOut(c.card, m_list->devicePixelRatioF()))));
        m_list->setItem(row, 0, named);
        m_list->setItem(row, 1, new QTableWidgetItem(whenText(c)));
    }
    m_list->resizeColumnsToContents();
    // Makes the first row current without selecting it. eventFilter needs a current row for Enter,
    // so the list answers the key as soon as it has the focus.
    if (!all.empty())
        m_list->selectionModel()->setCurrentIndex(m_list->model()->index(0, 0),
                                                  QItemSelectionModel::NoUpdate);
    // A screen reader entering the list speaks no row until an arrow is pressed.
    m_list->setAccessibleDescription(
        summary +
        (all.empty() ? QString() : QStringLiteral(" The first: %1.").arg(spokenRow(all.front()))) +
        QStringLiteral(" Enter opens the card's description."));
    m_words->setReading(m_written, m_writtenError);
}

void PairWindow::connectionActivated(int row)
{
    // Table rows and connections share one order, so the row is the index. The title takes the
    // part before the first colon, for example "Your Birth Card in Bea's life spread", because
    // describe puts the card's name in front.
    const magi::Connection& c = m_connections.connections.at(std::size_t(row));
    describe(spokenRow(c).section(u':', 0, 0), c.card, false);
}

// As the other windows open a card: the title names the card before its place.
void PairWindow::describe(const QString& place, int card, bool byNumber)
{
    // Card 0 stands for no card, as in the line pages() writes when there are no connections;
    // then, or without m_form2, nothing opens.
    if (m_form2 && card != 0)
        m_form2->describe(this, cardTitle(card) + QStringLiteral(": ") + place, card,
                          byNumber ? DescriptionBy::Number : DescriptionBy::ShortName);
}

// Reads the saved people one by one, has them ranked against the first person and lists them in
// that order. m_compared keeps, for each row, the index in the saved list that comparedChosen
// needs. Table and index list are emptied before the early return, so they agree when there is
// nothing to compare.
void PairWindow::compareWithEveryone()
{
    m_compared.clear();
    m_everyone->setRowCount(0);
    if (!m_first || !m_people)
        return;
    const auto& saved = m_people->list().people;
    std::vector<magi::PersonCards> others;
    // Needed because people are left out and then reordered. With Ann, Bea, an unreadable date and
    // Cid saved, and Ann as the first person, from is {1, 3}. If Cid ranks first, his c.index is
    // 1, so row 0 stands for saved person 3.
    std::vector<int> from; // the saved person each of `others` is
    others.reserve(saved.size());
    {
        const magi::DataFileHold hold;
        // Everyone is read with the data file of the first person's engine, so the cards compared
        // come from the same source.
        const std::string dataFile = m_firstBorn->DataFile();
        for (std::size_t i = 0; i < saved.size(); ++i) {
            const auto date = platform::TryStrToDate(saved[i].birthday);
            // The first person, when saved, is no pair of their own.
            if (!date || (QString::fromStdString(saved[i].name) == m_firstPerson.name &&
                          people::sameBirthday(saved[i].birthday, m_firstPerson.birthday)))
                continue;
            // A cusp answered as remembered; the list asks no questions.
            const std::optional<std::string> sign =
                people::signFor(m_people->list(), saved[i].name, saved[i].birthday);
            const std::chrono::year_month_day day(*date);
            const auto cusp = magi::cuspSigns(day.month() / day.day());
            // True only if a sign is remembered, the day lies on a cusp and the remembered sign is
            // the second of the two. In the other cases the person is read with the first sign,
            // without a question.
            const bool secondSign = sign && cusp &&
                                    people::cuspAnswerFrom(*sign, std::string(cusp->first),
                                                           std::string(cusp->second)) == 1;
            others.push_back(
                magi::readPerson(saved[i].birthday, platform::Today(), dataFile, secondSign));
            from.push_back(int(i));
        }
    }
    const std::vector<magi::Comparison> ranked = magi::compareWithMany(*m_first, others);
    // Holds back repainting while the rows are filled and the columns measured, and is switched on
    // again once both are done.
    m_everyone->setUpdatesEnabled(false);
    m_everyone->setRowCount(int(ranked.size()));
    for (int row = 0; row < int(ranked.size()); ++row) {
        const magi::Comparison& c = ranked[std::size_t(row)];
        const auto& person = saved[std::size_t(from[c.index])];
        QStringList how;
        for (const magi::Connection& x : c.connections.connections)
            how << QStringLiteral("%1 %2 in %3 %4")
                       .arg(x.whose == magi::Whose::First ? QStringLiteral("your")
                                                          : QStringLiteral("their"),
                            x.kind == magi::CardKind::BirthCard ? QStringLiteral("Birth Card")
                                                                : QStringLiteral("ruling card"),
                            x.whose == magi::Whose::First ? QStringLiteral("their")
                                                          : QStringLiteral("your"),
                            placeName(x));
        const QString name = QString::fromStdString(people::oneLine(person.name));
        const QStringList cells = {name, QString::fromStdString(person.birthday),
                                   QString::number(c.connections.connections.size()),
                                   how.isEmpty() ? QStringLiteral("none") : how.join(u"; ")};
        for (int column = 0; column < cells.size(); ++column)
            m_everyone->setItem(row, column, new QTableWidgetItem(cells[column]));
        // A screen reader reads the row's cells in turn; the count alone would be a bare number.
        m_everyone->item(row, 2)->setData(Qt::AccessibleTextRole,
                                          QStringLiteral("%1 for life").arg(cells[2]));
        // Added in the same pass as the row, so position and row number stay equal.
        m_compared.push_back(from[c.index]);
    }
    m_everyone->resizeColumnToContents(0);
    m_everyone->resizeColumnToContents(1);
    m_everyone->resizeColumnToContents(2);
    m_everyone->setUpdatesEnabled(true);
    if (!ranked.empty())
        m_everyone->selectionModel()->setCurrentIndex(m_everyone->model()->index(0, 0),
                                                      QItemSelectionModel::NoUpdate);
}

void PairWindow::comparedChosen(int row)
{
    // The row is turned into an index of the saved list before anything else, as the table's order
    // is by rank. The focus comes last, because changing the tab can move it to the tab bar.
    chooseSecond(m_compared.at(std::size_t(row)));
    m_views->setCurrentIndex(0);
    m_list->setFocus(Qt::OtherFocusReason);
}

// Gathers what print and PDF share, so both give the same pages. Before the first reading the name
// is empty and there are no written sections. If writing failed, the error goes along in place of
// the text.
WholeReading PairWindow::pages() const
{
    WholeReading pages;
    pages.name = m_first ? pairTitle() : QString();
    pages.date = m_date->date().toString(QStringLiteral("M/d/yyyy"));
    if (m_written) {
        // A copy, because the list of connections is put in for paper only and m_written is what
        // the words view was given.
        magi::WrittenReading words = *m_written;
        magi::WrittenSection list{"The connections", {}};
        for (const magi::Connection& c : m_connections.connections) {
            QString line = spokenRow(c);
            // On paper there is no second column for the days, so a yearly line carries them
            // itself; a lifelong one ends after the card.
            if (c.spread == spYearly)
                line += QStringLiteral(", from %1 to %2")
                            .arg(QString::fromStdString(platform::DateToStr(c.from)),
                                 QString::fromStdString(platform::DateToStr(c.to)));
            list.paragraphs.push_back(
                {magi::WrittenParagraph::Kind::Lead, line.toStdString() + ".", c.card, {}});
        }
        if (list.paragraphs.empty())
            list.paragraphs.push_back({magi::WrittenParagraph::Kind::Place,
                                       "No card of one lies in the other's spread.",
                                       0,
                                       {}});
        // After the opening and the two cards, before what each connection means.
        const auto at =
            words.sections.size() >= 2 ? words.sections.begin() + 2 : words.sections.end();
        words.sections.insert(at, std::move(list));
        pages.written = std::move(words);
    }
    pages.writtenError = m_writtenError;
    return pages;
}

void PairWindow::printPair()
{
    // Asks first and builds the pages only after a yes, so a cancelled dialog costs no work.
    if (!m_printDialog->execute(this))
        return;
    ReadingReport::twoPeople(pages()).print(m_printDialog->printer());
}

void PairWindow::savePair()
{
    // Falls back to the home folder when the documents folder is unknown or does not exist, so the
    // dialog starts somewhere real.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Taken once before the dialog, so the suggested name and the saved PDF come from the same
    // reading.
    const WholeReading pairPages = pages();
    const QString suggested = QDir(folder).filePath(
        ReadingReport::suggestedFileName(pairPages.name).remove(QStringLiteral("Reading for ")));
    const QString file = m_saveRunner(this, suggested);
    if (file.isEmpty())
        return;
    ReadingReport::twoPeople(pairPages).savePdf(file);
}
