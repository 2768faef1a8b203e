// SPDX-License-Identifier: MIT
// own
#include "Fixture.h"
#include "Cards.h"
#include "GetRPDlg.h"
#include "ImageBox.h"
#include "TestPaths.h"
#include "Unit2.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// Std
#include <stdexcept>

namespace fixture {

namespace {

QString shortName(int card)
{
    return QString::fromLatin1(magi::shortName(card).data(), magi::shortName(card).size());
}

} // namespace

ContentFolder::ContentFolder() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    QDir root(m_dir.path());
    for (const char* folder : {"bmps", "BCards", "basic"})
        root.mkdir(QString::fromLatin1(folder));
    for (int card = 1; card <= magi::JOKER; ++card) {
        QImage picture(71, 96, QImage::Format_RGB32);
        picture.fill(qRgb(card, 0, 0));
        picture.save(path() + "bmps/" + shortName(card) + ".bmp", "BMP");
        write("BCards/" + QString::number(card) + ".txt", "BCards " + QByteArray::number(card));
        write("basic/" + shortName(card) + ".txt", "basic " + shortName(card).toLatin1());
    }
    QFile::copy(QStringLiteral(PELLORA_VERTICLE), path() + "Verticle.DTA");
    QDir::setCurrent(m_dir.path());
}

ContentFolder::~ContentFolder()
{
    QDir::setCurrent(m_previous);
}

void ContentFolder::write(const QString& relativeName, const QByteArray& bytes) const
{
    QFile file(path() + relativeName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the fixture");
}

QByteArray ContentFolder::read(const QString& relativeName) const
{
    QFile file(path() + relativeName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ContentFolder::remove(const QString& relativeName) const
{
    QFile::remove(path() + relativeName);
}

platform::LocalTime noon(int month, int day, int year)
{
    using namespace std::chrono;
    local_days date{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                    std::chrono::day{unsigned(day)}};
    return platform::LocalTime(date.time_since_epoch()) + hours{12};
}

void setToday(int month, int day, int year)
{
    platform::LocalTime now = noon(month, day, year);
    platform::SetNowSource([now] { return now; });
}

int cardShown(const QWidget* imageBox)
{
    auto* box = qobject_cast<const platform::ImageBox*>(imageBox);
    if (!box || box->picture().isNull())
        return 0;
    return qRed(box->picture().pixel(0, 0));
}

ModalWatcher::ModalWatcher()
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start();
}

QStringList ModalWatcher::texts() const
{
    QStringList out;
    for (const Modal& m : seen)
        out << m.text;
    return out;
}

void ModalWatcher::look()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.push_back({"message", box->windowTitle(), box->text(), {}});
        box->button(QMessageBox::Ok)->click();
    } else if (auto* form2 = qobject_cast<TForm2*>(modal)) {
        seen.push_back({"interpretation", form2->windowTitle(),
                        form2->findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
                        form2->findChild<QLabel*>("Label1")->text()});
        form2->close();
    } else if (auto* cusp = qobject_cast<TGetRuler*>(modal)) {
        QList<QRadioButton*> signs = cusp->findChildren<QRadioButton*>();
        seen.push_back(
            {"cusp", cusp->windowTitle(), signs[0]->text() + "," + signs[1]->text(), {}});
        if (cuspAnswer >= 0) {
            signs[cuspAnswer]->click();
            cusp->findChild<QPushButton*>("BitBtn1")->click();
        } else {
            cusp->close();
        }
    } else {
        modal->close();
    }
}

} // namespace fixture
