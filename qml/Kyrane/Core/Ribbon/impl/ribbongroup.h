#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

// The root of a ribbon group: its marker and the walk to its tab, kept in C++
// so that a group pays no script binding, type lookup or parent capture for them.
class RibbonGroupBase : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonGroupBase)

    Q_PROPERTY(bool ribbonGroup READ ribbonGroup CONSTANT FINAL)
    // The nearest enclosing tab page, followed through every re-parenting on the way.
    Q_PROPERTY(QVariant ownerTab READ ownerTab NOTIFY ownerTabChanged FINAL)

public:
    explicit RibbonGroupBase(QQuickItem *parent = nullptr);
    ~RibbonGroupBase() override;

    bool ribbonGroup() const { return true; }
    // Untyped, as hosts read the tab's own members through it.
    QVariant ownerTab() const;

Q_SIGNALS:
    void ownerTabChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void follow();

    QPointer<QQuickItem> m_ownerTab;
    QList<QMetaObject::Connection> m_watch;
};
