// SPDX-License-Identifier: MIT
// own
#include "YearCalendar.h"

// Std
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <libical/ical.h>
#include <map>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace calendar {

namespace fs = std::filesystem;

EDateBeforeBirth::EDateBeforeBirth(const std::string& date, const std::string& birthday)
    : platform::Exception(date + " lies before the birth date " + birthday)
{
}

ECalendarWriteError::ECalendarWriteError(const fs::path& path)
    : platform::Exception("Unable to write the calendar " + path.string())
{
}

ReadingYear readingYear(const TMagi& reading, platform::Date date)
{
    if (date < platform::StrToDate(reading.Birthday()))
        throw EDateBeforeBirth(platform::DateToStr(date), reading.Birthday());
    TMagi magi = reading;
    magi.SetCurDate(platform::DateToStr(date));
    magi.SetSpreadType(spYearly);
    ReadingYear year{
        magi.Birthday(), magi::periodSpans(magi), {}, magi.Card(), magi.DayCardMethod()};

    // A month of day cards costs a handful of readings; the year takes thirteen months at most.
    const platform::YMD first = platform::DecodeDate(year.first());
    const platform::YMD last = platform::DecodeDate(year.last());
    for (int y = first.year, m = first.month; y < last.year || (y == last.year && m <= last.month);
         m == 12 ? (++y, m = 1) : ++m)
        for (const magi::MonthDay& day : magi::monthOfDayCards(magi, y, m))
            if (day.date >= year.first() && day.date <= year.last())
                year.days.push_back(day);
    return year;
}

namespace {

// Description files are plain text in UTF-8 or, as older ones were, Windows-1252; line
// breaks of any system become "\n" and the blank lines around the text go.
std::string decodedText(const std::string& bytes)
{
    // clang-format off
    static constexpr std::array<char16_t, 32> Cp1252High = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // clang-format on
    std::string text = bytes;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    const bool utf8 = [&] {
        for (std::size_t i = 0; i < text.size();) {
            const auto b = static_cast<unsigned char>(text[i]);
            const std::size_t n = b < 0x80         ? 1
                                  : (b >> 5) == 6  ? 2
                                  : (b >> 4) == 14 ? 3
                                  : (b >> 3) == 30 ? 4
                                                   : 0;
            if (n == 0 || (n > 1 && b < 0xC2) || i + n > text.size())
                return false;
            for (std::size_t k = 1; k < n; ++k)
                if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
                    return false;
            i += n;
        }
        return true;
    }();
    if (!utf8) {
        std::string out;
        for (char c : text) {
            const auto b = static_cast<unsigned char>(c);
            const char32_t u = b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : b;
            if (u < 0x80) {
                out += static_cast<char>(u);
            } else if (u < 0x800) {
                out += static_cast<char>(0xC0 | (u >> 6));
                out += static_cast<char>(0x80 | (u & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (u >> 12));
                out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (u & 0x3F));
            }
        }
        text = std::move(out);
    }
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    const std::size_t begin = lines.find_first_not_of(" \t\n");
    if (begin == std::string::npos)
        return {};
    return lines.substr(begin, lines.find_last_not_of(" \t\n") - begin + 1);
}

// The card meanings, each file read once however many events carry it.
class Meanings {
public:
    explicit Meanings(fs::path folder) : m_folder(std::move(folder)) {}

    const std::string& of(int card)
    {
        auto found = m_texts.find(card);
        if (found != m_texts.end())
            return found->second;
        const fs::path path = m_folder / "basic" / (std::string(magi::shortName(card)) + ".txt");
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open())
            throw platform::EFOpenError(path.string());
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (in.bad())
            throw platform::EFOpenError(path.string());
        return m_texts.emplace(card, decodedText(bytes)).first->second;
    }

private:
    fs::path m_folder;
    std::map<int, std::string> m_texts;
};

// What follows "Today is your <planet> Day" in the main window's day text, by planet.
// clang-format off
constexpr std::array<std::string_view, magi::PLANET_NB> DayTextTails = {
    ", the day of the week you were"
    " born.  Usually we have a lot of communications on that day of the week.",
    ".  This is a good day to have some"
    " fun, spend time with those you love or buy yourself a nice gift.",
    ".  You are feeling energetic"
    " and competitive.  Watch out for arguments.  Sex could be great!",
    ", the day of the week you are"
    " most likely to have financial gains and rewards.  Open yourself up to the"
    " abundance of life.",
    ", usually the hardest day of the"
    " week but also one where a lot can get accomplished if you work hard.",
    ".  Unexpected events may rock your"
    " expectations but may also bring in good things you have not thought about.",
    ".  Go to a movie or read a book."
    " Today is good for creative and imaginative work, meditation and escape"
    " from the norm.",
};
// clang-format on

// Read on its day in a calendar, the window's "Today is your Uranus Day" is true as it stands.
std::string dayText(magi::Planet planet)
{
    return "Today is your " + std::string(magi::planetName(planet)) + " Day" +
           std::string(DayTextTails[magi::indexOf(planet)]);
}

std::string joined(const std::string& a, const std::string& b)
{
    return a.empty() ? b : b.empty() ? a : a + "\n\n" + b;
}

// FNV-1a, 64 bits: small, and the same on every machine and in every release, which the UIDs
// rely on.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL)
{
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string compactDate(platform::Date date)
{
    const platform::YMD d = platform::DecodeDate(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

// "period-20260317-<person>@pellora": the kind and the date keep the UIDs of one file apart,
// the person part keeps two people's years apart without writing the name into the UID.
std::string uid(const std::string& person, std::string_view kind, platform::Date date)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(person)));
    return std::string(kind) + "-" + compactDate(date) + "-" + hex + "@pellora";
}

icaltimetype dateValue(platform::Date date)
{
    const platform::YMD d = platform::DecodeDate(date);
    icaltimetype t = icaltime_null_date();
    t.year = d.year;
    t.month = d.month;
    t.day = d.day;
    return t;
}

struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

void addEvent(icalcomponent* calendar, const std::string& uidText, icaltimetype stamp,
              platform::Date begin, platform::Date end, const std::string& summary,
              const std::string& description)
{
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uidText.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(dateValue(begin)));
    icalcomponent_add_property(event, icalproperty_new_dtend(dateValue(end)));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.c_str()));
    if (!description.empty())
        icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
    // A day's card is no appointment: it leaves the day free.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(calendar, event);
}

} // namespace

Descriptions contentDescriptions(const fs::path& contentFolder)
{
    auto meanings = std::make_shared<Meanings>(contentFolder);
    Descriptions words;
    words.period = [meanings](const magi::PeriodSpan& period) { return meanings->of(period.card); };
    words.day = [meanings](platform::Date, const magi::DayCardOn& day) {
        return joined(dayText(day.planet), meanings->of(day.card));
    };
    return words;
}

std::string cardPhrase(int card)
{
    const std::string name = magi::fullName(card);
    return card == magi::JOKER ? name : "the " + name;
}

std::string calendarName(const ReadingYear& year, const std::string& person)
{
    return "Pellora: " + (person.empty() ? "born " + year.birthday : person) + ", " +
           platform::DateToStr(year.first()) + " to " + platform::DateToStr(year.last());
}

std::string calendarText(const ReadingYear& year, const std::string& person,
                         const Descriptions& words, std::chrono::sys_seconds stamp)
{
    const std::string who = compactDate(platform::StrToDate(year.birthday)) + "\n" + person;
    const icaltimetype stampValue = icaltime_from_timet_with_zone(
        static_cast<time_t>(stamp.time_since_epoch().count()), 0, icaltimezone_get_utc_timezone());

    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent* cal = calendar.get();
    icalcomponent_add_property(cal, icalproperty_new_prodid("-//Pellora//Pellora//EN"));
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
    const std::string name = calendarName(year, person);
    // NAME is the standard's word for it, X-WR-CALNAME the one most programs read.
    icalcomponent_add_property(cal, icalproperty_new_name(name.c_str()));
    // An x-value, not text: libical writes a text value's commas bare and then reads them as
    // a list, cutting the name up. An x-value keeps its commas and still escapes line breaks.
    icalproperty* calName = icalproperty_new_x(name.c_str());
    icalproperty_set_x_name(calName, "X-WR-CALNAME");
    icalcomponent_add_property(cal, calName);

    for (const magi::PeriodSpan& period : year.periods)
        addEvent(cal, uid(who, "period", period.begin), stampValue, period.begin, period.end,
                 std::string(magi::planetName(period.planet)) +
                     " period: " + cardPhrase(period.card),
                 words.period ? words.period(period) : std::string());
    for (const magi::MonthDay& day : year.days) {
        // Every day of a reading year lies on or after the birth date.
        const magi::DayCardOn& card = *day.dayCard;
        addEvent(cal, uid(who, "day", day.date), stampValue, day.date,
                 day.date + std::chrono::days{1},
                 "Day card: " + cardPhrase(card.card) + " (" +
                     std::string(magi::planetName(card.planet)) + " day)",
                 words.day ? words.day(day.date, card) : std::string());
    }

    char* text = icalcomponent_as_ical_string_r(cal);
    if (!text)
        throw platform::Exception("The calendar could not be put into words");
    std::string result(text);
    icalmemory_free_buffer(text);
    return result;
}

void writeYear(std::ostream& out, const TMagi& reading, platform::Date date,
               const std::string& person, const Descriptions& words, std::chrono::sys_seconds stamp)
{
    out << calendarText(readingYear(reading, date), person, words, stamp);
}

namespace {

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A temporary file beside the target, renamed over it: a calendar program that reads the file
// meanwhile sees the old year or the new one, never a part.
bool replaceFile(const fs::path& path, std::string_view text)
{
    static std::atomic<unsigned> counter{0};
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path;
        temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    struct stat old;
    bool ok = writeAll(fd, text);
    if (ok && ::stat(path.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace

void writeYearFile(const fs::path& path, const TMagi& reading, platform::Date date,
                   const std::string& person, const Descriptions& words,
                   std::chrono::sys_seconds stamp)
{
    const std::string text = calendarText(readingYear(reading, date), person, words, stamp);
    if (!replaceFile(path, text))
        throw ECalendarWriteError(path);
}

} // namespace calendar
