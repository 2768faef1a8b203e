// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace support {

// The program's own content folder: a file's full name in it.
QString shippedPath(const QString& relativeName = {});
QByteArray readFile(const QString& fullName);
void writeFile(const QString& fullName, const QByteArray& bytes);

// A content folder made for one test, the current directory while it lives.
class ContentFolder {
public:
    enum Contents {
        // Card pictures whose top left pixel's red value is the card number, descriptions
        // whose text names their own file, and the shipped vertical data file.
        Numbered,
        // A copy of the program's own content folder.
        Shipped,
    };

    explicit ContentFolder(Contents contents);
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // The folder ends in "/".
    QString path(const QString& relativeName = {}) const
    {
        return m_dir.path() + u'/' + relativeName;
    }
    void write(const QString& relativeName, const QByteArray& bytes) const;
    QByteArray read(const QString& relativeName) const;
    void remove(const QString& relativeName) const;
    // Puts the program's own file back.
    void restore(const QString& relativeName) const;

    // The card number a picture drawn from a Numbered folder shows, 0 for none.
    static int cardShown(const QWidget* imageBox);

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace support
