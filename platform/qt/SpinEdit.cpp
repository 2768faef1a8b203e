// SPDX-License-Identifier: MIT
// own
#include "SpinEdit.h"

// Qt
#include <QAccessibleWidget>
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

// Builds a whole-number box from a line edit and two arrow buttons, together with the accessible
// objects that present it. The text in the line edit is the only store of the number: value()
// parses it on each call, while setValue(), the arrows and the Up and Down keys write it back
// through bounded(). A change of that text leaves through textChanged, which emits changed() and
// reports the new value to assistive technology. m_typed tells the person's edits from the
// program's, and the focus-out step reads it to decide whether to clamp.
constexpr int ButtonWidth = 13;

// The box's text part, which takes the focus, as a screen reader meets it: a spin button whose
// value it reads out as the arrows change it, and whose text it follows as it is typed.
class SpinInterface : public QAccessibleWidget,
                      public QAccessibleValueInterface,
                      public QAccessibleTextInterface {
public:
    SpinInterface(QLineEdit* edit, SpinEdit* spin)
        : QAccessibleWidget(edit, QAccessible::SpinBox), m_spin(spin)
    {
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // Each cast to a named base comes before the conversion to void*, because the value and text
    // bases lie at different addresses inside this object.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // Gives the raw text, so a lone "-" is read as it stands while currentValue() reports the
        // minimum.
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return m_spin->value(); }
    void setCurrentValue(const QVariant& value) override { m_spin->setValue(value.toInt()); }
    QVariant maximumValue() const override { return m_spin->maximum(); }
    QVariant minimumValue() const override { return m_spin->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line edit has one selection at most, so any other index, or no selection, yields 0 and
        // 0.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + edit()->selectionLength();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int start, int end) override
    {
        // The interface passes two offsets but QLineEdit wants a length: 2 to 5 becomes start 2,
        // length 3.
        edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // An end before the start must give no text; unclamped, 5 to 4 would be length -1, which
        // mid() takes as all the rest.
        return edit()->text().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int) const override
    {
        const QRect r = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point arrives in screen coordinates and has to be mapped to the line edit's own
        // first.
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run without attributes: a reader that splits the text by its runs loses nothing.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    SpinEdit* m_spin;
};

// The box round the text part only holds it and the arrows. Qt would call it focused while its
// text part is, and a screen reader looking for the focus would stop at it, not at the spin
// button whose value changes.
class SpinFrameInterface : public QAccessibleWidget {
public:
    explicit SpinFrameInterface(SpinEdit* spin) : QAccessibleWidget(spin, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        s.focusable = false;
        return s;
    }
};

// Returning null leaves an object to other factories and Qt's own interfaces. A line edit is
// claimed only when its direct parent is a SpinEdit, so other line edits keep their usual
// interface.
QAccessibleInterface* spinInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String(SpinEdit::staticMetaObject.className()))
        return new SpinFrameInterface(static_cast<SpinEdit*>(object));
    if (key != QLatin1String(QLineEdit::staticMetaObject.className()))
        return nullptr;
    auto* spin = object ? qobject_cast<SpinEdit*>(object->parent()) : nullptr;
    return spin ? new SpinInterface(static_cast<QLineEdit*>(object), spin) : nullptr;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)),
      m_down(new QToolButton(this))
{
    // A function-local static runs its initialiser once, so the factory is installed with the
    // first box and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(&spinInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Only signs and digits can be typed; a program may still set any text.
    m_edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[-+]?[0-9]{0,10}")), m_edit));
    // Set before the connections below, so building the box emits no changed().
    m_edit->setText(QStringLiteral("0"));
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());

    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        // Clicking an arrow leaves the focus in the line edit, so stepping does not set off the
        // focus-out handling.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(7, 4));
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);

    // textEdited comes from the person's edits and not from setText(), which is what makes the
    // flag reliable.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(m_edit, &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        // The event names the line edit, not the box, since that is the object carrying the value
        // interface.
        QAccessibleValueChangeEvent event(m_edit, value());
        QAccessible::updateAccessibility(&event);
    });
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
    // std::clamp is undefined when its upper bound is below the lower one; an inverted range such
    // as 5 to 2 therefore collapses to 5.
    return std::clamp(value, m_minimum, std::max(m_minimum, m_maximum));
}

int SpinEdit::value() const
{
    bool ok = false;
    int value = m_edit->text().trimmed().toInt(&ok);
    // Empty text, a lone sign and numbers too big for int, such as 9999999999, all fail to parse
    // and give the minimum. A number that parses is not clamped: 150 in a range of 0 to 100 reads
    // as 150.
    return ok ? value : m_minimum;
}

void SpinEdit::setValue(int value)
{
    // Cleared before the text changes, because changed() is emitted inside setText() and its
    // handlers may ask isTyped().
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
    // Summed in a wider type so that a step from INT_MAX cannot overflow. setValue() then applies
    // the range: with 0 to 100, stepping down from 150 gives 149, shown as 100.
    long long next = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

void SpinEdit::selectAll()
{
    m_edit->selectAll();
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
                // The key is consumed even when the value is already at its limit.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // value() returns the minimum for unreadable text as well, so only a separate parse
            // shows whether there is a number to keep.
            bool number = false;
            m_edit->text().trimmed().toInt(&number);
            // With a range of 0 to 100, a typed 150 stays, a 150 put in by setText() becomes 100,
            // and a typed "007" is tidied to "7".
            QString shown = QString::number(m_typed && number ? value() : bounded(value()));
            // Setting even the same text would move the cursor and clear the undo history.
            if (m_edit->text() != shown)
                m_edit->setText(shown);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    const int half = height() / 2;
    m_edit->setGeometry(0, 0, std::max(0, width() - ButtonWidth), height());
    m_up->setGeometry(width() - ButtonWidth, 0, ButtonWidth, half);
    m_down->setGeometry(width() - ButtonWidth, half, ButtonWidth, height() - half);
}

} // namespace platform
