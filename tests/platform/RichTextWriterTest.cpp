// SPDX-License-Identifier: MIT
// own
#include "RichTextWriter.h"
#include "DocumentDump.h"
#include "RichTextReader.h"

// Qt
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

// Std
#include <gtest/gtest.h>

namespace {

// Checks platform::WriteRichText by writing a document, reading the result back with the reader
// and comparing dumps. One document comes from RTF, the other is built with a cursor, so the
// second also covers content that did not start in the reader. A difference may therefore lie in
// the writer or the reader.
QString roundTrip(const QTextDocument& document)
{
    return readAndDump(platform::WriteRichText(document));
}

} // namespace

TEST(RichTextWriter, WhatTheReaderReadComesBackTheSame)
{
    // \pard resets the paragraph format but not the character format, so the \fs40 set in the
    // empty paragraph still applies to "last", which reads as 20pt.
    const QByteArray sample =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}{\f1 Georgia;}}{\colortbl;\red200\green16\blue46;\red255\green255\blue0;})"
        R"(\pard\qc\sb120\sa240{\b\fs32 Title}\par)"
        R"(\pard\qj\li720\ri360\fi-360 {\i italic} {\ul under} {\strike struck} {\cf1 red} {\highlight2 lit} )"
        R"(x{\super 2} H{\sub 2}O {\f1 serif}\line next\tab tabbed\par)"
        R"(\pard\qr \'e9\u1055?\u-10179?\u-8704? \{\\\}\bullet\~\par)"
        R"(\pard\fs40\par)"
        R"(\pard last})";
    QTextDocument document;
    platform::ReadRichText(sample, document);
    const QString read = dump(document);
    // An ASSERT, because comparing the round trip means little if the first reading already lost
    // something.
    ASSERT_EQ(read, "<center sb8 sa16>[b 16pt Arial:Title]"
                    "¶<justify li48 ri24 fi-24 tab24>[i Arial:italic][Arial: ][u "
                    "Arial:under][Arial: ][s Arial:struck][Arial: ]"
                    "[Arial #c8102e:red][Arial: ][Arial hl#ffff00:lit][Arial: x][sup "
                    "Arial:2][Arial: H][sub Arial:2]"
                    "[Arial:O ][Georgia:serif][Arial:↵next\ttabbed]"
                    "¶<right>[Arial:éП😀 {\\}•\u00A0]"
                    "¶"
                    "¶[20pt Arial:last]");
    EXPECT_EQ(roundTrip(document), read);
}

TEST(RichTextWriter, BuiltDocumentComesBackTheSame)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat base;
    base.setFontFamilies({"Liberation Serif"});
    base.setFontPointSize(11);
    QTextCharFormat bold = base;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0x12, 0x34, 0x56));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLeftMargin(30);

    cursor.setBlockFormat(centred);
    // Covers what needs escaping in seven-bit RTF: accents, Cyrillic, a character outside the
    // 16-bit range, backslash and braces. U+2028 is Qt's line break within a paragraph.
    cursor.insertText(QString::fromUtf8("Ünïcode Привет 😀 \\{braces}\tand\u2028a line"), base);
    cursor.insertText(" bold", bold);
    cursor.insertBlock(QTextBlockFormat(), base);
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The image format holds only a name, so the pixels must be registered under the same name.
    document.addResource(QTextDocument::ImageResource, QUrl("mem:picture"), image);
    QTextImageFormat picture;
    picture.setName("mem:picture");
    // Twice the image's 5x3 pixels, so a writer that stored the pixel size instead of the shown
    // size would be caught.
    picture.setWidth(10);
    picture.setHeight(6);
    cursor.insertImage(picture);
    cursor.insertText("after", base);
    cursor.insertBlock(QTextBlockFormat(), base);

    const QByteArray rtf = platform::WriteRichText(document);
    // Seven-bit output with balanced groups is what every rich-text reader can take.
    int depth = 0;
    // A backslash skips the character after it, so \{ and \} do not count as groups: in {a\}} the
    // depth goes 1, then 0 at the last brace.
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass without the cast.
        ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80);
        if (rtf[i] == '\\')
            ++i;
        else
            depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_EQ(readAndDump(rtf), dump(document));
}
