// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"
#include "ReadingPerson.h"
#include "WholeReading.h"

// Qt
#include <QString>

// Qt
#include <QSize>

// Std
#include <functional>
#include <span>

class PersonChoice;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;
class SavedPeople;

// The controls the whole reading and month windows share.

// A list to choose one of the engine's choices from, named for tests and screen readers.
QComboBox* choiceBox(const QString& name, const QString& accessible,
                     std::span<const magi::ChoiceInfo> choices, QWidget* parent);

// The row at the top of a window that reads for a person: the bold heading that names them,
// and the selector of the main window's person and the saved people, whose cusp answers a saved
// person's reading takes.
class PersonRow {
public:
    explicit PersonRow(QWidget* window);

    QLabel* heading() const { return m_heading; }
    PersonChoice* choice() const { return m_choice; }
    // The heading at the left, the selector and its label at the right.
    QHBoxLayout* layout() const;

    void setSavedPeople(SavedPeople* people);
    // How the window reads for a person: called for the person set or chosen in the selector,
    // after which the window grows to its drawn size when the new names want more room.
    void readWith(std::function<void(const ReadingPerson&)> readFor, QSize drawn);
    // The main window's person, read unless a saved person is chosen, who stays read; the
    // selector takes the main person's new name either way.
    void followMainPerson(const ReadingPerson& person);
    // Chooses the main window's person and reads for them.
    void setPerson(const ReadingPerson& person);
    // The engine right after the person's birth date went in: the cusp answer the main window's
    // engine was given shows in the ruler it found; a saved person's is the one remembered, or
    // asked. Throws what bornEngine throws.
    BornEngine born(const ReadingPerson& person) const;
    // Names the person with the birth date the engine took.
    void name(const ReadingPerson& person, const std::string& birthday);

private:
    QLabel* m_heading;
    PersonChoice* m_choice;
    QLabel* m_choiceLabel;
    SavedPeople* m_people = nullptr;
    QWidget* m_window;
    std::function<void(const ReadingPerson&)> m_readFor;
};
