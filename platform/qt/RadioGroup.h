// SPDX-License-Identifier: MIT
#pragma once

// Qt
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace platform {

// A captioned box of radio buttons in one column, evenly spread over its height, of which at
// most one is marked. itemIndex() is the marked row or -1; clicked() is emitted when the
// person marks another row, never when the program sets the index.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    QRadioButton* button(int index) const;

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();

    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
    int m_index = -1;
    bool m_setting = false;
};

} // namespace platform
