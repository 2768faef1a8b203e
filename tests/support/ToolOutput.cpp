// SPDX-License-Identifier: MIT
// own
#include "ToolOutput.h"

// Qt
#include <QProcess>

namespace support {

// Waits for the program, up to Qt's default of 30 seconds, then decodes its standard output as
// UTF-8.
QString toolOutput(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace support
