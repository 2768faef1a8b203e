// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QString>

namespace robustness {

// The program's own content folder, ending in "/".
QString contentDir();
QByteArray readFile(const QString& fullName);
void writeFile(const QString& fullName, const QByteArray& bytes);

} // namespace robustness
