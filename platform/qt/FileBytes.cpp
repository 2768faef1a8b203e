// SPDX-License-Identifier: MIT
// own
#include "FileBytes.h"

// Qt
#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Std
#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Carries Qt names and byte arrays over to the standard-library file calls and back, with names in
// the encoding Qt uses for the file system.
std::filesystem::path pathOf(const QString& fullName)
{
    return std::filesystem::path(QFile::encodeName(fullName).toStdString());
}

} // namespace

std::optional<QByteArray> ReadFileBytes(const QString& fullName, qint64 maxSize, FileError* error)
{
    // The pictures built into the program are no files of the system's.
    if (fullName.startsWith(u':')) {
        QFile resource(fullName);
        const bool opened = resource.open(QIODevice::ReadOnly) && resource.size() <= maxSize;
        // A resource larger than maxSize gives ENOENT, just as a missing one does; one of exactly
        // maxSize bytes is still read.
        if (error)
            *error = {opened ? 0 : ENOENT};
        return opened ? std::optional(resource.readAll()) : std::nullopt;
    }
    std::string bytes;
    const FileError failure = ReadWholeFile(pathOf(fullName), bytes, std::size_t(maxSize));
    if (error)
        *error = failure;
    if (failure)
        return std::nullopt;
    // QByteArray makes its own deep copy here, as the string ends with this call.
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

FileError ReplaceFile(const QString& fullName, const QByteArray& bytes)
{
    return ReplaceFile(pathOf(fullName), std::string_view(bytes.constData(), size_t(bytes.size())));
}

QString FileNamePart(const QString& name)
{
    // Long enough for any name a person has, short of the file systems' 255 bytes.
    constexpr qsizetype MostCharacters = 80;
    static const QString kept = QStringLiteral("-_'.,&()+");
    QString plain;
    for (const QChar c : name) {
        if (c == u'"' || c == u'`')
            plain += u'\'';
        else if (c.isLetterOrNumber() || kept.contains(c))
            plain += c;
        else
            plain += u' ';
    }
    plain = plain.simplified().left(MostCharacters).trimmed();
    // A name of marks alone ("..", "-") names no one, and a leading dot hides the file.
    if (std::none_of(plain.begin(), plain.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        return {};
    while (plain.startsWith(u'.'))
        plain.remove(0, 1);
    return plain;
}

QString SaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace platform
