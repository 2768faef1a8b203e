// SPDX-License-Identifier: MIT
// own
#include "Application.h"
#include "ContentFolder.h"
#include "Errors.h"
#include "IniFile.h"
#include "ModalCloser.h"
#include "SpinEdit.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>

// Std
#include <functional>
#include <gtest/gtest.h>

namespace {

using support::ContentFolder;

// A literal with its zero bytes.
template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's closing zero, so N - 1 drops that one and keeps the zeros written
    // inside. Building from a plain pointer would stop at the first zero, and "\x00\xFF" would
    // come out empty.
    return QByteArray(text, N - 1);
}

// Each row writes a whole file, opens it with a new IniFile and looks up one key in Main. The
// fallback "default" tells a key that was not found from one whose value is empty: "Name=" has to
// give "", while a line "Name" without the sign gives the fallback.
TEST(IniFile, ReadsValuesAsTheProfileFunctionsDo)
{
    struct Row {
        const char* name;
        QByteArray file;
        const char* key;
        QString want;
    };
    const Row rows[] = {
        {"names match without case", "[MAIN]\nNAME=Ansel\n", "name", "Ansel"},
        {"blanks around name and value", "  [ Main ]  \n  Name =   Nell  Vostra \t\n", "Name",
         "Nell  Vostra"},
        {"one pair of quotes removed", "[Main]\nName=\" Nell \"\n", "Name", " Nell "},
        {"only one pair", "[Main]\nName=\"\"x\"\"\n", "Name", "\"x\""},
        {"single quotes", "[Main]\nName='x'\n", "Name", "x"},
        {"a lone quote stays", "[Main]\nName=\"x\n", "Name", "\"x"},
        {"key of another section", "[Other]\nName=x\n[Main]\nBirthday=1/1/1970\n", "Name",
         "default"},
        {"first section wins", "[Main]\nName=a\n[Main]\nName=b\n", "Name", "a"},
        {"first key wins", "[Main]\nName=a\nName=b\n", "Name", "a"},
        {"comment line", "[Main]\n;Name=x\n", "Name", "default"},
        {"line without =", "[Main]\nName\n", "Name", "default"},
        {"empty value", "[Main]\nName=\n", "Name", ""},
        {"carriage returns", "[Main]\r\nName=x\r\n", "Name", "x"},
        {"byte order mark", "\xEF\xBB\xBF[Main]\nName=x", "Name", "x"},
        {"no-break space at a value's start", "\xEF\xBB\xBF[Main]\nName=\xEF\xBB\xBFx", "Name",
         QStringLiteral("\uFEFFx")},
        {"Windows-1252 line", "[Main]\nName=Ren\xE9\n", "Name", QStringLiteral("Ren\u00E9")},
        {"UTF-8 line", "[Main]\nName=Ren\xC3\xA9\n", "Name", QStringLiteral("Ren\u00E9")},
        {"binary junk around", bytes("\x00\xFF\x01junk\n[Main]\nName=x\n\x00\x00"), "Name", "x"},
    };
    ContentFolder folder{ContentFolder::Numbered};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        folder.write("test.ini", row.file);
        platform::IniFile ini(folder.path() + "test.ini");
        EXPECT_EQ(ini.readString("Main", row.key, "default"), row.want);
    }
    // A file that does not exist reads like one without the key: the fallback comes back and
    // nothing is thrown.
    platform::IniFile missing(folder.path() + "missing.ini");
    EXPECT_EQ(missing.readString("Main", "Name", "default"), "default");
}

TEST(IniFile, CutsAnAbsurdlyLongValue)
{
    ContentFolder folder{ContentFolder::Numbered};
    // The value is 1 << 20 = 1048576 characters long, and a normal line follows it.
    folder.write("test.ini", "[Main]\nName=" + QByteArray(1 << 20, 'x') + "\nBirthday=1/2/1990\n");
    platform::IniFile ini(folder.path() + "test.ini");
    EXPECT_EQ(ini.readString("Main", "Name", {}).size(), platform::IniFile::MaxValueLength);
    // Cutting the value must not lose the place in the file: the rest of the long line is skipped,
    // and the key after it is still found.
    EXPECT_EQ(ini.readString("Main", "Birthday", {}), "1/2/1990");
}

// Compares whole files byte by byte after one write. The changed line is built anew from the key
// as the caller spells it, so "  name = old ; x" becomes "Name=new": the indent, the blanks around
// the sign and the text after the old value go. Lines around it keep their bytes, even those that
// are not valid text.
TEST(IniFile, WritingChangesOneLineAndKeepsTheRest)
{
    struct Row {
        const char* name;
        QByteArray before; // empty: no file
        QString key;
        QString value;
        QByteArray after;
    };
    const Row rows[] = {
        {"creates the file", "", "Name", "Nell Vostra", "[Main]\nName=Nell Vostra\n"},
        {"replaces the value, keeps comments and other sections",
         "; mine\n[main]\n  name = old ; x\nBirthday=1/1/1970\n\n[Other]\nName=keep\n", "Name",
         "new", "; mine\n[main]\nName=new\nBirthday=1/1/1970\n\n[Other]\nName=keep\n"},
        {"adds the key after the section's last line", "[Main]\nName=x\n\n[Other]\nk=v\n",
         "Birthday", "2/29/1972", "[Main]\nName=x\nBirthday=2/29/1972\n\n[Other]\nk=v\n"},
        {"adds the section at the end", "[Other]\nk=v", "Name", "x",
         "[Other]\nk=v\n[Main]\nName=x\n"},
        {"keeps carriage returns", "[Main]\r\nName=a\r\n", "Birthday", "3/17/1972",
         "[Main]\r\nName=a\r\nBirthday=3/17/1972\r\n"},
        {"writes into the first of two sections", "[Main]\nName=a\n[Main]\nName=b\n", "Name", "c",
         "[Main]\nName=c\n[Main]\nName=b\n"},
        {"keeps binary junk", bytes("\x00\xFF\n[Main]\nName=a\n"), "Name", "b",
         bytes("\x00\xFF\n[Main]\nName=b\n")},
        {"quotes outer blanks", "", "Name", " x ", "[Main]\nName=\" x \"\n"},
        {"quotes a quoted value", "", "Name", "'x'", "[Main]\nName=\"'x'\"\n"},
        {"keeps a no-break space that starts the value", "\xEF\xBB\xBF[Main]\nName=a\n", "Name",
         QStringLiteral("\uFEFF\uFEFFx"), "\xEF\xBB\xBF[Main]\nName=\xEF\xBB\xBF\xEF\xBB\xBFx\n"},
        {"finds a key that starts with a no-break space", "[Main]\n\xEF\xBB\xBFName=a\n",
         QStringLiteral("\uFEFFName"), "b", "[Main]\n\xEF\xBB\xBFName=b\n"},
    };
    ContentFolder folder{ContentFolder::Numbered};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes what the previous row left; otherwise a row that wants no file would start from
        // that result.
        folder.remove("test.ini");
        if (!row.before.isEmpty())
            folder.write("test.ini", row.before);
        platform::IniFile ini(folder.path() + "test.ini");
        ini.writeString("Main", row.key, row.value);
        EXPECT_EQ(folder.read("test.ini"), row.after);
        // The same object has to see its own write, with added quotes taken off again: " x " is
        // stored in quotes but reads back as it was given.
        EXPECT_EQ(ini.readString("Main", row.key, "default"), row.value);
    }
}

// A file saved as UTF-16 with a byte-order mark is read, and written back in its own encoding
// with only the changed line new; one that is not whole UTF-16 is read as far as it goes and
// never written, so the file never mixes encodings.
TEST(IniFile, Utf16FilesStayUtf16)
{
    // The accented letters matter: their bytes differ between UTF-8, Windows-1252 and UTF-16, so a
    // change of encoding would show in the comparison.
    const QString text = QStringLiteral("; R\u00E9n\u00E9e's\r\n[Main]\r\nName=Ren\u00E9e\r\n");
    const QString after = QStringLiteral("; R\u00E9n\u00E9e's\r\n[Main]\r\nName=Ren\u00E9e\r\n"
                                         "Birthday=7/7/1977\r\n");
    // QStringEncoder writes no byte-order mark unless told to, so the mark is put in front by
    // hand.
    auto utf16 = [](QStringEncoder::Encoding encoding, const QByteArray& mark, const QString& s) {
        QStringEncoder encoder(encoding);
        return mark + QByteArray(encoder.encode(s));
    };
    struct Row {
        const char* name;
        QByteArray before;
        QByteArray after; // empty: refused, the file unchanged
    };
    // The two damaged rows add their bytes after the last complete line, so Name stays readable.
    // In little endian the bytes 3D D8 are the unit D83D, the first half of a pair whose second
    // half does not follow.
    const Row rows[] = {
        {"little endian", utf16(QStringEncoder::Utf16LE, "\xFF\xFE", text),
         utf16(QStringEncoder::Utf16LE, "\xFF\xFE", after)},
        {"big endian", utf16(QStringEncoder::Utf16BE, "\xFE\xFF", text),
         utf16(QStringEncoder::Utf16BE, "\xFE\xFF", after)},
        {"an odd byte at the end", utf16(QStringEncoder::Utf16LE, "\xFF\xFE", text) + 'x', {}},
        {"half a surrogate pair",
         utf16(QStringEncoder::Utf16LE, "\xFF\xFE", text) + "\x3D\xD8",
         {}},
    };
    ContentFolder folder{ContentFolder::Numbered};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        folder.write("test.ini", row.before);
        platform::IniFile ini(folder.path() + "test.ini");
        // Checked for the damaged rows too: being refused for writing does not stop a file from
        // being read.
        EXPECT_EQ(ini.readString("Main", "Name", "default"), QStringLiteral("Ren\u00E9e"));
        if (row.after.isEmpty()) {
            EXPECT_THROW(ini.writeString("Main", "Birthday", "7/7/1977"),
                         platform::EIniFileException);
            EXPECT_EQ(folder.read("test.ini"), row.before);
        } else {
            ini.writeString("Main", "Birthday", "7/7/1977");
            EXPECT_EQ(folder.read("test.ini"), row.after);
        }
    }
}

// Several keys go into one new copy of the file, and a link to it stays a link to the file
// that changed.
TEST(IniFile, WritesSeveralKeysThroughALink)
{
    ContentFolder folder{ContentFolder::Numbered};
    QDir(folder.path()).mkdir("elsewhere");
    folder.write("elsewhere/mine.ini", "[Main]\nName=old\n");
    // The first argument is the file and the second the new link. Without the link the checks
    // below would mean nothing, so the test ends here if it cannot be made.
    ASSERT_TRUE(QFile::link(folder.path() + "elsewhere/mine.ini", folder.path() + "test.ini"));
    platform::IniFile ini(folder.path() + "test.ini");
    // One call with both changes: Name exists and is replaced, Birthday is missing and is added
    // after it.
    ini.writeStrings({{"Main", "Name", "new"}, {"Main", "Birthday", "7/7/1977"}});
    // Renaming a new copy onto the link's own path would turn the link into a plain file and leave
    // the real one old.
    EXPECT_TRUE(QFileInfo(folder.path() + "test.ini").isSymLink());
    EXPECT_EQ(folder.read("elsewhere/mine.ini"), "[Main]\nName=new\nBirthday=7/7/1977\n");
    // A working copy left beside the target would show up as a second entry.
    EXPECT_EQ(QDir(folder.path() + "elsewhere").entryList(QDir::Files), QStringList{"mine.ini"});
}

TEST(IniFile, AFailedWriteLeavesTheOldFileWhole)
{
    ContentFolder folder{ContentFolder::Numbered};
    const QByteArray old = "[Main]\nName=old\n";
    // A name so long that no replacement file fits beside it.
    const QString longName = QString(246, u'n') + ".ini";
    // The name has 246 + 4 = 250 characters. That fits the usual limit of 255 bytes, but leaves no
    // more than five for a longer name beside it.
    folder.write(longName, old);
    // A folder where the file should be can be neither read nor replaced.
    QDir(folder.path()).mkdir("folder.ini");

    for (const QString& name : {longName, QStringLiteral("folder.ini")}) {
        SCOPED_TRACE(name.toStdString());
        platform::IniFile ini(folder.path() + name);
        try {
            ini.writeString("Main", "Name", "new");
            // Records the failure without leaving the test, so the second name is tried as well.
            ADD_FAILURE() << "the write succeeded";
        } catch (const platform::EIniFileException& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      "Unable to write to " + folder.path() + name);
        }
    }
    EXPECT_EQ(folder.read(longName), old);
    EXPECT_TRUE(QFileInfo(folder.path() + "folder.ini").isDir());
    // Verticle.DTA comes with the content folder, not from this test. QDir sorts without regard to
    // case by default, which puts the long name first.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({longName, "Verticle.DTA"}))
        << "no replacement left behind";
}

// Each row starts from a new control with range 1 to 31 and value 5, does one thing, and then
// checks text and value separately. The two may differ: after "abc" is set, the text stays as it
// is while the value reads 1.
TEST(SpinEdit, KeepsTheTextLooseUntilSetSteppedOrLeft)
{
    struct Row {
        const char* name;
        std::function<void(platform::SpinEdit&, QLineEdit&)> act;
        QString text;
        int value;
    };
    // Sends the focus event straight to the line edit, so the control needs neither a visible
    // window nor real focus. Delivery is immediate, so the checks can follow at once.
    auto leave = [](QLineEdit& edit) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&edit, &out);
    };
    const Row rows[] = {
        {"a text that is no number reads as the minimum", [](auto& s, auto&) { s.setText("abc"); },
         "abc", 1},
        {"setting above the maximum", [](auto& s, auto&) { s.setValue(40); }, "31", 31},
        {"setting below the minimum", [](auto& s, auto&) { s.setValue(-3); }, "1", 1},
        {"stepping up at the maximum",
         [](auto& s, auto&) {
             s.setValue(31);
             s.stepBy(1);
         },
         "31", 31},
        {"stepping down from beyond the maximum",
         [](auto& s, auto&) {
             // The step comes before the limit: 40 - 1 = 39, which is cut to 31. Limiting first
             // and then stepping would give 30.
             s.setText("40");
             s.stepBy(-1);
         },
         "31", 31},
        {"the arrow keys step", [](auto&, auto& e) { QTest::keyClick(&e, Qt::Key_Up); }, "6", 6},
        {"a smaller maximum leaves the text",
         [](auto& s, auto&) {
             s.setValue(31);
             // Changing the range does not touch the text, so 31 stays above the new maximum until
             // something else brings it in.
             s.setMaximum(30);
         },
         "31", 31},
        {"leaving brings the value into range",
         [&](auto& s, auto& e) {
             s.setValue(31);
             s.setMaximum(30);
             // The 31 was set by code here, so leaving cuts it to 30; compare the row below in
             // which the same number is typed.
             leave(e);
         },
         "30", 30},
        {"leaving a text that is no number",
         [&](auto& s, auto& e) {
             s.setText("x");
             leave(e);
         },
         "1", 1},
        {"leaving keeps a number typed above the maximum",
         [&](auto& s, auto& e) {
             s.setMaximum(30);
             // Selects the old "5" so that the typed keys replace it instead of joining it.
             e.selectAll();
             QTest::keyClicks(&e, "31");
             // A typed number outlives leaving even outside the range, so value() can return 31
             // with a maximum of 30. Code that reads the control cannot rely on the maximum alone.
             leave(e);
         },
         "31", 31},
        {"leaving a typed sign alone",
         [&](auto&, auto& e) {
             e.selectAll();
             // Typing alone does not protect the text: a sign by itself is no number, so leaving
             // falls back to the minimum.
             QTest::keyClicks(&e, "-");
             leave(e);
         },
         "1", 1},
        {"stepping a typed number brings it into range",
         [&](auto& s, auto& e) {
             e.selectAll();
             QTest::keyClicks(&e, "40");
             // Again 40 - 1 = 39 is cut to 31, now starting from typed text, and leaving
             // afterwards changes nothing more.
             s.stepBy(-1);
             leave(e);
         },
         "31", 31},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::SpinEdit spin;
        spin.setRange(1, 31);
        spin.setValue(5);
        // Key and focus events have to reach the inner line edit, so the rows get it beside the
        // control.
        QLineEdit& edit = *spin.findChild<QLineEdit*>();
        row.act(spin, edit);
        EXPECT_EQ(spin.text(), row.text);
        EXPECT_EQ(spin.value(), row.value);
    }
}

TEST(SpinEdit, EveryChangeOfTheTextRaisesTheChangeEvent)
{
    platform::SpinEdit spin;
    spin.setRange(1, 12);
    spin.setValue(1);
    // Created after the range and first value are set, so that the signals of the setup are not
    // counted.
    QSignalSpy changed(&spin, &platform::SpinEdit::changed);
    QLineEdit& edit = *spin.findChild<QLineEdit*>();
    spin.setValue(3);                          // setting
    spin.stepBy(1);                            // stepping
    QTest::keyClick(&edit, Qt::Key_Backspace); // typing
    // One key, one signal: the text goes from "4" to empty with the key before, and to "7" here.
    QTest::keyClicks(&edit, "7");
    spin.setMaximum(5); // the range alone
    // Setting, stepping and two keys make 4. The new maximum of 5 adds none, and the 7 stays
    // although it is now too high.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(spin.text(), "7");
}

// An object whose handler fails, as an event handler of a window may.
class Failing : public QObject {
public:
    int handled = 0;
    bool event(QEvent* event) override
    {
        // Other events go to QObject, which needs them for its own work, such as deferred
        // deletion.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        // The count rises before the throw, so the failed call is included and the next event gets
        // past this test.
        if (handled == 1)
            throw platform::EFOpenError("/nowhere/x.bmp");
        return true;
    }
};

TEST(DefaultErrorHandler, ShowsTheErrorAndTheProgramGoesOn)
{
    // Has to exist before events are processed, so that it is there when the error box opens; it
    // also keeps the caption and text for the checks.
    support::ModalCloser closer;
    Failing failing;
    QApplication::postEvent(&failing, new QEvent(QEvent::User));
    // A second event behind the failing one shows whether delivery goes on after the error. Posted
    // events belong to Qt, which deletes them, so they must come from new.
    QApplication::postEvent(&failing, new QEvent(QEvent::User));
    QApplication::processEvents();
    // A second pass delivers what the first may have left in the queue when the handler threw.
    QApplication::processEvents();
    ASSERT_EQ(closer.shown().size(), 1u);
    EXPECT_EQ(closer.shown()[0].caption, "Error");
    EXPECT_EQ(closer.shown()[0].text, "Cannot open file /nowhere/x.bmp");
    EXPECT_EQ(failing.handled, 2);

    // An error thrown outside event delivery takes the same way to the user when the call is
    // wrapped in Guarded.
    platform::Guarded([] { throw platform::EInvalidGraphic(); });
    ASSERT_EQ(closer.shown().size(), 2u);
    EXPECT_EQ(closer.shown()[1].text, "Bitmap image is not valid");
}

} // namespace
