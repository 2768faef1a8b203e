// SPDX-License-Identifier: MIT
// own
#include "ReadingWindow.h"
#include "Application.h"
#include "CalendarExport.h"
#include "CardPictures.h"
#include "DateBox.h"
#include "DayWatch.h"
#include "FileBytes.h"
#include "PersonChoice.h"
#include "Printing.h"
#include "ReadableDates.h"
#include "ReadingControls.h"
#include "ReadingReport.h"
#include "SavedPeople.h"
#include "SpreadPicture.h"
#include "Unit2.h"
#include "WindowLook.h"
#include "WrittenView.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString NotACuspDate = QStringLiteral("Not a cusp date");

// The last date the window reads on for a person born on `birth`: every reading here shows a
// day card, a seven-day reading, the spread whose count runs out first.
QDate lastReadable(platform::Date birth)
{
    return toQDate(magi::readableDates(birth, sp7Day).last);
}

// A period's last day, as the reading in words gives it: both dates shown lie inside it.
platform::Date lastDay(const magi::PeriodSpan& period)
{
    return period.end - std::chrono::days{1};
}

// A list whose rows show a card's small picture beside its name.
QTableWidget* table(const QString& name, const QStringList& heads, QWidget* parent)
{
    QTableWidget* t = look::listTable(name, heads, parent);
    t->setIconSize(QSize(24, 32));
    t->verticalHeader()->setDefaultSectionSize(t->iconSize().height() + 6);
    return t;
}

// A row of texts; the card's picture goes with its short name, the row's last text.
void setRow(QTableWidget* t, int row, const QStringList& cells, int card, bool bold)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        t->setItem(row, column, item);
    }
    if (card != 0) {
        QTableWidgetItem* named = t->item(row, int(cells.size()) - 1);
        named->setIcon(
            QIcon(QPixmap::fromImage(CardPictures::cutOut(card, t->devicePixelRatioF()))));
        named->setData(Qt::AccessibleTextRole, spokenCardName(card));
    }
}

// The size the window was drawn for.
const QSize Drawn(1000, 680);

} // namespace

ReadingWindow::ReadingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_person(this),
      m_printDialog(std::make_unique<platform::PrintDialog>(this)),
      m_dayWatch(new platform::DayWatch(this))
{
    setObjectName(QStringLiteral("ReadingWindow"));
    setWindowTitle(QStringLiteral("Whole Reading"));
    look::setReadableHighlight(this);
    auto* layout = new QVBoxLayout;
    layout->addLayout(m_person.layout());
    layout->addLayout(buildChoices());
    layout->addLayout(buildReading(), 1);
    look::scrollWhenSmall(this, layout, buildButtons());
    look::resizeToFit(this, Drawn);
    look::addCloseKeys(this);
    look::enterPressesButtons(this);
    describeControls();
    connectHandlers();
    m_saveRunner = [](QWidget* owner, const QString& suggested) {
        QFileDialog dialog(owner, QStringLiteral("Save Reading as PDF"), suggested,
                           QStringLiteral("PDF files (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

ReadingWindow::~ReadingWindow() = default;

// From the birth date (or today, for a birth date still to come, which the engine holds at its
// own date) to the last date the engine reads on.
void ReadingWindow::setDateRange()
{
    const platform::Date birth = m_born.BirthDate();
    m_date->setDateRange(std::min(toQDate(birth), toQDate(platform::Today())), lastReadable(birth));
}

void ReadingWindow::showToday()
{
    m_date->setDate(toQDate(platform::Today()));
}

// A window left on the day that has just ended moves on to the new one; any other date stays.
void ReadingWindow::dayChanged(platform::Date before)
{
    platform::Guarded([this, before] {
        if (m_born.Birthday().empty())
            return;
        const bool onToday = m_date->date() == toQDate(before);
        {
            const QSignalBlocker block(m_date);
            setDateRange();
            if (onToday)
                m_date->setDate(toQDate(platform::Today()));
        }
        recompute();
    });
}

// The choices a reading is read with, in the reading tool's order.
QLayout* ReadingWindow::buildChoices()
{
    m_date = new platform::DateBox(this);
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setAccessibleName(QStringLiteral("Date"));
    m_today = new QPushButton(QStringLiteral("T&oday"), this);
    m_today->setObjectName(QStringLiteral("today"));
    m_spread =
        choiceBox(QStringLiteral("spread"), QStringLiteral("Spread"), magi::SpreadChoices, this);
    m_significator = choiceBox(QStringLiteral("significator"), QStringLiteral("Significator"),
                               magi::SignificatorChoices, this);
    m_method = choiceBox(QStringLiteral("method"), QStringLiteral("Day card method"),
                         magi::DayMethodChoices, this);
    // Filled with the two signs when the person is read.
    m_cusp = choiceBox(QStringLiteral("cusp"), QStringLiteral("Cusp sign"), {}, this);
    // Wide enough for its longest text whatever the first person read, so nothing is cut.
    m_cusp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cusp->setMinimumContentsLength(int(NotACuspDate.size()));

    // Three to a row, so that the window fits a small screen.
    auto* choices = new QGridLayout;
    auto* dated = new QHBoxLayout;
    dated->addWidget(m_date);
    dated->addWidget(m_today);
    const std::pair<QString, QWidget*> labelled[] = {
        {QStringLiteral("&Date:"), m_date},
        {QStringLiteral("S&pread:"), m_spread},
        {QStringLiteral("Si&gnificator:"), m_significator},
        {QStringLiteral("Day card &method:"), m_method},
        {QStringLiteral("C&usp sign:"), m_cusp},
    };
    constexpr int PerRow = 3;
    int place = 0;
    for (const auto& [text, widget] : labelled) {
        const int row = place / PerRow;
        const int column = place % PerRow * 2;
        choices->addWidget(look::buddyLabel(text, widget, this), row, column, Qt::AlignRight);
        if (widget == m_date)
            choices->addLayout(dated, row, column + 1);
        else
            choices->addWidget(widget, row, column + 1);
        ++place;
    }
    choices->setColumnStretch(PerRow * 2, 1);
    return choices;
}

// Two views of the reading, one at a time as the person chooses: the spread as a picture beside
// the lists of the positions and of the periods, or the reading in words.
QHBoxLayout* ReadingWindow::buildReading()
{
    auto* cards = new QWidget(this);
    m_picture = new SpreadPicture(cards);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_cards = table(QStringLiteral("Reading"),
                    {QStringLiteral("Position"), QStringLiteral("Number"), QStringLiteral("Card")},
                    cards);
    m_periods = table(QStringLiteral("Periods"),
                      {QStringLiteral("Period"), QStringLiteral("From"), QStringLiteral("To"),
                       QStringLiteral("Card")},
                      cards);

    auto* lists = new QVBoxLayout;
    lists->addWidget(look::buddyLabel(QStringLiteral("The &reading"), m_cards, cards));
    lists->addWidget(m_cards, 3);
    lists->addWidget(look::buddyLabel(QStringLiteral("The p&eriods"), m_periods, cards));
    lists->addWidget(m_periods, 2);
    auto* spread = new QHBoxLayout(cards);
    spread->setContentsMargins(0, 0, 0, 0);
    spread->addWidget(m_picture, 5);
    spread->addLayout(lists, 4);

    m_words = new WrittenView(this);
    m_views = new QTabWidget(this);
    m_views->setObjectName(QStringLiteral("views"));
    m_views->setAccessibleName(QStringLiteral("Views of the reading"));
    m_views->addTab(cards, QStringLiteral("Spread and &Tables"));
    m_views->addTab(m_words, QStringLiteral("In &Words"));
    auto* body = new QHBoxLayout;
    body->addWidget(m_views);
    return body;
}

// Printing, saving and Close along the bottom.
QHBoxLayout* ReadingWindow::buildButtons()
{
    m_monthPage =
        new QCheckBox(QStringLiteral("Print the mont&h of day cards as a second page"), this);
    m_monthPage->setObjectName(QStringLiteral("monthPage"));
    m_monthPage->setChecked(true);
    m_print = new QPushButton(QStringLiteral("Pr&int..."), this);
    m_print->setObjectName(QStringLiteral("print"));
    m_save = new QPushButton(QStringLiteral("&Save as PDF..."), this);
    m_save->setObjectName(QStringLiteral("save"));
    m_export = new QPushButton(QStringLiteral("E&xport to Calendar..."), this);
    m_export->setObjectName(QStringLiteral("exportCalendar"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_monthPage);
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(m_export);
    buttons->addWidget(m_close);
    return buttons;
}

// What a screen reader adds to each control's name.
void ReadingWindow::describeControls()
{
    const std::pair<QWidget*, QString> described[] = {
        {m_date, QStringLiteral("The day the reading is for, from the birth date on; type it as "
                                "month, day and year")},
        {m_today, QStringLiteral("Reads for today")},
        {m_spread, QStringLiteral("The spread the reading is laid out in")},
        {m_significator, QStringLiteral("The card the reading starts from")},
        {m_method, QStringLiteral("How the day card is found")},
        {m_cusp, QStringLiteral("The sign taken for a birthday on the cusp of two signs")},
        {m_picture, QStringLiteral("The 52 cards as they lie; the arrow keys move between them")},
        {m_cards,
         QStringLiteral("Every position with its card; Enter opens the card's description")},
        {m_words, QStringLiteral("What each card means where it falls; Tab reaches each card, "
                                 "Enter opens its description")},
        {m_monthPage, QStringLiteral("Prints the month of the reading's date after it")},
        {m_print, QStringLiteral("Prints the reading")},
        {m_save, QStringLiteral("Writes the reading to a PDF file")},
        {m_export, QStringLiteral("Writes the twelve months from the date to a calendar file, "
                                  "with this window's significator and day-card method")},
        {m_close, QStringLiteral("Closes the window")},
    };
    for (const auto& [widget, description] : described)
        widget->setAccessibleDescription(description);
}

void ReadingWindow::connectHandlers()
{
    auto changed = [this] { choiceChanged(); };
    connect(m_date, &QDateEdit::dateChanged, this, changed);
    connect(m_dayWatch, &platform::DayWatch::dayChanged, this,
            [this](platform::Date before) { dayChanged(before); });
    connect(m_today, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { showToday(); }); });
    for (QComboBox* box : {m_spread, m_significator, m_method})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    connect(m_cusp, &QComboBox::currentIndexChanged, this, [this] { cuspChanged(); });
    m_person.readWith([this](const ReadingPerson& person) { readFor(person); }, Drawn);
    connect(m_picture, &SpreadPicture::cardActivated, this, &ReadingWindow::cardActivated);
    connect(m_cards, &QTableWidget::cellClicked, this, [this](int row) { listActivated(row); });
    connect(m_periods, &QTableWidget::cellClicked, this, [this](int row) { periodActivated(row); });
    connect(m_words, &WrittenView::cardActivated, this, [this](const WrittenView::CardLink& link) {
        platform::Guarded([this, &link] { showDescription(link.place, link.card, link.byNumber); });
    });
    m_cards->installEventFilter(this);
    m_periods->installEventFilter(this);
    connect(m_print, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { printReading(); }); });
    connect(m_save, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { saveReading(); }); });
    connect(m_export, &QPushButton::clicked, this,
            [this] { platform::Guarded([this] { exportCalendar(); }); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Alt+T and Alt+W change the view and leave the focus where it was, unseen and unspoken:
    // the focus goes to the view's tab, which a screen reader names.
    connect(m_views, &QTabWidget::currentChanged, this, [this] {
        if (m_views->currentWidget() == m_words)
            platform::Guarded([this] { writeWords(); });
        if (isActiveWindow() && !m_views->isAncestorOf(QApplication::focusWidget()))
            m_views->tabBar()->setFocus(Qt::ShortcutFocusReason);
    });
}

// Enter on a list opens its current row, as a click on the row does.
bool ReadingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_cards || watched == m_periods)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* list = static_cast<QTableWidget*>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list->currentRow() >= 0) {
            if (list == m_cards)
                listActivated(list->currentRow());
            else
                periodActivated(list->currentRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReadingWindow::setSavedPeople(SavedPeople* people)
{
    m_person.setSavedPeople(people);
}

void ReadingWindow::followMainPerson(const ReadingPerson& person)
{
    m_person.followMainPerson(person);
}

void ReadingWindow::setPerson(const ReadingPerson& person)
{
    m_person.setPerson(person);
}

void ReadingWindow::readFor(const ReadingPerson& person)
{
    const magi::DataFileHold hold;
    const bool same = !m_born.Birthday().empty() && person.name == m_reader.name &&
                      person.birthday == m_reader.birthday;
    m_reader = person;
    if (!same) {
        takeBirthDate(m_person.born(person));
        const QSignalBlocker blockCusp(m_cusp);
        m_cusp->clear();
        m_cusp->addItems(m_signs.isEmpty() ? QStringList{NotACuspDate} : m_signs);
        m_cusp->setCurrentIndex(m_signs.isEmpty() ? 0 : m_cuspChoice);
        m_cusp->setEnabled(!m_signs.isEmpty());

        const QSignalBlocker blockDate(m_date);
        setDateRange();
        m_date->setDate(toQDate(platform::Today()));
        m_person.name(person, m_born.Birthday());
    }
    recompute();
}

void ReadingWindow::takeBirthDate(BornEngine born)
{
    m_born = std::move(born.magi);
    m_signs = std::move(born.signs);
    m_cuspChoice = born.cuspChoice;
}

void ReadingWindow::recompute()
{
    const ReadingChoices choices{fromQDate(m_date->date()), TSpreadType(m_spread->currentIndex()),
                                 TSignificator(m_significator->currentIndex()),
                                 TDayCardMethod(m_method->currentIndex())};
    const magi::DataFileHold hold;
    WholeReading whole = readCards(m_born, m_reader.name, choices);
    display(whole);
    m_reading = std::move(whole);
    // The words take longer than all the rest: they are written when they are read or printed.
    m_unwritten = Unwritten{m_born, choices};
    if (m_views->currentWidget() == m_words)
        writeWords();
    // A date before the birth date is not taken: the box shows the date the reading is for.
    const QDate held = toQDate(platform::StrToDate(m_reading.date.toStdString()));
    if (held != m_date->date()) {
        const QSignalBlocker block(m_date);
        m_date->setDate(held);
    }
}

void ReadingWindow::display(const WholeReading& reading)
{
    m_picture->setCells(reading.cells);

    m_cards->setRowCount(int(reading.cards.size()) + 1);
    int row = 0;
    for (const ReadingCard& card : reading.cards)
        setRow(m_cards, row++,
               {card.label, card.card ? QString::number(card.card) : QString(),
                spokenCardName(card.card)},
               card.card, false);
    const QString day =
        reading.dayPlanet ? QStringLiteral("Day Card (%1 day)").arg(planetWord(*reading.dayPlanet))
                          : QStringLiteral("Day Card");
    setRow(m_cards, row,
           {day, reading.dayCard ? QString::number(reading.dayCard) : QString(),
            spokenCardName(reading.dayCard)},
           reading.dayCard, false);
    m_cards->resizeColumnsToContents();

    m_periods->setRowCount(int(reading.periods.size()));
    row = 0;
    int current = -1;
    for (const magi::PeriodSpan& period : reading.periods) {
        if (period.current)
            current = row;
        setRow(m_periods, row++,
               {planetWord(period.planet) +
                    (period.current ? QStringLiteral(" (current)") : QString()),
                dateString(period.begin), dateString(lastDay(period)), spokenCardName(period.card)},
               period.card, period.current);
    }
    m_periods->resizeColumnsToContents();
    // The arrows start from the current period, and it is in sight.
    QString now;
    if (current >= 0) {
        const QModelIndex index = m_periods->model()->index(current, 0);
        m_periods->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        m_periods->scrollTo(index);
        // A screen reader entering the table speaks no row until an arrow is pressed.
        const magi::PeriodSpan& span = reading.periods[std::size_t(current)];
        now = QStringLiteral(", now %1 from %2 to %3, %4")
                  .arg(planetWord(span.planet), dateString(span.begin), dateString(lastDay(span)),
                       spokenCardName(span.card));
    }
    m_periods->setAccessibleDescription(
        QStringLiteral("The seven periods with their dates and cards%1; Enter opens the card's "
                       "description")
            .arg(now));
}

void ReadingWindow::writeWords()
{
    if (!m_unwritten)
        return;
    const Unwritten from = std::move(*m_unwritten);
    m_unwritten.reset();
    const magi::DataFileHold hold;
    addWords(m_reading, from.born, from.choices);
    m_words->setReading(m_reading.written, m_reading.writtenError);
}

const WholeReading& ReadingWindow::reading()
{
    writeWords();
    return m_reading;
}

void ReadingWindow::choiceChanged()
{
    platform::Guarded([this] { recompute(); });
}

void ReadingWindow::cuspChanged()
{
    platform::Guarded([this] {
        const magi::DataFileHold hold;
        takeBirthDate(bornEngine(m_reader, m_cusp->currentIndex() == 1 ? 1 : 0));
        recompute();
    });
}

void ReadingWindow::cardActivated(int slot)
{
    platform::Guarded([this, slot] {
        const SpreadCell& cell = m_reading.cells[std::size_t(slot - 1)];
        QStringList held = cell.labels;
        if (cell.significator)
            held.prepend(QStringLiteral("Significator"));
        showDescription(held.isEmpty() ? QStringLiteral("The Spread")
                                       : held.join(QStringLiteral(", ")),
                        cell.card, false);
    });
}

void ReadingWindow::listActivated(int row)
{
    platform::Guarded([this, row] {
        if (row < int(m_reading.cards.size())) {
            const ReadingCard& card = m_reading.cards[std::size_t(row)];
            showDescription(card.label, card.card, card.byNumber);
        } else {
            showDescription(QStringLiteral("Day Card"), m_reading.dayCard, false);
        }
    });
}

void ReadingWindow::periodActivated(int row)
{
    platform::Guarded([this, row] {
        const magi::PeriodSpan& period = m_reading.periods[std::size_t(row)];
        showDescription(planetWord(period.planet) + QStringLiteral(" Period"), period.card, false);
    });
}

// The card's words for the place it was opened from, under a title that names the card before
// its place, "The Ace of Clubs: Direct Mars".
void ReadingWindow::showDescription(const QString& place, int card, bool byNumber)
{
    if (m_form2 && card != 0)
        m_form2->describeInPlace(this, cardTitle(card) + QStringLiteral(": ") + place, card,
                                 place.split(QStringLiteral(", ")), m_reading.spread,
                                 byNumber ? DescriptionBy::Number : DescriptionBy::ShortName);
}

// The reading on show, with the month of its date for the second page when that is asked for.
WholeReading ReadingWindow::printable()
{
    writeWords();
    WholeReading pages = m_reading;
    if (m_monthPage->isChecked())
        addMonthPage(pages, m_born);
    return pages;
}

void ReadingWindow::printReading()
{
    printReading(printable(), this);
}

void ReadingWindow::saveReading()
{
    saveReading(printable(), this);
}

void ReadingWindow::printReading(const WholeReading& pages, QWidget* owner)
{
    if (!m_printDialog->execute(owner))
        return;
    ReadingReport(pages).print(m_printDialog->printer());
}

void ReadingWindow::saveReading(const WholeReading& pages, QWidget* owner)
{
    const QString suggested =
        QDir(platform::SaveFolder()).filePath(ReadingReport::suggestedFileName(pages.name));
    const QString file = m_saveRunner(owner, suggested);
    if (file.isEmpty())
        return;
    ReadingReport(pages).savePdf(file);
}

// The year with this window's choices: its significator and day-card method, the date chosen.
void ReadingWindow::exportCalendar()
{
    const magi::DataFileHold hold;
    const TMagi reading = magi::readingFrom(
        m_born, {std::nullopt, spYearly, m_reading.significator, m_reading.method});
    calendarExport::exportYear(this, calendarExport::askWhere, reading, fromQDate(m_date->date()),
                               m_reader.name);
}
