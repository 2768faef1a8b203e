// SPDX-License-Identifier: MIT
// own
#include "CloseIcon.h"

namespace platform {

// Gathers the 16, 32 and 128 pixel files of one picture into a single icon, so Qt can choose by
// size.
QIcon closeIcon()
{
    QIcon icon;
    for (int size : {16, 32, 128})
        icon.addFile(closeIconFile(size), QSize(size, size));
    return icon;
}

QString closeIconFile(int size)
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-%1.png")
        .arg(size);
}

} // namespace platform
