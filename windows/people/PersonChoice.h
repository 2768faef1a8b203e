// SPDX-License-Identifier: MIT
#pragma once

// own
#include "ReadingPerson.h"

// Qt
#include <QComboBox>

// Std
#include <functional>

class SavedPeople;

// Whose reading a window shows: first the main window's person, then every saved person. A
// change of the list keeps the person chosen while they are saved with the same birth date.
class PersonChoice : public QComboBox {
    Q_OBJECT

public:
    explicit PersonChoice(QWidget* parent = nullptr);

    void setSavedPeople(SavedPeople* people);
    // Called with the person chosen whenever the choice changes, by the user or by the list.
    void setOnChosen(std::function<void(const ReadingPerson&)> chosen)
    {
        m_onChosen = std::move(chosen);
    }

    // Puts the main window's person first and chooses them, without telling.
    void setMainPerson(const ReadingPerson& person);
    // The main window's person has changed: the first entry names them, the entry chosen stays.
    void renameMainPerson(const ReadingPerson& person);
    ReadingPerson chosen() const;

private:
    // Makes the entries again, without telling, and chooses the one at the index.
    void fill(int index);
    void listChanged();

    SavedPeople* m_people = nullptr;
    ReadingPerson m_main;
    ReadingPerson m_current; // the person the window was last told of
    std::function<void(const ReadingPerson&)> m_onChosen;
};
