// SPDX-License-Identifier: MIT
// own
#include "PeopleMenu.h"
#include "Accessible.h"
#include "Application.h"
#include "MainReading.h"
#include "ManagePeople.h"
#include "PairWindow.h"
#include "SavedPeople.h"

// Qt
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

// Std
#include <stdexcept>

namespace {

// How long a status stays beside the menus: long enough to read twice.
constexpr int StatusShownMs = 8000;
constexpr int StatusWidth = 280;

} // namespace

// The parent decides whether there is a status: only a QMenuBar gets the notice in its corner, and
// with any other parent m_status stays null and tell() does nothing. The actions are made before
// rebuildPeople() is called, because it inserts the people's items in front of m_nobody and sets
// whether that one shows.
PeopleMenu::PeopleMenu(MainReading& main, SavedPeople& people, QWidget* parent)
    : QMenu(QStringLiteral("&People"), parent), m_main(main), m_people(people)
{
    setObjectName(QStringLiteral("PeopleMenu"));
    m_save = addAction(QStringLiteral("&Save This Person"), this, &PeopleMenu::saveThisPerson);
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addSeparator();
    // Besides its text this action marks a place: the people's items go in before it, and it still
    // serves for that while hidden.
    m_nobody = addAction(QStringLiteral("No one saved yet"));
    m_nobody->setEnabled(false);
    addSeparator();
    m_manage = addAction(QStringLiteral("&Manage People..."), this, &PeopleMenu::managePeople);
    m_twoPeople = addAction(QStringLiteral("&Two People..."), this, [this] { openTwoPeople(); });
    m_changeSign =
        addAction(QStringLiteral("&Change Sun Sign..."), this, &PeopleMenu::changeSunSign);
    m_statusTime = new QTimer(this);
    // Fires once per start, and a start while it runs begins the wait anew, so a second status
    // gets its full eight seconds.
    m_statusTime->setSingleShot(true);
    m_statusTime->setInterval(StatusShownMs);
    if (auto* bar = qobject_cast<QMenuBar*>(parent)) {
        m_status = new platform::Notice(bar);
        m_status->setObjectName(QStringLiteral("peopleStatus"));
        m_status->setContentsMargins(6, 0, 6, 0);
        // Its room is set once, as the menu bar places it only as it lays out; the menus keep
        // theirs beside a long name.
        m_status->setFixedWidth(StatusWidth);
        m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar->setCornerWidget(m_status, Qt::TopRightCorner);
        // With the notice as context the connection ends when the notice is destroyed, so a late
        // timeout can't reach a deleted label.
        connect(m_statusTime, &QTimer::timeout, m_status, [this] { m_status->tell({}); });
    }
    connect(this, &QMenu::aboutToShow, this, &PeopleMenu::aboutToOpen);
    connect(&m_people, &SavedPeople::changed, this, &PeopleMenu::rebuildPeople);
    // The signal comes only with the next change, so a list loaded before this menu existed has to
    // be filled in here.
    rebuildPeople();
}

QString PeopleMenu::itemText(std::string_view name)
{
    // Qt takes a single ampersand as the mark of a shortcut letter: "Ann & Bo" goes in as "Ann &&
    // Bo" and shows as "Ann & Bo".
    return QString::fromStdString(people::oneLine(name)).replace(u'&', QStringLiteral("&&"));
}

// The items are made again for every change of the list: a menu of twenty costs nothing, and
// so each item's place and shortcut always match the list.
void PeopleMenu::rebuildPeople()
{
    // Deleting an action also takes it out of the menu. The pointers left in m_items are dead
    // until the clear below.
    for (QAction* item : m_items)
        delete item;
    m_items.clear();
    const auto& saved = m_people.list().people;
    const int listed = std::min(int(saved.size()), Listed);
    QAction* before = m_nobody;
    for (int i = 0; i < listed; ++i) {
        auto* item = new QAction(itemText(saved[std::size_t(i)].name), this);
        // Index 0 gets Ctrl+1 and index 8 gets Ctrl+9; from the tenth person on an item has no
        // key.
        if (i < WithKeys)
            item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        // The item holds the person's place, not the name, so it is right only as long as the
        // items are rebuilt whenever the list changes.
        connect(item, &QAction::triggered, this, [this, i] { readPerson(i); });
        insertAction(before, item);
        m_items.push_back(item);
    }
    m_nobody->setVisible(listed == 0);
}

// Only a cusp birth date has a question to ask again.
bool PeopleMenu::cuspInBoxes() const
{
    // Goes by what the boxes hold now, which need not be what was last read. Text that is no date
    // counts as no cusp.
    const auto birthday = platform::TryStrToDate(m_main.boxesDateText().toStdString());
    if (!birthday)
        return false;
    const std::chrono::year_month_day day(*birthday);
    return magi::cuspSigns(day.month() / day.day()).has_value();
}

void PeopleMenu::aboutToOpen()
{
    // A list that differs on reloading rebuilds the items through the changed signal. Should the
    // reload throw, "Change Sun Sign..." stays as it was.
    platform::Guarded([this] {
        m_people.reload();
        m_changeSign->setEnabled(cuspInBoxes());
    });
}

void PeopleMenu::saveThisPerson()
{
    platform::Guarded([this] {
        const std::string name = m_main.nameInBoxes().toStdString();
        // A refusal is thrown, so that it reaches the user as an error message and the save below
        // is never reached. The name is tested before the date.
        if (const std::optional<std::string> refused = people::refusedName(name))
            throw std::runtime_error(*refused);
        const std::optional<QString> birthday = m_main.birthdayToSave();
        if (!birthday)
            throw std::runtime_error(
                QStringLiteral("%1 is not a date, so no one was saved.\nPlease enter a valid date.")
                    .arg(m_main.boxesDateText())
                    .toStdString());
        save(name, birthday->toStdString());
    });
}

// A name saved with another birth date is someone's already: the user says whether it is the
// same person with the date put right.
void PeopleMenu::save(const std::string& name, const std::string& birthday)
{
    const QString who = QString::fromStdString(people::oneLine(name));
    const QString date = QString::fromStdString(platform::DateToStr(platform::StrToDate(birthday)));
    // The question is only for a known name with a different date. A new name, or the same name
    // with the same birth date, goes straight on to be saved.
    if (const people::Person* saved = people::find(m_people.list(), name);
        saved && !people::sameBirthday(saved->birthday, birthday)) {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Save This Person"),
                        QStringLiteral("%1 is saved already, born %2.\nSave %1 as born %3 instead?")
                            .arg(who, QString::fromStdString(saved->birthday), date),
                        QMessageBox::Yes | QMessageBox::No, &m_main.owner());
        ask.setObjectName(QStringLiteral("ConfirmReplace"));
        // Enter pressed without reading keeps the date already saved.
        ask.setDefaultButton(QMessageBox::No);
        if (ask.exec() != QMessageBox::Yes) {
            tell(QStringLiteral("%1 was not saved").arg(who));
            return;
        }
    }
    // If the change throws, the line after it is skipped, so the status never reports a save that
    // failed.
    m_people.change([&](people::People& p) { people::saveTakingCuspAnswer(p, name, birthday); });
    tell(QStringLiteral("Saved %1, born %2").arg(who, date));
}

void PeopleMenu::tell(const QString& text)
{
    if (!m_status)
        return;
    m_status->tell(text);
    m_statusTime->start();
}

// The name box keeps naming the person it holds, so that saving them again saves no one twice.
void PeopleMenu::followRename(const QString& from, const QString& to, const QString& birthday)
{
    // Both name and birth date must match, so the boxes are left alone when they hold someone else
    // of the same name.
    if (m_main.nameInBoxes() == from &&
        people::sameBirthday(m_main.boxesDateText().toStdString(), birthday.toStdString()))
        m_main.renameInBoxes(to);
}

void PeopleMenu::readPerson(int index)
{
    platform::Guarded([this, index] {
        const auto& saved = m_people.list().people;
        // An index outside the list reads no one and raises no error.
        if (index < 0 || index >= int(saved.size()))
            return;
        const people::Person& person = saved[std::size_t(index)];
        m_main.readPerson(QString::fromStdString(person.name),
                          QString::fromStdString(person.birthday));
    });
}

void PeopleMenu::managePeople()
{
    platform::Guarded([this] {
        ManagePeople dialog(m_people, &m_main.owner());
        // The renames arrive while exec() below is still running, so this connection has to be
        // made first. It ends with the dialog, which lives on the stack.
        connect(&dialog, &ManagePeople::renamed, this, &PeopleMenu::followRename);
        dialog.exec();
        // The dialog is modal: the window it asked for opens once it has closed.
        if (dialog.pairAsked() >= 0)
            openTwoPeople(dialog.pairAsked());
    });
}

PairWindow& PeopleMenu::pairWindow()
{
    // Made once and handed out again after that, already joined to the interpretation window and
    // the saved people before a caller can use it.
    if (!m_pairWindow) {
        m_pairWindow = new PairWindow(&m_main.owner());
        m_pairWindow->setInterpretationWindow(&m_main.interpretationWindow());
        m_pairWindow->setSavedPeople(&m_people);
    }
    return *m_pairWindow;
}

void PeopleMenu::mainReadingChanged()
{
    platform::Guarded([this] {
        // Tests the pointer itself, as pairWindow() would create the window just to update it. A
        // hidden window can be passed over because openTwoPeople() sets its first person again
        // before showing it.
        if (m_pairWindow && m_pairWindow->isVisible())
            m_pairWindow->followMainPerson(m_main.readingPerson());
    });
}

void PeopleMenu::openTwoPeople(int second)
{
    platform::Guarded([this, second] {
        PairWindow& window = pairWindow();
        // The first person is set before the second is chosen. With second at -1 that choice is
        // left as the window has it, and if either call throws, the window is not brought up.
        window.setFirst(m_main.readingPerson());
        if (second >= 0)
            window.chooseSecond(second);
        window.show();
        window.raise();
        window.activateWindow();
    });
}

void PeopleMenu::changeSunSign()
{
    platform::Guarded([this] {
        // The action is enabled or disabled only as the menu opens, so the boxes are tested again
        // here.
        if (!cuspInBoxes())
            return;
        // Reads again only when a sign was stored; a cancelled question leaves the reading as it
        // is.
        if (m_people.changeSign(m_main.nameInBoxes(), m_main.boxesDateText().toStdString()))
            m_main.readNow();
    });
}
