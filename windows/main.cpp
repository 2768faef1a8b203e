// SPDX-License-Identifier: MIT
// own
#include "Application.h"
#include "Javatest.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

// Qt
#include <QIcon>

// Starts the program: the windows are created hidden, the main window first, and
// the event loop shows the main window. Closing it ends the program.
int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellora"));
    QApplication::setOrganizationName(QStringLiteral("Lunmarrow"));

    TForm1 form1;
    TForm2 form2(&form1);
    form1.setInterpretationWindow(&form2);

    // The information dialog and its screenshot viewer are created here, after TForm2.
    TForm3 form3(&form1);
    TForm4 form4(&form3);
    form3.setViewer(&form4);
    form1.setInformationDialogs([&form3] { form3.showCatalogue(); },
                                [&form3] { form3.showSpecialInformation(); });

    form1.show();
    return app.exec();
}
