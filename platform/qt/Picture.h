// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QImage>
#include <QString>

namespace platform {

// Loads a picture file (BMP, JPEG, PNG ...) by its full name. Throws EFOpenError
// "Cannot open file <name>" when the file cannot be opened and EInvalidGraphic
// "Bitmap image is not valid" when it opens but does not decode.
QImage LoadPicture(const QString& fullName);

} // namespace platform
