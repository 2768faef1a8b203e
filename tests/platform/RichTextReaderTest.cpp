// SPDX-License-Identifier: MIT
// own
#include "RichTextReader.h"
#include "DocumentDump.h"
#include "Junk.h"

// Qt
#include <QBuffer>
#include <QImage>
#include <QTextDocument>
#include <QTextOption>

// Std
#include <gtest/gtest.h>
#include <random>

namespace {

// Feeds small RTF and plain-text samples to platform::ReadRichText and compares the resulting
// document with what is wanted. The feature, picture and damage tables hold rows of name, input
// and expected dump; expectReads sends each row through readAndDump, so one string shows text,
// paragraph format and character format together. The image helpers encode small PNG and JPEG
// pictures, and a bare PNG header with a huge size, for the picture rows. The last tests call the
// reader directly, for random damage, tab distance and a document that already holds text.
struct Case {
    const char* name;
    QByteArray rtf;
    QString want;
};

void expectReads(const std::vector<Case>& cases)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every failing row. The
    // trace adds the row's name, because the failing statement is the same for all of them.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readAndDump(row.rtf), row.want);
    }
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes has to be declared first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A QImage made from a size and format starts with undefined pixels; filling it keeps the
    // encoded bytes the same on each run.
    image.fill(Qt::red);
    return image;
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char c : bytes) {
        // Without the cast, a byte of 0x80 or more could be sign-extended and would flip the upper
        // 24 bits of the sum as well.
        crc ^= static_cast<unsigned char>(c);
        // Takes one bit per turn, lowest first. 0 - (crc & 1) is 0xFFFFFFFF when the low bit is
        // set and 0 when it is clear, so it masks the polynomial in or out without a branch: a crc
        // of 1 becomes 0xEDB88320, a crc of 2 becomes 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header claims a picture far too large to decode.
QByteArray hugePngHeader()
{
    // Highest byte first, as PNG stores its numbers: 100000 is 0x000186A0 and gives 00 01 86 A0.
    auto be32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    // The chunk's type name, then 13 bytes of data: two four-byte sizes and five single bytes. The
    // length 5 is passed because the literal holds zero bytes, where a plain conversion would
    // stop.
    const QByteArray ihdr =
        "IHDR" + be32(100000) + be32(100000) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // The length field counts only the 13 data bytes, while the checksum covers the type name too.
    // The checksum has to match, or a decoder could refuse the header as corrupt before the
    // claimed size matters.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(crc32(ihdr));
}

} // namespace

// In the wanted strings, ¶ separates paragraphs and ↵ is a line break inside one. Angle brackets
// give the paragraph format, square brackets a run's format before its colon, and text in the
// default format stands bare. Lengths are in pixels at 96 to the inch, so 15 twips make one:
// \li720 gives li48 and \sb120 gives sb8. Font sizes in the file are half points, so \fs36 gives
// 18pt.
TEST(RichTextReader, ReadsEachFeature)
{
    expectReads({
        {"plain text", R"({\rtf1\ansi Hello, world.})", "Hello, world."},
        {"groups restore formatting", R"({\rtf1 a{\b b{\i c}d}e})", "a[b:b][b i:c][b:d]e"},
        {"escaped braces and backslash", R"({\rtf1 \{x\}\\})", "{x}\\"},
        {"font table",
         R"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman Times New Roman;}}\f1 x})",
         "[Times New Roman:x]"},
        {"font table without groups",
         R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1\fmodern Courier;}\f1 x\f0 y})",
         "[Courier:x][Helvetica:y]"},
        {"default font", R"({\rtf1\deff1{\fonttbl{\f0 Arial;}{\f1 Georgia;}}x})", "[Georgia:x]"},
        {"font alternatives skipped",
         R"({\rtf1{\fonttbl{\f0\fnil Calibri{\*\panose 020f0502020204030204}{\*\falt Carlito};}}\f0 x})",
         "[Calibri:x]"},
        {"colour table",
         R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\cf2 blue\cf0 auto\cf1 red})",
         "[#0000ff:blue]auto[#ff0000:red]"},
        {"highlight", R"({\rtf1{\colortbl;\red255\green255\blue0;}\highlight1 lit\highlight0 off})",
         "[hl#ffff00:lit]off"},
        {"style sheet", R"({\rtf1{\stylesheet{\s0 Normal;}{\s1\b heading 1;}}text})", "text"},
        {"ignorable destinations", R"({\rtf1 a{\*\generator Writer 1.0;}{\*\unknownthing x}b})",
         "ab"},
        {"document information", R"({\rtf1{\info{\title T}{\author A}{\creatim\yr2024}}body})",
         "body"},
        {"header and footer", R"({\rtf1{\header H}{\footer F}body})", "body"},
        {"bold italic underline strike",
         R"({\rtf1\b B\b0 \i I\i0 \ul U\ulnone \strike S\strike0 n})", "[b:B][i:I][u:U][s:S]n"},
        {"underline kinds and ul0", R"({\rtf1\uldb d\ul0 n\ulw w\ulnone n})", "[u:d]n[u:w]n"},
        {"size in half points", R"({\rtf1\fs36 big\fs20 small})", "[18pt:big][10pt:small]"},
        {"superscript and subscript", R"({\rtf1 H\sub 2\nosupersub O x\super 2})",
         "H[sub:2]O x[sup:2]"},
        {"plain", R"({\rtf1{\colortbl;\red0\green128\blue0;}\b\i\fs30\cf1 x\plain y})",
         "[b i 15pt #008000:x]y"},
        {"paragraphs", R"({\rtf1 one\par two\par three})", "one¶two¶three"},
        {"closing paragraph mark", "{\\rtf1 one\\par\r\n}", "one"},
        {"alignment at the paragraph end",
         R"({\rtf1\qc c\par\pard r\qr\par\pard\qj j\par\pard l\par})",
         "<center>c¶<right>r¶<justify>j¶l"},
        {"indents and spacing in twips", R"({\rtf1\li720\ri360\fi360\sb120\sa240 x})",
         "<li48 ri24 fi24 sb8 sa16>x"},
        {"hanging indent stops a tab where the lines begin", R"({\rtf1\li720\fi-360 x})",
         "<li48 fi-24 tab24>x"},
        {"pard", R"({\rtf1\qc\li720 a\par\pard b})", "<center li48>a¶b"},
        {"line and tab", R"({\rtf1 a\line b\tab c})", "a↵b\tc"},
        {"line ends in the file", "{\\rtf1 a\r\nb\nc}", "abc"},
        {"backslash line end", "{\\rtf1 a\\\nb}", "a¶b"},
        {"Windows-1252 when no code page", R"({\rtf1 caf\'e9 \'80\'96\'93})", "café €–“"},
        {"code page 1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", "При"},
        {"code page 65001", R"({\rtf1\ansi\ansicpg65001 \'c3\'a9\'e2\'82\'ac})", "é€"},
        {"font character set",
         R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial Cyr;}}\f0 \'e9\f1 \'e9})",
         "[Arial:é][Arial Cyr:й]"},
        {"unescaped 8-bit text", "{\\rtf1 caf\xe9}", "café"},
        {"unicode and its stand-in", R"({\rtf1 \u8364?\u8220\'93x})", "€“x"},
        {"unicode skip count", R"({\rtf1\uc2\u8364 xxy{\uc0\u233 z}})", "€yéz"},
        {"negative unicode and surrogates", R"({\rtf1\u-10179?\u-8704?})", "😀"},
        {"named characters",
         R"({\rtf1\bullet\endash\emdash\lquote\rquote\ldblquote\rdblquote\~\_})",
         QString::fromUtf8("•–—‘’“”\u00A0\u2011")},
        {"list text",
         R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}}{\*\listtable{\list{\listlevel{\leveltext\'01\'b7;}}}})"
         R"({\listtext\f1\'b7\tab}\f0 Item\par{\pntext\f1\'b7\tab}\f0 Next})",
         "•\t[Arial:Item]¶•\t[Arial:Next]"},
        {"table",
         R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl A\cell B\cell\row)"
         R"(\trowd\cellx1000\cellx2000\pard\intbl C\cell D\cell\row\pard after})",
         "A\tB¶C\tD¶after"},
        {"field result", R"({\rtf1 see {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt here}}.})",
         "see here."},
        {"hidden text", R"({\rtf1 a{\v secret}b})", "ab"},
        {"footnote marks numbered in order",
         R"({\rtf1 a{\super\chftn}{\footnote\pard\plain{\super\chftn} one}b{\super\chftn})"
         R"({\footnote{\super\chftn} two}c\chftn})",
         "a[sup:1]b[sup:2]c3"},
        {"binary data", QByteArray("{\\rtf1 a{\\*\\blob\\bin3 }}}}b}"), "ab"},
        {"characters that are no text",
         R"({\rtf1 a\u0?b\u12?c\'0a\'0dd\u8233?e\u65532?f\u64976?g})", "abcdefg"},
        {"plain UTF-8 file", "caf\xc3\xa9\nline two", "café¶line two"},
        {"plain file with control characters",
         "a\x01"
         "b\x0c\r\nc",
         "ab¶c"},
        {"plain Windows-1252 file", "caf\xe9", "café"},
    });
}

TEST(RichTextReader, ShowsPngAndJpegPicturesOnly)
{
    // The raw bytes are kept beside the hex form because \bin is followed by the data itself, and
    // its count must be the raw size.
    const QByteArray png = encoded(filled(3, 2), "PNG");
    const QByteArray pngHex = png.toHex();
    const QByteArray jpegHex = encoded(filled(4, 4), "JPEG").toHex();
    // Nine million pixels each: the document's budget takes the first of these pictures and drops
    // the second.
    const QByteArray bigHex = encoded(filled(3000, 3000), "PNG").toHex();
    // Goal sizes are twips, so 300 by 150 gives 20x10 pixels; scaling by 50 and 200 percent then
    // gives 10x20. A picture that cannot be shown leaves no mark, and the text on both sides of it
    // joins up as "ab".
    expectReads({
        {"png at its own size", "{\\rtf1 a{\\pict\\pngblip\\picw3\\pich2 " + pngHex + "}b}",
         "a[img 3x2]b"},
        {"png at its goal size",
         "{\\rtf1{\\pict\\pngblip\\picwgoal300\\pichgoal150 " + pngHex + "}}", "[img 20x10]"},
        {"png scaled",
         "{\\rtf1{\\pict\\pngblip\\picwgoal300\\pichgoal150\\picscalex50\\picscaley200 " + pngHex +
             "}}",
         "[img 10x20]"},
        {"jpeg", "{\\rtf1{\\pict\\jpegblip " + jpegHex + "}}", "[img 4x4]"},
        {"binary picture data",
         "{\\rtf1{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png + "}}",
         "[img 3x2]"},
        {"shape picture, not its alternative",
         "{\\rtf1{\\*\\shppict{\\pict\\pngblip " + pngHex +
             "}}{\\nonshppict{\\pict\\wmetafile8 0102}}}",
         "[img 3x2]"},
        {"metafile", "{\\rtf1 a{\\pict\\wmetafile8\\picw3\\pich2 0102030405}b}", "ab"},
        {"damaged picture data", "{\\rtf1 a{\\pict\\pngblip 89504e47zz0d0a}b}", "ab"},
        {"picture too large", "{\\rtf1 a{\\pict\\pngblip " + hugePngHeader().toHex() + "}b}", "ab"},
        {"pictures past the document's budget",
         "{\\rtf1{\\pict\\pngblip " + bigHex + "}{\\pict\\pngblip " + bigHex + "}}",
         "[img 3000x3000]"},
    });
}

TEST(RichTextReader, ReadsWhatItCanOfDamagedInput)
{
    // Numbers out of range are clamped, not refused: the indent stops at -2112 pixels, which is
    // -31680 twips, and the font size stays between 1 and 1638 points. The skip count stops at 16,
    // so a to p vanish and q is the first letter left. Groups past the nesting limit lose their
    // content but are still counted, which is why the b after 100000 closing braces is read again.
    expectReads({
        {"extra closing brace", "{\\rtf1 a}b}", "a"},
        {"missing closing braces", "{\\rtf1 a{\\b b", "a[b:b]"},
        {"cut in a control word", "{\\rtf1 ab\\pa", "ab"},
        {"cut after a backslash", "{\\rtf1 ab\\", "ab"},
        {"cut in a hex byte", "{\\rtf1 ab\\'4", "ab"},
        {"bad hex byte", "{\\rtf1 a\\'zzb}", "azzb"},
        {"only the opening", "{\\rtf", ""},
        {"absurd numbers", "{\\rtf1\\fs99999999999999999999 x\\fs-5 y\\li-99999999999 z}",
         "<li-2112>[1638pt:x][1pt:yz]"},
        {"absurd unicode", "{\\rtf1 a\\u99999999999 xb}", "ab"},
        {"absurd unicode skip", "{\\rtf1\\uc99999 \\u233 abcdefghijklmnopqrstuvwxyz}",
         "éqrstuvwxyz"},
        {"binary length past the end", "{\\rtf1 a\\bin999999999 xyz}", "a"},
        {"colour and font indexes out of range",
         "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf99\\f7 x\\highlight-4 y}", "xy"},
        {"long control word", "{\\rtf1 \\" + QByteArray(1000, 'a') + " x}", "x"},
        {"ignorable mark before text", "{\\rtf1 a\\*b}", "ab"},
        {"nesting within the limit",
         "{\\rtf1 a" + QByteArray(200, '{') + "\\b x" + QByteArray(200, '}') + "b}", "a[b:x]b"},
        {"nesting past the limit",
         "{\\rtf1 a" + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "b}", "ab"},
        {"deep nesting cut short", "{\\rtf1 a" + QByteArray(100000, '{') + "x", "a"},
    });
}

// Random damage to a file that uses every feature must never crash or hang the reader; how long
// the 2000 rounds take is richtext_bench's to say (BM_RandomDamage).
TEST(RichTextReader, SurvivesRandomDamage)
{
    const QByteArray png = encoded(filled(3, 2), "PNG").toHex();
    const QByteArray sample =
        R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Arial;}{\f1\fcharset2 Symbol;}})"
        R"({\colortbl;\red255\green0\blue0;}{\stylesheet{\s0 Normal;}}{\info{\title t}})"
        R"(\pard\qc\li720\sb120{\b\i\ul\cf1\fs28 Title}\par\pard{\listtext\f1\'b7\tab}Item \u8364?\'e9)"
        R"(\line\tab{\field{\*\fldinst x}{\fldrslt y}}\trowd\cellx100\intbl a\cell b\cell\row{\pict\pngblip )" +
        png + "}}";
    // A fixed seed gives the same sequence on every run, so a failing round can be reproduced. The
    // generator lives outside the loop, so each round carries on from the last one.
    std::mt19937 random(20240601);
    for (int round = 0; round < 2000; ++round) {
        const QByteArray damaged = support::damaged(sample, random);
        QTextDocument document;
        platform::ReadRichText(damaged, document);
        // The reader may not produce more characters than it was given bytes. The extra 1 is the
        // final paragraph mark, which characterCount includes even for an empty document. A
        // failure prints the damaged input.
        ASSERT_LE(document.characterCount(), damaged.size() + 1) << damaged.toStdString();
    }
}

TEST(RichTextReader, DefaultTabStops)
{
    // Without \deftab the distance is RTF's default of 720 twips, 48 pixels; 1440 twips give 96.
    // Both are whole numbers, so comparing doubles exactly is sound.
    const std::pair<const char*, double> cases[] = {{"{\\rtf1 x}", 48},
                                                    {"{\\rtf1\\deftab1440 x}", 96}};
    for (auto [rtf, distance] : cases) {
        SCOPED_TRACE(rtf);
        QTextDocument document;
        platform::ReadRichText(rtf, document);
        EXPECT_EQ(document.defaultTextOption().tabStopDistance(), distance);
    }
}

TEST(RichTextReader, ReplacesWhatTheDocumentHeld)
{
    QTextDocument document;
    // Two paragraphs of old text, so that a leftover paragraph would show in the dump as well as
    // leftover words.
    document.setPlainText("old text\nsecond line");
    platform::ReadRichText(R"({\rtf1\qc new})", document);
    EXPECT_EQ(dump(document), "<center>new");
}
