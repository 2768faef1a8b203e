// SPDX-License-Identifier: MIT
// own
#include "CuspAnswers.h"

namespace people {

std::optional<int> CuspAnswers::remembered(const People& people, std::string_view name,
                                           std::string_view birthday, std::string_view first,
                                           std::string_view second)
{
    if (m_askAgain && sameBirthday(*m_askAgain, birthday)) {
        m_askAgain.reset();
        return std::nullopt;
    }
    const std::optional<std::string> known = signFor(people, name, birthday);
    return known ? cuspAnswerFrom(*known, first, second) : std::nullopt;
}

} // namespace people
