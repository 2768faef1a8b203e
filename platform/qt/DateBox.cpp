// SPDX-License-Identifier: MIT
// own
#include "DateBox.h"

// Qt
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

// Std
#include <algorithm>

namespace platform {

namespace {

bool isSeparator(const QString& text)
{
    return text == QStringLiteral("/") || text == QStringLiteral("-") ||
           text == QStringLiteral(".");
}

} // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("M/d/yyyy"));
    setCalendarPopup(true);
    // The box's own reading of a half-typed date would come as a change of date.
    setKeyboardTracking(false);
}

QSize DateBox::sizeHint() const
{
    QSize hint = QDateEdit::sizeHint();
    hint.setWidth(std::max(hint.width(), fittingWidth()));
    return hint;
}

QSize DateBox::minimumSizeHint() const
{
    QSize hint = QDateEdit::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), fittingWidth()));
    return hint;
}

// QDateEdit sizes itself for a spin box, leaving its calendar arrow too little room, and cuts
// the year of "12/16/2026" short. Here: the widest month, day and year of the font's digits,
// the edit field's margins and what the style's frame and arrow take around the field.
int DateBox::fittingWidth() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    QChar widest = u'0';
    for (char16_t c = u'1'; c <= u'9'; ++c)
        if (metrics.horizontalAdvance(QString(8, QChar(c))) >
            metrics.horizontalAdvance(QString(8, widest)))
            widest = QChar(c);
    const int text = metrics.horizontalAdvance(QStringLiteral("%1%1/%1%1/%1%1%1%1").arg(widest));
    // As QDateTimeEdit places its edit field beside the arrow, in a box of any trial size.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_ComboBoxEditField;
    option.rect = QRect(0, 0, 300, std::max(height(), metrics.height() + 8));
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QMargins margins = lineEdit()->textMargins() + lineEdit()->contentsMargins();
    // QLineEdit keeps two pixels each side of its text and one for the cursor.
    const int edit = text + margins.left() + margins.right() + 2 * 2 + 1;
    return edit + option.rect.width() - field.width();
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const QString text = event->text();
    if (held == Qt::NoModifier && text.size() == 1 && text[0].isDigit()) {
        typeDigit(text[0].digitValue());
        return;
    }
    if ((held & ~Qt::ShiftModifier) == Qt::NoModifier && isSeparator(text) &&
        (m_typing || m_sectionEnded)) {
        endSection();
        return;
    }
    if (m_typing)
        takeTyped();
    m_sectionEnded = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pressEnter(event);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

// QDateTimeEdit reports its date as changed on every Enter, changed or not, and a date just
// typed has been reported already: the box tells of a change once, and only of a real one.
void DateBox::pressEnter(QKeyEvent* event)
{
    const QDateTime before = dateTime();
    {
        const QSignalBlocker quiet(this);
        QDateEdit::keyPressEvent(event);
    }
    if (dateTime() != before) {
        emit dateTimeChanged(dateTime());
        emit dateChanged(date());
    }
    emit editingFinished();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (m_typing)
        takeTyped();
    m_sectionEnded = false;
    QDateEdit::focusOutEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    if (m_typing)
        takeTyped();
    m_sectionEnded = false;
    QDateEdit::mousePressEvent(event);
}

// Tab leaves the box, which is one stop; the arrows and "/" move between its sections.
bool DateBox::focusNextPrevChild(bool next)
{
    if (m_typing)
        takeTyped();
    m_sectionEnded = false;
    return QAbstractSpinBox::focusNextPrevChild(next);
}

// The first digit starts from the date shown, in the section the cursor is in.
void DateBox::typeDigit(int digit)
{
    if (!m_typing) {
        m_typing = true;
        m_parts[MonthPart] = date().month();
        m_parts[DayPart] = date().day();
        m_parts[YearPart] = date().year();
        const int shown = currentSectionIndex();
        m_part = shown >= 0 && shown <= YearPart ? shown : MonthPart;
        m_digits.clear();
    }
    m_sectionEnded = false;
    m_digits += QChar(u'0' + digit);
    const int value = m_digits.toInt();
    m_parts[m_part] = value;
    // A section is full when no further digit could make a date of it.
    const bool full = m_part == MonthPart ? m_digits.size() == 2 || value > 1
                      : m_part == DayPart ? m_digits.size() == 2 || value > 3
                                          : m_digits.size() == 4;
    if (full && m_part == YearPart) {
        takeTyped();
        return;
    }
    if (full) {
        ++m_part;
        m_digits.clear();
        m_sectionEnded = true;
    }
    showTyped();
}

void DateBox::endSection()
{
    if (m_sectionEnded && m_digits.isEmpty()) {
        m_sectionEnded = false;
        return;
    }
    if (m_part == YearPart) {
        takeTyped();
        return;
    }
    ++m_part;
    m_digits.clear();
    showTyped();
}

// The sections as typed so far: the digits of the one being typed with the cursor after them,
// or the next one chosen whole, so that the digits typed replace it.
void DateBox::showTyped()
{
    QStringList texts;
    for (int part = MonthPart; part <= YearPart; ++part)
        texts << (part == m_part && !m_digits.isEmpty() ? m_digits
                                                        : QString::number(m_parts[part]));
    int start = 0;
    for (int part = MonthPart; part < m_part; ++part)
        start += int(texts[part].size()) + 1;
    // Unseen by the box's own reading of its text, which takeTyped() puts right again.
    const QSignalBlocker block(lineEdit());
    lineEdit()->setText(texts.join(u'/'));
    if (m_digits.isEmpty())
        lineEdit()->setSelection(start, int(texts[m_part].size()));
    else
        lineEdit()->setCursorPosition(start + int(m_digits.size()));
}

void DateBox::takeTyped()
{
    const QDate typed(m_parts[YearPart], m_parts[MonthPart], m_parts[DayPart]);
    const bool taken = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    stopTyping();
    if (taken)
        setDate(typed);
    else
        QApplication::beep();
    {
        // The box shows its date again, as it reads it.
        const QSignalBlocker block(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }
    setSelectedSection(YearSection);
}

void DateBox::stopTyping()
{
    m_typing = false;
    m_sectionEnded = false;
    m_digits.clear();
}

} // namespace platform
