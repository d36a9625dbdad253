#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QtQml/QQmlComponent>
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
    Q_PROPERTY(bool launcherVisible READ launcherVisible WRITE setLauncherVisible NOTIFY launcherVisibleChanged)
    // The launcher's part, made in the footer the first time the launcher shows.
    Q_PROPERTY(QQmlComponent *_launcherPart READ launcherPart WRITE setLauncherPart NOTIFY launcherPartChanged FINAL)

public:
    explicit RibbonGroupBase(QQuickItem *parent = nullptr);
    ~RibbonGroupBase() override;

    bool ribbonGroup() const { return true; }
    // Untyped, as hosts read the tab's own members through it.
    QVariant ownerTab() const;
    bool launcherVisible() const { return m_launcherVisible; }
    void setLauncherVisible(bool visible);
    QQmlComponent *launcherPart() const { return m_launcherPart; }
    void setLauncherPart(QQmlComponent *part);

Q_SIGNALS:
    void ownerTabChanged();
    void launcherVisibleChanged();
    void launcherPartChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void componentComplete() override;

private:
    void follow();
    void makeLauncher();

    QPointer<QQuickItem> m_ownerTab;
    QList<QMetaObject::Connection> m_watch;
    QPointer<QQmlComponent> m_launcherPart;
    QPointer<QQuickItem> m_launcher;
    bool m_launcherVisible = false;
};
