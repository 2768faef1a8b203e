// SPDX-License-Identifier: MIT
// own
#include "PeopleMenu.h"
#include "Application.h"
#include "Javatest.h"
#include "ManagePeople.h"
#include "SavedPeople.h"

// Std
#include <stdexcept>

// Offers the saved people as menu items and carries out the commands on the person in the main
// window's boxes. The list in m_people is the one source: its changed signal runs rebuildPeople,
// and an item keeps only its place in the list, which readPerson looks up when triggered. Opening
// the menu reloads the list and looks at the boxes again. The constructor makes m_nobody before
// its first rebuildPeople, since the items are inserted in front of it.
PeopleMenu::PeopleMenu(TForm1& form, SavedPeople& people, QWidget* parent)
    : QMenu(QStringLiteral("&People"), parent), m_form(form), m_people(people)
{
    setObjectName(QStringLiteral("PeopleMenu"));
    m_save = addAction(QStringLiteral("&Save This Person"), this, &PeopleMenu::saveThisPerson);
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addSeparator();
    m_nobody = addAction(QStringLiteral("No one saved yet"));
    m_nobody->setEnabled(false);
    addSeparator();
    m_manage = addAction(QStringLiteral("&Manage People..."), this, &PeopleMenu::managePeople);
    m_changeSign =
        addAction(QStringLiteral("&Change Sun Sign..."), this, &PeopleMenu::changeSunSign);
    connect(this, &QMenu::aboutToShow, this, &PeopleMenu::aboutToOpen);
    connect(&m_people, &SavedPeople::changed, this, &PeopleMenu::rebuildPeople);
    rebuildPeople();
}

QString PeopleMenu::oneLine(std::string_view name)
{
    QString text = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // Each break or tab becomes one space, so the length stays the same and a carriage return with
    // a line feed leaves two spaces.
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

QString PeopleMenu::itemText(std::string_view name)
{
    // Qt reads a single ampersand in a menu text as the mark of a shortcut letter, so "Ann & Bob"
    // is passed as "Ann && Bob" to show as written.
    return oneLine(name).replace(u'&', QStringLiteral("&&"));
}

// The items are made again for every change of the list: a menu of twenty costs nothing, and
// so each item's place and shortcut always match the list.
void PeopleMenu::rebuildPeople()
{
    // Deleting an action also takes it out of the menu and ends its connection, so only the
    // pointers are left to clear.
    for (QAction* item : m_items)
        delete item;
    m_items.clear();
    const auto& saved = m_people.list().people;
    // With 25 people saved, the first 20 get items.
    const int listed = std::min(int(saved.size()), Listed);
    QAction* before = m_nobody;
    for (int i = 0; i < listed; ++i) {
        auto* item = new QAction(itemText(saved[std::size_t(i)].name), this);
        // Places 0 to 8 get Ctrl+1 to Ctrl+9, and later ones have no shortcut.
        if (i < WithKeys)
            item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        connect(item, &QAction::triggered, this, [this, i] { readPerson(i); });
        // Inserting in front of the same fixed item each time keeps the people in list order.
        insertAction(before, item);
        m_items.push_back(item);
    }
    m_nobody->setVisible(listed == 0);
}

// Only a cusp birth date has a question to ask again.
bool PeopleMenu::cuspInBoxes() const
{
    const auto birthday = platform::TryStrToDate(m_form.boxesDateText().toStdString());
    if (!birthday)
        return false;
    // Only the month and day go to cuspSigns, so the year plays no part. Text that is not a date
    // has already answered no.
    const std::chrono::year_month_day day(*birthday);
    return magi::cuspSigns(day.month() / day.day()).has_value();
}

void PeopleMenu::aboutToOpen()
{
    platform::Guarded([this] {
        m_people.reload();
        // The boxes may have changed since the menu was last open, so the answer is worked out at
        // each opening.
        m_changeSign->setEnabled(cuspInBoxes());
    });
}

void PeopleMenu::saveThisPerson()
{
    platform::Guarded([this] {
        const std::string name = m_form.nameInBoxes().toStdString();
        // A refusal is thrown as an error, so Guarded ends the command before the list is touched.
        // The name is tested before the date, and with both wrong only the name is reported.
        if (const std::optional<std::string> refused = people::refusedName(name))
            throw std::runtime_error(*refused);
        const std::optional<QString> birthday = m_form.birthdayToSave();
        if (!birthday)
            throw std::runtime_error(
                QStringLiteral("%1 is not a date, so no one was saved.\nPlease enter a valid date.")
                    .arg(m_form.boxesDateText())
                    .toStdString());
        const std::string date = birthday->toStdString();
        m_people.change([&](people::People& p) { people::saveTakingCuspAnswer(p, name, date); });
    });
}

void PeopleMenu::readPerson(int index)
{
    platform::Guarded([this, index] {
        const auto& saved = m_people.list().people;
        // The index comes from outside and may no longer fit the list, in which case nothing is
        // read.
        if (index < 0 || index >= int(saved.size()))
            return;
        const people::Person& person = saved[std::size_t(index)];
        m_form.readPerson(QString::fromStdString(person.name),
                          QString::fromStdString(person.birthday));
    });
}

void PeopleMenu::managePeople()
{
    platform::Guarded([this] {
        // The dialog lives on the stack and exec holds this call until it closes.
        ManagePeople dialog(m_people, &m_form);
        dialog.exec();
    });
}

void PeopleMenu::changeSunSign()
{
    platform::Guarded([this] {
        // The menu item's state dates from the last opening, so the boxes are tested again before
        // the question is asked.
        if (!cuspInBoxes())
            return;
        m_people.askAgain(m_form.nameInBoxes(), m_form.boxesDateText().toStdString());
        m_form.Button1Click();
    });
}
