// SPDX-License-Identifier: MIT
// own
#include "Application.h"
#include "Javatest.h"
#include "Unit3.h"
#include "Unit4.h"

// Std
#include <memory>

// Starts the program: the main window is created hidden and the event loop shows it; the
// other windows are built when first asked for. Closing the main window ends the program.
int main(int argc, char** argv)
{
    platform::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellora"));
    QApplication::setOrganizationName(QStringLiteral("Lunmarrow"));

    TForm1 form1;
    std::unique_ptr<TForm3> form3; // the information dialog, with its screenshot viewer
    auto information = [&form1, &form3]() -> TForm3& {
        if (!form3) {
            form3 = std::make_unique<TForm3>(&form1);
            form3->setViewer(new TForm4(form3.get()));
        }
        return *form3;
    };
    form1.setInformationDialogs([information] { information().showCatalogue(); },
                                [information] { information().showSpecialInformation(); });
    form1.show();
    return app.exec();
}
