// SPDX-License-Identifier: MIT
// own
#include "ContentFolder.h"
#include "Cards.h"
#include "ImageBox.h"
#include "TestPaths.h"

// Qt
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

// Std
#include <stdexcept>

namespace support {

namespace {

QString shortName(int card)
{
    const std::string_view name = magi::shortName(card);
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

QString shippedPath(const QString& relativeName)
{
    return QStringLiteral(PELLORA_CONTENT_DIR "/") + relativeName;
}

QByteArray readFile(const QString& fullName)
{
    QFile file(fullName);
    // Throwing keeps an unreadable file from passing for an empty one.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + fullName.toStdString());
    return file.readAll();
}

void writeFile(const QString& fullName, const QByteArray& bytes)
{
    QFile file(fullName);
    // Opening empties an existing file first, and a short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + fullName.toStdString());
}

ContentFolder::ContentFolder(Contents contents) : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    QDir root(m_dir.path());
    if (contents == Numbered) {
        // Writing a file does not create its folder, so these come before the loop.
        for (const char* folder : {"bmps", "BCards", "basic"})
            root.mkdir(QString::fromLatin1(folder));
        for (int card = 1; card <= magi::JOKER; ++card) {
            QImage picture(71, 96, QImage::Format_RGB32);
            // The number is stored as the red value, which holds up to 255: card 7 is filled with
            // (7, 0, 0), BMP keeps it exactly, and cardShown() gives 7 back.
            picture.fill(qRgb(card, 0, 0));
            picture.save(path("bmps/" + shortName(card) + ".bmp"), "BMP");
            write("BCards/" + QString::number(card) + ".txt", "BCards " + QByteArray::number(card));
            write("basic/" + shortName(card) + ".txt", "basic " + shortName(card).toLatin1());
        }
        restore(QStringLiteral("Verticle.DTA"));
    } else {
        const QDir shipped(shippedPath());
        QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = shipped.relativeFilePath(files.next());
            // QFile::copy does not make folders, so the file's own is made first; for a file at
            // the top this is just ".".
            root.mkpath(QFileInfo(relative).path());
            QFile::copy(files.filePath(), path(relative));
        }
    }
    // Comes last: if a step above throws, the destructor never runs, and the current directory is
    // still the old one.
    QDir::setCurrent(m_dir.path());
}

ContentFolder::~ContentFolder()
{
    // Runs before m_dir is destroyed, so the process has left the temporary folder by the time it
    // is deleted.
    QDir::setCurrent(m_previous);
}

void ContentFolder::write(const QString& relativeName, const QByteArray& bytes) const
{
    writeFile(path(relativeName), bytes);
}

QByteArray ContentFolder::read(const QString& relativeName) const
{
    return readFile(path(relativeName));
}

void ContentFolder::remove(const QString& relativeName) const
{
    QFile::remove(path(relativeName));
}

void ContentFolder::restore(const QString& relativeName) const
{
    write(relativeName, readFile(shippedPath(relativeName)));
}

int ContentFolder::cardShown(const QWidget* imageBox)
{
    auto* box = qobject_cast<const platform::ImageBox*>(imageBox);
    // 0 is free to mean no picture, since cards count from 1; a widget that is not an ImageBox
    // gives 0 as well.
    if (!box || box->picture().isNull())
        return 0;
    return qRed(box->picture().pixel(0, 0));
}

} // namespace support
