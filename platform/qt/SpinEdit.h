// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// A whole-number box with up and down buttons, kept as loose as the desktop
// platform's spin edit: the text may stand outside the range until the value is
// set, stepped or the box is left, and changing the range alone never touches
// the text. A text that is not a whole number reads as the minimum. A number the
// person typed is theirs: leaving the box keeps it, since only the whole date it
// belongs to can say whether it is right.
class SpinEdit : public QWidget {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int value() const;
    // Brings the value into the range and shows it.
    void setValue(int value);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    void setRange(int minimum, int maximum);
    QString text() const;
    void setText(const QString& text);
    void stepBy(int steps);
    // Selects the text, so that what is typed next replaces it.
    void selectAll();
    // Whether the text is a number the person typed, not one set or stepped.
    bool isTyped() const { return m_typed; }
    // What a screen reader says of the box; the text part that takes the focus says it too.
    void setAccessibleTexts(const QString& name, const QString& description);

signals:
    // Every change of the text: typing, stepping or setting.
    void changed();
    // Enter or Return in the box.
    void returnPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int bounded(int value) const;

    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    bool m_typed = false;
};

} // namespace platform
