// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QString>

namespace platform {

// A byte-order mark at the start of a file only names its encoding; the same bytes inside a
// file, such as at the start of one of its lines, are a character (U+FEFF) of the text.
enum class ByteOrderMark { Drop, Keep };

// Text files are written as UTF-8 or in the Windows-1252 code page; valid UTF-8 wins.
QString DecodeText(const QByteArray& bytes, ByteOrderMark mark = ByteOrderMark::Drop);
QString DecodeWindows1252(const QByteArray& bytes);
// Loads a whole text file; throws EFOpenError "Cannot open file <name>" when it cannot be opened.
QString LoadTextFile(const QString& fullName);

} // namespace platform
