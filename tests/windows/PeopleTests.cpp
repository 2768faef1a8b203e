// SPDX-License-Identifier: MIT
// The saved people as a person meets them: the People menu, the dialog that manages them, the
// person selectors of the reading and month windows, and the cusp answer asked once.
// own
#include "Accessible.h"
#include "ContentFolder.h"
#include "Fixture.h"
#include "Javatest.h"
#include "ManagePeople.h"
#include "ModalCloser.h"
#include "MonthWindow.h"
#include "People.h"
#include "ReadingWindow.h"
#include "SavedPeople.h"
#include "SpinEdit.h"
#include "Unit2.h"

// Qt
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// Std
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Drives the main window, its People menu, the Manage People dialog and the reading and month
// windows as a user would, then compares what they show with what People.json holds on disk. A
// typical test writes the file, opens the window, triggers an action and reads the file back, so a
// change counts once it has been stored. Dialogs stop the code that opens them, so their answers
// are registered with closer before the action that brings them up. Many tests run a table of
// rows: some start each row from a fresh file, others build each row on the one before, and those
// cannot be reordered.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

namespace control = fixture::control;

// The heading expected over each cusp question, compared word for word once all the questions of
// the ask-once test have been shown.
const QString CuspLine =
    QStringLiteral("The sign you choose decides your ruling planet and your ruling card.");

// Leaving out the sign gives a person whose cusp question has not been answered. Tests pass a sign
// where they need an answer already in the file.
people::Person person(const char* name, const char* birthday, const char* sign = "")
{
    // Filled by position, so this depends on the order name, birthday, sign in people::Person.
    return {name, birthday, sign};
}

// Holds what the tests share: writing and reading People.json, opening the main window, filling
// its boxes and answering its cusp question. The file is the common ground between the test and
// the window.
class PeopleWindows : public fixture::Windows {
public:
    // Changes the file alone. With a window already open the tests follow this with
    // savedPeople().reload(), or the window would go on with the list it had.
    void writePeople(std::vector<people::Person> list, std::vector<people::CuspAnswer> cusps = {})
    {
        content.write("People.json", QByteArray::fromStdString(
                                         people::format({std::move(list), std::move(cusps)})));
    }
    // Parses the file anew at each call, so a check sees what was stored and not what a window
    // holds in memory. A result taken before an action does not follow it.
    people::People saved() const
    {
        return people::parse(content.read("People.json").toStdString());
    }
    // The sign People.json remembers for the name's birth date, empty without one or the file.
    std::string remembered(const char* name, const char* birthday) const
    {
        // No file is there until something has been written, and reading one would then be an
        // error of the test rather than an answer.
        if (!QFile::exists(content.path("People.json")))
            return {};
        // No file and no remembered sign both come out as an empty string, so a check against ""
        // means only that nothing is remembered.
        return people::signFor(saved(), name, birthday).value_or("");
    }
    // Names come in the file's order, so comparing with this checks the order of the list as well
    // as who is in it.
    std::vector<std::string> savedNames() const
    {
        std::vector<std::string> names;
        // The list is a member of the temporary that saved() returns. Naming the member directly
        // keeps the whole temporary alive until the loop ends; a function call in between that
        // returned a reference might not.
        for (const people::Person& p : saved().people)
            names.push_back(p.name);
        return names;
    }

    // The main window as the program makes it, shown.
    void open(const QByteArray& settings = "[Main]\nName=Nell Vostra\nBirthday=3/17/1972\n")
    {
        // Written before the window is made, because the start takes its person from these
        // settings. With a cusp birth date in them the question comes during this call, so its
        // answer has to be registered beforehand.
        content.write("Pellora.ini", settings);
        // The old window goes first. Assigning the new one straight away would construct it while
        // the old one still lived, and a test of a fresh start would have two main windows for a
        // moment.
        form.reset();
        form = std::make_unique<TForm1>();
        form->setInterpretationWindow(&form2);
        form->show();
    }
    // Shortcuts such as Ctrl+S reach the menu through the active window, so tests that send keys
    // call this first.
    void activate()
    {
        form->activateWindow();
        // A fatal assertion returns from this helper alone; the test that called it records the
        // failure and runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QMenu* menu() const { return form->findChild<QMenu*>("PeopleMenu"); }
    // Matches the whole text, mnemonic ampersand and dots included, as in "&Save This Person".
    // Without a match it records a failure and returns null, so the texts here have to change
    // along with the menu's.
    QAction* action(const QString& text) const
    {
        for (QAction* a : menu()->actions())
            if (a->text() == text)
                return a;
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }
    // The people's items as the menu shows them.
    std::vector<QAction*> items() const
    {
        // The people stand between the first separator and the second, so an action counts while
        // exactly one separator has been passed. Hidden or disabled actions in that stretch are
        // left out. A new separator above the people would shift what this finds.
        std::vector<QAction*> found;
        int separators = 0;
        for (QAction* a : menu()->actions()) {
            separators += a->isSeparator();
            if (separators == 1 && !a->isSeparator() && a->isVisible() && a->isEnabled())
                found.push_back(a);
        }
        return found;
    }
    QStringList itemTexts() const
    {
        // Texts as the menu holds them: an ampersand in a name is doubled there, so "Mira & Tobin"
        // is expected as "Mira && Tobin".
        QStringList texts;
        for (QAction* a : items())
            texts << a->text();
        return texts;
    }
    // The menu as it opens, then closed.
    void openMenu()
    {
        // popup announces that the menu is about to show, which lets it bring its items up to
        // date, and returns at once, where exec would wait for a choice.
        menu()->popup(QPoint(0, 0));
        menu()->hide();
    }

    QLineEdit* nameBox() const { return form->findChild<QLineEdit*>(control::NameBox); }
    // Fills the boxes without reading them: no cusp question comes until go() or a menu item asks
    // for a reading.
    void setBoxes(const QString& name, int month, int day, int year)
    {
        nameBox()->setText(name);
        // Year, then month, then day, so that the day arrives when the month and year it belongs
        // to are already in place.
        spin(control::BirthYear)->setValue(year);
        spin(control::BirthMonth)->setValue(month);
        spin(control::BirthDay)->setValue(day);
    }
    void go() { QTest::mouseClick(widget(control::Go), Qt::LeftButton); }
    int birthCardShown() const { return card(control::BirthCard); }

    // The next cusp question is answered with the first (0) or the second sign.
    void answerCusp(int sign)
    {
        // Has to be called before the action that asks, since that action does not return until
        // the question is closed. The index follows the order of the radio buttons: for
        // 10/23/1980, 0 is Libra and 1 is Scorpio.
        closer.inside("GetRuler", [sign](QDialog& cusp) {
            cusp.findChildren<QRadioButton*>()[sign]->click();
            cusp.findChild<QPushButton*>(control::CuspDone)->click();
        });
    }
    // Counts the cusp questions shown since closer was last cleared, whether a test registered an
    // answer for them or not.
    qsizetype asked() const { return closer.texts("GetRuler").size(); }

    TForm2 form2;
};

// The rows build on one another: the file is not written again between them, so each list of names
// includes those saved by earlier rows. The two replacing rows need the Ansel Dorrow of the first
// row, and the row after them needs the date that Yes gave him.
TEST_F(PeopleWindows, SaveThisPersonKeepsTheBoxesInTheFileAndTheMenu)
{
    // One save: what is typed, how the save is asked for, and what the file, the menu, the
    // messages and the status then hold.
    struct Row {
        const char* name;
        QString typed;
        QString date; // typed into the boxes as month, day and year
        bool byKey;   // Ctrl+S, else the menu item
        std::vector<std::string> names;
        QStringList menu;
        QStringList messages;
        QString status; // beside the menus, and told to a screen reader
        // NoButton means that no question is expected, and then none is answered either.
        QMessageBox::StandardButton replace = QMessageBox::NoButton; // the answer to "Replace?"
        QString savedDate = {}; // the birth date saved, when not the one typed
    };
    // Serves both replacing rows. The old date is still 5/26/1990 in the second of them because
    // the first one answered No.
    const QString replaceAnsel = "Ansel Dorrow is saved already, born 5/26/1990.\nSave Ansel "
                                 "Dorrow as born 6/1/1991 instead?";
    // clang-format off
    const Row rows[] = {
        {"a new person", "Ansel Dorrow", "5/26/1990", false,
         {"Ansel Dorrow"}, {"Ansel Dorrow"}, {}, "Saved Ansel Dorrow, born 5/26/1990"},
        {"Ctrl+S, an ampersand doubled in the menu", "Mira & Tobin", "7/4/1966", true,
         {"Ansel Dorrow", "Mira & Tobin"}, {"Ansel Dorrow", "Mira && Tobin"}, {},
         "Saved Mira & Tobin, born 7/4/1966"},
        {"a saved name with another birth date asks first; No keeps the old one", "Ansel Dorrow",
         "6/1/1991", true, {"Ansel Dorrow", "Mira & Tobin"}, {"Ansel Dorrow", "Mira && Tobin"},
         {replaceAnsel}, "Ansel Dorrow was not saved", QMessageBox::No, "5/26/1990"},
        {"and Yes gives it the new birth date", "Ansel Dorrow", "6/1/1991", true,
         {"Ansel Dorrow", "Mira & Tobin"}, {"Ansel Dorrow", "Mira && Tobin"}, {replaceAnsel},
         "Saved Ansel Dorrow, born 6/1/1991", QMessageBox::Yes},
        {"the same person again asks nothing", "Ansel Dorrow", "6/1/1991", false,
         {"Ansel Dorrow", "Mira & Tobin"}, {"Ansel Dorrow", "Mira && Tobin"}, {},
         "Saved Ansel Dorrow, born 6/1/1991"},
        {"a line break shows as a blank", "Line one\nLine two", "1/2/1950", false,
         {"Ansel Dorrow", "Mira & Tobin", "Line one\nLine two"},
         {"Ansel Dorrow", "Mira && Tobin", "Line one Line two"}, {},
         "Saved Line one Line two, born 1/2/1950"},
        {"no name is refused", "", "1/2/1950", false,
         {"Ansel Dorrow", "Mira & Tobin", "Line one\nLine two"},
         {"Ansel Dorrow", "Mira && Tobin", "Line one Line two"}, {"Please type a name."}, ""},
        {"an impossible date is refused", "Kit", "2/30/1990", true,
         {"Ansel Dorrow", "Mira & Tobin", "Line one\nLine two"},
         {"Ansel Dorrow", "Mira && Tobin", "Line one Line two"},
         {"2/30/1990 is not a date, so no one was saved.\nPlease enter a valid date."}, ""},
    };
    // clang-format on
    open();
    auto* status = form->findChild<platform::Notice*>("peopleStatus");
    // Fatal, since each row below uses the pointer.
    ASSERT_TRUE(status);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the messages of earlier rows, so that the comparison below sees those of this row
        // alone.
        closer.clear();
        activate();
        // The refused rows expect an empty status. Without this the text of the last successful
        // save would still stand there.
        status->clear();
        nameBox()->setText(row.typed);
        // Typed as a person types, so that a date no month has reaches the boxes.
        const QStringList parts = row.date.split('/');
        for (const auto& [box, text] :
             {std::pair{control::BirthMonth, parts[0]}, std::pair{control::BirthDay, parts[1]},
              std::pair{control::BirthYear, parts[2]}}) {
            // The keys go to the line edit inside the spin box. Ctrl+A selects the old value
            // first, so the typed text replaces it instead of being added to it.
            auto* edit = spin(box)->findChild<QLineEdit*>();
            edit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
        }
        // Confirms that the date arrived as typed, 2/30/1990 included. Had a box changed it, the
        // row would go on to test some other date.
        ASSERT_EQ(boxes(), row.date);
        if (row.replace != QMessageBox::NoButton)
            closer.inside("ConfirmReplace", [&row](QDialog& box) {
                // No has to be the default button, so that pressing Enter without reading keeps
                // the birth date already saved.
                EXPECT_EQ(static_cast<QMessageBox&>(box).defaultButton(),
                          static_cast<QMessageBox&>(box).button(QMessageBox::No));
                static_cast<QMessageBox&>(box).button(row.replace)->click();
            });
        // Belongs to this row alone. The lambda below holds a reference to it, so the connection
        // is cut before the row ends; left connected, the next row's status would be written to a
        // list that is gone.
        QStringList told;
        const auto telling = QObject::connect(status, &platform::Notice::told,
                                              [&told](const QString& text) { told << text; });
        if (row.byKey)
            QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
        else
            action("&Save This Person")->trigger();
        // Still waiting would mean that the question expected by this row did not come.
        EXPECT_FALSE(closer.waiting("ConfirmReplace"));
        // The text of the Replace question counts among the messages, so a row that asks lists it
        // here as well.
        EXPECT_EQ(closer.messages(), row.messages);
        EXPECT_EQ(savedNames(), row.names);
        EXPECT_EQ(itemTexts(), row.menu);
        EXPECT_EQ(status->text(), row.status);
        // A screen reader is told the status, whole.
        QObject::disconnect(telling);
        EXPECT_EQ(told, row.status.isEmpty() ? QStringList() : QStringList{row.status});
        // Looks up the saved person unless the row was refused: a refused row has a message but no
        // Replace answer, and its name is not in the file. After No the lookup still runs and
        // finds savedDate, 5/26/1990, instead of the typed 6/1/1991.
        if (row.messages.isEmpty() || row.replace != QMessageBox::NoButton) {
            EXPECT_EQ(people::find(saved(), row.typed.toStdString())->birthday,
                      (row.savedDate.isEmpty() ? row.date : row.savedDate).toStdString());
        }
    }
}

// The rows need no fresh file, because choosing a person does not change the list.
TEST_F(PeopleWindows, APersonItemPutsThePersonInTheBoxesAndReads)
{
    // Four people, so that a key in the middle of the nine can be tried on the last entry as well
    // as on the first.
    writePeople({person("Ansel Dorrow", "5/26/1990"), person("Mira & Tobin", "7/4/1966"),
                 person("Nell Vostra", "3/17/1972"), person("Orrin Quell", "12/31/1980")});
    struct Row {
        const char* name;
        std::function<void(PeopleWindows&)> choose;
        QString person;
        QString birthday;
    };
    // items() counts from 0 and the keys from 1: items()[1] is the second person, Mira & Tobin,
    // while Ctrl+1 is the first, Ansel Dorrow.
    const Row rows[] = {
        {"the second item", [](PeopleWindows& t) { t.items()[1]->trigger(); }, "Mira & Tobin",
         "7/4/1966"},
        {"Ctrl+1",
         [](PeopleWindows& t) { QTest::keySequence(t.form.get(), QKeySequence("Ctrl+1")); },
         "Ansel Dorrow", "5/26/1990"},
        {"Ctrl+4",
         [](PeopleWindows& t) { QTest::keySequence(t.form.get(), QKeySequence("Ctrl+4")); },
         "Orrin Quell", "12/31/1980"},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        activate();
        row.choose(*this);
        EXPECT_EQ(nameBox()->text(), row.person);
        EXPECT_EQ(boxes(), row.birthday);
        // The boxes alone could be filled without a reading. The birth date inside the reading
        // shows that choosing a person also reads them, and the next check that the card on the
        // window belongs to that reading.
        EXPECT_EQ(QString::fromStdString(form->Magi1.Birthday()), row.birthday);
        EXPECT_EQ(birthCardShown(), form->Magi1.BC());
    }
    // None of the choices may bring up a dialog, be it a question or a message.
    EXPECT_TRUE(closer.shown().empty());
}

// Each row starts again from the same three people, does one thing in the dialog, and is checked
// in four places: the dialog's list, the file, the messages and the menu.
TEST_F(PeopleWindows, ManagePeopleRenamesRedatesReordersAndDeletesAfterAsking)
{
    using Dialog = std::function<void(QDialog&)>;
    struct Row {
        const char* name;
        // Position in the list from 0, chosen before the action runs.
        int chosen;
        std::function<void(ManagePeople&)> act;
        std::map<QString, Dialog> inside; // what is done in the dialogs it opens
        // The whole list afterwards. For a refused or cancelled change it equals the starting
        // list, which shows that nothing was written.
        std::vector<people::Person> after;
        QStringList messages;
    };
    // These helpers return functions and do nothing yet, so the table can describe an action that
    // runs later, inside the open dialog.
    auto click = [](const char* button) {
        return [button](ManagePeople& d) { d.findChild<QPushButton*>(button)->click(); };
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [k, modifiers](ManagePeople& d) {
            // Sent to the table, where the focus is when someone works in the list, so this covers
            // the keys the list itself answers to.
            QTest::keyClick(d.findChild<QTableWidget*>("people"), k, modifiers);
        };
    };
    auto typed = [](const char* text) {
        return Dialog([text](QDialog& d) {
            static_cast<QInputDialog&>(d).setTextValue(text);
            d.accept();
        });
    };
    auto answer = [](QMessageBox::StandardButton button) {
        return Dialog(
            [button](QDialog& d) { static_cast<QMessageBox&>(d).button(button)->click(); });
    };
    // Sent to the message box itself and not to a button, so it presses whichever button is the
    // default. The row using it expects the person to stay, which makes the default No.
    const Dialog pressEnter = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); };
    // The one person here with a sign. Changing the birth date from 10/23/1980 to 3/7/1990 has to
    // empty it, since the answer was given for the old date.
    const people::Person a = person("Ansel Dorrow", "10/23/1980", "Scorpio");
    const people::Person b = person("Bea Tull", "1/2/1960");
    const people::Person c = person("Cato Venn", "7/4/1966");
    const QString askB = "Delete Bea Tull, born 1/2/1960, from your people?";
    // clang-format off
    const Row rows[] = {
        {"rename", 1, click("rename"), {{"RenamePerson", typed("Bea & Co")}},
         {a, person("Bea & Co", "1/2/1960"), c}, {}},
        {"F2 renames", 2, key(Qt::Key_F2), {{"RenamePerson", typed("Cato\nVenn")}},
         {a, b, person("Cato\nVenn", "7/4/1966")}, {}},
        {"a saved name is refused", 1, click("rename"), {{"RenamePerson", typed("Cato Venn")}},
         {a, b, c}, {"Cato Venn is saved already."}},
        {"a new birth date forgets the cusp answer", 0, click("birthDate"),
         {{"ChangeBirthDate", typed("03/07/1990")}}, {person("Ansel Dorrow", "3/7/1990"), b, c}, {}},
        {"not a date", 0, click("birthDate"), {{"ChangeBirthDate", typed("2/30/1990")}},
         {a, b, c}, {"2/30/1990 is not a date.\nPlease enter a valid date."}},
        {"move up", 2, click("up"), {}, {a, c, b}, {}},
        {"move down", 0, click("down"), {}, {b, a, c}, {}},
        {"Ctrl+Down moves down", 1, key(Qt::Key_Down, Qt::ControlModifier), {}, {a, c, b}, {}},
        {"the first does not move up", 0, click("up"), {}, {a, b, c}, {}},
        {"delete, Yes", 1, click("delete"), {{"ConfirmDelete", answer(QMessageBox::Yes)}},
         {a, c}, {askB}},
        {"delete, No", 1, click("delete"), {{"ConfirmDelete", answer(QMessageBox::No)}},
         {a, b, c}, {askB}},
        {"the Delete key asks, and Enter is No", 1, key(Qt::Key_Delete),
         {{"ConfirmDelete", pressEnter}}, {a, b, c}, {askB}},
    };
    // clang-format on
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Undoes whatever the row before did; the reload then brings the window, open since before
        // the loop, in line with the file.
        writePeople({a, b, c});
        form->savedPeople().reload();
        closer.clear();
        // Runs while the menu item's trigger() below is still waiting for the dialog, so the
        // references it captures are alive. The answers for the inner dialogs are registered here,
        // before the action that opens them.
        closer.inside("ManagePeople", [&](QDialog& d) {
            auto& dialog = static_cast<ManagePeople&>(d);
            dialog.setCurrentPerson(row.chosen);
            for (const auto& [name, act] : row.inside)
                closer.inside(name, act);
            row.act(dialog);
            // The list follows the file.
            const auto list = dialog.findChild<QTableWidget*>("people");
            // Ends this function alone if the counts differ, which keeps the loop below from
            // reading rows that are not there.
            ASSERT_EQ(list->rowCount(), int(row.after.size()));
            // Compares the birth dates in the second column; the names are compared in the file
            // below, where a line break in a name is kept as it is.
            for (int r = 0; r < list->rowCount(); ++r)
                EXPECT_EQ(list->item(r, 1)->text().toStdString(),
                          row.after[std::size_t(r)].birthday);
        });
        // Returns when the dialog has closed, so the checks after it see the finished change.
        action("&Manage People...")->trigger();
        EXPECT_FALSE(closer.waiting("ManagePeople"));
        // Each inner dialog that the row expected must have come up and used its answer.
        for (const auto& [name, act] : row.inside)
            EXPECT_FALSE(closer.waiting(name)) << name.toStdString();
        const people::People now = saved();
        ASSERT_EQ(now.people.size(), row.after.size());
        for (std::size_t i = 0; i < row.after.size(); ++i) {
            EXPECT_EQ(now.people[i].name, row.after[i].name);
            EXPECT_EQ(now.people[i].birthday, row.after[i].birthday);
            // The sign is compared too, so that renaming or moving Ansel Dorrow keeps Scorpio and
            // a new birth date drops it.
            EXPECT_EQ(now.people[i].sign, row.after[i].sign);
        }
        EXPECT_EQ(closer.messages(), row.messages);
        // The menu follows the change.
        EXPECT_EQ(int(items().size()), int(row.after.size()));
    }
}

// Every control of the dialog is reached by Tab and named for a screen reader, and its texts
// stand out from their backgrounds as the common accessibility rule asks (4.5 : 1).
TEST_F(PeopleWindows, ManagePeopleIsKeyboardUsableNamedAndLegible)
{
    writePeople({person("Ansel Dorrow", "5/26/1990"), person("Bea Tull", "1/2/1960")});
    open();
    // Shown with show() instead of exec(), so the test keeps control and can send the keys itself.
    ManagePeople dialog(form->savedPeople(), form.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    QSet<QString> reached;
    // Eight stops are expected, so twelve Tabs go once round the dialog and past the start. A
    // control that held on to Tab would leave the set short.
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_FALSE(focus->accessibleName().isEmpty()) << focus->objectName().toStdString();
        reached.insert(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Compared as a set: the order of the stops does not matter here, but a stop too many fails as
    // much as one too few.
    EXPECT_EQ(reached, (QSet<QString>{"people", "add", "rename", "birthDate", "down", "delete",
                                      "twoPeople", "close"}))
        << "Move Up is disabled on the first person, Undo with nothing to undo";

    struct Pair {
        const char* widget;
        QPalette::ColorRole text, background;
    };
    const Pair pairs[] = {
        {"ManagePeople", QPalette::WindowText, QPalette::Window},
        {"people", QPalette::Text, QPalette::Base},
        {"people", QPalette::HighlightedText, QPalette::Highlight},
        {"rename", QPalette::ButtonText, QPalette::Button},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(std::string(pair.widget) + " " + std::to_string(int(pair.text)));
        // findChild searches below the dialog and does not return the dialog itself, so that one
        // is picked by its own name.
        QWidget* widget =
            dialog.objectName() == pair.widget ? &dialog : dialog.findChild<QWidget*>(pair.widget);
        // A selected row can have other colours once its window is no longer active, so both
        // states have to reach the ratio.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            EXPECT_GE(fixture::contrast(widget->palette().color(group, pair.text),
                                        widget->palette().color(group, pair.background)),
                      4.5);
    }
}

// The cusp question is asked once for a birth date; every window and every later start takes
// the answer from the people file, until "Change Sun Sign..." asks again.
TEST_F(PeopleWindows, TheCuspAnswerIsAskedOnceAndTakenEverywhere)
{
    // Saved without a sign, on a cusp date, so that a later step finds someone who has not been
    // asked yet.
    writePeople({person("Orrin Quell", "3/20/1990")});
    // The steps run in order on one file and one closer that is not cleared. The question count is
    // therefore a running total, and each step depends on the answers given before it.
    struct Step {
        const char* name;
        std::function<void(PeopleWindows&)> act;
        qsizetype asked; // questions so far
        std::string planet;
    };
    // The template keyword is needed because the window's type is a parameter here; both windows
    // go through the same function. Entry 0 is the main window's person, so 1 is the first saved
    // one.
    auto choosePerson = [](auto& window, int index) {
        window.template findChild<QComboBox*>("personChoice")->setCurrentIndex(index);
    };
    // clang-format off
    const Step steps[] = {
        {"the start asks",
         [](PeopleWindows& t) { t.answerCusp(1); t.open("[Main]\nName=Ansel\nBirthday=10/23/1980\n"); },
         1, "Pluto"},
        {"GO! takes it", [](PeopleWindows& t) { t.go(); }, 1, "Pluto"},
        {"a fresh start takes it",
         [](PeopleWindows& t) { t.open("[Main]\nName=Ansel\nBirthday=10/23/1980\n"); }, 1, "Pluto"},
        {"the reading window takes it", [](PeopleWindows& t) { t.form->openWholeReading(); },
         1, "Pluto"},
        {"saving the person keeps it",
         [](PeopleWindows& t) { t.action("&Save This Person")->trigger(); }, 1, "Pluto"},
        {"Change Sun Sign asks again",
         [](PeopleWindows& t) { t.answerCusp(0); t.action("&Change Sun Sign...")->trigger(); },
         2, "Venus"},
        {"and the new answer stays", [](PeopleWindows& t) { t.go(); }, 2, "Venus"},
        {"another birth date of the same name asks",
         [](PeopleWindows& t) { t.answerCusp(1); t.setBoxes("Ansel", 1, 21, 1990); t.go(); },
         3, "Uranus"},
        {"the reading window asks for a saved person not yet asked",
         [&](PeopleWindows& t) {
             // Answer 0 is Pisces for 3/20/1990. The planet expected in this step stays Uranus,
             // because a choice in the reading window leaves the main window's reading alone.
             t.answerCusp(0);
             choosePerson(t.form->readingWindow(), 1);
         }, 4, "Uranus"},
        {"the month window takes that", [&](PeopleWindows& t) {
             // The question was answered in the other window a step earlier, so the total has to
             // stay at 4.
             t.form->openMonthOfDayCards();
             choosePerson(t.form->monthWindow(), 1);
         }, 4, "Uranus"},
        {"and so does the main window",
         [](PeopleWindows& t) { t.items()[0]->trigger(); }, 4, "Neptune"},
    };
    // clang-format on
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        // Equal totals in neighbouring steps mean that the step asked nothing: the second to fifth
        // steps all stay at 1.
        EXPECT_EQ(asked(), step.asked);
        // The planet shows which answer was used: for 10/23/1980 Scorpio gives Pluto and Libra
        // gives Venus.
        EXPECT_EQ(form->Magi1.Planet(), step.planet);
        // A question asked while the window first shows must not leave it at a default size.
        EXPECT_EQ(form->findChild<QWidget*>("Client")->geometry().size(), QSize(498, 388));
        EXPECT_EQ(form->width(), 498);
    }
    for (const support::Shown& shown : closer.shown()) {
        EXPECT_EQ(shown.caption, "Cusp Date");
        EXPECT_EQ(shown.heading, CuspLine);
    }
    // One text for each question, in the order asked: the start, Change Sun Sign for the same
    // date, then 1/21/1990, then Orrin Quell's date.
    EXPECT_EQ(closer.texts("GetRuler"), QStringList({"Libra,Scorpio", "Libra,Scorpio",
                                                     "Capricorn,Aquarius", "Pisces,Aries"}));
    EXPECT_EQ(form->readingWindow().findChild<QComboBox*>("cusp")->currentText(), "Pisces");
    EXPECT_EQ(form->readingWindow().findChild<QLabel*>("person")->text(),
              "Orrin Quell, born 3/20/1990");
    EXPECT_EQ(form->monthWindow().findChild<QLabel*>("person")->text(),
              "Orrin Quell, born 3/20/1990");

    const people::People file = saved();
    // Ansel was saved while the answer was Scorpio. Change Sun Sign came later and reached the
    // saved entry too. The reading for 1/21/1990 under the same name was not saved, so it left
    // this entry alone.
    EXPECT_EQ(people::find(file, "Ansel")->sign, "Libra");
    EXPECT_EQ(people::find(file, "Orrin Quell")->sign, "Pisces");
    // Asked under a name nobody has saved, so the answer has to come from what is remembered for
    // the birth date itself.
    EXPECT_EQ(people::signFor(file, "someone else", "1/21/1990"), "Aquarius");
}

// Both windows offer the main window's person first, then everyone saved, and follow the list:
// a person chosen stays chosen while saved with the same birth date, and otherwise the window
// goes back to the main window's person.
TEST_F(PeopleWindows, TheSelectorsListThePeopleAndFollowTheirChanges)
{
    writePeople({person("Ansel Dorrow", "5/26/1990"), person("Bea Tull", "1/2/1960")});
    open();
    form->openWholeReading();
    form->openMonthOfDayCards();
    // Both windows go through the same checks, so each expectation in the table holds for the two
    // of them.
    const std::pair<const char*, QWidget*> windows[] = {
        {"whole reading", &form->readingWindow()},
        {"month of day cards", &form->monthWindow()},
    };
    struct Row {
        const char* name;
        // Applied through savedPeople().change while both windows are open, so their lists have to
        // follow without being opened again.
        std::function<void(people::People&)> edit;
        QStringList entries;
        // Bea Tull stays chosen when others are added or moved, and also when she gets a new birth
        // date, which the heading then shows. Once her name is renamed or deleted, the heading
        // goes back to Nell Vostra.
        QString heading; // after the edit, with Bea Tull chosen before it
    };
    const QString main = "Nell Vostra, born 3/17/1972 (main window)";
    const Row rows[] = {
        {"another person saved",
         [](people::People& p) { people::save(p, "Cato Venn", "7/4/1966"); },
         {main, "Ansel Dorrow, born 5/26/1990", "Bea Tull, born 1/2/1960",
          "Cato Venn, born 7/4/1966"},
         "Bea Tull, born 1/2/1960"},
        {"moved up",
         [](people::People& p) { std::swap(p.people[0], p.people[1]); },
         {main, "Bea Tull, born 1/2/1960", "Ansel Dorrow, born 5/26/1990"},
         "Bea Tull, born 1/2/1960"},
        {"a new birth date",
         [](people::People& p) { people::save(p, "Bea Tull", "2/3/1961"); },
         {main, "Ansel Dorrow, born 5/26/1990", "Bea Tull, born 2/3/1961"},
         "Bea Tull, born 2/3/1961"},
        {"renamed",
         [](people::People& p) { p.people[1].name = "Bea & Co\nTull"; },
         {main, "Ansel Dorrow, born 5/26/1990", "Bea & Co Tull, born 1/2/1960"},
         "Nell Vostra, born 3/17/1972"},
        {"deleted",
         [](people::People& p) { p.people.pop_back(); },
         {main, "Ansel Dorrow, born 5/26/1990"},
         "Nell Vostra, born 3/17/1972"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writePeople({person("Ansel Dorrow", "5/26/1990"), person("Bea Tull", "1/2/1960")});
        form->savedPeople().reload();
        // Entry 2 is Bea Tull: 0 is the main window's person and 1 is Ansel Dorrow. Chosen again
        // for each row, because the row before may have sent the window back to entry 0.
        for (const auto& [name, window] : windows)
            window->findChild<QComboBox*>("personChoice")->setCurrentIndex(2);
        form->savedPeople().change(row.edit);
        for (const auto& [name, window] : windows) {
            SCOPED_TRACE(name);
            const auto* choice = window->findChild<QComboBox*>("personChoice");
            QStringList entries;
            for (int i = 0; i < choice->count(); ++i)
                entries << choice->itemText(i);
            // A name is shown here with its line break as a blank but with a single ampersand,
            // "Bea & Co Tull", unlike in the menu, where the ampersand is doubled.
            EXPECT_EQ(entries, row.entries);
            EXPECT_EQ(window->findChild<QLabel*>("person")->text(), row.heading);
            EXPECT_EQ(choice->toolTip(), choice->currentText()); // whole where the box cuts it
        }
    }
    EXPECT_TRUE(closer.shown().empty());
}

// The boxes are filled but not read, so the item has to judge the date standing in them and not
// that of the last reading.
TEST_F(PeopleWindows, ChangeSunSignIsThereOnlyForACuspBirthDate)
{
    struct Row {
        const char* name;
        int month, day, year;
        bool enabled;
    };
    const Row rows[] = {
        {"a cusp date", 1, 21, 1990, true},
        {"the day before the cusp", 1, 18, 1990, false},
        {"the joker's day", 12, 31, 1980, false},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setBoxes("Ansel", row.month, row.day, row.year);
        // The state is checked after the menu has opened, which is when a user would see it.
        openMenu();
        EXPECT_EQ(action("&Change Sun Sign...")->isEnabled(), row.enabled);
    }
    // Working out whether a date lies on a cusp must not bring up the question itself.
    EXPECT_EQ(asked(), 0);
}

// The report comes at the start. Opening the menu and saving afterwards must neither repeat it nor
// fail because of the damaged file.
TEST_F(PeopleWindows, ADamagedPeopleFileIsReportedOnceAndTheListStartsEmpty)
{
    // Cut off in the middle of an entry, so it cannot be read as JSON, not even in part.
    content.write("People.json", "{\"people\":[{\"name\":\"Ansel\"");
    open();
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(closer.messages().size(), 1);
    EXPECT_TRUE(closer.messages()[0].contains("People.json")) << closer.messages()[0].toStdString();
    EXPECT_TRUE(itemTexts().isEmpty());
    openMenu();
    action("&Save This Person")->trigger();
    openMenu();
    EXPECT_EQ(closer.messages().size(), 1);
    // Reading the file back works again, so the save replaced the damaged text with a whole list
    // holding the person from the boxes.
    EXPECT_EQ(savedNames(), std::vector<std::string>{"Nell Vostra"});
    EXPECT_EQ(itemTexts(), QStringList{"Nell Vostra"});
}

// The settings file is the window's own whatever is done with the people: the same bytes as
// without them, so the same sections and keys.
TEST_F(PeopleWindows, TheSettingsFileIsUntouchedByThePeople)
{
    // A comment line, Windows line ends and a cusp birth date: details that a rewrite of the file
    // could disturb, plus a reason for the question to come.
    const QByteArray start = "; mine\r\n[Main]\r\nName=Ansel\r\nBirthday=10/23/1980\r\n";
    // Without the people: the last person typed and read.
    open(start);
    // The first run sets the standard. Both runs end with Mira & Tobin as the last person read, so
    // any difference between the two files comes from the people.
    setBoxes("Mira & Tobin", 7, 4, 1966);
    go();
    form->close();
    // Read after the window has closed, as in the second run, so that anything written on closing
    // is included in both.
    const QByteArray alone = content.read("Pellora.ini");
    // The first run may have left answers behind. Without this the second start could take one of
    // them and not ask.
    content.remove("People.json");
    closer.clear();

    // With them: saved, managed, asked, read in the windows, and the same person read last.
    answerCusp(1);
    // Writes the same starting bytes again, so the second run does not begin with the settings the
    // first one left.
    open(start);
    activate();
    action("&Save This Person")->trigger();
    setBoxes("Mira & Tobin", 7, 4, 1966);
    QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
    setBoxes("Bea Tull", 1, 2, 1960);
    action("&Save This Person")->trigger();
    closer.inside("ManagePeople", [this](QDialog& d) {
        // The three saves above put Ansel at 0, Mira & Tobin at 1 and Bea Tull at 2, so this is
        // Bea.
        static_cast<ManagePeople&>(d).setCurrentPerson(2);
        closer.inside("ConfirmDelete", [](QDialog& box) {
            static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click();
        });
        // With Bea gone, Mira & Tobin is the current person, and Move Up then puts her above
        // Ansel. The order of the menu items used below follows from that.
        d.findChild<QPushButton*>("delete")->click();
        d.findChild<QPushButton*>("up")->click();
    });
    action("&Manage People...")->trigger();
    form->openWholeReading();
    form->readingWindow().findChild<QComboBox*>("personChoice")->setCurrentIndex(1);
    // Now Ansel, on a cusp date. His answer from the start is remembered, so the next question is
    // the one that Change Sun Sign asks, which makes two in all.
    items()[1]->trigger();
    action("&Change Sun Sign...")->trigger();
    // Mira & Tobin again, so that the run ends on the same person as the first one did.
    items()[0]->trigger();
    EXPECT_EQ(asked(), 2);
    form->close();
    EXPECT_EQ(savedNames(), (std::vector<std::string>{"Mira & Tobin", "Ansel"}));

    const QByteArray with = content.read("Pellora.ini");
    EXPECT_EQ(with, alone);
    // Keeps the section lines and the part before each equals sign. The comment line has neither a
    // bracket at its start nor an equals sign, so it drops out; trimming removes the carriage
    // return.
    auto layout = [](const QByteArray& ini) {
        QStringList names;
        for (const QByteArray& line : ini.split('\n'))
            if (line.startsWith('['))
                names << QString::fromUtf8(line.trimmed());
            else if (line.contains('='))
                names << QString::fromUtf8(line.left(line.indexOf('=')).trimmed());
        return names;
    };
    // Two equal files could both have gained a key, so the names are also checked against a fixed
    // list.
    EXPECT_EQ(layout(with), QStringList({"[Main]", "Name", "Birthday"}));
}

// A thousand people: the menu lists the first twenty, the first nine with a key, and the dialog
// lists them all. How quickly is window_bench's to say (BM_PeopleMenuOfAThousand and
// BM_ManagePeopleOfAThousand).
TEST_F(PeopleWindows, AThousandPeopleInTheMenuAndTheDialog)
{
    std::vector<people::Person> many;
    for (int i = 1; i <= 1000; ++i)
        many.push_back({"Person " + std::to_string(i), "3/17/1972", ""});
    writePeople(many);
    open();
    form->savedPeople().reload();
    menu()->popup(QPoint(0, 0));
    QApplication::processEvents();
    menu()->hide();
    // Fatal, so that the comparison of single items does not run over a list of another length.
    ASSERT_EQ(items().size(), 20u);
    for (std::size_t i = 0; i < items().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items()[i]->text(), QString("Person %1").arg(i + 1));
        // i counts from 0, so items 0 to 8 carry Ctrl+1 to Ctrl+9, and from the tenth person on
        // the shortcut must be empty.
        EXPECT_EQ(items()[i]->shortcut(),
                  i < 9 ? QKeySequence(QString("Ctrl+%1").arg(i + 1)) : QKeySequence());
    }
    ManagePeople dialog(form->savedPeople(), form.get());
    dialog.show();
    QApplication::processEvents();
    // The limit of twenty belongs to the menu; the dialog has to offer each of the thousand.
    EXPECT_EQ(dialog.findChild<QTableWidget*>("people")->rowCount(), 1000);
}

// Enter on a button of Manage People presses that button and leaves the dialog open, as Space
// does; Enter on the list still closes it.
TEST_F(PeopleWindows, EnterOnAManagePeopleButtonPressesIt)
{
    using Dialog = std::function<void(QDialog&)>;
    const people::Person a = person("Ansel Dorrow", "5/26/1990");
    const people::Person b = person("Bea Tull", "1/2/1960");
    struct Row {
        const char* button;
        // Empty when the button acts at once without a dialog, as Move Up does.
        QString opens; // the dialog Enter opens, answered with Enter or Esc
        Dialog answer;
        std::vector<std::string> names;
    };
    // The key goes to whatever has the focus, as a real key press would. In the birth date prompt
    // it accepts the old date, and in the delete question it presses No.
    const Dialog enter = [](QDialog&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    const Dialog renamed = [](QDialog& d) {
        static_cast<QInputDialog&>(d).setTextValue("Bea & Co");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    // Enter is pressed in the birthday field, so this also shows that the add dialog can be
    // finished from there.
    const Dialog added = [](QDialog& d) {
        d.findChild<QLineEdit*>("name")->setText("Cato Venn");
        d.findChild<QLineEdit*>("birthday")->setText("7/4/1966");
        QTest::keyClick(d.findChild<QLineEdit*>("birthday"), Qt::Key_Return);
    };
    const Row rows[] = {
        {"add", "AddPerson", added, {"Ansel Dorrow", "Bea Tull", "Cato Venn"}},
        {"rename", "RenamePerson", renamed, {"Ansel Dorrow", "Bea & Co"}},
        {"birthDate", "ChangeBirthDate", enter, {"Ansel Dorrow", "Bea Tull"}},
        {"up", "", {}, {"Bea Tull", "Ansel Dorrow"}},
        {"delete", "ConfirmDelete", enter, {"Ansel Dorrow", "Bea Tull"}}, // Enter is No
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        writePeople({a, b});
        form->savedPeople().reload();
        closer.clear();
        ManagePeople dialog(form->savedPeople(), form.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Bea Tull, the second of two, because the first person could not be moved up.
        dialog.setCurrentPerson(1);
        if (!row.opens.isEmpty())
            closer.inside(row.opens, row.answer);
        auto* button = dialog.findChild<QPushButton*>(row.button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // 0 is the result of a dialog that was not accepted; had Enter also reached a default
        // button of the dialog, it could have been accepted and closed.
        EXPECT_EQ(dialog.result(), 0);
        // Exactly one dialog for a button that opens one. Two would mean that a single Enter was
        // taken twice.
        EXPECT_EQ(closer.shown().size(), row.opens.isEmpty() ? 0u : 1u);
        EXPECT_EQ(savedNames(), row.names);
        // And then Undo, the same way.
        auto* undo = dialog.findChild<QPushButton*>("undo");
        // Skipped when Undo is disabled, as it can be after a row that changed nothing, such as a
        // delete answered with No.
        if (undo->isEnabled()) {
            undo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(undo, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ansel Dorrow", "Bea Tull"}));
        }
        // The closing half of the rule, tried after each button in case pressing one changed how
        // the list answers Enter.
        QTest::keyClick(dialog.findChild<QTableWidget*>("people"), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Undo puts back the last change, whole: the place in the list, the birth date and the cusp
// answer; then there is nothing more to undo.
TEST_F(PeopleWindows, ManagePeopleUndoesTheLastChange)
{
    using Dialog = std::function<void(QDialog&)>;
    auto typed = [](const char* text) {
        return Dialog([text](QDialog& d) {
            static_cast<QInputDialog&>(d).setTextValue(text);
            d.accept();
        });
    };
    const Dialog yes = [](QDialog& d) {
        static_cast<QMessageBox&>(d).button(QMessageBox::Yes)->click();
    };
    const Dialog added = [](QDialog& d) {
        d.findChild<QLineEdit*>("name")->setText("Dov Ash");
        d.findChild<QLineEdit*>("birthday")->setText("2/2/2002");
        d.accept();
    };
    struct Row {
        // One change and how to take it back. The changes include both ends of the list and the
        // middle, where putting a person back in place can go wrong in different ways.
        const char* name;
        int chosen;
        const char* button;
        QString opens;
        Dialog answer;
        // Uses the names from before the change, as in "Bea Tull renamed Bea & Co", and becomes
        // part of the button's description for a screen reader.
        QString told; // what Undo says it undoes
        bool byKey;   // Ctrl+Z, else the button
    };
    const Row rows[] = {
        {"delete", 1, "delete", "ConfirmDelete", yes, "Bea Tull deleted", true},
        {"delete the last", 2, "delete", "ConfirmDelete", yes, "Cato Venn deleted", false},
        {"rename", 1, "rename", "RenamePerson", typed("Bea & Co"), "Bea Tull renamed Bea & Co",
         true},
        {"a new birth date, which forgot the cusp answer", 0, "birthDate", "ChangeBirthDate",
         typed("3/7/1990"), "the birth date of Ansel Dorrow changed", false},
        {"move down", 0, "down", "", {}, "Ansel Dorrow moved down", true},
        {"move up", 2, "up", "", {}, "Cato Venn moved up", false},
        {"add", 0, "add", "AddPerson", added, "Dov Ash added", true},
    };
    // The three people as Undo has to restore them. It carries none of the extra keys in the file
    // below, so those are checked through the bytes instead.
    const std::vector<people::Person> start = {person("Ansel Dorrow", "10/23/1980", "Scorpio"),
                                               person("Bea Tull", "1/2/1960"),
                                               person("Cato Venn", "7/4/1966")};
    // Keys a newer Pellora wrote come back with the person, where they were.
    const QByteArray file = QByteArray::fromStdString(people::format(people::parse(R"({
        "people": [
            {"name": "Ansel Dorrow", "birthday": "10/23/1980", "sign": "Scorpio"},
            {"phone": "555-0100", "name": "Bea Tull", "birthday": "1/2/1960", "sign": ""},
            {"name": "Cato Venn", "birthday": "7/4/1966", "sign": "", "groups": ["family"]}
        ],
        "cusps": []
    })")));
    // If parsing and formatting dropped the unknown keys, they would be absent from the expected
    // bytes too, and the comparison after Undo would prove nothing about them.
    ASSERT_TRUE(file.contains("555-0100") && file.contains("family"));
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        content.write("People.json", file);
        form->savedPeople().reload();
        closer.clear();
        ManagePeople dialog(form->savedPeople(), form.get());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* undo = dialog.findChild<QPushButton*>("undo");
        // With the list just loaded and a new dialog there is no change to take back, so nothing
        // from the row before may be offered.
        EXPECT_FALSE(undo->isEnabled());
        dialog.setCurrentPerson(row.chosen);
        if (!row.opens.isEmpty())
            closer.inside(row.opens, row.answer);
        dialog.findChild<QPushButton*>(row.button)->click();
        // The change must have reached the file; otherwise the comparison after Undo would succeed
        // without Undo having done anything.
        ASSERT_NE(saved().people, start);
        ASSERT_TRUE(undo->isEnabled());
        EXPECT_EQ(undo->accessibleDescription(),
                  "Undoes the last change: " + row.told + " (Ctrl+Z)");
        // The key once the dialog is active again after its question.
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (row.byKey)
            QTest::keySequence(&dialog, QKeySequence::Undo);
        else
            undo->click();
        // Compares place, name, birth date and sign at once. For the birth date row that means
        // Scorpio has to return together with 10/23/1980.
        EXPECT_EQ(saved().people, start);
        EXPECT_EQ(content.read("People.json"), file) << "every key kept in its place";
        EXPECT_EQ(dialog.findChild<QTableWidget*>("people")->rowCount(), 3);
        // The selection returns as well. In the add row the person chosen was 0, and that is where
        // it has to be again after the new entry is gone.
        EXPECT_EQ(dialog.currentPerson(), row.chosen);
        EXPECT_FALSE(undo->isEnabled());
        // A second Ctrl+Z must not go further back or bring the change in again; there is one step
        // to undo.
        QTest::keySequence(&dialog, QKeySequence::Undo);
        EXPECT_EQ(saved().people, start);
    }
}

// Add... saves a new person at the end of the list; what cannot be saved is said and asked
// again with what was typed.
TEST_F(PeopleWindows, ManagePeopleAddsAPersonOnceTheNameAndDateCanBeSaved)
{
    // One filling of the Add dialog. A null name stands for cancelling it, while a blank name is
    // something typed that has to be refused.
    struct Try {
        const char* name;
        const char* birthday;
    };
    struct Row {
        const char* name;
        std::vector<Try> tries; // typed one after another, the last one cancelled if refused
        QStringList messages;
        std::vector<people::Person> after;
    };
    const people::Person a = person("Ansel Dorrow", "5/26/1990");
    const Row rows[] = {
        {"a new person", {{"Bea Tull", "01/02/1960"}}, {}, {a, person("Bea Tull", "1/2/1960")}},
        {"a saved name, then another",
         {{"Ansel Dorrow", "1/2/1960"}, {"Ansel D.", "1/2/1960"}},
         {"Ansel Dorrow is saved already."},
         {a, person("Ansel D.", "1/2/1960")}},
        {"no date, then a date",
         {{"Bea Tull", "2/30/1960"}, {"Bea Tull", "3/1/1960"}},
         {"2/30/1960 is not a date.\nPlease enter a valid date."},
         {a, person("Bea Tull", "3/1/1960")}},
        {"a blank name, then cancelled",
         {{" ", "1/2/1960"}, {nullptr, nullptr}},
         {"Please type a name."},
         {a}},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writePeople({a});
        form->savedPeople().reload();
        closer.clear();
        ManagePeople dialog(form->savedPeople(), form.get());
        std::size_t next = 0;
        // A std::function because it has to name itself: a refused entry opens the dialog again
        // inside the same addClick(), and each opening needs its own registered answer.
        std::function<void(QDialog&)> fill = [&](QDialog& d) {
            // next moves on before the try is used. With two tries the first opening takes 0 and
            // leaves next at 1, which is below 2, so one more answer is registered; the second
            // takes 1 and registers none.
            const Try& t = row.tries[next++];
            if (!t.name) {
                d.reject();
                return;
            }
            EXPECT_EQ(d.windowTitle(), "Add Person");
            d.findChild<QLineEdit*>("name")->setText(t.name);
            d.findChild<QLineEdit*>("birthday")->setText(t.birthday);
            // Has to come before accept(), since a refusal opens the next dialog before control
            // returns to the test.
            if (next < row.tries.size())
                closer.inside("AddPerson", fill);
            d.accept();
        };
        closer.inside("AddPerson", fill);
        dialog.addClick();
        // Fewer would mean that a bad entry was accepted or not asked again.
        EXPECT_EQ(next, row.tries.size());
        EXPECT_EQ(closer.messages(), row.messages);
        EXPECT_EQ(saved().people, row.after);
        // A person added goes to the end and becomes the current one. After the cancelled row the
        // list holds one person, so the expected index is 0.
        EXPECT_EQ(dialog.currentPerson(), int(row.after.size()) - 1);
    }
}

// A rename of the person in the boxes carries over to the name box, so that saving them again
// saves no one twice; undoing it carries back. Someone else of that name is not followed.
TEST_F(PeopleWindows, RenamingThePersonInTheBoxesRenamesTheBox)
{
    struct Row {
        const char* name;
        // 2 matches the saved Bea Tull, born 1/2/1960; 3 gives the same name with another date,
        // which counts as someone else.
        int day; // of the birth date in the boxes, 1/day/1960
        QString renamed, undone;
    };
    const Row rows[] = {
        {"the person in the boxes", 2, "Bea & Co", "Bea Tull"},
        {"another birth date is someone else", 3, "Bea Tull", "Bea Tull"},
    };
    open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writePeople({person("Ansel Dorrow", "5/26/1990"), person("Bea Tull", "1/2/1960")});
        form->savedPeople().reload();
        setBoxes("Bea Tull", 1, row.day, 1960);
        closer.clear();
        closer.inside("ManagePeople", [&](QDialog& d) {
            static_cast<ManagePeople&>(d).setCurrentPerson(1);
            closer.inside("RenamePerson", [](QDialog& ask) {
                static_cast<QInputDialog&>(ask).setTextValue("Bea & Co");
                ask.accept();
            });
            d.findChild<QPushButton*>("rename")->click();
            // Checked while the dialog is still open, so the box has to follow the rename at once
            // and not when the dialog closes.
            EXPECT_EQ(nameBox()->text(), row.renamed);
            d.findChild<QPushButton*>("undo")->click();
            EXPECT_EQ(nameBox()->text(), row.undone);
            d.findChild<QPushButton*>("undo")->click(); // nothing more to undo
            closer.inside("RenamePerson", [](QDialog& ask) {
                static_cast<QInputDialog&>(ask).setTextValue("Bea & Co");
                ask.accept();
            });
            // Renamed once more after the undo, so the dialog closes with the new name in force
            // and the checks below see the lasting state.
            d.findChild<QPushButton*>("rename")->click();
        });
        action("&Manage People...")->trigger();
        EXPECT_FALSE(closer.waiting("ManagePeople"));
        EXPECT_EQ(nameBox()->text(), row.renamed);
        // The boxes now hold Bea & Co with the saved date, so Ctrl+S must find that entry: no
        // question, and still two people. With day 3 the boxes hold someone not in the list, so
        // saving is not tried.
        if (row.day == 2) {
            QTest::keySequence(form.get(), QKeySequence("Ctrl+S"));
            EXPECT_EQ(savedNames(), (std::vector<std::string>{"Ansel Dorrow", "Bea & Co"}));
            EXPECT_TRUE(closer.messages().isEmpty()) << closer.messages().join("|").toStdString();
        }
    }
}

// The cusp question says whose birth date it asks about. Only an answer given with Done or
// Enter is remembered; Esc or the close box answers for that reading, and the next reading asks
// again. Change Sun Sign asks with the sign in use selected and can be cancelled.
TEST_F(PeopleWindows, TheCuspAnswerIsRememberedOnlyWhenGiven)
{
    using Dialog = std::function<void(QDialog&)>;
    // Marks a sign without answering, so that the way the question is closed can be varied on its
    // own.
    auto select = [](int sign) {
        return [sign](QDialog& d) { d.findChildren<QRadioButton*>()[sign]->setChecked(true); };
    };
    // Runs two actions in the same open dialog, for example choosing a sign and then pressing Esc.
    auto then = [](Dialog first, Dialog second) {
        return Dialog([first, second](QDialog& d) { first(d), second(d); });
    };
    const Dialog done = [](QDialog& d) { d.findChild<QPushButton*>(control::CuspDone)->click(); };
    const Dialog enter = [](QDialog&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    const Dialog esc = [](QDialog&) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    const Dialog closeBox = [](QDialog& d) { d.close(); };
    const Dialog cancel = [](QDialog& d) { d.findChild<QPushButton*>("Cancel")->click(); };
    auto go = [](PeopleWindows& t) { t.go(); };
    auto changeSign = [](PeopleWindows& t) { t.action("&Change Sun Sign...")->trigger(); };
    // The steps build on one another: what is remembered and which planet is in use carry over
    // from one to the next.
    struct Step {
        const char* name;
        std::function<void(PeopleWindows&)> act;
        Dialog answer; // empty: no question may come
        // Not looked at in the steps where no question comes.
        int selected;  // the sign selected as the question opens
        bool cancellable;
        std::string remembered; // in People.json afterwards, for 3/20/1980
        std::string planet;     // of the main window's reading
    };
    // For 3/20/1980 sign 0 is Pisces, which gives Neptune, and sign 1 is Aries, which gives Mars.
    // Esc on Aries gives Mars but remembers nothing, so the next question opens on Pisces again;
    // after Done on Aries, Change Sun Sign opens on 1.
    const Step steps[] = {
        {"Esc answers for the reading alone", go, then(select(1), esc), 0, false, "", "Mars"},
        {"so the next reading asks again", go, closeBox, 0, false, "", "Neptune"},
        {"Change Sun Sign selects the sign in use; cancelled, it keeps it", changeSign, cancel, 0,
         true, "", "Neptune"},
        {"Done remembers", go, then(select(1), done), 0, false, "Aries", "Mars"},
        {"and then no question comes", go, {}, 0, false, "Aries", "Mars"},
        {"Change Sun Sign selects the remembered sign; Esc cancels", changeSign, esc, 1, true,
         "Aries", "Mars"},
        {"Change Sun Sign, Enter on the other sign remembers it", changeSign,
         then(select(0), enter), 1, true, "Pisces", "Neptune"},
        {"and the next reading takes it", go, {}, 0, false, "Pisces", "Neptune"},
    };
    // The start uses a date off the cusp, so no question comes before the first step. The boxes
    // then get the cusp date without being read.
    open("[Main]\nName=Teodor\nBirthday=3/17/1972\n");
    setBoxes("Teodor", 3, 20, 1980);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        closer.clear();
        bool asked = false;
        // An empty answer is a promise that no question comes, so none is registered; the count
        // further down catches one that does.
        if (step.answer)
            closer.inside("GetRuler", [&](QDialog& d) {
                asked = true;
                EXPECT_EQ(d.findChild<QLabel*>("Who")->text(),
                          "3/20/1980, Teodor: on the cusp of Pisces and Aries");
                EXPECT_TRUE(d.findChild<QPushButton*>(control::CuspDone)->icon().isNull());
                EXPECT_EQ(d.findChildren<QRadioButton*>()[step.selected]->isChecked(), true);
                // Cancel is offered where a sign is already in use to fall back on. In a reading
                // that still needs a sign it stays hidden.
                EXPECT_EQ(d.findChild<QPushButton*>("Cancel")->isVisible(), step.cancellable);
                step.answer(d);
            });
        step.act(*this);
        // Works both ways: an expected question must have come, and in the other steps none may.
        EXPECT_EQ(asked, bool(step.answer));
        EXPECT_EQ(closer.texts("GetRuler").size(), step.answer ? 1 : 0);
        EXPECT_EQ(remembered("Teodor", "3/20/1980"), step.remembered);
        EXPECT_EQ(form->Magi1.Planet(), step.planet);
    }
}

// A question asked for a person chosen in a window's Read for shows over a heading that names
// that person, and says whose birth date it is.
TEST_F(PeopleWindows, TheCuspQuestionFromReadForNamesThePersonAsked)
{
    writePeople({person("Orrin Quell", "3/20/1990")});
    open();
    // The two windows are of different classes, so the list names their common base for the loop
    // to take both.
    for (QWidget* window :
         std::initializer_list<QWidget*>{&form->monthWindow(), &form->readingWindow()}) {
        SCOPED_TRACE(window->objectName().toStdString());
        form->openMonthOfDayCards();
        form->openWholeReading();
        QString heading, who;
        closer.inside("GetRuler", [&](QDialog& d) {
            // Read while the question is open: the window must already name the new person before
            // an answer is given.
            heading = window->findChild<QLabel*>("person")->text();
            who = d.findChild<QLabel*>("Who")->text();
            // Esc leaves the answer unremembered. That is what makes the second window ask again
            // about the same person; Done here would leave its question waiting.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        window->findChild<QComboBox*>("personChoice")->setCurrentIndex(1);
        EXPECT_FALSE(closer.waiting("GetRuler"));
        EXPECT_EQ(heading, "Orrin Quell, born 3/20/1990");
        EXPECT_EQ(who, "3/20/1990, Orrin Quell: on the cusp of Pisces and Aries");
        // Back to the main window's person, so this window no longer shows Orrin Quell while the
        // other one is tried.
        window->findChild<QComboBox*>("personChoice")->setCurrentIndex(0);
    }
}

// A change in Manage People touches only the rows it changes and fills each Read for list in
// one go: with thousands of people, each row set again, or each entry added alone, costs a pass
// over the whole list (window_bench times it).
TEST_F(PeopleWindows, AChangeWithThousandsOfPeopleTouchesOnlyWhatChanged)
{
    std::vector<people::Person> many;
    for (int i = 1; i <= 2000; ++i)
        many.push_back({"Person " + std::to_string(i), "3/17/1972", ""});
    writePeople(many);
    open();
    form->openWholeReading();
    auto* choice = form->readingWindow().findChild<QComboBox*>("personChoice");
    int inserted = 0, entries = 0;
    // A model reports each insertion once with its range, so one report covering 2001 entries is a
    // filling in one go, and 2001 reports would be entries added singly.
    QObject::connect(choice->model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         ++inserted;
                         entries += last - first + 1;
                     });
    ManagePeople dialog(form->savedPeople(), form.get());
    dialog.show();
    auto* list = dialog.findChild<QTableWidget*>("people");
    int cellsChanged = 0;
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         // The report covers a rectangle with both corners included, hence the
                         // added ones: two rows by two columns count as 4.
                         cellsChanged +=
                             (to.row() - from.row() + 1) * (to.column() - from.column() + 1);
                     });
    // Registered ahead for the delete row, the one action here that asks.
    closer.inside("ConfirmDelete", [](QDialog& d) {
        static_cast<QMessageBox&>(d).button(QMessageBox::Yes)->click();
    });
    struct Row {
        const char* name;
        std::function<void()> act;
        int rows;
        int cells; // changed at most
    };
    const Row rows[] = {
        {"move down",
         [&] {
             // Index 1000 is Person 1001. Moving it down swaps two rows of two cells each, which
             // is where the limit of 4 comes from.
             dialog.setCurrentPerson(1000);
             dialog.moveDownClick();
         },
         2000, 4},
        {"delete",
         [&] {
             // Taking a row out changes no cell of the others, so the limit is 0. The undo after
             // it fills one new row, two cells.
             dialog.setCurrentPerson(10);
             dialog.deleteClick();
         },
         1999, 0},
        {"undo", [&] { dialog.undoClick(); }, 2000, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset for each action, so the counts from opening the windows and from earlier rows do
        // not mix in.
        inserted = entries = cellsChanged = 0;
        row.act();
        EXPECT_EQ(list->rowCount(), row.rows);
        EXPECT_LE(cellsChanged, row.cells);
        EXPECT_EQ(inserted, 1);
        // One more than the people, for the main window's person at the top: 2001 entries, then
        // 2000, then 2001.
        EXPECT_EQ(entries, row.rows + 1);
        EXPECT_EQ(choice->count(), row.rows + 1);
    }
    // The undo took back the deletion alone, so the earlier move still stands: Person 1001 is at
    // index 1001 and Person 1002 has its old place.
    EXPECT_EQ(list->item(1001, 0)->text(), "Person 1001");
    EXPECT_EQ(list->item(1000, 0)->text(), "Person 1002");
}

} // namespace
