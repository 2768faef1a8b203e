// SPDX-License-Identifier: MIT
// own
#include "MonthWindow.h"
#include "Accessible.h"
#include "Application.h"
#include "CardTile.h"
#include "DayWatch.h"
#include "PersonChoice.h"
#include "ReadingControls.h"
#include "ReadingReport.h"
#include "ReadingRequest.h"
#include "ReadingWords.h"
#include "SavedPeople.h"
#include "Unit2.h"
#include "WindowLook.h"

// Qt
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

// Std
#include <algorithm>

namespace {

// Shows a month of day cards for one person in a grid of tiles, with the chosen day's card and
// text below. Reading a person fills m_born; showMonth then gets the days from it, fills the tiles
// and calls choose for the lower part. The buttons, the pickers, the method box, arrow keys
// leaving the month and the change of day all lead back to showMonth. The parts share m_lead: a
// day's index in m_days plus m_lead is the cell of its tile. A person has to be read before a
// month is shown, because the days come from m_born.
constexpr int Columns = int(magi::WeekDays.size());

// The size the window was drawn for.
const QSize Drawn(600, 720);

} // namespace

MonthWindow::MonthWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_person(this)
{
    setObjectName(QStringLiteral("MonthWindow"));
    setWindowTitle(QStringLiteral("Month of Day Cards"));
    look::setReadableHighlight(this);
    auto* layout = new QVBoxLayout;
    layout->addLayout(m_person.layout());
    layout->addLayout(buildMonthChoice());
    layout->addLayout(buildGrid(), 1);
    layout->addLayout(buildChosenDay());
    look::scrollWhenSmall(this, layout, buildButtons());
    // The chosen day's text is longer on some days than on others: a scroll bar that came and
    // went with it would shift the whole month sideways under the pointer.
    findChild<QScrollArea*>(QStringLiteral("scroll"))
        ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    look::resizeToFit(this, Drawn);
    look::addCloseKeys(this);
    look::enterPressesButtons(this);
    // These two calls use the controls that the build functions above create, so they have to come
    // after all of them.
    describeControls();
    connectHandlers();
}

// The day-card method, and the month shown with the steps to the months beside it.
QHBoxLayout* MonthWindow::buildMonthChoice()
{
    const QLocale english(QLocale::English);
    m_method = choiceBox(QStringLiteral("method"), QStringLiteral("Day card method"),
                         magi::DayMethodChoices, this);
    auto* methodLabel = new QLabel(QStringLiteral("Day card &method:"), this);
    methodLabel->setBuddy(m_method);

    m_previous = new QPushButton(QStringLiteral("< &Previous"), this);
    m_previous->setObjectName(QStringLiteral("previous"));
    m_previous->setAccessibleName(QStringLiteral("Previous month"));
    m_next = new QPushButton(QStringLiteral("&Next >"), this);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setAccessibleName(QStringLiteral("Next month"));
    m_monthPicker = new QComboBox(this);
    m_monthPicker->setObjectName(QStringLiteral("monthPicker"));
    m_monthPicker->setAccessibleName(QStringLiteral("Month"));
    // The names are added in calendar order, so a month's index is its number less one. showMonth
    // and pickerChanged both convert by that rule.
    for (int month = 1; month <= 12; ++month)
        m_monthPicker->addItem(english.standaloneMonthName(month));
    m_yearPicker = new QSpinBox(this);
    m_yearPicker->setObjectName(QStringLiteral("yearPicker"));
    m_yearPicker->setAccessibleName(QStringLiteral("Year"));
    m_yearPicker->setRange(look::MonthYears.first, look::MonthYears.last);

    auto* top = new QHBoxLayout;
    top->addWidget(methodLabel);
    top->addWidget(m_method);
    top->addStretch();
    top->addWidget(m_previous);
    top->addWidget(m_monthPicker);
    top->addWidget(m_yearPicker);
    top->addWidget(m_next);
    return top;
}

// Six weeks of day tiles under the names of the days, Sunday first.
QGridLayout* MonthWindow::buildGrid()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int column = 0; column < Columns; ++column) {
        // "Sun", "Mon": the names' first three letters, as English shortens them.
        auto* head = new QLabel(fromView(magi::WeekDays[std::size_t(column)].substr(0, 3)), this);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, column);
    }
    for (int cell = 0; cell < Cells; ++cell) {
        auto* tile = new CardTile(this);
        tile->setBottomLines(1);
        tile->setTopText(QStringLiteral(" "));
        // The handlers capture the cell and not a day, because the tiles are made once and the day
        // in a cell changes with the month. Each handler works out the day from m_lead when it
        // runs.
        connect(tile, &CardTile::activated, this, [this, cell] { dayActivated(cell); });
        connect(tile, &CardTile::moveRequested, this,
                [this, cell](int columns, int rows) { moveFocus(cell, columns, rows); });
        connect(tile, &CardTile::focused, this, [this, tile, cell] {
            tile->takeTabStop(tiles());
            // Kept as a day number, not a cell, so that it still means something in a month with
            // another lead. With m_lead 2, cell 2 gives day 1.
            m_stopDay = cell - m_lead + 1;
        });
        // Row 0 holds the day names, so the weeks start at row 1. Cell 17 goes to row 1 + 17 / 7 =
        // 3 and column 17 % 7 = 3, a Wednesday.
        grid->addWidget(tile, 1 + cell / Columns, cell % Columns);
        m_tiles[cell] = tile;
    }
    for (int cell = 0; cell + 1 < Cells; ++cell)
        setTabOrder(m_tiles[cell], m_tiles[cell + 1]);
    return grid;
}

// The chosen day under the grid: its card, its line and text.
QHBoxLayout* MonthWindow::buildChosenDay()
{
    m_dayCard = new CardTile(this);
    m_dayCard->setObjectName(QStringLiteral("dayCard"));
    // ClickFocus keeps the card from being a Tab stop of its own, yet lets dayActivated give it
    // the focus.
    m_dayCard->setFocusPolicy(Qt::ClickFocus);
    connect(m_dayCard, &CardTile::activated, this, &MonthWindow::descriptionClick);
    m_dayCard->setBottomLines(0);
    m_dayCard->setFixedSize(77, 100);
    m_dayLine = new QLabel(this);
    m_dayLine->setObjectName(QStringLiteral("dayLine"));
    // The heading already exists here, since m_person is built in the constructor's initializer
    // list.
    m_dayLine->setFont(m_person.heading()->font());
    m_dayTextLabel = new QLabel(this);
    m_dayTextLabel->setObjectName(QStringLiteral("dayText"));
    m_dayTextLabel->setWordWrap(true);
    m_dayTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_meaningLabel = new QLabel(this);
    m_meaningLabel->setObjectName(QStringLiteral("meaning"));
    m_meaningLabel->setWordWrap(true);
    m_meaningLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_dayLine);
    texts->addWidget(m_dayTextLabel);
    texts->addWidget(m_meaningLabel, 1);
    auto* day = new QHBoxLayout;
    day->addWidget(m_dayCard, 0, Qt::AlignTop);
    day->addLayout(texts, 1);
    return day;
}

// The chosen day's description and Close along the bottom.
QHBoxLayout* MonthWindow::buildButtons()
{
    m_description = new QPushButton(QStringLiteral("&Description..."), this);
    m_description->setObjectName(QStringLiteral("description"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_description);
    buttons->addWidget(m_close);
    return buttons;
}

// What a screen reader adds to each control's name.
void MonthWindow::describeControls()
{
    const std::pair<QWidget*, QString> described[] = {
        {m_method, QStringLiteral("How the day cards are found")},
        {m_previous, QStringLiteral("Shows the month before")},
        {m_monthPicker, QStringLiteral("The month shown")},
        {m_yearPicker, QStringLiteral("The year of the month shown")},
        {m_next, QStringLiteral("Shows the month after")},
        {m_dayCard, QStringLiteral("The chosen day's card")},
        {m_description, QStringLiteral("Opens the chosen day's card description")},
        {m_close, QStringLiteral("Closes the window")},
    };
    for (const auto& [widget, description] : described)
        widget->setAccessibleDescription(description);
}

void MonthWindow::connectHandlers()
{
    connect(m_previous, &QPushButton::clicked, this, &MonthWindow::previousClick);
    connect(m_next, &QPushButton::clicked, this, &MonthWindow::nextClick);
    connect(m_monthPicker, &QComboBox::currentIndexChanged, this, &MonthWindow::pickerChanged);
    connect(m_yearPicker, &QSpinBox::valueChanged, this, &MonthWindow::pickerChanged);
    connect(m_method, &QComboBox::currentIndexChanged, this, &MonthWindow::methodChanged);
    connect(m_description, &QPushButton::clicked, this, &MonthWindow::descriptionClick);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Has to be set before the first setPerson, because PersonRow::setPerson calls the function
    // stored here.
    m_person.readWith([this](const ReadingPerson& person) { readFor(person); }, Drawn);
    auto* dayWatch = new platform::DayWatch(this);
    connect(dayWatch, &platform::DayWatch::dayChanged, this,
            [this](platform::Date before) { dayChanged(before); });
}

// Today's frame moves to the new day; a window on the month of the day that has ended moves on
// with it, and any other month stays as it was chosen.
void MonthWindow::dayChanged(platform::Date before)
{
    // An empty m_days means that no month has been shown yet, so there is no frame to move.
    platform::Guarded([this, before] {
        if (m_days.empty())
            return;
        // The comparison uses the day that ended, not today. When 12/31/2026 ends on a window
        // showing December 2026, the window goes on to January 2027.
        const platform::YMD was = platform::DecodeDate(before);
        if (was.year == m_year && was.month == m_month) {
            const platform::YMD now = platform::DecodeDate(platform::Today());
            showMonth(now.year, now.month);
        } else {
            // showMonth chooses today, or nothing when today is in another month, so the user's
            // choice is saved first and put back. The index still fits because the month is the
            // same.
            const int chosen = m_chosen;
            showMonth(m_year, m_month);
            choose(chosen);
        }
    });
}

void MonthWindow::setSavedPeople(SavedPeople* people)
{
    m_person.setSavedPeople(people);
}

void MonthWindow::followMainPerson(const ReadingPerson& person)
{
    m_person.followMainPerson(person);
}

void MonthWindow::setPerson(const ReadingPerson& person)
{
    m_person.setPerson(person);
}

void MonthWindow::readFor(const ReadingPerson& person)
{
    const magi::DataFileHold hold;
    // If born throws, m_born has not been assigned, and the days shown still belong to the person
    // read before.
    m_born = m_person.born(person).magi;
    // The heading is written again with the birth date as the engine holds it, in place of the
    // text the person was given with.
    m_person.name(person, m_born.Birthday());
    const platform::YMD today = platform::DecodeDate(platform::Today());
    showMonth(today.year, today.month);
}

void MonthWindow::showMonth(int year, int month)
{
    // The days are worked out before any tile is touched, so a throw here leaves the month on view
    // as it was. The method box's index is used directly as the TDayCardMethod value, so its
    // entries have to keep the order of that type's values.
    std::vector<magi::MonthDay> days =
        magi::monthFrom(m_born, sBC, TDayCardMethod(m_method->currentIndex()), year, month);
    // The number of blank cells before day 1. December 2026 starts on a Tuesday, so the lead is 2
    // and the 16th, index 15, lands in cell 17. Even a lead of 6 with 31 days needs 37 cells,
    // which fit in the grid.
    const int lead = magi::weekColumn(days.front().date);
    const platform::Date today = platform::Today();
    const QLocale english(QLocale::English);
    int chosen = -1;
    for (int cell = 0; cell < Cells; ++cell) {
        CardTile* tile = m_tiles[cell];
        const int index = cell - lead;
        if (index < 0 || index >= int(days.size())) {
            // Without this, a tile that was "day31" in a longer month would keep that name while
            // blank.
            tile->setObjectName(QString());
            tile->setBlank(true);
            continue;
        }
        const magi::MonthDay& day = days[std::size_t(index)];
        // Card 0 stands for no day card, as on the days before the birth date.
        const int card = day.dayCard ? day.dayCard->card : 0;
        tile->setObjectName(QStringLiteral("day%1").arg(index + 1));
        tile->setBlank(false);
        tile->setFocusPolicy(Qt::ClickFocus);
        tile->setCard(card);
        tile->setTopText(QString::number(index + 1));
        tile->setBottomText(day.dayCard ? planetWord(day.dayCard->planet) : QString());
        tile->setMarked(day.date == today);
        // The old selection is cleared here because m_chosen is set to -1 below, which leaves
        // choose no earlier tile to clear.
        tile->setSelected(false);
        // Read out of sight of the grid's column heads and the window's title.
        const QString name =
            english.toString(QDate(year, month, index + 1), QStringLiteral("dddd, MMMM d, yyyy"));
        // The tool tip and the screen reader's name share this sentence and differ in how they
        // word the card. A day without a card uses neither wording.
        auto says = [&](const QString& cardText) {
            return day.dayCard ? QStringLiteral("%1: %2 day, %3")
                                     .arg(name, planetWord(day.dayCard->planet), cardText)
                               : name + QStringLiteral(": before the birth date");
        };
        tile->setToolTip(says(cardPhrase(card)));
        tile->setAccessibleName(says(spokenCardName(card)));
        tile->setAccessibleDescription(QStringLiteral("Enter shows the day's card and text"));
        if (day.date == today)
            chosen = index;
    }
    // The members change together once the tiles are filled, before choose and tileOf below, which
    // read m_days and m_lead.
    m_days = std::move(days);
    m_year = year;
    m_month = month;
    m_lead = lead;
    {
        // Unblocked, each of these two settings would call pickerChanged and so showMonth again,
        // the first time with the new month and the old year.
        const QSignalBlocker blockMonth(m_monthPicker);
        const QSignalBlocker blockYear(m_yearPicker);
        m_monthPicker->setCurrentIndex(month - 1);
        m_yearPicker->setValue(year);
    }
    setWindowTitle(QStringLiteral("Month of Day Cards: ") + ReadingReport::monthTitle(year, month));
    // The old index belongs to the month that was left. Kept, it would make choose add it to the
    // new lead and clear the wrong tile, or go past the last one.
    m_chosen = -1;
    // -1 when today is not in this month; choose then shows the prompt to choose a day.
    choose(chosen);
    // Tab comes back to the day it left, or to the chosen one.
    const int stop = std::clamp(m_stopDay, 1, int(m_days.size()));
    // With m_stopDay at 31, a February of 28 days gets its stop on the 28th. m_stopDay itself is
    // not changed here, so going on to March without focusing a day brings the stop back to the
    // 31st. While it is still 0, today has the stop, or day 1 in a month without today.
    tileOf(chosen >= 0 && m_stopDay == 0 ? chosen + 1 : stop)->takeTabStop(tiles());
}

QList<CardTile*> MonthWindow::tiles() const
{
    return {m_tiles.begin(), m_tiles.end()};
}

CardTile* MonthWindow::tileOf(int day) const
{
    // Day 1 sits at cell m_lead, hence the - 1. The day is not checked, so callers have to pass
    // one that the month shown has.
    return m_tiles[std::size_t(m_lead + day - 1)];
}

QString MonthWindow::chosenLine() const
{
    return m_dayLine->text();
}

QString MonthWindow::chosenText() const
{
    return m_dayTextLabel->text();
}

QString MonthWindow::chosenMeaning() const
{
    return m_meaningLabel->text();
}

// Shows a day's card and text under the grid, as the main window's day card does.
void MonthWindow::choose(int dayIndex)
{
    // Uses the current m_lead, so m_chosen must be -1 or an index into the month now in the tiles.
    if (m_chosen >= 0)
        m_tiles[std::size_t(m_lead + m_chosen)]->setSelected(false);
    m_chosen = dayIndex;
    const magi::MonthDay* day = dayIndex >= 0 ? &m_days[std::size_t(dayIndex)] : nullptr;
    if (day)
        m_tiles[std::size_t(m_lead + dayIndex)]->setSelected(true);
    // 0 both for no chosen day and for a day before the birth date; either way the lower card gets
    // 0 and the Description button is disabled.
    const int card = day && day->dayCard ? day->dayCard->card : 0;
    m_dayCard->setCard(card);
    m_description->setEnabled(card != 0);
    // Cleared ahead of the branches because just the last of them, for a day with a card, fills it
    // again.
    m_meaningLabel->clear();
    if (!day) {
        m_dayLine->setText(QStringLiteral("Choose a day to see its card."));
        m_dayTextLabel->clear();
    } else if (!day->dayCard) {
        m_dayLine->setText(dateString(day->date) + QStringLiteral(": before the birth date"));
        m_dayTextLabel->clear();
    } else {
        // "Wednesday, 12/16/2026: Uranus day, the Ace of Clubs"
        const QString weekday = fromView(magi::WeekDays[std::size_t(magi::weekColumn(day->date))]);
        m_dayLine->setText(QStringLiteral("%1, %2: %3 day, %4")
                               .arg(weekday, dateString(day->date),
                                    planetWord(day->dayCard->planet), cardPhrase(card)));
        m_dayTextLabel->setText(dayText(day->dayCard->planet, day->date));
        m_meaningLabel->setText(readCardMeaning(card));
    }
    // Comes after the branches because it copies the label texts they have set. An empty day text
    // falls back to a fixed description.
    m_dayCard->setAccessibleName(m_dayLine->text());
    m_dayCard->setAccessibleDescription(m_dayTextLabel->text().isEmpty()
                                            ? QStringLiteral("The chosen day's card")
                                            : m_dayTextLabel->text());
}

// Past the first or the last day of the month the arrow keys go on into the month before or
// after, to the day they reach.
void MonthWindow::moveFocus(int cell, int columns, int rows)
{
    // One row is seven cells, so Down from cell 10 gives 17. Left from the first column gives the
    // last cell of the row above, which is the day before.
    const int target = cell + columns + rows * Columns;
    if (target >= 0 && target < Cells && m_tiles[target]->isEnabled()) {
        m_tiles[target]->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int index = cell - m_lead;
    // Counting on by date needs a day to start from, and a cell outside the month has none.
    if (index < 0 || index >= int(m_days.size()))
        return;
    // Date arithmetic crosses months and years by itself. In December 2026, Down from the 31st in
    // cell 32 points to cell 39, past the month's days; the date plus 7 days is January 7, 2027.
    // The result is held by value, since showMonth replaces m_days.
    const platform::YMD to = platform::DecodeDate(m_days[std::size_t(index)].date +
                                                  std::chrono::days{columns + rows * Columns});
    platform::Guarded([this, to] {
        showMonth(to.year, to.month);
        // Looked up after showMonth, when m_lead is that of the new month. The day gets the focus
        // but is not chosen; that takes an activation.
        tileOf(to.day)->setFocus(Qt::OtherFocusReason);
    });
}

// The focus stays on the button, so the month it brings is told.
void MonthWindow::previousClick()
{
    platform::Guarded([this] {
        // January steps back to December of the year before.
        showMonth(m_month == 1 ? m_year - 1 : m_year, m_month == 1 ? 12 : m_month - 1);
        platform::announce(ReadingReport::monthTitle(m_year, m_month));
    });
}

void MonthWindow::nextClick()
{
    platform::Guarded([this] {
        showMonth(m_month == 12 ? m_year + 1 : m_year, m_month == 12 ? 1 : m_month + 1);
        // Uses m_year and m_month after showMonth has set them, so the month told is the new one;
        // if showMonth throws, nothing is told.
        platform::announce(ReadingReport::monthTitle(m_year, m_month));
    });
}

void MonthWindow::pickerChanged()
{
    platform::Guarded(
        [this] { showMonth(m_yearPicker->value(), m_monthPicker->currentIndex() + 1); });
}

void MonthWindow::methodChanged()
{
    platform::Guarded([this] {
        const magi::DataFileHold hold;
        // The method changes the cards but not the dates, so the chosen index still names the same
        // day. It is saved because showMonth would go back to today.
        const int chosen = m_chosen;
        showMonth(m_year, m_month);
        choose(chosen);
    });
}

// The day's card and text show below the grid; the focus goes to the day's card there, which a
// screen reader reads with the day's text, Enter opens its description, and Shift+Tab goes back
// to the day in the grid.
void MonthWindow::dayActivated(int cell)
{
    platform::Guarded([this, cell] {
        choose(cell - m_lead);
        // A day before the birth date has no card to describe, so the focus stays on its tile in
        // the grid.
        if (m_dayCard->card() != 0)
            m_dayCard->setFocus(Qt::OtherFocusReason);
    });
}

void MonthWindow::descriptionClick()
{
    platform::Guarded([this] {
        // The lower card leads here as well as the button, and it can be clicked while the button
        // is disabled, so the day and its card are checked again. Without an interpretation window
        // nothing opens.
        if (!m_form2 || m_chosen < 0 || !m_days[std::size_t(m_chosen)].dayCard)
            return;
        const int card = m_days[std::size_t(m_chosen)].dayCard->card;
        m_form2->describeInPlace(this, cardTitle(card) + QStringLiteral(": Day Card"), card,
                                 {QStringLiteral("Day Card")}, sp7Day, DescriptionBy::ShortName);
    });
}
