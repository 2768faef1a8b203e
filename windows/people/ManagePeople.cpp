// SPDX-License-Identifier: MIT
// own
#include "ManagePeople.h"
#include "Application.h"
#include "DateText.h"
#include "SavedPeople.h"
#include "WindowLook.h"

// Qt
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

// Std
#include <algorithm>
#include <stdexcept>

namespace {

// Lets the user add, rename, redate, reorder and delete saved people in a table, with one step of
// undo. An edit changes SavedPeople by name, through change(); the changed signal runs fill(),
// which brings the rows into line, and the edit then stores its reverse with setUndo(). Buttons
// and keys share the same click methods, which run the edit inside platform::Guarded and return
// the focus to the list. A row's number is used as the person's index in the saved list, so fill()
// has to keep the rows, m_shown and that list equal.
QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QString oneLine(std::string_view name)
{
    return fromStd(people::oneLine(name));
}

// The ampersand in text marks the Alt key, so the accessible name is passed separately without it.
// The description serves both as tool tip and for screen readers.
QPushButton* button(const QString& text, const QString& name, const QString& accessible,
                    const QString& description, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(accessible);
    b->setAccessibleDescription(description);
    b->setToolTip(description);
    return b;
}

QString shown(const people::Person& person)
{
    return oneLine(person.name);
}
} // namespace

// Builds the window, connects the signals, then fills the table. That order matters: filling and
// selecting run updateButtons(), which needs the buttons to exist, and the selection signal must
// be connected for the first choice to enable them.
ManagePeople::ManagePeople(SavedPeople& people, QWidget* parent) : QDialog(parent), m_people(people)
{
    setObjectName(QStringLiteral("ManagePeople"));
    setWindowTitle(QStringLiteral("Manage People"));

    m_list = new QTableWidget(0, 2, this);
    m_list->setObjectName(QStringLiteral("people"));
    m_list->setAccessibleName(QStringLiteral("Saved people"));
    m_list->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Birth date")});
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Every birth date is at most as wide as "12/31/9999" in the widest digit: the column takes
    // that width once, instead of measuring every row of a long list after each change.
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    {
        const QFontMetrics digits = m_list->fontMetrics();
        int digit = 0;
        for (char c = '0'; c <= '9'; ++c)
            digit = std::max(digit, digits.horizontalAdvance(QChar(c)));
        // With digits 7 wide, a slash 4 and a focus margin of 2, margin is 6 and dates is 56 + 8 +
        // 12 = 76. A heading 60 wide needs 60 + 24 = 84, so the column takes 84, the larger of the
        // two.
        const int margin = 2 * (m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const int dates = 8 * digit + 2 * digits.horizontalAdvance(u'/') + 2 * margin;
        const int heading = m_list->horizontalHeader()->fontMetrics().horizontalAdvance(
                                QStringLiteral("Birth date")) +
                            4 * margin;
        m_list->horizontalHeader()->resizeSection(1, std::max(dates, heading));
    }
    m_list->setShowGrid(false);
    look::setReadableHighlight(m_list);
    auto* listLabel = new QLabel(QStringLiteral("&People:"), this);
    listLabel->setBuddy(m_list);

    m_add =
        button(QStringLiteral("&Add..."), QStringLiteral("add"), QStringLiteral("Add"),
               QStringLiteral("Saves another person, asking for the name and birth date"), this);
    m_rename =
        button(QStringLiteral("&Rename..."), QStringLiteral("rename"), QStringLiteral("Rename"),
               QStringLiteral("Gives the person chosen another name (F2)"), this);
    m_birthDate = button(QStringLiteral("Change &Birth Date..."), QStringLiteral("birthDate"),
                         QStringLiteral("Change birth date"),
                         QStringLiteral("Gives the person chosen another birth date"), this);
    m_up = button(QStringLiteral("Move &Up"), QStringLiteral("up"), QStringLiteral("Move up"),
                  QStringLiteral("Moves the person chosen up the list (Ctrl+Up)"), this);
    m_down =
        button(QStringLiteral("Move &Down"), QStringLiteral("down"), QStringLiteral("Move down"),
               QStringLiteral("Moves the person chosen down the list (Ctrl+Down)"), this);
    m_delete =
        button(QStringLiteral("D&elete..."), QStringLiteral("delete"), QStringLiteral("Delete"),
               QStringLiteral("Deletes the person chosen, after asking (Delete)"), this);
    m_undo = button(QStringLiteral("U&ndo"), QStringLiteral("undo"), QStringLiteral("Undo"),
                    QStringLiteral("Nothing to undo"), this);
    m_twoPeople = button(QStringLiteral("&Two People..."), QStringLiteral("twoPeople"),
                         QStringLiteral("Two people"),
                         QStringLiteral("Closes the list and shows how the person chosen and the "
                                        "main window's person meet"),
                         this);
    auto* closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_close = closeBox->button(QDialogButtonBox::Close);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setAccessibleDescription(QStringLiteral("Closes the list; every change is saved"));
    // Enter on the list closes, as it always did; Enter on a button presses that button.
    m_close->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_rename, m_birthDate, m_up, m_down, m_delete, m_twoPeople})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_undo);
    auto* body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addLayout(body, 1);
    layout->addWidget(closeBox);
    resize(460, 360);

    // The keys of a list: F2 renames, Delete deletes, Ctrl with an arrow moves.
    const std::pair<QKeySequence, void (ManagePeople::*)()> keys[] = {
        {QKeySequence(Qt::Key_F2), &ManagePeople::renameClick},
        {QKeySequence(Qt::Key_Delete), &ManagePeople::deleteClick},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), &ManagePeople::moveUpClick},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), &ManagePeople::moveDownClick},
    };
    // WidgetShortcut limits these keys to the time when the table itself has the focus. They work
    // even while the matching button is disabled, so each edit checks the selection itself.
    for (const auto& [key, slot] : keys)
        connect(new QShortcut(key, m_list, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, slot);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this,
            &ManagePeople::undoClick);
    connect(m_add, &QPushButton::clicked, this, &ManagePeople::addClick);
    connect(m_undo, &QPushButton::clicked, this, &ManagePeople::undoClick);
    connect(m_rename, &QPushButton::clicked, this, &ManagePeople::renameClick);
    connect(m_birthDate, &QPushButton::clicked, this, &ManagePeople::birthDateClick);
    connect(m_up, &QPushButton::clicked, this, &ManagePeople::moveUpClick);
    connect(m_down, &QPushButton::clicked, this, &ManagePeople::moveDownClick);
    connect(m_delete, &QPushButton::clicked, this, &ManagePeople::deleteClick);
    connect(m_twoPeople, &QPushButton::clicked, this, &ManagePeople::twoPeopleClick);
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &ManagePeople::updateButtons);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &ManagePeople::renameClick);
    // The edits never write to the rows themselves; this connection updates them, and the code
    // after change() counts on that having happened.
    connect(&m_people, &SavedPeople::changed, this, &ManagePeople::fill);

    // m_shown is still empty, so this inserts a row for each person. The first row is selected
    // afterwards, as fill() only carries on an earlier selection and here there is none.
    fill();
    setCurrentPerson(m_list->rowCount() > 0 ? 0 : -1);
    setUndo(std::nullopt);
    m_list->setFocus();
}

int ManagePeople::currentPerson() const
{
    const auto rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// Selects one person, or nobody for an index outside the rows, such as -1 for an empty list.
void ManagePeople::setCurrentPerson(int index)
{
    if (index < 0 || index >= m_list->rowCount()) {
        // clearSelection() sends no signal when nothing was selected, so the buttons are set
        // directly.
        m_list->clearSelection();
        updateButtons();
        return;
    }
    m_list->setCurrentCell(index, 0);
    m_list->selectRow(index);
}

// The file may hold more than this dialog changed, so the rows follow the list as it is now;
// only the rows that differ are touched, as each row changed costs a pass over the column.
void ManagePeople::fill()
{
    const int current = currentPerson();
    const auto& saved = m_people.list().people;
    // Skips the equal rows at the front, and the next loop those at the back. Going from A, B, C,
    // D to A, C, D gives first = 1, shownEnd = 2 and savedEnd = 1, so one row is removed at 1 and
    // none is rewritten. Swapping A and B in A, B, C gives 0, 2 and 2, so two rows are rewritten
    // in place.
    std::size_t first = 0;
    while (first < m_shown.size() && first < saved.size() && m_shown[first] == saved[first])
        ++first;
    std::size_t shownEnd = m_shown.size(), savedEnd = saved.size();
    while (shownEnd > first && savedEnd > first && m_shown[shownEnd - 1] == saved[savedEnd - 1])
        --shownEnd, --savedEnd;
    if (first == shownEnd && first == savedEnd)
        return;

    m_list->setUpdatesEnabled(false);
    // Rows that both ranges have are overwritten; only the surplus of the longer range is removed
    // or inserted behind them.
    const std::size_t common = std::min(shownEnd, savedEnd) - first;
    for (std::size_t i = first; i < first + common; ++i)
        showPerson(int(i), saved[i], false);
    if (shownEnd > savedEnd)
        m_list->model()->removeRows(int(first + common), int(shownEnd - savedEnd));
    if (savedEnd > shownEnd) {
        m_list->model()->insertRows(int(first + common), int(savedEnd - shownEnd));
        for (std::size_t i = first + common; i < savedEnd; ++i)
            showPerson(int(i), saved[i], true);
    }
    m_shown = saved;
    m_list->setUpdatesEnabled(true);
    // The selection stays at its row number, held to the last row: deleting row 2 of three selects
    // row 1. With no rows left the minimum is -1, which selects nobody.
    setCurrentPerson(std::min(current, m_list->rowCount() - 1));
    // The row count can change while the selection does not, and Move Down depends on both.
    updateButtons();
}

// Writes one person into a row. An inserted row has no items yet and gets new ones, which the
// table owns; an existing row has its text changed only where it differs.
void ManagePeople::showPerson(int row, const people::Person& person, bool added)
{
    const QString name = oneLine(person.name);
    const QString birthday = fromStd(person.birthday);
    if (added) {
        auto* item = new QTableWidgetItem(name);
        item->setData(Qt::UserRole, fromStd(person.name));
        m_list->setItem(row, 0, item);
        m_list->setItem(row, 1, new QTableWidgetItem(birthday));
        return;
    }
    QTableWidgetItem* item = m_list->item(row, 0);
    if (item->text() != name)
        item->setText(name);
    // The whole name is kept beside the shown text, and is set even when that text is unchanged,
    // as equal text on one line does not prove equal names.
    item->setData(Qt::UserRole, fromStd(person.name));
    if (m_list->item(row, 1)->text() != birthday)
        m_list->item(row, 1)->setText(birthday);
}

// The row has to be stored before accept(), which ends the dialog. Accepting also sets this way
// out apart from Close, which rejects.
void ManagePeople::twoPeopleClick()
{
    if (currentPerson() < 0)
        return;
    m_pairAsked = currentPerson();
    accept();
}

void ManagePeople::updateButtons()
{
    const int current = currentPerson();
    const bool chosen = current >= 0;
    m_rename->setEnabled(chosen);
    m_birthDate->setEnabled(chosen);
    m_delete->setEnabled(chosen);
    m_twoPeople->setEnabled(chosen);
    // With three people, row 0 can only move down and row 2 only up, as 2 + 1 is not below 3. With
    // nobody chosen both are disabled.
    m_up->setEnabled(current > 0);
    m_down->setEnabled(chosen && current + 1 < m_list->rowCount());
}

// The focus goes back to the list, where the keys work, after every button.
void ManagePeople::handled(void (ManagePeople::*change)())
{
    // The focus line stands outside the guarded call, so it also follows an edit that was
    // cancelled. It matters after Undo, whose own button is disabled by then.
    platform::Guarded([this, change] { (this->*change)(); });
    m_list->setFocus(Qt::OtherFocusReason);
}

void ManagePeople::addClick()
{
    handled(&ManagePeople::add);
}

void ManagePeople::renameClick()
{
    handled(&ManagePeople::rename);
}

void ManagePeople::birthDateClick()
{
    handled(&ManagePeople::changeBirthDate);
}

void ManagePeople::moveUpClick()
{
    // move() takes a direction, so it cannot go through handled() and repeats its two steps here.
    platform::Guarded([this] { move(-1); });
    m_list->setFocus(Qt::OtherFocusReason);
}

void ManagePeople::moveDownClick()
{
    platform::Guarded([this] { move(+1); });
    m_list->setFocus(Qt::OtherFocusReason);
}

void ManagePeople::deleteClick()
{
    handled(&ManagePeople::remove);
}

void ManagePeople::undoClick()
{
    handled(&ManagePeople::undo);
}

// Replaces the one stored undo, or clears it with nullopt, and keeps the button in step with
// m_last. The text is built from m_last because the parameter has been moved from by then.
void ManagePeople::setUndo(std::optional<Undo> undo)
{
    m_last = std::move(undo);
    const QString told =
        m_last ? QStringLiteral("Undoes the last change: %1 (Ctrl+Z)").arg(m_last->change)
               : QStringLiteral("Nothing to undo");
    m_undo->setAccessibleDescription(told);
    m_undo->setToolTip(told);
    m_undo->setEnabled(m_last.has_value());
}

// Asks for a name and a date until both are accepted or the user cancels, then saves them and
// selects the new row. The row selected before is remembered for the undo.
void ManagePeople::add()
{
    const int before = currentPerson();
    QDialog ask(this);
    ask.setObjectName(QStringLiteral("AddPerson"));
    ask.setWindowTitle(QStringLiteral("Add Person"));
    auto* name = new QLineEdit(&ask);
    name->setObjectName(QStringLiteral("name"));
    name->setAccessibleName(QStringLiteral("Name"));
    // Room for a whole name as most are typed.
    name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 32);
    auto* birthday = new QLineEdit(&ask);
    birthday->setObjectName(QStringLiteral("birthday"));
    birthday->setAccessibleName(QStringLiteral("Birth date"));
    birthday->setAccessibleDescription(QStringLiteral("month/day/year"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), name);
    form->addRow(QStringLiteral("&Birth date (month/day/year):"), birthday);
    auto* answer = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    connect(answer, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(answer, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    auto* layout = new QVBoxLayout(&ask);
    layout->addLayout(form);
    layout->addWidget(answer);

    // What is refused is said and asked again with what was typed, to be put right.
    std::string typed, date;
    for (;;) {
        if (ask.exec() != QDialog::Accepted)
            return;
        typed = name->text().toStdString();
        std::optional<std::string> refused = people::refusedName(typed);
        if (!refused && people::find(m_people.list(), typed))
            refused = QStringLiteral("%1 is saved already.").arg(oneLine(typed)).toStdString();
        QLineEdit* wrong = refused ? name : nullptr;
        // The date is read in any case, but a refused name is reported first, so the user hears of
        // one problem at a time. When nothing is refused, this is sure to hold a date.
        const auto when = platform::TryStrToDate(birthday->text().trimmed().toStdString());
        if (!refused && !when) {
            refused = QStringLiteral("%1 is not a date.\nPlease enter a valid date.")
                          .arg(birthday->text())
                          .toStdString();
            wrong = birthday;
        }
        if (!refused) {
            date = platform::DateToStr(*when);
            break;
        }
        platform::ShowException(std::runtime_error(*refused));
        wrong->setFocus();
        wrong->selectAll();
    }
    m_people.change([&](people::People& list) { people::save(list, typed, date); });
    const auto& saved = m_people.list().people;
    // The row is found by name, since save() decides where the person goes. If the name is not in
    // the list, nothing is selected and no undo is stored.
    const auto at = std::find_if(saved.begin(), saved.end(),
                                 [&](const people::Person& p) { return p.name == typed; });
    if (at == saved.end())
        return;
    setCurrentPerson(int(at - saved.begin()));
    // The undo outlives this call, so its function holds the name by value. The remembered row is
    // -1 when nobody was selected, and undoing then clears the selection.
    setUndo(Undo{QStringLiteral("%1 added").arg(oneLine(typed)),
                 [typed](people::People& list) { people::remove(list, typed); },
                 before,
                 {},
                 {}});
}

void ManagePeople::rename()
{
    const int current = currentPerson();
    if (current < 0)
        return;
    // A copy, because change() alters the list this person is read from and the old values are
    // needed afterwards.
    const people::Person before = m_people.list().people[std::size_t(current)];
    const std::string old = before.name;
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("RenamePerson"));
    ask.setWindowTitle(QStringLiteral("Rename"));
    ask.setLabelText(QStringLiteral("New name for %1:").arg(oneLine(old)));
    ask.setTextValue(fromStd(old));
    if (ask.exec() != QDialog::Accepted)
        return;
    const std::string name = ask.textValue().toStdString();
    if (name == old)
        return;
    // Unlike in add(), a refused name is not asked for again: the exception leaves through
    // handled(), and nothing has been changed.
    if (const std::optional<std::string> refused = people::refusedName(name))
        throw std::runtime_error(*refused);
    // Edits find people by name, so two people must not share one.
    if (people::find(m_people.list(), name))
        throw std::runtime_error(
            QStringLiteral("%1 is saved already.").arg(oneLine(name)).toStdString());
    m_people.change([&](people::People& list) { people::rename(list, old, name); });
    if (!people::find(m_people.list(), name))
        return; // renamed or removed meanwhile by another running Pellora
    people::Person after = before;
    after.name = name;
    // The last two values describe the undo, not the rename: once Ann has become Anna, undoing
    // goes from Anna to Ann, so the new person comes first.
    setUndo(Undo{QStringLiteral("%1 renamed %2").arg(oneLine(old), oneLine(name)),
                 [old, name](people::People& list) { people::rename(list, name, old); }, current,
                 after, before});
    emit renamed(fromStd(old), fromStd(name), fromStd(before.birthday));
}

void ManagePeople::changeBirthDate()
{
    const int current = currentPerson();
    if (current < 0)
        return;
    const people::Person person = m_people.list().people[std::size_t(current)];
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("ChangeBirthDate"));
    ask.setWindowTitle(QStringLiteral("Change Birth Date"));
    ask.setLabelText(
        QStringLiteral("Birth date of %1 (month/day/year):").arg(oneLine(person.name)));
    ask.setTextValue(fromStd(person.birthday));
    // A date refused is said and asked again with what was typed, to be put right.
    std::optional<platform::Date> date;
    while (!date) {
        if (ask.exec() != QDialog::Accepted)
            return;
        date = platform::TryStrToDate(ask.textValue().trimmed().toStdString());
        if (!date)
            platform::ShowException(
                std::runtime_error(QStringLiteral("%1 is not a date.\nPlease enter a valid date.")
                                       .arg(ask.textValue())
                                       .toStdString()));
    }
    const std::string birthday = platform::DateToStr(*date);
    m_people.change([&](people::People& list) { people::redate(list, person.name, birthday); });
    setUndo(Undo{QStringLiteral("the birth date of %1 changed").arg(shown(person)),
                 [person](people::People& list) {
                     // Restores the date and then the sign kept with it, when there was one. The
                     // sign is left alone unless redate() reports success.
                     if (people::redate(list, person.name, person.birthday) && !person.sign.empty())
                         people::rememberSign(list, person.name, person.birthday, person.sign);
                 },
                 current,
                 {},
                 {}});
}

void ManagePeople::move(int by)
{
    const int current = currentPerson();
    const int target = current + by;
    // Keys can call this at either end or with nobody chosen. At row 0 moving up gives target -1;
    // with current -1 moving down gives target 0, which only the test on current catches.
    if (current < 0 || target < 0 || target >= m_list->rowCount())
        return;
    const std::string name = m_people.list().people[std::size_t(current)].name;
    const std::string other = m_people.list().people[std::size_t(target)].name;
    m_people.change([&](people::People& list) { people::swap(list, name, other); });
    // fill() keeps the row number, which now belongs to the other person, so the selection is
    // moved along with the one chosen.
    setCurrentPerson(target);
    // Swapping the same two names again restores their order, so the undo repeats the edit.
    setUndo(Undo{QStringLiteral("%1 moved %2")
                     .arg(oneLine(name), by < 0 ? QStringLiteral("up") : QStringLiteral("down")),
                 [name, other](people::People& list) { people::swap(list, name, other); },
                 current,
                 {},
                 {}});
}

void ManagePeople::remove()
{
    const int current = currentPerson();
    if (current < 0)
        return;
    // The whole person is copied, as the undo has to put it back after the list has dropped it.
    const people::Person person = m_people.list().people[std::size_t(current)];
    QMessageBox confirm(QMessageBox::Question, QStringLiteral("Delete Person"),
                        QStringLiteral("Delete %1, born %2, from your people?")
                            .arg(oneLine(person.name), fromStd(person.birthday)),
                        QMessageBox::Yes | QMessageBox::No, this);
    confirm.setObjectName(QStringLiteral("ConfirmDelete"));
    // Enter answers No, so pressing Delete and then Enter deletes nobody.
    confirm.setDefaultButton(QMessageBox::No);
    if (confirm.exec() != QMessageBox::Yes)
        return;
    m_people.change([&](people::People& list) { people::remove(list, person.name); });
    setUndo(Undo{QStringLiteral("%1 deleted").arg(shown(person)),
                 [person, current](people::People& list) {
                     people::insert(list, person, std::size_t(current));
                 },
                 current,
                 {},
                 {}});
}

void ManagePeople::undo()
{
    if (!m_last)
        return;
    // A copy, because setUndo(std::nullopt) empties m_last while its values are still needed
    // below.
    const Undo last = *m_last;
    // If this throws, the next line is not reached and the undo stays on offer.
    m_people.change(last.edit);
    setUndo(std::nullopt);
    setCurrentPerson(std::min(last.chosen, m_list->rowCount() - 1));
    // Only a rename fills both people. Its signal is then sent the other way round, provided the
    // old name is back in the list.
    if (last.renamedFrom && last.renamedTo && people::find(m_people.list(), last.renamedTo->name))
        emit renamed(fromStd(last.renamedFrom->name), fromStd(last.renamedTo->name),
                     fromStd(last.renamedTo->birthday));
}
