// SPDX-License-Identifier: MIT
#pragma once

// own
#include "CuspAnswers.h"
#include "Magi.h"
#include "People.h"

// Qt
#include <QObject>
#include <QString>

// Std
#include <functional>
#include <optional>
#include <string>

// The people saved in the content folder as every window sees them, and the one answer every
// window's engine gets to the cusp question: the remembered one that counts (CuspAnswers), else
// the user's answer, which is then remembered.
class SavedPeople : public QObject {
    Q_OBJECT

public:
    explicit SavedPeople(QObject* parent = nullptr);

    // Reads People.json in the folder, which ends in "/". A damaged file is set aside by the
    // reader; its message is shown once here and the list is empty.
    void open(const QString& folder);
    // Reads the file again, for changes another running program made.
    void reload();
    const people::People& list() const { return m_list; }

    // Applies an edit to the file and to the list, then tells the windows. Throws what
    // writing the file throws; the list then stays as it was.
    void change(const std::function<void(people::People&)>& edit);

    // The engine's cusp question for a reading of the name's birth date.
    TMagi::CuspQuestion questionFor(const QString& name, const std::string& birthday);
    // 0 for the first sign, 1 for the second.
    int answer(const QString& name, const std::string& birthday, const std::string& sign1,
               const std::string& sign2);
    // Forgets the answer for the name's birth date, and asks the next question for that
    // birth date whatever else is remembered.
    void askAgain(const QString& name, const std::string& birthday);

    // How the question is put to the user; the cusp dialog unless told otherwise.
    void setAsk(TMagi::CuspQuestion ask) { m_ask = std::move(ask); }

signals:
    void changed();

private:
    void take(people::People list, const std::optional<people::PeopleFile::Damage>& damage);

    std::optional<people::PeopleFile> m_file;
    people::People m_list;
    TMagi::CuspQuestion m_ask;
    people::CuspAnswers m_answers;
};
