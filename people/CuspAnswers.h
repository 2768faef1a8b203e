// SPDX-License-Identifier: MIT
#pragma once

// own
#include "People.h"

// Std
#include <optional>
#include <string_view>
#include <vector>

namespace people {

// Which remembered answer counts for a cusp question, for every window that reads a person. An
// answer the user gave is remembered in the people list and answers the next question for the
// name and birth date; an answer the user only closed the question on counts for nothing but the
// sign shown chosen when the question is asked again, in this session alone.
class CuspAnswers {
public:
    // The sign the list remembers for the name and birth date, when it is one of the two
    // offered: 0 for the first, 1 for the second. Nothing means the question is asked.
    static std::optional<int> remembered(const People& people, std::string_view name,
                                         std::string_view birthday, std::string_view first,
                                         std::string_view second);
    // Takes the answer to a question just asked; true when it is to be remembered in the list
    // (it was given), false when it is kept here for this session.
    bool take(std::string_view birthday, std::string_view sign, bool given);
    // The sign shown chosen when the question is asked again: the remembered one, else the one
    // the question was last closed on, else the first.
    int selected(const People& people, std::string_view name, std::string_view birthday,
                 std::string_view first, std::string_view second) const;

private:
    std::vector<CuspAnswer> m_closed;
};

} // namespace people
