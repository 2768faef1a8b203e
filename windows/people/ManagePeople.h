// SPDX-License-Identifier: MIT
#pragma once

// own
#include "People.h"

// Qt
#include <QDialog>

// Std
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QTableWidget;
class SavedPeople;

// Every saved person with their birth date, to add, rename, give another birth date, move up
// or down, or delete after asking, and to undo the last of these. Each change goes to the
// people file at once and the list follows the file.
class ManagePeople : public QDialog {
    Q_OBJECT

public:
    explicit ManagePeople(SavedPeople& people, QWidget* parent = nullptr);

    // The person chosen in the list, -1 for none.
    int currentPerson() const;
    void setCurrentPerson(int index);
    // The person Two People was asked for, who closed the dialog; -1 for none.
    int pairAsked() const { return m_pairAsked; }

    // Event handlers, each through the default error handler.
    void addClick();
    void renameClick();
    void birthDateClick();
    void moveUpClick();
    void moveDownClick();
    void deleteClick();
    void undoClick();
    void twoPeopleClick();

signals:
    // A saved person now has another name, by a rename or by undoing one.
    void renamed(const QString& from, const QString& to, const QString& birthday);

private:
    // What puts the last change back, and what the Undo button says of it.
    struct Undo {
        QString change; // "Bea Tull deleted"
        std::function<void(people::People&)> edit;
        int chosen; // the row chosen after undoing
        std::optional<people::Person> renamedFrom, renamedTo;
    };

    void fill();
    void showPerson(int row, const people::Person& person, bool added);
    void updateButtons();
    void add();
    void rename();
    void changeBirthDate();
    void move(int by);
    void remove();
    void undo();
    void setUndo(std::optional<Undo> undo);
    void handled(void (ManagePeople::*change)());

    SavedPeople& m_people;
    QTableWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_rename;
    QPushButton* m_birthDate;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_delete;
    QPushButton* m_undo;
    QPushButton* m_twoPeople;
    QPushButton* m_close;
    std::vector<people::Person> m_shown; // the people as the rows show them
    std::optional<Undo> m_last;
    int m_pairAsked = -1;
};
