// SPDX-License-Identifier: MIT
// Two People: the window agrees with the reading tool, names the people it knows, compares the
// first with everyone saved, and opens from the People menu and from Manage People.
// own
#include "CardTile.h"
#include "ContentFiles.h"
#include "ContentFolder.h"
#include "EngineText.h"
#include "Fixture.h"
#include "GetRPDlg.h"
#include "Javatest.h"
#include "ManagePeople.h"
#include "PairWindow.h"
#include "People.h"
#include "PeopleMenu.h"
#include "ReadingTool.h"
#include "SavedPeople.h"
#include "Unit2.h"
#include "WrittenPair.h"
#include "WrittenView.h"

// Qt
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// Std
#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

namespace {

using json = nlohmann::json;

class PairWindows : public fixture::Windows {
public:
    // The windows made without the main window find their files in the test's folder.
    void SetUp() override
    {
        fixture::Windows::SetUp();
        ProgDir = content.path();
    }
    void writePeople(std::vector<people::Person> list)
    {
        content.write("People.json",
                      QByteArray::fromStdString(people::format({std::move(list), {}})));
    }
    void open()
    {
        content.write("Pellora.ini", "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n");
        form = std::make_unique<TForm1>();
        form->setInterpretationWindow(&form2);
        form->show();
    }
    PeopleMenu* menu() const { return form->findChild<PeopleMenu*>("PeopleMenu"); }
    QTableWidget* list(PairWindow& w, const char* name) const
    {
        return w.findChild<QTableWidget*>(name);
    }
    TForm2 form2;
};

// The tool's connections of two birth dates on a date.
json toolPair(const std::string& a, const std::string& b, const std::string& date)
{
    const std::vector<std::string> args = {
        "--birthday", a,    "--with",  b,
        "--date",     date, "--today", platform::DateToStr(platform::Today()),
        "--content",  ".",  "--json"};
    std::ostringstream out, err;
    EXPECT_EQ(cli::runReading(args, out, err), 0) << err.str();
    return json::parse(out.str());
}

std::string randomDate(std::mt19937& random, int fromYear, int toYear)
{
    std::uniform_int_distribution<int> year(fromYear, toYear), month(1, 12), day(1, 31);
    for (;;) {
        const std::string text = std::to_string(month(random)) + "/" + std::to_string(day(random)) +
                                 "/" + std::to_string(year(random));
        if (platform::TryStrToDate(text))
            return text;
    }
}

// Every connection the tool finds, in its order, is a row of the window's list with the same
// card, people, place and dates; a fixed seed keeps a failure repeatable.
TEST_F(PairWindows, TheWindowAndTheToolAgreeOnEveryConnectionOf200Pairs)
{
    std::mt19937 random(31);
    PairWindow window;
    auto* rows = list(window, "Connections");
    auto* date = window.findChild<QDateEdit*>("date");
    std::size_t seen = 0, yearly = 0;
    for (int pair = 0; pair < 200; ++pair) {
        // A few 31 December birthdays and 29 February ones among them.
        std::string a = randomDate(random, 1900, 1999), b = randomDate(random, 1900, 1999);
        if (pair % 40 == 7)
            a = "12/31/1950";
        if (pair % 40 == 19)
            b = "2/29/1964";
        const std::string on = randomDate(random, 2000, 2040);
        SCOPED_TRACE(a + " with " + b + " on " + on);
        window.setFirst({QString(), a, {}});
        window.setSecondBirthday(QString::fromStdString(b));
        date->setDate(QDate::fromString(QString::fromStdString(on), "M/d/yyyy"));
        ASSERT_EQ(date->date(), QDate::fromString(QString::fromStdString(on), "M/d/yyyy"));

        const json tool = toolPair(a, b, on);
        const json& expected = tool["Connections"];
        ASSERT_EQ(rows->rowCount(), int(expected.size()));
        ASSERT_EQ(window.connections().connections.size(), expected.size());
        for (int row = 0; row < rows->rowCount(); ++row) {
            const json& c = expected[std::size_t(row)];
            const auto place = std::find_if(magi::Positions.begin(), magi::Positions.end(),
                                            [&](const magi::PositionInfo& p) {
                                                return p.key == c["Position"].get<std::string>();
                                            });
            ASSERT_NE(place, magi::Positions.end());
            const bool life = c["Spread"] == "life";
            QString where = QString::fromStdString(
                                magi::pairPlaceWords(place->position, life ? spLife : spYearly))
                                .chopped(5);
            where[0] = where[0].toUpper();
            const QString sentence =
                QStringLiteral("%1 %2 in %3 %4: %5, %6")
                    .arg(c["Whose"] == "First" ? "Your" : "The other's",
                         c["Kind"] == "BirthCard" ? "Birth Card" : "ruling card",
                         c["In"] == "First" ? "your" : "the other's",
                         life ? "life spread" : "yearly spread", where, spokenCardName(c["Card"]));
            EXPECT_EQ(rows->item(row, 0)->text(), sentence);
            if (life) {
                EXPECT_EQ(rows->item(row, 1)->text(), "Life");
            } else {
                ++yearly;
                EXPECT_EQ(rows->item(row, 1)->text(),
                          QString::fromStdString("This year, " + c["From"].get<std::string>() +
                                                 " to " + c["To"].get<std::string>()));
            }
        }
        seen += expected.size();
    }
    // The pairs reach both kinds of row, or the comparison proves little.
    EXPECT_GT(seen, 100U);
    EXPECT_GT(yearly, 20U);
}

// With saved names the list and the words name the two, the first as "you"; the title and the
// pages carry both names.
TEST_F(PairWindows, SavedPeopleAreNamedAndTheFirstIsYou)
{
    support::ContentFolder shipped{support::ContentFolder::Shipped};
    ProgDir = shipped.path();
    shipped.write("People.json",
                  QByteArray::fromStdString(people::format(
                      {{{"Ivo Vostra", "11/23/1960", ""}, {"Nell Vostra", "3/17/1972", ""}}, {}})));
    SavedPeople saved;
    saved.open(shipped.path());
    PairWindow window;
    window.setSavedPeople(&saved);
    window.setFirst({QStringLiteral("Nell Vostra"), "3/17/1972", {}});

    EXPECT_EQ(window.findChild<QLabel*>("pairHeading")->text(), "Nell Vostra and Ivo Vostra");
    auto* rows = list(window, "Connections");
    ASSERT_GT(rows->rowCount(), 0);
    EXPECT_EQ(rows->item(0, 0)->text(),
              "Ivo Vostra's Birth Card in your life spread: Venus, Ten of Hearts");
    QStringList spoken;
    for (int row = 0; row < rows->rowCount(); ++row)
        spoken << rows->item(row, 0)->text();
    EXPECT_TRUE(spoken.contains("Your ruling card in Ivo Vostra's life spread: Saturn, "
                                "Queen of Diamonds"))
        << spoken.join('\n').toStdString();

    ASSERT_TRUE(window.written().has_value());
    const QString words = window.findChild<WrittenView*>()->toPlainText();
    EXPECT_FALSE(words.contains("first person", Qt::CaseInsensitive)) << words.toStdString();
    EXPECT_FALSE(words.contains("second person", Qt::CaseInsensitive));
    EXPECT_TRUE(words.contains("Ivo Vostra"));
    EXPECT_TRUE(words.contains("your", Qt::CaseInsensitive));
    // Nell's card in Ivo's spread is told to Nell too, and Ivo's Birth Card is told about.
    EXPECT_TRUE(words.contains("Your ruling card is Ivo Vostra's Saturn card:"))
        << words.toStdString();
    EXPECT_TRUE(words.contains("Ivo Vostra's Birth Card is the Ten of Hearts."));
    for (const char* never :
         {"is your Birth Card", "Nell Vostra's ruling card is your", "Nell Vostra may"})
        EXPECT_FALSE(words.contains(never)) << never;

    const WholeReading pages = window.pages();
    EXPECT_EQ(pages.name, "Nell Vostra and Ivo Vostra");
    ASSERT_TRUE(pages.written.has_value());
    bool listed = false;
    for (const magi::WrittenSection& s : pages.written->sections)
        listed |=
            s.title == "The connections" && s.paragraphs.size() == std::size_t(rows->rowCount());
    EXPECT_TRUE(listed) << "the pages list every connection";
}

// The window never stands empty without a word: with no second yet it asks for one, a Birth
// Card that lies in no spread is said so, and a birth date that is no date is refused in the
// window while the pair read before stays.
TEST_F(PairWindows, TheJokerAndABadDateAreToldInTheWindow)
{
    PairWindow window;
    window.setFirst({QString(), "3/17/1972", {}});
    auto* summary = window.findChild<QLabel*>("summary");
    EXPECT_TRUE(summary->text().startsWith("Choose the second person")) << "no one saved yet";
    window.setSecondBirthday("12/31/1980");
    EXPECT_TRUE(summary->text().contains("Joker")) << summary->text().toStdString();
    EXPECT_EQ(list(window, "Connections")->rowCount(), 0);
    ASSERT_TRUE(window.second().has_value());
    EXPECT_EQ(window.second()->bc, magi::JOKER);

    window.setSecondBirthday("2/30/1980");
    EXPECT_TRUE(summary->text().contains("not a birth date")) << summary->text().toStdString();
    EXPECT_EQ(window.second()->bc, magi::JOKER);
}

// A date before the second person's birth reads only the first one's year: the connections and
// the words say so, where the tool refuses the date.
TEST_F(PairWindows, ADateBeforeTheSecondBirthIsSaid)
{
    support::ContentFolder shipped{support::ContentFolder::Shipped};
    ProgDir = shipped.path();
    shipped.write("People.json",
                  QByteArray::fromStdString(people::format(
                      {{{"Ivo Vostra", "11/23/1960", ""}, {"Nell Vostra", "3/17/1972", ""}}, {}})));
    SavedPeople saved;
    saved.open(shipped.path());
    PairWindow window;
    window.setSavedPeople(&saved);
    window.setFirst({QStringLiteral("Ivo Vostra"), "11/23/1960", {}});
    window.findChild<QDateEdit*>("date")->setDate(QDate(1965, 1, 2));
    const QString line = "Nell Vostra was not yet born on this reading's date, so only Ivo "
                         "Vostra's yearly spread is read this year.";
    EXPECT_TRUE(window.findChild<QLabel*>("summary")->text().contains(line))
        << window.findChild<QLabel*>("summary")->text().toStdString();
    EXPECT_TRUE(list(window, "Connections")->accessibleDescription().contains(line));
    EXPECT_TRUE(window.findChild<WrittenView*>()->toPlainText().contains(line));

    window.findChild<QDateEdit*>("date")->setDate(QDate(1975, 1, 2));
    EXPECT_FALSE(window.findChild<QLabel*>("summary")->text().contains("not yet born"));
}

// Every card opens its description as the other windows open one: a line of the list by the
// card's short name, titled with its place; a Birth Card by its number.
TEST_F(PairWindows, EveryCardOpensItsDescription)
{
    writePeople({{"Ivo Vostra", "11/23/1960", "Scorpio"}});
    SavedPeople saved;
    saved.open(content.path());
    PairWindow window;
    window.setInterpretationWindow(&form2);
    window.setSavedPeople(&saved);
    window.setFirst({QStringLiteral("Nell Vostra"), "3/17/1972", {}});

    auto* rows = list(window, "Connections");
    rows->setCurrentCell(3, 0);
    QTest::keyClick(rows, Qt::Key_Return);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualRect(rows->model()->index(0, 1)).center());
    QTest::keyClick(window.findChild<CardTile*>("secondCard"), Qt::Key_Return);
    ASSERT_EQ(closer.shown().size(), 3U);
    EXPECT_EQ(closer.shown()[0].heading,
              "The Queen of Diamonds: Your ruling card in Ivo Vostra's life spread");
    EXPECT_EQ(closer.shown()[0].text, "basic QD");
    EXPECT_EQ(closer.shown()[1].heading,
              "The Ten of Hearts: Ivo Vostra's Birth Card in your life spread");
    EXPECT_EQ(closer.shown()[2].heading, "The Ten of Hearts: Ivo Vostra's Birth Card");
    EXPECT_NE(closer.shown()[2].text, closer.shown()[1].text) << "the Birth Card's own text";
}

// Each cusp is answered as the other windows answer it: a saved person's remembered sign
// without a question, a birth date typed in by the question, asked once for it.
TEST_F(PairWindows, ACuspIsAnsweredAsRememberedOrAsked)
{
    writePeople({{"Ivo Vostra", "11/23/1960", "Scorpio"}});
    SavedPeople saved;
    saved.open(content.path());
    QStringList asked;
    saved.setAsk([&asked](const TGetRuler::Question& q) {
        asked << q.birthday;
        return TGetRuler::Answer{1, true, false};
    });
    PairWindow window;
    window.setSavedPeople(&saved);
    window.setFirst({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    EXPECT_TRUE(asked.isEmpty()) << "the remembered sign is taken";
    const magi::PersonCards scorpio = *window.second();

    window.setSecondBirthday("11/23/1960");
    EXPECT_EQ(asked, QStringList{"11/23/1960"});
    const magi::PersonCards sagittarius = *window.second();
    EXPECT_EQ(scorpio.bc, sagittarius.bc);
    EXPECT_NE(scorpio.planet, sagittarius.planet);
    EXPECT_NE(scorpio.prCard, sagittarius.prCard);
    // The date changing reads the same two again, without asking.
    window.findChild<QDateEdit*>("date")->setDate(QDate(2010, 6, 1));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(window.second()->prCard, sagittarius.prCard);
}

// Everyone saved but the first, strongest first: the row with most lifelong ties heads the
// list, and choosing a row reads that pair.
TEST_F(PairWindows, EveryoneSavedIsRankedAndARowReadsThePair)
{
    writePeople({{"Bea Tull", "8/4/1969", ""},
                 {"Nell Vostra", "3/17/1972", ""},
                 {"Ivo Vostra", "11/23/1960", ""},
                 {"Cal Ness", "2/29/1972", ""},
                 {"Dot Joker", "12/31/1980", ""}});
    SavedPeople saved;
    saved.open(content.path());
    PairWindow window;
    window.setSavedPeople(&saved);
    window.setFirst({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    window.compareWithEveryone();
    auto* everyone = list(window, "Everyone saved");
    ASSERT_EQ(everyone->rowCount(), 4);
    QStringList order;
    for (int row = 0; row < 4; ++row)
        order << everyone->item(row, 0)->text() + " " + everyone->item(row, 2)->text();
    EXPECT_EQ(order, QStringList({"Ivo Vostra 4", "Cal Ness 1", "Bea Tull 0", "Dot Joker 0"}));

    // Enter on the third row, as the keyboard chooses it.
    everyone->setCurrentCell(2, 0);
    QTest::keyClick(everyone, Qt::Key_Return);
    EXPECT_EQ(window.second()->birthday, "8/4/1969");
    EXPECT_EQ(window.findChild<QComboBox*>("second")->currentText(), "Bea Tull, born 8/4/1969");
    EXPECT_EQ(window.findChild<QTabWidget*>("views")->currentIndex(), 0);
}

// The menu's item reads for the main window's person; Manage People's button closes the list
// and reads the person chosen there as the second.
TEST_F(PairWindows, OpensFromThePeopleMenuAndFromManagePeople)
{
    writePeople({{"Bea Tull", "8/4/1969", ""}, {"Ivo Vostra", "11/23/1960", ""}});
    open();
    form->savedPeople().reload();
    menu()->openTwoPeople();
    PairWindow& window = menu()->pairWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.first()->birthday, "3/17/1972");
    EXPECT_EQ(window.second()->birthday, "8/4/1969");
    // The main window reads another person: First follows, Second stays.
    form->readPerson("Ivo Vostra", "11/23/1960");
    EXPECT_EQ(window.first()->birthday, "11/23/1960");
    EXPECT_EQ(window.second()->birthday, "8/4/1969");
    window.close();

    closer.inside("ManagePeople", [](QDialog& d) {
        auto& dialog = static_cast<ManagePeople&>(d);
        dialog.setCurrentPerson(1);
        dialog.findChild<QPushButton*>("twoPeople")->click();
    });
    menu()->managePeople();
    EXPECT_FALSE(closer.waiting("ManagePeople"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.second()->birthday, "11/23/1960");
    EXPECT_EQ(window.findChild<QComboBox*>("second")->currentText(), "Ivo Vostra, born 11/23/1960");
}

} // namespace
