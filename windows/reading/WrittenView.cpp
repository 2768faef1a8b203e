// SPDX-License-Identifier: MIT
// own
#include "WrittenView.h"
#include "CardPictures.h"
#include "EngineText.h"
#include "ReadingWords.h"

// Qt
#include <QUrl>

// Std
#include <exception>

namespace {

using Kind = magi::WrittenParagraph::Kind;

// Small enough that a page shows several cards with their words, large enough to know them.
constexpr int PictureWidth = 44;
// Keeps the shape of the 71 x 96 card pictures: 44 * 96 / 71 is about 59.5, rounded up.
constexpr int PictureHeight = 60;

QString escaped(const std::string& text)
{
    // Texts are plain text put into HTML, so "<" and "&" must be escaped or they would be read as
    // markup. The no-break spaces pass through the escaping unchanged.
    return keepCodesWhole(QString::fromStdString(text)).toHtmlEscaped();
}

// What a card's description is titled with: the place its lead names before the colon
// ("Long Range Card: the Ten of Diamonds"), else the section it stands in.
QString placeOf(const std::string& lead, const std::string& section)
{
    const auto colon = lead.find(": ");
    // In "Long Range Card: the Ten of Diamonds" the colon is at 15, so the place is "Long Range
    // Card". A first colon beyond 40 is taken as part of a sentence, and the section's title is
    // used.
    if (colon != std::string::npos && colon <= 40)
        return QString::fromStdString(lead.substr(0, colon));
    return QString::fromStdString(section);
}

} // namespace

WrittenView::WrittenView(QWidget* parent) : platform::DocumentView(parent)
{
    setObjectName(QStringLiteral("words"));
    setAccessibleName(QStringLiteral("The reading in words"));
    connect(this, &DocumentView::linkActivated, this, &WrittenView::openLink);
}

void WrittenView::setReading(const std::optional<magi::WrittenReading>& reading,
                             const QString& error)
{
    // The page names its links by their index in m_links, so the list is emptied before each page
    // and the numbering starts again at 0. With no reading it stays empty.
    m_links.clear();
    if (!reading) {
        setPage(QStringLiteral("<p>The reading in words could not be written: %1</p>")
                    .arg(error.toHtmlEscaped()));
        return;
    }
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(reading->title));
    for (const magi::WrittenSection& section : reading->sections) {
        if (!section.title.empty())
            html += QStringLiteral("<h3>%1</h3>").arg(escaped(section.title));
        bool open = false; // inside a card's table
        // Ends the table of the card before, if one is open. It must run before a heading, before
        // the next lead and at the end of the section, or later text would land inside that card's
        // cell.
        auto close = [&] {
            if (open)
                html += QStringLiteral("</td></tr></table>");
            open = false;
        };
        for (const magi::WrittenParagraph& paragraph : section.paragraphs) {
            if (paragraph.kind == Kind::Heading) {
                close();
                html += QStringLiteral("<p><i>%1</i></p>").arg(escaped(paragraph.text));
                continue;
            }
            if (paragraph.kind == Kind::Lead) {
                close();
                // A lead without a card gets no picture, link or table, and the paragraphs after
                // it stand at full width.
                if (paragraph.card == 0) {
                    html += QStringLiteral("<p><b>%1</b></p>").arg(escaped(paragraph.text));
                    continue;
                }
                // Taken before the push_back below, so the number is the index the new entry will
                // have: the first card on the page is "link:0".
                const int link = int(m_links.size());
                const QString place = paragraph.place.empty()
                                          ? placeOf(paragraph.text, section.title)
                                          : QString::fromStdString(paragraph.place);
                m_links.push_back({paragraph.card, place, false});
                // loadResource turns this address into the picture. In the markup below, the
                // numbers go in first and the three texts last, in a single arg call, so a "%1"
                // inside a text is not mistaken for a marker.
                const QString picture = QStringLiteral("card:%1").arg(paragraph.card);
                // The titles are what a screen reader says of the picture and of the link.
                html +=
                    QStringLiteral(
                        "<table cellspacing=\"0\" cellpadding=\"3\"><tr>"
                        "<td valign=\"top\" width=\"%1\"><a href=\"link:%2\">"
                        "<img src=\"%3\" width=\"%4\" height=\"%5\" title=\"%6\"></a></td>"
                        "<td valign=\"top\"><p><a href=\"link:%2\" title=\"%7\"><b>%8</b></a></p>")
                        .arg(PictureWidth + 8)
                        .arg(link)
                        .arg(picture)
                        .arg(PictureWidth)
                        .arg(PictureHeight)
                        .arg(cardTitle(paragraph.card).toHtmlEscaped(),
                             (place + QStringLiteral(": ") + cardPhrase(paragraph.card))
                                 .toHtmlEscaped(),
                             escaped(paragraph.text));
                open = true;
                continue;
            }
            // An open table means the last link belongs to this card, so back() is the right
            // entry. One Description paragraph is enough to have the whole link opened by number.
            if (open && paragraph.kind == Kind::Description)
                m_links.back().byNumber = true;
            html += QStringLiteral("<p>%1</p>").arg(escaped(paragraph.text));
        }
        // Each section closes its own last table, since the flag starts afresh with the next
        // section.
        close();
    }
    setPage(html);
}

// The small card pictures, at the sharpness of the screen the page is on.
QVariant WrittenView::loadResource(int type, const QUrl& name)
{
    // For "card:52" the scheme is "card" and the path is "52", which cutOut takes as the card's
    // number. A path that is no number becomes 0, for which cutOut gives an empty image.
    if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("card")) {
        try {
            return CardPictures::cutOut(name.path().toInt(), devicePixelRatioF());
        } catch (const std::exception&) {
            return {}; // the page reads without the picture
        }
    }
    // Other resources go to the base class, as before the override.
    return DocumentView::loadResource(type, name);
}

void WrittenView::openLink(const QUrl& url)
{
    // Addresses with another scheme are ignored here, as only "link:" ones carry an index into
    // m_links.
    if (url.scheme() != QLatin1String("link"))
        return;
    bool number = false;
    const int link = url.path().toInt(&number);
    // toInt gives 0 for text that is no number, which would open the first card, so the flag is
    // tested as well. With three links the valid indices are 0 to 2, and "link:3" does nothing.
    if (number && link >= 0 && link < int(m_links.size()))
        emit cardActivated(m_links[std::size_t(link)]);
}
