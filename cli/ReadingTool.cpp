// SPDX-License-Identifier: MIT
// own
#include "ReadingTool.h"
#include "Connections.h"
#include "Files.h"
#include "Magi.h"
#include "Month.h"
#include "People.h"
#include "ReadableDates.h"
#include "Reading.h"
#include "ReadingRequest.h"
#include "ReadingTexts.h"
#include "WrittenPair.h"
#include "WrittenReading.h"
#include "YearCalendar.h"

// Std
#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <sys/ioctl.h>
#include <unistd.h>
#include <variant>

namespace cli {

namespace {

// The choices by their command-line keys.
template <typename Enum, std::size_t N>
std::map<std::string, Enum> byKey(const std::array<magi::ChoiceInfo, N>& choices)
{
    std::map<std::string, Enum> table;
    for (std::size_t i = 0; i < N; ++i)
        table.emplace(choices[i].key, static_cast<Enum>(i));
    return table;
}
const auto Spreads = byKey<TSpreadType>(magi::SpreadChoices);
const auto Significators = byKey<TSignificator>(magi::SignificatorChoices);
const auto DayMethods = byKey<TDayCardMethod>(magi::DayMethodChoices);

constexpr const char* DataFileName = "Verticle.DTA";

// Without --content the data file is looked for in the current directory, then in the
// per-user content folder that pellora-launch keeps, then in the installed content beside
// this program; the first that has it wins, and when none has it the current directory's
// is named in the error.
std::string findDataFile()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    std::error_code error;
    folders.push_back(fs::current_path(error));
    // As the launcher: XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && dataHome[0] == '/')
        folders.push_back(fs::path(dataHome) / "pellora");
    else if (home && home[0] != '\0')
        folders.push_back(fs::path(home) / ".local/share/pellora");
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back((program.parent_path() / PELLORA_CONTENT_FROM_BINDIR).lexically_normal());
    for (const fs::path& folder : folders)
        if (fs::is_regular_file(folder / DataFileName, error))
            return (folder / DataFileName).string();
    return (folders.front() / DataFileName).string();
}

template <typename T>
std::vector<std::string> keysOf(const std::map<std::string, T>& table)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : table)
        keys.push_back(key);
    return keys;
}

struct Options {
    std::string birthday;
    std::string person;
    std::string today;
    std::string date;
    std::string spread = "yearly";
    std::string significator = "bc";
    std::string dayMethod = "quadrate";
    std::string cusp;
    bool scorpioMars = false;
    std::string content;
    std::string month;
    bool json = false;
    bool written = false;
    std::string calendar;
    bool calendarYear = false;
    // The second person of a reading of two.
    std::string withBirthday;
    std::string withPerson;
    std::string withCusp;
};

// Whether a cusp question, if one was asked, had an answer (--cusp, a remembered sign or the
// person at the terminal); the engine takes the first sign unasked otherwise.

// The written reading's width: what the terminal says when the reading goes to it.
int writtenWidth(const std::ostream& out)
{
    if (&out != &std::cout)
        return DefaultColumns;
    struct winsize size {};
    const bool tty = isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0;
    return terminalColumns(std::getenv("COLUMNS"), tty ? size.ws_col : 0);
}

// The texts of the folder that holds the data file. A text that cannot be read fails the run
// (1) as the data file does: the message is written here and nothing is returned.
std::optional<magi::ReadingTexts> textsBeside(const TMagi& magi, std::ostream& err)
{
    magi::ReadingTexts::Loaded texts =
        magi::ReadingTexts::load(std::filesystem::path(magi.DataFile()).parent_path());
    if (!texts)
        err << "pellora-reading: " << texts.error << "\n";
    return std::move(texts.texts);
}

// The written reading of the reading the engine holds.
int printWritten(const magi::Reading& read, const std::string& person, platform::Date today,
                 bool cuspAnswered, std::ostream& out, std::ostream& err)
{
    const std::optional<magi::ReadingTexts> texts = textsBeside(read.reading, err);
    if (!texts)
        return 1;
    out << magi::plainText(
        magi::writeReading(read.reading, read.day, *texts, person, today, cuspAnswered),
        writtenWidth(out));
    return 0;
}

nlohmann::ordered_json toJson(const TMagi& m)
{
    nlohmann::ordered_json j;
    j["Birthday"] = m.Birthday();
    j["CurDate"] = m.CurDate();
    j["BC"] = m.BC();
    j["BCStr"] = m.BCStr();
    j["Planet"] = m.Planet();
    j["PRCard"] = m.PRCard();
    j["PRCardStr"] = m.PRCardStr();
    j["PRCard2"] = m.PRCard2();
    j["PRCard2Str"] = m.PRCard2Str();
    j["ScorpioMars"] = m.ScorpioMars();
    j["RulerSupplied"] = m.RulerSupplied();
    j["Age"] = m.Age();
    j["CurAge"] = m.CurAge();
    j["QAge"] = m.QAge();
    j["SpreadType"] = std::string(magi::SpreadChoices[m.SpreadType()].name);
    j["Card"] = std::string(magi::SignificatorChoices[m.Card()].name);
    j["DayCardMethod"] = std::string(magi::DayMethodChoices[m.DayCardMethod()].name);
    j["CurCard"] = m.CurCard();
    for (const magi::PositionInfo& p : magi::Positions)
        j[std::string(p.key)] = (m.*p.card)();
    for (const magi::PeriodInfo& p : magi::Periods)
        j[std::string(p.dateKey)] = (m.*p.date)();
    j["CurPeriod"] = m.CurPeriod();
    j["CurPeriodCard"] = m.CurPeriodCard();
    j["CurDayCard"] = m.CurDayCard();
    return j;
}

std::string cardText(int card)
{
    if (card == 0)
        return "none";
    std::ostringstream s;
    s << std::setw(2) << card << "  " << magi::shortName(card);
    return s.str();
}

void printTable(const TMagi& m, std::ostream& out)
{
    auto row = [&](const std::string& label, const std::string& value) {
        out << "  " << std::left << std::setw(22) << label << value << "\n";
    };
    // The day-card method changes nothing but the day card of a seven-day reading.
    out << "Reading for the birth date " << m.Birthday() << " on " << m.CurDate() << " ("
        << magi::SpreadChoices[m.SpreadType()].phrase << ", "
        << magi::SignificatorChoices[m.Card()].phrase;
    if (m.SpreadType() == sp7Day)
        out << ", " << magi::DayMethodChoices[m.DayCardMethod()].phrase;
    out << ")\n\n";
    row("Birth Card", cardText(m.BC()));
    row("Ruling planet", m.Planet());
    row("Ruling Card", cardText(m.PRCard()));
    if (m.Planet() == "Pluto")
        row("Second Ruling Card", cardText(m.PRCard2()));
    row("Age", std::to_string(m.Age()));
    row("Age on " + m.CurDate(), std::to_string(m.CurAge()));
    row("Quadration age", std::to_string(m.QAge()));
    row("Significator", cardText(m.CurCard()));
    out << "\n";
    // The long range card belongs to the cycle, not to a place by the significator: it comes last.
    for (const magi::PositionInfo& p : magi::Positions)
        if (p.position != magi::Position::LR)
            row(std::string(p.label), cardText((m.*p.card)()));
    row(std::string(magi::info(magi::Position::LR).label), cardText(m.LR()));
    out << "\n  Periods\n";
    for (const magi::PeriodInfo& p : magi::Periods) {
        const bool current = m.CurPeriod() == p.name;
        out << "  " << (current ? "> " : "  ") << std::left << std::setw(10) << p.name
            << std::setw(12) << (m.*p.date)() << (current ? "current" : "") << "\n";
    }
    out << "\n";
    row("Current period card", cardText(m.CurPeriodCard()));
    if (m.SpreadType() == sp7Day)
        row("Day Card", cardText(m.CurDayCard()));
}

// "M/YYYY": a month and a four-digit year.
std::optional<std::pair<int, int>> parseMonth(const std::string& text)
{
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash > 2 || text.size() - slash - 1 != 4)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != slash && (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    const int month = std::stoi(text.substr(0, slash));
    const int year = std::stoi(text.substr(slash + 1));
    if (month < 1 || month > 12 || year < 1)
        return std::nullopt;
    return std::pair{year, month};
}

// One line per day: the date, the day's planet, the day card's number and short name.
void printMonth(const std::vector<magi::MonthDay>& days, std::ostream& out)
{
    for (const magi::MonthDay& day : days) {
        out << std::left << std::setw(12) << platform::DateToStr(day.date);
        if (day.dayCard)
            out << std::setw(9) << magi::planetName(day.dayCard->planet)
                << cardText(day.dayCard->card);
        else
            out << "before the birth date";
        out << "\n";
    }
}

nlohmann::ordered_json monthJson(const std::vector<magi::MonthDay>& days)
{
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const magi::MonthDay& day : days) {
        nlohmann::ordered_json d;
        d["Date"] = platform::DateToStr(day.date);
        d["Planet"] = nullptr;
        d["DayCard"] = nullptr;
        d["DayCardStr"] = nullptr;
        if (day.dayCard) {
            d["Planet"] = magi::planetName(day.dayCard->planet);
            d["DayCard"] = day.dayCard->card;
            d["DayCardStr"] = magi::shortName(day.dayCard->card);
        }
        j.push_back(d);
    }
    return j;
}

// The saved person's birth date and remembered sun sign, from People.json in the content
// folder. The tool only reads the file: it judges the text as the program does, but never
// through PeopleFile::read, which would move a damaged file aside. A missing file or an unknown
// name is 2 as for other bad arguments, a file that cannot be read (a folder, a pipe, damaged text)
// 1 as for the data file; the message never lists who is saved.
struct SavedPerson {
    std::string birthday;
    std::optional<std::string> sign;
};
std::optional<SavedPerson> findPerson(const std::filesystem::path& folder, const std::string& name,
                                      std::ostream& err, int& status,
                                      const std::string& option = "--person")
{
    namespace fs = std::filesystem;
    const fs::path path = folder / people::PeopleFile::FileName;
    // The program replaces the file by renaming a whole new one over it, so a read without its
    // lock still sees one whole file.
    std::string text;
    if (const platform::FileError error = platform::ReadWholeFile(path, text)) {
        if (error.code == ENOENT) {
            err << "pellora-reading: " << option << ": no one is saved as \"" << name
                << "\": there is no " << path.string() << "\n";
            status = 2;
        } else {
            err << "pellora-reading: " << path.string() << ": " << error.text() << "\n";
            status = 1;
        }
        return std::nullopt;
    }
    people::Judged judged;
    try {
        judged = people::judge(text);
    } catch (const people::DamagedFile& e) {
        err << "pellora-reading: the people file " << path.string() << " could not be read ("
            << e.what() << "); it is left as it is\n";
        status = 1;
        return std::nullopt;
    }
    const people::People& list = judged.people;
    if (const people::Person* person = people::find(list, name))
        return SavedPerson{person->birthday, people::signFor(list, name, person->birthday)};
    // The person asked for may be one of those that could not be read.
    if (!judged.peopleSetAside.empty()) {
        err << "pellora-reading: --person: \"" << name << "\" is not among the people the file "
            << path.string() << " gives; " << judged.setAside() << " It is left as it is.\n";
        status = 1;
        return std::nullopt;
    }
    err << "pellora-reading: " << option << ": no one is saved as \"" << name << "\" in "
        << path.string() << "\n";
    status = 2;
    return std::nullopt;
}

// `whose` names the birthday asked about: "Your birthday", or one of two people's.
int askCusp(std::istream& in, std::ostream& err, const std::string& sign1, const std::string& sign2,
            const std::string& whose)
{
    for (;;) {
        err << whose << " lies on the cusp of " << sign1 << " and " << sign2 << ".\n"
            << "  1) " << sign1 << "\n  2) " << sign2 << "\nChoose 1 or 2 [1]: " << std::flush;
        std::string line;
        if (!std::getline(in, line))
            return 0;
        if (line.empty() || line == "1" || line == sign1)
            return 0;
        if (line == "2" || line == sign2)
            return 1;
    }
}

// The reading year of the date the engine holds, for the person named (or no one), to the file
// or standard output. A date before the birth date is a bad date (2); a file that cannot be
// written, or a description that cannot be read, fails the run (1) and leaves no file.
int writeCalendar(const TMagi& magi, platform::Date date, const Options& o, std::ostream& err,
                  std::ostream& out)
{
    // With --today the stamp is that day's start, so that the same arguments write the same bytes.
    const auto stamp =
        o.today.empty()
            ? std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now())
            : std::chrono::sys_seconds(platform::StrToDate(o.today));
    const std::optional<magi::ReadingTexts> texts = textsBeside(magi, err);
    if (!texts)
        return 1;
    const calendar::Descriptions words = calendar::writtenDescriptions(*texts);
    const calendar::Cover cover =
        o.calendarYear ? calendar::Cover::ReadingYear : calendar::Cover::TwelveMonths;
    try {
        if (o.calendar == "-")
            calendar::writeYear(out, magi, date, o.person, words, stamp, cover);
        else
            calendar::writeYearFile(o.calendar, magi, date, o.person, words, stamp, cover);
    } catch (const calendar::EDateBeforeBirth& e) {
        err << "pellora-reading: " << (o.date.empty() ? "today " : "--date ") << e.what() << "\n";
        return 2;
    }
    return 0;
}

// What the command line asks for, with its dates already read.
struct Request {
    Options options;
    bool byPerson = false;
    bool withPerson = false;
    bool pair = false;
    std::optional<platform::Date> today;
    std::optional<platform::Date> date;
    std::optional<std::pair<int, int>> month;
};

// Reads and checks the arguments. Help and bad arguments end the run here, with the status
// returned in place of a request.
std::variant<Request, int> parseArguments(const std::vector<std::string>& args, std::ostream& out,
                                          std::ostream& err)
{
    Request r;
    Options& o = r.options;
    CLI::App app{"Gives the playing cards that rule a life, a year, a period and a day.",
                 "pellora-reading"};
    CLI::Option* birthdayOption = app.add_option("--birthday", o.birthday, "Birth date, M/D/YYYY");
    CLI::Option* personOption =
        app.add_option("--person", o.person,
                       "Read for this person saved in People.json in the content folder, with "
                       "the sun sign remembered for a cusp birth date")
            ->excludes(birthdayOption);
    CLI::Option* todayOption =
        app.add_option("--today", o.today, "Take this as today's date, M/D/YYYY");
    CLI::Option* dateOption =
        app.add_option("--date", o.date, "Read the cards for this date, M/D/YYYY");
    CLI::Option* spreadOption =
        app.add_option("--spread", o.spread, "Spread type")->check(CLI::IsMember(keysOf(Spreads)));
    app.add_option("--significator", o.significator, "Card the reading starts from")
        ->check(CLI::IsMember(keysOf(Significators)));
    app.add_option("--day-method", o.dayMethod, "How the day card is found")
        ->check(CLI::IsMember(keysOf(DayMethods)));
    app.add_option("--cusp", o.cusp, "Sign chosen on a cusp birthday")
        ->check(CLI::IsMember({"first", "second"}));
    app.add_flag("--scorpio-mars", o.scorpioMars,
                 "Start a Pluto ruler's reading from the second ruling card");
    CLI::Option* contentOption =
        app.add_option("--content", o.content,
                       "Folder holding Verticle.DTA (default: the current directory, the per-user "
                       "content folder, the installed content)");
    CLI::Option* monthOption =
        app.add_option("--month", o.month, "Print the day card of every day of this month, M/YYYY")
            ->excludes(dateOption)
            ->excludes(spreadOption);
    CLI::Option* jsonOption = app.add_flag(
        "--json", o.json, "Print the reading as one JSON object, a month as an array of days");
    CLI::Option* writtenOption =
        app.add_flag("--written", o.written,
                     "Print the reading in words, wrapped to the terminal (80 columns by default)")
            ->excludes(jsonOption)
            ->excludes(monthOption);
    // A calendar is no printed reading, in words or otherwise.
    CLI::Option* calendarOption =
        app.add_option("--calendar", o.calendar,
                       "Write the twelve months from --date as an iCalendar file (- for "
                       "standard output): the periods, every day's card and the birthday that "
                       "opens each card year")
            ->excludes(jsonOption)
            ->excludes(monthOption)
            ->excludes(spreadOption)
            ->excludes(writtenOption);
    app.add_flag("--calendar-year", o.calendarYear,
                 "With --calendar, write the reading year holding --date instead, from "
                 "birthday to birthday")
        ->needs(calendarOption);
    // A reading of two is the cards of their lives and of this year: no other spread, no month
    // and no calendar.
    CLI::Option* withOption =
        app.add_option("--with", o.withBirthday,
                       "Read how the cards of this birth date, M/D/YYYY, meet the first person's")
            ->excludes(monthOption)
            ->excludes(calendarOption)
            ->excludes(spreadOption);
    CLI::Option* withPersonOption =
        app.add_option("--with-person", o.withPerson,
                       "Read how the cards of this person saved in People.json meet the first "
                       "person's")
            ->excludes(withOption)
            ->excludes(monthOption)
            ->excludes(calendarOption)
            ->excludes(spreadOption);
    app.add_option("--with-cusp", o.withCusp, "Sign chosen on the second person's cusp birthday")
        ->check(CLI::IsMember({"first", "second"}));

    // CLI11 takes a vector of arguments last first, as it pops them off the back while parsing.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "pellora-reading: " << e.what() << "\nRun with --help for usage.\n";
        return 2;
    }
    if (!birthdayOption->count() && !personOption->count()) {
        err << "pellora-reading: --birthday or --person is required\nRun with --help for usage.\n";
        return 2;
    }
    r.byPerson = personOption->count() > 0;
    r.withPerson = withPersonOption->count() > 0;
    r.pair = withOption->count() > 0 || r.withPerson;

    // An option given with an empty value is refused as any other value that is no date.
    if (todayOption->count() && !(r.today = platform::TryStrToDate(o.today))) {
        err << "pellora-reading: --today: " << platform::EConvertError::invalidDate(o.today).what()
            << "\n";
        return 2;
    }
    if (dateOption->count() && !(r.date = platform::TryStrToDate(o.date))) {
        err << "pellora-reading: --date: " << platform::EConvertError::invalidDate(o.date).what()
            << "\n";
        return 2;
    }
    if (monthOption->count() && !(r.month = parseMonth(o.month))) {
        err << "pellora-reading: --month: '" << o.month << "' is not a month, M/YYYY\n";
        return 2;
    }
    if (contentOption->count() && o.content.empty()) {
        err << "pellora-reading: --content: '' names no folder\n";
        return 2;
    }
    if (calendarOption->count() && o.calendar.empty()) {
        err << "pellora-reading: --calendar: '' names no file\n";
        return 2;
    }
    return r;
}

// The cusp question is answered by --cusp, else by the sign remembered for the person, else by
// the person at the terminal; with none of them the engine takes the first sign.
magi::CuspAnswer cuspAnswer(const std::string& cusp, const std::optional<std::string>& savedSign,
                            std::istream* prompt, std::ostream& err,
                            const std::string& whose = "Your birthday")
{
    magi::CuspAnswer answer;
    if (!cusp.empty())
        answer.choice = cusp == "second" ? 1 : 0;
    if (savedSign)
        answer.remembered = [sign = *savedSign](const std::string& a, const std::string& b) {
            return people::cuspAnswerFrom(sign, a, b);
        };
    if (prompt)
        answer.ask = [prompt, &err, whose](const std::string& a, const std::string& b) {
            return askCusp(*prompt, err, a, b, whose);
        };
    return answer;
}

// A date the engine cannot read for the birth date is a bad argument like any other: the
// message names the option that gave it and says which dates can be read.
bool readable(const TMagi& magi, const Request& r, std::ostream& err,
              const std::string& birthOption = "--birthday")
{
    const platform::Date birth = magi.BirthDate();
    // The reading in words tells the day too, whose seven-day reading reaches least far.
    const TSpreadType spread =
        r.month || (r.options.written && !r.pair) ? sp7Day : Spreads.at(r.options.spread);
    const magi::DateRange range = magi::readableDates(birth, spread);
    platform::Date on = r.date.value_or(magi.CurDateValue());
    std::string option = r.date ? "--date" : r.today ? "--today" : birthOption;
    // Without --date or --today the date read is the clock's; the birth date is what is off.
    const std::string onText = platform::DateToStr(on);
    std::string given = option == birthOption ? "today, " + onText + "," : onText;
    std::string what = r.options.written && !r.pair
                           ? "the reading in words"
                           : "the " + std::string(magi::SpreadChoices[spread].phrase);
    if (r.month) {
        const auto [year, month] = *r.month;
        on = platform::EncodeDate(year, month, platform::DaysInMonth(year, month));
        option = "--month";
        given = r.options.month;
        what = "day cards";
        if (on < birth)
            return true;
    }
    if (range.contains(on))
        return true;
    err << "pellora-reading: " << option << ": " << given << " is too far from the birth date "
        << magi.Birthday() << " for " << what << ": dates ";
    if (on > range.last)
        err << "up to " << platform::DateToStr(range.last) << " can be read\n";
    else
        err << "from " << platform::DateToStr(range.first) << " on can be read\n";
    return false;
}

// The engine with the birth date `option` gave, alone, checked against the request's date: the
// status 2 and the message when either cannot be read. A data file that cannot be read throws.
std::variant<magi::BornReading, int> bornFor(magi::ReadingRequest& request,
                                             const std::string& birthday, const std::string& option,
                                             const Request& r, std::ostream& err)
{
    const std::optional<platform::Date> birth = platform::TryStrToDate(birthday);
    if (!birth) {
        // The engine's two lines, in the form of every other bad argument.
        err << "pellora-reading: " << option << ": '" << birthday << "': Invalid or No Date.\n"
            << "pellora-reading: " << option << ": Please enter a valid Date\n";
        return 2;
    }
    request.birth = *birth;
    request.scorpioMars = r.options.scorpioMars;
    magi::BornReading born = magi::bornReading(request);
    if (r.date && *r.date < *birth) {
        err << "pellora-reading: --date " << r.options.date << " lies before the birth date "
            << birthday << "\n";
        return 2;
    }
    if (!readable(born.magi, r, err, option))
        return 2;
    return born;
}

int printReading(magi::ReadingRequest request, const Request& r, std::ostream& out,
                 std::ostream& err)
{
    const Options& o = r.options;
    request.choices = {r.date, Spreads.at(o.spread), Significators.at(o.significator),
                       DayMethods.at(o.dayMethod)};
    magi::Reading read;
    bool cuspAnswered = true;
    try {
        std::variant<magi::BornReading, int> birth =
            bornFor(request, o.birthday, "--birthday", r, err);
        if (const int* status = std::get_if<int>(&birth))
            return *status;
        const TMagi& born = std::get<magi::BornReading>(birth).magi;
        cuspAnswered = std::get<magi::BornReading>(birth).cuspAnswered;
        if (r.month) {
            const auto [year, month] = *r.month;
            const std::vector<magi::MonthDay> days = magi::monthFrom(
                born, request.choices.significator, request.choices.method, year, month);
            if (o.json)
                out << monthJson(days).dump(2) << "\n";
            else
                printMonth(days, out);
            return 0;
        }
        if (!o.calendar.empty()) {
            magi::ReadingChoices year = request.choices;
            year.date.reset();
            year.spread = spYearly;
            return writeCalendar(magi::readingFrom(born, year),
                                 r.date.value_or(born.CurDateValue()), o, err, out);
        }
        // The reading in words tells the day too, from the seven-day reading of the same date.
        if (o.written)
            read = magi::readingsFrom(born, request.choices);
        else
            read.reading = magi::readingFrom(born, request.choices);
    } catch (const platform::EInOutError& e) {
        err << "pellora-reading: " << request.dataFile << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "pellora-reading: " << e.what() << "\n";
        return 1;
    }

    if (o.written)
        return printWritten(read, o.person, r.today.value_or(platform::Today()), cuspAnswered, out,
                            err);
    if (o.json)
        out << toJson(read.reading).dump(2) << "\n";
    else
        printTable(read.reading, out);
    return 0;
}

// The reading of two: one person each, the names they were saved under ("" for a birth date).
struct PairSide {
    TMagi& magi;
    std::string name;
};

const char* whoseKey(magi::Whose whose)
{
    return whose == magi::Whose::First ? "First" : "Second";
}

nlohmann::ordered_json pairPersonJson(const magi::PersonCards& p, const std::string& name)
{
    nlohmann::ordered_json j;
    if (!name.empty())
        j["Name"] = name;
    j["Birthday"] = p.birthday;
    j["BC"] = p.bc;
    j["BCStr"] = magi::shortName(p.bc);
    j["PRCard"] = p.prCard;
    j["PRCardStr"] = magi::shortName(p.prCard);
    if (p.prCard2 != 0) {
        j["PRCard2"] = p.prCard2;
        j["PRCard2Str"] = magi::shortName(p.prCard2);
    }
    return j;
}

constexpr const char* SharedKeys[] = {"SameBirthCard", "BirthCardRules", "SameRulingCard",
                                      "SameSuit", "SameRank"};

nlohmann::ordered_json pairJson(const magi::PersonCards& first, const magi::PersonCards& second,
                                const magi::Connections& c, const std::string& firstName,
                                const std::string& secondName, const std::string& date)
{
    nlohmann::ordered_json j;
    j["First"] = pairPersonJson(first, firstName);
    j["Second"] = pairPersonJson(second, secondName);
    j["Connections"] = nlohmann::ordered_json::array();
    for (const magi::Connection& x : c.connections) {
        nlohmann::ordered_json row;
        row["Card"] = x.card;
        row["Whose"] = whoseKey(x.whose);
        row["Kind"] = x.kind == magi::CardKind::BirthCard ? "BirthCard" : "RulingCard";
        row["In"] =
            whoseKey(x.whose == magi::Whose::First ? magi::Whose::Second : magi::Whose::First);
        row["Spread"] = x.spread == spLife ? "life" : "yearly";
        row["Position"] = magi::info(x.position).key;
        if (x.spread == spYearly) {
            row["From"] = platform::DateToStr(x.from);
            row["To"] = platform::DateToStr(x.to);
        }
        j["Connections"].push_back(row);
    }
    j["Shared"] = nlohmann::ordered_json::array();
    for (const magi::Shared& s : c.shared) {
        nlohmann::ordered_json row;
        row["Kind"] = SharedKeys[std::size_t(s.kind)];
        row["Card"] = s.card;
        if (s.kind == magi::SharedKind::BirthCardRules)
            row["Whose"] = whoseKey(s.whose);
        j["Shared"].push_back(row);
    }
    j["Date"] = date;
    return j;
}

std::string pairPersonLabel(const magi::PersonCards& p, const std::string& name)
{
    return name.empty() ? p.birthday : name + " (" + p.birthday + ")";
}

void printPairTable(const magi::PersonCards& first, const magi::PersonCards& second,
                    const magi::Connections& c, const std::string& firstName,
                    const std::string& secondName, const std::string& date, std::ostream& out)
{
    auto row = [&](const std::string& label, const std::string& value) {
        out << "  " << std::left << std::setw(22) << label << value << "\n";
    };
    out << "Connections of " << pairPersonLabel(first, firstName) << " and "
        << pairPersonLabel(second, secondName) << " on " << date << "\n";
    for (const auto& [p, who] : {std::pair{&first, "First"}, std::pair{&second, "Second"}}) {
        out << "\n";
        row(who, p->birthday);
        row("Birth Card", cardText(p->bc));
        row("Ruling Card", cardText(p->prCard));
        if (p->prCard2 != 0)
            row("Second Ruling Card", cardText(p->prCard2));
    }
    out << "\n";
    if (c.firstJoker || c.secondJoker)
        out << "  The Joker stands outside the spreads: it lies in no one's spread,\n"
               "  and its own holds only the Joker.\n\n";
    out << "  " << c.connections.size()
        << (c.connections.size() == 1 ? " connection" : " connections") << ", " << c.lifelong()
        << " for life\n";
    if (!c.connections.empty()) {
        out << "  " << std::left << std::setw(9) << "Card" << std::setw(8) << "Whose"
            << std::setw(13) << "Kind" << std::setw(8) << "In" << std::setw(8) << "Spread"
            << std::setw(22) << "Place"
            << "Dates\n";
        for (const magi::Connection& x : c.connections) {
            out << "  " << std::left << std::setw(9) << cardText(x.card) << std::setw(8)
                << whoseKey(x.whose) << std::setw(13)
                << (x.kind == magi::CardKind::BirthCard ? "Birth Card" : "Ruling Card")
                << std::setw(8)
                << whoseKey(x.whose == magi::Whose::First ? magi::Whose::Second
                                                          : magi::Whose::First)
                << std::setw(8) << (x.spread == spLife ? "life" : "yearly");
            if (x.spread == spYearly)
                out << std::setw(22) << magi::info(x.position).label << platform::DateToStr(x.from)
                    << " to " << platform::DateToStr(x.to);
            else
                out << magi::info(x.position).label;
            out << "\n";
        }
    }
    out << "\n  Shared\n";
    if (c.shared.empty())
        out << "    nothing\n";
    for (const magi::Shared& s : c.shared) {
        out << "    " << std::left << std::setw(20);
        switch (s.kind) {
        case magi::SharedKind::SameBirthCard: out << "Same Birth Card"; break;
        case magi::SharedKind::BirthCardRules:
            out << (s.whose == magi::Whose::First ? "First's BC rules" : "Second's BC rules");
            break;
        case magi::SharedKind::SameRulingCard: out << "Same Ruling Card"; break;
        case magi::SharedKind::SameSuit: out << "Same suit"; break;
        case magi::SharedKind::SameRank: out << "Same rank"; break;
        }
        if (s.kind == magi::SharedKind::SameSuit || s.kind == magi::SharedKind::SameRank)
            out << cardText(first.bc) << " and " << cardText(second.bc) << "\n";
        else
            out << cardText(s.card) << "\n";
    }
}

// The two people's connections; both engines hold their birth dates and the reading's date.
int printPair(const PairSide& a, const PairSide& b, const Request& r, std::ostream& out,
              std::ostream& err)
{
    const magi::PersonCards first = magi::readPerson(a.magi);
    const magi::PersonCards second = magi::readPerson(b.magi);
    const magi::Connections connections = magi::connect(first, second);
    const std::string date = a.magi.CurDate();
    if (r.options.written) {
        const std::optional<magi::ReadingTexts> texts = textsBeside(a.magi, err);
        if (!texts)
            return 1;
        const magi::PairTexts::Loaded pairTexts =
            magi::PairTexts::load(std::filesystem::path(a.magi.DataFile()).parent_path());
        if (!pairTexts) {
            err << "pellora-reading: " << pairTexts.error << "\n";
            return 1;
        }
        out << magi::plainText(
            magi::writePair(first, second, connections, *texts, *pairTexts.texts, a.name, b.name),
            writtenWidth(out));
    } else if (r.options.json) {
        out << pairJson(first, second, connections, a.name, b.name, date).dump(2) << "\n";
    } else {
        printPairTable(first, second, connections, a.name, b.name, date, out);
    }
    return 0;
}

int readPair(magi::ReadingRequest first, magi::ReadingRequest second, const Request& r,
             std::ostream& out, std::ostream& err)
{
    try {
        std::variant<magi::BornReading, int> a =
            bornFor(first, r.options.birthday, "--birthday", r, err);
        if (const int* status = std::get_if<int>(&a))
            return *status;
        std::variant<magi::BornReading, int> b =
            bornFor(second, r.options.withBirthday, "--with", r, err);
        if (const int* status = std::get_if<int>(&b))
            return *status;
        TMagi one = magi::readingFrom(std::get<magi::BornReading>(a).magi, {r.date});
        TMagi other = magi::readingFrom(std::get<magi::BornReading>(b).magi, {r.date});
        return printPair({one, r.byPerson ? r.options.person : ""},
                         {other, r.withPerson ? r.options.withPerson : ""}, r, out, err);
    } catch (const platform::EInOutError& e) {
        err << "pellora-reading: " << first.dataFile << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        err << "pellora-reading: " << e.what() << "\n";
        return 1;
    }
}

// The run, its messages to `said`; the cusp question is asked on `terminal`.
int readFor(const std::vector<std::string>& args, std::ostream& out, std::ostream& said,
            std::ostream& terminal, std::istream* prompt)
{
    std::variant<Request, int> parsed = parseArguments(args, out, said);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    Request& r = std::get<Request>(parsed);

    // One run is one reading: the data file is read once, however many times the engine computes.
    const magi::DataFileHold hold;
    magi::ReadingRequest request;
    if (r.today)
        request.clock = [d = *r.today] { return d; };
    request.dataFile =
        r.options.content.empty() ? findDataFile() : r.options.content + "/" + DataFileName;
    std::optional<std::string> savedSign;
    if (r.byPerson) {
        int status = 0;
        const auto person = findPerson(std::filesystem::path(request.dataFile).parent_path(),
                                       r.options.person, said, status);
        if (!person)
            return status;
        r.options.birthday = person->birthday;
        savedSign = person->sign;
    }
    if (!r.pair) {
        request.cusp = cuspAnswer(r.options.cusp, savedSign, prompt, terminal);
        return printReading(std::move(request), r, out, said);
    }
    // Of two people, the question names whose birthday it asks about.
    magi::ReadingRequest with = request;
    request.cusp = cuspAnswer(r.options.cusp, savedSign, prompt, terminal,
                              "The first birthday, " + r.options.birthday + ",");

    // The second person is read as the first, from the same content folder.
    std::optional<std::string> withSign;
    if (r.withPerson) {
        int status = 0;
        const auto person = findPerson(std::filesystem::path(request.dataFile).parent_path(),
                                       r.options.withPerson, said, status, "--with-person");
        if (!person)
            return status;
        r.options.withBirthday = person->birthday;
        withSign = person->sign;
    }
    with.cusp = cuspAnswer(r.options.withCusp, withSign, prompt, terminal,
                           "The second birthday, " + r.options.withBirthday + ",");
    return readPair(std::move(request), std::move(with), r, out, said);
}

// A bad argument is quoted by its first characters, so that a message stays readable whatever
// was passed.
constexpr std::size_t QuotedLength = 60;

std::string shortened(std::string_view text)
{
    if (text.size() <= QuotedLength)
        return std::string(text);
    std::size_t cut = QuotedLength - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // never inside a character
    return std::string(text.substr(0, cut)) + "...";
}

// The messages with every long argument (or the value of a long "--option=value") shortened
// wherever they quote it.
std::string withArgumentsShortened(std::string messages, const std::vector<std::string>& args)
{
    // A file or folder name is named whole, as long as it can be one.
    auto isPath = [](std::string_view option, std::string_view value) {
        return (option == "--content" || option == "--calendar") && value.size() <= PATH_MAX;
    };
    std::vector<std::string_view> quoted;
    std::string_view option;
    for (const std::string& arg : args) {
        const std::string_view text = arg;
        if (!isPath(option, text))
            quoted.push_back(text);
        option = text;
        if (const auto equals = text.find('=');
            text.starts_with("--") && equals != text.npos &&
            !isPath(text.substr(0, equals), text.substr(equals + 1)))
            quoted.push_back(text.substr(equals + 1));
    }
    std::erase_if(quoted, [](std::string_view text) { return text.size() <= QuotedLength; });
    std::sort(quoted.begin(), quoted.end(),
              [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    for (const std::string_view text : quoted) {
        const std::string shorter = shortened(text);
        for (std::size_t at = 0; (at = messages.find(text, at)) != std::string::npos;
             at += shorter.size())
            messages.replace(at, text.size(), shorter);
    }
    return messages;
}

} // namespace

int runReading(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::istream* prompt)
{
    // Messages are gathered to be written with long arguments shortened; the cusp question
    // still goes to the terminal as it is asked.
    std::ostringstream said;
    const int status = readFor(args, out, said, err, prompt);
    err << withArgumentsShortened(said.str(), args) << std::flush;
    return status;
}

int terminalColumns(const char* columns, int terminal)
{
    if (columns) {
        char* end = nullptr;
        const long value = std::strtol(columns, &end, 10);
        if (end != columns && *end == '\0' && value >= MinimumColumns && value <= 10000)
            return int(value);
    }
    if (terminal >= MinimumColumns)
        return terminal;
    return DefaultColumns;
}

} // namespace cli
