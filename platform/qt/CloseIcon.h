// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QIcon>

namespace platform {

// The icon of every Close and Done button: Qt's own, from the files its style falls back to.
// Asking the style for it reads the desktop icon theme's index first, a fifth of the program's
// start.
QIcon closeIcon();
// One of that icon's files, 16, 32 or 128 pixels square.
QString closeIconFile(int size);

} // namespace platform
