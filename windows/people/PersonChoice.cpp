// SPDX-License-Identifier: MIT
// own
#include "PersonChoice.h"
#include "SavedPeople.h"

// Qt
#include <QAbstractItemView>

// Std
#include <algorithm>

namespace {

QString entry(const QString& name, const std::string& birthday)
{
    return QStringLiteral("%1, born %2")
        .arg(QString::fromStdString(people::oneLine(name.toStdString())),
             QString::fromStdString(birthday));
}

} // namespace

PersonChoice::PersonChoice(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("personChoice"));
    setAccessibleName(QStringLiteral("Read for"));
    setAccessibleDescription(
        QStringLiteral("Whose reading the window shows: the main window's person or a saved one"));
    view()->setAccessibleName(QStringLiteral("People"));
    view()->setAccessibleDescription(QStringLiteral("The person to read for"));
    // As wide as its longest entry, so nobody's name is cut, short of a name long past any
    // person's, which would push the window off the screen.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMaximumWidth(fontMetrics().averageCharWidth() * 72);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        setToolTip(currentText());
        m_current = chosen();
        if (m_onChosen)
            m_onChosen(m_current);
    });
}

void PersonChoice::setSavedPeople(SavedPeople* people)
{
    if (m_people)
        disconnect(m_people, nullptr, this, nullptr);
    m_people = people;
    if (m_people)
        connect(m_people, &SavedPeople::changed, this, &PersonChoice::listChanged);
    fill(0);
}

void PersonChoice::setMainPerson(const ReadingPerson& person)
{
    m_main = person;
    m_current = person;
    fill(0);
}

void PersonChoice::renameMainPerson(const ReadingPerson& person)
{
    m_main = person;
    fill(std::max(currentIndex(), 0));
}

ReadingPerson PersonChoice::chosen() const
{
    const int index = currentIndex();
    if (index <= 0 || !m_people || index > int(m_people->list().people.size()))
        return m_main;
    const people::Person& saved = m_people->list().people[std::size_t(index - 1)];
    return {QString::fromStdString(saved.name), saved.birthday, {}};
}

// A narrow window cuts an entry short, so the tip always holds the chosen one whole.
void PersonChoice::fill(int index)
{
    const QSignalBlocker block(this);
    QStringList entries{entry(m_main.name, m_main.birthday) + QStringLiteral(" (main window)")};
    if (m_people) {
        const auto& saved = m_people->list().people;
        entries.reserve(qsizetype(saved.size()) + 1);
        for (const people::Person& person : saved)
            entries << entry(QString::fromStdString(person.name), person.birthday);
    }
    clear();
    // All at once: each item added alone is a change of the list that everyone watching it
    // takes in, thousands of times over with thousands of people.
    addItems(entries);
    setCurrentIndex(index);
    setToolTip(currentText());
}

// The list has changed already, so the person read before is the one kept, not the one now at
// the chosen place.
void PersonChoice::listChanged()
{
    const ReadingPerson before = m_current;
    int index = 0;
    if (currentIndex() > 0 && m_people) {
        const auto& saved = m_people->list().people;
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (QString::fromStdString(saved[i].name) == before.name)
                index = int(i) + 1;
    }
    fill(index);
    m_current = chosen();
    const bool same = m_current.name == before.name && platform::TryStrToDate(m_current.birthday) ==
                                                           platform::TryStrToDate(before.birthday);
    if (m_onChosen && !same)
        m_onChosen(m_current);
}
