// SPDX-License-Identifier: MIT
// own
#include "DocumentDump.h"
#include "RichTextReader.h"

// Qt
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// Turns a rich-text document into one string, so that a test can compare text and formatting in a
// single step. The walk goes block by block: paragraph settings come first, then the fragments,
// with neighbours joined when their settings print the same. The helpers return an empty string
// for default formatting, and that emptiness decides whether brackets are written. Reading from
// bytes fills a fresh document and sends it through the same walk.
QString number(double value)
{
    // Four significant digits hide rounding noise: 47.99999 gives "48" and 33.3333 gives "33.33".
    // From 10000 on the form turns to an exponent, as 12346 gives "1.235e+04".
    return QString::number(value, 'g', 4);
}

QString paragraphSettings(const QTextBlockFormat& format)
{
    QStringList parts;
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignJustify)
        parts << "justify";
    else if (align & Qt::AlignHCenter)
        parts << "center";
    else if (align & Qt::AlignRight)
        parts << "right";
    // clang-format off
    const std::pair<const char*, double> margins[] = {
        {"li", format.leftMargin()}, {"ri", format.rightMargin()}, {"fi", format.textIndent()},
        {"sb", format.topMargin()}, {"sa", format.bottomMargin()},
    };
    // clang-format on
    for (auto [name, value] : margins)
        if (value != 0)
            parts << name + number(value);
    for (const QTextOption::Tab& tab : format.tabPositions())
        parts << "tab" + number(tab.position);
    return parts.isEmpty() ? QString() : "<" + parts.join(' ') + ">";
}

QString runSettings(const QTextCharFormat& format)
{
    QStringList parts;
    // A picture returns early, so font settings on its format do not show.
    if (format.isImageFormat()) {
        const QTextImageFormat image = format.toImageFormat();
        return "img " + number(image.width()) + "x" + number(image.height());
    }
    // Weights below Bold, such as DemiBold, print as plain text.
    if (format.fontWeight() >= QFont::Bold)
        parts << "b";
    if (format.fontItalic())
        parts << "i";
    if (format.fontUnderline())
        parts << "u";
    if (format.fontStrikeOut())
        parts << "s";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        parts << "sup";
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        parts << "sub";
    // An unset size reads as 0, so without the property test plain text would print as "0pt".
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() != 12)
        parts << number(format.fontPointSize()) + "pt";
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty())
        parts << families.first();
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << format.foreground().color().name();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        parts << "hl" + format.background().color().name();
    return parts.join(' ');
}

} // namespace

QString dump(const QTextDocument& document)
{
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line = paragraphSettings(block.blockFormat());
        QString pendingSettings;
        QString pendingText;
        // Writes out the run collected so far with the settings it was collected under, so it has
        // to run before pendingSettings changes. With no text pending it adds nothing, which makes
        // extra calls harmless.
        auto flush = [&] {
            if (!pendingText.isEmpty())
                line += pendingSettings.isEmpty() ? pendingText
                                                  : "[" + pendingSettings + ":" + pendingText + "]";
            pendingText.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Qt also splits fragments over properties that are not printed here; comparing the
            // printed settings joins such pieces again.
            const QTextCharFormat format = it.fragment().charFormat();
            const QString settings = runSettings(format);
            QString text = it.fragment().text().replace(QChar::LineSeparator, QStringLiteral("↵"));
            // The fragment's text is just a placeholder character for the picture, so it is left
            // out, and the text before it is flushed first to keep the order.
            if (format.isImageFormat()) {
                flush();
                line += "[" + settings + "]";
                pendingSettings.clear();
                continue;
            }
            if (settings != pendingSettings)
                flush();
            pendingSettings = settings;
            pendingText += text;
        }
        // The loop flushes when settings change or a picture comes, so the last run is still
        // pending here.
        flush();
        paragraphs << line;
    }
    return paragraphs.join(QStringLiteral("¶"));
}

QString readAndDump(const QByteArray& bytes)
{
    QTextDocument document;
    platform::ReadRichText(bytes, document);
    return dump(document);
}
