// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QDialog>
#include <QSize>

namespace platform {
class ImageBox;
} // namespace platform

// The screenshot viewer: one picture at its own size filling the window, shown modally over
// the information dialog; a click on the picture closes it.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    // The dialog frame (border and caption) that the viewer's outer sizes were measured with.
    static constexpr QSize Frame{8, 27};

    explicit TForm4(QWidget* parent = nullptr);

    // Outer sizes, frame included; the picture area is what is left inside the frame.
    void setOuterHeight(int height);
    void setOuterWidth(int width);
    // Shows the picture file in Image1 and fits the window to it, so the picture fills it.
    // Throws EFOpenError or EInvalidGraphic, leaving the viewer as it was.
    void loadPicture(const QString& fullName);

    // Event handler; runs its body through the default error handler.
    void Image1Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setPictureArea(QSize size);

    platform::ImageBox* Image1; // the screenshot; a click closes the viewer
};
