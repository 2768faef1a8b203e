// SPDX-License-Identifier: MIT
// Description files and settings values are decoded from whatever bytes they hold.
// own
#include "FuzzCheck.h"
#include "TextDecode.h"

// Std
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    // The code page gives one character per byte, and none of them is lost.
    const QString cp1252 = platform::DecodeWindows1252(bytes);
    FUZZ_CHECK(cp1252.size() == bytes.size());

    // Either the code page reading, or a UTF-8 reading that writes back to the same bytes
    // (a leading byte-order mark is not part of the text).
    const QString text = platform::DecodeText(bytes);
    if (text != cp1252) {
        const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        FUZZ_CHECK(text.toUtf8() == body);
    }

    // A piece cut from inside a file keeps every character, a leading U+FEFF included.
    const QString piece = platform::DecodeText(bytes, platform::ByteOrderMark::Keep);
    FUZZ_CHECK(piece == cp1252 || piece.toUtf8() == bytes);
    return 0;
}
