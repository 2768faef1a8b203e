// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QString>

// Std
#include <cstdint>

namespace robustness {

// The program's own content folder, ending in "/".
QString contentDir();
QByteArray readFile(const QString& fullName);
void writeFile(const QString& fullName, const QByteArray& bytes);

// The same bytes every run for the same seed: anything from 0 to 255, line breaks included.
QByteArray junk(qsizetype size, std::uint32_t seed);

// The program's vertical data file, and one with a field of a record set to value.
QByteArray verticle();
QByteArray verticleWith(int record, int field, std::int16_t value);

} // namespace robustness
