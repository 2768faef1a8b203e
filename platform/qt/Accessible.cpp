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
#include <QMessageBox>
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

// A panel of sentences as one text: its own children are not told apart.
class OneTextInterface : public QAccessibleWidget {
public:
    explicit OneTextInterface(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

const char* const OneText = "pelloraOneText";

// A plain frame only draws lines round what it holds. Qt tells it as a frame, the role of a
// window, and a screen reader that meets an inactive window inside the active one drops the
// focus that lies in it; a panel is what it is.
QAccessibleInterface* plainFrameInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(QFrame::staticMetaObject.className()))
        return nullptr;
    auto* frame = qobject_cast<QFrame*>(object);
    if (frame && frame->property(OneText).toBool())
        return new OneTextInterface(frame);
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

// A message box's picture says what kind of message it is: an error, a question, or for a
// picture of the program's own (the about box) the program.
class MessagePictureNamer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                namePicture(box);
        return QObject::eventFilter(watched, event);
    }

private:
    static void namePicture(QMessageBox* box)
    {
        auto* picture = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        if (!picture || !picture->accessibleName().isEmpty())
            return;
        QString name;
        switch (box->icon()) {
        case QMessageBox::Critical: name = QStringLiteral("Error"); break;
        case QMessageBox::Warning: name = QStringLiteral("Warning"); break;
        case QMessageBox::Question: name = QStringLiteral("Question"); break;
        case QMessageBox::Information: name = QStringLiteral("Information"); break;
        case QMessageBox::NoIcon:
            if (!box->iconPixmap().isNull())
                name = QApplication::applicationName();
            break;
        }
        picture->setAccessibleName(name);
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

void readAsOneText(QWidget* panel)
{
    panel->setProperty(OneText, true);
}

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&pictureBoxInterface);
        QAccessible::installFactory(&plainFrameInterface);
        QAccessible::installFactory(&plainWindowInterface);
        qApp->installEventFilter(new ChoiceWatcher(qApp));
        qApp->installEventFilter(new MessagePictureNamer(qApp));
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

namespace {

// A notification that is never on screen: each announcement names it and tells it shown, which
// Orca speaks wherever the focus is. Orca 43 cannot read the description change of Qt 6.4 (its
// event carries the object, not the text), so this is what it hears.
class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = false;
        return s;
    }
};

const char* const Notifier = "pelloraNotifier";

QAccessibleInterface* notificationInterface(const QString& key, QObject* object)
{
    if (key != QLatin1String(QWidget::staticMetaObject.className()) || !object ||
        object->objectName() != QLatin1String(Notifier))
        return nullptr;
    return new NotificationInterface(static_cast<QWidget*>(object));
}

void notify(const QString& text)
{
    static QWidget* notifier = [] {
        QAccessible::installFactory(&notificationInterface);
        auto* widget = new QWidget;
        widget->setObjectName(QLatin1String(Notifier));
        // An interface made as the widget was built, before it had its name, is not ours.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
            made && made->role() != QAccessible::Notification)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QObject::connect(qApp, &QObject::destroyed, [widget] { delete widget; });
        return widget;
    }();
    notifier->setAccessibleName(text);
    QAccessibleEvent shown(notifier, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace

void announce(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || text.isEmpty())
        return;
    notify(text);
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

void announceOnFocus(const QString& text)
{
    if (QApplication::focusWidget() || text.isEmpty()) {
        announce(text);
        return;
    }
    // The window behind a closed dialog is given the focus back by the window manager, later.
    constexpr int Wait = 3000; // ms
    auto* waiting = new QObject(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, waiting,
                     [waiting, text](QWidget*, QWidget* now) {
                         if (!now)
                             return;
                         announce(text);
                         waiting->deleteLater();
                     });
    QTimer::singleShot(Wait, waiting, &QObject::deleteLater);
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
