// SPDX-License-Identifier: MIT
// own
#include "BadFiles.h"
#include "TestPaths.h"

// Qt
#include <QFile>

// Std
#include <random>
#include <stdexcept>

namespace robustness {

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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + fullName.toStdString());
}

QByteArray junk(qsizetype size, std::uint32_t seed)
{
    std::mt19937 next(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(next() & 0xFF);
    return bytes;
}

QByteArray verticle() { return readFile(contentDir() + QStringLiteral("Verticle.DTA")); }

QByteArray verticleWith(int record, int field, std::int16_t value)
{
    QByteArray bytes = verticle();
    // Records of seven little-endian 16-bit fields, both counted from 1.
    const qsizetype at = (record - 1) * 14 + (field - 1) * 2;
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
    return bytes;
}

} // namespace robustness
