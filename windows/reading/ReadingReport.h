// SPDX-License-Identifier: MIT
#pragma once

// own
#include "WholeReading.h"

// Qt
#include <QImage>
#include <QMap>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QRectF;

// The whole reading on paper: the reading in words, each card's picture beside its paragraphs,
// then the spread as a picture, then the month of day cards when the reading holds one. Every
// page has the person's name at its head and its number at its foot. Text is drawn as text and
// the card pictures with their own pixels, the largest there are, so the PDF stays searchable
// and the cards sharp at any printer's resolution.
class ReadingReport {
public:
    // Reads every card picture the pages need; throws what loading one throws.
    explicit ReadingReport(WholeReading reading);
    // The reading of two people: the words alone, each page headed by the two names.
    static ReadingReport twoPeople(WholeReading words);

    // Prints the pages; throws platform::Exception when the printer cannot be started.
    void print(QPrinter& printer) const;
    // Writes the pages as a PDF file. The file is written beside its place and takes it only when
    // whole, so a failure leaves an earlier file as it was; throws platform::Exception "Unable to
    // write to <file>" then.
    void savePdf(const QString& fileName) const;

    static QString monthTitle(int year, int month);
    // The file name a save dialog suggests for a person's reading, "Reading for <name>.pdf", with
    // every character that a file system or a file dialog reads as more than a letter made a
    // plain one: the name can be anything a person types.
    static QString suggestedFileName(const QString& name);

    // The widest a card prints, in points: its largest picture then has 250 pixels an inch.
    static double widestCard();

private:
    class Pages;
    void paint(QPagedPaintDevice& device) const;
    // Paints every page, numbered of `total` (0: not yet known); gives the number of pages.
    int paintPages(QPagedPaintDevice& device, int total) const;
    // "The reading of Nell Vostra": the PDF's title, the head of each page, the printer's job.
    QString title() const;
    void paintWords(Pages& pages) const;
    void paintSpread(Pages& pages) const;
    void paintMonth(Pages& pages) const;
    std::optional<SpreadCell> significatorApart() const;
    void drawCard(QPainter& painter, const QRectF& place, int card) const;

    WholeReading m_reading;
    QMap<int, QImage> m_pictures;
    bool m_spreadPages = true;
    mutable bool m_counting = false; // laying out without pictures, to count the pages
};
