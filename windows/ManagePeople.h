// SPDX-License-Identifier: MIT
#pragma once

// own
#include "People.h"

// Qt
#include <QDialog>

// Std
#include <vector>

class QPushButton;
class QTableWidget;
class SavedPeople;

// Every saved person with their birth date, to rename, give another birth date, move up or
// down, or delete after asking. Each change goes to the people file at once and the list
// follows the file.
class ManagePeople : public QDialog {
    Q_OBJECT

public:
    explicit ManagePeople(SavedPeople& people, QWidget* parent = nullptr);

    // The person chosen in the list, -1 for none.
    int currentPerson() const;
    void setCurrentPerson(int index);

    // Event handlers, each through the default error handler.
    void renameClick();
    void birthDateClick();
    void moveUpClick();
    void moveDownClick();
    void deleteClick();

private:
    void fill();
    void showPerson(int row, const people::Person& person, bool added);
    void updateButtons();
    void rename();
    void changeBirthDate();
    void move(int by);
    void remove();

    SavedPeople& m_people;
    QTableWidget* m_list;
    QPushButton* m_rename;
    QPushButton* m_birthDate;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_delete;
    QPushButton* m_close;
    std::vector<people::Person> m_shown; // the people as the rows show them
};
