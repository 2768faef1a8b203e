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

// Only a given answer goes to the list; a closed one is shown chosen when the question is
// asked again, for its birth date only, until another answer replaces it.
TEST(CuspAnswers, AClosedAnswerOnlyPreselects)
{
    people::CuspAnswers answers;
    const people::People none;
    EXPECT_FALSE(answers.take("10/23/1985", "Scorpio", false));
    EXPECT_EQ(answers.remembered(none, "Eda Marr", "10/23/1985", "Libra", "Scorpio"), std::nullopt);
    EXPECT_EQ(answers.selected(none, "Eda Marr", "10/23/1985", "Libra", "Scorpio"), 1);
    EXPECT_EQ(answers.selected(none, "Eda Marr", "10/23/1986", "Libra", "Scorpio"), 0);
    // What the list remembers wins over the closed answer.
    EXPECT_EQ(answers.selected(Saved, "Nell Vostra", "10/23/1985", "Libra", "Scorpio"), 1);
    EXPECT_EQ(answers.selected(Saved, "Ivo Vostra", "10/23/1985", "Libra", "Scorpio"), 0);

    EXPECT_TRUE(answers.take("10/23/1985", "Libra", true));
    EXPECT_EQ(answers.selected(none, "Eda Marr", "10/23/1985", "Libra", "Scorpio"), 0);
}
