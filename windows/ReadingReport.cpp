// SPDX-License-Identifier: MIT
// own
#include "ReadingReport.h"
#include "CardPictures.h"
#include "Errors.h"
#include "FileBytes.h"
#include "Printing.h"
#include "SpreadPicture.h"

// Qt
#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

// Lays out a finished reading as pages and sends them to a printer or a PDF. The constructor takes
// the reading and loads the pictures of the cards it shows; after that the const methods only read
// the two. print() and savePdf() differ in the device they supply, and both hand it to paint(),
// which opens the painter, draws the reading page and adds a month page when there are month days.
// Distances are in device units built from one scale, pt, and a running y moves down by the height
// each text took.
constexpr double CardAspect = 96.0 / 71.0;
const QColor MarkColour(0, 0, 160);
const QColor RuleColour(140, 140, 140);

// Sizes are in points, which Qt scales by the resolution of the device painted on, so the text
// keeps its proportion to distances measured in pt.
QFont sized(double points, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: "fi" stays two letters, so the PDF's text is found as it is typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Draws one line of text at the top of a box and says how far down the next line starts.
double line(QPainter& painter, const QRectF& box, const QString& text, double points,
            bool bold = false, Qt::Alignment align = Qt::AlignLeft)
{
    painter.setFont(sized(points, bold));
    QRectF used;
    // The text wraps within the box, and used receives the rectangle it really filled, so a
    // wrapped text returns the height of all its lines.
    painter.drawText(box, int(align | Qt::AlignTop | Qt::TextWordWrap), text, &used);
    return used.height();
}

// The first day of the week the month grid starts with, and its column for a date.
int weekColumn(platform::Date date)
{
    return int(std::chrono::weekday(date).c_encoding()); // Sunday first
}

} // namespace

// Reads m_reading rather than the parameter, which has been moved from by the time the body runs.
ReadingReport::ReadingReport(WholeReading reading) : m_reading(std::move(reading))
{
    // Card 0 stands for no card and gets no picture. A card met again, as day cards of a month can
    // be, is loaded once.
    auto need = [this](int card) {
        if (card != 0 && !m_pictures.contains(card))
            m_pictures.insert(card, CardPictures::of(card));
    };
    for (const SpreadCell& cell : m_reading.cells)
        need(cell.card);
    need(m_reading.dayCard);
    for (const magi::MonthDay& day : m_reading.monthDays)
        if (day.dayCard)
            need(day.dayCard->card);
}

// The locale is fixed to English, so the title doesn't follow the desktop's language. The month
// counts from 1.
QString ReadingReport::monthTitle(int year, int month)
{
    return QLocale(QLocale::English).standaloneMonthName(month) + u' ' + QString::number(year);
}

void ReadingReport::print(QPrinter& printer) const
{
    printer.setDocName(QStringLiteral("Whole Reading"));
    platform::PrintJob(printer, [this](QPagedPaintDevice& device) { paint(device); });
}

// The pages are built in memory first, so an exception from paint() leaves the file at fileName
// untouched. A true result from ReplaceFile means failure and becomes an exception.
void ReadingReport::savePdf(const QString& fileName) const
{
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block so that it is finished with the buffer before the
        // bytes are taken from it.
        QPdfWriter pdf(&pages);
        pdf.setTitle(QStringLiteral("Whole Reading for ") + m_reading.name);
        pdf.setCreator(QStringLiteral("Pellora"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        paint(pdf);
    }
    if (platform::ReplaceFile(fileName, pages.data()))
        throw platform::Exception(
            platform::formatMessage("Unable to write to %s", fileName.toStdString()));
}

void ReadingReport::paint(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        throw platform::Exception("Printer selected is not valid");
    // Pictures go in with their own pixels, uncompressed by lossy means.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Device units in one point: at 1200 dots per inch, 1200 / 72 gives about 16.7.
    const double pt = device.logicalDpiY() / 72.0;
    const QRectF page(0, 0, device.width(), device.height());
    paintReading(painter, page, pt);
    // paintMonth needs at least one day, since it reads the first one and divides by the number of
    // weeks; without days the report is one page.
    if (!m_reading.monthDays.empty()) {
        device.newPage();
        paintMonth(painter, page, pt);
    }
    painter.end();
}

// The constructor loaded a picture for each card drawn here, so the lookup finds it; card 0 leaves
// the place blank.
void ReadingReport::drawCard(QPainter& painter, const QRectF& place, int card) const
{
    if (card == 0)
        return;
    painter.drawImage(place, m_pictures.value(card));
}

void ReadingReport::paintReading(QPainter& painter, const QRectF& page, double pt) const
{
    const WholeReading& r = m_reading;
    painter.setPen(Qt::black);
    double y = page.top();
    // Captures y by reference, so each box starts at the current height and reaches to the bottom
    // of the page.
    auto box = [&](double left, double width) { return QRectF(left, y, width, page.bottom() - y); };
    y += line(painter, box(page.left(), page.width()),
              QStringLiteral("Whole Reading for ") + r.name, 16, true);
    y += line(painter, box(page.left(), page.width()),
              QStringLiteral("Born %1, reading for %2").arg(r.birthday, r.date), 10);
    y += line(painter, box(page.left(), page.width()), r.spreadLine() + u'.', 10);
    y += 10 * pt;
    // Kept so that the right column can start level with the left one.
    const double top = y;

    // Left: the spread picture, the periods below it.
    const double leftWidth = page.width() * 0.53;
    y += line(painter, box(page.left(), leftWidth), QStringLiteral("The Spread"), 11, true);
    const double tileWidth = leftWidth / magi::GRID_COLUMNS;
    // Room for three lines of labels: a card may hold two positions.
    const double caption = 3 * QFontMetricsF(sized(6.5), painter.device()).lineSpacing();
    // Must agree with paintSpread, which gets only the whole area and divides it again. With pt at
    // 1 and a tile 36 wide, the card is 30 wide and 30 * 96 / 71, about 40.6, high; the caption
    // and 4 more come on top.
    const double tileHeight = (tileWidth - 6 * pt) * CardAspect + caption + 4 * pt;
    const QRectF spread(page.left(), y, leftWidth, tileHeight * (magi::GRID_ROWS + 1));
    paintSpread(painter, spread, pt);
    y = spread.bottom() + 4 * pt;
    y +=
        line(painter, box(page.left(), leftWidth),
             QStringLiteral("Read from the top right, row by row; the significator is framed."), 8);
    y += 10 * pt;

    y += line(painter, box(page.left(), leftWidth), QStringLiteral("The Periods"), 11, true);
    // Column edges as fractions of the left width: four columns need five edges, because each
    // cell's width is the next edge less its own.
    const double columns[] = {0, 0.36, 0.58, 0.8, 1};
    const QString heads[] = {QStringLiteral("Period"), QStringLiteral("Begins on"),
                             QStringLiteral("Ends on"), QStringLiteral("Card")};
    // The four cells are drawn at the same y, which then moves down by the tallest, so a wrapped
    // cell pushes the next row down and doesn't overlap it.
    auto row = [&](const QString(&cells)[4], bool bold) {
        double height = 0;
        for (int i = 0; i < 4; ++i)
            height = std::max(
                height, line(painter,
                             QRectF(page.left() + columns[i] * leftWidth, y,
                                    (columns[i + 1] - columns[i]) * leftWidth, page.bottom() - y),
                             cells[i], 9, bold));
        y += height;
    };
    row(heads, true);
    for (const magi::PeriodSpan& period : r.periods) {
        const QString cells[4] = {
            planetWord(period.planet) + (period.current ? QStringLiteral(" (current)") : QString()),
            dateString(period.begin), dateString(period.end),
            QStringLiteral("%1  %2").arg(cardName(period.card)).arg(period.card)};
        row(cells, period.current);
    }

    // Right: the positions list, then the day card.
    const double left = page.left() + leftWidth + 18 * pt;
    const double width = page.right() - left;
    // Back up to the start of the columns; box() follows, as it reads y afresh.
    y = top;
    y += line(painter, box(left, width), QStringLiteral("The Reading"), 11, true);
    for (const ReadingCard& card : r.cards) {
        const double height = line(painter, box(left, width * 0.62), card.label, 9);
        line(painter, box(left + width * 0.62, width * 0.18), cardName(card.card), 9);
        line(painter, box(left + width * 0.8, width * 0.2),
             card.card ? QString::number(card.card) : QString(), 9, false, Qt::AlignRight);
        y += height;
    }
    y += 12 * pt;
    y += line(painter, box(left, width), QStringLiteral("The Day Card"), 11, true);
    const QRectF picture(left, y + 2 * pt, 50 * pt, 50 * pt * CardAspect);
    drawCard(painter, picture, r.dayCard);
    const QRectF beside(picture.right() + 8 * pt, picture.top(),
                        page.right() - picture.right() - 8 * pt, page.bottom() - picture.top());
    // Stands unless the reading has a day planet. The card's place beside it is then blank if
    // dayCard is 0.
    QString day = QStringLiteral("No day card: the day lies before the birth date.");
    if (r.dayPlanet)
        day = QStringLiteral("%1, the %2 day: %3 (%4)")
                  .arg(r.date, planetWord(*r.dayPlanet), cardName(r.dayCard))
                  .arg(r.dayCard);
    const double dayHeight = line(painter, beside, day, 9, true);
    if (!r.dayText.isEmpty())
        line(painter, beside.adjusted(0, dayHeight + 3 * pt, 0, 0), r.dayText, 8.5);
}

void ReadingReport::paintSpread(QPainter& painter, const QRectF& area, double pt) const
{
    const double tileWidth = area.width() / magi::GRID_COLUMNS;
    const double tileHeight = area.height() / (magi::GRID_ROWS + 1);
    const QFont caption = sized(6.5);
    for (const SpreadCell& cell : m_reading.cells) {
        const QPoint at = SpreadPicture::screenPlace(cell.slot);
        const QRectF tile(area.left() + at.x() * tileWidth, area.top() + at.y() * tileHeight,
                          tileWidth, tileHeight);
        const double cardWidth = tileWidth - 6 * pt;
        const QRectF picture(tile.left() + 3 * pt, tile.top() + 2 * pt, cardWidth,
                             cardWidth * CardAspect);
        drawCard(painter, picture, cell.card);
        // The frame lies 1 pt outside the picture with a pen 1.5 pt wide, so it reaches 1.75 pt
        // out and stays within the tile's margins of 3 pt at the sides and 2 pt at the top. The
        // pen goes back to black for the captions.
        if (cell.significator) {
            painter.setPen(QPen(MarkColour, 1.5 * pt));
            painter.drawRect(picture.adjusted(-pt, -pt, pt, pt));
            painter.setPen(Qt::black);
        }
        QStringList labels;
        for (const QString& label : cell.labels)
            labels << shortLabel(label);
        painter.setFont(caption);
        painter.drawText(QRectF(tile.left(), picture.bottom() + 1 * pt, tileWidth,
                                tile.bottom() - picture.bottom()),
                         int(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap),
                         labels.join(QStringLiteral(", ")));
    }
}

void ReadingReport::paintMonth(QPainter& painter, const QRectF& page, double pt) const
{
    const WholeReading& r = m_reading;
    painter.setPen(Qt::black);
    double y = page.top();
    y += line(painter, QRectF(page.left(), y, page.width(), page.height()),
              QStringLiteral("Day Cards for ") + monthTitle(r.year, r.month), 16, true);
    // One arg call fills the three places in a single pass, so a name that itself contains %2 is
    // printed as it stands.
    y += line(painter, QRectF(page.left(), y, page.width(), page.height()),
              QStringLiteral("%1, born %2, day cards by %3.")
                  .arg(r.name, r.birthday, choiceLabel(magi::DayMethodChoices[r.method])),
              10);
    y += 10 * pt;

    const QLocale english(QLocale::English);
    const double cellWidth = page.width() / 7;
    for (int column = 0; column < 7; ++column) {
        // Qt counts Monday as day 1 and Sunday as 7.
        const QString name = english.dayName(column == 0 ? 7 : column);
        line(painter, QRectF(page.left() + column * cellWidth, y, cellWidth, page.height()), name,
             9, true, Qt::AlignHCenter);
    }
    // y stays put during the loop, so the seven names share one line; it is moved once, by the
    // height of that line.
    y += QFontMetricsF(sized(9, true), painter.device()).lineSpacing() + 2 * pt;

    const int lead = weekColumn(r.monthDays.front().date);
    // Rounds up to whole weeks: 31 days from a Saturday give (6 + 31 + 6) / 7 = 6 rows, 28 days
    // from a Sunday (0 + 28 + 6) / 7 = 4.
    const int weeks = (lead + int(r.monthDays.size()) + 6) / 7;
    // The weeks share the height left on the page, but a cell gets no taller than 1.75 times its
    // width, so a month of few weeks isn't stretched.
    const double cellHeight = std::min((page.bottom() - y) / weeks, cellWidth * 1.75);
    for (std::size_t i = 0; i < r.monthDays.size(); ++i) {
        const magi::MonthDay& day = r.monthDays[i];
        // Position in the grid counted from the top left: 13 is column 6 of row 1, both from 0.
        const int at = lead + int(i);
        const QRectF cell(page.left() + (at % 7) * cellWidth, y + (at / 7) * cellHeight, cellWidth,
                          cellHeight);
        painter.setPen(QPen(RuleColour, 0.5 * pt));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const QRectF inner = cell.adjusted(4 * pt, 3 * pt, -4 * pt, -3 * pt);
        const double number =
            line(painter, inner, QString::number(platform::DecodeDate(day.date).day), 9, true);
        // A day without a card keeps its border and number.
        if (!day.dayCard)
            continue;
        // The tighter of two limits: the height left after the number and 24 pt, mostly for the
        // caption, or the height that fits the width less 16 pt. In a space of 70 by 100 pt with a
        // number 11 pt high, that is min(65, 73) = 65.
        const double cardHeight =
            std::min(inner.height() - number - 24 * pt, (inner.width() - 16 * pt) * CardAspect);
        // Derived from the height, so the card keeps its shape whichever limit applied: 65 high
        // gives about 48 wide.
        const double cardWidth = cardHeight / CardAspect;
        const QRectF picture(inner.left() + (inner.width() - cardWidth) / 2,
                             inner.top() + number + 2 * pt, cardWidth, cardHeight);
        drawCard(painter, picture, day.dayCard->card);
        line(painter,
             QRectF(inner.left(), picture.bottom() + 2 * pt, inner.width(),
                    inner.bottom() - picture.bottom()),
             planetWord(day.dayCard->planet) + u' ' + cardName(day.dayCard->card), 7.5, false,
             Qt::AlignHCenter);
    }
}
