// SPDX-License-Identifier: MIT
// own
#include "Picture.h"
#include "Errors.h"
#include "FileBytes.h"

// Qt
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

// Std
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// An uncompressed bitmap must hold every row its header promises; the decoder would
// otherwise fill the missing rows in silently.
bool bitmapWhole(const QByteArray& bytes)
{
    if (bytes.size() < 30)
        return true; // too short for a header: the decoder refuses it anyway
    const quint32 offset = littleEndian(bytes, 10, 4);
    const quint32 headerSize = littleEndian(bytes, 14, 4);
    if (headerSize < 40 || bytes.size() < 34)
        return true; // old headers and compressed data are left to the decoder
    const qint64 width = qint32(littleEndian(bytes, 18, 4));
    const qint64 height = qint32(littleEndian(bytes, 22, 4));
    const quint32 bits = littleEndian(bytes, 28, 2);
    const quint32 compression = littleEndian(bytes, 30, 4);
    // Absurd sizes are the decoder's to refuse, within its allocation limit.
    constexpr qint64 MaxSide = 1 << 16;
    if ((compression != 0 && compression != 3) || width <= 0 || width > MaxSide || height == 0 ||
        height > MaxSide || height < -MaxSide)
        return true;
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return bytes.size() >= qint64(offset) + rowBytes * (height < 0 ? -height : height);
}

// A JPEG ends in its end-of-image marker; following the segments to it tells a whole file
// from one cut short, which the decoder would show with a grey lower part.
bool jpegWhole(const QByteArray& bytes)
{
    const qsizetype size = bytes.size();
    qsizetype at = 2; // after the start-of-image marker
    while (at + 1 < size) {
        if (quint8(bytes[at]) != 0xFF)
            return true; // not a marker where one belongs: the decoder judges it
        const quint8 marker = quint8(bytes[at + 1]);
        if (marker == 0xD9)
            return true;
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 3 >= size)
            return false;
        const qsizetype length = (quint8(bytes[at + 2]) << 8) | quint8(bytes[at + 3]);
        at += 2 + length;
        if (marker != 0xDA) // start of scan: entropy-coded data follows up to the next marker
            continue;
        while (at + 1 < size &&
               !(quint8(bytes[at]) == 0xFF && quint8(bytes[at + 1]) != 0x00 &&
                 !(quint8(bytes[at + 1]) >= 0xD0 && quint8(bytes[at + 1]) <= 0xD7)))
            ++at;
    }
    return false;
}

bool looksWhole(const QByteArray& bytes, const QByteArray& format)
{
    if (format == "bmp")
        return bitmapWhole(bytes);
    if (format == "jpeg" || format == "jpg")
        return jpegWhole(bytes);
    return true;
}

} // namespace

QImage LoadPicture(const QString& fullName)
{
    std::optional<QByteArray> read = ReadFileBytes(fullName);
    if (!read)
        throw EFOpenError(fullName.toStdString());
    QByteArray& bytes = *read;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A damaged header must not make the decoder reserve absurd amounts of memory.
    reader.setAllocationLimit(256);
    if (!looksWhole(bytes, reader.format()))
        throw EInvalidGraphic();
    QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic();
    return image;
}

QString ScaledPictureName(const QString& fullName, int scale)
{
    const QFileInfo file(fullName);
    const QString suffix = file.suffix();
    const QString extension = suffix.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0
                                  ? QStringLiteral("png")
                                  : suffix;
    const qsizetype stem = fullName.size() - suffix.size() - (suffix.isEmpty() ? 0 : 1);
    return fullName.left(stem) + QStringLiteral("@%1x").arg(scale) +
           (extension.isEmpty() ? QString() : u'.' + extension);
}

QImage LoadPicture(const QString& fullName, qreal devicePixelRatio)
{
    const QImage plain = LoadPicture(fullName);
    const int wanted = std::min(3, int(std::ceil(devicePixelRatio)));
    for (int scale = wanted; scale >= 2; --scale) {
        QImage scaled;
        try {
            scaled = LoadPicture(ScaledPictureName(fullName, scale));
        } catch (const Exception&) {
            continue;
        }
        if (scaled.size() != plain.size() * scale)
            continue;
        scaled.setDevicePixelRatio(scale);
        return scaled;
    }
    return plain;
}

} // namespace platform
