// SPDX-License-Identifier: MIT
#pragma once

// own
#include "People.h"

// Std
#include <optional>
#include <string>
#include <string_view>

namespace people {

// Which remembered answer counts for a cusp question, for every window that reads a person: the
// sign remembered for the name and birth date when it is one of the two offered, unless the
// question for that birth date is to be asked again. Nothing means the question is asked.
class CuspAnswers {
public:
    // 0 for the first sign, 1 for the second. A question to be asked again is asked once.
    std::optional<int> remembered(const People& people, std::string_view name,
                                  std::string_view birthday, std::string_view first,
                                  std::string_view second);
    // The next question for this birth date is asked whatever is remembered.
    void askAgain(std::string_view birthday) { m_askAgain = std::string(birthday); }

private:
    std::optional<std::string> m_askAgain;
};

} // namespace people
