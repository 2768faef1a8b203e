// SPDX-License-Identifier: MIT
// own
#include "Unit4.h"
#include "Application.h"
#include "ImageBox.h"
#include "Picture.h"
#include "WindowLook.h"

// Qt
#include <QShowEvent>

// Shows one picture in a window fixed to the picture's size, and closes when the picture is
// clicked. Sizes go through setPictureArea(), and resizeEvent() then spreads Image1 over the whole
// window. Image1 is therefore created in the initialiser, before the first size is set.
TForm4::TForm4(QWidget* parent)
    : QDialog(parent, look::DialogFlags), Image1(new platform::ImageBox(this))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Software Screen Shots"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral(
        "Click on Image to Close! Click on Image to Close! Click on Image to Close!"));
    setPictureArea(QSize(645, 474));
    // Enter or Space on the picture closes the viewer as a click does; so does Esc.
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->setAccessibleName(QStringLiteral("Screen shot"));
    Image1->setAccessibleDescription(Image1->toolTip());
    connect(Image1, &platform::ImageBox::clicked, this, &TForm4::Image1Click);
}

void TForm4::setOuterHeight(int height)
{
    // Keeps the width and takes the frame off the height: an outer 504 gives 504 - 27 = 477.
    setPictureArea(QSize(this->width(), height - Frame.height()));
}

void TForm4::setOuterWidth(int width)
{
    setPictureArea(QSize(width - Frame.width(), this->height()));
}

void TForm4::loadPicture(const QString& fullName)
{
    const QImage picture = platform::LoadPicture(fullName, Image1->devicePixelRatioF());
    Image1->setPicture(picture);
    setPictureArea(picture.deviceIndependentSize().toSize());
}

void TForm4::Image1Click()
{
    platform::Guarded([this] { reject(); });
}

void TForm4::setPictureArea(QSize size)
{
    // At least 1 by 1, so that an empty picture or an outer size smaller than the frame still
    // leaves a window.
    setFixedSize(size.expandedTo(QSize(1, 1)));
}

void TForm4::resizeEvent(QResizeEvent* event)
{
    Image1->setGeometry(rect());
    QDialog::resizeEvent(event);
}

void TForm4::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        look::centreOnOpener(this);
    QDialog::showEvent(event);
}
