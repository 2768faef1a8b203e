// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ReadingPerson.h"
#include "WholeReading.h"

// Qt
#include <QMenu>

class MonthWindow;
class ReadingWindow;
class MainReading;

// The main window's Reading menu: the whole reading and the month of day cards for the person in
// the boxes, the reading printed or saved as PDF, its year exported to a calendar, and Quit. Its
// windows are made on first use.
class ReadingMenu : public QMenu {
    Q_OBJECT

public:
    ReadingMenu(MainReading& main, QWidget* parent);

    ReadingWindow& readingWindow();
    MonthWindow& monthWindow();

    // The menu's commands, each through the default error handler.
    void openWholeReading();
    void openMonthOfDayCards();
    // After the main window has read: the open windows follow its person.
    void mainReadingChanged();
    void printReading();
    void saveReadingAsPdf();
    void exportYearToCalendar();
    // The person the menu's windows read for.
    ReadingPerson person() const;

private:
    WholeReading mainReading() const;

    MainReading& m_main;
    ReadingWindow* m_readingWindow = nullptr;
    MonthWindow* m_monthWindow = nullptr;
};
