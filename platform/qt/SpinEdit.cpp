// SPDX-License-Identifier: MIT
// own
#include "SpinEdit.h"

// Qt
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

// Std
#include <algorithm>
#include <climits>

namespace platform {

namespace {

// Joins a line edit and two arrow buttons into one whole-number box. The text is the only store of
// the value, parsed anew whenever it is asked for. Arrow clicks and the Up and Down keys step
// through setValue, which bounds the number and sets the text, and the line edit's change signal
// is passed on as changed. A flag tells typed text from set text and decides what happens when
// focus leaves.
constexpr int ButtonWidth = 13;

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)),
      m_down(new QToolButton(this))
{
    // Only signs and digits can be typed; a program may still set any text.
    m_edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[-+]?[0-9]{0,10}")), m_edit));
    m_edit->setText(QStringLiteral("0"));
    // Keys and focus changes go to the line edit, not to this widget, so they have to be caught
    // there.
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());

    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(7, 4));
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);

    // textEdited fires for the person's edits but not for setText, so setting text from code never
    // marks it as typed.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(m_edit, &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(m_edit, &QLineEdit::returnPressed, this, &SpinEdit::returnPressed);
    connect(m_up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void SpinEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

int SpinEdit::bounded(int value) const
{
    // std::clamp needs ordered bounds. With minimum 5 and maximum 3, every value becomes 5.
    return std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
}

int SpinEdit::value() const
{
    bool ok = false;
    // Empty text, a lone sign or a number too big for int, such as 9999999999, fails here and
    // gives the minimum.
    int value = m_edit->text().trimmed().toInt(&ok);
    return ok ? value : m_minimum;
}

void SpinEdit::setValue(int value)
{
    // Cleared first, because setting the text raises changed at once and a listener may ask
    // isTyped.
    m_typed = false;
    m_edit->setText(QString::number(bounded(value)));
}

QString SpinEdit::text() const
{
    return m_edit->text();
}

void SpinEdit::setText(const QString& text)
{
    m_typed = false;
    m_edit->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Added in a wider type so that a step from INT_MAX cannot overflow.
    long long next = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

void SpinEdit::setAccessibleTexts(const QString& name, const QString& description)
{
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_edit)}) {
        widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
    }
    // The arrows take no focus, but a screen reader's review of the window still meets them.
    m_up->setAccessibleName(QStringLiteral("Increase ") + name);
    m_down->setAccessibleName(QStringLiteral("Decrease ") + name);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                stepBy(key->key() == Qt::Key_Up ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            bool number = false;
            m_edit->text().trimmed().toInt(&number);
            // With a range of 0 to 100, a typed 150 stays, while a 150 put there by setText
            // becomes 100. A typed 007 is tidied to 7.
            QString shown = QString::number(m_typed && number ? value() : bounded(value()));
            if (m_edit->text() != shown)
                m_edit->setText(shown);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An odd height gives its spare pixel to the down button: 21 splits into 10 and 11.
    const int half = height() / 2;
    m_edit->setGeometry(0, 0, std::max(0, width() - ButtonWidth), height());
    m_up->setGeometry(width() - ButtonWidth, 0, ButtonWidth, half);
    m_down->setGeometry(width() - ButtonWidth, half, ButtonWidth, height() - half);
}

} // namespace platform
