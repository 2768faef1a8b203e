// SPDX-License-Identifier: MIT
// own
#include "TextDecode.h"
#include "Errors.h"
#include "FileBytes.h"

// Qt
#include <QStringDecoder>

// Std
#include <array>

namespace platform {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; the five unassigned bytes map to themselves.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(Cp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

QString DecodeText(const QByteArray& bytes, ByteOrderMark mark)
{
    QStringDecoder::Flags flags = QStringDecoder::Flag::Stateless;
    if (mark == ByteOrderMark::Keep)
        flags |= QStringDecoder::Flag::ConvertInitialBom;
    QStringDecoder utf8(QStringDecoder::Utf8, flags);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(bytes);
}

QString LoadTextFile(const QString& fullName)
{
    const std::optional<QByteArray> bytes = ReadFileBytes(fullName);
    if (!bytes)
        throw EFOpenError(fullName.toStdString());
    return DecodeText(*bytes);
}

} // namespace platform
