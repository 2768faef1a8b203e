// SPDX-License-Identifier: MIT
// own
#include "CalendarExport.h"
#include "CardPictures.h"
#include "CardTile.h"
#include "ContentFolder.h"
#include "Fixture.h"
#include "Javatest.h"
#include "MagiInternals.h"
#include "ModalCloser.h"
#include "MonthWindow.h"
#include "Printing.h"
#include "ReadingTool.h"
#include "ReadingWindow.h"
#include "ReadingWords.h"
#include "SpinEdit.h"
#include "SpreadPicture.h"
#include "TestPaths.h"
#include "ToolOutput.h"
#include "Unit2.h"
#include "YearCalendar.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// Std
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace control = fixture::control;

using nlohmann::json;

// Subscripted with the TSpreadType value itself by tool() and toolParagraphs(), so the entries
// have to stand in the order of the enumerators. If one side is reordered alone, the code still
// compiles, but the tool is asked for another spread than the window shows.
const char* const SpreadKeys[] = {"yearly", "7year", "life", "7week", "7day", "spiritual"};
// Subscripted with the TSignificator value, under the same ordering rule as the spread keys.
// open() uses that same value as the index of the "significator" box, so enumerator, key and list
// entry must agree.
const char* const SignificatorKeys[] = {"bc", "pr", "j", "q", "k"};
// Subscripted with the TDayCardMethod value, which is also the index open() and the month tests
// set in the "method" box.
const char* const MethodKeys[] = {"quadrate", "solar", "combination"};

// One set of choices, as the reading window takes them and the reading tool is given them.
struct Choices {
    // Month/day/year text without leading zeros, such as 3/17/1972. It goes unchanged to the
    // window, to the tool and to a TMagi used as reference, so all of them read the same string.
    std::string birthday;
    QDate date; // none: the window's own day, the tool given no date
    TSpreadType spread = spYearly;
    TSignificator significator = sBC;
    TDayCardMethod method = dcmQuadrate;
    // From 0 up the value has two uses that must agree: open() takes it as the index in the "cusp"
    // box, and tool() turns 0 into "first" and 1 into "second".
    int cusp = -1; // -1: the answer the person's ruler tells
};

// Runs the reading tool inside this process and parses what it prints, which gives the tests their
// expected values. The optional spread replaces the one in the choices without changing them; the
// callers use it to ask for the seven-day reading, where the day card is taken from. A failing
// exit code is reported with the tool's own error text, and output that is no JSON makes parse
// throw, which also fails the test.
json tool(const Choices& c, std::optional<TSpreadType> spread = std::nullopt)
{
    // The day is passed explicitly from platform::Today(), so the tool does not depend on a clock
    // of its own when the choices carry no date.
    std::vector<std::string> args = {"--birthday",     c.birthday,
                                     "--today",        platform::DateToStr(platform::Today()),
                                     "--content",      ".",
                                     "--spread",       SpreadKeys[spread.value_or(c.spread)],
                                     "--significator", SignificatorKeys[c.significator],
                                     "--day-method",   MethodKeys[c.method],
                                     "--json"};
    // An invalid date leaves the option out altogether, which is how a row such as "birth date
    // after today" tests the default day. A valid one is written without padding: the first of
    // June 2000 becomes 6/1/2000.
    if (c.date.isValid())
        args.insert(args.end(), {"--date", c.date.toString("M/d/yyyy").toStdString()});
    // Below zero nothing is said about the cusp, so the tool answers by its own default. Only 1
    // gives "second"; 0 gives "first".
    if (c.cusp >= 0)
        args.insert(args.end(), {"--cusp", c.cusp == 1 ? "second" : "first"});
    std::ostringstream out, err;
    EXPECT_EQ(cli::runReading(args, out, err), 0) << err.str();
    return json::parse(out.str());
}

// Card 0 means that no card lies in a place, so it is answered here before the engine is asked for
// a name. The tests put "basic " in front of the result to get the description text they expect,
// for instance "basic JOK" for the joker.
QString shortOf(int card)
{
    return card == 0 ? QStringLiteral("none") : QString::fromLatin1(magi::shortName(card).data());
}

// A card as the new windows' lists name it, the engine's full name.
QString fullOf(int card)
{
    // Matches the name column of both lists, where a place without a card still has a row and
    // reads "no card", while its number column stays blank.
    return card == 0 ? QStringLiteral("no card") : QString::fromStdString(magi::fullName(card));
}

// A card at the head of a title, "The Ace of Clubs", "The Joker".
QString titleOf(int card)
{
    // Gives one form whether or not the engine's name brings its article: "the " is cut off, four
    // characters, and "The " is put in front in both cases. There is no branch for card 0, so a
    // caller looping over rows that may be empty has to sort those out first.
    QString name = QString::fromStdString(magi::fullName(card));
    return name.startsWith("the ") ? "The " + name.mid(4) : "The " + name;
}

// The reading tool's key for a row of the reading list.
std::map<QString, std::string> listKeys()
{
    // These four rows are not in the engine's table of positions, so their labels are written out
    // by hand. Lookups go through at(), which throws on an unknown label, so a row added to the
    // list under a new label fails the test instead of being passed over.
    std::map<QString, std::string> keys = {{"Significator", "CurCard"},
                                           {"Birth Card", "BC"},
                                           {"Ruling Card", "PRCard"},
                                           {"Second Ruling Card", "PRCard2"}};
    // The label is handed over with its length, so the conversion does not rely on a terminating
    // zero byte.
    for (const magi::PositionInfo& p : magi::Positions)
        keys[QString::fromLatin1(p.label.data(), p.label.size())] = std::string(p.key);
    return keys;
}

// The tool's key of a period's card: the key of the position whose card it is.
std::string cardKey(const magi::PeriodInfo& period)
{
    // Periods and positions are two tables of the engine that share their card entry, and this
    // joins them on it; the first match wins. Callers add "Date" to the result to reach the day
    // the period starts, so a key K is read as K and as KDate in the tool's JSON. A period without
    // a position would give an empty key.
    for (const magi::PositionInfo& p : magi::Positions)
        if (p.card == period.card)
            return std::string(p.key);
    return {};
}

// Common ground for the window tests. Windows are driven through their named child widgets,
// descriptions open in form2, and closer keeps a record of each window that came up, which the
// tests read through closer.shown() and reset with closer.clear().
class WholeReadingWindows : public fixture::Windows {
protected:
    // ProgDir is pointed at this test's content folder after the base class has set up.
    // ReadingInWords relies on the order too: it calls this first and then replaces the path with
    // that of the shipped texts.
    void SetUp() override
    {
        Windows::SetUp();
        ProgDir = content.path();
    }

    // Finds a widget by type and object name, so the names given in the windows are part of what
    // these tests depend on. It uses EXPECT because a GoogleTest ASSERT cannot stand in a function
    // that returns a value; a failed search is reported with the name that was looked for.
    template <typename T>
    static T* child(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }

    // A reading window opened on a person and set to the choices, as a person sets them.
    std::unique_ptr<ReadingWindow> open(const Choices& c, const std::string& planet = {})
    {
        // The person is set first and the choices are laid over it through the same boxes a person
        // uses, so the window's own change handling runs for each of them. The enumerators serve
        // directly as list indexes.
        auto window = std::make_unique<ReadingWindow>();
        window->setInterpretationWindow(&form2);
        window->setPerson({QStringLiteral("Nell Vostra"), c.birthday, planet});
        child<QComboBox>(window.get(), "spread")->setCurrentIndex(c.spread);
        child<QComboBox>(window.get(), "significator")->setCurrentIndex(c.significator);
        child<QComboBox>(window.get(), "method")->setCurrentIndex(c.method);
        // Left alone when no answer is given, so that a ruler passed as planet is the only thing
        // that decides the cusp. The row "cusp answered in the main window" depends on this.
        if (c.cusp >= 0)
            child<QComboBox>(window.get(), "cusp")->setCurrentIndex(c.cusp);
        if (c.date.isValid())
            child<QDateEdit>(window.get(), "date")->setDate(c.date);
        return window;
    }

    // The windows keep the pointer given to setInterpretationWindow(). As a fixture member this
    // form outlives windows made in a test body, and also the window member of the derived class,
    // because derived members are destroyed before those of the base.
    TForm2 form2;
};

// Sets the window's two tables against the tool's JSON, cell by cell, for one row of choices at a
// time. The expected side comes from the tool, apart from the end of the last period, which each
// row states as a literal.
TEST_F(WholeReadingWindows, EveryValueIsTheReadingToolsValue)
{
    struct Row {
        const char* name;
        Choices choices;
        // The first day no longer covered, so the table should show the day before: 3/17/2001
        // gives 3/16/2001. The life and spiritual rows end 91 years after birth, 1972 to 2063 and
        // 1990 to 2081. The seven-year row ends at 28, a multiple of seven, for a person of 25.
        // The leap-day birthday falls on 2/28 in a common year.
        const char* neptuneEnd;  // the end of the span the spread covers
        std::string planet = {}; // the ruler the main window's engine found
    };
    // clang-format off
    const Row rows[] = {
        {"yearly, birth card", {"3/17/1972", {2000, 6, 1}, spYearly, sBC}, "3/17/2001"},
        {"seven-year, ruling card", {"1/10/1980", {2005, 2, 21}, sp7Year, sPR}, "1/10/2008"},
        {"life, jack", {"3/17/1972", {1999, 12, 31}, spLife, sJ}, "3/17/2063"},
        {"seven-week, queen, solar", {"7/4/1966", {2000, 6, 1}, sp7Week, sQ, dcmSolar}, "6/12/2000"},
        {"seven-day, king, combination", {"3/17/1972", {2000, 2, 21}, sp7Day, sK, dcmCombination}, "2/25/2000"},
        {"spiritual", {"11/2/1990", {2000, 6, 1}, spSpiritual, sBC}, "11/2/2081"},
        {"the joker", {"12/31/1980", {2000, 6, 1}, spYearly, sBC}, "12/31/2000"},
        {"the joker's jack on a seven-day spread", {"12/31/1980", {2000, 6, 2}, sp7Day, sJ}, "6/7/2000"},
        {"leap-day birthday", {"2/29/1984", {2001, 2, 28}, spYearly, sBC}, "2/28/2002"},
        {"birth date after today", {"6/9/2000", {}, sp7Week, sBC}, "6/9/2000"},
        {"cusp answered in the window",
         {"10/23/1980", {2000, 6, 1}, spYearly, sPR, dcmQuadrate, 1}, "10/23/2000"},
        {"cusp answered in the main window", {"10/23/1980", {2000, 6, 1}, sp7Day, sPR}, "6/8/2000", "Pluto"},
    };
    // clang-format on
    const auto keys = listKeys();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto window = open(row.choices, row.planet);
        // The tool is not told of a ruler, only of a cusp answer. Where the row hands the window a
        // planet, the same person is described to the tool as the second answer, which for 10/23
        // is the sign that Pluto rules.
        Choices asked = row.choices;
        if (!row.planet.empty())
            asked.cusp = 1;
        const json j = tool(asked);
        // The day card belongs to the seven-day reading of the date, whatever spread is on show,
        // so it needs a second run of the tool.
        const json day = tool(asked, sp7Day);

        // Also checks the day a window picks by itself: when the row has no date, nothing was
        // typed into the box, and its text still has to be the tool's CurDate.
        EXPECT_EQ(child<QDateEdit>(window.get(), "date")->text().toStdString(), j["CurDate"]);
        EXPECT_TRUE(child<QLabel>(window.get(), "person")
                        ->text()
                        .endsWith(QString::fromStdString(j["Birthday"].get<std::string>())));

        QTableWidget* list = child<QTableWidget>(window.get(), "Reading");
        // Counts the rows that went through the comparison. Without it an empty or shortened list
        // would pass, because the loop checks only the rows it finds.
        int compared = 0;
        for (int r = 0; r < list->rowCount(); ++r) {
            const QString label = list->item(r, 0)->text();
            SCOPED_TRACE(label.toStdString());
            // This row's label carries the day's period in brackets, so it changes with the date
            // and cannot be a key of the map. It is recognised by how it starts and checked in
            // full further down.
            const bool dayRow = label.startsWith("Day Card");
            const json& from = dayRow ? day : j;
            const std::string key = dayRow ? "CurDayCard" : keys.at(label);
            const int card = from[key];
            // A place without a card has an empty number cell, not a 0.
            EXPECT_EQ(list->item(r, 1)->text(), card ? QString::number(card) : QString());
            EXPECT_EQ(list->item(r, 2)->text(), fullOf(card));
            if (dayRow) {
                EXPECT_EQ(label, QString::fromStdString(
                                     "Day Card (" + day["CurPeriod"].get<std::string>() + " day)"));
            }
            ++compared;
        }
        // The four rows beside the positions are the significator, the birth card, the ruling card
        // and the day card. The second ruling card adds a fifth only when the tool reports one,
        // that is, when its number is not 0.
        EXPECT_EQ(compared, int(magi::POSITION_NB) + 4 + (j["PRCard2"] != 0 ? 1 : 0));

        QTableWidget* periods = child<QTableWidget>(window.get(), "Periods");
        // Has to stop the test when it fails, since each row number is used below as an index into
        // magi::Periods.
        ASSERT_EQ(periods->rowCount(), int(magi::PLANET_NB));
        for (int r = 0; r < periods->rowCount(); ++r) {
            const magi::PeriodInfo& period = magi::Periods[std::size_t(r)];
            SCOPED_TRACE(std::string(period.name));
            // The mark is expected on the period the tool names as current and must be absent from
            // the others, as the whole cell text is compared.
            const bool current = j["CurPeriod"] == period.name;
            EXPECT_EQ(periods->item(r, 0)->text(),
                      QString::fromLatin1(period.name.data(), period.name.size()) +
                          (current ? " (current)" : ""));
            EXPECT_EQ(periods->item(r, 1)->text().toStdString(), j[cardKey(period) + "Date"]);
            // Each period runs to the day before the reading starts the next; Neptune's to the
            // day before its span ends.
            const std::string next =
                r + 1 < periods->rowCount()
                    ? j[cardKey(magi::Periods[std::size_t(r + 1)]) + "Date"].get<std::string>()
                    : std::string(row.neptuneEnd);
            // The text is turned into a date before the day is taken off, so month ends come out
            // right: a next start of 6/1/2000 gives an end of 5/31/2000.
            EXPECT_EQ(periods->item(r, 2)->text().toStdString(),
                      platform::DateToStr(platform::StrToDate(next) - std::chrono::days{1}));
            EXPECT_EQ(periods->item(r, 3)->text(), fullOf(j[cardKey(period)]));
        }
    }
    // Filling the lists and changing the choices must not bring up a window or a message in any of
    // the rows.
    EXPECT_TRUE(closer.shown().empty());
}

// Compares the picture with an engine set up by hand, then checks three things that build on it:
// the captions of the places, where the tiles stand on screen, and how the arrow keys and Enter
// move through them.
TEST_F(WholeReadingWindows, SpreadPictureLaysTheSpreadOutWithItsSignificatorAndPositions)
{
    struct Row {
        const char* name;
        Choices choices;
    };
    const Row rows[] = {
        {"seven-day, significator in slot 47", {"3/17/1972", {2000, 2, 21}, sp7Day, sBC}},
        {"yearly, ruling card", {"1/10/1980", {2000, 6, 1}, spYearly, sPR}},
        {"spiritual: the natural order", {"3/17/1972", {2000, 6, 1}, spSpiritual, sK}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto window = open(row.choices);
        auto* picture = child<SpreadPicture>(window.get(), "picture");
        // A separate engine given the same choices as the window. It is the source for the card in
        // each slot, for the significator and for the cards at the positions, so the picture is
        // not compared with its own data.
        TMagi ref;
        ref.SetBirthday(row.choices.birthday);
        ref.SetCurDate(row.choices.date.toString("M/d/yyyy").toStdString());
        ref.SetSpreadType(row.choices.spread);
        ref.SetDayCardMethod(row.choices.method);
        ref.SetCard(row.choices.significator);

        int significator = 0;
        for (int slot = 1; slot <= magi::CARD_NB; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            const CardTile* tile = picture->tileAt(slot);
            // Each slot is compared with the engine's deck for the chosen spread, and the marked
            // tile is noted on the way. The slot stays 0 if no tile is marked.
            EXPECT_EQ(tile->card(), MagiInternals::deck(ref, slot, 3));
            if (tile->isMarked())
                significator = slot;
        }
        ASSERT_EQ(picture->tileAt(significator)->card(), ref.CurCard());
        // Slots count from 1, so the remainder is taken before the 1 is added: slot 47 leads to
        // 48, and the last slot leads round to slot 1. Mercury is the card that follows the
        // significator.
        const CardTile* mercury = picture->tileAt(significator % magi::CARD_NB + 1);
        EXPECT_EQ(mercury->card(), ref.Mer());
        EXPECT_TRUE(mercury->bottomText().startsWith("Mercury"))
            << mercury->bottomText().toStdString();
        EXPECT_TRUE(mercury->toolTip().startsWith(titleOf(ref.Mer()) + ": "))
            << mercury->toolTip().toStdString();
        EXPECT_TRUE(mercury->toolTip().contains("Direct Mercury"));
        for (int slot = 1; slot <= magi::CARD_NB; ++slot)
            if (picture->tileAt(slot)->card() == ref.VVen()) {
                // One card can hold several places, so the caption is searched for the name and
                // not compared as a whole.
                EXPECT_TRUE(picture->tileAt(slot)->bottomText().contains("Vertical Venus"));
            }

        // Row 1 runs from the right; the crown stands over columns 7, 6 and 5.
        window->resize(1000, 680);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const auto at = [&](int slot) { return picture->tileAt(slot)->geometry(); };
        // Slot 1 stands to the right of slot 2, and slot 8 starts the next row down, so a row
        // holds seven tiles. Slots 50 and 52 share their left edges with slots 7 and 5, and the
        // crown lies above the first full row.
        EXPECT_GT(at(1).left(), at(2).left());
        EXPECT_LT(at(1).top(), at(8).top());
        EXPECT_EQ(at(50).left(), at(7).left());
        EXPECT_EQ(at(52).left(), at(5).left());
        EXPECT_LT(at(50).top(), at(7).top());

        // The keyboard: from the significator one place left is the next card, Enter describes it.
        closer.clear();
        picture->tileAt(significator)->setFocus();
        QTest::keyClick(picture->tileAt(significator), Qt::Key_Left);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        // The card to the left is the next slot only inside a full row. In the last column there
        // is no tile further left in that row, and row 0 is the crown, which has its own layout.
        // For slot 47, the fifth of its row, the step leads to slot 48.
        if (magi::gridPlace(significator).column < magi::GRID_COLUMNS &&
            magi::gridPlace(significator).row > 0) {
            EXPECT_EQ(focused, mercury);
        }
        QTest::keyClick(focused, Qt::Key_Return);
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].window, "Form2");
        // The card is read from whichever tile has the focus, so the description is checked even
        // where the step to the left did not lead to Mercury.
        const int described = static_cast<CardTile*>(focused)->card();
        EXPECT_EQ(closer.shown()[0].text, "basic " + shortOf(described));
        EXPECT_TRUE(closer.shown()[0].heading.startsWith(titleOf(described) + ": "))
            << closer.shown()[0].heading.toStdString();
        window->close();
    }
}

// Uses a birthday for which the joker stands in many places, which shows the two ways a
// description is looked up: the birth card by its number, other places by the short name of the
// card.
TEST_F(WholeReadingWindows, EveryCardOfTheListsOpensItsDescription)
{
    auto window = open({"12/31/1980", {2000, 6, 1}, spYearly, sBC});
    QTableWidget* list = child<QTableWidget>(window.get(), "Reading");
    QTableWidget* periods = child<QTableWidget>(window.get(), "Periods");
    // Finds a row by how its label starts, so the test does not fix the order of the rows, and the
    // day card is found in spite of the period in its label.
    auto rowOf = [&](const QString& label) {
        return list->findItems(label, Qt::MatchStartsWith).value(0)->row();
    };
    struct Row {
        const char* name;
        QTableWidget* table;
        int row;
        QString title;
        QString text;
    };
    // Taken from the list itself. The value was compared with the tool in the first test; here
    // only the link from row to description is in question.
    const int dayCard = list->item(rowOf("Day Card"), 1)->text().toInt();
    const Row rows[] = {
        {"the joker as birth card, by number", list, rowOf("Birth Card"), "The Joker: Birth Card",
         "BCards 53"},
        {"the joker as a position", list, rowOf("Direct Mercury"), "The Joker: Direct Mercury",
         "basic JOK"},
        {"a period", periods, 0, "The Joker: Mercury Period", "basic JOK"},
        {"the day card", list, rowOf("Day Card"), titleOf(dayCard) + ": Day Card",
         "basic " + shortOf(dayCard)},
    };
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        closer.clear();
        // visualItemRect() gives coordinates in the viewport, and a row scrolled out of sight
        // would lie outside it. Scrolling first puts the centre of the cell where the click can
        // reach it.
        row.table->scrollToItem(row.table->item(row.row, 0));
        QTest::mouseClick(row.table->viewport(), Qt::LeftButton, {},
                          row.table->visualItemRect(row.table->item(row.row, 0)).center());
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].heading, row.title);
        EXPECT_EQ(closer.shown()[0].text, row.text);
        // Enter on the chosen row opens it again.
        row.table->setFocus();
        // The record was not cleared after the click, so the second opening brings the count to
        // two.
        QTest::keyClick(row.table, Qt::Key_Return);
        EXPECT_EQ(closer.shown().size(), 2u);
    }
}

// Where the joker holds every place, a row that opened its neighbour's description could not
// show: here every card differs from the next, and each row of both lists opens the reading's
// card on that row.
TEST_F(WholeReadingWindows, EachRowOpensItsOwnCardsDescription)
{
    // Unlike the joker's reading, this one tells neighbouring rows apart. Both lists are walked in
    // full, and the expected card comes from the tool for the same choices.
    const Choices choices{"3/17/1972", {2000, 6, 1}, spYearly, sBC};
    auto window = open(choices);
    const json j = tool(choices);
    const json day = tool(choices, sp7Day);
    const auto keys = listKeys();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Clears the record before each click, so a count of one belongs to the row just clicked and
    // an empty record means that this row opened nothing.
    auto click = [&](QTableWidget* table, int row) {
        closer.clear();
        table->scrollToItem(table->item(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, 0)).center());
    };

    QTableWidget* list = child<QTableWidget>(window.get(), "Reading");
    for (int r = 0; r < list->rowCount(); ++r) {
        const QString label = list->item(r, 0)->text();
        SCOPED_TRACE(label.toStdString());
        const bool dayRow = label.startsWith("Day Card");
        const int card = (dayRow ? day : j)[dayRow ? "CurDayCard" : keys.at(label)];
        click(list, r);
        // A place without a card must stay silent when it is clicked. The check also keeps card 0
        // away from titleOf(), which has no case for it.
        if (card == 0) {
            EXPECT_TRUE(closer.shown().empty());
            continue;
        }
        ASSERT_EQ(closer.shown().size(), 1u);
        // The heading leaves out the bracketed period of the day card's label; the other rows use
        // their label as it stands.
        EXPECT_EQ(closer.shown()[0].heading,
                  titleOf(card) + ": " + (dayRow ? QString("Day Card") : label));
        // Only the row labelled "Birth Card" is looked up by number. The other rows are looked up
        // by short name, even where they show the same card.
        EXPECT_EQ(closer.shown()[0].text, label == "Birth Card" ? "BCards " + QString::number(card)
                                                                : "basic " + shortOf(card));
    }

    QTableWidget* periods = child<QTableWidget>(window.get(), "Periods");
    ASSERT_EQ(periods->rowCount(), int(magi::PLANET_NB));
    for (int r = 0; r < periods->rowCount(); ++r) {
        const magi::PeriodInfo& period = magi::Periods[std::size_t(r)];
        SCOPED_TRACE(std::string(period.name));
        click(periods, r);
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].heading,
                  titleOf(j[cardKey(period)]) + ": " +
                      QString::fromLatin1(period.name.data(), period.name.size()) + " Period");
        EXPECT_EQ(closer.shown()[0].text, "basic " + shortOf(j[cardKey(period)]));
    }
}

// The month window's days against the reading tool's seven-day reading of each day alone.
TEST_F(WholeReadingWindows, MonthWindowShowsEachDaysOwnDayCard)
{
    struct Row {
        const char* name;
        std::string birthday;
        TDayCardMethod method;
        // Steps are made with the "previous" button, so the way back is tested too. Six steps from
        // June 2000 cross the new year and end in December 1999.
        int previous; // months stepped back from June 2000
        // Days of the month before birth. For a birthday on 6/10/2000 these are the first to the
        // ninth of June, nine tiles; the other two people were born long before their month.
        int emptyDays;
    };
    const Row rows[] = {
        {"June 2000, born in it", "6/10/2000", dcmQuadrate, 0, 9},
        {"combination, a month back", "3/17/1972", dcmCombination, 1, 0},
        {"solar, across the new year", "1/10/1980", dcmSolar, 6, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MonthWindow window;
        window.setInterpretationWindow(&form2);
        window.setPerson({QStringLiteral("Nell"), row.birthday, {}});
        // The window opens on the month of today, 6/1/2000 in this fixture, so the first tile is
        // the marked one and the second must not be.
        EXPECT_EQ(window.year(), 2000);
        EXPECT_EQ(window.month(), 6);
        EXPECT_TRUE(window.tileOf(1)->isMarked()) << "today is marked";
        EXPECT_FALSE(window.tileOf(2)->isMarked());
        child<QComboBox>(&window, "method")->setCurrentIndex(row.method);
        for (int i = 0; i < row.previous; ++i)
            QTest::mouseClick(child<QPushButton>(&window, "previous"), Qt::LeftButton);
        // Asked after the steps back, so it is the length of the month now on show: 30 for June,
        // 31 for May and for December.
        const int days = platform::DaysInMonth(window.year(), window.month());
        int empty = 0;
        for (int d = 1; d <= days; ++d) {
            const QDate date(window.year(), window.month(), d);
            SCOPED_TRACE(date.toString("M/d/yyyy").toStdString());
            const CardTile* tile = window.tileOf(d);
            EXPECT_EQ(tile->topText(), QString::number(d));
            // Strictly before: the day of birth already has a day card, and only earlier tiles
            // stay blank. They still show their day number, which is checked above for each day.
            if (date < QDate::fromString(QString::fromStdString(row.birthday), "M/d/yyyy")) {
                EXPECT_EQ(tile->card(), 0);
                EXPECT_TRUE(tile->bottomText().isEmpty());
                ++empty;
                continue;
            }
            // One run of the tool for each day, as a seven-day reading of that day alone. Card and
            // period therefore have to be right across the joins between weeks, where a month
            // worked out in one go could slip.
            const json one = tool({row.birthday, date, sp7Day, sBC, row.method});
            EXPECT_EQ(tile->card(), one["CurDayCard"].get<int>());
            EXPECT_EQ(tile->bottomText().toStdString(), one["CurPeriod"]);
        }
        // Makes sure that the branch for blank tiles was taken as often as the row says, and that
        // it was not taken for the two people born earlier.
        EXPECT_EQ(empty, row.emptyDays);
        QTest::mouseClick(window.tileOf(15), Qt::LeftButton);
        EXPECT_TRUE(window.tileOf(15)->isSelected());
        const int card15 = window.tileOf(15)->card();
        const QDate day15(window.year(), window.month(), 15);
        // The line has weekday, date, period and card, and the card's article is in lower case
        // inside the sentence, so the first letter of the title is replaced. For June the line
        // starts "Thursday, 6/15/2000: ". The weekday is taken from the English locale, whatever
        // the machine is set to.
        EXPECT_EQ(window.chosenLine(),
                  QStringLiteral("%1, %2: %3 day, %4")
                      .arg(QLocale(QLocale::English).dayName(day15.dayOfWeek()),
                           day15.toString("M/d/yyyy"), window.tileOf(15)->bottomText(),
                           titleOf(card15).replace(0, 1, "t")));
        EXPECT_TRUE(window.tileOf(15)->toolTip().endsWith(titleOf(card15).replace(0, 1, "t")));
        EXPECT_EQ(window.chosenMeaning(), "basic " + shortOf(card15));
        closer.clear();
        // The button acts on the day chosen by the click above, and its window has to name the
        // same card as the line and the tile.
        QTest::mouseClick(child<QPushButton>(&window, "description"), Qt::LeftButton);
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].heading, titleOf(card15) + ": Day Card");
        EXPECT_EQ(closer.shown()[0].text, "basic " + shortOf(window.tileOf(15)->card()));
    }
}

// Day 1 in the grid column under its weekday's heading, for a month that starts midweek and
// one that starts on a Sunday.
TEST_F(WholeReadingWindows, MonthWindowPutsTheFirstDayUnderItsWeekday)
{
    struct Row {
        const char* name;
        int month;
        // Columns count from 0 at Sunday. The first of June 2000 is a Thursday, column 4, and the
        // first of October 2000 is a Sunday, column 0, the edge case with no blank cells before
        // it.
        int column;
        QString heading;
    } rows[] = {
        {"June 2000", 6, 4, "Thu"},
        {"October 2000", 10, 0, "Sun"},
    };
    // One window serves both rows, so the second also checks that tiles laid out for June are
    // moved when October is chosen.
    MonthWindow window;
    window.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The picker's list starts at 0 for January, hence the month less one.
        child<QComboBox>(&window, "monthPicker")->setCurrentIndex(row.month - 1);
        ASSERT_EQ(window.month(), row.month);
        QGridLayout* grid = nullptr;
        int index = -1;
        // The window may hold several grid layouts. indexOf() answers -1 for a layout that does
        // not hold the tile, so the first one with an index from 0 up is the grid of the days.
        for (QGridLayout* layout : window.findChildren<QGridLayout*>())
            if ((index = layout->indexOf(window.tileOf(1))) >= 0) {
                grid = layout;
                break;
            }
        ASSERT_TRUE(grid);
        int gridRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // Row 0 of the grid holds the weekday headings, so the first week is row 1. The heading is
        // read from the column where the tile was found, which checks the label and the position
        // together.
        grid->getItemPosition(index, &gridRow, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(gridRow, 1) << "the first week";
        EXPECT_EQ(column, row.column);
        auto* heading = qobject_cast<QLabel*>(grid->itemAtPosition(0, column)->widget());
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->text(), row.heading);
        EXPECT_EQ(window.tileOf(1)->topText(), "1");
    }
}

// A window opens inside the screen; made smaller than all it holds, its buttons stay inside
// it and the rest scrolls.
TEST_F(WholeReadingWindows, ButtonsStayInSightWhenTheRestScrolls)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    // The same checks run on both windows, so the pointers are cast to their common base to fit in
    // one list.
    for (QWidget* window : {static_cast<QWidget*>(&reading), static_cast<QWidget*>(&month)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The available area leaves out panels and task bars, so the size is held against the room
        // a window can really use.
        const QSize screen = window->screen()->availableGeometry().size();
        EXPECT_TRUE(window->width() <= screen.width() && window->height() <= screen.height());
        // As on a small screen, or left small by the person.
        window->resize(480, 360);
        // Lets the layout react to the new size before positions are read; otherwise the buttons
        // could still be where the larger window had them.
        QCoreApplication::processEvents();
        for (const char* name : {"close", "print", "description"}) {
            // Searched directly and not through child(), which reports a missing widget as a
            // failure: a button on this list need not exist in both windows.
            auto* button = window->findChild<QPushButton*>(name);
            if (!button)
                continue;
            SCOPED_TRACE(name);
            // A button's own position is relative to its parent, which may be a nested widget, so
            // it is mapped to the window before it is compared with the window's rectangle.
            const QRect at(button->mapTo(window, QPoint()), button->size());
            EXPECT_TRUE(window->rect().contains(at));
        }
    }
}

// Covers the carry from one year to the next, the two pickers, and the keys on the days. Each step
// starts from the state the one before it left.
TEST_F(WholeReadingWindows, MonthWindowMovesByButtonsPickerAndKeys)
{
    MonthWindow window;
    window.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    QTest::mouseClick(child<QPushButton>(&window, "next"), Qt::LeftButton);
    EXPECT_EQ(window.month(), 7);
    // Index 11 is December, so the click on "next" that follows has to move on to January of 2001.
    child<QComboBox>(&window, "monthPicker")->setCurrentIndex(11);
    EXPECT_EQ(window.month(), 12);
    QTest::mouseClick(child<QPushButton>(&window, "next"), Qt::LeftButton);
    EXPECT_EQ(window.year(), 2001);
    EXPECT_EQ(window.month(), 1);
    // Changing the year keeps the month, so January stays chosen, at index 0 in the month picker.
    child<QSpinBox>(&window, "yearPicker")->setValue(1999);
    EXPECT_EQ(window.year(), 1999);
    EXPECT_EQ(child<QComboBox>(&window, "monthPicker")->currentIndex(), 0);

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.tileOf(10)->setFocus();
    // One row down is a week on: from the tenth to the seventeenth. Enter then chooses the day,
    // and the line names it with its weekday.
    QTest::keyClick(window.tileOf(10), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.tileOf(17));
    QTest::keyClick(window.tileOf(17), Qt::Key_Return);
    EXPECT_TRUE(window.tileOf(17)->isSelected());
    EXPECT_TRUE(window.chosenLine().startsWith("Sunday, 1/17/1999: "))
        << window.chosenLine().toStdString();
}

// The reading in words needs the content folder's texts and the pictures' own corners.
class ReadingInWords : public WholeReadingWindows {
protected:
    // The base class sets the small test folder; this replaces it with one holding the shipped
    // texts. The order matters, because the later assignment is the one that counts.
    void SetUp() override
    {
        WholeReadingWindows::SetUp();
        ProgDir = shipped.path();
    }

    // The paragraphs of the reading tool's written reading for the choices, each on one line,
    // without the title (the window's names the person) and the titles' rules.
    static QStringList toolParagraphs(const Choices& c)
    {
        // The same choices as in tool(), but asking for the written reading in place of JSON. The
        // cusp is not passed on, so choices with a cusp answer do not belong here.
        std::vector<std::string> args = {"--birthday",     c.birthday,
                                         "--today",        platform::DateToStr(platform::Today()),
                                         "--content",      ".",
                                         "--spread",       SpreadKeys[c.spread],
                                         "--significator", SignificatorKeys[c.significator],
                                         "--day-method",   MethodKeys[c.method],
                                         "--written"};
        if (c.date.isValid())
            args.insert(args.end(), {"--date", c.date.toString("M/d/yyyy").toStdString()});
        std::ostringstream out, err;
        EXPECT_EQ(cli::runReading(args, out, err), 0) << err.str();
        QStringList paragraphs;
        // A blank line ends a paragraph, and single line breaks are only wrapping. Joining the
        // lines and simplifying the blanks gives text that can be compared with the window's,
        // which wraps elsewhere.
        for (const QString& block : QString::fromStdString(out.str()).split("\n\n")) {
            QStringList lines = block.split('\n', Qt::SkipEmptyParts);
            lines.removeIf([](const QString& l) {
                // A line made up wholly of "=" or "-" is the rule under a title. Empty lines
                // cannot match by accident, because the split has already dropped them.
                return l.count('=') == l.size() || l.count('-') == l.size();
            });
            if (!lines.isEmpty())
                paragraphs << lines.join(' ').simplified();
        }
        // The first paragraph is the title, which differs from the window's on purpose. It is
        // removed after the rules are gone, so that exactly the title goes.
        paragraphs.removeFirst();
        return paragraphs;
    }

    support::ContentFolder shipped{support::ContentFolder::Shipped};
};

// Changes one choice after another while the words are on show and compares the text with the
// tool's after each. This tests that every one of these boxes leads to a rewrite of the words.
TEST_F(ReadingInWords, TheWordsViewFollowsEveryChoice)
{
    auto window = open({"3/17/1972", {2000, 6, 1}, spYearly, sBC});
    auto* views = child<QTabWidget>(window.get(), "views");
    auto* words = child<QTextEdit>(window.get(), "words");
    views->setCurrentWidget(words);
    struct Row {
        const char* name;
        // The changes add up: all rows act on the same window, in this order, so "now" lists the
        // earlier changes as well. A row moved or removed means that the choices after it have to
        // be corrected.
        std::function<void()> change;
        Choices now;
    };
    const Row rows[] = {
        {"as opened", [] {}, {"3/17/1972", {2000, 6, 1}, spYearly, sBC}},
        {"seven-day spread",
         [&] { child<QComboBox>(window.get(), "spread")->setCurrentIndex(sp7Day); },
         {"3/17/1972", {2000, 6, 1}, sp7Day, sBC}},
        {"the king as significator",
         [&] { child<QComboBox>(window.get(), "significator")->setCurrentIndex(sK); },
         {"3/17/1972", {2000, 6, 1}, sp7Day, sK}},
        {"solar day cards",
         [&] { child<QComboBox>(window.get(), "method")->setCurrentIndex(dcmSolar); },
         {"3/17/1972", {2000, 6, 1}, sp7Day, sK, dcmSolar}},
        {"another date",
         [&] {
             child<QDateEdit>(window.get(), "date")->setDate({2001, 1, 9});
         },
         {"3/17/1972", {2001, 1, 9}, sp7Day, sK, dcmSolar}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comparing starts right after the change. The words must be rewritten by the time the
        // box's handler returns, as nothing here waits for them.
        row.change();
        const QString shown = words->toPlainText().simplified();
        EXPECT_TRUE(shown.startsWith("The reading of Nell Vostra")) << shown.left(80).toStdString();
        // The heading names the person the tool is not told of: from the date on it agrees.
        for (const QString& paragraph : toolParagraphs(row.now))
            EXPECT_TRUE(shown.contains(paragraph.mid(std::max<qsizetype>(
                0, paragraph.startsWith("Born ") ? paragraph.indexOf(": ") : 0))))
                << paragraph.toStdString();
    }
    EXPECT_TRUE(closer.shown().empty());
}

// Walks the links of the words with Tab and opens them with Enter, the way they are reached
// without a mouse.
TEST_F(ReadingInWords, ACardInTheWordsOpensItsDescription)
{
    auto window = open({"12/31/1980", {2000, 6, 1}, spYearly, sBC});
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    child<QTabWidget>(window.get(), "views")->setCurrentIndex(1);
    auto* words = child<QTextEdit>(window.get(), "words");
    words->setFocus();
    // The first card is the first period's, titled with its place; its picture and its lead
    // are one stop for Tab, so the second Tab reaches the next period's (for the joker, the
    // Joker again).
    struct Row {
        int tabs;
        QString heading;
    };
    const Row rows[] = {{1, "The Joker: Mercury period"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tabs);
        closer.clear();
        // The number of Tab presses decides which link is reached. The cursor must stand at the
        // start of the document for the count to hold, which is why it is put back there at the
        // end of the loop.
        for (int i = 0; i < row.tabs; ++i)
            QTest::keyClick(words, Qt::Key_Tab);
        QTest::keyClick(words, Qt::Key_Return);
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].window, "Form2");
        EXPECT_EQ(closer.shown()[0].heading, row.heading);
        words->setFocus();
        // A cursor made from the document stands at its beginning. Setting it forgets the link
        // reached before, so the next Tab starts over from the first one.
        QTextCursor start(words->document());
        words->setTextCursor(start);
    }
    // The ruling card's link, by its short name.
    const int ruling =
        window->reading()
            .cards[std::size_t(
                std::find_if(window->reading().cards.begin(), window->reading().cards.end(),
                             [](const ReadingCard& c) { return c.label == "Ruling Card"; }) -
                window->reading().cards.begin())]
            .card;
    closer.clear();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(words, Qt::Key_Tab);
    QTest::keyClick(words, Qt::Key_Return);
    ASSERT_EQ(closer.shown().size(), 1u);
    EXPECT_TRUE(closer.shown()[0].heading.startsWith(titleOf(ruling) + ": "))
        << closer.shown()[0].heading.toStdString();
}

// A description opened from a place starts with what the card brings there, not with what it
// means anywhere: each list, the spread, a period, the day and the words.
TEST_F(ReadingInWords, ADescriptionOpensWithTheCardsWordsForItsPlace)
{
    // Takes the expected paragraphs straight from the shared texts, by card and place, and then
    // opens the same card from the tables, the spread picture and the words.
    const Choices choices{"3/17/1972", {2000, 6, 1}, spYearly, sBC};
    auto window = open(choices);
    const magi::ReadingTexts& texts = readingTexts();
    const WholeReading& reading = window->reading();
    // Looks a card up by its label in the reading the window shows, so no card number is written
    // into the test. The label has to be one of the reading.
    auto cardAt = [&](const QString& label) {
        return std::find_if(reading.cards.begin(), reading.cards.end(),
                            [&](const ReadingCard& c) { return c.label == label; })
            ->card;
    };
    // The card's own words for a place in the yearly spread. The spread is fixed here and has to
    // match the one in the choices above.
    auto own = [&](const QString& label, magi::Place place) {
        return QString::fromStdString(texts.inPlace(cardAt(label), place, spYearly));
    };
    // The second source of opening words, used for the moon card and the birth card. Note the
    // order of the arguments: the place comes first and the card last, the other way round from
    // inPlace().
    auto line = [&](const QString& label, magi::Place place) {
        return QString::fromStdString(texts.placeText(place, spYearly, cardAt(label)));
    };
    QTableWidget* list = child<QTableWidget>(window.get(), "Reading");
    QTableWidget* periods = child<QTableWidget>(window.get(), "Periods");
    auto rowOf = [&](const QString& label) {
        return list->findItems(label, Qt::MatchStartsWith).value(0)->row();
    };
    struct Row {
        QString label;
        QTableWidget* table;
        int row;
        QString first;
        QString second; // the card's general meaning, but for the Birth Card's own words
    };
    const int venus = cardAt("Direct Venus");
    const int birth = cardAt("Birth Card");
    const auto meaning = [&](int card) { return QString::fromStdString(texts.cardMeaning(card)); };
    // The first text is what the card brings to the place, the second its general meaning; the
    // birth card's second is the first paragraph of its own text. Row 1 of the periods is Venus,
    // as the count starts at 0 with Mercury, and must open with the same words as the Venus row of
    // the list.
    const Row rows[] = {
        {"Direct Venus", list, rowOf("Direct Venus"), own("Direct Venus", magi::Place::Venus),
         meaning(venus)},
        {"Long Range Card", list, rowOf("Long Range Card"),
         own("Long Range Card", magi::Place::LongRange), meaning(cardAt("Long Range Card"))},
        {"Pluto", list, rowOf("Pluto"), own("Pluto", magi::Place::Pluto), meaning(cardAt("Pluto"))},
        {"Moon Card", list, rowOf("Moon Card"), line("Moon Card", magi::Place::Moon),
         meaning(cardAt("Moon Card"))},
        {"Birth Card", list, rowOf("Birth Card"), line("Birth Card", magi::Place::BirthCard),
         QString::fromStdString(texts.birthCardText(birth).front())},
        {"Day Card", list, rowOf("Day Card"),
         QString::fromStdString(texts.dayCardText(reading.dayCard)), meaning(reading.dayCard)},
        {"Venus Period", periods, 1, own("Direct Venus", magi::Place::Venus), meaning(venus)},
    };
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label.toStdString());
        closer.clear();
        row.table->scrollToItem(row.table->item(row.row, 0));
        QTest::mouseClick(row.table->viewport(), Qt::LeftButton, {},
                          row.table->visualItemRect(row.table->item(row.row, 0)).center());
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_TRUE(closer.shown()[0].heading.endsWith(": " + row.label))
            << closer.shown()[0].heading.toStdString();
        const QStringList paragraphs = closer.shown()[0].text.split("\n\n");
        // The two paragraphs are read by index below, so a text with fewer than two has to end the
        // test here.
        ASSERT_GE(paragraphs.size(), 2);
        EXPECT_EQ(paragraphs[0], row.first);
        EXPECT_EQ(paragraphs[1], row.second);
    }

    // The spread's tile of the Venus card, which may hold other places too, tells it as Venus.
    auto* picture = child<SpreadPicture>(window.get(), "picture");
    // The tile is found by its card and not by a slot number. The heading may list further places
    // beside Venus, so it is only searched, while the text has to begin with the words for Venus.
    for (int slot = 1; slot <= magi::CARD_NB; ++slot)
        if (picture->tileAt(slot)->card() == venus) {
            closer.clear();
            picture->tileAt(slot)->setFocus();
            QTest::keyClick(picture->tileAt(slot), Qt::Key_Return);
            ASSERT_EQ(closer.shown().size(), 1u);
            EXPECT_TRUE(closer.shown()[0].heading.contains("Direct Venus"));
            EXPECT_TRUE(closer.shown()[0].text.startsWith(own("Direct Venus", magi::Place::Venus)));
        }

    // The words' first card is the Mercury period's.
    child<QTabWidget>(window.get(), "views")->setCurrentIndex(1);
    auto* words = child<QTextEdit>(window.get(), "words");
    words->setFocus();
    closer.clear();
    QTest::keyClick(words, Qt::Key_Tab);
    QTest::keyClick(words, Qt::Key_Return);
    ASSERT_EQ(closer.shown().size(), 1u);
    EXPECT_TRUE(closer.shown()[0].text.startsWith(own("Direct Mercury", magi::Place::Mercury)));
}

// A screen reader hears each card's link by its place and card, once a card, and the next Tab
// after the last leaves the words.
TEST_F(ReadingInWords, TabNamesEachCardOnceThenLeavesTheWords)
{
    // Collects what is announced at each Tab and compares it with the cards found in the written
    // reading itself, one for one and in order.
    auto window = open({"3/17/1972", {2000, 6, 1}, spYearly, sBC});
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    child<QTabWidget>(window.get(), "views")->setCurrentIndex(1);
    auto* words = child<QTextEdit>(window.get(), "words");
    words->setFocus();
    // Puts the cursor at the very start, so that the first Tab reaches the first link.
    QTest::keyClick(words, Qt::Key_Home, Qt::ControlModifier);
    QStringList heard;
    // Runs until the focus leaves the words. The limit of 100 ends the loop if it never does, and
    // the check after the loop then fails instead of the test hanging.
    for (int guard = 0; guard < 100 && QApplication::focusWidget() == words; ++guard) {
        QTest::keyClick(words, Qt::Key_Tab);
        // The last Tab moves the focus away, and the description left from the link before must
        // not be counted again.
        if (QApplication::focusWidget() == words)
            heard << words->accessibleDescription().trimmed();
    }
    EXPECT_NE(QApplication::focusWidget(), words);
    QStringList cards;
    // The expected list takes the lead paragraphs that name a card, one entry for each. Leads with
    // card 0 tell of a place without a card and have no link to stop at.
    for (const magi::WrittenSection& section : window->reading().written->sections)
        for (const magi::WrittenParagraph& paragraph : section.paragraphs)
            if (paragraph.kind == magi::WrittenParagraph::Kind::Lead && paragraph.card != 0)
                cards << QString::fromStdString(magi::fullName(paragraph.card));
    // Both lists are walked with one index below, so their lengths have to agree first. A card
    // announced twice, for its picture and again for its lead, would show up here.
    ASSERT_EQ(heard.size(), cards.size()) << heard.join(" | ").toStdString();
    for (int i = 0; i < heard.size(); ++i)
        EXPECT_TRUE(heard[i].endsWith(cards[i] + ", link")) << heard[i].toStdString();
    EXPECT_EQ(heard.value(0), "Mercury period: the Ten of Hearts, link");
}

// The words take the longest to write; a window showing the spread does not write them.
TEST_F(ReadingInWords, TheWordsAreWrittenWhenTheirTabIsShown)
{
    // Checks both sides of the delay: the text stays empty until its tab is first shown, and a
    // later change made behind another tab leaves the old text in place until the words are shown
    // again.
    auto window = open({"3/17/1972", {2000, 6, 1}, spYearly, sBC});
    auto* views = child<QTabWidget>(window.get(), "views");
    auto* words = child<QTextEdit>(window.get(), "words");
    EXPECT_TRUE(words->toPlainText().isEmpty());
    child<QComboBox>(window.get(), "spread")->setCurrentIndex(sp7Day);
    EXPECT_TRUE(words->toPlainText().isEmpty());
    views->setCurrentWidget(words);
    EXPECT_TRUE(words->toPlainText().contains("in the seven-day spread"));
    views->setCurrentIndex(0);
    child<QComboBox>(window.get(), "spread")->setCurrentIndex(spLife);
    // The life spread is already chosen, but the words are hidden, so they still tell of the
    // seven-day spread. Coming back to the tab brings them up to date.
    EXPECT_TRUE(words->toPlainText().contains("in the seven-day spread"));
    views->setCurrentWidget(words);
    EXPECT_TRUE(words->toPlainText().contains("in the life spread"))
        << words->toPlainText().left(300).toStdString();
}

// Outside the main window's blue boxes a card's corners take the colour behind them.
TEST_F(ReadingInWords, CardCornersAreClearOutsideTheMainWindow)
{
    const QRgb blue = qRgb(0, 0, 255);
    // Counts the pixels that are exactly this blue. The conversion to one format makes the values
    // comparable, whatever format the picture came in; a clear pixel does not equal an opaque
    // blue.
    auto blues = [blue](const QImage& image) {
        int count = 0;
        const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                count += rgb.pixel(x, y) == blue ? 1 : 0;
        return count;
    };
    // Number 53 is the joker, the highest card these tests use.
    for (int card : {1, 32, 53}) {
        SCOPED_TRACE(card);
        // The main window's 1x picture keeps its blue corners.
        EXPECT_EQ(CardPictures::of(card).pixel(0, 0), blue);
        // The cut-out has to keep the size of the picture at each scale, have clear corners at two
        // opposite ends, and hold no blue at all.
        for (qreal ratio : {1.0, 2.0, 3.0}) {
            SCOPED_TRACE(ratio);
            const QImage own = CardPictures::of(card, ratio);
            const QImage clear = CardPictures::cutOut(card, ratio);
            ASSERT_EQ(clear.size(), own.size());
            EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(clear.pixel(clear.width() - 1, clear.height() - 1)), 0);
            EXPECT_EQ(blues(clear), 0);
            // Only the corners change: the middle and the edges' middles are the picture's own.
            for (const QPoint at : {QPoint(own.width() / 2, own.height() / 2),
                                    QPoint(0, own.height() / 2), QPoint(own.width() / 2, 0)})
                EXPECT_EQ(clear.pixel(at), own.pixel(at) | 0xFF000000u);
        }
    }
    // A tile on the window's grey: no blue where the corners were.
    CardTile tile;
    // The tile is drawn whole and then searched for the blue, which checks that the card is
    // painted from the cut-out and not from the picture with its corners.
    tile.setPalette(QPalette(QColor(0xC0, 0xC0, 0xC0)));
    tile.setAutoFillBackground(true);
    tile.setCard(32);
    tile.resize(120, 160);
    EXPECT_EQ(blues(tile.grab().toImage()), 0);
}
// Adds a window that is already open and a folder for its files. The save dialog is replaced by a
// function that answers with target, so a test names the file first and then calls save().
class ReadingOnPaper : public ReadingInWords {
protected:
    void SetUp() override
    {
        ReadingInWords::SetUp();
        window = open({"3/17/1972", {2000, 6, 1}, spYearly, sBC});
        // The function reads target when the button is pressed, not when it is set here. An empty
        // target is the answer of a cancelled dialog.
        window->setSaveRunner([this](QWidget*, const QString&) { return target; });
    }

    void save() { QTest::mouseClick(child<QPushButton>(window.get(), "save"), Qt::LeftButton); }
    static int pages(const QString& pdf)
    {
        // Takes the first word after "Pages:" in pdfinfo's output. If the file is missing or
        // cannot be read there is no such line, and the result is 0.
        const QString info = support::toolOutput(PDFINFO, {pdf});
        return info.section("Pages:", 1).simplified().section(' ', 0, 0).toInt();
    }

    QTemporaryDir folder;
    QString target;
    // Declared after folder, so it is destroyed first and the window is gone before its files are
    // removed. It also has to go before form2, which the base class holds.
    std::unique_ptr<ReadingWindow> window;
};

// Words as a page's text extraction compares: without blanks or hyphens, which a line's end
// may add or take away.
QString bare(QString text)
{
    // Has to be applied to both sides of a comparison. "Day Cards for June 2000" becomes
    // "DayCardsforJune2000", and a word split with a hyphen at a line's end matches the whole one.
    // The non-breaking space is named on its own in the pattern.
    return text.remove(QRegularExpression("[\\s\\x{a0}\\-]"));
}

// The pages' text without the running head and the page numbers.
QString pdfText(const QString& pdf)
{
    // The head and the page number would otherwise stand in the middle of a paragraph that runs
    // over a page end, and it could not be found. They are recognised by their line breaks, so
    // they have to go before bare() removes those.
    QString text = support::toolOutput(PDFTOTEXT, {pdf, "-"});
    text.remove(QRegularExpression("The reading of [^\\n]*\\n"));
    text.remove(QRegularExpression("Read for [^\\n]*\\n"));
    text.remove(QRegularExpression("\\nPage \\d+ of \\d+\\n"));
    return bare(text);
}

TEST_F(ReadingOnPaper, PdfHoldsTheWrittenReadingThenTheSpreadThenTheMonth)
{
    target = folder.filePath("reading.pdf");
    save();
    ASSERT_TRUE(closer.shown().empty()) << closer.texts().join("\n").toStdString();
    const int withMonth = pages(target);
    const QString text = pdfText(target);
    ASSERT_TRUE(window->reading().written);
    // The position up to which the text has been matched. Each paragraph is searched for from
    // there on, so one printed too early is not found. A miss gives -1 and fails, and the larger
    // of the two values keeps the place for the paragraphs that follow.
    int at = 0;
    for (const magi::WrittenSection& section : window->reading().written->sections)
        for (const magi::WrittenParagraph& paragraph : section.paragraphs) {
            const QString words = bare(QString::fromStdString(paragraph.text));
            const int found = int(text.indexOf(words, at));
            EXPECT_GE(found, at) << "in order: " << paragraph.text;
            at = std::max(at, found);
        }
    // Searched from the start of the text, not from the last position, so each of these must
    // appear for the first time after everything before it.
    for (const char* expected : {"The Spread", "Day Cards for June 2000", "Saturday"}) {
        EXPECT_GT(text.indexOf(bare(expected)), at) << expected << " after the words";
        at = std::max(at, int(text.indexOf(bare(expected))));
    }
    // Every page is numbered and names the person at its head.
    const QString raw = support::toolOutput(PDFTOTEXT, {target, "-"});
    // Once in the head of each page and once more as the title, hence one more than the number of
    // pages.
    EXPECT_EQ(raw.count("The reading of Nell Vostra"), withMonth + 1);
    // Both places hold the same marker, so a single arg() fills them with the same number: the
    // last page of three would read "Page 3 of 3".
    EXPECT_TRUE(raw.contains(QStringLiteral("Page %1 of %1").arg(withMonth)));

    child<QCheckBox>(window.get(), "monthPage")->setChecked(false);
    // Saves over the same file. Without the month page exactly one page fewer must be left, and
    // its title must be gone.
    save();
    EXPECT_EQ(pages(target), withMonth - 1);
    EXPECT_FALSE(pdfText(target).contains(bare("Day Cards for June 2000")));
}

// Every text box and picture box of a PDF's pages as poppler places them, by page.
struct PageBoxes {
    // The box at an index belongs to the string in words at the same index; boxesOf() fills the
    // two together. Pictures have a list of their own with no text to it.
    std::vector<QRectF> texts;
    std::vector<QRectF> pictures;
    QStringList words;
};
std::vector<PageBoxes> boxesOf(const QString& pdf)
{
    // Has pdftohtml write its XML into a folder that is deleted on return, and reads the boxes
    // from there. With a zoom of 1 the numbers stay in the scale of the page.
    QTemporaryDir out;
    support::toolOutput(PDFTOHTML, {"-xml", "-q", "-zoom", "1", pdf, out.filePath("pages")});
    QFile xml(out.filePath("pages.xml"));
    EXPECT_TRUE(xml.open(QIODevice::ReadOnly)) << pdf.toStdString();
    const QString all = QString::fromUtf8(xml.readAll());
    // The groups are the kind, top, left, width, height and, for a text, what it holds. Top comes
    // before left in the XML while QRectF wants left first, so the captures are used out of order
    // below.
    static const QRegularExpression box(
        R"re(<(image|text) top="(-?[\d.]+)" left="(-?[\d.]+)" width="([\d.]+)" height="([\d.]+)"[^>]*>(?:(.*?)</text>)?)re");
    std::vector<PageBoxes> pages;
    const QStringList chunks = all.split("<page ");
    // Starts at 1 because the piece before the first page tag is only the head of the XML file.
    for (qsizetype c = 1; c < chunks.size(); ++c) {
        PageBoxes& page = pages.emplace_back();
        for (const QRegularExpressionMatch& m : box.globalMatch(chunks[c])) {
            const QRectF r(m.captured(3).toDouble(), m.captured(2).toDouble(),
                           m.captured(4).toDouble(), m.captured(5).toDouble());
            if (m.captured(1) == "image") {
                page.pictures.push_back(r);
            } else {
                page.texts.push_back(r);
                // Text may contain markup for bold or links, which is taken out so that words can
                // be compared plainly. The line is what keeps words in step with texts.
                page.words << QString(m.captured(6)).remove(QRegularExpression("<[^>]*>"));
            }
        }
    }
    return pages;
}

// The pages of two readings, one of them the joker's: no words over a picture, one title, each
// page numbered of the whole, and a card's lead on the page of what it says first.
TEST_F(ReadingOnPaper, PagesKeepWordsClearOfPicturesAndLeadsWithTheirWords)
{
    for (const char* birthday : {"3/17/1972", "12/31/1980"}) {
        SCOPED_TRACE(birthday);
        // Replaces the window of the fixture, and with it the answer given for the save dialog, so
        // that has to be set again before saving.
        window = open({birthday, {2000, 6, 1}, spYearly, sBC});
        window->setSaveRunner([this](QWidget*, const QString&) { return target; });
        target = folder.filePath("reading.pdf");
        save();
        // An aid for looking at the result: with KEEP_PDF set, each file is copied under that
        // prefix. The first digit of the birthday, 3 or 1, tells the two apart.
        if (qEnvironmentVariableIsSet("KEEP_PDF"))
            QFile::copy(target, qEnvironmentVariable("KEEP_PDF") + birthday[0] + ".pdf");
        ASSERT_TRUE(closer.shown().empty()) << closer.texts().join("\n").toStdString();
        const QString info = support::toolOutput(PDFINFO, {target});
        EXPECT_TRUE(info.contains(QRegularExpression("Title: +The reading of Nell Vostra\n")))
            << info.toStdString();
        const int count = pages(target);
        const std::vector<PageBoxes> boxes = boxesOf(target);
        // The boxes are read by page number below, so the two tools have to agree on the number of
        // pages.
        ASSERT_EQ(int(boxes.size()), count);
        QStringList pageTexts;
        for (int page = 1; page <= count; ++page) {
            SCOPED_TRACE(page);
            const PageBoxes& on = boxes[std::size_t(page - 1)];
            EXPECT_TRUE(on.words.contains(QStringLiteral("Page %1 of %2").arg(page).arg(count)))
                << on.words.join(" | ").toStdString();
            // Each text box is made one unit smaller on all sides before the test, so boxes that
            // only touch or overlap by a hair's breadth are let through.
            for (std::size_t t = 0; t < on.texts.size(); ++t)
                for (const QRectF& picture : on.pictures)
                    EXPECT_FALSE(on.texts[t].adjusted(1, 1, -1, -1).intersects(picture))
                        << '"' << on.words[int(t)].toStdString() << "\" over a picture";
            // Words that name no card stand below the card before, not beside its picture.
            for (std::size_t t = 0; t < on.texts.size(); ++t) {
                if (!on.words[int(t)].contains("no card lies there"))
                    continue;
                for (const QRectF& picture : on.pictures) {
                    // Only top and bottom are compared, so any shared height counts, even if the
                    // text stands well to the side of the picture.
                    EXPECT_FALSE(on.texts[t].top() < picture.bottom() &&
                                 on.texts[t].bottom() > picture.top())
                        << on.words[int(t)].toStdString();
                }
            }
            const QString p = QString::number(page);
            // Each page is extracted on its own, so that a text can be traced to the page it
            // stands on.
            pageTexts << bare(support::toolOutput(PDFTOTEXT, {"-f", p, "-l", p, target, "-"}));
        }
        // Finds the page by the first 40 characters left after bare(), so a long paragraph that
        // runs on to another page counts for the page where it begins. The answer counts from 0,
        // or is -1 if no page has it.
        auto pageOf = [&](const std::string& text) {
            const QString start = bare(QString::fromStdString(text)).left(40);
            for (int i = 0; i < pageTexts.size(); ++i)
                if (pageTexts[i].contains(start))
                    return i;
            return -1;
        };
        for (const magi::WrittenSection& section : window->reading().written->sections) {
            if (!section.paragraphs.empty()) {
                // A title must not be left alone at the foot of a page, away from its first
                // paragraph.
                EXPECT_EQ(pageOf(section.title), pageOf(section.paragraphs.front().text))
                    << section.title;
            }
            // Stops one short of the end, because each lead is compared with the paragraph after
            // it. Leads without a card are left out.
            for (std::size_t i = 0; i + 1 < section.paragraphs.size(); ++i)
                if (section.paragraphs[i].kind == magi::WrittenParagraph::Kind::Lead &&
                    section.paragraphs[i].card != 0) {
                    EXPECT_EQ(pageOf(section.paragraphs[i].text),
                              pageOf(section.paragraphs[i + 1].text))
                        << section.paragraphs[i].text;
                }
        }
    }
}

// The weekday printed over the column where day 1 of the month page stands, read back from
// the words' places on the page, the last.
QString printedWeekdayOfDayOne(const QString& pdf, int page)
{
    const QString last = QString::number(page);
    // With -bbox the words come with their coordinates, which is what tells the columns of the
    // grid apart.
    const QString boxes =
        support::toolOutput(PDFTOTEXT, {"-f", last, "-l", last, "-bbox", pdf, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    const QStringList weekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    std::map<QString, double> centres;
    std::optional<double> one;
    // The names give the middle of each column, and the first word that is exactly "1" gives the
    // day. For the day the left edge is kept, since the number need not stand in the middle of its
    // cell.
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        const double left = m.captured(1).toDouble(), right = m.captured(2).toDouble();
        if (weekdays.contains(m.captured(3)))
            centres[m.captured(3)] = (left + right) / 2;
        else if (m.captured(3) == "1" && !one)
            one = left;
    }
    // Answers with a sentence and not with an error, so the failing comparison shows what was
    // wrong with the page.
    if (centres.size() != 7 || !one)
        return QStringLiteral("no month grid on the last page");
    // Seven middles have six gaps between them. With Sunday at 100 and Saturday at 700 a column is
    // 100 wide, and a "1" at 460 falls into Thursday's, which runs from 450 up to but not
    // including 550.
    const double width = (centres["Saturday"] - centres["Sunday"]) / 6;
    for (const QString& name : weekdays)
        if (*one >= centres[name] - width / 2 && *one < centres[name] + width / 2)
            return name;
    return QStringLiteral("no column");
}

// Day 1 under its weekday on the month page, for a month that starts midweek and one that
// starts on a Sunday.
TEST_F(ReadingOnPaper, TheMonthsFirstDayStandsUnderItsWeekday)
{
    struct Row {
        const char* name;
        // October's row uses the fifteenth, so the page has to start at the first of the month and
        // not at the date chosen.
        QDate date;
        QString weekday;
    } rows[] = {
        {"June 2000", {2000, 6, 1}, "Thursday"},
        {"October 2000", {2000, 10, 15}, "Sunday"},
    };
    target = folder.filePath("reading.pdf");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        child<QDateEdit>(window.get(), "date")->setDate(row.date);
        save();
        EXPECT_EQ(printedWeekdayOfDayOne(target, pages(target)), row.weekday);
    }
}

TEST_F(ReadingOnPaper, CardPicturesPrintSharpWithClearCorners)
{
    target = folder.filePath("reading.pdf");
    save();
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList lines = support::toolOutput(PDFIMAGES, {"-list", target}).split('\n').mid(2);
    int cards = 0;
    for (const QString& line : lines) {
        // Blanks are reduced to one before the split, so the fields count by the heads quoted
        // above: 2 is the type, 3 and 4 the size in pixels, 8 the encoding, 12 and 13 the
        // resolution on paper.
        const QStringList f = line.simplified().split(' ');
        // Passes over the empty piece after the last line break, which has no fields to read.
        if (f.size() < 14)
            continue;
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(f[3] + "x" + f[4], "213x288") << "the largest pictures";
        // Either of these would mean the card was put through a photographic compression, which
        // can smear its lines and letters.
        EXPECT_NE(f[8], "jpeg");
        EXPECT_NE(f[8], "jpx");
        EXPECT_GE(f[12].toInt(), 250);
        EXPECT_GE(f[13].toInt(), 250);
        // A picture with clear parts is listed together with a mask on a line of its own, so only
        // lines of the type "image" are counted as cards. The spread alone needs 52.
        cards += f[2] == "image" ? 1 : 0;
    }
    EXPECT_GE(cards, 52);

    // No page shows the main window's blue.
    QTemporaryDir shots;
    // Draws the pages as pictures and searches them for the blue. The list above tells of the
    // stored images, this tells what would be seen, with the masks applied.
    support::toolOutput(PDFTOPPM, {"-r", "100", "-png", target, shots.filePath("page")});
    const QStringList pngs = QDir(shots.path()).entryList({"page*.png"});
    EXPECT_EQ(pngs.size(), pages(target));
    for (const QString& png : pngs) {
        SCOPED_TRACE(png.toStdString());
        const QImage page = QImage(shots.filePath(png)).convertToFormat(QImage::Format_RGB32);
        int blue = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                blue += page.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
        EXPECT_EQ(blue, 0);
    }
}

TEST_F(ReadingOnPaper, PrintingGivesTheSamePages)
{
    target = folder.filePath("printed.pdf");
    // Stands in for the print dialog: it turns the printer into a PDF writer, names the file and
    // returns true, the answer of a person who presses Print.
    window->printDialog().setRunner([this](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    });
    QTest::mouseClick(child<QPushButton>(window.get(), "print"), Qt::LeftButton);
    EXPECT_GE(pages(target), 3);
    EXPECT_TRUE(pdfText(target).contains(bare("Your Birth Card is the Six of Diamonds.")));
}

// A file written shows nowhere on screen, so a screen reader is told of it at the control the
// focus comes back to.
TEST_F(ReadingOnPaper, EachFileWrittenIsTold)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    target = folder.filePath("reading.pdf");
    // A second file in the same folder. Each message is expected to give the bare file name,
    // without the folder.
    const QString calendar = folder.filePath("year.ics");
    struct Row {
        const char* button;
        QString told;
    };
    const Row rows[] = {{"save", "Saved the reading as reading.pdf"},
                        {"exportCalendar", "Saved the calendar as year.ics"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // Only the calendar button leads to this dialog; the save button gets its answer from the
        // function set in SetUp().
        closer.inside("SaveCalendar", [&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(calendar);
            dialog.accept();
        });
        auto* button = child<QPushButton>(window.get(), row.button);
        // The button gets the focus and is pressed with the space bar, as the message is expected
        // at the control that had the focus when the file was written.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_TRUE(closer.messages().empty()) << closer.texts().join("\n").toStdString();
        // The window behind a dialog gets the focus back later; the news waits for it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        button->setFocus(Qt::OtherFocusReason);
        // The message is set some time after the focus is back, so the test waits for it instead
        // of reading it at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->accessibleDescription() == row.told; }))
            << button->accessibleDescription().toStdString();
        closer.clear();
    }
}

// Printed to a file and saved as PDF, the reading lays out the same pages, and every word
// stands at least 15 mm inside the sheet's edges, where no printer clips it.
TEST_F(ReadingOnPaper, PrintAndPdfLayOutTheSamePagesInsideWideMargins)
{
    const QString printed = folder.filePath("printed.pdf");
    window->printDialog().setRunner([&printed](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // The paper is set explicitly, so the page count does not depend on the default of the
        // machine's printer.
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    QTest::mouseClick(child<QPushButton>(window.get(), "print"), Qt::LeftButton);
    target = folder.filePath("saved.pdf");
    save();
    ASSERT_TRUE(closer.shown().empty()) << closer.texts().join("\n").toStdString();
    EXPECT_EQ(pages(printed), pages(target));
    // 25.4 mm make an inch and 72 points do too, so 15 mm are about 42.5 points, the unit of the
    // boxes below.
    constexpr double Least = 15 / 25.4 * 72; // in points
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re");
    for (const QString& pdf : {printed, target}) {
        SCOPED_TRACE(pdf.toStdString());
        const QString boxes = support::toolOutput(PDFTOTEXT, {"-bbox", pdf, "-"});
        const QRegularExpressionMatch sheet = page.match(boxes);
        ASSERT_TRUE(sheet.hasMatch());
        const double width = sheet.captured(1).toDouble(), height = sheet.captured(2).toDouble();
        // The start values are the wrong way round on purpose: the smallest left begins at the
        // full width and the largest right at 0, so the first word replaces them. A page without
        // words would fail the checks that follow.
        double left = width, top = height, right = 0, bottom = 0;
        // Runs over the words of all pages together, head and page number included, and keeps the
        // outermost edge on each side.
        for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
            left = std::min(left, m.captured(1).toDouble());
            top = std::min(top, m.captured(2).toDouble());
            right = std::max(right, m.captured(3).toDouble());
            bottom = std::max(bottom, m.captured(4).toDouble());
        }
        EXPECT_GE(left, Least);
        EXPECT_GE(top, Least);
        EXPECT_LE(right, width - Least);
        EXPECT_LE(bottom, height - Least);
    }
}

TEST_F(ReadingOnPaper, ACancelledDialogWritesNothing)
{
    // The empty name is what the save dialog gives when it is cancelled.
    target.clear();
    save();
    // The printer is fully prepared before the dialog is refused, so pages printed in spite of the
    // refusal would leave a file to be found.
    window->printDialog().setRunner([](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("should-not-exist.pdf");
        return false;
    });
    QTest::mouseClick(child<QPushButton>(window.get(), "print"), Qt::LeftButton);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(content.path() + "should-not-exist.pdf"));
    EXPECT_TRUE(closer.shown().empty());
}

TEST_F(ReadingOnPaper, AnUnwritablePlaceIsNamedAndTheEarlierFileStaysWhole)
{
    target = folder.filePath("reading.pdf");
    {
        // The block closes the file before the window tries to replace it, so its contents are on
        // disk by then.
        QFile earlier(target);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the earlier reading");
    }
    // A folder nothing may be written to; root passes over permissions, not over immutability.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Finds out whether the permissions really hold. If a file can still be made here, the test
    // runs with rights that pass over them, and the folder has to be locked by its immutable flag
    // instead.
    QFile probe(folder.filePath("probe"));
    const bool immutable = probe.open(QIODevice::WriteOnly);
    if (immutable) {
        probe.remove();
        // Setting the flag needs both the right and a file system that knows it. Where that fails
        // there is no unwritable place to test, so the test is skipped.
        if (QProcess::execute("chattr", {"+i", folder.path()}) != 0)
            GTEST_SKIP() << "this folder cannot be made unwritable";
    }
    save();
    // The flag goes first, because an immutable folder does not accept new permissions either.
    // Both must be undone, or the temporary folder could not be deleted.
    if (immutable)
        QProcess::execute("chattr", {"-i", folder.path()});
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_EQ(closer.shown().size(), 1u);
    EXPECT_EQ(closer.shown()[0].text, "Unable to write to " + target);
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "the earlier reading");
    // The list has to be exactly this one file, so a partly written file left beside it would fail
    // the test as well.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"reading.pdf"});
}

} // namespace

namespace {

// The main window's menu bar, as a person reaches it from the keyboard.
TEST_F(WholeReadingWindows, MenuShortcutsOpenEachWindow)
{
    // The birthday lies on a cusp, so the main window asks for the sign. The file and the answer
    // to the question are both ready before the form is made.
    content.write("Pellora.ini", "[Main]\nName=Ansel\nBirthday=10/23/1980\n");
    closer.inside("GetRuler", [](QDialog& cusp) { // Scorpio: Pluto rules
        cusp.findChildren<QRadioButton*>()[1]->click();
        cusp.findChild<QPushButton*>(control::CuspDone)->click();
    });
    TForm1 form;
    form.setInterpretationWindow(&form2);
    int catalogue = 0;
    // Counts how often the information dialog is asked for, in place of opening it.
    form.setInformationDialogs([&catalogue] { ++catalogue; }, {});
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(form.Magi1.Planet(), "Pluto");

    // The client area keeps its size and places below the bar.
    const QWidget* bar = form.findChild<QMenuBar*>("MenuBar");
    const QWidget* client = form.findChild<QWidget*>("Client");
    // The client area starts right under the menu bar and keeps its 498 by 388, while the window
    // grows by the height of the bar. The Go button's place is given relative to its parent, so it
    // does not move.
    EXPECT_EQ(client->geometry(), QRect(0, bar->height(), 498, 388));
    EXPECT_EQ(form.size(), QSize(498, 388 + bar->height()));
    EXPECT_EQ(form.findChild<QWidget*>(control::Go)->geometry(), QRect(387, 6, 46, 22));

    struct Row {
        const char* name;
        QKeySequence keys;
        std::function<bool()> opened;
    };
    // Printing and saving are only noted and then refused, so these two shortcuts are tested
    // without writing a file.
    bool printAsked = false;
    bool saveAsked = false;
    form.readingWindow().printDialog().setRunner([&printAsked](QPrinter&, QWidget*) {
        printAsked = true;
        return false;
    });
    form.readingWindow().setSaveRunner([&saveAsked](QWidget*, const QString&) {
        saveAsked = true;
        return QString();
    });
    const Row rows[] = {
        {"Whole Reading", QKeySequence("Ctrl+R"), [&] { return form.readingWindow().isVisible(); }},
        {"Month of Day Cards", QKeySequence("Ctrl+M"),
         [&] { return form.monthWindow().isVisible(); }},
        {"Print Reading", QKeySequence("Ctrl+P"), [&] { return printAsked; }},
        {"Save Reading as PDF", QKeySequence("Ctrl+Shift+S"), [&] { return saveAsked; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The window opened by the row before may have become the active one, and a shortcut works
        // only in the window it belongs to, so the main window is brought back each time.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // Without this check a window left open or a flag already set would let the row pass
        // although its keys did nothing.
        EXPECT_FALSE(row.opened());
        QTest::keySequence(&form, row.keys);
        EXPECT_TRUE(row.opened());
    }
    // The reading is the person's in the boxes, with the cusp answer the main window was given.
    EXPECT_EQ(form.readingWindow().findChild<QLabel*>("person")->text(), "Ansel, born 10/23/1980");
    EXPECT_EQ(form.readingWindow().findChild<QComboBox*>("cusp")->currentText(), "Scorpio");
    EXPECT_EQ(form.monthWindow().findChild<QLabel*>("person")->text(), "Ansel, born 10/23/1980");

    // Boxes that hold no date: the birth date the engine accepted last.
    form.findChild<platform::SpinEdit*>(control::BirthYear)->setValue(1980);
    form.findChild<platform::SpinEdit*>(control::BirthMonth)->setValue(1);
    form.findChild<platform::SpinEdit*>(control::BirthDay)->setValue(31);
    form.findChild<platform::SpinEdit*>(control::BirthMonth)->setValue(4);
    form.openWholeReading();
    EXPECT_EQ(form.readingWindow().findChild<QLabel*>("person")->text(), "Ansel, born 10/23/1980");

    // Help: the about box and the information dialog in catalogue mode.
    auto action = [&](const QString& text) {
        // Finds a menu entry by its exact text, with the "&" that marks the access key. A renamed
        // entry gives a null pointer.
        for (QAction* a : form.findChild<QMenuBar*>("MenuBar")->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return static_cast<QAction*>(nullptr);
    };
    closer.clear();
    // Its picture is the large one at 64 px, not the smaller window icon.
    QSizeF aboutPicture;
    closer.inside({}, [&](QDialog& about) {
        // The picture is read while the box is open. Its size is taken without the screen's scale,
        // so 64 holds on a high-resolution display too.
        aboutPicture = static_cast<QMessageBox&>(about).iconPixmap().deviceIndependentSize();
    });
    action("&About Pellora")->trigger();
    ASSERT_EQ(closer.shown().size(), 1u);
    EXPECT_EQ(closer.shown()[0].caption, "About Pellora");
    EXPECT_TRUE(closer.shown()[0].text.contains("MIT licence"));
    EXPECT_EQ(aboutPicture, QSizeF(64, 64));
    action("&Information")->trigger();
    EXPECT_EQ(catalogue, 1);

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keySequence(&form, QKeySequence("Ctrl+Q"));
    // Closing by the shortcut must also leave the person's entry in the settings file.
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(content.read("Pellora.ini").contains("Name=Ansel"));
}

// The Reading menu prints and saves the main window's reading, today in the yearly spread,
// whatever the Whole Reading window was last set to; that window's own buttons print its own.
TEST_F(WholeReadingWindows, TheMenuPrintsTheMainWindowsReading)
{
    content.write("Pellora.ini", "[Main]\nName=Ansel\nBirthday=10/23/1980\n");
    ProgDir = content.path();
    // These hide nothing the test needs from the fixture. The description window is declared
    // before the main form, so it is destroyed after it and outlives the pointer the form keeps.
    TForm2 form2;
    TForm1 form;
    form.setInterpretationWindow(&form2);
    form.show();
    QTemporaryDir folder;
    const QString printed = folder.filePath("printed.pdf");
    const QString saved = folder.filePath("saved.pdf");
    ReadingWindow& reading = form.readingWindow();
    // Both answers are fixed up front, so the menu entries and the button in the reading window
    // write to known files.
    reading.printDialog().setRunner([&printed](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    });
    reading.setSaveRunner([&saved](QWidget*, const QString&) { return saved; });
    form.openWholeReading();
    // Leaves the window with a date and spread of its own and closes it. If the menu took over
    // that state, the texts compared below would show 2030.
    child<QDateEdit>(&reading, "date")->setDate({2030, 6, 15});
    child<QComboBox>(&reading, "spread")->setCurrentIndex(sp7Year);
    reading.close();

    // As the spread's page states it.
    const QString main = "read for 6/1/2000. Yearly spread";
    // Written without the hyphen of "Seven-year", because the extracted text has all its hyphens
    // removed before it is searched.
    const QString elsewhere = "read for 6/15/2030. Sevenyear spread";
    auto says = [](const QString& pdf) {
        return support::toolOutput(PDFTOTEXT, {pdf, "-"}).simplified().remove('-');
    };
    for (QAction* action : form.findChild<QMenuBar*>("MenuBar")->findChildren<QAction*>())
        if (action->text() == "&Print Reading..." || action->text() == "&Save Reading as PDF...")
            action->trigger();
    for (const QString& pdf : {printed, saved}) {
        SCOPED_TRACE(pdf.toStdString());
        EXPECT_TRUE(says(pdf).contains(main)) << says(pdf).left(400).toStdString();
        EXPECT_FALSE(says(pdf).contains(elsewhere));
    }
    // The same file is now written by the window's own button. It must hold the window's date and
    // spread, so printing from the menu has not overwritten them.
    QTest::mouseClick(child<QPushButton>(&reading, "save"), Qt::LeftButton);
    EXPECT_TRUE(says(saved).contains(elsewhere)) << says(saved).left(400).toStdString();
}

// Another person chosen in "Read for": each window fits the new name in its heading and in
// the list, with no sideways scrolling.
TEST_F(WholeReadingWindows, AnotherPersonsNameFitsTheWindowOnALaptopScreen)
{
    content.write("Pellora.ini", "[Main]\nName=Nell\nBirthday=3/17/1972\n");
    // The second person has a name much longer than the first, so the box has to grow after the
    // window is already open.
    content.write("People.json", R"({"people": [{"name": "Teodor Alexandrovich Wennerstrom",
        "birthday": "3/20/1980", "sign": "Pisces"}], "cusps": []})");
    ProgDir = content.path();
    TForm2 form2;
    TForm1 form;
    form.setInterpretationWindow(&form2);
    form.show();
    form.openMonthOfDayCards();
    form.openWholeReading();
    for (QWidget* window : {static_cast<QWidget*>(&form.monthWindow()),
                            static_cast<QWidget*>(&form.readingWindow())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        auto* choice = child<QComboBox>(window, "personChoice");
        choice->setCurrentIndex(1);
        // The window grows through posted layout requests, more than one round on a busy machine.
        (void)QTest::qWaitFor([&] {
            return choice->width() >=
                   choice->fontMetrics().horizontalAdvance(choice->currentText());
        });
        EXPECT_TRUE(child<QLabel>(window, "person")->text().startsWith("Teodor Alexandrovich"));
        EXPECT_GE(choice->width(), choice->fontMetrics().horizontalAdvance(choice->currentText()))
            << "the list shows the whole name";
        // ...inside what the window shows, not cut off at its edge.
        const QWidget* shown = choice->window();
        // Where the window scrolls, what can be seen ends at the viewport and not at the window's
        // frame.
        if (auto* area = window->findChild<QScrollArea*>(QStringLiteral("scroll")))
            shown = area->viewport();
        // Both right edges are mapped to the same window before they are compared, as the box and
        // the viewport have different parents.
        EXPECT_LE(choice->mapTo(shown->window(), QPoint(choice->width(), 0)).x(),
                  shown->mapTo(shown->window(), QPoint(shown->width(), 0)).x());
        // Whole Reading is wider than this screen whoever it reads for.
        if (window == &form.monthWindow())
            EXPECT_FALSE(child<QScrollArea>(window, "scroll")->horizontalScrollBar()->isVisible());
    }
}

// A day chosen in the month shows the card and text the main window's day card shows for it.
TEST_F(WholeReadingWindows, AChosenDayReadsAsTheMainWindowsDayCard)
{
    content.write("Pellora.ini", "[Main]\nName=Ansel\nBirthday=5/26/1990\n");
    TForm1 form;
    form.setInterpretationWindow(&form2);
    form.show();
    form.openMonthOfDayCards();
    MonthWindow& month = form.monthWindow();
    struct Row {
        const char* name;
        // The rows build on each other: the main window starts on today, and the one click on the
        // arrow takes it to the second of the month.
        const char* arrow; // nothing: today
        int day;
    };
    const Row rows[] = {{"today", nullptr, 1}, {"tomorrow", control::Tomorrow, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.arrow)
            QTest::mouseClick(form.findChild<QWidget*>(row.arrow), Qt::LeftButton);
        QTest::mouseClick(month.tileOf(row.day), Qt::LeftButton);
        EXPECT_EQ(month.chosenText(), form.findChild<QLabel*>(control::DayText)->text());
        // Compares the text and also the card itself, so a right sentence under a wrong picture
        // would be noticed.
        EXPECT_EQ(month.tileOf(row.day)->card(),
                  support::ContentFolder::cardShown(form.findChild<QWidget*>(control::DayCard)));
    }
    // Days the arrows do not reach open with their date.
    QTest::mouseClick(month.tileOf(20), Qt::LeftButton);
    // The wording follows the calendar: with today at 6/1/2000, the twentieth of June "is" and the
    // twentieth of May "was". The blank in front of the date makes sure the month is not the tail
    // of a longer number.
    EXPECT_TRUE(month.chosenText().contains(" 6/20/2000 is your "))
        << month.chosenText().toStdString();
    QTest::mouseClick(child<QPushButton>(&month, "previous"), Qt::LeftButton);
    QTest::mouseClick(month.tileOf(20), Qt::LeftButton);
    EXPECT_TRUE(month.chosenText().contains(" 5/20/2000 was your "))
        << month.chosenText().toStdString();
}

} // namespace

namespace {

TEST(CalendarFileName, IsSafeOnEverySystem)
{
    // Pairs of a person's name and the file name made from it. Double quotes become single ones,
    // slashes and control characters become blanks, and blanks at the ends go. If nothing usable
    // is left, the part after the program's name is dropped with its dash. Accented letters and
    // hyphens stay.
    const std::pair<QString, QString> rows[] = {
        {"Nell Vostra", "Pellora - Nell Vostra.ics"},
        {"Ann \"Nan\" O'Hara", "Pellora - Ann 'Nan' O'Hara.ics"},
        {"a/b\\c\nd\te\r", "Pellora - a b c d e.ics"},
        {QStringLiteral("Zo\u00EB \u00C5ngstr\u00F6m"),
         QStringLiteral("Pellora - Zo\u00EB \u00C5ngstr\u00F6m.ics")},
        {"CON:*?<>|", "Pellora - CON.ics"},
        {"../..", "Pellora.ics"},
        {"", "Pellora.ics"},
        {"Mary-Jane_2", "Pellora - Mary-Jane_2.ics"},
    };
    for (const auto& [name, file] : rows)
        EXPECT_EQ(calendarExport::fileNameFor(name), file) << name.toStdString();
}

// Both save dialogs open where a person keeps files: the documents folder, or home without one,
// never the current folder a dialog falls back to.
TEST(SaveFolder, IsTheDocumentsFolderOrHome)
{
    QTemporaryDir home;
    // Kept so that the later tests in this process see the environment they started with.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // A fresh home without a configuration lets the test decide whether a documents folder exists,
    // whatever the machine has.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    auto suggestedFolder = [] {
        QString suggested;
        // The function given as the save dialog only notes the name it is offered and returns an
        // empty answer, which counts as cancelled, so no calendar is written.
        calendarExport::exportYear(
            nullptr,
            [&suggested](QWidget*, const QString& name) {
                suggested = name;
                return calendarExport::Answer{};
            },
            TMagi(), platform::Today(), QStringLiteral("Nell"));
        return QFileInfo(suggested).absolutePath().toStdString();
    };
    EXPECT_EQ(suggestedFolder(), QDir(home.path()).absolutePath().toStdString());
    // The folder is made between two calls, so the second has to look again and not reuse the
    // first answer.
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    EXPECT_EQ(suggestedFolder(), QDir(home.path() + "/Documents").absolutePath().toStdString());
    qputenv("HOME", oldHome);
    // A null value means that the variable was not set at all, which is not the same as set but
    // empty, so it is removed again instead of being given an empty value.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

// The SUMMARY lines of a calendar file, in order: what each event says it is.
QStringList summaries(const QString& text)
{
    QStringList found;
    // Lines in this format end in CR LF. A long line goes on in the next one behind a blank, and
    // that rest is not collected, so both sides of a comparison must come through this function.
    for (const QString& line : text.split("\r\n"))
        if (line.startsWith("SUMMARY:"))
            found << line;
    return found;
}

// Reading > Export Year to Calendar, as a person reaches it, and the Whole Reading window's own
// export with its choices.
TEST_F(ReadingInWords, ExportYearToCalendarWritesTheYearThroughTheSaveDialog)
{
    shipped.write("Pellora.ini", "[Main]\nName=Nell\nBirthday=3/17/1972\n");
    TForm1 form;
    form.setInterpretationWindow(&form2);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The name holds characters that a file name may not. The suggested name has them replaced,
    // while the calendar itself is made with the name as typed.
    form.findChild<QLineEdit*>("Edit1")->setText("Nell \"Vost/ra\"");
    QAction* exportYear = nullptr;
    for (QAction* a : form.findChild<QMenuBar*>("MenuBar")->findChildren<QAction*>())
        if (a->text() == "&Export Year to Calendar...")
            exportYear = a;
    ASSERT_TRUE(exportYear);

    QTemporaryDir folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Prepares the answer to the next save dialog and must be called before the action that opens
    // it. The function inside runs later, so it keeps copies of file and documents; suggested is
    // written through the pointer, so the string has to live on. An empty file name means cancel.
    auto saveAs = [&](const QString& file, QString* suggested) {
        closer.inside("SaveCalendar", [file, suggested, documents](QDialog& dialog) {
            auto& save = static_cast<QFileDialog&>(dialog);
            *suggested = save.findChild<QLineEdit*>("fileNameEdit")->text();
            if (QDir(documents).exists()) {
                EXPECT_EQ(save.directory().absolutePath(), QDir(documents).absolutePath());
            }
            if (file.isEmpty()) {
                save.reject();
                return;
            }
            save.findChild<QLineEdit*>("fileNameEdit")->setText(file);
            dialog.accept();
        });
    };
    auto readText = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    TMagi engine;
    engine.SetBirthday("3/17/1972");
    // The twelve months from today: every day of them, the periods reaching into them and the
    // birthday that opens the next card year.
    const calendar::CalendarSpan year =
        calendar::calendarSpan(engine, platform::Today(), calendar::Cover::TwelveMonths);
    // Both ends belong to the span, hence the 1: a span that begins and ends on the same day has
    // one day.
    const int days = int((year.last - year.first).count()) + 1;
    int periods = 0;
    // A period's end is the first day after it, so it reaches into the span if it ends after the
    // first day and begins no later than the last. Periods that only partly overlap are counted
    // whole.
    for (const calendar::ReadingYear& y : year.years)
        for (const magi::PeriodSpan& p : y.periods)
            periods += p.end > year.first && p.begin <= year.last;
    // Twelve months from June pass the birthday in March, so two reading years take part. With one
    // alone, the count below would not test the change from one to the next.
    ASSERT_EQ(year.years.size(), 2u);

    // The menu's keys: the main window's reading, today's year.
    const QString file = folder.filePath("year.ics");
    QString suggested;
    saveAs(file, &suggested);
    QTest::keySequence(&form, QKeySequence("Ctrl+E"));
    // No answer is left over, so the dialog really opened and used the one prepared for it.
    EXPECT_FALSE(closer.waiting("SaveCalendar"));
    EXPECT_EQ(suggested, "Pellora - Nell 'Vost ra'.ics");
    const QString written = readText(file);
    EXPECT_TRUE(written.startsWith("BEGIN:VCALENDAR"));
    // One event for each period, one for each day and one for the birthday in the span.
    EXPECT_EQ(written.count("BEGIN:VEVENT"), periods + days + 1);
    // The time stamp handed over is a fixed zero, which does no harm, because only the summaries
    // are compared and not the stamps in the file.
    EXPECT_EQ(summaries(written), summaries(QString::fromStdString(calendar::calendarText(
                                      year, "Nell \"Vost/ra\"", {}, std::chrono::sys_seconds{}))));

    // A cancelled dialog writes nothing and says nothing.
    closer.clear();
    saveAs({}, &suggested);
    exportYear->trigger();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"year.ics"});

    // A place that cannot be written is told once, and nothing is left there.
    closer.clear();
    const QString nowhere = folder.filePath("missing/year.ics");
    saveAs(nowhere, &suggested);
    exportYear->trigger();
    // Exactly one message, and it has to name the place that failed, so the person knows which
    // file is meant.
    ASSERT_EQ(closer.messages().size(), 1) << closer.texts().join("\n").toStdString();
    EXPECT_TRUE(closer.messages()[0].contains(nowhere)) << closer.messages()[0].toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));

    // The Whole Reading window: its own significator, day-card method and date.
    form.openWholeReading();
    ReadingWindow& window = form.readingWindow();
    child<QComboBox>(&window, "significator")->setCurrentIndex(sK);
    child<QComboBox>(&window, "method")->setCurrentIndex(dcmSolar);
    child<QDateEdit>(&window, "date")->setDate({2001, 5, 1});
    closer.clear();
    const QString own = folder.filePath("own.ics");
    saveAs(own, &suggested);
    QTest::mouseClick(child<QPushButton>(&window, "exportCalendar"), Qt::LeftButton);
    EXPECT_TRUE(closer.messages().isEmpty()) << closer.texts().join("\n").toStdString();
    // An engine of its own with the window's three changed choices gives the expected calendar.
    // The date enters only as the start of the span.
    TMagi chosen;
    chosen.SetBirthday("3/17/1972");
    chosen.SetCard(sK);
    chosen.SetDayCardMethod(dcmSolar);
    const QStringList ownSummaries = summaries(readText(own));
    EXPECT_EQ(ownSummaries, summaries(QString::fromStdString(calendar::calendarText(
                                calendar::calendarSpan(chosen, platform::EncodeDate(2001, 5, 1),
                                                       calendar::Cover::TwelveMonths),
                                "Nell \"Vost/ra\"", {}, std::chrono::sys_seconds{}))));
    // Shows that the choices make a difference. If the two calendars were equal, the check above
    // could pass although the window had ignored its own settings.
    EXPECT_NE(ownSummaries, summaries(written));
}

// The menu's shortcut from inside the text boxes, which take Ctrl+E for the end of the line,
// and the save step's choice of the reading year alone, by its key and by a click.
TEST_F(ReadingInWords, ExportFromATextBoxAndChooseTheReadingYear)
{
    shipped.write("Pellora.ini", "[Main]\nName=Nell\nBirthday=3/17/1972\n");
    TForm1 form;
    form.setInterpretationWindow(&form2);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTemporaryDir folder;
    const auto readText = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    TMagi engine;
    engine.SetBirthday("3/17/1972");
    const auto expected = [&](calendar::Cover cover) {
        return summaries(QString::fromStdString(
            calendar::calendarText(calendar::calendarSpan(engine, platform::Today(), cover), "Nell",
                                   {}, std::chrono::sys_seconds{})));
    };
    // The two covers have to give different calendars, or the rows below could not tell whether
    // the box in the dialog had any effect.
    ASSERT_NE(expected(calendar::Cover::TwelveMonths), expected(calendar::Cover::ReadingYear));

    enum class Choose { Nothing, Key, Click };
    struct Row {
        const char* box;
        Choose choose;
        calendar::Cover cover;
    };
    // Each row starts from a different box, one for text and two for numbers, and goes with one
    // way of making the choice: leaving it, by key, or by mouse.
    const Row rows[] = {
        {"Edit1", Choose::Nothing, calendar::Cover::TwelveMonths},
        {"SpinEdit1", Choose::Key, calendar::Cover::ReadingYear},
        {"SpinEdit3", Choose::Click, calendar::Cover::ReadingYear},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        // A new number for each row, so a file left by the row before cannot be taken for this
        // one's.
        const QString file = folder.filePath(QString::number(++n) + ".ics");
        closer.clear();
        // The function refers to the row and file of this pass of the loop. That holds because the
        // dialog opens and closes before the pass ends.
        closer.inside("SaveCalendar", [&](QDialog& dialog) {
            auto* yearOnly = dialog.findChild<QCheckBox*>("readingYearOnly");
            ASSERT_TRUE(yearOnly);
            // The box must start unticked in each row, so a choice made in an earlier dialog is
            // not carried over.
            EXPECT_FALSE(yearOnly->isChecked());
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            if (row.choose == Choose::Key)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            else if (row.choose == Choose::Click)
                QTest::mouseClick(yearOnly, Qt::LeftButton, {}, QPoint(4, yearOnly->height() / 2));
            // A button's key clicks it a moment later, as it shows the press.
            if (row.choose != Choose::Nothing) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return yearOnly->isChecked(); }));
            }
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(file);
            dialog.accept();
        });
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QWidget* box = form.findChild<QWidget*>(row.box);
        ASSERT_TRUE(box);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        // The key is sent to the widget that really has the focus, which may be an inner part of
        // the box. The editor gets it before the menu does, and that is the case under test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        EXPECT_FALSE(closer.waiting("SaveCalendar"));
        EXPECT_TRUE(summaries(readText(file)) == expected(row.cover));
    }
}

} // namespace
