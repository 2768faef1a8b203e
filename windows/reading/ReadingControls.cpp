// SPDX-License-Identifier: MIT
// own
#include "ReadingControls.h"
#include "Application.h"
#include "PersonChoice.h"
#include "SavedPeople.h"
#include "WindowLook.h"

// Qt
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

// Builds controls that reading windows share: a combo box filled from a list of choices, and the
// row with the person's heading and selector. The box keeps the order of the list, so its index is
// the choice's position. PersonRow passes each chosen person to the function given to readWith,
// which has to be set before setPerson. That function can call born for the engine and then name
// for the final heading.
QComboBox* choiceBox(const QString& name, const QString& accessible,
                     std::span<const magi::ChoiceInfo> choices, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    for (const magi::ChoiceInfo& choice : choices)
        box->addItem(choiceLabel(choice));
    return box;
}

PersonRow::PersonRow(QWidget* window)
    : m_heading(new QLabel(window)), m_choice(new PersonChoice(window)),
      m_choiceLabel(new QLabel(QStringLiteral("Re&ad for:"), window)), m_window(window)
{
    m_heading->setObjectName(QStringLiteral("person"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_heading->setFont(bold);
    m_choiceLabel->setBuddy(m_choice);
}

QHBoxLayout* PersonRow::layout() const
{
    // Each call makes a new layout, which belongs to whoever adds it to a window.
    auto* row = new QHBoxLayout;
    row->addWidget(m_heading);
    row->addStretch();
    row->addWidget(m_choiceLabel);
    row->addWidget(m_choice);
    return row;
}

void PersonRow::setSavedPeople(SavedPeople* people)
{
    m_people = people;
    m_choice->setSavedPeople(people);
}

void PersonRow::readWith(std::function<void(const ReadingPerson&)> readFor, QSize drawn)
{
    m_readFor = std::move(readFor);
    m_choice->setOnChosen([this, drawn](const ReadingPerson& person) {
        // A choice comes from an event, so its errors are handled here, while setPerson calls
        // m_readFor unguarded and lets them reach its caller.
        platform::Guarded([this, drawn, &person] {
            m_readFor(person);
            // Another name in the heading and the list may want more room than the window has.
            look::growToFit(m_window, drawn);
        });
    });
}

void PersonRow::followMainPerson(const ReadingPerson& person)
{
    // Index 0 is the main person's entry, and -1 means that nothing is selected yet.
    if (m_choice->currentIndex() <= 0)
        setPerson(person);
    else
        m_choice->renameMainPerson(person);
}

void PersonRow::setPerson(const ReadingPerson& person)
{
    m_choice->setMainPerson(person);
    m_readFor(person);
}

BornEngine PersonRow::born(const ReadingPerson& person) const
{
    // A cusp question asked on the way shows over a heading that names the person asked about.
    const QString before = m_heading->text();
    m_heading->setText(
        QStringLiteral("%1, born %2").arg(person.name, QString::fromStdString(person.birthday)));
    try {
        return bornEngine(person, m_people);
    } catch (...) {
        // The reading failed, so the heading goes back to the person still shown, and the caller
        // gets the error.
        m_heading->setText(before);
        throw;
    }
}

void PersonRow::name(const ReadingPerson& person, const std::string& birthday)
{
    m_heading->setText(
        QStringLiteral("%1, born %2").arg(person.name, QString::fromStdString(birthday)));
}
