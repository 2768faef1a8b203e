// SPDX-License-Identifier: MIT
// The windows as a new user meets them: dates typed into the reading window, the day changing
// while they are open, Tab and Enter, the radio groups' arrows, and the file name a save offers.
// own
#include "CardTile.h"
#include "ContentFolder.h"
#include "DateBox.h"
#include "Fixture.h"
#include "GetRPDlg.h"
#include "Javatest.h"
#include "ModalCloser.h"
#include "MonthWindow.h"
#include "Printing.h"
#include "RadioGroup.h"
#include "ReadingReport.h"
#include "ReadingWindow.h"
#include "SpinEdit.h"
#include "SpreadPicture.h"
#include "Unit2.h"
#include "Unit3.h"

// Qt
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Std
#include <array>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

using fixture::noon;

// The control holding the focus, a card tile by the picture or month it belongs to.
QString focusStop()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    if (qobject_cast<CardTile*>(focus))
        return QStringLiteral("tiles");
    if (qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    while (focus->objectName().isEmpty() && focus->parentWidget())
        focus = focus->parentWidget();
    return focus->objectName();
}

// Tab from a control until it comes round again, at most 60 presses.
QStringList tabStops(QWidget* first)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList stops{focusStop()};
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focusStop() == stops.first())
            break;
        stops << focusStop();
    }
    return stops;
}

void showActive(QWidget* window)
{
    window->show();
    // Not qWaitForWindowActive, which counts a window as active while the window that owns it is.
    // A window manager still bringing up a window shown just before may pass over the first ask.
    auto active = [window] { return QApplication::activeWindow() == window; };
    for (int ask = 0; ask < 5 && !active(); ++ask) {
        window->activateWindow();
        if (QTest::qWaitFor(active, 400))
            break;
    }
    ASSERT_TRUE(active());
}

TEST(DateBox, ADateTypedKeyByKeyIsTheDateTyped)
{
    struct Row {
        const char* name;
        QDateTimeEdit::Section from;
        const char* keys;
        QDate expected;
        Qt::Key end = Qt::Key_Return;
    };
    // The box shows 12/16/2026 and takes 3/17/1972 to 12/31/2599; each row ends with Enter
    // unless it says otherwise.
    // clang-format off
    const Row rows[] = {
        {"with slashes after full sections", QDateTimeEdit::MonthSection, "6/15/1999",  {1999, 6, 15}},
        {"with leading zeros, no slashes",   QDateTimeEdit::MonthSection, "06151999",   {1999, 6, 15}},
        {"two-digit month and day",          QDateTimeEdit::MonthSection, "12/31/1985", {1985, 12, 31}},
        {"one-digit day ended by a slash",   QDateTimeEdit::MonthSection, "11/5/2010",  {2010, 11, 5}},
        {"one-digit month ended by a slash", QDateTimeEdit::MonthSection, "1/5/2010",   {2010, 1, 5}},
        {"leap day",                         QDateTimeEdit::MonthSection, "2/29/2000",  {2000, 2, 29}},
        {"day then year",                    QDateTimeEdit::DaySection,   "3/2001",     {2001, 12, 3}},
        {"the year alone",                   QDateTimeEdit::YearSection,  "1999",       {1999, 12, 16}},
        {"a year past the range",            QDateTimeEdit::YearSection,  "3999",       {2026, 12, 16}},
        {"a year before the range",          QDateTimeEdit::MonthSection, "1/1/1960",   {2026, 12, 16}},
        {"no such day",                      QDateTimeEdit::MonthSection, "2/30/2001",  {2026, 12, 16}},
        {"the last day of the range",        QDateTimeEdit::MonthSection, "12/31/2599", {2599, 12, 31}},
        {"month and day, the year kept",     QDateTimeEdit::MonthSection, "6/15",       {2026, 6, 15}},
        {"month and day, then Tab",          QDateTimeEdit::MonthSection, "6/15",       {2026, 6, 15}, Qt::Key_Tab},
        {"the date shown, typed again",      QDateTimeEdit::MonthSection, "12/16/2026", {2026, 12, 16}},
        {"nothing typed",                    QDateTimeEdit::MonthSection, "",           {2026, 12, 16}},
        {"a step up, then Enter",            QDateTimeEdit::DaySection,   "",           {2026, 12, 17}, Qt::Key_Up},
    };
    // clang-format on
    platform::DateBox box;
    box.setDateRange({1972, 3, 17}, {2599, 12, 31});
    showActive(&box);
    int changes = 0;
    QObject::connect(&box, &QDateEdit::dateChanged, [&changes] { ++changes; });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box.setDate({2026, 12, 16});
        changes = 0;
        box.setCurrentSection(row.from);
        box.setSelectedSection(row.from);
        QTest::keyClicks(&box, row.keys);
        QTest::keyClick(&box, row.end);
        if (row.end != Qt::Key_Return)
            QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.date(), row.expected);
        EXPECT_EQ(box.text(), box.date().toString("M/d/yyyy"));
        // One change for a new date, however it was ended, so the window reads it once; none
        // for a date refused or the same date.
        EXPECT_EQ(changes, row.expected != QDate(2026, 12, 16) ? 1 : 0);
    }

    // Nothing is taken while the date is half typed, so the window never reads a passing date.
    box.setDate({2026, 12, 16});
    changes = 0;
    box.setCurrentSection(QDateTimeEdit::MonthSection);
    box.setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(&box, "6/15/19");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box.date(), QDate(2026, 12, 16));
    EXPECT_EQ(box.text(), "6/15/19");
    QTest::keyClicks(&box, "99");
    EXPECT_EQ(box.date(), QDate(1999, 6, 15));

    // Typed in turn, each from the month chosen again, as a person corrects a date.
    box.setDate({2026, 12, 16});
    for (const char* keys : {"6/15/1999", "12/31/1985", "11/5/2010"}) {
        box.setCurrentSection(QDateTimeEdit::MonthSection);
        box.setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(&box, keys);
    }
    EXPECT_EQ(box.date(), QDate(2010, 11, 5));
}

// Whether the box's field shows its whole text, from where the field puts its cursor before
// the first character and after the last, scrolled as the field scrolls to show the cursor.
bool showsWholeText(platform::DateBox& box)
{
    auto* field = box.findChild<QLineEdit*>();
    const QRect room = field->contentsRect().marginsRemoved(field->textMargins());
    const int width = QFontMetrics(field->font()).horizontalAdvance(field->text());
    auto cursorAt = [field](int position) {
        field->setCursorPosition(position);
        // The rectangle is the cursor's with a margin each side.
        return qRound(field->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x());
    };
    const int start = cursorAt(0);
    const int end = cursorAt(int(field->text().size()));
    return room.left() <= start && start + width <= room.right() && room.left() <= end - width &&
           end <= room.right();
}

class UserFlow : public fixture::Windows {
protected:
    void SetUp() override
    {
        Windows::SetUp();
        ProgDir = content.path();
    }

    void openMain(const QByteArray& birthday = "3/17/1972")
    {
        content.write("Pellora.ini", "[Main]\nName=Nell Vostra\nBirthday=" + birthday + "\n");
        form = std::make_unique<TForm1>();
        showActive(form.get());
    }
    QString label(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
};

// The year typed as 3999 is refused, and the reading, the window and printing go on.
TEST_F(UserFlow, ADateTheEngineCannotReadIsNeverTheWindowsDate)
{
    openMain();
    form->openWholeReading();
    ReadingWindow& reading = form->readingWindow();
    auto* date = reading.findChild<platform::DateBox*>("date");
    const QDate shown = date->date();
    date->setFocus(Qt::ShortcutFocusReason);
    date->setCurrentSection(QDateTimeEdit::YearSection);
    date->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(date, "3999");
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(date->date(), shown);
    EXPECT_EQ(reading.reading().date, shown.toString("M/d/yyyy"));
    // Beyond what any spread of the window can read.
    EXPECT_LT(date->maximumDate(), QDate(3999, 1, 1));

    reading.close();
    closer.clear();
    form->openWholeReading();
    EXPECT_TRUE(reading.isVisible());
    QTemporaryDir folder;
    const QString pdf = folder.filePath("printed.pdf");
    reading.printDialog().setRunner([&pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keySequence(form.get(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(closer.messages().isEmpty()) << closer.texts().join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

// A date typed and ended with Enter is read once, and Enter on it again reads nothing.
TEST_F(UserFlow, ADateTypedWithEnterIsReadOnce)
{
    openMain();
    form->openWholeReading();
    ReadingWindow& reading = form->readingWindow();
    auto* date = reading.findChild<platform::DateBox*>("date");
    int reads = 0;
    // The window reads on each change of its date box.
    QObject::connect(date, &QDateEdit::dateChanged, [&reads] { ++reads; });
    date->setFocus(Qt::ShortcutFocusReason);
    date->setCurrentSection(QDateTimeEdit::MonthSection);
    date->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(date, "6/15/1999");
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(reading.reading().date, "6/15/1999");
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_EQ(reads, 1);
}

TEST_F(UserFlow, TheTodayButtonReadsForToday)
{
    openMain();
    form->openWholeReading();
    ReadingWindow& reading = form->readingWindow();
    auto* date = reading.findChild<platform::DateBox*>("date");
    date->setDate({1999, 1, 1});
    QTest::mouseClick(reading.findChild<QPushButton*>("today"), Qt::LeftButton);
    EXPECT_EQ(date->date(), QDate(2000, 6, 1));
    EXPECT_EQ(reading.reading().date, "6/1/2000");
}

// Past midnight every window shows the new day and agrees with itself: at midnight by the clock
// the program reads, or at the latest when the next key reaches a window.
TEST_F(UserFlow, EveryWindowMovesToTheNewDayAtMidnight)
{
    using namespace std::chrono;
    platform::LocalTime now = noon(12, 16, 2026) + hours{11} + minutes{59} + seconds{59};
    platform::SetNowSource([&now] { return now; });
    openMain();
    form->openWholeReading();
    form->openMonthOfDayCards();
    ReadingWindow& reading = form->readingWindow();
    MonthWindow& month = form->monthWindow();
    ASSERT_EQ(label("Label13"), "Today is 12/16/2026.");
    ASSERT_EQ(reading.reading().date, "12/16/2026");
    const int tomorrowsCard = [&] {
        QTest::mouseClick(form->findChild<QWidget*>("SpeedButton2"), Qt::LeftButton);
        return support::ContentFolder::cardShown(form->findChild<QWidget*>("Image3"));
    }();

    now += seconds{2};
    // The clock's own midnight, a second away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label("Label13") == "Today is 12/17/2026."; }, 5000));
    EXPECT_EQ(label("Label2"), "Today");
    EXPECT_EQ(support::ContentFolder::cardShown(form->findChild<QWidget*>("Image3")),
              tomorrowsCard);
    EXPECT_EQ(reading.reading().date, "12/17/2026");
    EXPECT_TRUE(month.tileOf(17)->isMarked());
    EXPECT_FALSE(month.tileOf(16)->isMarked());

    // A day later without a timer: the next key meets the new day.
    now += hours{24};
    QTest::keyClick(form->findChild<QWidget*>("Button1"), Qt::Key_Tab);
    EXPECT_EQ(label("Label13"), "Today is 12/18/2026.");
    EXPECT_EQ(reading.reading().date, "12/18/2026");

    // A date the person chose stays theirs.
    reading.findChild<platform::DateBox*>("date")->setDate({2001, 1, 1});
    now += hours{24};
    QTest::keyClick(form->findChild<QWidget*>("Button1"), Qt::Key_Tab);
    EXPECT_EQ(reading.reading().date, "1/1/2001");
}

// Counts the events of one type a widget receives.
class Received : public QObject {
public:
    Received(QWidget* widget, QEvent::Type type) : m_type(type)
    {
        widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
};

// Whether a window manager places and activates the windows (the test runs on a desktop), so
// that what lies above what can be seen.
bool onADesktop()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// A description opened from any window gives the focus back to what opened it, in its window,
// closed by Esc or by its Close button; the main window never comes over that window. On a
// desktop the window manager, not the program, activates a window when the description closes,
// so there it is the description's owner that decides; ctest runs this on one too.
TEST_F(UserFlow, TheFocusComesBackToTheOpener)
{
    openMain();
    form->openWholeReading();
    form->openMonthOfDayCards();
    ReadingWindow& reading = form->readingWindow();
    MonthWindow& month = form->monthWindow();
    struct Row {
        const char* name;
        QWidget* window;
        QWidget* opener;
        Qt::Key key = Qt::Key_Return;
    };
    const Row rows[] = {
        {"a card of the main window", form.get(), form->findChild<QWidget*>("Image2")},
        {"a card of the spread", &reading, reading.findChild<SpreadPicture*>("picture")->tileAt(9)},
        {"a row of the reading", &reading, reading.findChild<QWidget*>("Reading")},
        {"a row of the periods", &reading, reading.findChild<QWidget*>("Periods")},
        {"the chosen day", &month, month.findChild<QWidget*>("dayCard")},
        {"the month's Description button", &month, month.findChild<QWidget*>("description"),
         Qt::Key_Space},
    };
    const Received mainActivations(form.get(), QEvent::WindowActivate);
    for (const Row& row : rows) {
        for (const bool byEsc : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (byEsc ? ", closed by Esc" : ", closed by Close"));
            ASSERT_TRUE(row.opener);
            showActive(row.window);
            // Over the main window's upper left corner, where the main window would show if it
            // came up over this one.
            const QPoint mainCorner = form->geometry().topLeft() + QPoint(20, 20);
            if (row.window != form.get())
                row.window->move(form->geometry().topLeft() - QPoint(60, 60));
            row.opener->setFocus(Qt::TabFocusReason);
            if (auto* table = qobject_cast<QTableWidget*>(row.opener))
                table->setCurrentCell(0, 0);
            closer.clear();
            QWindow* aboveCorner = nullptr;
            closer.inside("Form2", [&](QDialog& description) {
                // As a person does: once the description has come up and has the keys.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return QApplication::activeWindow() == &description; }, 2000));
                QTest::qWait(onADesktop() ? 100 : 0);
                aboveCorner = QGuiApplication::topLevelAt(mainCorner);
                if (byEsc)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else
                    QTest::mouseClick(description.findChild<QPushButton*>("BitBtn1"),
                                      Qt::LeftButton);
                EXPECT_FALSE(description.isVisible());
            });
            const int mainActivatedBefore = mainActivations.count;
            QTest::keyClick(row.opener, row.key);
            ASSERT_EQ(closer.texts("Form2").size(), 1) << closer.texts().join("\n").toStdString();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return QApplication::focusWidget() == row.opener; }, 2000));
            // A window the window manager activates late would take the focus after.
            QTest::qWait(onADesktop() ? 200 : 0);
            EXPECT_EQ(QApplication::focusWidget(), row.opener);
            EXPECT_EQ(QApplication::activeWindow(), row.window);
            if (row.window == form.get())
                continue;
            EXPECT_EQ(mainActivations.count, mainActivatedBefore)
                << "the main window was activated";
            if (onADesktop()) {
                EXPECT_EQ(aboveCorner, row.window->windowHandle())
                    << "the main window came up over the window with the description";
            }
        }
    }
}

// Esc and Ctrl+W close the two windows; Ctrl+Q from either quits, saving as the main window does.
TEST_F(UserFlow, TheWindowsCloseAndQuitFromTheKeyboard)
{
    openMain();
    form->openWholeReading();
    form->openMonthOfDayCards();
    for (QWidget* window : {static_cast<QWidget*>(&form->readingWindow()),
                            static_cast<QWidget*>(&form->monthWindow())}) {
        for (const char* keys : {"Esc", "Ctrl+W"}) {
            SCOPED_TRACE(window->objectName().toStdString() + " " + keys);
            showActive(window);
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(keys));
            EXPECT_FALSE(window->isVisible());
            EXPECT_TRUE(form->isVisible());
        }
    }
    for (QWidget* window : {static_cast<QWidget*>(&form->readingWindow()),
                            static_cast<QWidget*>(&form->monthWindow())}) {
        SCOPED_TRACE(window->objectName().toStdString() + " Ctrl+Q");
        showActive(form.get());
        showActive(window);
        content.remove("Pellora.ini");
        QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Q"));
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(content.read("Pellora.ini").contains("Name=Nell Vostra"));
    }
}

// The widest dates show whole in Whole Reading's date box, in its own font and in a larger one;
// ctest runs this at a scale of 2 as well.
TEST_F(UserFlow, TheWholeDateShowsInTheDateBox)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    showActive(&reading);
    auto* box = reading.findChild<platform::DateBox*>("date");
    for (const int points : {0, 16}) {
        if (points)
            box->setFont(QFont(box->font().family(), points));
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->width() >= box->sizeHint().width(); }));
        for (const QDate& date :
             {QDate(2026, 12, 16), QDate(2000, 10, 20), QDate(2488, 12, 28), QDate(1999, 11, 30)}) {
            box->setDate(date);
            EXPECT_TRUE(showsWholeText(*box))
                << box->text().toStdString() << " at " << box->width() << " px, font "
                << box->font().pointSize() << " pt, scale " << box->devicePixelRatio();
        }
    }
}

// The first entry of "Read for" is the main window's person while the windows are open.
TEST_F(UserFlow, TheMainWindowsEntryFollowsTheMainWindow)
{
    openMain();
    form->openWholeReading();
    ReadingWindow& reading = form->readingWindow();
    auto* choice = reading.findChild<QComboBox*>("personChoice");
    ASSERT_TRUE(choice);
    form->readPerson(QStringLiteral("Ansel Dorrow"), QStringLiteral("1/10/1980"));
    EXPECT_EQ(choice->itemText(0), "Ansel Dorrow, born 1/10/1980 (main window)");
    EXPECT_EQ(reading.reading().birthday, "1/10/1980");
}

// Tab stops once on each table and on each grid of cards, and the grid remembers its card.
TEST_F(UserFlow, EachTableAndGridIsOneTabStop)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    showActive(&reading);
    const QStringList stops = tabStops(reading.findChild<QWidget*>("date"));
    for (const char* once : {"date", "today", "spread", "Reading", "Periods", "tiles", "close"})
        EXPECT_EQ(stops.count(once), 1) << once << " in " << stops.join(" ").toStdString();
    EXPECT_LE(stops.size(), 16) << stops.join(" ").toStdString();

    auto* picture = reading.findChild<SpreadPicture*>("picture");
    picture->tileAt(20)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picture->tileAt(20), Qt::Key_Left);
    QWidget* left = QApplication::focusWidget();
    QTest::keyClick(left, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), left) << "back to the card it left";

    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    showActive(&month);
    const QStringList monthStops = tabStops(month.findChild<QWidget*>("previous"));
    EXPECT_EQ(monthStops.count("tiles"), 1) << monthStops.join(" ").toStdString();
    EXPECT_LE(monthStops.size(), 12) << monthStops.join(" ").toStdString();
}

// Each window's access keys lead to one control each.
TEST_F(UserFlow, EveryAccessKeyIsOneControls)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    MonthWindow month;
    month.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    const QRegularExpression key(QStringLiteral("&([^&])"));
    for (QWidget* window : {static_cast<QWidget*>(&reading), static_cast<QWidget*>(&month)}) {
        std::map<QChar, QStringList> owners;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
                text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                text = b->text();
            if (auto* tabs = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    if (const auto match = key.match(tabs->tabText(i)); match.hasMatch())
                        owners[match.captured(1).at(0).toLower()] << tabs->tabText(i);
            const auto match = key.match(text);
            if (match.hasMatch())
                owners[match.captured(1).at(0).toLower()] << text;
        }
        for (const auto& [letter, texts] : owners)
            EXPECT_EQ(texts.size(), 1)
                << window->objectName().toStdString() << ": " << texts.join(", ").toStdString();
    }
}

// Alt+Right steps the day once and leaves the menu bar closed, also as a screen reader's bridge
// delivers the keys: each key again, after the reader has seen it, the Alt press a second time
// (the Right press went to the day step, which the reader never saw), and the two releases in
// either order.
TEST_F(UserFlow, AltRightStepsTheDayAndLeavesTheMenuBarClosed)
{
    openMain();
    auto* menuBar = form->findChild<QMenuBar*>("MenuBar");
    QWidget* card = form->findChild<QWidget*>("Image3");
    // As the bridge delivers a key again: to the window it first came to, which passes it on.
    auto again = [this](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers held) {
        QKeyEvent event(type, key, held);
        QCoreApplication::sendEvent(form->windowHandle(), &event);
    };
    for (const bool altFirst : {true, false}) {
        SCOPED_TRACE(altFirst ? "Alt released first" : "Right released first");
        showActive(form.get());
        card->setFocus(Qt::TabFocusReason);
        const QString before = label("Label2");
        const Received menuFocus(menuBar, QEvent::FocusIn);
        QTest::keyPress(card, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyPress(card, Qt::Key_Right, Qt::AltModifier);
        const std::pair<Qt::Key, Qt::KeyboardModifiers> releases[] = {
            {Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_Right, Qt::AltModifier}};
        const std::array order = altFirst ? std::array{0, 1} : std::array{1, 0};
        QWidget* focus = QApplication::focusWidget();
        for (int i : order)
            QTest::keyRelease(focus, releases[i].first, releases[i].second);
        // The bridge's deliveries, after the reader's answers.
        again(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        for (int i : order)
            again(QEvent::KeyRelease, releases[i].first, releases[i].second);
        EXPECT_EQ(menuBar->activeAction(), nullptr);
        // The day step's click comes a moment later and would take the focus back.
        EXPECT_TRUE(QTest::qWaitFor([&] { return label("Label2") != before; }, 1000));
        EXPECT_EQ(menuFocus.count, 0) << "the menu bar had the focus";
        EXPECT_EQ(label("Label2"), "Tomorrow");
        QTest::mouseClick(form->findChild<QWidget*>("SpeedButton1"), Qt::LeftButton);
    }
}

// Each label of a spread is whole under its card however many lines it wraps to, at the
// smallest the picture goes and larger, and every card keeps one size.
TEST_F(UserFlow, EverySpreadLabelIsWholeAndEveryCardOneSize)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    showActive(&reading);
    reading.findChild<platform::DateBox*>("date")->setDate({2026, 12, 16});
    auto* picture = reading.findChild<SpreadPicture*>("picture");
    auto* spread = reading.findChild<QComboBox*>("spread");
    int mostLines = 0;
    for (int index = 0; index < spread->count(); ++index) {
        spread->setCurrentIndex(index);
        const QSize smallest = picture->minimumSizeHint();
        for (const QSize size : {smallest, smallest + QSize(30, 150)}) {
            SCOPED_TRACE(spread->itemText(index).toStdString() + " at " +
                         std::to_string(size.height()));
            picture->resize(size);
            auto pictureOf = [](const CardTile* tile) {
                return tile->height() - tile->heightFor(0, tile->bottomLines());
            };
            const int card = pictureOf(picture->tileAt(1));
            EXPECT_GE(card, CardTile::smallestPicture());
            for (int slot = 1; slot <= 52; ++slot) {
                const CardTile* tile = picture->tileAt(slot);
                EXPECT_LE(tile->wrappedLines(tile->captionWidth()), tile->bottomLines())
                    << tile->bottomText().toStdString();
                EXPECT_NEAR(pictureOf(tile), card, 1) << "slot " << slot;
                mostLines = std::max(mostLines, tile->bottomLines());
            }
        }
    }
    EXPECT_GE(mostLines, 3) << "a label such as \"Cosmic Lesson, Vertical Uranus\" wraps";
}

// Where the screen has room, each window opens large enough for all it holds once filled: the
// month scrolls no way, the whole reading only as far as the screen's height makes it.
TEST_F(UserFlow, TheWindowsOpenWithNothingOutOfSightWhereTheScreenHasRoom)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    showActive(&reading);
    const QWidget* body = reading.findChild<QWidget*>("body");
    const int room = reading.screen()->availableGeometry().height() - 40;
    EXPECT_GE(reading.height(), std::min(room, body->minimumSizeHint().height()));

    MonthWindow month;
    month.setPerson({QStringLiteral("Nell Vostra"), "3/17/1972", {}});
    showActive(&month);
    const auto* area = month.findChild<QScrollArea*>("scroll");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
        << "window " << month.width() << ", contents " << area->widget()->minimumSizeHint().width();
}

// The views' access keys take the focus to the view's tab, where a screen reader hears it.
TEST_F(UserFlow, TheViewsAccessKeysTakeTheFocusToTheirTab)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    showActive(&reading);
    auto* views = reading.findChild<QTabWidget*>("views");
    auto* print = reading.findChild<QPushButton*>("print");
    for (auto [key, page] : {std::pair{Qt::Key_W, 1}, std::pair{Qt::Key_T, 0}}) {
        print->setFocus(Qt::TabFocusReason);
        QTest::keyClick(print, key, Qt::AltModifier);
        EXPECT_EQ(views->currentIndex(), page);
        EXPECT_EQ(QApplication::focusWidget(), views->tabBar());
    }
}

TEST_F(UserFlow, EnterPressesTheFocusedGoButton)
{
    openMain();
    form->findChild<platform::SpinEdit*>("SpinEdit3")->setValue(1980);
    auto* go = form->findChild<QPushButton*>("Button1");
    go->setFocus(Qt::TabFocusReason);
    QTest::keyClick(go, Qt::Key_Return);
    EXPECT_EQ(form->Magi1.Birthday(), "3/17/1980");
    // A screen reader speaks the new reading's day card, where the focus goes.
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<QWidget*>("Image3"));
}

// Outside dialogs too: the new windows' buttons take Enter as well as Space.
TEST_F(UserFlow, EnterPressesTheFocusedButtonInTheNewWindows)
{
    openMain();
    form->openWholeReading();
    form->openMonthOfDayCards();
    ReadingWindow& reading = form->readingWindow();
    MonthWindow& month = form->monthWindow();
    for (QWidget* window : {static_cast<QWidget*>(&reading), static_cast<QWidget*>(&month)})
        for (QPushButton* button : window->findChildren<QPushButton*>())
            EXPECT_TRUE(button->autoDefault()) << button->text().toStdString();

    auto* date = reading.findChild<platform::DateBox*>("date");
    date->setDate({1999, 1, 1});
    auto* today = reading.findChild<QPushButton*>("today");
    today->setFocus(Qt::TabFocusReason);
    QTest::keyClick(today, Qt::Key_Return);
    EXPECT_EQ(date->date(), QDate(2000, 6, 1));

    const int shown = month.month();
    auto* next = month.findChild<QPushButton*>("next");
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Enter);
    EXPECT_EQ(month.month(), shown % 12 + 1);
}

// The periods table opens on the current period, however far down it lies.
TEST_F(UserFlow, ThePeriodsTableShowsTheCurrentPeriod)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Nell"), "3/17/1972", {}});
    showActive(&reading);
    auto* periods = reading.findChild<QTableWidget*>("Periods");
    for (const QDate& date : {QDate(2000, 6, 1), QDate(2001, 2, 20), QDate(2001, 3, 10)}) {
        reading.findChild<platform::DateBox*>("date")->setDate(date);
        const int current = periods->currentRow();
        ASSERT_GE(current, 0);
        EXPECT_TRUE(periods->item(current, 0)->text().endsWith("(current)"));
        // Told as the table gets the focus, before any arrow names a row.
        const QString planet = periods->item(current, 0)->text().section(' ', 0, 0);
        EXPECT_TRUE(periods->accessibleDescription().contains("now " + planet + " from " +
                                                              periods->item(current, 1)->text()))
            << periods->accessibleDescription().toStdString();
        EXPECT_TRUE(periods->viewport()->rect().intersects(
            periods->visualItemRect(periods->item(current, 0))));
    }
}

// The arrow keys choose in the cusp dialog and in the information dialog's program list.
TEST_F(UserFlow, ArrowsChooseInARadioGroup)
{
    TGetRuler cusp;
    showActive(&cusp);
    auto signs = cusp.findChildren<QRadioButton*>();
    ASSERT_EQ(signs.size(), 2);
    signs[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(signs[0], Qt::Key_Down);
    EXPECT_EQ(cusp.itemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(cusp.itemIndex(), 0);

    platform::RadioGroup list(QStringLiteral("Programs"), {"One", "Two", "Three"});
    showActive(&list);
    int clicks = 0;
    QObject::connect(&list, &platform::RadioGroup::clicked, [&clicks] { ++clicks; });
    list.button(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list.button(0), Qt::Key_Down);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), list.button(1));
    QTest::keyClick(list.button(1), Qt::Key_Right);
    QTest::keyClick(list.button(2), Qt::Key_Down);
    EXPECT_EQ(list.itemIndex(), 2) << "the last stays chosen";
    EXPECT_EQ(clicks, 2);
}

TEST(SavedReading, TheSuggestedFileNameIsSafeWhateverTheName)
{
    struct Row {
        const char* name;
        QString person;
        QString file;
    };
    // clang-format off
    const Row rows[] = {
        {"plain",             "Nell Vostra",          "Reading for Nell Vostra.pdf"},
        {"nickname in quotes", "Robert \"Bob\" Smith", "Reading for Robert 'Bob' Smith.pdf"},
        {"a quote inside",    "A\"B",                 "Reading for A'B.pdf"},
        {"line break",        "Ann\nLee",             "Reading for Ann Lee.pdf"},
        {"slashes",           "AC/DC \\ fan",         "Reading for AC DC fan.pdf"},
        {"wildcards",         "Who? *me* <x>|y:z",    "Reading for Who me x y z.pdf"},
        {"tabs and spaces",   "  Ann \t Lee  ",       "Reading for Ann Lee.pdf"},
        {"only separators",   "///",                  "Reading for you.pdf"},
        {"marks of a name",   "O'Hara-Smith, Jr. (Jo) & Co+", "Reading for O'Hara-Smith, Jr. (Jo) & Co+.pdf"},
        {"a hidden file",     "..Ann",                "Reading for Ann.pdf"},
        {"nothing",           "",                     "Reading for you.pdf"},
        {"blank",             " \n ",                 "Reading for you.pdf"},
        {"accented",          "Zo\u00eb M\u00fcller", "Reading for Zo\u00eb M\u00fcller.pdf"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadingReport::suggestedFileName(row.person), row.file);
    }
    const QString longName = ReadingReport::suggestedFileName(QString(300, u'x'));
    EXPECT_LE(longName.toUtf8().size(), 255);
}

// The save dialog opens with the safe name in the documents folder, or at home without one.
TEST_F(UserFlow, SaveAsPdfSuggestsASafeNameInTheDocumentsFolder)
{
    ReadingWindow reading;
    reading.setPerson({QStringLiteral("Robert \"Bob\"\nSmith"), "3/17/1972", {}});
    QString suggested;
    reading.setSaveRunner([&suggested](QWidget*, const QString& name) {
        suggested = name;
        return QString();
    });
    reading.saveReading();
    EXPECT_TRUE(suggested.endsWith("/Reading for Robert 'Bob' Smith.pdf"))
        << suggested.toStdString();
    EXPECT_FALSE(suggested.startsWith(content.path())) << suggested.toStdString();
    EXPECT_TRUE(QDir(QFileInfo(suggested).path()).exists()) << suggested.toStdString();
}

} // namespace
