// SPDX-License-Identifier: MIT
// own
#include "RadioGroup.h"

// Qt
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

// Std
#include <algorithm>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        m_group->addButton(button, int(i));
        button->installEventFilter(this);
        m_buttons.append(button);
    }
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || m_setting || id == m_index)
            return;
        m_index = id;
        emit clicked();
    });
    arrange();
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= m_buttons.size())
        index = -1;
    m_setting = true;
    // An exclusive group never lets its last marked button go, so unmark with exclusivity off.
    m_group->setExclusive(false);
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == index);
    m_group->setExclusive(true);
    m_setting = false;
    m_index = index;
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

// The arrow keys choose, as in any desktop's radio group: Qt's own only move the focus while no
// row is marked yet, or from a row that is not.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int from = int(m_buttons.indexOf(static_cast<QRadioButton*>(watched)));
        int by = 0;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left)
            by = -1;
        else if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)
            by = 1;
        if (from >= 0 && by != 0 && key->modifiers() == Qt::NoModifier) {
            const int to = std::clamp(from + by, 0, int(m_buttons.size()) - 1);
            m_buttons[to]->setFocus(Qt::TabFocusReason);
            m_buttons[to]->setChecked(true);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

// Rows share the height below the caption equally, each button centred in its share.
void RadioGroup::arrange()
{
    if (m_buttons.isEmpty())
        return;
    const int top = fontMetrics().height() + 2;
    const int bottom = 4;
    const int share = (height() - top - bottom) / int(m_buttons.size());
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        const int h = std::min(share, m_buttons[i]->sizeHint().height());
        m_buttons[i]->setGeometry(8, top + int(i) * share + (share - h) / 2, width() - 16, h);
    }
}

} // namespace platform
