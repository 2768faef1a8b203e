// SPDX-License-Identifier: MIT
// The windows without a mouse: the focus order, the keys, and what a screen reader is told.
// own
#include "Accessible.h"
#include "CardTile.h"
#include "Cards.h"
#include "ContentFolder.h"
#include "Fixture.h"
#include "GetRPDlg.h"
#include "Javatest.h"
#include "ModalCloser.h"
#include "MonthWindow.h"
#include "ReadingWindow.h"
#include "SpeedButton.h"
#include "SpinEdit.h"
#include "SpreadPicture.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

// Qt
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// Std
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

namespace control = fixture::control;

using fixture::contrast;
using support::ContentFolder;

QString spokenName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

QString spokenDescription(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Description) : QStringLiteral("<none>");
}

// The control that holds the focus, by the name of the control it belongs to: a spin edit's
// text part answers for the spin edit.
QString focusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    // Looks one level up only: the text part must be a direct child of the spin edit. For the
    // month of birth the focus sits in the inner line edit, and the answer is "SpinEdit1", so the
    // tests can compare against the control constants.
    if (qobject_cast<platform::SpinEdit*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus->objectName();
}

// Adds to the shared window fixture a main window opened on a chosen birthday, with an
// interpretation window of its own and counters in place of the two information dialogs. A test
// calls open() itself, so it can change the content folder before the window reads it.
class Keyboard : public fixture::Windows {
protected:
    // May be called again within a test: each call builds a fresh pair of windows. Assigning form
    // destroys the old main window before form2 is replaced, so the old main window never outlives
    // the interpretation window it was given. TearDown keeps the same order, since it resets form
    // while form2 is still a member.
    void open(const QByteArray& birthday = "3/17/1972")
    {
        // Written before the main window is made, because the birthday the window starts with
        // comes from this file. Writing it later would leave the window on other cards than the
        // ones the tests expect.
        content.write("Pellora.ini", "[Main]\nBirthday=" + birthday + "\n");
        form = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>();
        form->setInterpretationWindow(form2.get());
        // The two callbacks only count, so nothing modal opens for them and a test can tell which
        // one a key set off. They capture this, so the fixture has to outlive the form, which
        // TearDown sees to.
        form->setInformationDialogs([this] { ++catalogueOpened; },
                                    [this] { ++specialInformationOpened; });
        form->show();
        form->activateWindow();
        // Qt gives a widget the keyboard focus only in the active window, and activation comes
        // through the event loop. Without this wait QApplication::focusWidget() could still be
        // null when the first key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString label(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
    // A key on a control given the focus; the window is active again after a dialog closed.
    void press(const char* name, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Focus is given with the Tab reason, as if the person had tabbed there, since a widget
        // can react differently to a mouse or a programmatic focus. The key then goes to whatever
        // holds the focus, because a control may pass it on to an inner part, as a spin edit does
        // to its text part.
        widget(name)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    // The main window holds a plain pointer to this one, so it must live until form is reset. It
    // is also where a card box's description appears, which the closer records under the window
    // name "Form2".
    std::unique_ptr<TForm2> form2;
    // Both counters run on through a whole test and are never reset between table rows, so a row
    // compares with the value it started from.
    int catalogueOpened = 0;
    int specialInformationOpened = 0;
};

TEST_F(Keyboard, TabRunsThroughTheCardBoxesInReadingOrderAndPassesTheName)
{
    // The list is a closed ring: it ends on the month box it began with, so its 13 names stand for
    // 12 presses of Tab. The name box is deliberately absent, and a Tab that stopped there would
    // shift all that follows it.
    const QStringList forward = {control::BirthMonth,    control::BirthDay,
                                 control::BirthYear,     control::Go,
                                 control::DayPanel,      control::BirthCard,
                                 control::LongRangeCard, control::PeriodCard,
                                 control::DayCard,       control::SpecialInformation,
                                 control::Catalogue,     control::Close,
                                 control::BirthMonth};
    open();
    widget(control::BirthMonth)->setFocus(Qt::TabFocusReason);
    // The starting control is noted before any key is sent, so the loops start at 1 and each press
    // adds one name. Both lists then have the same length and can be compared whole.
    QStringList seen{focusedControl()};
    for (int i = 1; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusedControl();
    }
    EXPECT_EQ(seen, forward);

    // The walk back starts where the forward walk ended, on the month box, and needs no new focus.
    // Turned round, its names must give the forward list again; this works because the ring has
    // the same name at both ends.
    QStringList back{focusedControl()};
    for (int i = 1; i < forward.size(); ++i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set. Sending Key_Tab with Shift would not be what a real keyboard delivers.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << focusedControl();
    }
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, forward) << "Shift+Tab walks the same way back";

    // The name box is reached by its own key instead.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(focusedControl(), control::NameBox);
}

TEST_F(Keyboard, EnterAndSpaceOnACardBoxOpenWhatAClickOpens)
{
    struct Row {
        const char* image;
        int key;
        QString title; // empty: the special information opens instead
    };
    // clang-format off
    const Row rows[] = {
        {control::BirthCard, Qt::Key_Return, "Your Birth Card"},
        {control::LongRangeCard, Qt::Key_Space,  "Your Long Range Card"},
        {control::PeriodCard, Qt::Key_Enter,  "Your 52 Day Period Card"},
        {control::DayCard, Qt::Key_Space,  "Your Daily Card"},
        {control::BirthCard, Qt::Key_Space,  "Your Birth Card"},
        {control::DayCard, Qt::Key_Return, "Your Daily Card"},
        {control::SpecialInformation, Qt::Key_Return, ""},
        {control::SpecialInformation, Qt::Key_Space,  ""},
    };
    // clang-format on
    open();
    // The window stays open through all rows, so the focus and the counters carry over. What the
    // closer kept is cleared per row, which makes "exactly one window" mean one window for this
    // key.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.image) + " key " + std::to_string(row.key));
        closer.clear();
        const int opened = specialInformationOpened;
        press(row.image, row.key);
        // The special information goes to the counting callback instead of a window, so here the
        // counter must rise by one and the closer must have seen nothing.
        if (row.title.isEmpty()) {
            EXPECT_EQ(specialInformationOpened, opened + 1);
            EXPECT_TRUE(closer.shown().empty());
            continue;
        }
        ASSERT_EQ(closer.shown().size(), 1u);
        EXPECT_EQ(closer.shown()[0].window, "Form2");
        EXPECT_EQ(closer.shown()[0].heading, row.title);
        // The expected text is derived from the card the picture really shows, not from a fixed
        // list. If the box shows card number n, the birth card must open "BCards n", while the
        // other boxes must open "basic " and the card's short name. A description of some other
        // card than the drawn one therefore fails.
        const int drawn = card(row.image);
        // A string_view need not end in a null character, so its length is passed along with its
        // data when the QString is made.
        const std::string_view name = magi::shortName(drawn);
        EXPECT_EQ(closer.shown()[0].text,
                  std::string(row.image) == control::BirthCard
                      ? "BCards " + QString::number(drawn)
                      : "basic " + QString::fromLatin1(name.data(), name.size()));
    }
    EXPECT_EQ(catalogueOpened, 0);
}

// A box with nothing drawn still takes the focus and explains itself, but opens nothing.
TEST_F(Keyboard, ACardBoxWithNothingDrawnOpensNothing)
{
    // For the birthday 3/17/1972 the birth card is the Six of Diamonds, and on 6/1/2000 the day
    // card is the same one. Taking this one picture away before the window opens therefore empties
    // both boxes, which is why both are expected to speak their heading alone, with no ": " and
    // card name.
    content.remove("bmps/6D.bmp");
    open();
    closer.clear();
    // Guards the premise: 0 means no card is drawn. If the day card for this date were another
    // one, the test would stop here instead of failing in a puzzling way below.
    ASSERT_EQ(card(control::DayCard), 0);
    press(control::DayCard, Qt::Key_Return);
    EXPECT_TRUE(closer.shown().empty());
    EXPECT_EQ(spokenName(widget(control::DayCard)), "Today");
    EXPECT_EQ(spokenName(widget(control::BirthCard)), "Birth Card");
}

TEST_F(Keyboard, FocusOnACardBoxShowsItsHoverText)
{
    struct Row {
        const char* image;
        QString starts; // empty: the day text
    };
    const Row rows[] = {
        {control::BirthCard, "Your Birth Card is the most important symbol"},
        {control::LongRangeCard, "This is your Long Range Card"},
        {control::PeriodCard, "This is the main card for your current 52-day"},
        {control::DayCard, ""},
    };
    open();
    // Taken right after opening, before a card box has had the focus and replaced the text. The
    // last row needs it: by then the label has shown three card texts, and the focus on the day
    // card must bring this one back.
    const QString dayText = label(control::DayText);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        widget(control::Go)->setFocus(Qt::TabFocusReason);
        // One Tab is sent before the loop looks at the focus, and the loop goes on until the
        // wanted box has it, passing the day panel and any earlier cards. It has no other end, so
        // an image in this table must be a Tab stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        while (focusedControl() != row.image)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (row.starts.isEmpty()) {
            EXPECT_EQ(label(control::DayText), dayText);
        } else {
            EXPECT_TRUE(label(control::DayText).startsWith(row.starts))
                << label(control::DayText).toStdString();
        }
        // The hover text and the spoken description must be the same string, so that someone
        // listening gets what someone looking reads.
        EXPECT_EQ(spokenDescription(widget(row.image)), label(control::DayText));
    }
}

// Compares pixels from before and after the box gets the focus. The frame is painted on the parent
// around the box, not on the box itself, so the pictures are taken of the parent. The limit of 3:1
// is the WCAG one for parts of a control, lower than the 4.5:1 for text.
TEST_F(Keyboard, TheFocusFrameStandsOutFromTheBoxAndTheWindow)
{
    struct Row {
        const char* image;
        const char* around; // what the frame is drawn on
    };
    const Row rows[] = {{control::BirthCard, control::BirthCardBox},
                        {control::DayCard, control::DayCardBox},
                        {control::SpecialInformation, "Client"}};
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        QWidget* box = widget(row.image);
        QWidget* around = widget(row.around);
        // box->x() and box->y() are measured in the direct parent, and the grabbed picture is that
        // of around. The sample points are right only if the two are the same widget.
        ASSERT_EQ(box->parentWidget(), around);
        // Sampled halfway down the box's left side: two pixels of frame, then the gap.
        const QPoint frame(box->x() - 2, box->y() + box->height() / 2);
        // With the box at x 40, y 10 and 96 high, the samples lie at y 58: the frame at x 37 and
        // 38, the gap at x 39.
        const QPoint gap(box->x() - 1, frame.y());
        // The focus is moved away first so that the picture behind before has no frame. Otherwise
        // a box that already had the focus would be compared with its own frame.
        widget(control::Catalogue)->setFocus(Qt::TabFocusReason);
        const QColor before = around->grab().toImage().pixelColor(frame);
        box->setFocus(Qt::TabFocusReason);
        const QImage shown = around->grab().toImage();
        // Both frame pixels must stand out from the bare ground and from the gap. The last check
        // then asks the gap to have exactly the ground's colour, so a frame one pixel too wide
        // fails there.
        for (int x : {frame.x() - 1, frame.x()}) {
            EXPECT_GE(contrast(shown.pixelColor(x, frame.y()), before), 3.0) << "x " << x;
            EXPECT_GE(contrast(shown.pixelColor(x, frame.y()), shown.pixelColor(gap)), 3.0);
        }
        EXPECT_EQ(shown.pixelColor(gap), before) << "a gap keeps the frame off the picture";
    }
}

TEST_F(Keyboard, AltLeftAndAltRightPressTheArrows)
{
    struct Step {
        int key;
        QString label2;
        std::string day;
        // False for the steps that ask for a day beyond the end. Then the arrow is disabled, the
        // date stays, and the focus is expected to remain on the control the key was pressed in.
        bool moved;   // the day card changed, and the focus went to it
        QString told; // what a screen reader is told of the arrows' end, if anything
    };
    // The arrow that would go past one day is disabled, and its key does nothing.
    const QString back = "Yesterday is as far back as the day card goes";
    const QString on = "Tomorrow is as far as the day card goes";
    // clang-format off
    const Step steps[] = {
        {Qt::Key_Left,  "Yesterday", "5/31/2000", true,  back},
        {Qt::Key_Left,  "Yesterday", "5/31/2000", false, ""},
        {Qt::Key_Right, "Today",     "6/1/2000",  true,  ""},
        {Qt::Key_Right, "Tomorrow",  "6/2/2000",  true,  on},
        {Qt::Key_Right, "Tomorrow",  "6/2/2000",  false, ""},
        {Qt::Key_Left,  "Today",     "6/1/2000",  true,  ""},
    };
    // clang-format on
    open();
    // From a card box and from a date box alike.
    for (const char* from : {control::PeriodCard, control::BirthDay}) {
        // The steps build on one another and end on 6/1/2000, where they began, so the second
        // starting control can run through the same table without opening the window again. A step
        // added here has to keep that round trip.
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(from) + " to " + step.label2.toStdString());
            auto* arrow = static_cast<QAbstractButton*>(
                widget(step.key == Qt::Key_Left ? control::Yesterday : control::Tomorrow));
            // Read before the key is sent, because the step itself can disable the arrow. The
            // first Alt+Left goes from 6/1 to 5/31 with the arrow enabled and leaves it disabled;
            // the second then finds it so and must not press it down.
            const bool enabled = arrow->isEnabled();
            widget(from)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(step.key), Qt::AltModifier);
            // A pressed arrow shows itself down for a moment, and clicks as it comes up.
            EXPECT_EQ(arrow->isDown(), enabled);
            // The day changes when the arrow comes up again, so the labels, the date and the focus
            // may be checked only after this wait. For a disabled arrow it ends at once.
            ASSERT_TRUE(QTest::qWaitFor([arrow] { return !arrow->isDown(); }, 5000));
            EXPECT_EQ(label(control::DayHeading), step.label2);
            EXPECT_EQ(form->Magi1.CurDate(), step.day);
            // A screen reader hears the new day card as the focus reaches it; where the arrow
            // did nothing, the card box in focus keeps its own text.
            if (step.moved) {
                EXPECT_EQ(label(control::DayText), form->dayCardText());
                EXPECT_TRUE(spokenName(widget(control::DayCard)).startsWith(step.label2 + ": "));
            }
            EXPECT_EQ(focusedControl(), step.moved ? control::DayCard : from);
            // The notice about the end of the range belongs to the step that reached it. After any
            // other step the phrase "as far" must be gone from the focused control, so a notice
            // left over from an earlier step fails too.
            const QString description = QApplication::focusWidget()->accessibleDescription();
            if (!step.told.isEmpty())
                EXPECT_EQ(description, step.told);
            else
                EXPECT_FALSE(description.contains("as far")) << description.toStdString();
        }
    }
    EXPECT_TRUE(closer.shown().empty());
}

// A screen reader speaks what gets the focus: a step made while the day card has it passes the
// focus through the heading that names the new day, and back.
TEST_F(Keyboard, EveryDayStepReachesTheFocusAnew)
{
    struct Row {
        const char* from;
        int key;
        // From another control the focus goes straight to the day card. When the day card already
        // has it, setting it again would change nothing and no reader would speak, hence the
        // detour over the heading. The three rows run from 6/1 to 5/31, back to 6/1 and on to 6/2,
        // so no step meets a disabled arrow.
        QStringList focused; // in the order the focus reached them
    };
    // clang-format off
    const Row rows[] = {
        {control::PeriodCard, Qt::Key_Left,  {control::DayCard}},
        {control::DayCard,    Qt::Key_Right, {control::DayHeading, control::DayCard}},
        {control::DayCard,    Qt::Key_Right, {control::DayHeading, control::DayCard}},
    };
    // clang-format on
    open();
    QStringList focused;
    // The watch ends with the test: the application outlives the list it fills.
    const QObject watch;
    QObject::connect(qApp, &QApplication::focusChanged, &watch, [&focused](QWidget*, QWidget* now) {
        // Qt sends a null widget when the focus leaves without a new holder; that is not a stop
        // and is not recorded.
        if (now)
            focused << now->objectName();
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.from) + (row.key == Qt::Key_Left ? " left" : " right"));
        widget(row.from)->setFocus(Qt::TabFocusReason);
        // Cleared after the row's own setFocus, which is reported as well and would otherwise head
        // the list.
        focused.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(row.key), Qt::AltModifier);
        // The arrow clicks only as it comes up, a moment after the key, so the list is polled
        // until it matches. On a timeout the message shows what did get the focus.
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused == row.focused; }, 5000))
            << focused.join(", ").toStdString();
        EXPECT_EQ(focusedControl(), control::DayCard);
    }
}

TEST_F(Keyboard, ACardBoxReadsItsHeadingAndItsCard)
{
    struct Row {
        const char* name;
        QByteArray birthday;
        const char* click; // an arrow first, or nothing
        const char* image;
        QString heading;
        QString golden; // when known by heart
    };
    // clang-format off
    const Row rows[] = {
        {"the birth card of 3/17", "3/17/1972", nullptr, control::BirthCard, "Birth Card",
         "Birth Card: Six of Diamonds"},
        {"the joker", "12/31/1970", nullptr, control::BirthCard, "Birth Card", "Birth Card: the Joker"},
        {"the year's card", "3/17/1972", nullptr, control::LongRangeCard, "This Year", ""},
        {"the period's card", "3/17/1972", nullptr, control::PeriodCard, "This 52 Days", ""},
        {"today's card", "3/17/1972", nullptr, control::DayCard, "Today", ""},
        {"yesterday's card", "3/17/1972", control::Yesterday, control::DayCard, "Yesterday", ""},
        {"tomorrow's card", "3/17/1972", control::Tomorrow, control::DayCard, "Tomorrow", ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new window, since the birthday is read as the window is made. This also
        // undoes the arrow click of the row before.
        open(row.birthday);
        if (row.click)
            QTest::mouseClick(widget(row.click), Qt::LeftButton);
        // The name is checked against the card the picture shows, so words and picture cannot
        // drift apart even where the row gives no fixed text. The golden names pin two of them
        // outright, so an error shared by the name and the card's own naming would still show.
        const QString name = spokenName(widget(row.image));
        EXPECT_EQ(name,
                  row.heading + ": " + QString::fromStdString(magi::fullName(card(row.image))));
        if (!row.golden.isEmpty()) {
            EXPECT_EQ(name, row.golden);
        }
    }
    // A new reading names the new cards.
    open("3/17/1972");
    // The text goes into the line edit inside the spin edit, as typing would leave it. The year is
    // not touched, so Go reads the first of January of the year already there, and the birth card
    // changes from the Six of Diamonds to the King of Spades.
    widget(control::BirthMonth)->findChild<QLineEdit*>()->setText("1");
    widget(control::BirthDay)->findChild<QLineEdit*>()->setText("1");
    press(control::Go, Qt::Key_Space);
    EXPECT_EQ(spokenName(widget(control::BirthCard)), "Birth Card: King of Spades");
}

TEST_F(Keyboard, TheArrowsReadAsTheirTooltips)
{
    struct State {
        const char* click; // nothing: as the window opens
        QString left, right;
    };
    // The rows are one continuous walk, each starting where the last one ended: today, yesterday,
    // today again, tomorrow. An arrow is named for the day it leads to, so from yesterday the
    // right one says "Today"; at an end of the range the disabled arrow keeps the name of the day
    // shown.
    const State states[] = {
        {nullptr, "Yesterday", "Tomorrow"},
        {control::Yesterday, "Yesterday", "Today"},
        {control::Tomorrow, "Yesterday", "Tomorrow"},
        {control::Tomorrow, "Today", "Tomorrow"},
    };
    open();
    for (const State& s : states) {
        SCOPED_TRACE(s.click ? s.click : "opened");
        if (s.click)
            QTest::mouseClick(widget(s.click), Qt::LeftButton);
        EXPECT_EQ(spokenName(widget(control::Yesterday)), s.left);
        EXPECT_EQ(spokenName(widget(control::Tomorrow)), s.right);
        EXPECT_EQ(widget(control::Yesterday)->toolTip(), s.left);
        EXPECT_EQ(widget(control::Tomorrow)->toolTip(), s.right);
    }
}

TEST_F(Keyboard, EveryControlOfTheMainWindowHasANameAndADescription)
{
    open();
    for (const char* name :
         {control::NameBox, control::BirthMonth, control::BirthDay, control::BirthYear, control::Go,
          control::BirthCard, control::LongRangeCard, control::PeriodCard, control::DayCard,
          control::SpecialInformation, control::Catalogue, control::Yesterday, control::Tomorrow,
          control::Close, control::DayText, control::DayPanel}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(spokenName(widget(name)).isEmpty());
        EXPECT_FALSE(spokenDescription(widget(name)).isEmpty());
    }
    // What takes the focus in a date box is what speaks.
    EXPECT_EQ(spokenName(widget(control::BirthYear)->findChild<QLineEdit*>()), "Year of birth");
}

// Label6 changes while the focus is elsewhere, so it tells each change itself.
TEST_F(Keyboard, TheDayTextTellsEachChange)
{
    open();
    auto* label6 = form->findChild<QLabel*>(control::DayText);
    // The object that passes the label's changes on to screen readers is a child of the label. Its
    // signal is what the test listens to, and without it there would be nothing to observe, hence
    // the ASSERT.
    auto* region = label6->findChild<platform::LiveRegion*>();
    ASSERT_TRUE(region);
    QStringList told;
    QObject::connect(region, &platform::LiveRegion::announced,
                     [&told](const QString& text) { told << text; });
    struct Row {
        const char* name;
        std::function<void()> change;
        bool tells;
    };
    // The order matters. The second row moves the pointer over Image2, the birth card that the
    // first row gave the focus, so the label is set to the text it already has and nothing may be
    // told. The third moves to Image6, the long range card, whose text is new.
    const Row rows[] = {
        {"focus on a card", [&] { widget(control::BirthCard)->setFocus(Qt::TabFocusReason); },
         true},
        {"the same text again", [&] { form->Image2MouseMove(); }, false},
        {"the pointer on another card", [&] { form->Image6MouseMove(); }, true},
        {"a day step", [&] { QTest::mouseClick(widget(control::Tomorrow), Qt::LeftButton); }, true},
        {"a new reading", [&] { QTest::mouseClick(widget(control::Go), Qt::LeftButton); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        told.clear();
        row.change();
        // Comparing the whole list asks for exactly one announcement, and for the label's final
        // text. Telling a change twice, or telling a passing text on the way to the final one,
        // fails as well.
        EXPECT_EQ(told, row.tells ? QStringList{label6->text()} : QStringList{});
        EXPECT_EQ(spokenName(label6), label6->text());
    }
}

TEST(CuspDialog, TheChoicesReadAsTheTwoSigns)
{
    struct Row {
        QString first, second;
    };
    const Row rows[] = {{"Libra", "Scorpio"}, {"Sagittarius", "Capricorn"}, {"Cancer", "Leo"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first.toStdString());
        TGetRuler dialog;
        dialog.setSigns(row.first, row.second);
        // findChildren follows the order of the children in the dialog, so the first button must
        // be the first sign. The dialog is never shown: the names have to be right from setSigns
        // alone.
        const auto choices = dialog.findChildren<QRadioButton*>();
        ASSERT_EQ(choices.size(), 2);
        EXPECT_EQ(spokenName(choices[0]), row.first);
        EXPECT_EQ(spokenName(choices[1]), row.second);
        EXPECT_EQ(spokenName(dialog.findChild<QPushButton*>(control::CuspDone)), "Done");
    }
}

// A message box's picture says what kind of message it is.
TEST(Dialogs, MessagePicturesAreNamed)
{
    // Must come before the first question about the picture labels, because Qt keeps the
    // accessible interface it once made for an object and would not ask a factory installed later.
    platform::installAccessibleInterfaces();
    struct Row {
        const char* name;
        QMessageBox::Icon icon;
        bool ownPicture;
        QString spoken;
    };
    const Row rows[] = {
        {"an error", QMessageBox::Critical, false, "Error"},
        {"a question, as Delete Person asks", QMessageBox::Question, false, "Question"},
        {"a warning", QMessageBox::Warning, false, "Warning"},
        {"the about box's own picture: the program's", QMessageBox::NoIcon, true,
         QApplication::applicationName()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QMessageBox box(row.icon, "Caption", "Text");
        if (row.ownPicture) {
            QPixmap picture(16, 16);
            picture.fill(Qt::red);
            box.setIconPixmap(picture);
        }
        box.show();
        // This is the name Qt itself gives the icon's label inside a message box, not one of the
        // program's. The ASSERT stops the test if a Qt version names it differently.
        auto* picture = box.findChild<QLabel*>("qt_msgboxex_icon_label");
        ASSERT_TRUE(picture);
        EXPECT_EQ(spokenName(picture), row.spoken);
    }
}

TEST(Dialogs, EscClosesEachDialog)
{
    // The dialogs are made once, ahead of the table that points at them. The screenshot viewer
    // appears in two rows, so it also has to open again after being closed by a key.
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
    struct Row {
        const char* name;
        QDialog* dialog;
        int key;
    };
    const Row rows[] = {
        {"interpretation window", &form2, Qt::Key_Escape},
        {"information dialog", &form3, Qt::Key_Escape},
        {"screenshot viewer", &form4, Qt::Key_Escape},
        {"screenshot viewer, Enter on the picture", &form4, Qt::Key_Return},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.dialog->show();
        row.dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(row.dialog));
        ASSERT_TRUE(QApplication::focusWidget());
        // The key goes to the control that has the focus as the dialog opens, not to the dialog
        // itself. A control that swallowed Esc, or Enter in the last row, would keep the dialog
        // open and fail the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(row.key));
        EXPECT_FALSE(row.dialog->isVisible());
    }
}

TEST(Dialogs, TheProgramListHasAKeyOfItsOwn)
{
    TForm3 form3;
    form3.show();
    form3.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // The cast gives null when the focus is on something else or nowhere, so the ASSERT below
    // covers a shortcut that led to the wrong place as well as one that did nothing.
    auto* row = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(), "Tessarine");
    EXPECT_FALSE(row->isChecked()) << "reaching the list chooses nothing";
}

class NewWindows : public fixture::Windows {
protected:
    void SetUp() override
    {
        // The base comes first because it fixes "now" at 6/1/2000, which the expected months and
        // dates rest on. The content folder is a member and exists by then, so its path can be
        // handed to ProgDir before a test makes a window.
        Windows::SetUp();
        ProgDir = content.path();
    }
};

// The arrow keys go on past the month's first and last days into the neighbouring month.
TEST_F(NewWindows, TheArrowKeysWalkTheMonthAndBeyond)
{
    struct Row {
        const char* name;
        int day;
        int key;
        int month, landed;
    };
    // clang-format off
    const Row rows[] = {
        {"within a week",          14, Qt::Key_Right, 6, 15},
        {"down a week",            10, Qt::Key_Down,  6, 17},
        {"back from the first",     1, Qt::Key_Left,  5, 31},
        {"up from the first week",  3, Qt::Key_Up,    5, 27},
        {"on from the last",       30, Qt::Key_Right, 7,  1},
        {"down from the last week", 28, Qt::Key_Down, 7,  5},
    };
    // clang-format on
    MonthWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Brings the window back to June 2000 with the person, as the row before may have left it
        // in May or July. The row's day is then a June day: 3 and Up gives 3 - 7 + 31 = 27 May,
        // and 28 and Down gives 28 + 7 - 30 = 5 July.
        window.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
        window.tileOf(row.day)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.tileOf(row.day), Qt::Key(row.key));
        EXPECT_EQ(window.month(), row.month);
        EXPECT_EQ(QApplication::focusWidget(), window.tileOf(row.landed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(window.tileOf(row.landed)->isSelected());
        // The comma in front and the colon behind fence the date in, so that 7/1/2000 is not found
        // inside a longer one such as 17/1/2000.
        EXPECT_TRUE(window.chosenLine().contains(
            QStringLiteral(", %1/%2/2000: ").arg(row.month).arg(row.landed)))
            << window.chosenLine().toStdString();
    }
}

// From any card the arrow keys reach every other card of the spread.
TEST_F(NewWindows, EverySpreadCardIsReachedByTheArrowKeys)
{
    ReadingWindow window;
    window.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* picture = window.findChild<SpreadPicture*>("picture");
    std::set<QWidget*> reached{picture->tileAt(1)};
    std::vector<QWidget*> todo{picture->tileAt(1)};
    while (!todo.empty()) {
        QWidget* from = todo.back();
        todo.pop_back();
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, Qt::Key(key));
            // An arrow that leads nowhere leaves the focus on the same card, which is already in
            // the set and is not queued again.
            if (reached.insert(QApplication::focusWidget()).second)
                todo.push_back(QApplication::focusWidget());
        }
    }
    // An exact count, because a key that carried the focus out of the spread would add a widget
    // that is no card. The loop after it names the slots that were missed.
    EXPECT_EQ(reached.size(), std::size_t(magi::CARD_NB));
    for (int slot = 1; slot <= magi::CARD_NB; ++slot)
        EXPECT_TRUE(reached.count(picture->tileAt(slot))) << "slot " << slot;
}

TEST_F(NewWindows, CardsReadWithTheirFullNames)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    auto* picture = reading.findChild<SpreadPicture*>("picture");
    for (int slot = 1; slot <= magi::CARD_NB; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        // The place first, as one looking at the picture names it: "Mercury: King of Spades".
        const CardTile* tile = picture->tileAt(slot);
        const QString name = spokenName(const_cast<CardTile*>(tile));
        // The two checks together ask for a place in front of the card: the name must end with ":
        // " and the full card name, yet must not begin with the card name.
        EXPECT_TRUE(name.endsWith(": " + QString::fromStdString(magi::fullName(tile->card()))))
            << name.toStdString();
        EXPECT_FALSE(name.startsWith(QString::fromStdString(magi::fullName(tile->card()))))
            << name.toStdString();
    }
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    const QString first = spokenName(month.tileOf(1));
    EXPECT_TRUE(first.startsWith("Thursday, June 1, 2000: ")) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QString::fromStdString(magi::fullName(month.tileOf(1)->card()))))
        << first.toStdString();
}

// An item chosen in a drop-down's open list, by a click or by Down and Enter, is the box's new
// value: the focus coming back as the list closes must not put the old one back first. Esc
// keeps the old value, and the list shows it again for a screen reader.
TEST_F(NewWindows, ADropDownTakesTheItemChosenInItsOpenList)
{
    ReadingWindow reading;
    // This birthday lies at the turn from Pisces to Aries, unlike the 3/17 used elsewhere. The
    // cusp box is among those tried below, and the test needs a second item in it to choose.
    reading.setPerson({QStringLiteral("Nell"), "3/20/1980", {}});
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    const std::pair<QWidget*, const char*> boxes[] = {
        {&reading, "spread"}, {&reading, "significator"}, {&reading, "method"},
        {&reading, "cusp"},   {&month, "method"},         {&month, "monthPicker"},
    };
    for (const auto& [window, name] : boxes) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        auto* box = window->findChild<QComboBox*>(name);
        ASSERT_TRUE(box) << name;
        enum Way { Click, Enter, Escape };
        for (const Way way : {Enter, Click, Escape}) {
            SCOPED_TRACE(std::string(name) + " way " + std::to_string(way));
            // Every way starts from the first item. Otherwise the second item chosen by the
            // previous way would still be set, and choosing it again would prove nothing.
            box->setCurrentIndex(0);
            box->setFocus(Qt::TabFocusReason);
            box->showPopup();
            QAbstractItemView* list = box->view();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
            if (way == Click) {
                const QRect item = list->visualRect(box->model()->index(1, 0));
                // The row is made current by hand, as a pointer moving over it would do, because
                // Qt takes the list's current row when the button comes up. The click alone would
                // depend on a hover the test never makes.
                list->setCurrentIndex(box->model()->index(1, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            } else {
                // Down moves the list from row 0 to row 1 in both keyboard ways. Return must then
                // make row 1 the value, while Escape must drop it and put the list itself back on
                // row 0.
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, way == Enter ? Qt::Key_Return : Qt::Key_Escape);
            }
            QTRY_VERIFY(!list->isVisible());
            // Lets the events that follow the closing run, above all the focus coming back to the
            // box, since that is the moment at which the old value could be put back over the new
            // one.
            QCoreApplication::processEvents();
            const int chosen = way == Escape ? 0 : 1;
            EXPECT_EQ(box->currentIndex(), chosen);
            EXPECT_EQ(list->currentIndex().row(), chosen) << "the list holds the value";
        }
        window->hide();
    }
}

// Every control a person can reach says what it is and what it is for.
TEST_F(NewWindows, EveryControlHasANameAndADescription)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    TGetRuler cusp;
    for (QWidget* window : {static_cast<QWidget*>(&reading), static_cast<QWidget*>(&month),
                            static_cast<QWidget*>(&cusp)}) {
        // The windows are not shown here, and visibility is not asked about, so a control that is
        // hidden at first is checked as well. A new kind of control is covered only once its class
        // is added to the casts below.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Parts of a control (a box's text part, a list's scroll bars, a drop-down's list)
            // speak for it.
            if (w->window() != window || w->focusPolicy() == Qt::NoFocus || !w->isEnabled() ||
                (w->parentWidget() != window && w->parentWidget()->focusPolicy() != Qt::NoFocus))
                continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<CardTile*>(w) &&
                !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w) &&
                !qobject_cast<QAbstractItemView*>(w))
                continue;
            SCOPED_TRACE(w->metaObject()->className() + (" " + spokenName(w).toStdString()));
            EXPECT_FALSE(spokenName(w).isEmpty());
            EXPECT_FALSE(spokenDescription(w).isEmpty());
        }
    }
}

// The cells of the grid that hold no day are named as empty and offer nothing to press.
TEST_F(NewWindows, BlankDaysAreNamedAndCannotBePressed)
{
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    // Counted so that the test cannot pass by finding no blank cell at all. Six weeks are 42
    // cells, which leaves at least 42 - 31 = 11 blank in any month; June 2000 with its 30 days
    // leaves 12.
    int blanks = 0;
    for (CardTile* tile : month.findChildren<CardTile*>()) {
        if (!tile->isBlank())
            continue;
        ++blanks;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(tile);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name), "Blank");
        // A blank cell still has an action interface; it is the list of actions that must be
        // empty. The check on the first of the month below shows the difference: a real day offers
        // exactly one action, the press.
        ASSERT_TRUE(face->actionInterface());
        EXPECT_TRUE(face->actionInterface()->actionNames().isEmpty());
    }
    // Six weeks of cells hold at most 31 days.
    EXPECT_GE(blanks, 11);
    QAccessibleInterface* day = QAccessible::queryAccessibleInterface(month.tileOf(1));
    EXPECT_EQ(day->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
}

// Previous and Next keep the focus, so the month they bring is told.
TEST_F(NewWindows, PreviousAndNextTellTheMonth)
{
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    month.show();
    month.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&month));
    struct Row {
        const char* button;
        QString told;
    };
    // The month opens on today's, 6/1/2000.
    const Row rows[] = {{"next", "July 2000"}, {"next", "August 2000"}, {"previous", "July 2000"}};
    // The rows continue from one another: June to July, on to August, then back to July. Each
    // looks at the description of the button just pressed, because that is where the focus stays.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.told.toStdString());
        auto* button = month.findChild<QPushButton*>(row.button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        // Trimmed, so that blanks around the month's name make no difference to the comparison.
        EXPECT_EQ(button->accessibleDescription().trimmed(), row.told);
    }
}

// Each window opens on a named control, and Tab all the way round meets nothing unnamed.
TEST_F(NewWindows, EveryTabStopFromTheFirstHasAName)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    struct Row {
        const char* name;
        QWidget* window;
        const char* first;
    };
    const Row rows[] = {{"Whole Reading", &reading, "personChoice"},
                        {"Month", &month, "personChoice"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.window->show();
        row.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(row.window));
        // Taken before any key is sent: it is the control the window itself chose to start on, and
        // also the mark by which the round is known to be complete.
        QWidget* first = QApplication::focusWidget();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->objectName(), row.first) << first->metaObject()->className();
        QStringList stops;
        QWidget* at = first;
        // The bound ends the walk if Tab gets caught in a smaller ring that never meets the first
        // control again. In that case the check after the loop fails and lists the stops made.
        for (int guard = 0; guard < 200; ++guard) {
            const QString name = spokenName(at);
            stops << name;
            EXPECT_FALSE(name.isEmpty())
                << at->metaObject()->className() << " after " << stops.join(" | ").toStdString();
            QTest::keyClick(at, Qt::Key_Tab);
            at = QApplication::focusWidget();
            if (at == first)
                break;
        }
        EXPECT_EQ(at, first) << "Tab comes round: " << stops.join(" | ").toStdString();
        row.window->hide();
    }
}

// The texts of the new windows meet 4.5:1 against their own ground, chosen days included.
TEST_F(NewWindows, TextsMeetTheContrastOfBodyText)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    for (QWidget* window : {static_cast<QWidget*>(&reading), static_cast<QWidget*>(&month)}) {
        // Qt keeps separate colours for a window with and without the focus, and chosen rows can
        // look different in each, so both groups have to pass.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            SCOPED_TRACE(window->objectName().toStdString() + " chosen rows, group " +
                         std::to_string(group));
            const QPalette p = window->palette();
            // 4.5:1 is the WCAG limit for text of ordinary size. As a measure, black on white
            // gives 1.05 / 0.05 = 21, and the grey #767676 on white about 4.54, which just passes.
            EXPECT_GE(contrast(p.color(group, QPalette::HighlightedText),
                               p.color(group, QPalette::Highlight)),
                      4.5);
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // A day outside the month is disabled and shows nothing.
            if (!w->isEnabled() || (!qobject_cast<QLabel*>(w) && !qobject_cast<CardTile*>(w)))
                continue;
            SCOPED_TRACE(w->metaObject()->className() + (" " + w->objectName().toStdString()));
            const QPalette p = w->palette();
            // This compares palette entries and not pixels, so the windows need not be shown. A
            // widget that paints its text in other colours than its palette's would not be covered
            // by it.
            EXPECT_GE(contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5);
            // A chosen tile is painted on a ground of its own, which the palette's Window colour
            // does not tell, so its text is measured against that ground too.
            if (auto* tile = qobject_cast<CardTile*>(w); tile && tile->isSelected()) {
                EXPECT_GE(contrast(p.color(QPalette::WindowText), tile->groundColour()), 4.5);
            }
        }
    }
}

} // namespace
