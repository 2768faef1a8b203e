// SPDX-License-Identifier: MIT
// own
#include "RichEdit.h"
#include "Errors.h"
#include "FileBytes.h"
#include "Printing.h"
#include "RichTextReader.h"
#include "RichTextWriter.h"

namespace platform {

// Sets up the text box and hands its document to the rich-text reader, the rich-text writer and
// the printing code, turning failed file access into exceptions.
RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent)
{
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void RichEdit::loadFromFile(const QString& fullName)
{
    // The whole file is read before the document is touched, so a failed read throws with the page
    // unchanged.
    const std::optional<QByteArray> bytes = ReadFileBytes(fullName);
    if (!bytes)
        throw EFOpenError(fullName.toStdString());
    ReadRichText(*bytes, *document());
    // Puts the caret at the start of what was just loaded.
    moveCursor(QTextCursor::Start);
}

void RichEdit::saveToFile(const QString& fullName) const
{
    const QByteArray bytes = WriteRichText(*document());
    if (ReplaceFile(fullName, bytes))
        throw Exception(formatMessage("Cannot create file %s", fullName.toStdString()));
}

void RichEdit::printTo(QPrinter& printer) const
{
    PrintDocument(*document(), printer);
}

} // namespace platform
