// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>
#include <QString>

// Std
#include <ostream>

class QTextDocument;

// A document as one line of text that shows its formatting: paragraphs are parted by "¶",
// paragraph settings lead as "<center li48 tab24>", formatted runs read "[b 18pt Arial:text]",
// pictures "[img 20x10]" and line breaks "↵". Defaults (12 points, left, no margins) are left out.
QString dump(const QTextDocument& document);

// Reads bytes with the rich-text reader and dumps the result.
QString readAndDump(const QByteArray& bytes);

// Lets test failures show documents as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
