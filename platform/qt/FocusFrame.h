// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace platform {

// A frame round a widget while it has the keyboard focus, drawn on the widget's parent in the
// margin the parent leaves round it, so that what the widget shows stays whole. A gap of the
// parent's own colour stays between the frame and the widget, so the frame stands out from the
// parent and the widget alike.
class FocusFrame : public QObject {
public:
    static constexpr int Thickness = 2;
    static constexpr int Gap = 1;

    FocusFrame(QWidget* widget, const QColor& colour);

    const QColor& colour() const { return m_colour; }
    // Where the frame lies, in the parent's coordinates.
    QRect frameRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_widget;
    QColor m_colour;
};

} // namespace platform
