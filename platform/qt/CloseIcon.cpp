// SPDX-License-Identifier: MIT
// own
#include "CloseIcon.h"

namespace platform {

QIcon closeIcon()
{
    QIcon icon;
    for (int size : {16, 32, 128})
        icon.addFile(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-%1.png")
                .arg(size),
            QSize(size, size));
    return icon;
}

} // namespace platform
