// SPDX-License-Identifier: MIT
// Date texts come from the settings file, the date boxes and the reading tool's arguments.
// own
#include "DateText.h"
#include "Errors.h"
#include "FuzzCheck.h"

// Std
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto date = platform::TryStrToDate(text);

    // The throwing form agrees with the optional one and names the text in its message.
    try {
        const platform::Date thrown = platform::StrToDate(text);
        FUZZ_CHECK(date && thrown == *date);
    } catch (const platform::EConvertError& error) {
        FUZZ_CHECK(!date);
        // A message is a C string: it ends at the text's first NUL, if it has one.
        const std::string message = "'" + std::string(text) + "' is not a valid date";
        FUZZ_CHECK(std::string(error.what()) == message.substr(0, message.find('\0')));
    }
    if (!date)
        return 0;

    // A date that was read writes out as a text that reads back as the same day.
    const std::string written = platform::DateToStr(*date);
    FUZZ_CHECK(platform::TryStrToDate(written) == date);
    const platform::YMD parts = platform::DecodeDate(*date);
    FUZZ_CHECK(parts.year >= 1 && parts.year <= 9999);
    FUZZ_CHECK(parts.day <= platform::DaysInMonth(parts.year, parts.month));
    FUZZ_CHECK(platform::EncodeDate(parts.year, parts.month, parts.day) == *date);
    return 0;
}
