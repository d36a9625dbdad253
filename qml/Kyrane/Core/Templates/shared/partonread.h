#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A part that a component publishes as a member but most instances never show
// (a hidden select or field): made from its document once `active` turns true or
// the first time `item` is read, so a reader always finds it while an instance
// that never shows or reads it pays nothing. The part gets `owner` as its required
// owner and goes under `parentItem` (unset: the item it is declared in), before
// `before` when that is a sibling, so a positioner keeps the declared order.
class PartOnRead : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // The document's address as text: parsed once per engine, not per part.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged FINAL)
    Q_PROPERTY(QQuickItem *parentItem READ parentItem WRITE setParentItem NOTIFY parentItemChanged FINAL)
    Q_PROPERTY(QQuickItem *before READ before WRITE setBefore NOTIFY beforeChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    // The part, made by this read when it is not there yet; it never changes afterwards.
    Q_PROPERTY(QQuickItem *item READ item CONSTANT FINAL)
    // The part when made, else null; reading it makes nothing.
    Q_PROPERTY(QQuickItem *made READ made NOTIFY madeChanged FINAL)

public:
    explicit PartOnRead(QObject *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &value);
    QObject *owner() const { return m_owner; }
    void setOwner(QObject *value);
    QQuickItem *parentItem() const { return m_parentItem; }
    void setParentItem(QQuickItem *value);
    QQuickItem *before() const { return m_before; }
    void setBefore(QQuickItem *value);
    bool active() const { return m_active; }
    void setActive(bool value);
    QQuickItem *item();
    QQuickItem *made() const { return m_item; }

    void classBegin() override;
    void componentComplete() override;

signals:
    void sourceChanged();
    void ownerChanged();
    void parentItemChanged();
    void beforeChanged();
    void activeChanged();
    void madeChanged();

private:
    void make(bool read = false);

    bool m_complete = true;
    bool m_active = false;
    bool m_making = false;
    QString m_source;
    QPointer<QObject> m_owner;
    QPointer<QQuickItem> m_parentItem;
    QPointer<QQuickItem> m_before;
    QPointer<QQuickItem> m_item;
};
