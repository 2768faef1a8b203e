// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Every failure the program reports to the person is one of these; the text is
// what the message box shows, so it must stay exactly as worded here.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should have been a date (or another value) and is not.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError invalidDate(std::string_view text);
};

// Input/output failure of a file of records.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A file that a window wanted to show could not be opened.
class EFOpenError : public Exception {
public:
    explicit EFOpenError(std::string_view fullName);
};

// A picture file that opened but did not decode.
class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic();
};

// A settings file that could not be written.
class EIniFileException : public Exception {
public:
    explicit EIniFileException(std::string_view fullName);
};

// Replaces the first "%s" of pattern with arg.
std::string formatMessage(std::string_view pattern, std::string_view arg);

} // namespace platform
