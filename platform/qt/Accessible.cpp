// SPDX-License-Identifier: MIT
// own
#include "Accessible.h"
#include "ImageBox.h"

// Qt
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

// Std
#include <algorithm>
#include <vector>

namespace platform {

PressableInterface::PressableInterface(QWidget* widget, std::function<void()> press)
    : QAccessibleWidget(widget, QAccessible::Button), m_press(std::move(press))
{
}

QStringList PressableInterface::actionNames() const
{
    return {pressAction()};
}

// The press may open a modal window; the screen reader waits for this call to return, so the
// press runs once it has.
void PressableInterface::doAction(const QString& actionName)
{
    if (actionName == pressAction() && widget()->isEnabled() && m_press)
        QMetaObject::invokeMethod(widget(), m_press, Qt::QueuedConnection);
}

QStringList PressableInterface::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    return {};
}

namespace {

QAccessibleInterface* pictureBoxInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(ImageBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<ImageBox*>(object);
    return box ? new PressableInterface(box, [box] { emit box->clicked(); }) : nullptr;
}

// A plain frame only draws lines round what it holds. Qt tells it as a frame, the role of a
// window, and a screen reader that meets an inactive window inside the active one drops the
// focus that lies in it; a panel is what it is.
QAccessibleInterface* plainFrameInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(QFrame::staticMetaObject.className()))
        return nullptr;
    auto* frame = qobject_cast<QFrame*>(object);
    return frame ? new QAccessibleWidget(frame, QAccessible::Pane) : nullptr;
}

// A window made of a plain widget is a window to a screen reader too: Qt tells it as a filler,
// and a screen reader finds no window round the focus.
QAccessibleInterface* plainWindowInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(QWidget::staticMetaObject.className()))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window)
                                        : nullptr;
}

// What a closed drop-down holds, as a screen reader is told it. Orca reads the value from the
// item selected in the drop-down's list, which Qt 6.4 does not tell over AT-SPI, and names a
// labelled drop-down by its label: so the label's name carries the value ("Spread: Yearly"), the
// list's selection follows the value for readers that take it, and a change made while the
// drop-down has the focus is announced.
void tellValue(QComboBox* box)
{
    QAbstractItemView* list = box->view();
    if (list && list->selectionModel() && box->currentIndex() >= 0) {
        const QModelIndex chosen =
            box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
        if (!list->selectionModel()->isSelected(chosen))
            list->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    }
    for (QLabel* label : box->window()->findChildren<QLabel*>()) {
        if (label->buddy() != box)
            continue;
        QString text = label->text();
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        const QString named = text + u' ' + box->currentText();
        if (label->accessibleName() != named)
            label->setAccessibleName(named);
    }
}

class ChoiceWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (!box)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Polish) {
            tellChoices(box);
        } else if (event->type() == QEvent::FocusIn) {
            // The focus comes back as the open list closes, before the box reads the item
            // chosen in it: the list is left alone until the choice is taken.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
                QTimer::singleShot(0, box, [box] { tellChoices(box); });
            else
                tellChoices(box);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void tellChoices(QComboBox* box)
{
    if (!box->property("pelloraTellsChoices").toBool()) {
        box->setProperty("pelloraTellsChoices", true);
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
            tellValue(box);
            if (box->hasFocus() && !box->view()->isVisible())
                announce(box->currentText());
        });
        const auto told = [box] { tellValue(box); };
        QObject::connect(box->model(), &QAbstractItemModel::modelReset, box, told);
        QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, told);
    }
    tellValue(box);
}

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&pictureBoxInterface);
        QAccessible::installFactory(&plainFrameInterface);
        QAccessible::installFactory(&plainWindowInterface);
        qApp->installEventFilter(new ChoiceWatcher(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

// The controls describing an announcement, with their own descriptions.
struct Announcing {
    QPointer<QWidget> widget;
    QString own;
};
std::vector<Announcing>& announcing()
{
    static std::vector<Announcing> list;
    return list;
}

// Once the focus has gone on, so that a screen reader takes the change for one of a control it
// has left and keeps quiet.
void restoreDescriptions()
{
    auto& list = announcing();
    for (auto it = list.begin(); it != list.end();) {
        if (!it->widget) {
            it = list.erase(it);
        } else if (!it->widget->hasFocus()) {
            it->widget->setAccessibleDescription(it->own);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

void announce(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || text.isEmpty())
        return;
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [] { QTimer::singleShot(0, qApp, &restoreDescriptions); });
        return true;
    }();
    Q_UNUSED(watching);
    auto& list = announcing();
    const bool known = std::any_of(list.begin(), list.end(),
                                   [focus](const Announcing& a) { return a.widget == focus; });
    if (!known)
        list.push_back({focus, focus->accessibleDescription()});
    // The same text again is no change, and would not be spoken.
    if (focus->accessibleDescription() == text)
        focus->setAccessibleDescription(text + QStringLiteral(" "));
    else
        focus->setAccessibleDescription(text);
}

LiveRegion::LiveRegion(QLabel* label) : QObject(label), m_label(label) {}

void LiveRegion::setText(const QString& text)
{
    if (m_label->text() == text)
        return;
    m_label->setText(text);
    // A label tells the change of its name itself only while it has no name of its own.
    if (!m_label->accessibleName().isEmpty())
        m_label->setAccessibleName(text);
    QAccessibleEvent alert(m_label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit announced(text);
}

namespace {

class NoticeInterface : public QAccessibleWidget {
public:
    explicit NoticeInterface(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noticeInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(Notice::staticMetaObject.className()))
        return nullptr;
    auto* notice = qobject_cast<Notice*>(object);
    return notice ? new NoticeInterface(notice) : nullptr;
}

} // namespace

Notice::Notice(QWidget* parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setTextFormat(Qt::PlainText);
}

void Notice::tell(const QString& text)
{
    // A fixed room shows the text cut short in the middle; its tip and its name hold it whole.
    setToolTip(text);
    const int room = maximumWidth() < QWIDGETSIZE_MAX ? contentsRect().width() : 0;
    setText(room > 0 ? fontMetrics().elidedText(text, Qt::ElideMiddle, room) : text);
    if (text.isEmpty() || !isVisible())
        return;
    // Shown anew, so that the same text said twice is spoken twice.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit told(text);
}

} // namespace platform
