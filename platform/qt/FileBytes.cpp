// SPDX-License-Identifier: MIT
// own
#include "FileBytes.h"

// Qt
#include <QDir>
#include <QFile>
#include <QStandardPaths>

// Std
#include <cerrno>

namespace platform {

namespace {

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
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

FileError ReplaceFile(const QString& fullName, const QByteArray& bytes)
{
    return ReplaceFile(pathOf(fullName), std::string_view(bytes.constData(), size_t(bytes.size())));
}

QString SaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace platform
