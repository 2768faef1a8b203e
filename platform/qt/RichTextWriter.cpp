// SPDX-License-Identifier: MIT
// own
#include "RichTextWriter.h"
#include "RichTextCodePages.h"

// Qt
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

// Std
#include <cmath>

namespace platform {

namespace {

// Turns a text document into RTF bytes. A Writer walks the blocks once and builds the body first;
// each run's format is looked up in the font and colour lists, which grow as new families and
// colours turn up. The header and both tables are then written from those lists and the body is
// put after them. The numbers already in the body depend on list order, so entries may only be
// appended. Text runs and font names go through the same escaping.
constexpr double TwipsPerPixel = 15.0; // 1440 twips per inch at 96 pixels per inch
constexpr qsizetype HexLineLength = 128;

// Rounds to the nearest twip, halves away from zero: 1.5 pixels is 22.5 twips and becomes 23.
int twips(double pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerPixel));
}

// Holds the document by reference, so the document must outlive the writer.
class Writer {
public:
    explicit Writer(const QTextDocument& document) : m_document(document)
    {
        m_defaultFamily = document.defaultFont().family();
        // A font sized in pixels reports a point size of -1, and 12 points then stand in for it.
        const double defaultSize = document.defaultFont().pointSizeF();
        m_defaultPointSize = defaultSize > 0 ? defaultSize : 12.0;
        // The default family takes index 0, the font that \deff0 names in the header.
        m_fonts.append(m_defaultFamily);
    }

    QByteArray write()
    {
        // The tables come first in the file but are known only after every run has been seen.
        QByteArray body;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            writeBlock(block, body);
            body += "\\par\n";
        }

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deftab" +
                         QByteArray::number(
                             std::max(1, twips(m_document.defaultTextOption().tabStopDistance()))) +
                         "\n{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            QByteArray name;
            // Escaping must come before the semicolon is replaced, or the backslash of \'3b would
            // itself be doubled.
            escape(m_fonts[i], name);
            // A semicolon ends a font table entry.
            out += name.replace(';', "\\'3b") + ";}";
        }
        // The lone semicolon is entry 0, the automatic colour, so the first colour in the list
        // becomes entry 1, as colorIndex counts.
        out += "}\n{\\colortbl;";
        for (const QColor& color : m_colors)
            out += "\\red" + QByteArray::number(color.red()) + "\\green" +
                   QByteArray::number(color.green()) + "\\blue" + QByteArray::number(color.blue()) +
                   ";";
        out += "}\n";
        out += body;
        out += "}\n";
        return out;
    }

private:
    void writeBlock(const QTextBlock& block, QByteArray& out)
    {
        const QTextBlockFormat format = block.blockFormat();
        // \pard clears the settings of the paragraph before, which is why zero values can be left
        // out below.
        out += "\\pard";
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignJustify)
            out += "\\qj";
        else if (align & Qt::AlignHCenter)
            out += "\\qc";
        else if (align & Qt::AlignRight)
            out += "\\qr";
        else
            out += "\\ql";
        writeNumber("\\li", twips(format.leftMargin()), out);
        writeNumber("\\ri", twips(format.rightMargin()), out);
        writeNumber("\\fi", twips(format.textIndent()), out);
        writeNumber("\\sb", twips(format.topMargin()), out);
        writeNumber("\\sa", twips(format.bottomMargin()), out);
        // \plain drops the character format left by the previous paragraph's mark, which is
        // written outside any group.
        out += "\\plain ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // A group for each run keeps its bold, colour and the like from reaching the next run.
            out += '{';
            writeCharFormat(format, out);
            // The space ends the last control word and is not shown. Without it, a run starting
            // with 5 after \fs24 would read as \fs245.
            out += ' ';
            if (format.isImageFormat()) {
                // Equal images side by side share one fragment, with one object character for
                // each, so a picture is written per character.
                for (qsizetype i = 0; i < fragment.text().size(); ++i)
                    writePicture(format.toImageFormat(), out);
            } else {
                escape(fragment.text(), out);
            }
            out += '}';
        }
        // The paragraph mark carries the block's own character format, which sizes an empty line.
        writeCharFormat(block.charFormat(), out);
        out += ' ';
    }

    static void writeNumber(const char* word, int value, QByteArray& out)
    {
        if (value != 0)
            out += word + QByteArray::number(value);
    }

    // Writes only the attributes that are on, relying on \plain or a fresh group to have the
    // others off. Font and size are written every time.
    void writeCharFormat(const QTextCharFormat& format, QByteArray& out)
    {
        QString family = m_defaultFamily;
        // The family list wins over the older single-family property, and only its first name is
        // kept. An empty list leaves the default family.
        if (format.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
            if (!families.isEmpty())
                family = families.first();
        } else if (format.hasProperty(QTextFormat::FontFamily)) {
            family = format.stringProperty(QTextFormat::FontFamily);
        }
        qsizetype font = m_fonts.indexOf(family);
        if (font < 0) {
            font = m_fonts.size();
            m_fonts.append(family);
        }
        out += "\\f" + QByteArray::number(font);
        // \fs counts half points, so 10.5 points is written as \fs21.
        const double points = format.hasProperty(QTextFormat::FontPointSize)
                                  ? format.fontPointSize()
                                  : m_defaultPointSize;
        out += "\\fs" + QByteArray::number(std::max(1L, std::lround(points * 2)));
        // Weights above Medium, such as DemiBold, all become plain bold.
        if (format.fontWeight() > QFont::Medium)
            out += "\\b";
        if (format.fontItalic())
            out += "\\i";
        if (format.fontUnderline())
            out += "\\ul";
        if (format.fontStrikeOut())
            out += "\\strike";
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out += "\\super";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out += "\\sub";
        if (format.hasProperty(QTextFormat::ForegroundBrush) &&
            format.foreground().style() != Qt::NoBrush)
            out += "\\cf" + QByteArray::number(colorIndex(format.foreground().color()));
        if (format.hasProperty(QTextFormat::BackgroundBrush) &&
            format.background().style() != Qt::NoBrush)
            out += "\\highlight" + QByteArray::number(colorIndex(format.background().color()));
    }

    // Gives the colour's number in the table, counted from 1, adding it if new. The comparison
    // ignores alpha, so colours that differ only in transparency share an entry.
    int colorIndex(const QColor& color)
    {
        const QColor opaque = color.toRgb();
        for (qsizetype i = 0; i < m_colors.size(); ++i)
            if (m_colors[i].rgb() == opaque.rgb())
                return int(i) + 1;
        m_colors.append(opaque);
        return int(m_colors.size());
    }

    // Writes nothing when the resource yields no image or the PNG cannot be made, so the run is
    // left as an empty group.
    void writePicture(const QTextImageFormat& format, QByteArray& out)
    {
        const QVariant resource =
            m_document.resource(QTextDocument::ImageResource, QUrl(format.name()));
        QImage image;
        if (resource.canConvert<QImage>())
            image = resource.value<QImage>();
        else if (resource.canConvert<QPixmap>())
            image = resource.value<QPixmap>().toImage();
        if (image.isNull())
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return;
        // \picw and \pich give the image's own pixels, the goal words its shown size in twips: an
        // image shown 100 pixels wide gets \picwgoal1500.
        const double width = format.width() > 0 ? format.width() : image.width();
        const double height = format.height() > 0 ? format.height() : image.height();
        out += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
               QByteArray::number(image.height()) + "\\picwgoal" +
               QByteArray::number(std::max(1, twips(width))) + "\\pichgoal" +
               QByteArray::number(std::max(1, twips(height))) + "\n";
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += HexLineLength)
            out += hex.mid(i, HexLineLength) + '\n';
        out += '}';
    }

    // Plain ASCII stays as it is; the rest becomes \'hh in Windows-1252 or \uN with a '?' stand-in.
    static void escape(const QString& text, QByteArray& out)
    {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            unsigned char byte = 0;
            switch (u) {
            case u'\\': out += "\\\\"; continue;
            case u'{': out += "\\{"; continue;
            case u'}': out += "\\}"; continue;
            case u'\t': out += "\\tab "; continue;
            case 0x2028:
            case 0x2029:
            case u'\n': out += "\\line "; continue;
            case 0x00A0: out += "\\~"; continue;
            case 0x00AD: out += "\\-"; continue;
            case 0x2011: out += "\\_"; continue;
            // This character only marks where an image stands; writeBlock writes the picture
            // itself.
            case QChar::ObjectReplacementCharacter: continue;
            default: break;
            }
            if (u < 0x20)
                continue;
            if (u < 0x80) {
                out += static_cast<char>(u);
            } else if (IsWindows1252Char(c, &byte)) {
                // Padded to two digits, since \' takes exactly two: é is byte 0xE9 and becomes
                // \'e9.
                out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(u > 0x7FFF ? int(u) - 0x10000 : int(u)) + '?';
            }
        }
    }

    const QTextDocument& m_document;
    QString m_defaultFamily;
    double m_defaultPointSize = 12.0;
    // The position in this list is the N of \fN.
    QStringList m_fonts;
    QList<QColor> m_colors;
};

} // namespace

QByteArray WriteRichText(const QTextDocument& document)
{
    return Writer(document).write();
}

} // namespace platform
