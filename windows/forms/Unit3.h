// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QDialog>

// Std
#include <memory>

class QLabel;
class QPushButton;
class TForm4;

namespace platform {
class PrintDialog;
class RadioGroup;
class RichEdit;
} // namespace platform

// The information dialog: rich-text pages about Lunmarrow's programs with their price lines.
// The main window opens it in catalogue mode (a list of programs, screenshots in the viewer
// TForm4) or in special-information mode (one page, no list). Either page can be printed.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // The screenshot viewer that "&View Screen Shot" opens.
    void setViewer(TForm4* viewer) { m_viewer = viewer; }

    // The main window's Button2Click and Image1Click: each sets its mode, shows the dialog
    // modally and returns when it has been closed.
    void showCatalogue();
    void showSpecialInformation();

    // PrintDialog1, whose answer tests replace.
    platform::PrintDialog& printDialog() { return *PrintDialog1; }

    // Event handlers. Each runs its body through the default error handler.
    void RadioGroup1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void focusList();
    void placeControls();
    void loadIfPresent(const QString& relativeName);
    void showProgram(int row);
    void showPrice(const QString& price);
    void showScreenShot(int row);
    void printPage();
    void savePage();

    QLabel* Label1;                                      // the page's title
    platform::RichEdit* RichEdit1;                       // the page
    platform::RadioGroup* RadioGroup1;                   // "Select a Program!"
    QLabel* Label2;                                      // the price line
    QPushButton* BitBtn2;                                // "&View Screen Shot", the default button
    QPushButton* BitBtn3;                                // "&Print this Information"
    QPushButton* BitBtn1;                                // "&Close"
    QPushButton* Button1;                                // "Save", never visible
    std::unique_ptr<platform::PrintDialog> PrintDialog1; // asks before printing, one copy

    TForm4* m_viewer = nullptr;
};
