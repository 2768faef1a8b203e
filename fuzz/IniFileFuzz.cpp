// SPDX-License-Identifier: MIT
// The settings file: reading any bytes, and writing one value into them. An input is three
// lines (section, key, value) followed by the file as it was before the write; an input
// with nothing after the third line starts with no file at all.
// own
#include "Errors.h"
#include "FuzzCheck.h"
#include "IniFile.h"

// Qt
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

// Std
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;

// A name that a settings file can hold: one line, no brackets, not a comment, nothing
// that ends the name early, no blanks at either end.
bool representable(const QString& name)
{
    if (name.isEmpty() || name.trimmed() != name || name.startsWith(u';'))
        return false;
    for (QChar c : name)
        if (c == u'=' || c == u'[' || c == u']' || c == u'\r' || c == u'\n' || c == u'\0')
            return false;
    return true;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Name {
    QString section;
    QString key;
};

// Every section and key named in the file, paired, as the keys whose values must survive.
QList<Name> namesIn(const QByteArray& file)
{
    QList<QString> sections, keys;
    for (const QByteArray& raw : file.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            sections << line.mid(1, close < 0 ? -1 : close - 1).trimmed();
        } else if (const qsizetype eq = line.indexOf(u'='); eq > 0) {
            keys << line.left(eq).trimmed();
        }
    }
    sections << QStringLiteral("Main");
    keys << QStringLiteral("Name") << QStringLiteral("Birthday");
    QList<Name> names;
    for (const QString& s : sections.mid(0, 4))
        for (const QString& k : keys.mid(0, 6))
            names.append({s, k});
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> head;
    qsizetype pos = 0;
    while (head.size() < 3) {
        const qsizetype end = input.indexOf('\n', pos);
        if (end < 0)
            return 0;
        head << input.mid(pos, end - pos);
        pos = end + 1;
    }
    const QString section = QString::fromUtf8(head[0]);
    const QString key = QString::fromUtf8(head[1]);
    const QString value = QString::fromUtf8(head[2]);
    const QByteArray before = input.mid(pos);

    const QString path = folder->filePath(QStringLiteral("Pellora.ini"));
    QFile::remove(path);
    if (!before.isEmpty()) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }

    platform::IniFile ini(path);
    const QString absent = QStringLiteral("\x01absent");
    const QList<Name> others = namesIn(before);
    QList<QString> kept;
    for (const Name& n : others)
        kept << ini.readString(n.section, n.key, absent);

    try {
        ini.writeString(section, key, value);
    } catch (const platform::EIniFileException&) {
        // Only a file whose bytes would not come back (UTF-16 that is none) is refused, and
        // then it is left exactly as it was.
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly) && file.readAll() == before);
        return 0;
    }
    if (!representable(section) || !representable(key))
        return 0;

    // What is written reads back the same; a line break cannot live in one line's value.
    QString expected = value;
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    if (expected.size() + 2 <= platform::IniFile::MaxValueLength)
        FUZZ_CHECK(ini.readString(section, key, absent) == expected);

    // Every other key keeps its value.
    for (qsizetype i = 0; i < others.size(); ++i) {
        const Name& n = others[i];
        if (sameName(n.section, section) && sameName(n.key, key))
            continue;
        FUZZ_CHECK(ini.readString(n.section, n.key, absent) == kept[i]);
    }
    return 0;
}
