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

// The picture for a screen of the given device pixel ratio. For N from ceil(ratio), at most 3,
// down to 2 it tries the N-times picture beside the file, named like "6D@2x.png" for
// "6D.bmp" (PNG for a bitmap's larger sizes, the file's own extension otherwise), and takes
// the first that decodes at exactly N times the file's size; the result then carries ratio N,
// so it paints at the file's own size in logical pixels. A missing or damaged larger picture
// is passed over silently. The file itself is always read, and only its failure throws, as
// above.
QImage LoadPicture(const QString& fullName, qreal devicePixelRatio);

// The name of the N-times picture of a file, by the rule above.
QString ScaledPictureName(const QString& fullName, int scale);

} // namespace platform
