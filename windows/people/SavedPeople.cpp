// SPDX-License-Identifier: MIT
// own
#include "SavedPeople.h"
#include "Application.h"
#include "GetRPDlg.h"

// Std
#include <stdexcept>

namespace {

// Keeps the list of saved people in memory, backed by a people file once open() has been given a
// folder. Reloads and edits both end in take(), which replaces the list, signals only a real
// difference and then reports damage. A cusp question is settled from a remembered answer if there
// is one, otherwise through m_ask, which starts out as the dialog called here; a sign to be kept
// goes back into the list through change().
TGetRuler::Answer askInDialog(const TGetRuler::Question& question)
{
    return TGetRuler::ask(question);
}

// The birth date as every list shows it, "3/20/1980".
QString shownDate(const std::string& birthday)
{
    // Text that can't be read as a date is shown just as it is saved.
    const auto date = platform::TryStrToDate(birthday);
    return QString::fromStdString(date ? platform::DateToStr(*date) : birthday);
}

} // namespace

SavedPeople::SavedPeople(QObject* parent) : QObject(parent), m_ask(&askInDialog) {}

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
        // The edit works on a copy, so one that throws leaves m_list untouched and signals
        // nothing.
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
    // Compared before the move below, which overwrites the old list.
    const bool same = list == m_list;
    m_list = std::move(list);
    if (!same)
        emit changed();
    if (damage)
        platform::ShowException(std::runtime_error(damage->message));
}

TMagi::CuspQuestion SavedPeople::questionFor(const QString& name, const std::string& birthday)
{
    // Name and birth date are copied into the question, but this object is held by pointer and
    // must outlive it.
    return [this, name, birthday](const std::string& sign1, const std::string& sign2) {
        return answer(name, birthday, sign1, sign2);
    };
}

int SavedPeople::answer(const QString& name, const std::string& birthday, const std::string& sign1,
                        const std::string& sign2)
{
    const std::string who = name.toStdString();
    if (const std::optional<int> remembered =
            people::CuspAnswers::remembered(m_list, who, birthday, sign1, sign2))
        return *remembered;
    // With no one to ask, the first sign is taken and nothing is remembered.
    if (!m_ask)
        return 0;

    const TGetRuler::Answer reply = m_ask({shownDate(birthday), name, QString::fromStdString(sign1),
                                           QString::fromStdString(sign2), 0, false});
    // Any reply other than 0 counts as the second sign, so the result is always 0 or 1.
    const int choice = reply.sign != 0 ? 1 : 0;
    const std::string& sign = choice == 0 ? sign1 : sign2;
    // An answer not taken for keeping still decides this reading, but is not written to the list.
    if (!m_answers.take(birthday, sign, reply.given))
        return choice;
    // The reading goes on with the answer even when it cannot be kept.
    platform::Guarded(
        [&] { change([&](people::People& p) { people::rememberSign(p, who, birthday, sign); }); });
    return choice;
}

bool SavedPeople::changeSign(const QString& name, const std::string& birthday)
{
    const auto date = platform::TryStrToDate(birthday);
    if (!date)
        return false;
    const std::chrono::year_month_day day(*date);
    const std::optional<magi::CuspSigns> signs = magi::cuspSigns(day.month() / day.day());
    // Returning false tells the menu that nothing changed, so it does not read again.
    if (!signs || !m_ask)
        return false;
    const std::string sign1(signs->first), sign2(signs->second);

    const std::string who = name.toStdString();
    // Unlike in answer(), an earlier choice doesn't settle the question; it only sets which sign
    // the question starts from.
    const int selected = m_answers.selected(m_list, who, birthday, sign1, sign2);
    const TGetRuler::Answer reply = m_ask({shownDate(birthday), name, QString::fromStdString(sign1),
                                           QString::fromStdString(sign2), selected, true});
    if (reply.cancelled)
        return false;
    const std::string& sign = reply.sign != 0 ? sign2 : sign1;
    // Not guarded here: a failed change passes to the caller, and true is returned only once the
    // sign is stored.
    change([&](people::People& p) { people::rememberSign(p, who, birthday, sign); });
    return true;
}
