// SPDX-License-Identifier: MIT
// own
#include "Picture.h"
#include "Errors.h"

// Qt
#include <QFile>
#include <QImageReader>

namespace platform {

QImage LoadPicture(const QString& fullName)
{
    QFile file(fullName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(fullName.toStdString());
    QImageReader reader(&file);
    // A damaged header must not make the decoder reserve absurd amounts of memory.
    reader.setAllocationLimit(256);
    QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic();
    return image;
}

} // namespace platform
