// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"
#include "WholeReading.h"

// Qt
#include <QString>

// Std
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
};
