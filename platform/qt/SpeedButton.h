// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QAbstractButton>
#include <QPixmap>

namespace platform {

// A flat button showing a glyph, with a greyed glyph of its own while disabled.
// Its border shows only under the pointer or while pressed. Its tooltip can be
// switched off without losing its text.
class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    void setGlyphs(const QPixmap& enabled, const QPixmap& disabled);
    bool showHint() const { return m_showHint; }
    void setShowHint(bool show) { m_showHint = show; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_glyph;
    QPixmap m_disabledGlyph;
    bool m_showHint = true;
};

} // namespace platform
