// SPDX-License-Identifier: MIT
// own
#include "ReadingReport.h"
#include "Accessible.h"
#include "CardPictures.h"
#include "Errors.h"
#include "FileBytes.h"
#include "Printing.h"
#include "ReadingWords.h"
#include "SpreadPicture.h"

// Qt
#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

// Std
#include <algorithm>

namespace {

constexpr double CardAspect = 96.0 / 71.0;
// The largest card pictures are three times the 71 pixels of the 1x ones.
constexpr double LargestPixels = 71.0 * 3;
constexpr double LeastPpi = 250;
const QColor MarkColour(0, 0, 160);
const QColor RuleColour(140, 140, 140);
const QColor HeadColour(90, 90, 90);

// Paragraphs about a card stand right of its picture, which is this wide, in points.
constexpr double GutterCard = 54;
constexpr double GutterGap = 12;

QFont sized(double points, bool bold = false, bool italic = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // No ligatures: "fi" stays two letters, so the PDF's text is found as it is typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

using Kind = magi::WrittenParagraph::Kind;

// Wide enough that no printer clips the head or the foot, the same on paper as in the PDF.
const QMarginsF PaperMargins(18, 15, 18, 15);

} // namespace

// Where the next thing goes on which page: the head and the foot of each page, and the body
// between them, filled from the top.
class ReadingReport::Pages {
public:
    // `total` pages in all, 0 while they are being counted.
    Pages(QPagedPaintDevice& device, QPainter& painter, const QString& head, const QString& date,
          int total)
        : pt(device.logicalDpiY() / 72.0), m_device(device), m_painter(painter), m_head(head),
          m_date(date), m_total(total)
    {
        const QRectF page(0, 0, device.width(), device.height());
        const double headHeight = QFontMetricsF(sized(8), &device).height();
        body = page.adjusted(0, headHeight + 10 * pt, 0, -(headHeight + 10 * pt));
        m_page = page;
        begin();
    }

    QPainter& painter() { return m_painter; }
    int pageCount() const { return m_number; }
    QPaintDevice* device() { return &m_device; }
    double bottom() const { return body.bottom(); }
    bool fits(double height) const { return y + height <= body.bottom() + 0.5; }
    void newPage()
    {
        m_device.newPage();
        begin();
    }
    // Starts a new page unless this much room is left on this one.
    void keep(double height)
    {
        if (!fits(height) && y > body.top())
            newPage();
    }

    // Lays a paragraph out in a column, breaking it across pages where it must but never leaving
    // a single line of it at the foot of a page or the head of the next.
    double lineHeight(const QFont& font) { return QFontMetricsF(font, &m_device).lineSpacing(); }
    // Every line of a paragraph in one font is as tall as the font's line spacing.
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        double lineHeight;
    };
    Laid layOut(const QString& text, const QFont& font, double width)
    {
        Laid laid{std::make_unique<QTextLayout>(keepCodesWhole(text), font, &m_device),
                  lineHeight(font)};
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        laid.layout->setTextOption(option);
        laid.layout->beginLayout();
        for (QTextLine line = laid.layout->createLine(); line.isValid();
             line = laid.layout->createLine())
            line.setLineWidth(width);
        laid.layout->endLayout();
        return laid;
    }
    void paragraph(const QString& text, const QFont& font, double left, double width)
    {
        Laid laid = layOut(text, font, width);
        const int lines = laid.layout->lineCount();
        int drawn = 0;
        while (drawn < lines) {
            int fit = 0;
            double height = 0;
            while (drawn + fit < lines && fits(height + laid.lineHeight)) {
                height += laid.lineHeight;
                ++fit;
            }
            const int left_over = lines - drawn - fit;
            if (left_over == 1 && fit >= 3)
                --fit; // the last line goes over with the one before it
            if (left_over > 0 && fit < 2 && y > body.top()) {
                newPage();
                continue;
            }
            fit = std::max(fit, 1);
            for (int i = drawn; i < drawn + fit; ++i) {
                QTextLine line = laid.layout->lineAt(i);
                m_painter.setPen(Qt::black);
                line.draw(&m_painter, QPointF(left, y - line.y()));
                y += laid.lineHeight;
            }
            drawn += fit;
            if (drawn < lines)
                newPage();
        }
    }
    double height(const QString& text, const QFont& font, double width)
    {
        const Laid laid = layOut(text, font, width);
        return laid.layout->lineCount() * laid.lineHeight;
    }

    const double pt;
    QRectF body;
    double y = 0;
    // Below this the last card picture on the page reaches.
    double pictureBottom = 0;

private:
    void begin()
    {
        ++m_number;
        y = body.top();
        pictureBottom = body.top();
        m_painter.setPen(HeadColour);
        m_painter.setFont(sized(8));
        const QRectF head(m_page.left(), m_page.top(), m_page.width(), body.top() - m_page.top());
        m_painter.drawText(head, int(Qt::AlignLeft | Qt::AlignTop), m_head);
        m_painter.drawText(head, int(Qt::AlignRight | Qt::AlignTop), m_date);
        m_painter.setPen(QPen(RuleColour, 0.5 * pt));
        const double rule = m_page.top() + QFontMetricsF(sized(8), &m_device).height() + 3 * pt;
        m_painter.drawLine(QPointF(m_page.left(), rule), QPointF(m_page.right(), rule));
        m_painter.setPen(HeadColour);
        const QRectF foot(m_page.left(), body.bottom(), m_page.width(),
                          m_page.bottom() - body.bottom());
        m_painter.drawText(foot, int(Qt::AlignHCenter | Qt::AlignBottom),
                           m_total > 0 ? QStringLiteral("Page %1 of %2").arg(m_number).arg(m_total)
                                       : QStringLiteral("Page %1").arg(m_number));
        m_painter.setPen(Qt::black);
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    QString m_head;
    QString m_date;
    int m_total;
    QRectF m_page;
    int m_number = 0;
};

ReadingReport::ReadingReport(WholeReading reading) : m_reading(std::move(reading))
{
    auto need = [this](int card) {
        if (card != 0 && !m_pictures.contains(card))
            m_pictures.insert(card, CardPictures::cutOut(card, 3.0));
    };
    for (const SpreadCell& cell : m_reading.cells)
        need(cell.card);
    need(m_reading.dayCard);
    for (const magi::MonthDay& day : m_reading.monthDays)
        if (day.dayCard)
            need(day.dayCard->card);
    if (m_reading.written)
        for (const magi::WrittenSection& section : m_reading.written->sections)
            for (const magi::WrittenParagraph& paragraph : section.paragraphs)
                need(paragraph.card);
}

ReadingReport ReadingReport::twoPeople(WholeReading words)
{
    ReadingReport report(std::move(words));
    report.m_spreadPages = false;
    return report;
}

QString ReadingReport::monthTitle(int year, int month)
{
    return QLocale(QLocale::English).standaloneMonthName(month) + u' ' + QString::number(year);
}

double ReadingReport::widestCard()
{
    return LargestPixels / LeastPpi * 72;
}

void ReadingReport::print(QPrinter& printer) const
{
    printer.setDocName(title());
    // The printer's own least margins win where they are wider.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    printer.setPageMargins(QMarginsF(std::max(PaperMargins.left(), least.left()),
                                     std::max(PaperMargins.top(), least.top()),
                                     std::max(PaperMargins.right(), least.right()),
                                     std::max(PaperMargins.bottom(), least.bottom())),
                           QPageLayout::Millimeter);
    platform::PrintJob(printer, [this](QPagedPaintDevice& device) { paint(device); });
    if (!printer.outputFileName().isEmpty())
        platform::announceOnFocus(QStringLiteral("Printed the reading to ") +
                                  QFileInfo(printer.outputFileName()).fileName());
}

QString ReadingReport::suggestedFileName(const QString& name)
{
    const QString plain = platform::FileNamePart(name);
    return QStringLiteral("Reading for %1.pdf")
        .arg(plain.isEmpty() ? QStringLiteral("you") : plain);
}

void ReadingReport::savePdf(const QString& fileName) const
{
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pages);
        pdf.setTitle(title());
        pdf.setCreator(QStringLiteral("Pellora"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(PaperMargins, QPageLayout::Millimeter);
        // Fine enough that a card drawn at any size keeps every pixel of its picture.
        pdf.setResolution(600);
        paint(pdf);
    }
    if (platform::ReplaceFile(fileName, pages.data()))
        throw platform::Exception(
            platform::formatMessage("Unable to write to %s", fileName.toStdString()));
    platform::announceOnFocus(QStringLiteral("Saved the reading as ") +
                              QFileInfo(fileName).fileName());
}

QString ReadingReport::title() const
{
    return QString::fromStdString(m_reading.written
                                      ? m_reading.written->title
                                      : magi::readingTitle(m_reading.name.toStdString()));
}

void ReadingReport::paint(QPagedPaintDevice& device) const
{
    // The pages are laid out once without their pictures to count them, for "Page 2 of 7".
    int total = 0;
    {
        QBuffer nowhere;
        nowhere.open(QIODevice::WriteOnly);
        QPdfWriter counter(&nowhere);
        counter.setResolution(device.logicalDpiY());
        counter.setPageLayout(device.pageLayout());
        m_counting = true;
        total = paintPages(counter, 0);
        m_counting = false;
    }
    paintPages(device, total);
}

int ReadingReport::paintPages(QPagedPaintDevice& device, int total) const
{
    QPainter painter;
    if (!painter.begin(&device))
        throw platform::Exception("Printer selected is not valid");
    // Pictures go in with their own pixels, uncompressed by lossy means.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Pages pages(device, painter, title(), QStringLiteral("Read for ") + m_reading.date, total);
    paintWords(pages);
    if (!m_spreadPages) {
        painter.end();
        return pages.pageCount();
    }
    pages.newPage();
    paintSpread(pages);
    if (!m_reading.monthDays.empty()) {
        pages.newPage();
        paintMonth(pages);
    }
    painter.end();
    return pages.pageCount();
}

void ReadingReport::drawCard(QPainter& painter, const QRectF& place, int card) const
{
    if (card == 0 || m_counting)
        return;
    painter.drawImage(place, m_pictures.value(card));
}

// The reading in words: the title and the heading across the page, and below them each card's
// paragraphs in a column right of its picture.
void ReadingReport::paintWords(Pages& pages) const
{
    const double pt = pages.pt;
    const QRectF& body = pages.body;
    const QFont title = sized(18, true);
    const QFont sectionFont = sized(13, true);
    const QFont text = sized(10);
    const QFont lead = sized(10, true);
    const QFont heading = sized(10.5, false, true);
    const double column = body.left() + (GutterCard + GutterGap) * pt;
    const double columnWidth = body.right() - column;
    const double cardWidth = GutterCard * pt;
    const double cardHeight = cardWidth * CardAspect;

    if (!m_reading.written) {
        pages.paragraph(this->title(), title, body.left(), body.width());
        pages.paragraph(QStringLiteral("The reading in words could not be written: ") +
                            m_reading.writtenError,
                        text, body.left(), body.width());
        return;
    }
    const magi::WrittenReading& written = *m_reading.written;
    pages.paragraph(QString::fromStdString(written.title), title, body.left(), body.width());
    pages.y += 4 * pt;
    // A card's lead with the paragraphs about that card after it, as tall as they stand in the
    // column: all of it starts on one page where a page holds it.
    auto group = [&](const std::vector<magi::WrittenParagraph>& paragraphs, std::size_t at) {
        const magi::WrittenParagraph& first = paragraphs[at];
        if (first.kind != Kind::Lead || first.card == 0)
            return pages.height(QString::fromStdString(first.text), text, columnWidth) + 5 * pt;
        double height = pages.height(QString::fromStdString(first.text), lead, columnWidth);
        for (std::size_t i = at + 1; i < paragraphs.size() && paragraphs[i].kind != Kind::Lead &&
                                     paragraphs[i].kind != Kind::Heading && i <= at + 2;
             ++i)
            height += 5 * pt +
                      pages.height(QString::fromStdString(paragraphs[i].text), text, columnWidth);
        return std::min(std::max(cardHeight + 4 * pt, height), body.height() * 0.9);
    };
    int pictured = 0; // the card whose picture the column stands beside
    for (const magi::WrittenSection& section : written.sections) {
        const QString sectionTitle = QString::fromStdString(section.title);
        if (!sectionTitle.isEmpty()) {
            // Below the picture before, and with the start of what it heads.
            pages.y = std::max(pages.y, pages.pictureBottom);
            pictured = 0;
            pages.y += 10 * pt;
            const double first = section.paragraphs.empty() ? 0 : group(section.paragraphs, 0);
            pages.keep(pages.lineHeight(sectionFont) + 4 * pt + first);
            pages.paragraph(sectionTitle, sectionFont, body.left(), body.width());
            pages.y += 4 * pt;
        }
        for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
            const magi::WrittenParagraph& paragraph = section.paragraphs[i];
            const QString words = QString::fromStdString(paragraph.text);
            if (paragraph.kind == Kind::Heading) {
                pages.paragraph(words, heading, body.left(), body.width());
                pages.y += 6 * pt;
                continue;
            }
            if (paragraph.kind == Kind::Lead && paragraph.card != 0) {
                // The picture, the lead and what follows about its card share a page, apart
                // from the picture above.
                pages.y = std::max(pages.y, pages.pictureBottom + 4 * pt);
                pages.keep(group(section.paragraphs, i));
                const QRectF picture(body.left(), pages.y + 2 * pt, cardWidth, cardHeight);
                drawCard(pages.painter(), picture, paragraph.card);
                pages.pictureBottom = picture.bottom();
                pictured = paragraph.card;
            } else if (paragraph.card != pictured || paragraph.kind == Kind::Lead) {
                // Words about another card, or none, never stand beside this card's picture.
                pages.y = std::max(pages.y, pages.pictureBottom + 4 * pt);
                pictured = 0;
            }
            // Words beside no picture take the page's width, as the titles above them do.
            const bool beside = pictured != 0;
            pages.paragraph(words, paragraph.kind == Kind::Lead ? lead : text,
                            beside ? column : body.left(), beside ? columnWidth : body.width());
            pages.y += 5 * pt;
        }
    }
}

void ReadingReport::paintSpread(Pages& pages) const
{
    const double pt = pages.pt;
    const QRectF& body = pages.body;
    pages.paragraph(QStringLiteral("The Spread"), sized(16, true), body.left(), body.width());
    pages.paragraph(
        QStringLiteral("Born %1, read for %2. ").arg(m_reading.birthday, m_reading.date) +
            m_reading.spreadLine() +
            QStringLiteral(". Read from the top right, row by row; the significator "
                           "is framed."),
        sized(9.5), body.left(), body.width());
    pages.y += 8 * pt;

    // The largest cards that let eight rows with their labels fill what is left of the page.
    const QFont caption = sized(6.5);
    const double captionHeight = 3 * pages.lineHeight(caption);
    const double rows = magi::GRID_ROWS + 1;
    const double tileHeight = (body.bottom() - pages.y) / rows;
    const double cardWidth =
        std::min({body.width() / magi::GRID_COLUMNS - 8 * pt,
                  (tileHeight - captionHeight - 6 * pt) / CardAspect, widestCard() * pt});
    const double tileWidth = cardWidth + 8 * pt;
    const double left = body.left() + (body.width() - tileWidth * magi::GRID_COLUMNS) / 2;
    QPainter& painter = pages.painter();
    std::vector<SpreadCell> cells(m_reading.cells.begin(), m_reading.cells.end());
    // A significator outside the 52 cards, the joker, stands apart at the end of the crown's row.
    if (std::none_of(cells.begin(), cells.end(),
                     [](const SpreadCell& c) { return c.significator; }))
        if (std::optional<SpreadCell> apart = significatorApart())
            cells.push_back(*apart);
    for (const SpreadCell& cell : cells) {
        const QPoint at = cell.slot > 0 ? SpreadPicture::screenPlace(cell.slot)
                                        : QPoint(magi::GRID_COLUMNS - 1, 0);
        const QRectF tile(left + at.x() * tileWidth, pages.y + at.y() * tileHeight, tileWidth,
                          tileHeight);
        const QRectF picture(tile.left() + 4 * pt, tile.top() + 2 * pt, cardWidth,
                             cardWidth * CardAspect);
        drawCard(painter, picture, cell.card);
        if (cell.significator) {
            painter.setPen(QPen(MarkColour, 1.5 * pt));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(picture.adjusted(-pt, -pt, pt, pt));
            painter.setPen(Qt::black);
        }
        QStringList labels;
        if (cell.significator)
            labels << QStringLiteral("Significator");
        for (const QString& label : cell.labels)
            labels << shortLabel(label);
        painter.setFont(caption);
        painter.drawText(QRectF(tile.left(), picture.bottom() + 1 * pt, tileWidth,
                                tile.bottom() - picture.bottom()),
                         int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap),
                         labels.join(QStringLiteral(", ")));
    }
}

// The significator when no slot of the spread holds it, labelled with the places it holds; a
// card in every place says so rather than naming them all.
std::optional<SpreadCell> ReadingReport::significatorApart() const
{
    const auto found =
        std::find_if(m_reading.cards.begin(), m_reading.cards.end(), [](const ReadingCard& c) {
            return c.label == QStringLiteral("Significator");
        });
    if (found == m_reading.cards.end() || found->card == 0)
        return std::nullopt;
    SpreadCell cell{0, found->card, {}, {}, true};
    int places = 0;
    for (const ReadingCard& c : m_reading.cards) {
        if (&c == &*found || c.card != found->card)
            continue;
        ++places;
        cell.labels << c.label;
    }
    if (places > 3)
        cell.labels = QStringList{QStringLiteral("every place")};
    return cell;
}

void ReadingReport::paintMonth(Pages& pages) const
{
    const WholeReading& r = m_reading;
    const double pt = pages.pt;
    const QRectF& body = pages.body;
    QPainter& painter = pages.painter();
    pages.paragraph(QStringLiteral("Day Cards for ") + monthTitle(r.year, r.month), sized(16, true),
                    body.left(), body.width());
    pages.paragraph(QStringLiteral("%1, born %2, day cards by %3.")
                        .arg(r.name, r.birthday, choiceLabel(magi::DayMethodChoices[r.method])),
                    sized(10), body.left(), body.width());
    pages.y += 10 * pt;

    const double cellWidth = body.width() / 7;
    painter.setFont(sized(9, true));
    for (int column = 0; column < 7; ++column) {
        const QString name = fromView(magi::WeekDays[std::size_t(column)]);
        painter.drawText(QRectF(body.left() + column * cellWidth, pages.y, cellWidth,
                                pages.lineHeight(sized(9, true))),
                         int(Qt::AlignHCenter | Qt::AlignTop), name);
    }
    pages.y += pages.lineHeight(sized(9, true)) + 2 * pt;

    const int lead = magi::weekColumn(r.monthDays.front().date);
    const int weeks = (lead + int(r.monthDays.size()) + 6) / 7;
    const double cellHeight = std::min((body.bottom() - pages.y) / weeks, cellWidth * 1.75);
    const QFont number = sized(9, true);
    const QFont captionFont = sized(7.5);
    const double captionHeight = 2 * pages.lineHeight(captionFont);
    for (std::size_t i = 0; i < r.monthDays.size(); ++i) {
        const magi::MonthDay& day = r.monthDays[i];
        const int at = lead + int(i);
        const QRectF cell(body.left() + (at % 7) * cellWidth, pages.y + (at / 7) * cellHeight,
                          cellWidth, cellHeight);
        painter.setPen(QPen(RuleColour, 0.5 * pt));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const QRectF inner = cell.adjusted(4 * pt, 3 * pt, -4 * pt, -3 * pt);
        painter.setFont(number);
        painter.drawText(inner, int(Qt::AlignLeft | Qt::AlignTop),
                         QString::number(platform::DecodeDate(day.date).day));
        if (!day.dayCard)
            continue;
        const double numberHeight = pages.lineHeight(number);
        const double cardHeight =
            std::min({inner.height() - numberHeight - captionHeight - 4 * pt,
                      (inner.width() - 16 * pt) * CardAspect, widestCard() * pt * CardAspect});
        const double cardWidth = cardHeight / CardAspect;
        const QRectF picture(inner.left() + (inner.width() - cardWidth) / 2,
                             inner.top() + numberHeight + 2 * pt, cardWidth, cardHeight);
        drawCard(painter, picture, day.dayCard->card);
        painter.setFont(captionFont);
        painter.drawText(QRectF(inner.left(), picture.bottom() + 2 * pt, inner.width(),
                                inner.bottom() - picture.bottom()),
                         int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap),
                         planetWord(day.dayCard->planet) + u'\n' +
                             spokenCardName(day.dayCard->card));
    }
}
