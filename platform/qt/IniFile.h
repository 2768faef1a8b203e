// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QList>
#include <QString>

// Std
#include <optional>

namespace platform {

// A settings file in the private-profile form: "[Section]" lines and "Key=Value"
// lines below them. Section and key names match without regard to case. Each call
// goes to the file itself, as the desktop platform's profile functions do.
//
// Reading: the value has its surrounding blanks removed and then one pair of
// surrounding quotes ("..." or '...'). A missing file, section or key gives the
// default. The first matching section and, within it, the first matching key win.
//
// Writing: only the line of the key changes (or one line is added, with its section
// header when the section is missing); every other byte of the file stays as it
// was. The new file is written beside the old one (through a symbolic link, beside the
// file it names) and then takes its place, so a failed write leaves the old file whole
// and reports "Unable to write to <name>".
//
// A file that starts with a UTF-16 byte-order mark (little or big endian) is read as
// UTF-16 and written back in it; one that is not valid UTF-16 is read as far as it can be
// and never written. Anything but a regular file (a folder, a pipe) reads as missing and
// is never replaced.
class IniFile {
public:
    // Larger files are refused: reading gives the defaults, writing fails.
    static constexpr qint64 MaxFileSize = qint64(256) * 1024 * 1024;
    // Longer values are cut to this many characters when read.
    static constexpr int MaxValueLength = 2047;

    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    // Throws EIniFileException when the file cannot be read whole or written.
    void writeString(const QString& section, const QString& key, const QString& value);
    // Several keys in one replacement of the file: all of them are written or none.
    void writeStrings(const QList<Entry>& entries);

private:
    enum class Encoding { Bytes, Utf16LE, Utf16BE };
    struct Contents {
        QByteArray bytes; // UTF-8 or single bytes as the lines are looked up
        Encoding encoding = Encoding::Bytes;
        bool writable = true; // false when the file's own bytes would not come back
    };
    std::optional<Contents> load() const;

    QString m_fileName;
};

} // namespace platform
