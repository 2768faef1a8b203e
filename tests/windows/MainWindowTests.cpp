// SPDX-License-Identifier: MIT
// own
#include "Cards.h"
#include "ContentFolder.h"
#include "Fixture.h"
#include "Javatest.h"
#include "ModalCloser.h"
#include "SavedPeople.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "Unit2.h"

// Qt
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

// Std
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace control = fixture::control;

using fixture::setToday;
using support::ContentFolder;

// Drives the main window and the card description window as a person would, by typing, clicking
// and hovering, then checks the labels, the cards drawn, the messages, the engine behind the form
// and the settings file. A test first prepares the content folder, then makes the windows with
// open() or create(), acts, and reads the results back. Settings and missing files must be in
// place before the windows are made if start-up is to meet them. The closer gathers the windows
// that pop up until it is cleared, so rows that compare messages clear it first. Expected dates
// count from a today of 6/1/2000 unless a test calls setToday.
const QString SavedDefaults = "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n";

// Adds the second window and the input helpers to the shared fixture. The helpers look controls up
// by object name, so a renamed control shows up here as a failed lookup.
class MainWindow : public fixture::Windows {
protected:
    // Creates the windows as the program does and shows the main window.
    void open(const QByteArray& settings = {})
    {
        // Empty settings write no file at all, which is how a test gets a first run, or keeps
        // whatever already stands under that name.
        if (!settings.isEmpty())
            content.write("Pellora.ini", settings);
        create();
        form->show();
    }
    // Makes the windows without showing them, so a test can tell what is reported during
    // construction from what is reported on show. A second call replaces both windows, which lets
    // a loop start each row afresh.
    void create()
    {
        form = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        // The form gets a plain pointer and form2 keeps the ownership, so this must follow each
        // replacement of the two windows.
        form->setInterpretationWindow(form2.get());
    }

    // Looks for a label first and falls back to a line edit. The name must belong to one of the
    // two, as the second lookup is used without a check.
    QString text(const char* name) const
    {
        if (auto* label = form->findChild<QLabel*>(name))
            return label->text();
        return form->findChild<QLineEdit*>(name)->text();
    }
    platform::SpeedButton* arrow(const char* name) const
    {
        return form->findChild<platform::SpeedButton*>(name);
    }
    // The boxes as a person fills them: year, month, then day.
    void setBoxes(int month, int day, int year)
    {
        // The day goes last because month and year set its maximum: the 29th of February needs a
        // leap year in place first, and the 31st a month that has one.
        spin(control::BirthYear)->setValue(year);
        spin(control::BirthMonth)->setValue(month);
        spin(control::BirthDay)->setValue(day);
    }
    // Arguments come as month, day, year, like the dates on screen, although setBoxes fills the
    // year first.
    void go(int month, int day, int year)
    {
        setBoxes(month, day, year);
        QTest::mouseClick(widget(control::Go), Qt::LeftButton);
    }
    // A box as a person fills it: moved into, what it shows selected, then typed key by key.
    // Moving into the next box leaves this one.
    void type(const char* box, const QString& keys)
    {
        // The keys go to the line edit inside the spin box, since that is what holds the keyboard
        // focus. The window must be active by now, or the focus change, and with it the leaving of
        // the previous box, does not happen.
        auto* edit = spin(box)->findChild<QLineEdit*>();
        edit->setFocus(Qt::TabFocusReason);
        // Selecting everything makes the typed keys replace the old text instead of being added to
        // it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, keys);
    }
    void hover(const char* image)
    {
        // The event is sent straight to the widget with no button held, so the result does not
        // depend on where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget(image), &move);
    }

    std::unique_ptr<TForm2> form2;
};

TEST_F(MainWindow, FirstRunInAnEmptyFolderUsesTheDefaultsAndSavesThem)
{
    open();
    EXPECT_TRUE(closer.shown().empty());
    EXPECT_EQ(ProgDir, content.path());
    EXPECT_EQ(text(control::NameBox), "Nell Vostra");
    EXPECT_EQ(spin(control::BirthMonth)->value(), 3);
    EXPECT_EQ(spin(control::BirthDay)->value(), 17);
    EXPECT_EQ(spin(control::BirthYear)->value(), 1972);
    // The expected birth cards follow 55 - (2 * month + day): 3/17 gives 55 - (6 + 17) = 32.
    EXPECT_EQ(card(control::BirthCard), 32);
    EXPECT_EQ(text(control::TodayLine), "Today is 6/1/2000.");
    // Closing is what writes the settings, so the file can be compared only after this.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(content.read("Pellora.ini"), SavedDefaults.toUtf8());
}

TEST_F(MainWindow, SavedSettingsComeBackAndAreWrittenBackUnchanged)
{
    // The comment line, the CRLF endings, the double space and the punctuation in the name are all
    // things a careless rewrite would lose. The final comparison is byte for byte.
    const QByteArray saved = "; my settings\r\n[Main]\r\nName=Dr. Nell  O'Vostra-Smith, Jr.!\r\n"
                             "Birthday=2/29/1972\r\n";
    open(saved);
    EXPECT_EQ(text(control::NameBox), "Dr. Nell  O'Vostra-Smith, Jr.!");
    EXPECT_EQ(spin(control::BirthMonth)->text(), "2");
    EXPECT_EQ(spin(control::BirthDay)->text(), "29");
    EXPECT_EQ(spin(control::BirthYear)->text(), "1972");
    // 1972 is a leap year, so February must allow 29 for the stored day to survive loading.
    EXPECT_EQ(spin(control::BirthDay)->maximum(), 29);
    EXPECT_EQ(form->Magi1.Birthday(), "2/29/1972");
    EXPECT_EQ(card(control::BirthCard), 22);
    form->close();
    EXPECT_EQ(content.read("Pellora.ini"), saved);
    EXPECT_TRUE(closer.shown().empty());
}

TEST_F(MainWindow, TheSettingsNeverLoseABirthDate)
{
    // The boxes, the engine's birthday and the saved date are listed apart because they may
    // differ. For a stored 1/5/1850 the boxes show 1900 while the engine and the file keep 1850.
    struct Row {
        const char* name;
        QByteArray stored;
        std::vector<std::pair<const char*, QString>> typed; // then GO!, when any
        QString boxes;
        std::string birthday; // the engine's after all
        QStringList messages;
        QByteArray saved;
    };
    const QStringList refused{"Invalid or No Date.\nPlease enter a valid Date"};
    // A stored text says where it came from.
    auto storedRefused = [this](const QString& text) {
        // The path is joined directly to the file name, so content.path() has to end with a
        // separator.
        return QStringList{"Invalid or No Date.\nThe birth date \"" + text + "\" stored in " +
                           content.path() +
                           "Pellora.ini is not a valid date, so 3/17/1972 is "
                           "read instead."};
    };
    // clang-format off
    const Row rows[] = {
        {"a refused date is not saved", "5/5/1980",
         {{control::BirthMonth, "2"}, {control::BirthDay, "30"}, {control::BirthYear, "1990"}},
         "2/30/1990", "5/5/1980", refused, "5/5/1980"},
        {"a year the boxes cannot show is kept", "1/5/1850",
         {},
         "1/5/1900", "1/5/1850", {}, "1/5/1850"},
        {"until the boxes change", "1/5/1850",
         {{control::BirthYear, "1960"}},
         "1/5/1960", "1/5/1960", {}, "1/5/1960"},
        {"a stored impossible date gives way to the default", "2/30/1999",
         {},
         "3/17/1972", "3/17/1972", storedRefused("2/30/1999"), "3/17/1972"},
        {"a stored text that is no date", "soon",
         {},
         "3/17/1972", "3/17/1972", storedRefused("soon"), "3/17/1972"},
        {"an empty stored date", "",
         {},
         "3/17/1972", "3/17/1972", storedRefused(""), "3/17/1972"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must come before open(), because a stored date that is refused is reported while the
        // windows are being opened.
        closer.clear();
        open("[Main]\nName=Ansel\nBirthday=" + row.stored + "\n");
        EXPECT_EQ(card(control::BirthCard), form->Magi1.BC())
            << "the reading shown is the engine's";
        EXPECT_EQ(text(control::TodayLine), "Today is 6/1/2000.");
        // Typing needs real keyboard focus, so the row stops here if the window does not become
        // active.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        for (const auto& [box, keys] : row.typed)
            type(box, keys);
        // Rows without typing skip GO! and so show what loading and closing alone do to the date.
        if (!row.typed.empty())
            QTest::mouseClick(widget(control::Go), Qt::LeftButton);
        EXPECT_EQ(boxes(), row.boxes);
        EXPECT_EQ(form->Magi1.Birthday(), row.birthday);
        // Changing the name from Ansel to Nell proves that the file is really rewritten, so an
        // unchanged birthday in it was saved and not merely left alone.
        form->findChild<QLineEdit*>(control::NameBox)->setText("Nell");
        form->close();
        EXPECT_EQ(closer.texts(), row.messages);
        EXPECT_EQ(content.read("Pellora.ini"), "[Main]\nName=Nell\nBirthday=" + row.saved + "\n");
    }
}

TEST_F(MainWindow, TheDayBoxFollowsMonthAndYear)
{
    struct Row {
        const char* name;
        int month, day, year;
        const char* box; // the box changed afterwards
        QString newText;
        QString dayShown;
        int maximum;
    };
    // Only 29 February is corrected when the year changes, and then to 28. A 31 in April stays
    // visible although the maximum drops to 30, and the unfinished year 197 lowers the maximum to
    // 28 but leaves the 29 typed.
    const Row rows[] = {
        {"29 February in a common year becomes 28", 2, 29, 1972, control::BirthYear, "1973", "28",
         28},
        {"a leap year only raises the maximum", 2, 28, 1973, control::BirthYear, "1972", "28", 29},
        // The year moved is the one that counts, not the next: 2029 has no 29 February.
        {"29 February from leap year to leap year stays", 2, 29, 2024, control::BirthYear, "2028",
         "29", 29},
        {"29 February into 1900, a common year", 2, 29, 1904, control::BirthYear, "1900", "28", 28},
        {"April leaves the 31st standing", 1, 31, 1980, control::BirthMonth, "4", "31", 30},
        {"no month leaves the maximum", 4, 30, 1980, control::BirthMonth, "13", "30", 30},
        {"a year alone corrects no other day", 3, 31, 1980, control::BirthYear, "1981", "31", 31},
        {"a year not yet complete corrects nothing", 2, 29, 1972, control::BirthYear, "197", "29",
         28},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Going back to January 1 in a leap year clears what the last row left behind, such as
        // month 13 or a day above its maximum, before the new start date is set.
        setBoxes(1, 1, 2000);
        setBoxes(row.month, row.day, row.year);
        // Set as text, not as a value, so that an out-of-range month like 13 or a part-typed year
        // like 197 gets into the box.
        spin(row.box)->setText(row.newText);
        EXPECT_EQ(spin(control::BirthDay)->text(), row.dayShown);
        EXPECT_EQ(spin(control::BirthDay)->maximum(), row.maximum);
    }
    EXPECT_TRUE(closer.shown().empty());
}

TEST_F(MainWindow, ADateTypedInAnyOrderReachesGoAsTyped)
{
    // The boxes must keep what was typed even when the date is refused, while the engine keeps the
    // stored birthday. That is why a refused row has two different dates.
    struct Row {
        const char* name;
        QByteArray stored;
        std::vector<std::pair<const char*, QString>> typed;
        const char* enter; // where Enter is pressed; nothing: GO! is clicked
        QString boxes;
        std::string birthday;
        QStringList messages;
        const char* focus; // after a refusal the box to mend, else the day card
    };
    const QStringList refused{"Invalid or No Date.\nPlease enter a valid Date"};
    // clang-format off
    const Row rows[] = {
        {"2/29/1996 left to right in a common year", "3/17/1973",
         {{control::BirthMonth, "2"}, {control::BirthDay, "29"}, {control::BirthYear, "1996"}}, control::BirthYear,
         "2/29/1996", "2/29/1996", {}, control::DayCard},
        {"2/29/1996 year first", "3/17/1973",
         {{control::BirthYear, "1996"}, {control::BirthMonth, "2"}, {control::BirthDay, "29"}}, control::BirthDay,
         "2/29/1996", "2/29/1996", {}, control::DayCard},
        {"31 before 12", "6/1/1980",
         {{control::BirthDay, "31"}, {control::BirthMonth, "12"}}, nullptr,
         "12/31/1980", "12/31/1980", {}, control::DayCard},
        {"2/30/1990 refused", "5/5/1980",
         {{control::BirthMonth, "2"}, {control::BirthDay, "30"}, {control::BirthYear, "1990"}}, nullptr,
         "2/30/1990", "5/5/1980", refused, control::BirthDay},
        {"2/29/1997 refused, not corrected", "5/5/1980",
         {{control::BirthMonth, "2"}, {control::BirthDay, "29"}, {control::BirthYear, "1997"}}, control::BirthYear,
         "2/29/1997", "5/5/1980", refused, control::BirthDay},
        {"6/31/2000 refused", "5/5/1980",
         {{control::BirthDay, "31"}, {control::BirthMonth, "6"}, {control::BirthYear, "2000"}}, control::BirthMonth,
         "6/31/2000", "5/5/1980", refused, control::BirthDay},
        {"month 13 refused", "5/5/1980",
         {{control::BirthMonth, "13"}}, nullptr,
         "13/5/1980", "5/5/1980", refused, control::BirthMonth},
        {"a two-digit year refused", "5/5/1980",
         {{control::BirthYear, "99"}}, control::BirthDay,
         "5/5/99", "5/5/1980", refused, control::BirthYear},
        {"Enter in the name box", "5/5/1980",
         {{control::BirthYear, "1990"}}, control::NameBox,
         "5/5/1990", "5/5/1990", {}, control::DayCard},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        closer.clear();
        open("[Main]\nBirthday=" + row.stored + "\n");
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        for (const auto& [box, keys] : row.typed)
            type(box, keys);
        // Enter in a date box is sent to its inner line edit, while the name box is itself the
        // line edit. Comparing through std::string compares the characters and not the two
        // pointers.
        if (row.enter)
            QTest::keyClick(row.enter == std::string(control::NameBox)
                                ? widget(control::NameBox)
                                : spin(row.enter)->findChild<QLineEdit*>(),
                            Qt::Key_Return);
        else
            QTest::mouseClick(widget(control::Go), Qt::LeftButton);
        EXPECT_EQ(boxes(), row.boxes);
        EXPECT_EQ(form->Magi1.Birthday(), row.birthday);
        EXPECT_EQ(closer.texts(), row.messages);
        EXPECT_EQ(card(control::BirthCard), form->Magi1.BC());
        // The window's own focus: the message box may have left no window active.
        QWidget* focus = form->focusWidget();
        ASSERT_TRUE(focus);
        // The focus sits on a spin box's inner line edit, so step up to the box itself, which
        // carries the name the row expects. The refused part decides the box: 6/31/2000 leads to
        // the day even though Enter was pressed in the month.
        if (auto* box = qobject_cast<platform::SpinEdit*>(focus->parentWidget()))
            focus = box;
        EXPECT_EQ(focus->objectName(), row.focus);
    }
}

TEST_F(MainWindow, GoWithTheThirtyFirstOfAprilKeepsThePreviousReading)
{
    open();
    const int birthCard = card(control::BirthCard);
    // Today moves on after opening, so the new date in the today line later proves that the
    // accepted reading was drawn afresh.
    setToday(6, 2, 2000);
    go(1, 31, 1980);
    // Only the month changes, which leaves the 31 standing and makes the date 4/31/1980.
    spin(control::BirthMonth)->setValue(4);
    QTest::mouseClick(widget(control::Go), Qt::LeftButton);
    ASSERT_EQ(closer.texts(), QStringList() << "Invalid or No Date.\nPlease enter a valid Date");
    EXPECT_EQ(form->Magi1.Birthday(), "1/31/1980");
    // 33 is 2 * 1 + 31 for January 31, the last accepted date. The next check makes sure this is
    // not simply the card from opening, which was 32.
    EXPECT_EQ(card(control::BirthCard), 55 - 33);
    EXPECT_NE(card(control::BirthCard), birthCard);
    EXPECT_EQ(text(control::TodayLine), "Today is 6/2/2000.");
}

TEST_F(MainWindow, FillInCardsNamesThePeriodOfToday)
{
    struct Row {
        const char* name;
        int month, day, year;
        QString label5, label8, label7;
    };
    // Periods start 53 days apart from the birthday: 1/10 plus 106 days is 4/25/2000, and 53 more
    // is 6/17. The end date already belongs to the next period, so 6/16 is the last Mars day.
    // Neptune starts after 6 * 53 = 318 days, on 11/23, and is cut short by the birthday after 48.
    const Row rows[] = {
        {"inside the Mars period", 6, 1, 2000, "You are now in your Mars Period",
         "which begins on 4/25/2000 and ends on 6/17/2000", "You have been alive for 7448 days."},
        {"the last day of a period", 6, 16, 2000, "You are now in your Mars Period",
         "which begins on 4/25/2000 and ends on 6/17/2000", "You have been alive for 7463 days."},
        {"the Neptune period ends on the next birthday", 12, 1, 2000,
         "You are now in your Neptune Period", "which begins on 11/23/2000 and ends on 1/10/2001",
         "You have been alive for 7631 days."},
    };
    open("[Main]\nBirthday=1/10/1980\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setToday(row.month, row.day, row.year);
        // Called directly, without GO!, so the birthday stays put and only the new today can
        // change the texts.
        form->FillInCards();
        EXPECT_EQ(text(control::PeriodName), row.label5);
        EXPECT_EQ(text(control::PeriodDates), row.label8);
        EXPECT_EQ(text(control::DaysAlive), row.label7);
        EXPECT_EQ(card(control::BirthCard), 43);
        // A screen reader meets the panel as one text in reading order, left column first.
        QAccessibleInterface* panel =
            QAccessible::queryAccessibleInterface(widget(control::DayPanel));
        ASSERT_TRUE(panel);
        // The last arg() call fills %4 to %6 in one go, putting the days alive ahead of the period
        // name and its dates.
        EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Today is %1/%2/%3. %4 %5, %6.")
                                                      .arg(row.month)
                                                      .arg(row.day)
                                                      .arg(row.year)
                                                      .arg(row.label7, row.label5, row.label8));
        // With no children exposed, a screen reader does not read the labels a second time one by
        // one.
        EXPECT_EQ(panel->childCount(), 0);
    }
}

TEST_F(MainWindow, TheArrowsStepOneDayAndBack)
{
    // Left means the Yesterday arrow and right the Tomorrow arrow. Each hint names the day its
    // arrow leads to, so on Yesterday the right one says Today.
    struct State {
        const char* click;
        QString label2;
        bool leftEnabled, rightEnabled;
        QString leftHint, rightHint;
        bool leftShown, rightShown;
        std::string day;
    };
    // Every walk ends on today, by an arrow or by GO!, because the next walk continues in the same
    // window and expects to start there.
    const std::vector<std::vector<State>> walks = {
        {{control::Yesterday, "Yesterday", false, true, "Yesterday", "Today", false, true,
          "5/31/2000"},
         {control::Tomorrow, "Today", true, true, "Yesterday", "Tomorrow", true, true, "6/1/2000"}},
        {{control::Tomorrow, "Tomorrow", true, false, "Today", "Tomorrow", true, false, "6/2/2000"},
         {control::Yesterday, "Today", true, true, "Yesterday", "Tomorrow", true, true,
          "6/1/2000"}},
        {{control::Tomorrow, "Tomorrow", true, false, "Today", "Tomorrow", true, false, "6/2/2000"},
         {control::Go, "Today", true, true, "Yesterday", "Tomorrow", true, true, "6/1/2000"}},
    };
    open();
    for (const auto& walk : walks) {
        for (const State& s : walk) {
            SCOPED_TRACE(std::string(s.click) + " to " + s.label2.toStdString());
            QTest::mouseClick(widget(s.click), Qt::LeftButton);
            EXPECT_EQ(text(control::DayHeading), s.label2);
            EXPECT_EQ(arrow(control::Yesterday)->isEnabled(), s.leftEnabled);
            EXPECT_EQ(arrow(control::Tomorrow)->isEnabled(), s.rightEnabled);
            EXPECT_EQ(arrow(control::Yesterday)->toolTip(), s.leftHint);
            EXPECT_EQ(arrow(control::Tomorrow)->toolTip(), s.rightHint);
            EXPECT_EQ(arrow(control::Yesterday)->showHint(), s.leftShown);
            EXPECT_EQ(arrow(control::Tomorrow)->showHint(), s.rightShown);
            // The arrows move the engine's own date, not just the heading.
            EXPECT_EQ(form->Magi1.CurDate(), s.day);
            EXPECT_EQ(text(control::DayText), form->dayCardText());
        }
    }
    EXPECT_TRUE(closer.shown().empty());
}

TEST_F(MainWindow, TheDayTextNamesTheDayShown)
{
    // An empty dayText or alive means that the row does not check that text, not that the label
    // must be empty.
    struct Row {
        const char* name;
        QString birthday;
        const char* click; // nothing: today
        QString dayText;
        QString alive;
    };
    const QString prefix =
        "Using an advanced technique, here is your personal card for this day in time. ";
    const QString mercury = " Mercury Day, the day of the week you were born.  Usually we have "
                            "a lot of communications on that day of the week.";
    // clang-format off
    const Row rows[] = {
        {"born today", "6/1/2000", nullptr, "Today is your" + mercury, "You were born today."},
        {"yesterday for a person born today stays today", "6/1/2000", control::Yesterday,
         "Today is your" + mercury, ""},
        {"today, six days after birth", "5/26/2000", nullptr,
         "Today is your Neptune Day.  Go to a movie or read a book. Today is good for creative and "
         "imaginative work, meditation and escape from the norm.",
         "You have been alive for 6 days."},
        {"yesterday, five days after birth", "5/26/2000", control::Yesterday,
         "Yesterday was your Uranus Day.  Unexpected events may rock your expectations but may also "
         "bring in good things you have not thought about.", ""},
        {"tomorrow, seven days after birth", "5/26/2000", control::Tomorrow,
         "Tomorrow is your" + mercury, ""},
        {"born tomorrow", "6/2/2000", nullptr, "", "You will be born tomorrow."},
        {"born in two days", "6/3/2000", nullptr, "", "You will be born in 2 days."},
        {"born in 1262 days", "11/15/2003", nullptr, "", "You will be born in 1262 days."},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        open("[Main]\nBirthday=" + row.birthday.toUtf8() + "\n");
        if (row.click)
            QTest::mouseClick(widget(row.click), Qt::LeftButton);
        if (!row.dayText.isEmpty()) {
            EXPECT_EQ(text(control::DayText), prefix + row.dayText);
            EXPECT_EQ(form->dayCardText(), prefix + row.dayText);
        }
        if (!row.alive.isEmpty()) {
            EXPECT_EQ(text(control::DaysAlive), row.alive);
        }
    }
}

// On the eve of a birthday tomorrow lies in another year of life and another period, so the
// engine, moved to tomorrow by the day card, holds other cards than the pictures of today.
TEST_F(MainWindow, ACardBoxDescribesTheCardDrawnInIt)
{
    struct Row {
        const char* image;
        QString folder;
    };
    // Birth card descriptions are filed by card number, the others by the card's short name, which
    // is why the folder decides how the expected text is built.
    const Row rows[] = {
        {control::BirthCard, "BCards"},
        {control::LongRangeCard, "basic"},
        {control::PeriodCard, "basic"},
        {control::DayCard, "basic"},
    };
    // Tomorrow, 6/2/2000, is this person's twentieth birthday.
    open("[Main]\nBirthday=6/2/1980\n");
    QTest::mouseClick(widget(control::Tomorrow), Qt::LeftButton);
    ASSERT_EQ(text(control::DayHeading), "Tomorrow");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        closer.clear();
        // Read from the picture before the click, so the description is compared with what the
        // person saw and not with the engine's present state.
        const int drawn = card(row.image);
        QTest::mouseClick(widget(row.image), Qt::LeftButton);
        ASSERT_EQ(closer.shown().size(), 1u);
        const std::string_view name = magi::shortName(drawn);
        // A string_view need not end in a null character, so the length is passed along with the
        // data.
        EXPECT_EQ(closer.shown()[0].text,
                  row.folder + " " +
                      (row.folder == "BCards" ? QString::number(drawn)
                                              : QString::fromLatin1(name.data(), name.size())));
    }
    hover(control::DayCard);
    // From 6/2/1980 to 6/2/2000 is 7305 days, or 7 * 1043 + 4, and remainder 4 is the Saturn day.
    EXPECT_TRUE(text(control::DayText).contains("Tomorrow is your Saturn Day"));
}

TEST_F(MainWindow, HoverTextsAndTheDayTextComingBack)
{
    open();
    // Kept before any hovering, since the card texts replace it in the same label and hovering
    // over the day card has to bring it back.
    const QString dayText = text(control::DayText);
    hover(control::BirthCard);
    EXPECT_TRUE(text(control::DayText).startsWith("Your Birth Card is the most important symbol"));
    hover(control::LongRangeCard);
    EXPECT_TRUE(text(control::DayText).startsWith("This is your Long Range Card"));
    hover(control::PeriodCard);
    EXPECT_TRUE(text(control::DayText).startsWith("This is the main card for your current 52-day"));
    hover(control::DayCard);
    EXPECT_EQ(text(control::DayText), dayText);
    EXPECT_EQ(widget(control::BirthCardBox)->toolTip(),
              "Click here to see a description of this card.");
}

TEST_F(MainWindow, ClickingACardShowsItsDescription)
{
    struct Row {
        const char* name;
        QByteArray birthday;
        const char* image;
        QString title;
        TSpreadType spread;
        QString description;
    };
    // For 12/31 the sum 24 + 31 = 55 leaves 0, and that card's description is number 53. The tens
    // have names of three characters, such as 10H, so they show that a name is not cut to two.
    const Row rows[] = {
        {"the joker as birth card", "12/31/1970", control::BirthCard, "Your Birth Card", spYearly,
         "BCards 53"},
        {"a ten as long range card", "3/10/1960", control::LongRangeCard, "Your Long Range Card",
         spYearly, "basic 10H"},
        {"a ten as period card", "3/10/1960", control::PeriodCard, "Your 52 Day Period Card",
         spYearly, "basic 10S"},
        {"a ten as day card", "3/17/1960", control::DayCard, "Your Daily Card", sp7Day,
         "basic 10H"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        closer.clear();
        open("[Main]\nBirthday=" + row.birthday + "\n");
        QTest::mouseClick(widget(row.image), Qt::LeftButton);
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].window, "Form2");
        EXPECT_EQ(closer.shown()[0].caption, "Card Interpretation");
        EXPECT_EQ(closer.shown()[0].heading, row.title);
        EXPECT_EQ(closer.shown()[0].text, row.description);
        // The click also sets the engine's spread: the day card selects sp7Day, the other cards
        // spYearly.
        EXPECT_EQ(form->Magi1.SpreadType(), row.spread);
    }
}

TEST_F(MainWindow, AMissingDescriptionIsReportedAndNothingIsShown)
{
    content.remove("basic/10H.txt");
    open("[Main]\nBirthday=3/10/1960\n");
    // Starts from the other spread, so that finding spYearly at the end proves the click set it
    // even though the description failed to load.
    form->Magi1.SetSpreadType(sp7Day);
    QTest::mouseClick(widget(control::LongRangeCard), Qt::LeftButton);
    ASSERT_EQ(closer.shown().size(), 1u);
    EXPECT_EQ(closer.shown()[0].window, "message");
    EXPECT_EQ(closer.shown()[0].text, "Cannot open file " + content.path() + "basic/10H.txt");
    // The title is already set when the file turns out to be missing, but form2 itself is not
    // shown: the message is the one window seen.
    EXPECT_EQ(form2->findChild<QLabel*>(control::DescriptionTitle)->text(), "Your Long Range Card");
    EXPECT_EQ(form->Magi1.SpreadType(), spYearly);
}

TEST_F(MainWindow, AMissingCardPictureStopsTheDrawingThere)
{
    content.remove("bmps/6D.bmp");
    open();
    ASSERT_EQ(closer.texts(), QStringList()
                                  << "Cannot open file " + content.path() + "bmps/6D.bmp");
    EXPECT_EQ(text(control::TodayLine), "Today is 6/1/2000.");
    // The first picture that fails ends the drawing, so all four cards stay at 0, while the today
    // line is filled in all the same.
    EXPECT_EQ(card(control::BirthCard), 0);
    EXPECT_EQ(card(control::LongRangeCard), 0);
    EXPECT_EQ(card(control::PeriodCard), 0);
    EXPECT_EQ(card(control::DayCard), 0);

    // The file now exists but holds no bitmap, which gives a different message from a missing one.
    content.write("bmps/6D.bmp", "damaged");
    closer.clear();
    go(5, 5, 1980);
    EXPECT_EQ(card(control::BirthCard), 40) << "the new reading is drawn";
    const int dayCard = card(control::DayCard);
    // Returns to the date whose reading needs 6D. The failure must leave the cards of 5/5/1980 in
    // place: 55 - (10 + 5) = 40.
    go(3, 17, 1972);
    EXPECT_EQ(closer.texts(), QStringList() << "Bitmap image is not valid");
    EXPECT_EQ(card(control::BirthCard), 40) << "what was drawn stays";
    EXPECT_EQ(card(control::DayCard), dayCard);
}

TEST_F(MainWindow, TheCuspQuestionDecidesTheRuler)
{
    struct Row {
        const char* name;
        int answer; // -1: closed untouched
        std::string planet;
    };
    const Row rows[] = {
        {"answering Scorpio", 1, "Pluto"},
        {"closed untouched", -1, "Venus"},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        closer.clear();
        // Each row starts with no answer remembered.
        content.remove("People.json");
        // Removing the file is not enough, because the form holds the people in memory. Without
        // the reload the first row's answer would settle the second and no question would appear.
        form->savedPeople().reload();
        // Registered before go(), since the dialog opens inside the click on GO! and must be
        // answered before that call returns.
        closer.inside("GetRuler", [&row](QDialog& cusp) {
            if (row.answer < 0)
                return;
            // The answer is an index into the radio buttons in the order Libra, Scorpio, so 1
            // picks Scorpio. Leaving the dialog untouched gives Venus, the same as keeping Libra.
            cusp.findChildren<QRadioButton*>()[row.answer]->click();
            cusp.findChild<QPushButton*>(control::CuspDone)->click();
        });
        go(10, 23, 1980);
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].caption, "Cusp Date");
        EXPECT_EQ(closer.shown()[0].text, "Libra,Scorpio");
        EXPECT_EQ(form->Magi1.Planet(), row.planet);
    }
}

TEST_F(MainWindow, AMissingDataFileIsReportedOnceAndTheWindowOpens)
{
    content.remove("Verticle.DTA");
    // create() instead of open() separates the report made during construction from the one that
    // showing the window adds, which brings the total to two.
    create();
    ASSERT_EQ(closer.shown().size(), 1u);
    const QString error = closer.shown()[0].text;
    EXPECT_FALSE(error.isEmpty());
    form->show();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(closer.texts(), QStringList() << error << error);

    content.restore("Verticle.DTA");
    QTest::mouseClick(widget(control::Go), Qt::LeftButton);
    // Still two messages: with the file back, GO! recovers in the same window without a restart.
    EXPECT_EQ(closer.shown().size(), 2u);
    EXPECT_EQ(card(control::BirthCard), 32);
}

TEST_F(MainWindow, UnwritableSettingsAreReportedAndTheWindowStillCloses)
{
    // A folder under the settings file's name cannot be opened for writing as a file, whatever
    // rights the user running the test has.
    QDir(content.path()).mkdir("Pellora.ini");
    open();
    EXPECT_TRUE(closer.shown().empty());
    form->close();
    EXPECT_EQ(closer.texts(), QStringList()
                                  << "Unable to write to " + content.path() + "Pellora.ini");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QFileInfo(content.path() + "Pellora.ini").isDir());
}

// The form was laid out for Arial; where it is missing, a metric twin must draw it, and named
// as installed, not left for Qt to find among every font.
TEST_F(MainWindow, TheFormDrawsInArialOrAnInstalledTwin)
{
    open();
    const QStringList twins{"Arial", "Liberation Sans", "Nimbus Sans"};
    const QFont font = widget(control::NameBox)->font();
    // Exactly one family means that no fallback list has been left for Qt to choose from.
    ASSERT_EQ(font.families().size(), 1);
    EXPECT_TRUE(twins.contains(font.families().first())) << font.families().first().toStdString();
    // QFontInfo tells which font is really used, so equal names mean that the requested one is
    // installed and was not substituted.
    EXPECT_EQ(QFontInfo(font).family(), font.families().first());
}

// Needs no content folder or main window, so it is a plain test with a TForm2 of its own.
TEST(InterpretationWindow, TheTextFillsTheWindowAndCloseStaysUsable)
{
    struct Row {
        const char* name;
        QSize asked;
        QRect memo;
        QRect close;
    };
    // The text keeps fixed margins, 20 less than the window in width and 98 in height: 700 x 500
    // gives 680 x 402. Close stays 82 from the right edge and 41 from the bottom. Asking for 100 x
    // 100 stops at 280 x 180, which gives 260 x 82.
    const Row rows[] = {
        {"as designed", {375, 282}, {10, 48, 355, 184}, {293, 241, 75, 25}},
        {"enlarged", {700, 500}, {10, 48, 680, 402}, {618, 459, 75, 25}},
        {"shrunk below its minimum", {100, 100}, {10, 48, 260, 82}, {198, 139, 75, 25}},
    };
    TForm2 form2;
    form2.setTitle("Your 52 Day Period Card");
    form2.show();
    auto* title = form2.findChild<QLabel*>(control::DescriptionTitle);
    auto* memo = form2.findChild<QPlainTextEdit*>(control::DescriptionText);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form2.resize(row.asked);
        EXPECT_EQ(memo->geometry(), row.memo);
        EXPECT_EQ(form2.findChild<QWidget*>(control::DescriptionClose)->geometry(), row.close);
        EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
        // Even at the smallest size four lines must remain readable.
        EXPECT_GE(memo->height(), 4 * memo->fontMetrics().lineSpacing());
        // No text has been set, so the scroll bar has to show even when there is nothing to
        // scroll.
        EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    }
}

} // namespace
