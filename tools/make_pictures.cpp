// SPDX-License-Identifier: MIT
// Draws every picture of the content folder and the pictures compiled into the program:
//   make-pictures <content folder> <resource folder> <shown values file>
// The output is committed; run this only to change the pictures. The values file lists what
// the screenshots show, for the content tests.

// own
#include "Cards.h"
#include "pictures.h"

// Qt
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QTextStream>

// Std
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using namespace pictures;

QHash<QString, QImage>& drawnCards()
{
    static QHash<QString, QImage> cards;
    return cards;
}

QImage cardByName(const QString& shortName)
{
    const QImage card = drawnCards().value(shortName);
    if (card.isNull())
        throw std::runtime_error("no card picture named " + shortName.toStdString());
    return card;
}

void save(const QImage& image, const QString& file, const char* format, int quality = -1)
{
    if (!image.save(file, format, quality))
        throw std::runtime_error("cannot write " + file.toStdString());
    std::printf("%s %dx%d\n", qPrintable(file), image.width(), image.height());
}

void drawCards(const QDir& bmps)
{
    for (int card = 1; card <= magi::JOKER; ++card) {
        const QString name = QString::fromLatin1(magi::shortName(card).data(),
                                                 qsizetype(magi::shortName(card).size()));
        const QImage image = card == magi::JOKER
                                 ? drawJoker()
                                 : drawCard(Suits[(card - 1) / 13], (card - 1) % 13 + 1);
        drawnCards().insert(name, image);
        save(image, bmps.filePath(name + ".bmp"), "BMP");
    }
}

// A fixed day, so that every run draws the same readings.
const char* const ScreenshotDay = "2/22/2000";

// The paragraphs of a card's general description, as the program shows them.
QStringList descriptionOf(const QDir& content, int card)
{
    QFile file(content.filePath(QStringLiteral("basic/") + shortName(card) + ".txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    QStringList paragraphs;
    for (const QString& paragraph : QString::fromLatin1(file.readAll()).split("\n\n"))
        if (!paragraph.trimmed().isEmpty())
            paragraphs << paragraph.simplified();
    return paragraphs;
}

void drawScreens(const QDir& content, const QString& valuesFile)
{
    const QDir bmps(content.filePath("bmps"));
    const std::string dataFile = content.filePath("Verticle.DTA").toStdString();
    const platform::Date today = platform::StrToDate(ScreenshotDay);
    // The first is the person Pellora itself starts with.
    const PersonReading nell = readPerson("Nell Vostra", "3/17/1972", today, dataFile);
    const PersonReading ivo = readPerson("Ivo Vostra", "8/4/1969", today, dataFile);

    ShownValues shown;
    // JPEG like the screenshots the viewer was made for; 90 keeps card edges clean.
    save(drawTessarineScreen(cardByName, nell, descriptionOf(content, nell.periodCard), shown),
         bmps.filePath("tsn1.jpg"), "JPG", 90);
    save(drawVelmoraScreen(cardByName, nell, shown), bmps.filePath("vm1.jpg"), "JPG", 90);
    save(drawQuorvaleScreen(cardByName, nell, ivo, shown), bmps.filePath("quor20.jpg"), "JPG", 90);

    QFile values(valuesFile);
    if (!values.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate) ||
        values.write(shown.text().toUtf8()) < 0 || !values.flush())
        throw std::runtime_error("cannot write " + valuesFile.toStdString());
    std::printf("%s\n", qPrintable(valuesFile));
}

void drawResources(const QDir& resources)
{
    const QStringList files = {
        "information.png",          "arrow-left.png", "arrow-right.png", "arrow-left-disabled.png",
        "arrow-right-disabled.png", "pellora.png",    "pellora-48.png"};
    save(drawSpecial(), resources.filePath(files[0]), "PNG");
    save(drawArrow(false, true), resources.filePath(files[1]), "PNG");
    save(drawArrow(true, true), resources.filePath(files[2]), "PNG");
    save(drawArrow(false, false), resources.filePath(files[3]), "PNG");
    save(drawArrow(true, false), resources.filePath(files[4]), "PNG");
    save(drawIcon(256), resources.filePath(files[5]), "PNG");
    save(drawIcon(48), resources.filePath(files[6]), "PNG");

    QFile qrc(resources.filePath("pellora.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + qrc.fileName().toStdString());
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    for (const QString& file : files)
        out << "    <file alias=\"" << file << "\">" << file << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-pictures <content folder> <resource folder> "
                             "<shown values file>\n");
        return 2;
    }
    try {
        const QDir content(QString::fromLocal8Bit(argv[1]));
        const QDir resources(QString::fromLocal8Bit(argv[2]));
        if (!content.mkpath("bmps") || !resources.mkpath("."))
            throw std::runtime_error("cannot create the output folders");
        const QDir bmps(content.filePath("bmps"));
        drawCards(bmps);
        drawScreens(content, QString::fromLocal8Bit(argv[3]));
        drawResources(resources);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
