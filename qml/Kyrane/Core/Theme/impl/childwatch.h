#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

// Watches the children of one item for a container that collects them: reports each
// child added or removed at once and, at most once per turn, that the set changed.
// A script handler that walks every child on each change costs the square of the
// count when a Repeater adds many in one turn.
class ChildWatch : public QObject, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)

public:
    explicit ChildWatch(QObject *parent = nullptr);
    ~ChildWatch() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

signals:
    void targetChanged();
    void added(QQuickItem *item);
    void removed(QQuickItem *item);
    // Once per turn after any number of additions and removals.
    void settled();

protected:
    void itemChildAdded(QQuickItem *, QQuickItem *child) override;
    void itemChildRemoved(QQuickItem *, QQuickItem *child) override;
    void itemDestroyed(QQuickItem *item) override;

private:
    void schedule();
    void flush();

    QPointer<QQuickItem> m_target;
    bool m_pending = false;
};
