#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

// Watches the children of one item for a container that collects them: reports each
// child added or removed at once and, at most once per turn, that the set changed.
// A script handler that walks every child on each change costs the square of the
// count when a Repeater adds many in one turn.
//
// `assign` holds what every child shares from its column (its list, its owner, its
// depth): each member is written into a child that has it as the child is added,
// before its own bindings first run, so a row made by a Repeater is whole as it is
// made; a change of `assign` writes the members that changed into every child.
class ChildWatch : public QObject, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QVariantMap assign READ assign WRITE setAssign NOTIFY assignChanged FINAL)
    // Also reports, once per turn, a change of a child's implicit width.
    Q_PROPERTY(bool implicitWidths READ implicitWidths WRITE setImplicitWidths NOTIFY implicitWidthsChanged FINAL)

public:
    explicit ChildWatch(QObject *parent = nullptr);
    ~ChildWatch() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    QVariantMap assign() const { return m_assign; }
    void setAssign(const QVariantMap &assign);
    bool implicitWidths() const { return m_implicitWidths; }
    void setImplicitWidths(bool watch);

signals:
    void targetChanged();
    void assignChanged();
    void implicitWidthsChanged();
    void added(QQuickItem *item);
    void removed(QQuickItem *item);
    // Once per turn after any number of additions, removals and, when watched, width changes.
    void settled();

protected:
    void itemChildAdded(QQuickItem *, QQuickItem *child) override;
    void itemChildRemoved(QQuickItem *, QQuickItem *child) override;
    void itemImplicitWidthChanged(QQuickItem *item) override;
    void itemDestroyed(QQuickItem *item) override;

private:
    void listen(QQuickItem *child, bool on);
    void write(QQuickItem *child, const QVariantMap &members) const;
    void schedule();
    void flush();

    QPointer<QQuickItem> m_target;
    QVariantMap m_assign;
    bool m_implicitWidths = false;
    bool m_pending = false;
};
