// SPDX-License-Identifier: MIT
// The people list as text and as data: what the file looks like, what reads back, which names
// are refused, and which cusp answer a reading takes.
// own
#include "Errors.h"
#include "People.h"

// Std
#include <gtest/gtest.h>

namespace {

using people::CuspAnswer;
using people::People;
using people::Person;

// Runs the people list's text format, name rules, cusp answers and edits through tables of small
// cases, with SCOPED_TRACE in most tests naming the row that failed. The text tests pass lists
// through format and parse in both directions; the others call functions that read or change a
// People value and compare what comes out. Tests that change signs or people start each row from a
// fresh copy of the constant Sample, so rows do not build on one another.
TEST(PeopleText, FormatIsPrettyStableAndUnescaped)
{
    struct Row {
        const char* name;
        People people;
        const char* text;
        // clang-format off
    } rows[] = {
        {"nobody", {},
         "{\n  \"people\": [],\n  \"cusps\": []\n}\n"},
        {"one of each, names as typed",
         {{{"Nell \"Nellie\" Vostra", "3/17/1972", ""}, {"Ἑλένη 李", "3/21/1990", "Aries"}},
          {{"10/23/1985", "Libra"}}},
         "{\n"
         "  \"people\": [\n"
         "    {\n      \"name\": \"Nell \\\"Nellie\\\" Vostra\",\n      \"birthday\": \"3/17/1972\",\n      \"sign\": \"\"\n    },\n"
         "    {\n      \"name\": \"Ἑλένη 李\",\n      \"birthday\": \"3/21/1990\",\n      \"sign\": \"Aries\"\n    }\n"
         "  ],\n"
         "  \"cusps\": [\n"
         "    {\n      \"birthday\": \"10/23/1985\",\n      \"sign\": \"Libra\"\n    }\n"
         "  ]\n"
         "}\n"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(people::format(r.people), r.text);
        EXPECT_EQ(people::parse(r.text), r.people);
    }
}

// Input may differ from what format writes in spacing, key order and extra keys. An unknown key is
// passed over with its whole value, such as the nested {"a":[null]}. Dates are brought to one
// spelling on the way in: " 03/07/1972 " becomes 3/7/1972 and 05/021/1990 becomes 5/21/1990.
TEST(PeopleText, ParseTakesWhatAWholeFileHolds)
{
    struct Row {
        const char* name;
        const char* text;
        People want;
        // clang-format off
    } rows[] = {
        {"empty lists", R"({"people":[],"cusps":[]})", {}},
        {"keys in another order, unknown keys passed over",
         R"({"cusps":[{"sign":"Pisces","note":1,"birthday":"2/20/2001"}],"version":7,
             "people":[{"sign":"","birthday":"3/17/1972","name":"Nell","tags":{"a":[null]}}]})",
         {{{"Nell", "3/17/1972", ""}}, {{"2/20/2001", "Pisces"}}}},
        {"birth dates kept as m/d/yyyy",
         R"({"people":[{"name":"Nell","birthday":" 03/07/1972 ","sign":""}],
             "cusps":[{"birthday":"05/021/1990","sign":"Gemini"}]})",
         {{{"Nell", "3/7/1972", ""}}, {{"5/21/1990", "Gemini"}}}},
        {"escapes",
         R"({"people":[{"name":"\u00c9mile\n\t\"\\\ud83c\udf19","birthday":"1/1/2000","sign":""}],"cusps":[]})",
         {{{"Émile\n\t\"\\🌙", "1/1/2000", ""}}, {}}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(people::parse(r.text), r.want);
    }
}

// One bad entry refuses the whole text; no partial list comes back. The rows go from text that is
// no JSON, through JSON of the wrong shape, to values that break the list's own rules, such as the
// day 2/30/1972.
TEST(PeopleText, ParseRefusesAnythingButAWholeValidFile)
{
    struct Row {
        const char* name;
        // A std::string because the NUL row must carry its length: 13 bytes up to the first comma,
        // the NUL, and 11 bytes after it make 25. A const char* would end at the NUL and test a
        // cut text instead.
        std::string text;
        // clang-format off
    } rows[] = {
        {"0 bytes", ""},
        {"blanks", " \n"},
        {"not JSON", "people = Nell"},
        {"cut short", R"({"people":[{"name":"Nell","birthday":"3/17/1972","sign":""})"},
        {"two documents", R"({"people":[],"cusps":[]}{"people":[],"cusps":[]})"},
        {"null", "null"},
        {"a list", "[]"},
        {"no cusps", R"({"people":[]})"},
        {"no people", R"({"cusps":[]})"},
        {"people is an object", R"({"people":{},"cusps":[]})"},
        {"a person is a text", R"({"people":["Nell"],"cusps":[]})"},
        {"a name is a number", R"({"people":[{"name":7,"birthday":"3/17/1972","sign":""}],"cusps":[]})"},
        {"a sign is null", R"({"people":[{"name":"Nell","birthday":"3/17/1972","sign":null}],"cusps":[]})"},
        {"no sign", R"({"people":[{"name":"Nell","birthday":"3/17/1972"}],"cusps":[]})"},
        {"a birthday that is no date", R"({"people":[{"name":"Nell","birthday":"2/30/1972","sign":""}],"cusps":[]})"},
        {"a cusp birthday that is no date", R"({"people":[],"cusps":[{"birthday":"1972-03-17","sign":"Aries"}]})"},
        {"two people of one name",
         R"({"people":[{"name":"Nell","birthday":"3/17/1972","sign":""},{"name":"Nell","birthday":"1/2/1990","sign":""}],"cusps":[]})"},
        {"a blank name", R"({"people":[{"name":" \t","birthday":"3/17/1972","sign":""}],"cusps":[]})"},
        {"a control character in a name", R"({"people":[{"name":"\u001b[2J","birthday":"3/17/1972","sign":""}],"cusps":[]})"},
        {"a lone surrogate", R"({"people":[{"name":"\ud800","birthday":"3/17/1972","sign":""}],"cusps":[]})"},
        {"invalid UTF-8 in a name", "{\"people\":[{\"name\":\"N\xFFll\",\"birthday\":\"3/17/1972\",\"sign\":\"\"}],\"cusps\":[]}"},
        {"a NUL byte", std::string("{\"people\":[],\0\"cusps\":[]}", 25)},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_THROW(people::parse(r.text), people::DamagedFile);
    }
}

// Each name is tried twice: refusedName gives a message or nothing, and save must agree by
// throwing or storing. The UTF-8 rows include a sequence cut after its lead byte, a slash spread
// over two bytes, the surrogate U+D800, and U+110000, one past the last code point.
TEST(PeopleNames, RefusedWithAReason)
{
    // 200 characters in 600 bytes sit right at the limit, so a check that counted bytes would
    // refuse them. Adding "x" makes 201, the first length refused.
    const std::string longest = [] {
        std::string s;
        for (int i = 0; i < 200; ++i)
            s += "李"; // 3 bytes, one character
        return s;
    }();
    struct Row {
        const char* name;
        std::string text;
        std::optional<std::string> reason;
        // clang-format off
    } rows[] = {
        {"plain", "Nell Vostra", std::nullopt},
        {"line breaks and tabs", "Nell\r\nVostra\tjr.", std::nullopt},
        {"200 characters of 3 bytes", longest, std::nullopt},
        {"blanks around", "  Nell  ", std::nullopt},
        {"empty", "", "Please type a name."},
        {"blanks only", " \t\r\n\u00a0\u3000", "Please type a name."},
        {"201 characters", longest + "x", "A name can be at most 200 characters long."},
        {"NUL inside", std::string("Ne\0ll", 5), "A name cannot hold control characters, only tabs and line breaks."},
        {"escape", "\x1b[31mNell", "A name cannot hold control characters, only tabs and line breaks."},
        {"vertical tab", "Nell\vVostra", "A name cannot hold control characters, only tabs and line breaks."},
        {"cut sequence", "Nell \xC3", "A name must be valid UTF-8 text."},
        {"Latin-1 byte", "No\xEBl", "A name must be valid UTF-8 text."},
        {"overlong slash", "\xC0\xAF", "A name must be valid UTF-8 text."},
        {"surrogate", "\xED\xA0\x80", "A name must be valid UTF-8 text."},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "A name must be valid UTF-8 text."},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(people::refusedName(r.text), r.reason);
        People list;
        if (r.reason) {
            EXPECT_THROW(people::save(list, r.text, "3/17/1972"), platform::EConvertError);
            EXPECT_TRUE(list.people.empty());
        } else {
            people::save(list, r.text, "3/17/1972");
            // What save accepts, parse must accept too, or a saved list could not be read again.
            // The list is compared with its own reread copy, so this does not settle how a name
            // like "  Nell  " is stored.
            EXPECT_EQ(people::parse(people::format(list)), list);
        }
    }
}

// The sample list the sign tests read from.
const People Sample{
    {{"Ada", "3/21/1990", "Aries"}, {"Bo", "3/20/1990", ""}, {"Cy", "10/23/1985", "Scorpio"}},
    {{"3/21/1990", "Pisces"}, {"3/20/1990", "Pisces"}}};

// The lookup goes from the person to the date. Ada on 3/21/1990 gets Aries although that date's
// answer is Pisces; on 3/20/1990 the saved day differs, so the date's Pisces counts. Bo has the
// right day but an empty sign, which also passes on to the date. Cy's Scorpio is Cy's alone: Dee
// on 10/23/1985 finds no entry for the date and gets no value.
TEST(PeopleSigns, ThePersonsAnswerBeforeTheBirthDates)
{
    struct Row {
        const char* name;
        const char* person;
        const char* birthday;
        std::optional<std::string> sign;
        // clang-format off
    } rows[] = {
        {"saved person and birth date", "Ada", "3/21/1990", "Aries"},
        {"same day written with zeros", "Ada", "03/021/1990", "Aries"},
        {"saved name, other birth date", "Ada", "3/20/1990", "Pisces"},
        {"saved name, birth date never asked", "Ada", "5/21/1990", std::nullopt},
        {"unsaved name", "Dee", "3/21/1990", "Pisces"},
        {"no name", "", "3/21/1990", "Pisces"},
        {"person not yet asked: the birth date's", "Bo", "3/20/1990", "Pisces"},
        {"person's answer, no birth date answer", "Cy", "10/23/1985", "Scorpio"},
        {"another name on that birth date", "Dee", "10/23/1985", std::nullopt},
        {"name differing in case", "ada", "10/23/1985", std::nullopt},
        {"a text that is no date", "Ada", "3/32/1990", std::nullopt},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(people::signFor(Sample, r.person, r.birthday), r.sign);
    }
}

// An answer goes to the person if the name is saved with that day, otherwise to the date. Bo takes
// Aries while the date 3/20/1990 keeps Pisces; Cy is saved under another day than 10/24/1985, so
// Libra joins the dates at the end. A date already there is replaced in place.
TEST(PeopleSigns, RememberedWhereTheyAreLookedFor)
{
    struct Row {
        const char* name;
        const char* person;
        const char* birthday;
        // An empty sign forgets, and both Ada's answer and the one for 3/21/1990 must go: if the
        // date's Pisces stayed, signFor would fall back to it and the question would still count
        // as answered.
        const char* sign;
        People want;
        // clang-format off
    } rows[] = {
        {"with the saved person", "Bo", "03/20/1990", "Aries",
         {{{"Ada", "3/21/1990", "Aries"}, {"Bo", "3/20/1990", "Aries"}, {"Cy", "10/23/1985", "Scorpio"}},
          Sample.cusps}},
        {"saved name, other birth date: the date's", "Cy", "10/24/1985", "Libra",
         {Sample.people, {{"3/21/1990", "Pisces"}, {"3/20/1990", "Pisces"}, {"10/24/1985", "Libra"}}}},
        {"the same day's answer replaced", "", "3/21/1990", "Aries",
         {Sample.people, {{"3/21/1990", "Aries"}, {"3/20/1990", "Pisces"}}}},
        {"forgetting clears the person and the date", "Ada", "3/21/1990", "",
         {{{"Ada", "3/21/1990", ""}, {"Bo", "3/20/1990", ""}, {"Cy", "10/23/1985", "Scorpio"}},
          {{"3/20/1990", "Pisces"}}}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        People list = Sample;
        people::rememberSign(list, r.person, r.birthday, r.sign);
        EXPECT_EQ(list, r.want);
        // *r.sign is the first character, which is '\0' for an empty sign, so forgetting must read
        // back as no value and not as an empty string.
        EXPECT_EQ(people::signFor(list, r.person, r.birthday),
                  *r.sign ? std::optional<std::string>(r.sign) : std::nullopt);
    }
}

// Days are compared, not their spelling: 03/021/1990 is Ada's stored 3/21/1990, so Aries stays.
// Moving to 3/20/1990 clears the sign even though Sample holds Pisces for that date; taking that
// over is left to saveTakingCuspAnswer.
TEST(PeopleSigns, SaveKeepsTheAnswerOnlyForTheSameDay)
{
    struct Row {
        const char* name;
        const char* birthday;
        Person want;
        // clang-format off
    } rows[] = {
        {"same day, other writing", "03/021/1990", {"Ada", "3/21/1990", "Aries"}},
        {"other day", "3/20/1990", {"Ada", "3/20/1990", ""}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        People list = Sample;
        people::save(list, "Ada", r.birthday);
        ASSERT_EQ(list.people.size(), Sample.people.size());
        EXPECT_EQ(list.people[0], r.want);
    }
    People list = Sample;
    // 1991 is no leap year, so the day does not exist. The comparison below shows that Ada's entry
    // is left whole when save throws.
    EXPECT_THROW(people::save(list, "Ada", "2/29/1991"), platform::EConvertError);
    EXPECT_EQ(list, Sample);
}

// Differs from save in filling an empty sign from the date's answer. Cy moving to 3/21/1990 loses
// Scorpio because the day changed, and ends with that date's Pisces. Ada, saved again on the same
// day, keeps Aries against the date's Pisces. Dee on 5/5/1990 finds no answer and is stored with
// an empty sign.
TEST(PeopleSigns, SavingTakesTheBirthDatesAnswerOnlyWhenThePersonHasNone)
{
    struct Row {
        const char* name;
        const char* person;
        const char* birthday;
        People want;
        // clang-format off
    } rows[] = {
        {"new person on an answered date", "Dee", "3/20/1990",
         {{Sample.people[0], Sample.people[1], Sample.people[2], {"Dee", "3/20/1990", "Pisces"}},
          Sample.cusps}},
        {"saved person not yet asked", "Bo", "03/20/1990",
         {{Sample.people[0], {"Bo", "3/20/1990", "Pisces"}, Sample.people[2]}, Sample.cusps}},
        {"saved person keeps their own answer", "Ada", "3/21/1990", Sample},
        {"new birth date taking that date's answer", "Cy", "3/21/1990",
         {{Sample.people[0], Sample.people[1], {"Cy", "3/21/1990", "Pisces"}}, Sample.cusps}},
        {"date never asked: no answer", "Dee", "5/5/1990",
         {{Sample.people[0], Sample.people[1], Sample.people[2], {"Dee", "5/5/1990", ""}},
          Sample.cusps}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        People list = Sample;
        people::saveTakingCuspAnswer(list, r.person, r.birthday);
        EXPECT_EQ(list, r.want);
    }
    People list = Sample;
    EXPECT_THROW(people::saveTakingCuspAnswer(list, "", "3/20/1990"), platform::EConvertError);
    EXPECT_EQ(list, Sample);
}

// The number is the place of the remembered sign among the two offered, here 0 for Pisces and 1
// for Aries. As 0 is a real answer, a caller must test whether there is a value, not whether it is
// nonzero.
TEST(PeopleSigns, ARememberedSignAnswersOnlyWhenItIsOneOfTheTwo)
{
    struct Row {
        const char* name;
        const char* remembered;
        std::optional<int> answer;
        // clang-format off
    } rows[] = {
        {"the first",          "Pisces", 0},
        {"the second",         "Aries",  1},
        {"neither: ask",       "Taurus", std::nullopt},
        {"none remembered",    "",       std::nullopt},
        {"differing in case",  "aries",  std::nullopt},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(people::cuspAnswerFrom(r.remembered, "Pisces", "Aries"), r.answer);
    }
}

// Each edit names people as the dialog showed them; the list it meets is the file's, which
// another program may have changed since.
TEST(PeopleEdits, ApplyToTheListAsItIsNow)
{
    using Edit = bool (*)(People&);
    struct Row {
        const char* name;
        Edit edit;
        // What the edit returns: whether it could be applied, not whether the list differs.
        // Redating Ada to 03/21/1990 gives true with the list unchanged, while swapping Bo with Bo
        // gives false.
        bool changed;
        // Places count as well as contents. Cy and Ada trade places around Bo, Cy put back at 1
        // gives Ada, Cy, Bo, and place 9 in a list of three means the end.
        std::vector<Person> want;
        // clang-format off
    } rows[] = {
        {"rename", [](People& p) { return people::rename(p, "Bo", "Bea"); }, true,
         {Sample.people[0], {"Bea", "3/20/1990", ""}, Sample.people[2]}},
        {"rename keeps the answer", [](People& p) { return people::rename(p, "Cy", "Cyd"); }, true,
         {Sample.people[0], Sample.people[1], {"Cyd", "10/23/1985", "Scorpio"}}},
        {"rename to a name taken meanwhile", [](People& p) { return people::rename(p, "Bo", "Cy"); }, false,
         Sample.people},
        {"rename someone removed meanwhile", [](People& p) { return people::rename(p, "Dee", "Eve"); }, false,
         Sample.people},
        {"redate forgets the answer", [](People& p) { return people::redate(p, "Ada", "4/1/1990"); }, true,
         {{"Ada", "4/1/1990", ""}, Sample.people[1], Sample.people[2]}},
        {"redate the same day keeps it", [](People& p) { return people::redate(p, "Ada", "03/21/1990"); }, true,
         Sample.people},
        {"redate someone removed meanwhile", [](People& p) { return people::redate(p, "Dee", "4/1/1990"); }, false,
         Sample.people},
        {"swap neighbours", [](People& p) { return people::swap(p, "Ada", "Bo"); }, true,
         {Sample.people[1], Sample.people[0], Sample.people[2]}},
        {"swap those set apart meanwhile", [](People& p) { return people::swap(p, "Cy", "Ada"); }, true,
         {Sample.people[2], Sample.people[1], Sample.people[0]}},
        {"swap with someone removed", [](People& p) { return people::swap(p, "Ada", "Dee"); }, false,
         Sample.people},
        {"swap with oneself", [](People& p) { return people::swap(p, "Bo", "Bo"); }, false,
         Sample.people},
        {"remove", [](People& p) { return people::remove(p, "Bo"); }, true,
         {Sample.people[0], Sample.people[2]}},
        {"remove someone removed meanwhile", [](People& p) { return people::remove(p, "Dee"); }, false,
         Sample.people},
        {"names differ in case", [](People& p) { return people::remove(p, "bo"); }, false,
         Sample.people},
        {"insert back in place, the answer kept", [](People& p) { people::remove(p, "Cy"); return people::insert(p, Sample.people[2], 1); }, true,
         {Sample.people[0], Sample.people[2], Sample.people[1]}},
        {"insert past the end goes last", [](People& p) { return people::insert(p, {"Dee", "1/2/1960", ""}, 9); }, true,
         {Sample.people[0], Sample.people[1], Sample.people[2], {"Dee", "1/2/1960", ""}}},
        {"insert a name saved meanwhile", [](People& p) { return people::insert(p, {"Bo", "1/2/1960", ""}, 0); }, false,
         Sample.people},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        People list = Sample;
        EXPECT_EQ(r.edit(list), r.changed);
        EXPECT_EQ(list.people, r.want);
        EXPECT_EQ(list.cusps, Sample.cusps);
    }
    People list = Sample;
    // A day that does not exist throws, unlike a person who is gone, which the edits report by
    // returning false.
    EXPECT_THROW(people::redate(list, "Ada", "2/30/1990"), platform::EConvertError);
    EXPECT_EQ(list, Sample);
}

} // namespace

// Every list shows a name on one line; a character that only looks like a separator stays.
TEST(People, OneLine)
{
    // Each break or tab becomes a space of its own, so "\r\n" gives two. U+2028 and U+2029 take
    // three bytes but one space each. U+2027 differs from U+2028 in the last byte alone, so a
    // check of the first two bytes would wrongly replace it.
    struct Row {
        const char* name;
        const char* shown;
    } rows[] = {
        {"Nell\nVostra", "Nell Vostra"},
        {"Nell\r\nVostra", "Nell  Vostra"},
        {"\tNell", " Nell"},
        {"Nell\xE2\x80\xA8Vostra\xE2\x80\xA9", "Nell Vostra "},
        {"Z\xC3\xA9lie\xE2\x80\xA7", "Z\xC3\xA9lie\xE2\x80\xA7"},
        {"", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(people::oneLine(r.name), r.shown) << r.name;
}
