#include "widgets/Accessibility.h"

#include "widgets/LongListAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char KeptOut[] = "wraithlex_keptOutOfAccessibility";

bool keptOut(const QObject *object)
{
    return object->property(KeptOut).toBool();
}

// A widget whose children are listed without the ones kept out.
class ContainerAccessible : public QAccessibleWidget
{
public:
    explicit ContainerAccessible(QWidget *widget, QAccessible::Role role = QAccessible::Client)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !qobject_cast<QMenu *>(child) && !keptOut(child))
                shown.append(child);
        }
        return shown;
    }
};

// A window, a frame with its title as its name, whatever its class.
class WindowAccessible : public ContainerAccessible
{
public:
    explicit WindowAccessible(QWidget *window)
        : ContainerAccessible(window, QAccessible::Window)
    {
    }
};

// An announcement: screen readers speak a notification that appears.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(QWidget *note)
        : QAccessibleWidget(note, QAccessible::Notification)
    {
    }
};

// How long an announcement stays: ample time for a screen reader to read it.
constexpr int AnnouncementLifetime = 10000;

// A control kept out: no valid object, so nothing can read or operate it.
class KeptOutAccessible : public QAccessibleWidget
{
public:
    explicit KeptOutAccessible(QWidget *widget)
        : QAccessibleWidget(widget)
    {
    }

    bool isValid() const override { return false; }
};

// From now on, assistive technology gets `replacement` for its object.
void replaceInterface(QAccessibleInterface *replacement)
{
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(replacement->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessible::registerAccessibleInterface(replacement);
}

template <typename Interface>
bool hasInterface(QObject *object)
{
    return dynamic_cast<Interface *>(QAccessible::queryAccessibleInterface(object)) != nullptr;
}

// Takes a list's current row away while the list lacks the focus.
class CurrentRowKeeper : public QObject
{
public:
    explicit CurrentRowKeeper(QAbstractItemView *list)
        : QObject(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not a list any more while it is being destroyed (it still loses
        // the focus then).
        auto *list = qobject_cast<QAbstractItemView *>(watched);
        QItemSelectionModel *selection = list ? list->selectionModel() : nullptr;
        if (!selection)
            return false;
        if (event->type() == QEvent::FocusOut) {
            m_current = selection->currentIndex();
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (event->type() == QEvent::FocusIn && m_current.isValid()) {
            // Before the list's own handling, which would otherwise pick
            // the first row.
            selection->setCurrentIndex(m_current, QItemSelectionModel::NoUpdate);
            m_current = QPersistentModelIndex();
        }
        return false;
    }

private:
    QPersistentModelIndex m_current;
};

constexpr char DescribedWindow[] = "wraithlex_describedWindow";
constexpr char LongList[] = "wraithlex_longList";

// Qt makes a window's interface afresh when the window's flags change; the
// factory answers for the window's own class, before Qt's answer for QWidget,
// and so for a long list before Qt's answer for a list.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (object->property(DescribedWindow).toBool())
        return new WindowAccessible(static_cast<QWidget *>(object));
    if (object->property(LongList).toBool()) {
        if (auto *list = qobject_cast<QAbstractItemView *>(object))
            return new LongListAccessible(list);
    }
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

}

namespace Accessibility {

void describeWindow(QWidget *window)
{
    installFactory();
    window->setProperty(DescribedWindow, true);
    if (!hasInterface<WindowAccessible>(window))
        replaceInterface(new WindowAccessible(window));
}

void announce(QWidget *parent, const QString &text)
{
    if (!parent || !parent->isVisible() || text.isEmpty())
        return;
    // One pixel, drawing nothing and letting clicks through: seen only by
    // assistive technology.
    auto *note = new QWidget(parent);
    note->setObjectName(QStringLiteral("announcement"));
    note->setAccessibleName(text);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setGeometry(0, 0, 1, 1);
    replaceInterface(new NotificationAccessible(note));
    note->show();
    QTimer::singleShot(AnnouncementLifetime, note, &QObject::deleteLater);
}

void keepOut(QWidget *control)
{
    control->setProperty(KeptOut, true);
    if (!hasInterface<KeptOutAccessible>(control))
        replaceInterface(new KeptOutAccessible(control));
    QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    if (parent->isWindow())
        describeWindow(parent);
    else if (!hasInterface<ContainerAccessible>(parent))
        replaceInterface(new ContainerAccessible(parent));
}

void describeLongList(QAbstractItemView *list)
{
    installFactory();
    list->setProperty(LongList, true);
    if (!hasInterface<LongListAccessible>(list))
        replaceInterface(new LongListAccessible(list));
}

void markCurrentRowOnlyWithFocus(QAbstractItemView *list)
{
    new CurrentRowKeeper(list);
}

}
