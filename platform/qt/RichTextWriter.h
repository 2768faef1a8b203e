// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArray>

class QTextDocument;

namespace platform {

// Writes a document as rich text that this program's reader and other rich-text readers load
// back with the same text and formatting: fonts, sizes, bold, italic, underline, strike-through,
// colours, highlight, super- and subscript, alignment, indents, paragraph spacing and pictures
// (as PNG). Text is Windows-1252, with \uN for every character that code page lacks.
QByteArray WriteRichText(const QTextDocument& document);

} // namespace platform
