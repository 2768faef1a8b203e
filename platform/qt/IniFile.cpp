// SPDX-License-Identifier: MIT
// own
#include "IniFile.h"
#include "Errors.h"
#include "FileBytes.h"
#include "TextDecode.h"

// Qt
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

// Std
#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A byte range of the file's contents.
struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
};

Span trimmed(const QByteArray& bytes, Span s)
{
    while (s.begin < s.end && isBlank(bytes[s.begin]))
        ++s.begin;
    while (s.end > s.begin && isBlank(bytes[s.end - 1]))
        --s.end;
    return s;
}

// Where `c` first stands inside the span, or -1.
qsizetype indexIn(const QByteArray& bytes, char c, Span s)
{
    const char* begin = bytes.constData() + s.begin;
    auto* at = static_cast<const char*>(std::memchr(begin, c, size_t(s.end - s.begin)));
    return at ? s.begin + (at - begin) : -1;
}

// The file's own byte-order mark is passed over before any line; one inside a line is text.
QString decode(const QByteArray& bytes, Span s)
{
    return DecodeText(QByteArray::fromRawData(bytes.constData() + s.begin, s.end - s.begin),
                      ByteOrderMark::Keep);
}

// A section or key name as looked for: compared as bytes when it is plain ASCII.
struct Name {
    explicit Name(const QString& name) : text(name.trimmed()), utf8(text.toUtf8())
    {
        ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; });
    }
    QString text;
    QByteArray utf8;
    bool ascii;
};

bool sameName(const QByteArray& bytes, Span s, const Name& name)
{
    const qsizetype length = s.end - s.begin;
    if (name.ascii)
        return length == name.utf8.size() &&
               qstrnicmp(bytes.constData() + s.begin, name.utf8.constData(), size_t(length)) == 0;
    // Names are short; a long span cannot match and is not worth decoding.
    if (length > 4 * name.text.size() + 4)
        return false;
    return decode(bytes, s).compare(name.text, Qt::CaseInsensitive) == 0;
}

// One pass over the file's lines, finding the first section called `section`
// and, inside it, the first key called `key`.
struct Lookup {
    bool sectionFound = false;
    bool keyFound = false;
    Span keyLine;              // the whole key line, without its line break
    Span value;                // the key's value, blanks removed
    qsizetype sectionTail = 0; // just after the section's last non-blank line
    bool tailHasBreak = true;  // whether that line ends in a line break
};

Lookup find(const QByteArray& bytes, const QString& sectionName, const QString& keyName)
{
    const Name section(sectionName);
    const Name key(keyName);
    Lookup found;
    qsizetype pos = 0;
    // A byte-order mark belongs to no line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        pos = 3;
    bool inSection = false;
    const qsizetype size = bytes.size();
    while (pos < size) {
        qsizetype next = indexIn(bytes, '\n', {pos, size});
        bool hasBreak = next >= 0;
        qsizetype end = hasBreak ? next : size;
        next = hasBreak ? next + 1 : size;
        Span line{pos, end};
        if (line.end > line.begin && bytes[line.end - 1] == '\r')
            --line.end;
        Span text = trimmed(bytes, line);
        if (text.end > text.begin && bytes[text.begin] == '[') {
            if (inSection)
                break;
            qsizetype close = indexIn(bytes, ']', {text.begin + 1, text.end});
            Span name{text.begin + 1, close >= 0 ? close : text.end};
            if (sameName(bytes, trimmed(bytes, name), section)) {
                inSection = true;
                found.sectionFound = true;
                found.sectionTail = next;
                found.tailHasBreak = hasBreak;
            }
        } else if (inSection && text.end > text.begin) {
            found.sectionTail = next;
            found.tailHasBreak = hasBreak;
            qsizetype eq = indexIn(bytes, '=', text);
            if (bytes[text.begin] != ';' && eq >= 0 &&
                sameName(bytes, trimmed(bytes, {text.begin, eq}), key)) {
                found.keyFound = true;
                found.keyLine = line;
                found.value = trimmed(bytes, {eq + 1, text.end});
                return found;
            }
        }
        pos = next;
    }
    return found;
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// A value with blanks or a quote pair at its ends is quoted, so that reading it
// back gives the same text.
QByteArray encodeValue(QString value)
{
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    bool quote = !value.isEmpty() &&
                 (value.front().isSpace() || value.back().isSpace() ||
                  (value.size() >= 2 && isQuote(value.front()) && value.front() == value.back()));
    return (quote ? u'"' + value + u'"' : value).toUtf8();
}

} // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName)) {}

std::optional<IniFile::Contents> IniFile::load() const
{
    std::optional<QByteArray> bytes = ReadFileBytes(m_fileName, MaxFileSize);
    if (!bytes)
        return std::nullopt;
    Contents contents;
    const bool little = bytes->startsWith("\xFF\xFE");
    if (!little && !bytes->startsWith("\xFE\xFF")) {
        contents.bytes = std::move(*bytes);
        return contents;
    }
    // The lines are looked up as UTF-8 and turned back into the file's UTF-16 when written.
    contents.encoding = little ? Encoding::Utf16LE : Encoding::Utf16BE;
    QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                         QStringDecoder::Flag::Stateless);
    const QByteArrayView body = QByteArrayView(*bytes).sliced(2);
    const QString text = utf16.decode(body);
    // Written back only when every byte would come back as it was.
    QStringEncoder again(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    contents.bytes = text.toUtf8();
    contents.writable = !utf16.hasError() && QByteArray(again.encode(text)) == body &&
                        QString::fromUtf8(contents.bytes) == text; // no lone surrogate
    return contents;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    std::optional<Contents> contents = load();
    if (!contents)
        return defaultValue;
    const QByteArray& bytes = contents->bytes;
    Lookup found = find(bytes, section, key);
    if (!found.keyFound)
        return defaultValue;
    QString value = decode(bytes, found.value).left(MaxValueLength).trimmed();
    if (value.size() >= 2 && isQuote(value.front()) && value.front() == value.back())
        value = value.mid(1, value.size() - 2);
    return value;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    writeStrings({{section, key, value}});
}

void IniFile::writeStrings(const QList<Entry>& entries)
{
    const std::string fullName = QFileInfo(m_fileName).absoluteFilePath().toStdString();
    Contents contents;
    QFileInfo info(m_fileName);
    if (info.exists()) {
        // Never replace a file we could not read whole, nor one marked read-only.
        std::optional<Contents> old = load();
        if (!old || !old->writable || !info.isWritable())
            throw EIniFileException(fullName);
        contents = std::move(*old);
    }
    QByteArray& bytes = contents.bytes;

    const QByteArray eol =
        bytes.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    for (const Entry& entry : entries) {
        const QByteArray line = entry.key.toUtf8() + '=' + encodeValue(entry.value);
        Lookup found = find(bytes, entry.section, entry.key);
        if (found.keyFound) {
            bytes.replace(found.keyLine.begin, found.keyLine.end - found.keyLine.begin, line);
        } else if (found.sectionFound) {
            QByteArray insert = line + eol;
            if (!found.tailHasBreak)
                insert.prepend(eol);
            bytes.insert(found.sectionTail, insert);
        } else {
            if (!bytes.isEmpty() && !bytes.endsWith('\n'))
                bytes.append(eol);
            bytes.append('[' + entry.section.toUtf8() + ']' + eol + line + eol);
        }
    }

    if (contents.encoding != Encoding::Bytes) {
        const bool little = contents.encoding == Encoding::Utf16LE;
        QStringEncoder utf16(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        bytes = QByteArray(little ? "\xFF\xFE" : "\xFE\xFF") +
                QByteArray(utf16.encode(QString::fromUtf8(bytes)));
    }
    if (ReplaceFile(m_fileName, bytes))
        throw EIniFileException(fullName);
}

} // namespace platform
