// SPDX-License-Identifier: MIT
// Every window of the program as it first shows, saved as PNG files, so that a change to the
// windows can be compared pixel by pixel (ImageMagick: compare -metric AE before.png after.png).
// Run on an X display, such as xvfb-run -a -s "-screen 0 1366x768x24"; "now" is fixed at noon
// of 6/1/2000 and the content folder is a fresh copy, so two runs agree.
//
//   window_shots content-folder output-folder

// own
#include "Application.h"
#include "DateText.h"
#include "GetRPDlg.h"
#include "Javatest.h"
#include "ManagePeople.h"
#include "MonthWindow.h"
#include "ReadingWindow.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

// Qt
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

// Std
#include <chrono>
#include <functional>

namespace {

QString outputFolder;

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(40);
    }
}

void shoot(QWidget* window, const QString& name)
{
    settle();
    window->screen()->grabWindow(window->winId()).save(outputFolder + u'/' + name + ".png");
}

// Shoots the modal window that `open` runs, then closes it; `inside` acts on it first.
void shootModal(const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget*)>& inside = {})
{
    QTimer::singleShot(300, [name, inside] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shoot(modal, name);
        if (inside)
            inside(modal);
        modal->close();
    });
    open();
}

void shootMenu(QWidget* form, int index, const QString& name)
{
    QMenu* menu = form->findChild<QMenuBar*>()->actions().at(index)->menu();
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    shoot(menu, name);
    menu->hide();
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellora"));
    QApplication::setOrganizationName(QStringLiteral("Lunmarrow"));
    if (argc != 3)
        return 2;
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    outputFolder = QString::fromLocal8Bit(argv[2]);
    using namespace std::chrono;
    const auto now = platform::LocalTime(local_days(year{2000} / 6 / 1).time_since_epoch()) + 12h;
    platform::SetNowSource([now] { return now; });

    TForm1 form1;
    TForm2 form2(&form1);
    form1.setInterpretationWindow(&form2);
    TForm3 form3(&form1);
    TForm4 form4(&form3);
    form3.setViewer(&form4);
    form1.setInformationDialogs([&form3] { form3.showCatalogue(); },
                                [&form3] { form3.showSpecialInformation(); });
    form1.show();
    shoot(&form1, QStringLiteral("main"));
    shootMenu(&form1, 0, QStringLiteral("menu-reading"));
    shootMenu(&form1, 1, QStringLiteral("menu-people"));
    shootMenu(&form1, 2, QStringLiteral("menu-help"));
    shootModal(QStringLiteral("interpretation-birth"), [&] { form1.Image2Click(); });
    shootModal(QStringLiteral("interpretation-day"), [&] { form1.Image3Click(); });
    shootModal(QStringLiteral("about"), [&] { form1.showAbout(); });
    shootModal(QStringLiteral("special-information"), [&] { form1.Image1Click(); });
    shootModal(
        QStringLiteral("catalogue"), [&] { form1.Button2Click(); },
        [](QWidget* catalogue) {
            shootModal(QStringLiteral("screen-shot"), [catalogue] {
                catalogue->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
            });
        });

    form1.openWholeReading();
    shoot(&form1.readingWindow(), QStringLiteral("whole-reading"));
    form1.readingWindow().close();
    form1.openMonthOfDayCards();
    shoot(&form1.monthWindow(), QStringLiteral("month"));
    form1.monthWindow().close();

    ManagePeople people(form1.savedPeople(), &form1);
    people.show();
    shoot(&people, QStringLiteral("manage-people"));
    people.close();
    TGetRuler ruler(&form1);
    ruler.setQuestion({QStringLiteral("3/20/1980"), QStringLiteral("Teodor"),
                       QStringLiteral("Pisces"), QStringLiteral("Aries")});
    ruler.show();
    shoot(&ruler, QStringLiteral("cusp-question"));
    return 0;
}
