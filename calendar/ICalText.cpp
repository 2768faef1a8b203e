// SPDX-License-Identifier: MIT
// The iCalendar writer, built as the library the programs load on first use and linked into
// the tests as it is.
// own
#include "ICalText.h"

// Std
#include <ctime>
#include <libical/ical.h>
#include <memory>

namespace {

icaltimetype dateValue(const calendar::ICalDate& d)
{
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

void addEvent(icalcomponent* calendar, icaltimetype stamp, const calendar::ICalEvent& e)
{
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(e.uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(dateValue(e.begin)));
    icalcomponent_add_property(event, icalproperty_new_dtend(dateValue(e.end)));
    icalcomponent_add_property(event, icalproperty_new_summary(e.summary.c_str()));
    if (!e.description.empty())
        icalcomponent_add_property(event, icalproperty_new_description(e.description.c_str()));
    // A day's card is no appointment: it leaves the day free.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    icalcomponent_add_component(calendar, event);
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool
pellora_ical_text(const calendar::ICalFile& file, std::string& text)
{
    const icaltimetype stamp = icaltime_from_timet_with_zone(static_cast<time_t>(file.stamp), 0,
                                                             icaltimezone_get_utc_timezone());
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent* cal = calendar.get();
    icalcomponent_add_property(cal, icalproperty_new_prodid("-//Pellora//Pellora//EN"));
    icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
    // NAME is the standard's word for it, X-WR-CALNAME the one most programs read.
    icalcomponent_add_property(cal, icalproperty_new_name(file.name.c_str()));
    // An x-value, not text: libical writes a text value's commas bare and then reads them as
    // a list, cutting the name up. An x-value keeps its commas and still escapes line breaks.
    icalproperty* calName = icalproperty_new_x(file.name.c_str());
    icalproperty_set_x_name(calName, "X-WR-CALNAME");
    icalcomponent_add_property(cal, calName);
    for (const calendar::ICalEvent& event : file.events)
        addEvent(cal, stamp, event);

    char* written = icalcomponent_as_ical_string_r(cal);
    if (!written) {
        text = "The calendar could not be put into words";
        return false;
    }
    text = written;
    icalmemory_free_buffer(written);
    return true;
}

#ifdef PELLORA_ICAL_LINKED
namespace {
const bool linked = (calendar::linkICalWriter(&pellora_ical_text), true);
}
#endif
