// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArrayView>
#include <QString>

namespace platform {

// Decodes bytes written in a Windows code page as rich text names them (\ansicpg, \cpg).
// Single-byte code pages and UTF-8 (65001) are known; any other number reads as Windows-1252,
// which is also what a file without a code page means.
QString DecodeCodePage(int codePage, QByteArrayView bytes);

// The code page that a font's character set (\fcharset) implies, or 0 when it implies none
// (ANSI and default fonts use the document's code page).
int CodePageOfCharset(int charset);

// Code page 1252 can hold this character; the writer escapes it as one byte when so.
bool IsWindows1252Char(QChar c, unsigned char* byte);

} // namespace platform
