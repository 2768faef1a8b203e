// SPDX-License-Identifier: MIT
// Draws every picture of the content folder and the pictures compiled into the program:
//   make-pictures <content folder> <resource folder> <shown values file>
// The output is committed; run this only to change the pictures. The values file lists what
// the screenshots show, for the content tests.

// own
#include "Cards.h"
#include "Files.h"
#include "pictures.h"

// Qt
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>

// Std
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using namespace pictures;

// The larger pictures for screens that scale by 2 and 3, in Qt's naming beside the 1x file.
constexpr int Scales[] = {2, 3};

QString scaledName(const QString& baseName, int scale)
{
    return baseName + QStringLiteral("@%1x.png").arg(scale);
}

QHash<QString, QImage>& drawnCards()
{
    static QHash<QString, QImage> cards;
    return cards;
}

QImage cardByName(const QString& shortName, int scale)
{
    const QImage card = drawnCards().value(scale == 1 ? shortName : scaledName(shortName, scale));
    if (card.isNull())
        throw std::runtime_error("no card picture named " + shortName.toStdString());
    return card;
}

// Every file is replaced whole or not at all, so a full disk never leaves a committed picture
// cut short.
void writeFile(const QString& file, const QByteArray& bytes)
{
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    if (platform::ReplaceFile(path, std::string_view(bytes.constData(), size_t(bytes.size()))))
        throw std::runtime_error("cannot write " + file.toStdString());
}

void save(const QImage& image, const QString& file, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error("cannot write " + file.toStdString());
    writeFile(file, bytes);
    std::printf("%s %dx%d\n", qPrintable(file), image.width(), image.height());
}

// Saves a PNG with a palette when the picture has no more than 256 colours, alpha included,
// so that nothing is lost, and at the strongest compression.
void savePng(const QImage& picture, const QString& file)
{
    const QImage image = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                           : QImage::Format_RGB32);
    QHash<QRgb, int> index;
    QList<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() <= 256; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width() && colours.size() <= 256; ++x)
            if (!index.contains(row[x])) {
                index.insert(row[x], int(colours.size()));
                colours.append(row[x]);
            }
    }
    if (colours.size() > 256) {
        save(image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_RGB888), file,
             "PNG", 0);
        return;
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = uchar(index.value(row[x]));
    }
    save(indexed, file, "PNG", 0);
}

void drawCards(const QDir& bmps)
{
    for (int card = 1; card <= magi::JOKER; ++card) {
        const QString name = QString::fromLatin1(magi::shortName(card).data(),
                                                 qsizetype(magi::shortName(card).size()));
        const auto draw = [card](int scale) {
            return card == magi::JOKER
                       ? drawJoker(scale)
                       : drawCard(Suits[(card - 1) / 13], (card - 1) % 13 + 1, scale);
        };
        const QImage image = draw(1);
        drawnCards().insert(name, image);
        save(image, bmps.filePath(name + ".bmp"), "BMP");
        for (int scale : Scales) {
            const QImage scaled = draw(scale);
            drawnCards().insert(scaledName(name, scale), scaled);
            savePng(scaled, bmps.filePath(scaledName(name, scale)));
        }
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
    const QStringList notes = descriptionOf(content, nell.periodCard);
    save(drawTessarineScreen(cardByName, nell, notes, shown), bmps.filePath("tsn1.jpg"), "JPG", 90);
    save(drawVelmoraScreen(cardByName, nell, shown), bmps.filePath("vm1.jpg"), "JPG", 90);
    save(drawQuorvaleScreen(cardByName, nell, ivo, shown), bmps.filePath("quor20.jpg"), "JPG", 90);
    // The viewer shows a screenshot at its own size in logical pixels, so a scaling screen
    // magnifies it: a 2x one is drawn too, showing the same values again. A 3x one would
    // add 1.7 MB for few screens; those take the 2x.
    ShownValues again;
    save(drawTessarineScreen(cardByName, nell, notes, again, 2), bmps.filePath("tsn1@2x.jpg"),
         "JPG", 90);
    save(drawVelmoraScreen(cardByName, nell, again, 2), bmps.filePath("vm1@2x.jpg"), "JPG", 90);
    save(drawQuorvaleScreen(cardByName, nell, ivo, again, 2), bmps.filePath("quor20@2x.jpg"), "JPG",
         90);

    writeFile(valuesFile, shown.text().toUtf8());
    std::printf("%s\n", qPrintable(valuesFile));
}

void drawResources(const QDir& resources)
{
    QStringList files = {"information.png",         "arrow-left.png",           "arrow-right.png",
                         "arrow-left-disabled.png", "arrow-right-disabled.png", "pellora.png",
                         "pellora-48.png"};
    save(drawSpecial(), resources.filePath(files[0]), "PNG");
    save(drawArrow(false, true), resources.filePath(files[1]), "PNG");
    save(drawArrow(true, true), resources.filePath(files[2]), "PNG");
    save(drawArrow(false, false), resources.filePath(files[3]), "PNG");
    save(drawArrow(true, false), resources.filePath(files[4]), "PNG");
    save(drawIcon(256), resources.filePath(files[5]), "PNG");
    save(drawIcon(48), resources.filePath(files[6]), "PNG");
    // Title bars and panels ask for these sizes; a smaller picture scaled from 48 blurs.
    for (int size : {16, 24, 32}) {
        files << QStringLiteral("pellora-%1.png").arg(size);
        save(drawIcon(size), resources.filePath(files.last()), "PNG");
    }

    const std::pair<QString, std::function<QImage(int)>> scaled[] = {
        {"information", [](int scale) { return drawSpecial(scale); }},
        {"arrow-left", [](int scale) { return drawArrow(false, true, scale); }},
        {"arrow-right", [](int scale) { return drawArrow(true, true, scale); }},
        {"arrow-left-disabled", [](int scale) { return drawArrow(false, false, scale); }},
        {"arrow-right-disabled", [](int scale) { return drawArrow(true, false, scale); }},
    };
    for (const auto& [name, draw] : scaled)
        for (int scale : Scales) {
            files << scaledName(name, scale);
            savePng(draw(scale), resources.filePath(files.last()));
        }

    // The scalable icon is installed for the desktop, not built into the program.
    const QString svg = resources.filePath("pellora.svg");
    writeFile(svg, iconSvg());
    std::printf("%s\n", qPrintable(svg));

    QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    for (const QString& file : files)
        qrc += "    <file alias=\"" + file + "\">" + file + "</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    writeFile(resources.filePath("pellora.qrc"), qrc.toUtf8());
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
