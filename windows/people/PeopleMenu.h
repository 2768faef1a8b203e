// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QMenu>
#include <QString>

// Std
#include <string_view>
#include <vector>

class QTimer;

namespace platform {
class Notice;
}
class PairWindow;
class SavedPeople;
class MainReading;

// The main window's People menu: saves the person in the boxes, reads a saved person as "GO!"
// reads, opens the dialog that manages the people, and asks the cusp question again. The
// people's items follow the list as it changes; the rest is brought up to date as the menu
// opens.
class PeopleMenu : public QMenu {
    Q_OBJECT

public:
    // The people the menu lists, and how many of them have Ctrl and a digit.
    static constexpr int Listed = 20;
    static constexpr int WithKeys = 9;

    PeopleMenu(MainReading& main, SavedPeople& people, QWidget* parent);

    // A name as a menu item shows it: on one line, its ampersands its own.
    static QString itemText(std::string_view name);

    // The people's items, from the list.
    void rebuildPeople();
    // Whether the boxes hold a cusp birth date, which "Change Sun Sign..." needs.
    bool cuspInBoxes() const;

    // The menu's commands, each through the default error handler.
    void saveThisPerson();
    void readPerson(int index);
    void managePeople();
    void changeSunSign();
    // Two People for the main window's person, with the saved person at `second` when given.
    void openTwoPeople(int second = -1);
    // Made on first use.
    PairWindow& pairWindow();
    // After the main window has read: Two People, when open, follows its person.
    void mainReadingChanged();

private:
    void aboutToOpen();
    void save(const std::string& name, const std::string& birthday);
    void tell(const QString& text);
    void followRename(const QString& from, const QString& to, const QString& birthday);

    MainReading& m_main;
    SavedPeople& m_people;
    QAction* m_save;
    QAction* m_nobody; // stands in for the items while no one is saved
    QAction* m_manage; // "Manage People..."
    QAction* m_changeSign;
    QAction* m_twoPeople;
    PairWindow* m_pairWindow = nullptr;
    std::vector<QAction*> m_items;
    platform::Notice* m_status = nullptr; // beside the menus
    QTimer* m_statusTime;
};
