// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QString>

namespace platform {

// Text files are written as UTF-8 or in the Windows-1252 code page; valid UTF-8 wins.
QString DecodeText(const QByteArray& bytes);
QString DecodeWindows1252(const QByteArray& bytes);
// Loads a whole text file; throws EFOpenError "Cannot open file <name>" when it cannot be opened.
QString LoadTextFile(const QString& fullName);

} // namespace platform
