// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QByteArrayView>

class QTextDocument;

namespace platform {

// Whether bytes begin as a rich-text file does ("{\rtf").
bool IsRichText(QByteArrayView bytes);

// Replaces the content of document with what bytes hold. Rich text is read as far as it
// can be: damaged input (unbalanced braces, cut short, absurd numbers, deep nesting) gives
// what could be read and never throws. Bytes that do not begin as rich text are shown as
// plain text, UTF-8 when valid, else Windows-1252.
void ReadRichText(QByteArrayView bytes, QTextDocument& document);

} // namespace platform
