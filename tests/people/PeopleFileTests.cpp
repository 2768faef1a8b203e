// SPDX-License-Identifier: MIT
// People.json on disk: what a change leaves there, what a damaged file becomes, and that
// nothing is lost to a failed write or to two writers at once.
// own
#include "Errors.h"
#include "FileSizeLimit.h"
#include "People.h"
#include "TempFolder.h"
#include "Watchdog.h"

// Std
#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace support;
using people::People;
using people::PeopleFile;
using people::Person;

// Keeps the order of the list and any repeats, so a test that compares the result checks order and
// count as well as the names.
std::vector<std::string> namesOf(const People& list)
{
    std::vector<std::string> names;
    for (const Person& p : list.people)
        names.push_back(p.name);
    return names;
}

// Each row adds one more name to the same file, so a name that broke the JSON around it would also
// spoil the rows that follow. The names are all different, which is what makes the final count
// equal to the number of rows.
TEST(PeopleFile, AwkwardNamesComeBackExactly)
{
    // clang-format off
    const std::vector<std::pair<const char*, std::string>> names = {
        {"quotes", "Nell \"Nellie\" O'Vostra"},
        {"brackets and braces", "[Ansel] {Dorrow} (jr.) <x>"},
        {"INI syntax", "[Main]\nName=Ansel; Birthday=1/1/2000"},
        {"JSON syntax", "\"},{\"name\":\"Eve\",\"birthday\":\"1/1/2000\",\"sign\":\"\"}]"},
        {"backslashes", "C:\\Users\\nell\\ \\u0041 \\n"},
        {"tab", "Nell\tVostra"},
        {"line break typed", "Nell\nVostra"},
        {"line break pasted", "Nell\r\nVostra\r"},
        {"blanks around", "  Nell  "},
        {"Latin-1", "Noël Brontë-Ångström"},
        {"Greek", "Ἑλένη Παπαδοπούλου"},
        {"CJK", "李小龍 山田太郎"},
        {"emoji with joiners", "Mum 👩‍👧‍👦 🌙"},
        {"right to left", "שָׁלוֹם سلام"},
        {"combining marks", "Zoe\u0308 e\u0301"},
        {"percent and dollars", "%s %n $HOME ${x}"},
        {"the word null", "null"},
    };
    // clang-format on
    Folder folder;
    const PeopleFile file(folder.path());
    for (const auto& [row, name] : names) {
        SCOPED_TRACE(row);
        file.change([&](People& list) { people::save(list, name, "3/17/1972"); });
        // Read through a new PeopleFile, so the answer has to come from the disk and not from the
        // object that wrote it.
        const People back = PeopleFile(folder.path()).read();
        const Person* found = people::find(back, name);
        // Ends the test here when the name is missing, as the next two lines go through the
        // pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name, name);
        EXPECT_EQ(found->birthday, "3/17/1972");
    }
    const People back = file.read();
    // The size must match before the loop indexes both lists side by side. The loop then also
    // proves that new people are appended in the order they were saved.
    ASSERT_EQ(back.people.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(back.people[i].name, names[i].second) << names[i].first;
    // A person reading the file sees the names, not escapes.
    const std::string text = readBytes(file.path());
    EXPECT_NE(text.find("李小龍 山田太郎"), std::string::npos);
    EXPECT_NE(text.find("👩‍👧‍👦"), std::string::npos);
    // The whole folder is compared, so a leftover temporary, lock or backup file fails the test
    // too.
    EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
}

// The steps build on each other: each edit meets the list the step before left on disk, so their
// order matters. After "rename" the list is Ada, Bo Dorrow, Cy; rotating by two puts Cy first, and
// the delete at index 1 then removes Ada, not Bo Dorrow.
TEST(PeopleFile, SaveUpdateDeleteReorder)
{
    struct Step {
        const char* name;
        // Edits the list in place. Some steps go through the people functions, others set fields
        // or move entries directly, and change() has to store both kinds.
        std::function<void(People&)> edit;
        std::vector<Person> want;
    };
    // clang-format off
    const Step steps[] = {
        {"save three", [](People& l) {
             people::save(l, "Ada", "3/21/1990");
             people::save(l, "Bo", "7/4/1976");
             people::save(l, "Cy", "10/23/1985");
         }, {{"Ada", "3/21/1990", ""}, {"Bo", "7/4/1976", ""}, {"Cy", "10/23/1985", ""}}},
        {"remember cusp answers", [](People& l) {
             // Name and birthday both match a saved person, so the answer lands in that person's
             // sign.
             people::rememberSign(l, "Ada", "3/21/1990", "Aries");
             people::rememberSign(l, "Cy", "10/23/1985", "Scorpio");
         }, {{"Ada", "3/21/1990", "Aries"}, {"Bo", "7/4/1976", ""}, {"Cy", "10/23/1985", "Scorpio"}}},
        {"update to the same day keeps the answer", [](People& l) { people::save(l, "Ada", "03/21/1990"); },
         {{"Ada", "3/21/1990", "Aries"}, {"Bo", "7/4/1976", ""}, {"Cy", "10/23/1985", "Scorpio"}}},
        {"changed birthday forgets the answer", [](People& l) { people::save(l, "Cy", "10/24/1985"); },
         {{"Ada", "3/21/1990", "Aries"}, {"Bo", "7/4/1976", ""}, {"Cy", "10/24/1985", ""}}},
        {"rename", [](People& l) { l.people[1].name = "Bo Dorrow"; },
         {{"Ada", "3/21/1990", "Aries"}, {"Bo Dorrow", "7/4/1976", ""}, {"Cy", "10/24/1985", ""}}},
        {"reorder", [](People& l) { std::rotate(l.people.begin(), l.people.begin() + 2, l.people.end()); },
         {{"Cy", "10/24/1985", ""}, {"Ada", "3/21/1990", "Aries"}, {"Bo Dorrow", "7/4/1976", ""}}},
        {"delete", [](People& l) { l.people.erase(l.people.begin() + 1); },
         {{"Cy", "10/24/1985", ""}, {"Bo Dorrow", "7/4/1976", ""}}},
    };
    // clang-format on
    Folder folder;
    const PeopleFile file(folder.path());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The list change() returns and the list a new PeopleFile reads must both equal the wanted
        // one, so what the caller shows next cannot differ from what was stored.
        const People returned = file.change(s.edit);
        EXPECT_EQ(returned.people, s.want);
        EXPECT_EQ(PeopleFile(folder.path()).read().people, s.want);
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
}

// The edits set fields directly and so get past the checks in people::save(). That leaves change()
// to notice, before it touches the disk, that the result could not be parsed again: two people
// named Ada, a blank name, or a birthday that is no date.
TEST(PeopleFile, AnEditThatWouldNotReadBackWritesNothing)
{
    Folder folder;
    const PeopleFile file(folder.path());
    file.change([](People& l) { people::save(l, "Ada", "3/21/1990"); });
    // Raw bytes rather than a parsed list, so even a rewrite that only altered the layout would
    // show.
    const std::string before = readBytes(file.path());
    // clang-format off
    const std::pair<const char*, std::function<void(People&)>> edits[] = {
        {"rename onto another", [](People& l) { people::save(l, "Bo", "1/1/2000"); l.people[1].name = "Ada"; }},
        {"blank name", [](People& l) { l.people[0].name = " "; }},
        {"no date", [](People& l) { l.people[0].birthday = "soon"; }},
    };
    // clang-format on
    for (const auto& [row, edit] : edits) {
        SCOPED_TRACE(row);
        // The rejected edit worked on a list that is then dropped. Each row therefore starts again
        // from Ada alone, which is why index 1 in the first row is the Bo it has just saved.
        EXPECT_THROW(file.change(edit), std::invalid_argument);
        EXPECT_EQ(readBytes(file.path()), before);
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
    }
}

// A file that is not there is the normal first start, not damage: the list is empty, no report is
// made, and the folder stays empty because reading creates nothing.
TEST(PeopleFile, AMissingFileIsAnEmptyListAndReadingWritesNothing)
{
    Folder folder;
    std::optional<PeopleFile::Damage> damage;
    EXPECT_EQ(PeopleFile(folder.path()).read(&damage), People{});
    EXPECT_FALSE(damage);
    EXPECT_TRUE(folder.names().empty());
}

// The full message for a file whose content is bad. It has no reason in brackets, unlike the one
// for a pipe or a folder in the place of the file, which OddFilesInItsPlace looks for.
std::string damageMessage(const fs::path& file, const fs::path& kept)
{
    return "The people file " + file.string() +
           " could not be read, so the list of people starts empty. It was kept as " +
           kept.string() + ".";
}

TEST(PeopleFile, ADamagedFileIsKeptAsideAndNamed)
{
    struct Row {
        const char* name;
        // A string that carries its own length, because the junk row holds NUL bytes: as a plain C
        // string its 16 bytes would end after the first 8.
        std::string bytes;
        // clang-format off
    } rows[] = {
        {"0 bytes", ""},
        {"bad JSON", "{\"people\": [ {\"name\": \"Nell\""},
        {"wrong type", R"({"people":{"name":"Nell"},"cusps":[]})"},
        {"duplicate name",
         R"({"people":[{"name":"Nell","birthday":"3/17/1972","sign":""},{"name":"Nell","birthday":"3/17/1972","sign":""}],"cusps":[]})"},
        {"bad date", R"({"people":[{"name":"Nell","birthday":"13/1/1972","sign":""}],"cusps":[]})"},
        {"invalid UTF-8", "{\"people\":[{\"name\":\"\xC3\x28\",\"birthday\":\"3/17/1972\",\"sign\":\"\"}],\"cusps\":[]}"},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new folder for each row keeps the backup's name the same; in a shared one the second
        // row would get People.json.2.bak.
        Folder folder;
        const PeopleFile file(folder.path());
        writeBytes(file.path(), r.bytes);
        std::optional<PeopleFile::Damage> damage;
        // Damage is no exception: read() gives an empty list and reports through the pointer.
        EXPECT_EQ(file.read(&damage), People{});
        ASSERT_TRUE(damage);
        const fs::path kept = folder / "People.json.bak";
        EXPECT_EQ(damage->keptAs, kept);
        EXPECT_EQ(damage->message, damageMessage(file.path(), kept));
        // The user's bytes survive unchanged, so whatever can be rescued from them by hand is
        // still there.
        EXPECT_EQ(readBytes(kept), r.bytes);
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json.bak"});
        // Once kept aside, the next read is of no file at all.
        EXPECT_EQ(file.read(&damage), People{});
        // The variable still held the first report, so this shows that a read which finds nothing
        // wrong clears it.
        EXPECT_FALSE(damage);
    }
}

// Backups are numbered from the second on: People.json.bak, People.json.2.bak, People.json.3.bak.
// Each damaged text is different, so an overwritten or swapped backup can be told from the right
// one.
TEST(PeopleFile, ALaterFailureNeverOverwritesAnEarlierOne)
{
    Folder folder;
    const PeopleFile file(folder.path());
    const std::string damaged[] = {"first {", "second [", "third \""};
    std::optional<PeopleFile::Damage> damage;

    writeBytes(file.path(), damaged[0]);
    // Moves the first text to People.json.bak and so frees the name People.json for the next one.
    file.read(&damage);
    writeBytes(file.path(), damaged[1]);
    file.read(&damage);
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->keptAs, folder / "People.json.2.bak");
    EXPECT_EQ(damage->message, damageMessage(file.path(), folder / "People.json.2.bak"));

    // A change finds the damage too: kept aside, reported, and the list starts over.
    writeBytes(file.path(), damaged[2]);
    // change() meets the damaged file in its own read: it keeps the file aside, hands the edit an
    // empty list and writes the result, so Nell is the only person afterwards.
    const People after =
        file.change([](People& l) { people::save(l, "Nell", "3/17/1972"); }, &damage);
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->keptAs, folder / "People.json.3.bak");
    EXPECT_EQ(after.people, (std::vector<Person>{{"Nell", "3/17/1972", ""}}));
    EXPECT_EQ(file.read(), after);

    // Looked at only after the third failure, so a later backup that replaced an earlier one would
    // be caught.
    EXPECT_EQ(readBytes(folder / "People.json.bak"), damaged[0]);
    EXPECT_EQ(readBytes(folder / "People.json.2.bak"), damaged[1]);
    EXPECT_EQ(readBytes(folder / "People.json.3.bak"), damaged[2]);
}

// A folder cannot be read as a file, yet it may hold something of value, so it is moved as a whole
// under the same backup name a damaged file gets.
TEST(PeopleFile, AFolderInThePlaceOfTheFileIsKeptAsideToo)
{
    Folder folder;
    const PeopleFile file(folder.path());
    fs::create_directory(file.path());
    writeBytes(file.path() / "inside", "kept");
    std::optional<PeopleFile::Damage> damage;
    EXPECT_EQ(file.read(&damage), People{});
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->keptAs, folder / "People.json.bak");
    EXPECT_EQ(readBytes(folder / "People.json.bak" / "inside"), "kept");
}

// What is in the place of People.json when it is no plain file. A link is followed both ways,
// and one to nothing is a file yet to be made; anything else is damage, found without waiting.
TEST(PeopleFile, OddFilesInItsPlace)
{
    const std::string valid =
        R"({"people":[{"name":"Ada","birthday":"3/21/1990","sign":""}],"cusps":[]})";
    struct Row {
        const char* name;
        // Puts the odd thing at the first path. The second is a real folder beside it, where the
        // links find or create their target.
        std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
        std::vector<std::string> read; // the names read, then Bo after the change
        std::string damage;            // the reason the message gives, empty for none
    };
    // clang-format off
    const Row rows[] = {
        {"link", [&](const fs::path& file, const fs::path& elsewhere) {
             writeBytes(elsewhere / "mine.json", valid);
             fs::create_symlink(elsewhere / "mine.json", file);
         }, {"Ada"}, ""},
        {"relative link", [&](const fs::path& file, const fs::path& elsewhere) {
             // The target of a relative link counts from the folder the link is in, not from the
             // working directory of the process, so code that resolves the link by itself has to
             // join the two.
             writeBytes(elsewhere / "mine.json", valid);
             fs::create_symlink(fs::path("elsewhere") / "mine.json", file);
         }, {"Ada"}, ""},
        {"link to nothing", [](const fs::path& file, const fs::path& elsewhere) {
             // The folder exists and only mine.json is missing, so the read finds an empty list
             // without damage and the change creates the file at the far end of the link.
             fs::create_symlink(elsewhere / "mine.json", file);
         }, {}, ""},
        {"pipe", [](const fs::path& file, const fs::path&) {
             // Opening a pipe for reading normally waits until someone opens it for writing, and
             // nobody does here. The type has to be noticed without such a wait.
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         }, {}, "Not a regular file"},
        {"folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
         {}, "Is a directory"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Declared before the folder and the file, so it is alive during every read and change of
        // the row.
        Watchdog watchdog(std::string("People.json as a ") + r.name, std::chrono::seconds(20));
        Folder folder;
        const fs::path elsewhere = folder / "elsewhere";
        fs::create_directory(elsewhere);
        const PeopleFile file(folder.path());
        r.make(file.path(), elsewhere);
        std::optional<PeopleFile::Damage> damage;
        // For the pipe and the folder this read already moves the odd thing aside, so the change
        // further down meets a missing file and starts a new list.
        EXPECT_EQ(namesOf(file.read(&damage)), r.read);
        EXPECT_EQ(damage.has_value(), !r.damage.empty());
        if (damage) {
            // Only the part with the reason is compared, for example "could not be read (Not a
            // regular file)" for the pipe.
            EXPECT_NE(damage->message.find("could not be read (" + r.damage + ")"),
                      std::string::npos)
                << damage->message;
            EXPECT_EQ(damage->keptAs, folder / "People.json.bak");
        }
        const People after =
            file.change([](People& l) { people::save(l, "Bo", "7/4/1976"); }, &damage);
        // What was readable comes first and Bo after it: Ada and Bo through the two links that
        // have a file, Bo alone in the other rows.
        std::vector<std::string> names = r.read;
        names.push_back("Bo");
        EXPECT_EQ(namesOf(after), names);
        EXPECT_EQ(namesOf(file.read()), names);
        // A link stays a link, and the file it names is the one that changed.
        if (std::string(r.name).find("link") != std::string::npos) {
            // Renaming a new file onto the link's own path would replace the link with a plain
            // file and leave the user's real file stale.
            EXPECT_TRUE(fs::is_symlink(file.path()));
            EXPECT_EQ(namesOf(people::parse(readBytes(elsewhere / "mine.json"))), names);
            EXPECT_EQ(folder.names(), (std::set<std::string>{"People.json", "elsewhere"}));
            // Both folders are listed, since a temporary file could be left beside the link or
            // beside its target.
            EXPECT_EQ(Folder::namesIn(elsewhere), std::set<std::string>{"mine.json"});
        }
    }
}

using support::FileSizeLimit;

// A folder nothing may be written to while it lives; root passes over permissions, not over
// immutability.
class ReadOnlyFolder {
public:
    // Takes the write permission away first, then asks whether writing is still allowed. Only in
    // that case, as for root, does it try chattr, which may fail on some file systems; works()
    // tells the caller how it went.
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder)
    {
        // Reading and entering stay allowed, as the test still has to open People.json inside.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(folder.c_str(), W_OK) == 0)
            m_immutable = std::system(("chattr +i '" + folder.string() + "'").c_str()) == 0;
    }
    // The order matters: the permissions of an immutable folder cannot be changed, so the flag
    // goes first. With the owner's rights back, the folder can be emptied and removed again.
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            std::system(("chattr -i '" + m_folder.string() + "'").c_str());
        fs::permissions(m_folder, fs::perms::owner_all);
    }
    bool works() const { return ::access(m_folder.c_str(), W_OK) != 0 || m_immutable; }

private:
    fs::path m_folder;
    // True only after chattr succeeded, so the destructor undoes no flag that was not set here.
    bool m_immutable = false;
};

// Whatever stops the write, change() must throw, name People.json in the message and leave the old
// bytes alone. In the third row the damaged text cannot be moved away, and going on with an empty
// list would destroy it.
TEST(PeopleFile, AFailedWriteLeavesTheOldFileWhole)
{
    struct Row {
        const char* name;
        std::string old;
        bool readOnly;
        // Largest file size in bytes. With 64 the new list of two people cannot be written whole;
        // RLIM_INFINITY sets no bound.
        rlim_t limit;
    };
    const std::string valid =
        R"({"people":[{"name":"Ada","birthday":"3/21/1990","sign":""}],"cusps":[]})";
    // clang-format off
    const Row rows[] = {
        {"unwritable folder", valid, true, RLIM_INFINITY},
        {"disk full", valid, false, 64},
        {"damaged file that cannot be kept aside", "not JSON", true, RLIM_INFINITY},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Folder folder;
        const PeopleFile file(folder.path());
        // Written before the limit applies: the valid text is 71 bytes and would itself not fit
        // into 64.
        writeBytes(file.path(), r.old);
        bool thrown = false;
        {
            // Optional because only some rows need it. The block ends before the checks below, so
            // the folder is writable and the limit object gone by then.
            std::optional<ReadOnlyFolder> readOnly;
            if (r.readOnly) {
                readOnly.emplace(folder.path());
                if (!readOnly->works())
                    GTEST_SKIP() << "this folder cannot be made unwritable";
            }
            FileSizeLimit limit(r.limit);
            try {
                file.change([](People& l) { people::save(l, "Bo Dorrow-Quorvale", "7/4/1976"); });
            } catch (const platform::EInOutError& e) {
                thrown = true;
                // The message gives the path the user knows, not that of any temporary file.
                EXPECT_EQ(std::string(e.what()), "Unable to write to " + file.path().string());
            }
        }
        // The catch block alone would let a change that threw nothing pass unnoticed.
        EXPECT_TRUE(thrown);
        EXPECT_EQ(readBytes(file.path()), r.old);
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
    }
}

// Adds count people named after the writer through change(), one change each.
void addPeople(const fs::path& folder, const std::string& writer, int count)
{
    // Each writer has its own PeopleFile, in the thread row too, so nothing in the test
    // coordinates them; change() has to.
    const PeopleFile file(folder);
    for (int i = 0; i < count; ++i)
        file.change(
            [&](People& l) { people::save(l, writer + " " + std::to_string(i), "1/1/2000"); });
}

constexpr int Each = 50; // people each writer adds

// Each change reads the list, edits it and writes it back. If two writers read the same list
// before either wrote, the later write would drop the other's person and the total would fall
// below 100.
TEST(PeopleFile, TwoWritersAtOnceLoseNothing)
{
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> run;
    };
    // clang-format off
    const Row rows[] = {
        {"two processes", [](const fs::path& folder) {
             pid_t children[2];
             for (int c = 0; c < 2; ++c) {
                 children[c] = fork();
                 if (children[c] == 0) {
                     int status = 0;
                     // No exception may leave the child, or it would run on into the parent's test
                     // code; a failure becomes exit status 1 instead.
                     try { addPeople(folder, "process " + std::to_string(c), Each); } catch (...) { status = 1; }
                     // Ends the child at once, without destructors or exit handlers, so the folder
                     // the parent still uses is not cleaned up by the child.
                     _exit(status);
                 }
             }
             for (pid_t child : children) {
                 // Starts as a value that is no normal exit, so a waitpid() that failed would not
                 // count as success.
                 int status = -1;
                 waitpid(child, &status, 0);
                 EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
             }
         }},
        {"two threads", [](const fs::path& folder) {
             // std::thread copies its arguments, so each writer works with its own path and name.
             std::thread a(addPeople, folder, "thread a", Each), b(addPeople, folder, "thread b", Each);
             a.join();
             b.join();
         }},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Folder folder;
        r.run(folder.path());
        std::vector<std::string> names = namesOf(PeopleFile(folder.path()).read());
        EXPECT_EQ(names.size(), 2u * Each);
        std::sort(names.begin(), names.end());
        // Sorting puts equal names side by side, so finding no equal neighbours means that nobody
        // was stored twice. Together with the count, all 100 people are there once.
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
    }
}

// How quickly is people_bench's to say (BM_ReadAndChangeAThousand).
TEST(PeopleFile, AThousandPeopleReadAndChange)
{
    Folder folder;
    const PeopleFile file(folder.path());
    // One change for all thousand, so the file is written once here and not a thousand times.
    file.change([](People& l) {
        for (int i = 0; i < 1000; ++i)
            people::save(l, "Person number " + std::to_string(i) + " Ἑλένη", "3/21/1990");
    });
    for (int run = 0; run < 7; ++run) {
        SCOPED_TRACE(run);
        const People list = file.read();
        ASSERT_EQ(list.people.size(), 1000u);
        // Gives the answer to the person at index run, so the seven rounds touch people 0 to 6,
        // each round building on the file the last one wrote.
        file.change(
            [&](People& l) { people::rememberSign(l, l.people[run].name, "3/21/1990", "Aries"); });
    }
    const People list = file.read();
    for (int run = 0; run < 7; ++run)
        EXPECT_EQ(list.people[run].sign, "Aries");
    // The first person not given an answer, to show that the changes did not spread.
    EXPECT_EQ(list.people[7].sign, "");
}

} // namespace
