// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QString>
#include <QStringList>

namespace support {

// What a command-line tool prints, such as poppler's tools reading back a printed PDF.
QString toolOutput(const char* program, const QStringList& arguments);

} // namespace support
