// SPDX-License-Identifier: MIT
// own
#include "RichTextReader.h"
#include "RichTextCodePages.h"
#include "TextDecode.h"

// Qt
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextOption>
#include <QUrl>

// Std
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Limits that keep damaged or hostile input from costing more than its own size.
constexpr std::size_t MaxGroupDepth = 256; // deeper groups are skipped whole
constexpr int MaxWordLength = 32;          // longer control words are unknown words
constexpr std::int64_t MaxParameter = 1'000'000'000;
constexpr int MaxFontNameLength = 256;
// Applied to the font table and the colour table separately. Entries past it are dropped, and text
// that refers to them falls back to no font name or no colour.
constexpr std::size_t MaxTableEntries = 4096; // fonts and colours
constexpr qsizetype MaxPictureBytes = 32 << 20;
constexpr int MaxPictureSide = 8192;          // pixels, either way
// A budget of 16,777,216 pixels that finishPicture() draws down: one picture of 4096 by 4096 uses
// it up, and later pictures are then left out.
constexpr qint64 MaxPicturePixels = 16 << 20; // all pictures of one document together
constexpr int MaxPictureMegabytes = 128;      // decoder allocation limit
constexpr int MaxPictureGoal = 1'000'000;     // twips; the size shown is capped below
constexpr double MaxPictureShown = 32767;     // pixels, either way
constexpr int MaxUnicodeSkip = 16;
constexpr int MaxTwips = 31680; // 22 inches, more than any page
// Half-points, as \fs counts them, so the largest size is 1638 points.
constexpr int MaxHalfPoints = 3276;
constexpr double TwipsPerPixel = 15.0; // 1440 twips per inch at 96 pixels per inch

// clang-format off
enum class Kind : std::uint8_t {
    SkipDestination, FontTable, ColorTable, Picture,
    Bold, Italic, Underline, UnderlineNone, Strike, Hidden, Plain,
    Font, FontSize, Color, Highlight, Background, Super, Sub, NoSuperSub,
    Pard, Par, Line, Tab, AlignLeft, AlignCenter, AlignRight, AlignJustify,
    LeftIndent, RightIndent, FirstIndent, SpaceBefore, SpaceAfter, Cell, Row,
    Char, Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont, DefaultTab, UnicodeSkip, Unicode, Bin,
    FontCharset, FontCodePage, Red, Green, Blue, FootnoteMark,
    PictureType, PicWidth, PicHeight, PicGoalWidth, PicGoalHeight, PicScaleX, PicScaleY,
};
// clang-format on

enum class PictureFormat : std::uint8_t { Other, Png, Jpeg };

// One row of the lookup table. The value's meaning depends on the kind: for Char it is the
// character to insert, for PictureType it is a PictureFormat, and for other kinds it stays 0.
struct Keyword {
    std::string_view name;
    Kind kind;
    char16_t value = 0;
};

// Control words this reader acts on; every other word is read and ignored, as rich text asks.
// clang-format off
constexpr std::array Keywords = {
    Keyword{"annotation", Kind::SkipDestination},
    Keyword{"ansi", Kind::Ansi},
    Keyword{"ansicpg", Kind::AnsiCodePage},
    Keyword{"atnid", Kind::SkipDestination},
    Keyword{"author", Kind::SkipDestination},
    Keyword{"b", Kind::Bold},
    Keyword{"bin", Kind::Bin},
    Keyword{"bkmkend", Kind::SkipDestination},
    Keyword{"bkmkstart", Kind::SkipDestination},
    Keyword{"blue", Kind::Blue},
    Keyword{"bullet", Kind::Char, 0x2022},
    Keyword{"buptim", Kind::SkipDestination},
    Keyword{"cb", Kind::Background},
    Keyword{"cell", Kind::Cell},
    Keyword{"cf", Kind::Color},
    Keyword{"chftn", Kind::FootnoteMark},
    Keyword{"colortbl", Kind::ColorTable},
    Keyword{"comment", Kind::SkipDestination},
    Keyword{"cpg", Kind::FontCodePage},
    Keyword{"creatim", Kind::SkipDestination},
    Keyword{"datafield", Kind::SkipDestination},
    Keyword{"deff", Kind::DefaultFont},
    Keyword{"deftab", Kind::DefaultTab},
    Keyword{"dibitmap", Kind::PictureType, char16_t(PictureFormat::Other)},
    Keyword{"doccomm", Kind::SkipDestination},
    Keyword{"docvar", Kind::SkipDestination},
    Keyword{"emdash", Kind::Char, 0x2014},
    Keyword{"emfblip", Kind::PictureType, char16_t(PictureFormat::Other)},
    Keyword{"emspace", Kind::Char, 0x2003},
    Keyword{"endash", Kind::Char, 0x2013},
    Keyword{"enspace", Kind::Char, 0x2002},
    Keyword{"f", Kind::Font},
    Keyword{"falt", Kind::SkipDestination},
    Keyword{"fcharset", Kind::FontCharset},
    Keyword{"fi", Kind::FirstIndent},
    Keyword{"fldinst", Kind::SkipDestination},
    Keyword{"fonttbl", Kind::FontTable},
    Keyword{"footer", Kind::SkipDestination},
    Keyword{"footerf", Kind::SkipDestination},
    Keyword{"footerl", Kind::SkipDestination},
    Keyword{"footerr", Kind::SkipDestination},
    Keyword{"footnote", Kind::SkipDestination},
    Keyword{"fs", Kind::FontSize},
    Keyword{"ftncn", Kind::SkipDestination},
    Keyword{"ftnsep", Kind::SkipDestination},
    Keyword{"ftnsepc", Kind::SkipDestination},
    Keyword{"green", Kind::Green},
    Keyword{"header", Kind::SkipDestination},
    Keyword{"headerf", Kind::SkipDestination},
    Keyword{"headerl", Kind::SkipDestination},
    Keyword{"headerr", Kind::SkipDestination},
    Keyword{"highlight", Kind::Highlight},
    Keyword{"i", Kind::Italic},
    Keyword{"info", Kind::SkipDestination},
    Keyword{"jpegblip", Kind::PictureType, char16_t(PictureFormat::Jpeg)},
    Keyword{"keywords", Kind::SkipDestination},
    Keyword{"ldblquote", Kind::Char, 0x201C},
    Keyword{"li", Kind::LeftIndent},
    Keyword{"lin", Kind::LeftIndent},
    Keyword{"line", Kind::Line},
    Keyword{"listoverridetable", Kind::SkipDestination},
    Keyword{"listtable", Kind::SkipDestination},
    Keyword{"lquote", Kind::Char, 0x2018},
    Keyword{"mac", Kind::Mac},
    Keyword{"macpict", Kind::PictureType, char16_t(PictureFormat::Other)},
    Keyword{"nestcell", Kind::Cell},
    Keyword{"nestrow", Kind::Row},
    Keyword{"nonshppict", Kind::SkipDestination},
    Keyword{"nosupersub", Kind::NoSuperSub},
    Keyword{"objdata", Kind::SkipDestination},
    Keyword{"operator", Kind::SkipDestination},
    Keyword{"page", Kind::Par},
    Keyword{"par", Kind::Par},
    Keyword{"pard", Kind::Pard},
    Keyword{"pc", Kind::Pc},
    Keyword{"pca", Kind::Pca},
    Keyword{"pich", Kind::PicHeight},
    Keyword{"pichgoal", Kind::PicGoalHeight},
    Keyword{"picscalex", Kind::PicScaleX},
    Keyword{"picscaley", Kind::PicScaleY},
    Keyword{"pict", Kind::Picture},
    Keyword{"picw", Kind::PicWidth},
    Keyword{"picwgoal", Kind::PicGoalWidth},
    Keyword{"plain", Kind::Plain},
    Keyword{"pmmetafile", Kind::PictureType, char16_t(PictureFormat::Other)},
    Keyword{"pn", Kind::SkipDestination},
    Keyword{"pngblip", Kind::PictureType, char16_t(PictureFormat::Png)},
    Keyword{"printim", Kind::SkipDestination},
    Keyword{"qc", Kind::AlignCenter},
    Keyword{"qj", Kind::AlignJustify},
    Keyword{"ql", Kind::AlignLeft},
    Keyword{"qmspace", Kind::Char, 0x2005},
    Keyword{"qr", Kind::AlignRight},
    Keyword{"rdblquote", Kind::Char, 0x201D},
    Keyword{"red", Kind::Red},
    Keyword{"revtbl", Kind::SkipDestination},
    Keyword{"revtim", Kind::SkipDestination},
    Keyword{"ri", Kind::RightIndent},
    Keyword{"rin", Kind::RightIndent},
    Keyword{"row", Kind::Row},
    Keyword{"rquote", Kind::Char, 0x2019},
    Keyword{"rsidtbl", Kind::SkipDestination},
    Keyword{"sa", Kind::SpaceAfter},
    Keyword{"sb", Kind::SpaceBefore},
    Keyword{"sect", Kind::Par},
    Keyword{"strike", Kind::Strike},
    Keyword{"striked", Kind::Strike},
    Keyword{"stylesheet", Kind::SkipDestination},
    Keyword{"sub", Kind::Sub},
    Keyword{"subject", Kind::SkipDestination},
    Keyword{"super", Kind::Super},
    Keyword{"tab", Kind::Tab},
    Keyword{"tc", Kind::SkipDestination},
    Keyword{"template", Kind::SkipDestination},
    Keyword{"title", Kind::SkipDestination},
    Keyword{"txe", Kind::SkipDestination},
    Keyword{"u", Kind::Unicode},
    Keyword{"uc", Kind::UnicodeSkip},
    Keyword{"ul", Kind::Underline},
    Keyword{"uld", Kind::Underline},
    Keyword{"uldash", Kind::Underline},
    Keyword{"uldashd", Kind::Underline},
    Keyword{"uldashdd", Kind::Underline},
    Keyword{"uldb", Kind::Underline},
    Keyword{"ulhwave", Kind::Underline},
    Keyword{"ulldash", Kind::Underline},
    Keyword{"ulnone", Kind::UnderlineNone},
    Keyword{"ulth", Kind::Underline},
    Keyword{"ulthd", Kind::Underline},
    Keyword{"ulthdash", Kind::Underline},
    Keyword{"ulw", Kind::Underline},
    Keyword{"ulwave", Kind::Underline},
    Keyword{"userprops", Kind::SkipDestination},
    Keyword{"v", Kind::Hidden},
    Keyword{"wbitmap", Kind::PictureType, char16_t(PictureFormat::Other)},
    Keyword{"wmetafile", Kind::PictureType, char16_t(PictureFormat::Other)},
    Keyword{"xe", Kind::SkipDestination},
    Keyword{"xmlnstbl", Kind::SkipDestination},
    Keyword{"zwj", Kind::Char, 0x200D},
    Keyword{"zwnj", Kind::Char, 0x200C},
};
// clang-format on

static_assert(std::ranges::is_sorted(Keywords, {}, &Keyword::name), "looked up by binary search");

// Binary search, so the table must stay sorted by name. lower_bound gives the first name not less
// than the one sought, hence the equality test: "fonttb" lands on "fonttbl" and is rejected. The
// match is case-sensitive. The pointer refers to the static table and stays valid.
const Keyword* findKeyword(std::string_view name)
{
    auto it = std::ranges::lower_bound(Keywords, name, {}, &Keyword::name);
    return it != Keywords.end() && it->name == name ? &*it : nullptr;
}

// Where the content of a group goes. A nested group starts with its parent's destination, so
// everything inside a skipped group is skipped too unless the group ends.
enum class Destination : std::uint8_t { Text, Skip, FontTable, ColorTable, Picture };
enum class Vertical : std::uint8_t { Normal, Super, Sub };
enum class Align : std::uint8_t { Left, Center, Right, Justify };

// Besides marking a symbol font, its negative serves as a made-up code page, which sends bytes to
// decodeSymbol() instead of DecodeCodePage().
constexpr int SymbolCharset = 2;

// Character properties in force at one point of the stream. The comparison decides whether new
// text joins the last run or starts another, so a property added here splits runs by itself.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    Vertical vertical = Vertical::Normal;
    // -1 stands for the document's default font, which fontFor() resolves at lookup time.
    int font = -1;
    int halfPoints = 24;
    // An index into the colour table, like highlight below. 0 means no explicit colour, and so
    // does any index outside the table.
    int color = 0;
    int highlight = 0;
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    Align align = Align::Left;
    int left = 0; // twips, as are the four below
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
};

// What a brace group saves and restores. Opening a group copies the parent's state and closing it
// drops the copy, so a change made inside a group ends with it.
struct GroupState {
    Destination destination = Destination::Text;
    CharProps chars;
    ParaProps para;
    int unicodeSkip = 1;
};

struct FontEntry {
    QString name;
    int charset = -1;
    int codePage = 0;
};

// A stretch of one paragraph with uniform properties, holding either text or a single picture.
// Runs are gathered first and go into the document when the paragraph ends.
struct Run {
    CharProps props;
    QString text;
    int image = -1; // index into the reader's pictures, or -1 for text
};

struct Picture {
    PictureFormat format = PictureFormat::Other;
    int width = 0; // pixels as the file states them; used when no goal size is given
    int height = 0;
    int goalWidth = 0; // twips
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray data;
    // The first hexadecimal digit of a byte whose second digit has not arrived, or -1 when none is
    // waiting.
    int pendingNibble = -1;
    // Once set, further data is ignored and the picture is dropped when its group closes.
    bool tooBig = false;
};

// A decoded picture with the size to show it at, in pixels, which can differ from the image's own
// size.
struct PlacedPicture {
    QImage image;
    QSizeF size;
};

// Clamps while still in 64 bits, so the narrowing to int cannot lose anything.
int clampTo(std::int64_t value, int low, int high)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

// Returns -1 for anything that is not a hexadecimal digit. control() gives up on the byte then,
// while pictureHex() just passes over the character.
int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// ASCII only, whatever the locale. Upper-case letters count as part of a control word, although
// the table holds lower-case names only, so such words are unknown.
bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Characters that would end a paragraph or stand for an object inside a document are not
// text: C0 controls, the paragraph separator, the object mark and the frame marks.
bool isStructural(char16_t u)
{
    // Tab, line feed and carriage return are below 0x20 and so count as structural. A caller that
    // wants to keep them must let them through before asking. The line separator 0x2028 is not
    // covered, so a caller that refuses it must test for it separately.
    return u < 0x20 || u == 0x2029 || u == 0xFFFC || (u >= 0xFDD0 && u <= 0xFDEF);
}

// Text as a paragraph may hold it: tabs and line breaks stay.
QString paragraphText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c == u'\t' || c == QChar::LineSeparator || !isStructural(c.unicode()))
            out.append(c);
    return out;
}

// A font name keeps no control characters or breaks at all.
QString nameText(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (!isStructural(c.unicode()) && c != QChar::LineSeparator)
            out.append(c);
    return out;
}

// Plain text keeps its line ends, which make the paragraphs.
QString plainText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator ||
            !isStructural(c.unicode()))
            out.append(c);
    return out;
}

// Reads one rich-text stream into a document. Groups live on an explicit stack, so no
// input, however deeply nested, makes the reader recurse; every loop consumes input.
class Reader {
public:
    // The byte view is not copied, so the bytes must outlive the reader. The document must be
    // empty, because the first paragraph takes over its existing block instead of adding one.
    Reader(QByteArrayView bytes, QTextDocument& document)
        : m_in(bytes), m_document(document), m_cursor(&document)
    {
    }

    // Runs the parse: step() takes one token at a time and changes the group stack, text gathers
    // as runs, and each paragraph end writes the runs through the cursor. Meant to be called once,
    // since the position, tables and finished flag are never reset.
    void read()
    {
        while (m_pos < m_in.size() && !m_finished)
            step();
        // Input can stop in the middle of a group. The waiting bytes need that group's font to be
        // decoded, so they are flushed before the open groups are closed.
        flushBytes();
        while (!m_stack.empty())
            closeGroup();
        // Writers end every paragraph with \par, so what follows the last one is a paragraph
        // only if it holds something.
        if (!m_runs.empty() || m_firstBlock)
            emitParagraph();
        // Tab stops are an option of the whole document, so the value last read applies to all of
        // it. The starting 720 twips give 48 pixels.
        QTextOption option = m_document.defaultTextOption();
        option.setTabStopDistance(m_defaultTab / TwipsPerPixel);
        m_document.setDefaultTextOption(option);
    }

private:
    // Read as unsigned, because char may be signed and a byte such as 0xE9 would then compare as
    // negative.
    unsigned char at(qsizetype i) const { return static_cast<unsigned char>(m_in[i]); }
    // Needs an open group. Callers reach it after destination() has answered something other than
    // Skip, or after testing the stack themselves.
    GroupState& top() { return m_stack.back(); }
    // Answers Skip both for groups nested past the limit and when no group is open, so callers
    // need not test for either case.
    Destination destination() const
    {
        return m_overflow > 0 || m_stack.empty() ? Destination::Skip : m_stack.back().destination;
    }

    void step()
    {
        const unsigned char c = at(m_pos);
        if (c == '{') {
            ++m_pos;
            // The bytes must be decoded before the stack changes, because their code page comes
            // from the font of the current group. The closing brace below needs the same order.
            flushBytes();
            m_skipChars = 0;
            m_ignorablePending = false;
            openGroup();
        } else if (c == '}') {
            ++m_pos;
            flushBytes();
            m_skipChars = 0;
            m_ignorablePending = false;
            closeGroup();
        } else if (c == '\\') {
            ++m_pos;
            control();
        } else {
            ++m_pos;
            if (c == '\r' || c == '\n')
                return;
            m_ignorablePending = false;
            character(c);
        }
    }

    void openGroup()
    {
        // Groups past the limit are counted instead of stored, so that their closing braces can be
        // matched. With 256 groups open, the next brace sets the count to 1, and its closing brace
        // brings it back to 0.
        if (m_overflow > 0 || m_stack.size() >= MaxGroupDepth) {
            ++m_overflow;
            return;
        }
        // The new group inherits everything, its destination included. Control words then change
        // the copy and not the parent.
        m_stack.push_back(m_stack.empty() ? GroupState{} : m_stack.back());
    }

    void closeGroup()
    {
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.empty())
            return;
        const Destination closed = m_stack.back().destination;
        // The state of the outermost group is kept, since a last paragraph without \par is written
        // after the stack is empty and still needs its formatting.
        if (m_stack.size() == 1)
            m_lastState = m_stack.back();
        m_stack.pop_back();
        const Destination now = m_stack.empty() ? Destination::Text : m_stack.back().destination;
        // Stores a font whose name was not ended by a semicolon. After a semicolon the font is
        // already stored and this does nothing.
        if (closed == Destination::FontTable)
            commitFont();
        // Groups nested in a picture inherit its destination, so the picture is finished only when
        // the parent is no longer part of it.
        if (closed == Destination::Picture && now != Destination::Picture)
            finishPicture();
        // Whatever follows the closing brace of the outermost group is not part of the file.
        if (m_stack.empty())
            m_finished = true;
    }

    // A backslash has been read: a control word, a control symbol or a hexadecimal byte.
    void control()
    {
        // A backslash as the last byte of the input is dropped.
        if (m_pos >= m_in.size())
            return;
        const unsigned char c = at(m_pos);
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++m_pos;
        // Two hexadecimal digits must follow. When one is missing, the sequence yields nothing and
        // reading goes on at the character that did not fit.
        if (c == '\'') {
            int value = 0;
            for (int i = 0; i < 2; ++i) {
                const int digit = m_pos < m_in.size() ? hexValue(at(m_pos)) : -1;
                if (digit < 0)
                    return;
                value = value * 16 + digit;
                ++m_pos;
            }
            m_ignorablePending = false;
            // byte() does its own skip test, so a whole \'hh counts as one replacement character.
            byte(static_cast<unsigned char>(value));
            return;
        }
        // Only noted here. The control word that follows decides whether the group is skipped.
        if (c == '*') {
            m_ignorablePending = true;
            return;
        }
        m_ignorablePending = false;
        // A symbol counts as one replacement character. Past this point the skip count is zero, so
        // the second test inside character() cannot drop an escaped brace or backslash.
        if (skipOne())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}': character(c); break;
        case '~': text(QChar(0x00A0)); break;
        case '_': text(QChar(0x2011)); break;
        case '-': text(QChar(0x00AD)); break;
        case '\t': text(QChar(u'\t')); break;
        case '\r':
        case '\n':
            // A backslash before a line end means the same as \par. With CR LF the CR ends the
            // paragraph, and the LF is then read as a bare line end and ignored, so there is one
            // paragraph and not two.
            flushBytes();
            if (destination() == Destination::Text)
                endParagraph();
            break;
        default: break;
        }
    }

    void controlWord()
    {
        // Not terminated by a null. The view made below carries the length. Letters past the limit
        // are still consumed, so the rest of an overlong word does not turn up as text.
        char name[MaxWordLength + 1];
        int length = 0;
        bool tooLong = false;
        while (m_pos < m_in.size() && isLetter(at(m_pos))) {
            if (length < MaxWordLength)
                name[length++] = static_cast<char>(at(m_pos));
            else
                tooLong = true;
            ++m_pos;
        }
        bool hasParameter = false;
        bool negative = false;
        std::int64_t parameter = 0;
        // A minus sign belongs to the word only when a digit follows. In "\b-x" it stays in the
        // input and is read as text.
        if (m_pos + 1 < m_in.size() && at(m_pos) == '-' && isDigit(at(m_pos + 1))) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && isDigit(at(m_pos))) {
            hasParameter = true;
            // Capped at every digit, so a long row of digits cannot overflow: the largest
            // intermediate value is about ten thousand million, well within 64 bits.
            parameter = std::min(parameter * 10 + (at(m_pos) - '0'), MaxParameter);
            ++m_pos;
        }
        if (negative)
            parameter = -parameter;
        // One space ends the word and is part of it. A second space is text.
        if (m_pos < m_in.size() && at(m_pos) == ' ')
            ++m_pos;

        const std::string_view word(name, static_cast<std::size_t>(length));
        const Keyword* keyword = tooLong ? nullptr : findKeyword(word);
        // Handled before the skip and ignorable tests, because the raw bytes after \bin must be
        // stepped over wherever it stands. They may contain braces and backslashes, which would
        // otherwise upset the group count.
        if (keyword && keyword->kind == Kind::Bin) {
            binary(hasParameter ? std::max<std::int64_t>(parameter, 0) : 0);
            return;
        }
        // Tested before the word is acted on, so a word this reader knows is skipped as well when
        // \* precedes it. For shppict the destination stays as it was, and the picture group
        // inside is read. Its twin, nonshppict, is skipped through the table, so the same picture
        // is not shown twice.
        if (m_ignorablePending) {
            m_ignorablePending = false;
            // An ignorable destination this reader does not show; a shape's picture it does.
            if (word != "shppict" && !m_stack.empty() && m_overflow == 0)
                top().destination = Destination::Skip;
            return;
        }
        // A control word counts as one replacement character too, and is then not acted on.
        if (skipOne())
            return;
        // Bytes gathered so far belong to the properties before this word. In "\'e9\f1" the byte
        // must be decoded with the old font, so it is flushed before the font changes.
        flushBytes();
        if (keyword && destination() != Destination::Skip)
            apply(*keyword, hasParameter, parameter);
    }

    // A \uN replacement or other character to drop after \uN; braces end the skipping.
    bool skipOne()
    {
        // Consumes one from the count set by unicode(), and returns true when the caller must drop
        // its character. Asking has this side effect, so a token must not ask again after a true
        // answer.
        if (m_skipChars <= 0)
            return false;
        --m_skipChars;
        return true;
    }

    void binary(std::int64_t count)
    {
        // A count larger than the rest of the input is cut to what is left. The position moves on
        // even when the bytes are not picture data.
        const qsizetype length =
            static_cast<qsizetype>(std::min<std::int64_t>(count, m_in.size() - m_pos));
        if (destination() == Destination::Picture)
            pictureBytes(m_in.sliced(m_pos, length));
        m_pos += length;
    }

    void apply(const Keyword& keyword, bool hasParameter, std::int64_t parameter)
    {
        // A toggle word without a number switches on: \b and \b1 give bold, \b0 ends it.
        const bool on = !hasParameter || parameter != 0;
        // A first, wide clamp of 3,168,000 either way makes the value an int while leaving room
        // for code page numbers, UTF-16 units and picture sizes. Narrower limits are applied where
        // each value is used.
        const int value = clampTo(parameter, -MaxTwips * 100, MaxTwips * 100);
        GroupState& state = top();
        switch (state.destination) {
        case Destination::Text: applyText(keyword, on, hasParameter, value); return;
        // Here \f starts the definition of a font instead of selecting one, and the words after it
        // describe the font in m_font until it is committed.
        case Destination::FontTable:
            if (keyword.kind == Kind::Font && hasParameter)
                startFont(value);
            else if (keyword.kind == Kind::FontCharset)
                m_font.charset = value;
            else if (keyword.kind == Kind::FontCodePage)
                m_font.codePage = value;
            else if (keyword.kind == Kind::Unicode && hasParameter)
                unicode(value);
            else if (keyword.kind == Kind::UnicodeSkip)
                state.unicodeSkip = std::clamp(value, 0, MaxUnicodeSkip);
            return;
        case Destination::ColorTable:
            if (keyword.kind == Kind::Red)
                m_red = std::clamp(value, 0, 255);
            else if (keyword.kind == Kind::Green)
                m_green = std::clamp(value, 0, 255);
            else if (keyword.kind == Kind::Blue)
                m_blue = std::clamp(value, 0, 255);
            else
                return;
            // Distinguishes a black entry, which names its parts as 0, from an empty entry, which
            // names none and stands for the automatic colour.
            m_colorStarted = true;
            return;
        case Destination::Picture: applyPicture(keyword, value); return;
        case Destination::Skip: return;
        }
    }

    void applyText(const Keyword& keyword, bool on, bool hasParameter, int value)
    {
        GroupState& state = top();
        CharProps& chars = state.chars;
        ParaProps& para = state.para;
        const int twips = std::clamp(value, -MaxTwips, MaxTwips);
        switch (keyword.kind) {
        case Kind::SkipDestination: state.destination = Destination::Skip; break;
        case Kind::FontTable:
            // The half-built font is reset, but fonts already stored stay, so a second font table
            // adds to the first or replaces single entries.
            state.destination = Destination::FontTable;
            m_font = {};
            m_fontId = -1;
            break;
        case Kind::ColorTable:
            state.destination = Destination::ColorTable;
            m_colorStarted = false;
            m_red = m_green = m_blue = 0;
            break;
        case Kind::Picture:
            state.destination = Destination::Picture;
            m_picture = {};
            break;
        case Kind::Bold: chars.bold = on; break;
        case Kind::Italic: chars.italic = on; break;
        case Kind::Underline: chars.underline = on; break;
        case Kind::UnderlineNone: chars.underline = false; break;
        case Kind::Strike: chars.strike = on; break;
        case Kind::Hidden: chars.hidden = on; break;
        // Back to the defaults: no styles, no colours, 12 points and the document's default font.
        // Paragraph properties are untouched, just as \pard below leaves the character properties
        // alone.
        case Kind::Plain: chars = CharProps{.font = m_defaultFont}; break;
        case Kind::Font:
            if (hasParameter)
                chars.font = value;
            break;
        case Kind::FontSize:
            // \fs24 means 12 points. The lower limit of 2 keeps the size at one point or more.
            chars.halfPoints = hasParameter ? std::clamp(value, 2, MaxHalfPoints) : 24;
            break;
        case Kind::Color: chars.color = value; break;
        // Both words set the same property, so whichever comes last wins.
        case Kind::Highlight:
        case Kind::Background: chars.highlight = value; break;
        case Kind::Super: chars.vertical = Vertical::Super; break;
        case Kind::Sub: chars.vertical = Vertical::Sub; break;
        case Kind::NoSuperSub: chars.vertical = Vertical::Normal; break;
        case Kind::Pard: para = {}; break;
        case Kind::Par: endParagraph(); break;
        case Kind::Line: text(QChar(QChar::LineSeparator)); break;
        case Kind::Tab: text(QChar(u'\t')); break;
        case Kind::AlignLeft: para.align = Align::Left; break;
        case Kind::AlignCenter: para.align = Align::Center; break;
        case Kind::AlignRight: para.align = Align::Right; break;
        case Kind::AlignJustify: para.align = Align::Justify; break;
        case Kind::LeftIndent: para.left = twips; break;
        case Kind::RightIndent: para.right = twips; break;
        case Kind::FirstIndent: para.first = twips; break;
        // Negative spacing is raised to zero, while the indents above may be negative.
        case Kind::SpaceBefore: para.before = std::max(twips, 0); break;
        case Kind::SpaceAfter: para.after = std::max(twips, 0); break;
        // A cell ends with a tab, also after the last cell of a row. endRow() takes that one off
        // again.
        case Kind::Cell: text(QChar(u'\t')); break;
        case Kind::Row: endRow(); break;
        case Kind::Char: text(QChar(keyword.value)); break;
        // The notes themselves are skipped, but the reference to one shows the note's number.
        case Kind::FootnoteMark: text(QString::number(++m_footnotes)); break;
        case Kind::Ansi: m_codePage = 1252; break;
        case Kind::Mac: m_codePage = 10000; break;
        case Kind::Pc: m_codePage = 437; break;
        case Kind::Pca: m_codePage = 850; break;
        case Kind::AnsiCodePage:
            if (hasParameter)
                m_codePage = value;
            break;
        case Kind::DefaultFont:
            if (hasParameter) {
                m_defaultFont = value;
                // The current group began before the default was known. Its unset font is filled
                // in, and a font already chosen is kept.
                if (chars.font < 0)
                    chars.font = value;
            }
            break;
        case Kind::DefaultTab:
            // A tab width of zero or less is ignored and the earlier one stays.
            if (hasParameter && value > 0)
                m_defaultTab = std::min(value, MaxTwips);
            break;
        case Kind::UnicodeSkip: state.unicodeSkip = std::clamp(value, 0, MaxUnicodeSkip); break;
        case Kind::Unicode:
            if (hasParameter)
                unicode(value);
            break;
        default: break;
        }
    }

    void applyPicture(const Keyword& keyword, int value)
    {
        const int size = std::clamp(value, 0, 0x7FFF);
        switch (keyword.kind) {
        // The table entry carries the format as its value, so one kind serves all the picture
        // words.
        case Kind::PictureType: m_picture.format = PictureFormat(keyword.value); break;
        case Kind::PicWidth: m_picture.width = size; break;
        case Kind::PicHeight: m_picture.height = size; break;
        case Kind::PicGoalWidth: m_picture.goalWidth = std::clamp(value, 0, MaxPictureGoal); break;
        case Kind::PicGoalHeight:
            m_picture.goalHeight = std::clamp(value, 0, MaxPictureGoal);
            break;
        // A percentage from 1 to 1000. The lower limit keeps a scale of 0 from shrinking the
        // picture to nothing.
        case Kind::PicScaleX: m_picture.scaleX = std::clamp(value, 1, 1000); break;
        case Kind::PicScaleY: m_picture.scaleY = std::clamp(value, 1, 1000); break;
        case Kind::UnicodeSkip: top().unicodeSkip = std::clamp(value, 0, MaxUnicodeSkip); break;
        default: break;
        }
    }

    // \uN: a UTF-16 unit, written signed; the next \ucN characters are its stand-in for old
    // readers.
    void unicode(int value)
    {
        if (value < 0)
            value += 0x10000;
        if (value >= 0 && value <= 0xFFFF)
            text(QChar(char16_t(value)));
        // Set even when the value was out of range, since the replacement characters follow all
        // the same.
        m_skipChars = top().unicodeSkip;
    }

    // One unescaped byte of the stream.
    void character(unsigned char c)
    {
        if (skipOne())
            return;
        switch (destination()) {
        case Destination::Text:
            // A high byte has no meaning until its code page is known, and it may be part of a
            // longer sequence, so it waits in m_bytes. ASCII goes straight to text(), which first
            // flushes the waiting bytes and so keeps the order.
            if (c >= 0x80)
                m_bytes.append(static_cast<char>(c));
            else if (c >= 0x20 || c == '\t')
                text(QChar(c));
            return;
        case Destination::FontTable:
            // The semicolon ends the font's name and does not belong to it.
            if (c == ';') {
                flushBytes();
                commitFont();
            } else if (c >= 0x80) {
                m_bytes.append(static_cast<char>(c));
            } else if (c >= 0x20) {
                text(QChar(c));
            }
            return;
        case Destination::ColorTable:
            // Only the semicolons matter here. The parts of the colour arrive as control words.
            if (c == ';')
                commitColor();
            return;
        case Destination::Picture: {
            const char raw = static_cast<char>(c);
            pictureHex(QByteArrayView(&raw, 1));
            return;
        }
        case Destination::Skip: return;
        }
    }

    // A byte given as \'hh; consecutive ones are decoded together so that multi-byte code pages
    // work.
    void byte(unsigned char b)
    {
        if (skipOne())
            return;
        // Elsewhere an escaped byte is dropped. Picture data in particular is taken from plain
        // hexadecimal digits and \bin, not from escapes.
        const Destination d = destination();
        if (d == Destination::Text || d == Destination::FontTable)
            m_bytes.append(static_cast<char>(b));
    }

    // Picks the code page for waiting bytes: the font's own \cpg first, then the one its character
    // set implies, then the document's. Inside the font table the font being defined is asked,
    // because its name may be written in its own code page.
    int currentCodePage() const
    {
        if (m_stack.empty())
            return m_codePage;
        if (m_stack.back().destination == Destination::FontTable)
            return m_font.codePage > 0 ? m_font.codePage : codePageOfCharset(m_font.charset);
        const FontEntry* font = fontFor(m_stack.back().chars.font);
        if (!font)
            return m_codePage;
        return font->codePage > 0 ? font->codePage : codePageOfCharset(font->charset);
    }

    int codePageOfCharset(int charset) const
    {
        // Returned as a negative number to tell flushBytes() that no code page applies.
        if (charset == SymbolCharset)
            return -SymbolCharset;
        const int page = CodePageOfCharset(charset);
        return page > 0 ? page : m_codePage;
    }

    // Must run before anything that changes the group, the font or the paragraph, since the bytes
    // are decoded with the state in force at this moment.
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const int page = currentCodePage();
        QString decoded =
            page == -SymbolCharset ? decodeSymbol(m_bytes) : DecodeCodePage(page, m_bytes);
        // Cleared before text() is called, because text() flushes first and would otherwise come
        // back here with the same bytes without end.
        m_bytes.clear();
        text(decoded);
    }

    // Symbol fonts draw bullets and card suits at these bytes; as Unicode they show in any font.
    static QString decodeSymbol(const QByteArray& bytes)
    {
        QString out;
        for (char c : bytes) {
            switch (static_cast<unsigned char>(c)) {
            case 0xB7: out.append(QChar(0x2022)); break;
            case 0xA7: out.append(QChar(0x2663)); break;
            case 0xA8: out.append(QChar(0x2666)); break;
            case 0xA9: out.append(QChar(0x2665)); break;
            case 0xAA: out.append(QChar(0x2660)); break;
            default: out.append(DecodeWindows1252(QByteArray(1, c))); break;
            }
        }
        return out;
    }

    void text(const QString& s)
    {
        // Bytes read before this text come first.
        flushBytes();
        switch (destination()) {
        case Destination::Text: {
            const CharProps& props = top().chars;
            const QString clean = paragraphText(s);
            // Hidden text is discarded and not stored with a flag, so it cannot be recovered from
            // the document.
            if (props.hidden || clean.isEmpty())
                return;
            // A new run starts at the beginning of a paragraph, after a picture and when the
            // properties change. Otherwise the text is added to the last run, so that single
            // characters do not make a run each.
            if (m_runs.empty() || m_runs.back().image >= 0 || !(m_runs.back().props == props))
                m_runs.push_back(Run{props, {}, -1});
            m_runs.back().text.append(clean);
            return;
        }
        case Destination::FontTable:
            // The name may arrive in several pieces. Each is cut to the room left, so the total
            // stays within the limit.
            if (m_font.name.size() < MaxFontNameLength)
                m_font.name.append(nameText(s).left(MaxFontNameLength - m_font.name.size()));
            return;
        default: return;
        }
    }

    void text(QChar c) { text(QString(c)); }

    void startFont(int id)
    {
        // Stores a font that was still open, for tables that list fonts without a semicolon or a
        // group around each.
        commitFont();
        m_fontId = id;
    }

    void commitFont()
    {
        // An id of -1 means no font was started, and nothing is stored. A full table takes no new
        // ids but still lets an existing one be redefined.
        if (m_fontId >= 0 && (m_fonts.size() < MaxTableEntries || m_fonts.contains(m_fontId))) {
            m_font.name = m_font.name.trimmed();
            m_fonts[m_fontId] = m_font;
        }
        m_fontId = -1;
        m_font = {};
    }

    void commitColor()
    {
        // Entries are numbered by position. In "{\colortbl;\red255;}" the first semicolon stores
        // an invalid colour as entry 0 and the second stores red as entry 1, so \cf1 gives red.
        if (m_colors.size() < qsizetype(MaxTableEntries))
            m_colors.append(m_colorStarted ? QColor(m_red, m_green, m_blue) : QColor());
        m_colorStarted = false;
        m_red = m_green = m_blue = 0;
    }

    const FontEntry* fontFor(int id) const
    {
        // Returns null when the font is not in the table, including when no default font was
        // given. The pointer stays good while other fonts are added, as a map does not move its
        // entries.
        auto it = m_fonts.find(id < 0 ? m_defaultFont : id);
        return it == m_fonts.end() ? nullptr : &it->second;
    }

    QColor colorFor(int index) const
    {
        // Index 0 never gives a colour, even when the table's first entry has one. An invalid
        // colour tells charFormat() to leave the property unset.
        return index > 0 && index < m_colors.size() ? m_colors[index] : QColor();
    }

    void pictureHex(QByteArrayView hex)
    {
        for (char c : hex) {
            const int digit = hexValue(static_cast<unsigned char>(c));
            if (digit < 0)
                continue;
            // Digits come in one call at a time, so the first half of a byte is remembered between
            // calls: '8' is kept, then '9' completes 8 * 16 + 9 = 137, or 0x89. Spaces and other
            // characters between the two do not disturb the pair.
            if (m_picture.pendingNibble < 0) {
                m_picture.pendingNibble = digit;
                continue;
            }
            const char b = static_cast<char>(m_picture.pendingNibble * 16 + digit);
            m_picture.pendingNibble = -1;
            pictureBytes(QByteArrayView(&b, 1));
        }
    }

    void pictureBytes(QByteArrayView bytes)
    {
        if (m_picture.tooBig)
            return;
        // Past the limit the collected data is released at once, and the flag makes later calls
        // return early. A cut-off picture is not decoded.
        if (m_picture.data.size() + bytes.size() > MaxPictureBytes) {
            m_picture.tooBig = true;
            m_picture.data.clear();
            return;
        }
        m_picture.data.append(bytes);
    }

    // PNG and JPEG pictures are shown; other kinds, and pictures past the limits, are left out.
    void finishPicture()
    {
        // Moved out and then reset, so that every early return below leaves no data behind for the
        // next picture.
        Picture picture = std::move(m_picture);
        m_picture = {};
        if (picture.format == PictureFormat::Other || picture.tooBig || picture.data.isEmpty())
            return;
        // The picture's group is already off the stack, so this asks about the group around it. A
        // picture inside a skipped group is dropped here.
        if (destination() != Destination::Text)
            return;
        QBuffer buffer(&picture.data);
        buffer.open(QIODevice::ReadOnly);
        // The decoder follows the control word, not the data. Data of another kind fails to decode
        // and the picture is left out.
        QImageReader reader(&buffer, picture.format == PictureFormat::Png ? "png" : "jpeg");
        reader.setAllocationLimit(MaxPictureMegabytes);
        auto fits = [this](QSize size) {
            return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
                   qint64(size.width()) * size.height() <= m_pixelsLeft;
        };
        // The size stated in the image's header is checked before decoding, so an oversized
        // picture costs no decoding. A header without a valid size is let through, and the decoded
        // image is checked below.
        if (const QSize stated = reader.size(); stated.isValid() && !fits(stated))
            return;
        QImage image = reader.read();
        if (image.isNull() || !fits(image.size()))
            return;
        // The budget is charged with the decoded pixels, not the size shown. Pictures that were
        // rejected cost nothing.
        m_pixelsLeft -= qint64(image.width()) * image.height();
        // Width and height are settled independently: the goal size when given, otherwise the
        // image's own pixels. A goal of 2880 twips is 192 pixels, and with a scale of 50 percent
        // it is shown 96 pixels wide.
        QSizeF size(picture.goalWidth > 0 ? picture.goalWidth / TwipsPerPixel : image.width(),
                    picture.goalHeight > 0 ? picture.goalHeight / TwipsPerPixel : image.height());
        size.rwidth() = std::min(size.width() * picture.scaleX / 100.0, MaxPictureShown);
        size.rheight() = std::min(size.height() * picture.scaleY / 100.0, MaxPictureShown);
        m_pictures.push_back({std::move(image), size});
        // The run takes the properties of the surrounding group and the picture's index, which
        // holds until the paragraph is written.
        m_runs.push_back(Run{top().chars, {}, int(m_pictures.size() - 1)});
    }

    void endParagraph()
    {
        flushBytes();
        emitParagraph();
    }

    // Tables are shown as one paragraph per row, the cells parted by tabs.
    void endRow()
    {
        flushBytes();
        // The last cell's tab parts it from nothing and is removed: "a\cell b\cell\row" gathers as
        // "a", tab, "b", tab and ends as "a", tab, "b". A run left empty is removed with it.
        if (!m_runs.empty() && m_runs.back().image < 0 && m_runs.back().text.endsWith(u'\t')) {
            m_runs.back().text.chop(1);
            if (m_runs.back().text.isEmpty())
                m_runs.pop_back();
        }
        emitParagraph();
    }

    // Turns properties into a format when the paragraph is written, not when the text is read, so
    // fonts and colours are looked up in the tables as they stand by then.
    QTextCharFormat charFormat(const CharProps& props) const
    {
        QTextCharFormat format;
        // Symbol fonts' bytes are read as Unicode, which the symbol font itself may not draw.
        if (const FontEntry* font = fontFor(props.font);
            font && !font->name.isEmpty() && font->charset != SymbolCharset)
            format.setFontFamilies(QStringList{font->name});
        // Half-points become points, so odd values keep their half: 21 gives 10.5.
        format.setFontPointSize(props.halfPoints / 2.0);
        format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(props.italic);
        format.setFontUnderline(props.underline);
        format.setFontStrikeOut(props.strike);
        if (const QColor color = colorFor(props.color); color.isValid())
            format.setForeground(color);
        if (const QColor color = colorFor(props.highlight); color.isValid())
            format.setBackground(color);
        if (props.vertical == Vertical::Super)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (props.vertical == Vertical::Sub)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return format;
    }

    static QTextBlockFormat blockFormat(const ParaProps& para)
    {
        QTextBlockFormat format;
        switch (para.align) {
        case Align::Left: format.setAlignment(Qt::AlignLeft); break;
        case Align::Center: format.setAlignment(Qt::AlignHCenter); break;
        case Align::Right: format.setAlignment(Qt::AlignRight); break;
        case Align::Justify: format.setAlignment(Qt::AlignJustify); break;
        }
        // Twips become pixels: a left indent of 720 is a margin of 48. With a first-line indent of
        // -360 the first line starts 24 pixels further left, at 24, and the tab stop set below, 24
        // pixels on from there, meets the margin at 48.
        format.setLeftMargin(para.left / TwipsPerPixel);
        format.setRightMargin(para.right / TwipsPerPixel);
        format.setTextIndent(para.first / TwipsPerPixel);
        // A hanging first line has a tab stop where the other lines begin, as lists need;
        // this toolkit measures the stop from the start of the first line.
        if (para.first < 0)
            format.setTabPositions(
                {QTextOption::Tab(-para.first / TwipsPerPixel, QTextOption::LeftTab)});
        format.setTopMargin(para.before / TwipsPerPixel);
        format.setBottomMargin(para.after / TwipsPerPixel);
        return format;
    }

    // The paragraph's properties are those in force at its end, as rich text defines them.
    void emitParagraph()
    {
        // After the outermost group has closed there is no state on the stack, and the one saved
        // by closeGroup() is used instead.
        const GroupState state = m_stack.empty() ? m_lastState : m_stack.back();
        m_lastState = state;
        // The format of the paragraph's own mark, which gives an empty paragraph its height and
        // font.
        const QTextCharFormat mark = charFormat(state.chars);
        // An empty document already has one block. The first paragraph formats that block, because
        // inserting another would leave an empty line at the top.
        if (m_firstBlock) {
            m_cursor.setBlockFormat(blockFormat(state.para));
            m_cursor.setBlockCharFormat(mark);
            m_firstBlock = false;
        } else {
            m_cursor.insertBlock(blockFormat(state.para), mark);
        }
        for (const Run& run : m_runs) {
            if (run.image < 0) {
                m_cursor.insertText(run.text, charFormat(run.props));
                continue;
            }
            const PlacedPicture& picture = m_pictures[std::size_t(run.image)];
            // The number runs through the whole document. Reusing a name would replace an earlier
            // picture, since the document finds the image by this name.
            const QUrl name(QStringLiteral("rtfpicture:%1").arg(m_pictureCount++));
            m_document.addResource(QTextDocument::ImageResource, name, picture.image);
            QTextImageFormat format;
            // Starts from the run's character format, so a picture keeps properties such as raised
            // position. The name and size are set on top of it.
            format.merge(charFormat(run.props));
            format.setName(name.toString());
            format.setWidth(picture.size.width());
            format.setHeight(picture.size.height());
            m_cursor.insertImage(format);
        }
        // Both lists go together, because the runs refer to pictures by index. The document holds
        // its own reference to each image by now.
        m_runs.clear();
        m_pictures.clear();
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextDocument& m_document;
    QTextCursor m_cursor;
    bool m_firstBlock = true;
    bool m_finished = false;

    std::vector<GroupState> m_stack;
    // The state of the last paragraph written or of the outermost group at its close, whichever
    // came later.
    GroupState m_lastState;
    // The number of open groups beyond MaxGroupDepth. While it is above zero, nothing is acted on
    // and the stack does not change.
    std::size_t m_overflow = 0;
    bool m_ignorablePending = false;
    int m_skipChars = 0;
    // Bytes waiting to be decoded together. They all belong to the same font, as each change of
    // group or property flushes them first.
    QByteArray m_bytes;

    int m_codePage = 1252;
    int m_defaultFont = -1;
    int m_defaultTab = 720; // twips
    std::map<int, FontEntry> m_fonts;
    // The font being read from the table. It counts only while m_fontId is not negative.
    FontEntry m_font;
    int m_fontId = -1;
    QList<QColor> m_colors;
    bool m_colorStarted = false;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;

    Picture m_picture;
    // Pictures of the current paragraph only.
    std::vector<PlacedPicture> m_pictures;
    int m_pictureCount = 0;
    int m_footnotes = 0;
    qint64 m_pixelsLeft = MaxPicturePixels;
    std::vector<Run> m_runs;
};

} // namespace

bool IsRichText(QByteArrayView bytes)
{
    // The match is exact and at the very first byte. A file with a space or a byte order mark in
    // front is read as plain text.
    return bytes.startsWith("{\\rtf");
}

void ReadRichText(QByteArrayView bytes, QTextDocument& document)
{
    const bool undo = document.isUndoRedoEnabled();
    // Switching undo off also discards the history, so the person cannot undo back past the load.
    // The earlier setting is restored at the end.
    document.setUndoRedoEnabled(false);
    document.clear();
    if (!IsRichText(bytes)) {
        // DecodeText() turns the bytes into text, and plainText() then removes characters with a
        // structural meaning but keeps the line ends, from which setPlainText() makes the
        // paragraphs.
        document.setPlainText(plainText(DecodeText(bytes.toByteArray())));
    } else {
        QTextCursor cursor(&document);
        // Groups all insertions into one edit, so the document reports and lays out the change
        // once at the end and not for each run.
        cursor.beginEditBlock();
        Reader(bytes, document).read();
        cursor.endEditBlock();
    }
    document.setUndoRedoEnabled(undo);
}

} // namespace platform
