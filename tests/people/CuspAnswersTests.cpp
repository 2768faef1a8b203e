// SPDX-License-Identifier: MIT
// own
#include "CuspAnswers.h"

// Std
#include <gtest/gtest.h>

namespace {

const people::People Saved{{{"Nell Vostra", "10/23/1985", "Scorpio"},
                            {"Ivo Vostra", "10/23/1985", ""},
                            {"Ada Vostra", "10/23/1985", "Leo"}},
                           {{"10/23/1985", "Libra"}}};

} // namespace

TEST(CuspAnswers, TheSignRememberedCountsWhenItIsOffered)
{
    struct Row {
        const char* name;
        const char* person;
        const char* birthday;
        std::optional<int> answer;
    } rows[] = {
        {"the person's own sign", "Nell Vostra", "10/23/1985", 1},
        {"no sign of their own: the birth date's", "Ivo Vostra", "10/23/1985", 0},
        {"someone unsaved: the birth date's", "Eda Marr", "10/23/1985", 0},
        {"a sign neither offered: asked", "Ada Vostra", "10/23/1985", std::nullopt},
        {"another birth date: asked", "Nell Vostra", "10/24/1985", std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        people::CuspAnswers answers;
        EXPECT_EQ(answers.remembered(Saved, r.person, r.birthday, "Libra", "Scorpio"), r.answer);
    }
}

// Asking again overrides what is remembered once, for that birth date only.
TEST(CuspAnswers, AskAgainAsksOnceForThatBirthDate)
{
    people::CuspAnswers answers;
    answers.askAgain("10/23/1985");
    EXPECT_EQ(answers.remembered(Saved, "Eda Marr", "3/20/1990", "Pisces", "Aries"), std::nullopt);
    EXPECT_EQ(answers.remembered(Saved, "Nell Vostra", "10/23/1985", "Libra", "Scorpio"),
              std::nullopt);
    EXPECT_EQ(answers.remembered(Saved, "Nell Vostra", "10/23/1985", "Libra", "Scorpio"), 1);

    answers.askAgain("10/23/1985");
    EXPECT_EQ(answers.remembered(Saved, "Ivo Vostra", "10/23/1985", "Libra", "Scorpio"),
              std::nullopt);
}
