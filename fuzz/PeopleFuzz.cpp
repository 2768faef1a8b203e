// SPDX-License-Identifier: MIT
// The people file reader: any bytes are either a damaged file or a list that writes back as
// text which reads as the same list, and stays so after the edits the windows make.
// own
#include "FuzzCheck.h"
#include "People.h"

// Std
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Written and read again, the list is the same and so is its text.
void checkRoundTrip(const people::People& list)
{
    const std::string text = people::format(list);
    FUZZ_CHECK(!text.empty() && text.back() == '\n');
    const people::People back = people::parse(text);
    FUZZ_CHECK(back == list);
    FUZZ_CHECK(people::format(back) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    people::People list;
    try {
        list = people::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const people::DamagedFile&) {
        return 0;
    }
    for (const people::Person& p : list.people) {
        FUZZ_CHECK(!people::refusedName(p.name));
        FUZZ_CHECK(people::find(list, p.name) == &p);
    }
    checkRoundTrip(list);

    if (!list.people.empty()) {
        const people::Person first = list.people.front();
        people::rememberSign(list, first.name, first.birthday, "Scorpio");
        FUZZ_CHECK(people::signFor(list, first.name, first.birthday) == "Scorpio");
        people::save(list, first.name, "2/29/2000");
        FUZZ_CHECK(people::find(list, first.name)->sign.empty() ==
                   !people::sameBirthday(first.birthday, "2/29/2000"));
        people::rememberSign(list, first.name, "2/29/2000", "");
        FUZZ_CHECK(!people::signFor(list, first.name, "2/29/2000"));
        checkRoundTrip(list);
    }
    return 0;
}
