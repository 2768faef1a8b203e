// SPDX-License-Identifier: MIT
// own
#include "ManagePeople.h"
#include "Application.h"
#include "DateText.h"
#include "PeopleMenu.h"
#include "SavedPeople.h"
#include "WindowLook.h"

// Qt
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

// Std
#include <algorithm>
#include <stdexcept>

namespace {

// Reads the bytes as UTF-8, the same encoding toStdString writes when an edited name goes back to
// the list.
QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

QPushButton* button(const QString& text, const QString& name, const QString& accessible,
                    const QString& description, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(accessible);
    b->setAccessibleDescription(description);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter pressed in the
    // list could click one of them.
    b->setAutoDefault(false);
    return b;
}
} // namespace

// Builds the table and buttons, then wires them so that edits go one way: a click or key runs a
// slot, the slot's worker method calls m_people.change, and the changed signal brings the rows up
// to date through fill. The workers never write to the table's cells themselves. m_people is held
// by reference, so it must outlive the dialog.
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
    // Tab moves on to the buttons instead of stepping through the cells.
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->setShowGrid(false);
    look::setReadableHighlight(m_list);
    auto* listLabel = new QLabel(QStringLiteral("&People:"), this);
    // The buddy makes Alt+P in the label put the focus in the table.
    listLabel->setBuddy(m_list);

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
    auto* closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_close = closeBox->button(QDialogButtonBox::Close);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setAccessibleDescription(QStringLiteral("Closes the list; every change is saved"));

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_rename, m_birthDate, m_up, m_down, m_delete})
        buttons->addWidget(b);
    buttons->addStretch();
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
    // WidgetShortcut limits each key to the time the table itself has the focus, which is why the
    // click slots hand the focus back to it. The keys keep working while the matching button is
    // disabled, so the workers check the selection and range themselves.
    for (const auto& [key, slot] : keys)
        connect(new QShortcut(key, m_list, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, slot);
    connect(m_rename, &QPushButton::clicked, this, &ManagePeople::renameClick);
    connect(m_birthDate, &QPushButton::clicked, this, &ManagePeople::birthDateClick);
    connect(m_up, &QPushButton::clicked, this, &ManagePeople::moveUpClick);
    connect(m_down, &QPushButton::clicked, this, &ManagePeople::moveDownClick);
    connect(m_delete, &QPushButton::clicked, this, &ManagePeople::deleteClick);
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &ManagePeople::updateButtons);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &ManagePeople::renameClick);
    connect(&m_people, &SavedPeople::changed, this, &ManagePeople::fill);

    // With nobody saved, fill finds no difference and returns before it reaches updateButtons. The
    // setCurrentPerson(-1) that follows is then what disables the buttons.
    fill();
    setCurrentPerson(m_list->rowCount() > 0 ? 0 : -1);
    m_list->setFocus();
}

// Goes by the selected row, not the table's current cell, and gives -1 when nothing is selected.
// Rows and saved people share one order, so the result also indexes m_people.list().people.
int ManagePeople::currentPerson() const
{
    const auto rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ManagePeople::setCurrentPerson(int index)
{
    if (index < 0 || index >= m_list->rowCount()) {
        m_list->clearSelection();
        // Called directly because clearing a selection that is already empty emits no signal.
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
    // Read before any row is touched, as removing rows can take the selection with them.
    const int current = currentPerson();
    const auto& saved = m_people.list().people;
    // Skips the equal people at the front, then those at the back, leaving one differing stretch
    // in each list. With A B C D shown and A C D saved, first is 1, shownEnd 2 and savedEnd 1, so
    // just row 1 is removed.
    std::size_t first = 0;
    while (first < m_shown.size() && first < saved.size() && m_shown[first] == saved[first])
        ++first;
    std::size_t shownEnd = m_shown.size(), savedEnd = saved.size();
    // The tests against first keep the back from overlapping the front. With A A shown and A
    // saved, the front has used the only saved person, so this loop stops at once and one row
    // goes.
    while (shownEnd > first && savedEnd > first && m_shown[shownEnd - 1] == saved[savedEnd - 1])
        --shownEnd, --savedEnd;
    if (first == shownEnd && first == savedEnd)
        return;

    auto* header = m_list->horizontalHeader();
    // Sized to its contents once, after the rows are in, not once for every row.
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    m_list->setUpdatesEnabled(false);
    // Rows present in both stretches are rewritten in place. Swapping B and C in A B C D gives
    // first 1 and both ends 3, so two rows are rewritten and none is added or removed.
    const std::size_t common = std::min(shownEnd, savedEnd) - first;
    for (std::size_t i = first; i < first + common; ++i)
        showPerson(int(i), saved[i], false);
    // The model is used directly because it removes or inserts a whole run of rows in one step,
    // while the table's own calls take one row at a time.
    if (shownEnd > savedEnd)
        m_list->model()->removeRows(int(first + common), int(shownEnd - savedEnd));
    if (savedEnd > shownEnd) {
        m_list->model()->insertRows(int(first + common), int(savedEnd - shownEnd));
        for (std::size_t i = first + common; i < savedEnd; ++i)
            showPerson(int(i), saved[i], true);
    }
    // Must mirror the table exactly, since the next fill compares against it and not against the
    // cells.
    m_shown = saved;
    m_list->setUpdatesEnabled(true);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The selection is kept by position, not by person. Deleting row 4 of five rows gives min(4,
    // 3), the new last row; no selection stays -1, and an emptied list gives -1 too.
    setCurrentPerson(std::min(current, m_list->rowCount() - 1));
    // Selecting a row that is already selected emits no signal, yet a changed row count can alter
    // whether Move Down applies.
    updateButtons();
}

// Pass added as true for rows just inserted: they hold no items yet, and the other path reads the
// existing ones. The cell shows the name as one line, while Qt::UserRole keeps it in full.
void ManagePeople::showPerson(int row, const people::Person& person, bool added)
{
    const QString name = PeopleMenu::oneLine(person.name);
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
    item->setData(Qt::UserRole, fromStd(person.name));
    if (m_list->item(row, 1)->text() != birthday)
        m_list->item(row, 1)->setText(birthday);
}

void ManagePeople::updateButtons()
{
    const int current = currentPerson();
    const bool chosen = current >= 0;
    m_rename->setEnabled(chosen);
    m_birthDate->setEnabled(chosen);
    m_delete->setEnabled(chosen);
    // With three rows, row 0 can only move down, row 2 can only move up, and row 1 can do both.
    m_up->setEnabled(current > 0);
    m_down->setEnabled(chosen && current + 1 < m_list->rowCount());
}

// rename reports a refused name by throwing, so it runs inside platform::Guarded.
void ManagePeople::renameClick()
{
    platform::Guarded([this] { rename(); });
    m_list->setFocus(Qt::OtherFocusReason);
}

void ManagePeople::birthDateClick()
{
    platform::Guarded([this] { changeBirthDate(); });
    m_list->setFocus(Qt::OtherFocusReason);
}

void ManagePeople::moveUpClick()
{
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
    platform::Guarded([this] { remove(); });
    m_list->setFocus(Qt::OtherFocusReason);
}

void ManagePeople::rename()
{
    const int current = currentPerson();
    if (current < 0)
        return;
    // A copy, because the dialog below runs an event loop in which the list may change. The old
    // name, not the row, then tells people::rename whom to change.
    const std::string old = m_people.list().people[std::size_t(current)].name;
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("RenamePerson"));
    ask.setWindowTitle(QStringLiteral("Rename"));
    ask.setLabelText(QStringLiteral("New name for %1:").arg(PeopleMenu::oneLine(old)));
    ask.setTextValue(fromStd(old));
    if (ask.exec() != QDialog::Accepted)
        return;
    const std::string name = ask.textValue().toStdString();
    // Has to come before the duplicate check, which would otherwise find the person under their
    // own unchanged name.
    if (name == old)
        return;
    if (const std::optional<std::string> refused = people::refusedName(name))
        throw std::runtime_error(*refused);
    if (people::find(m_people.list(), name))
        throw std::runtime_error(
            QStringLiteral("%1 is saved already.").arg(PeopleMenu::oneLine(name)).toStdString());
    m_people.change([&](people::People& list) { people::rename(list, old, name); });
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
        QStringLiteral("Birth date of %1 (month/day/year):").arg(PeopleMenu::oneLine(person.name)));
    ask.setTextValue(fromStd(person.birthday));
    // A date refused is said and asked again with what was typed, to be put right.
    std::optional<platform::Date> date;
    // Ends only with a valid date or a cancel. The same dialog object is shown each time, so it
    // still holds the typed text.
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
    // Saves the parsed date written back by DateToStr, not the text as typed.
    const std::string birthday = platform::DateToStr(*date);
    m_people.change([&](people::People& list) { people::redate(list, person.name, birthday); });
}

// Swaps the chosen person with a neighbour; by is -1 for up and +1 for down. From row 0, up gives
// target -1 and nothing happens.
void ManagePeople::move(int by)
{
    const int current = currentPerson();
    const int target = current + by;
    if (current < 0 || target < 0 || target >= m_list->rowCount())
        return;
    const std::string name = m_people.list().people[std::size_t(current)].name;
    const std::string other = m_people.list().people[std::size_t(target)].name;
    m_people.change([&](people::People& list) { people::swap(list, name, other); });
    // fill keeps the old position, which now holds the neighbour, so the selection is moved after
    // the person. Moving row 2 up ends with row 1 selected.
    setCurrentPerson(target);
}

void ManagePeople::remove()
{
    const int current = currentPerson();
    if (current < 0)
        return;
    const people::Person person = m_people.list().people[std::size_t(current)];
    // Both values go into one arg call, so a name that itself contains %2 is not filled in with
    // the birth date.
    QMessageBox confirm(QMessageBox::Question, QStringLiteral("Delete Person"),
                        QStringLiteral("Delete %1, born %2, from your people?")
                            .arg(PeopleMenu::oneLine(person.name), fromStd(person.birthday)),
                        QMessageBox::Yes | QMessageBox::No, this);
    confirm.setObjectName(QStringLiteral("ConfirmDelete"));
    // Enter pressed without thinking answers No and keeps the person.
    confirm.setDefaultButton(QMessageBox::No);
    if (confirm.exec() != QMessageBox::Yes)
        return;
    m_people.change([&](people::People& list) { people::remove(list, person.name); });
}
