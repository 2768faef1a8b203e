// SPDX-License-Identifier: MIT
// own
#include "RichEdit.h"
#include "Errors.h"
#include "Printing.h"
#include "RichTextReader.h"
#include "RichTextWriter.h"

// Qt
#include <QFile>

namespace platform {

RichEdit::RichEdit(QWidget* parent) : QTextEdit(parent)
{
    setTabChangesFocus(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void RichEdit::loadFromFile(const QString& fullName)
{
    QFile file(fullName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(fullName.toStdString());
    const QByteArray bytes = file.readAll();
    ReadRichText(bytes, *document());
    moveCursor(QTextCursor::Start);
}

void RichEdit::saveToFile(const QString& fullName) const
{
    const QByteArray bytes = WriteRichText(*document());
    QFile file(fullName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw Exception(formatMessage("Cannot create file %s", fullName.toStdString()));
}

void RichEdit::printTo(QPrinter& printer) const
{
    PrintDocument(*document(), printer);
}

} // namespace platform
