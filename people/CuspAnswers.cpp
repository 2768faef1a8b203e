// SPDX-License-Identifier: MIT
// own
#include "CuspAnswers.h"

// Std
#include <string>

namespace people {

// Stateless: signFor looks at the named person first, then at the nameless answers for that date,
// and a sign that is neither first nor second comes back as nothing.
std::optional<int> CuspAnswers::remembered(const People& people, std::string_view name,
                                           std::string_view birthday, std::string_view first,
                                           std::string_view second)
{
    const std::optional<std::string> known = signFor(people, name, birthday);
    return known ? cuspAnswerFrom(*known, first, second) : std::nullopt;
}

bool CuspAnswers::take(std::string_view birthday, std::string_view sign, bool given)
{
    // Dropped even when the new answer is given, so an older closed one cannot resurface in
    // selected. Dates are compared parsed, not as text.
    std::erase_if(m_closed,
                  [&](const CuspAnswer& c) { return sameBirthday(c.birthday, birthday); });
    if (!given)
        m_closed.push_back({std::string(birthday), std::string(sign)});
    // The list is not touched here; on true the caller has to store the sign.
    return given;
}

int CuspAnswers::selected(const People& people, std::string_view name, std::string_view birthday,
                          std::string_view first, std::string_view second) const
{
    if (const std::optional<int> known = remembered(people, name, birthday, first, second))
        return *known;
    // A closed sign matching neither offered one is passed over, leaving 0.
    for (const CuspAnswer& closed : m_closed)
        if (sameBirthday(closed.birthday, birthday))
            if (const std::optional<int> answer = cuspAnswerFrom(closed.sign, first, second))
                return *answer;
    return 0;
}

} // namespace people
