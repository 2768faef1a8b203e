// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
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
// was. The new file is written beside the old one and then takes its place, so a
// failed write leaves the old file whole and reports "Unable to write to <name>".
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
    // Throws EIniFileException when the file cannot be read whole or written.
    void writeString(const QString& section, const QString& key, const QString& value);

private:
    std::optional<QByteArray> load() const;

    QString m_fileName;
};

} // namespace platform
