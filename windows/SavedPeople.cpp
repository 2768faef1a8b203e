// SPDX-License-Identifier: MIT
// own
#include "SavedPeople.h"
#include "Application.h"
#include "GetRPDlg.h"

// Std
#include <stdexcept>

SavedPeople::SavedPeople(QObject* parent) : QObject(parent), m_ask(&TGetRuler::ask) {}

void SavedPeople::open(const QString& folder)
{
    m_file.emplace(std::filesystem::path(folder.toStdString()));
    reload();
}

void SavedPeople::reload()
{
    if (!m_file)
        return;
    std::optional<people::PeopleFile::Damage> damage;
    people::People list = m_file->read(&damage);
    take(std::move(list), damage);
}

void SavedPeople::change(const std::function<void(people::People&)>& edit)
{
    if (!m_file) {
        // No folder yet: the change lives as long as the window.
        people::People list = m_list;
        edit(list);
        take(std::move(list), std::nullopt);
        return;
    }
    std::optional<people::PeopleFile::Damage> damage;
    people::People list = m_file->change(edit, &damage);
    take(std::move(list), damage);
}

// A damage found is reported after the list is taken, so that the windows never show a list
// the file no longer holds.
void SavedPeople::take(people::People list, const std::optional<people::PeopleFile::Damage>& damage)
{
    const bool same = list == m_list;
    m_list = std::move(list);
    if (!same)
        emit changed();
    if (damage)
        platform::ShowException(std::runtime_error(damage->message));
}

TMagi::CuspQuestion SavedPeople::questionFor(const QString& name, const std::string& birthday)
{
    return [this, name, birthday](const std::string& sign1, const std::string& sign2) {
        return answer(name, birthday, sign1, sign2);
    };
}

int SavedPeople::answer(const QString& name, const std::string& birthday, const std::string& sign1,
                        const std::string& sign2)
{
    const std::string who = name.toStdString();
    if (const std::optional<int> remembered =
            m_answers.remembered(m_list, who, birthday, sign1, sign2))
        return *remembered;

    const int choice = m_ask ? (m_ask(sign1, sign2) != 0 ? 1 : 0) : 0;
    const std::string& sign = choice == 0 ? sign1 : sign2;
    // The reading goes on with the answer even when it cannot be kept.
    platform::Guarded(
        [&] { change([&](people::People& p) { people::rememberSign(p, who, birthday, sign); }); });
    return choice;
}

void SavedPeople::askAgain(const QString& name, const std::string& birthday)
{
    m_answers.askAgain(birthday);
    const std::string who = name.toStdString();
    change([&](people::People& p) { people::rememberSign(p, who, birthday, {}); });
}
