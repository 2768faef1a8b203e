// SPDX-License-Identifier: MIT
// own
#include "TextDecode.h"
#include "Errors.h"
#include "FileBytes.h"
#include "Windows1252.h"

// Qt
#include <QStringDecoder>

namespace platform {

// Turns file bytes into text by trying UTF-8 first and, on any decoding error, reading the whole
// input again as Windows-1252, so that one text never mixes the two encodings.
QString DecodeWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.append(QChar(Windows1252Char(static_cast<unsigned char>(c))));
    return out;
}

QString DecodeText(const QByteArray& bytes, ByteOrderMark mark)
{
    // Stateless makes a sequence cut off at the end an error: "Caf" plus a final byte E9 goes to
    // Windows-1252.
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
