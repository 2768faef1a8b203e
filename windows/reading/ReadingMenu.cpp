// SPDX-License-Identifier: MIT
// own
#include "ReadingMenu.h"
#include "Application.h"
#include "CalendarExport.h"
#include "MainReading.h"
#include "MonthWindow.h"
#include "ReadingRequest.h"
#include "ReadingWindow.h"
#include "SavedPeople.h"
#include "WindowLook.h"

namespace {

// Shows a window of the menu for the person in the boxes, in front of the others.
template <typename Window>
void bringUp(Window& window, const ReadingPerson& person)
{
    window.setPerson(person);
    window.show();
    window.raise();
    window.activateWindow();
}

// A window of the menu, made on first use: it describes cards in the main window's
// interpretation window and chooses among the main window's people.
template <typename Window>
Window& madeOnFirstUse(Window*& window, MainReading& main, const QString& name)
{
    if (!window) {
        window = look::named(new Window(&main.owner()), name);
        window->setInterpretationWindow(&main.interpretationWindow());
        window->setSavedPeople(&main.savedPeople());
    }
    return *window;
}

} // namespace

ReadingMenu::ReadingMenu(MainReading& main, QWidget* parent)
    : QMenu(QStringLiteral("&Reading"), parent), m_main(main)
{
    auto add = [this](const QString& text, const QKeySequence& keys, void (ReadingMenu::*slot)()) {
        addAction(text, this, slot)->setShortcut(keys);
    };
    add(QStringLiteral("&Whole Reading..."), QKeySequence(Qt::CTRL | Qt::Key_R),
        &ReadingMenu::openWholeReading);
    add(QStringLiteral("&Month of Day Cards..."), QKeySequence(Qt::CTRL | Qt::Key_M),
        &ReadingMenu::openMonthOfDayCards);
    addSeparator();
    add(QStringLiteral("&Print Reading..."), QKeySequence(Qt::CTRL | Qt::Key_P),
        &ReadingMenu::printReading);
    add(QStringLiteral("&Save Reading as PDF..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &ReadingMenu::saveReadingAsPdf);
    add(QStringLiteral("&Export Year to Calendar..."), QKeySequence(Qt::CTRL | Qt::Key_E),
        &ReadingMenu::exportYearToCalendar);
    addSeparator();
    // Quitting closes the window as Close does, so the settings are saved.
    addAction(QStringLiteral("&Quit"), &m_main.owner(), &QWidget::close)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// The person the menu's windows read for: the name and the birth date in the boxes, or the
// birth date the engine last accepted when the boxes hold no date.
ReadingPerson ReadingMenu::person() const
{
    std::string birthday = m_main.boxesDateText().toStdString();
    if (!platform::TryStrToDate(birthday))
        birthday = m_main.reading().Birthday();
    const auto accepted = platform::TryStrToDate(m_main.reading().Birthday());
    const bool same = accepted && accepted == platform::TryStrToDate(birthday);
    return {m_main.nameInBoxes(), birthday, same ? m_main.reading().Planet() : std::string()};
}

void ReadingMenu::mainReadingChanged()
{
    platform::Guarded([this] {
        if (m_readingWindow && m_readingWindow->isVisible())
            m_readingWindow->followMainPerson(person());
        if (m_monthWindow && m_monthWindow->isVisible())
            m_monthWindow->followMainPerson(person());
    });
}

ReadingWindow& ReadingMenu::readingWindow()
{
    return madeOnFirstUse(m_readingWindow, m_main, QStringLiteral("ReadingWindow"));
}

MonthWindow& ReadingMenu::monthWindow()
{
    return madeOnFirstUse(m_monthWindow, m_main, QStringLiteral("MonthWindow"));
}

void ReadingMenu::openWholeReading()
{
    platform::Guarded([this] { bringUp(readingWindow(), person()); });
}

void ReadingMenu::openMonthOfDayCards()
{
    platform::Guarded([this] { bringUp(monthWindow(), person()); });
}

// The main window's reading: today, the yearly spread, the Birth Card and the main window's
// day-card method, with the month of today after it; whatever Whole Reading was set to.
WholeReading ReadingMenu::mainReading() const
{
    const ReadingPerson who = person();
    const TMagi born = bornEngine(who, &m_main.savedPeople()).magi;
    WholeReading pages = readWhole(
        born, who.name, {platform::Today(), spYearly, sBC, m_main.reading().DayCardMethod()});
    addMonthPage(pages, born);
    return pages;
}

void ReadingMenu::printReading()
{
    platform::Guarded([this] { readingWindow().printReading(mainReading(), &m_main.owner()); });
}

void ReadingMenu::saveReadingAsPdf()
{
    platform::Guarded([this] { readingWindow().saveReading(mainReading(), &m_main.owner()); });
}

// The main window's reading: the yearly spread, the Birth Card as significator and the main
// window's day-card method, for the year that holds today.
void ReadingMenu::exportYearToCalendar()
{
    platform::Guarded([this] {
        const ReadingPerson who = person();
        const magi::DataFileHold hold;
        const TMagi reading = magi::readingFrom(
            bornEngine(who).magi, {std::nullopt, spYearly, sBC, m_main.reading().DayCardMethod()});
        calendarExport::exportYear(&m_main.owner(), calendarExport::askWhere, reading,
                                   platform::Today(), who.name);
    });
}
