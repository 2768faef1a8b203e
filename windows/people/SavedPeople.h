// SPDX-License-Identifier: MIT
#pragma once

// own
#include "CuspAnswers.h"
#include "GetRPDlg.h"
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
// the user's answer, which is remembered only when the user gave it (Done), not when the
// question was closed.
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
    // Asks the question again for the name's birth date, with the sign it has now selected, and
    // remembers the answer. False when the question was cancelled, keeping the sign as it was,
    // or the birth date lies on no cusp.
    bool changeSign(const QString& name, const std::string& birthday);

    // How the question is put to the user; the cusp dialog unless told otherwise.
    using Ask = std::function<TGetRuler::Answer(const TGetRuler::Question&)>;
    void setAsk(Ask ask) { m_ask = std::move(ask); }

signals:
    void changed();

private:
    void take(people::People list, const std::optional<people::PeopleFile::Damage>& damage);

    std::optional<people::PeopleFile> m_file;
    people::People m_list;
    Ask m_ask;
    people::CuspAnswers m_answers;
};
