// SPDX-License-Identifier: MIT
// own
#include "Errors.h"

namespace platform {

// Builds the message texts that the exception classes carry: their constructors and invalidDate
// pass a fixed pattern and the offending text here. The argument goes in as it is, so a "%s"
// inside it stays; a pattern without "%s" comes back unchanged.
std::string formatMessage(std::string_view pattern, std::string_view arg)
{
    std::string out(pattern);
    if (auto at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, arg);
    return out;
}

EConvertError EConvertError::invalidDate(std::string_view text)
{
    return EConvertError(formatMessage("'%s' is not a valid date", text));
}

EFOpenError::EFOpenError(std::string_view fullName)
    : Exception(formatMessage("Cannot open file %s", fullName))
{
}

EInvalidGraphic::EInvalidGraphic() : Exception("Bitmap image is not valid") {}

EIniFileException::EIniFileException(std::string_view fullName)
    : Exception(formatMessage("Unable to write to %s", fullName))
{
}

} // namespace platform
