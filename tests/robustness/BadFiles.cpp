// SPDX-License-Identifier: MIT
// own
#include "BadFiles.h"
#include "TestPaths.h"

// Qt
#include <QFile>

// Std
#include <stdexcept>

namespace robustness {

// Locates the content folder and reads or writes whole files for the robustness tests, throwing on
// failure so that a broken setup stops a test early.
QString contentDir() { return QStringLiteral(PELLORA_CONTENT_DIR "/"); }

QByteArray readFile(const QString& fullName)
{
    QFile file(fullName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fullName.toStdString());
    return file.readAll();
}

void writeFile(const QString& fullName, const QByteArray& bytes)
{
    QFile file(fullName);
    // WriteOnly empties an existing file first, so the bytes replace its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + fullName.toStdString());
}

} // namespace robustness
