// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Month.h"
#include "ReadingControls.h"
#include "ReadingPerson.h"
#include "WholeReading.h"

// Qt
#include <QWidget>

// Std
#include <array>

class CardTile;
class SavedPeople;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class TForm2;

// A month of day cards, weeks in rows from Sunday: each day its day card and planet for the
// person and the day-card method chosen, today framed, the days before the birth date empty.
// Choosing a day shows its card and text as the main window's day card does; its description
// opens on request. It has an engine of its own.
class MonthWindow : public QWidget {
    Q_OBJECT

public:
    explicit MonthWindow(QWidget* parent = nullptr);

    void setInterpretationWindow(TForm2* form) { m_form2 = form; }

    // The saved people the person selector offers, and whose cusp answers a saved person's
    // month takes.
    void setSavedPeople(SavedPeople* people);
    // Takes the main window's person, the selector's first entry, and opens on the current
    // month with today chosen. Throws what the engine throws.
    void setPerson(const ReadingPerson& person);
    // The main window reads for another person: a window reading for the main window's person
    // reads for the new one, one reading for a saved person only renames the first entry.
    void followMainPerson(const ReadingPerson& person);
    // Shows a month; throws what the engine or a card picture throws.
    void showMonth(int year, int month);

    int year() const { return m_year; }
    int month() const { return m_month; }
    const std::vector<magi::MonthDay>& days() const { return m_days; }
    // The tile of a day of the month shown, 1..31.
    CardTile* tileOf(int day) const;
    // What the chosen day shows: its line and text.
    QString chosenLine() const;
    QString chosenText() const;
    // The chosen day card's short meaning.
    QString chosenMeaning() const;

    // Event handlers, each through the default error handler.
    void previousClick();
    void nextClick();
    void pickerChanged();
    void methodChanged();
    void dayActivated(int cell);
    void descriptionClick();

private:
    QHBoxLayout* buildMonthChoice();
    QGridLayout* buildGrid();
    QHBoxLayout* buildChosenDay();
    QHBoxLayout* buildButtons();
    void describeControls();
    void connectHandlers();
    void readFor(const ReadingPerson& person);
    void choose(int dayIndex);
    void moveFocus(int cell, int columns, int rows);
    QList<CardTile*> tiles() const;
    void dayChanged(platform::Date before);

    static constexpr int Cells = 42; // six weeks

    PersonRow m_person;
    QComboBox* m_method;
    QPushButton* m_previous;
    QComboBox* m_monthPicker;
    QSpinBox* m_yearPicker;
    QPushButton* m_next;
    std::array<CardTile*, Cells> m_tiles{};
    CardTile* m_dayCard;
    QLabel* m_dayLine;
    QLabel* m_dayTextLabel;
    QLabel* m_meaningLabel;
    QPushButton* m_description;
    QPushButton* m_close;

    TMagi m_born; // the person's engine with the birth date alone
    int m_year = 0;
    int m_month = 0;
    int m_lead = 0; // cells before the month's first day
    std::vector<magi::MonthDay> m_days;
    int m_chosen = -1; // index into m_days
    int m_stopDay = 0; // the day Tab comes back to, 0 before any had the focus
    TForm2* m_form2 = nullptr;
};
