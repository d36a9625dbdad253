#pragma once

#include "accessiblename.h"

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QtQml/QQmlComponent>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class QQuickRectangle;
class QQuickText;
class RibbonTokens;

// The root of a ribbon group: its members, the walk to its tab, the command
// row's place, the footer with the title and the separator, kept in C++ so that
// a group pays no script binding, function object or type lookup for them. The
// document declares the command row and the launcher's part.
class RibbonGroupBase : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonGroupBase)

    Q_PROPERTY(bool ribbonGroup READ ribbonGroup CONSTANT FINAL)
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    // Not the last visible group of its tab, until a value is written.
    Q_PROPERTY(bool separatorVisible READ separatorVisible WRITE setSeparatorVisible NOTIFY separatorVisibleChanged FINAL)
    Q_PROPERTY(bool launcherVisible READ launcherVisible WRITE setLauncherVisible NOTIFY launcherVisibleChanged)
    // The title, until a label is written.
    Q_PROPERTY(QString launcherLabel READ launcherLabel WRITE setLauncherLabel NOTIFY launcherLabelChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal naturalCommandHeight READ naturalCommandHeight NOTIFY naturalCommandHeightChanged FINAL)
    Q_PROPERTY(qreal commandHeight READ commandHeight NOTIFY commandHeightChanged FINAL)
    // The nearest enclosing tab page, followed through every re-parenting on the way.
    Q_PROPERTY(QVariant ownerTab READ ownerTab NOTIFY ownerTabChanged FINAL)
    // The launcher's part, made in the footer the first time the launcher shows.
    Q_PROPERTY(QQmlComponent *_launcherPart READ launcherPart WRITE setLauncherPart NOTIFY launcherPartChanged FINAL)

public:
    explicit RibbonGroupBase(QQuickItem *parent = nullptr);
    ~RibbonGroupBase() override;

    bool ribbonGroup() const { return true; }
    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &id);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool separatorVisible() const { return m_separatorVisible; }
    void setSeparatorVisible(bool visible);
    bool launcherVisible() const { return m_launcherVisible; }
    void setLauncherVisible(bool visible);
    QString launcherLabel() const { return m_launcherLabelSet ? m_launcherLabel : m_title; }
    void setLauncherLabel(const QString &label);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal naturalCommandHeight() const { return m_naturalCommandHeight; }
    qreal commandHeight() const { return m_commandHeight; }
    // Untyped, as hosts read the tab's own members through it.
    QVariant ownerTab() const;
    QQmlComponent *launcherPart() const { return m_launcherPart; }
    void setLauncherPart(QQmlComponent *part);

    // Reports the launcher's activation on the group and on the ribbon that owns its tab.
    Q_INVOKABLE void launch();

Q_SIGNALS:
    void groupIdChanged();
    void titleChanged();
    void separatorVisibleChanged();
    void launcherVisibleChanged();
    void launcherLabelChanged();
    void spacingChanged();
    void naturalCommandHeightChanged();
    void commandHeightChanged();
    void ownerTabChanged();
    void launcherPartChanged();
    void launchRequested(const QJSValue &detail);

protected:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void updateCommandHeight();
    void makeLauncher();

private:
    void follow();
    void watchRow();
    void updateSeparatorRule();
    void updateImplicitSize();
    void placeParts();
    void applyTokens();
    void makeParts();
    void applyAccessible();

    QPointer<RibbonTokens> m_tokens;
    QString m_groupId;
    QString m_title;
    QString m_launcherLabel;
    qreal m_spacing = 4;
    qreal m_naturalCommandHeight = 0;
    qreal m_commandHeight = 72;
    bool m_separatorVisible = false;
    bool m_separatorSet = false;
    bool m_launcherVisible = false;
    bool m_launcherLabelSet = false;
    // The implicit size last written, so that a host's own stays.
    qreal m_writtenWidth = 0;
    qreal m_writtenHeight = 0;
    // Set once the group is complete and measured.
    bool m_placing = false;

    QPointer<QQuickItem> m_ownerTab;
    QList<QMetaObject::Connection> m_watch;
    // The tab's group row while this group is one of its children.
    QPointer<QQuickItem> m_row;
    QList<QMetaObject::Connection> m_rowWatch;
    QMetaObject::Connection m_tabHeightWatch;
    QMetaObject::Connection m_pendingWatch;

    QQuickItem *m_commands = nullptr;
    QQuickItem *m_footer = nullptr;
    QQuickText *m_titleText = nullptr;
    QQuickRectangle *m_separator = nullptr;
    QPointer<QQmlComponent> m_launcherPart;
    QPointer<QQuickItem> m_launcher;
    AccessibleName m_accessibleName;
};
