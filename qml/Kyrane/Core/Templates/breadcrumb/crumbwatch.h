#pragma once

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

// The breadcrumb's items among the children of its row (those whose `breadcrumbItem`
// is true, read once as each arrives): hands each its separator and the last one its
// flag as the row changes, and reports an item's `selected()` with its place at that
// moment. A child added or removed costs its own writes and those of the item that
// stops or starts being last: a script pass over every item on each change costs the
// cube of the count when a Repeater adds many.
class CrumbWatch : public QObject, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString separator READ separator WRITE setSeparator NOTIFY separatorChanged FINAL)
    // The items in child order, made when read after a change.
    Q_PROPERTY(QJSValue items READ items NOTIFY itemsChanged FINAL)
    // The items whose `selected()` is connected, each once, while they exist.
    Q_PROPERTY(QJSValue wired READ wired NOTIFY wiredChanged FINAL)

public:
    explicit CrumbWatch(QObject *parent = nullptr);
    ~CrumbWatch() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    QString separator() const { return m_separator; }
    void setSeparator(const QString &separator);
    QJSValue items();
    QJSValue wired();

    // Every item handed its separator and flag again, and any new one connected.
    Q_INVOKABLE void apply();

signals:
    void targetChanged();
    void separatorChanged();
    void itemsChanged();
    void wiredChanged();
    void selected(int index);

protected:
    void itemChildAdded(QQuickItem *item, QQuickItem *child) override;
    void itemChildRemoved(QQuickItem *item, QQuickItem *child) override;
    void itemSiblingOrderChanged(QQuickItem *item) override;
    void itemDestroyed(QQuickItem *item) override;

private:
    bool isCrumb(QQuickItem *child);
    void take(QQuickItem *item);
    void wire(QQuickItem *item);
    // The last item found again from the end of the row, the flag moved if it changed.
    void updateLast();
    void changed();
    QList<QQuickItem *> ordered() const;
    Q_SLOT void itemSelected();

    QPointer<QQuickItem> m_target;
    QString m_separator = QStringLiteral("slash");
    // Every child of the row seen so far: whether it is an item.
    QHash<QQuickItem *, bool> m_children;
    QPointer<QQuickItem> m_last;
    bool m_itemsDirty = true;
    QJSValue m_items;
    QSet<QObject *> m_wired;
    QList<QPointer<QQuickItem>> m_wiredOrder;
    int m_gone = 0;
    bool m_wiredDirty = true;
    QJSValue m_wiredList;
};
