// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Files.h"

// Qt
#include <QByteArray>
#include <QString>

// Std
#include <optional>

namespace platform {

// The whole of a regular file, read without waiting on a pipe or a device; nothing when it is
// missing, is no regular file, is larger than maxSize or cannot be read (error says why).
// A name that starts with ":" is one of the program's own resources.
std::optional<QByteArray> ReadFileBytes(const QString& fullName, qint64 maxSize = qint64(1) << 30,
                                        FileError* error = nullptr);

// ReplaceFile for a name and bytes as Qt holds them.
FileError ReplaceFile(const QString& fullName, const QByteArray& bytes);

// The folder a save dialog opens in: the user's documents folder, or their home folder when
// there is none (a dialog given a folder that does not exist opens in the current one).
QString SaveFolder();

// A person's name as part of a file name a save dialog suggests, safe on every system the file
// may travel to: letters, digits, blanks and the marks names are written with (- _ ' . , & ( ) +)
// stay, double quotes become apostrophes, every other mark, line break or control character a
// blank; at most 80 characters. Empty when nothing but marks is left ("../..").
QString FileNamePart(const QString& name);

} // namespace platform
