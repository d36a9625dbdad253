#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// An optional part of a field (a title, a message line, a clear button),
// made from its document the first time `active` is true and kept from then
// on; the document decides its own visibility. Unlike a Loader it is no item
// and holds no component of its own: one component per document and engine
// serves every field. The part gets the field as its required `owner`; unset,
// `parentItem` is the item the part is declared in and `owner` the field around it.
class FieldPart : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // The document's address as text: parsed once per engine, not per part.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QQuickItem *parentItem READ parentItem WRITE setParentItem NOTIFY parentItemChanged)
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
    // The sibling the part goes before, so a positioner keeps the declared order.
    Q_PROPERTY(QQuickItem *before READ before WRITE setBefore NOTIFY beforeChanged)

public:
    explicit FieldPart(QObject *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &value);
    QQuickItem *parentItem() const { return m_parentItem; }
    void setParentItem(QQuickItem *value);
    QObject *owner() const { return m_owner; }
    void setOwner(QObject *value);
    bool active() const { return m_active; }
    void setActive(bool value);
    QQuickItem *item() const { return m_item; }
    QQuickItem *before() const { return m_before; }
    void setBefore(QQuickItem *value);

    // Makes `source` under `parentItem` with `owner` as its required owner, before
    // `before` when given, in the context of `context`; null on failure.
    static QQuickItem *create(QObject *context, const QString &source, QQuickItem *parentItem, QObject *owner,
                              QQuickItem *before);

    void classBegin() override;
    void componentComplete() override;

signals:
    void sourceChanged();
    void parentItemChanged();
    void ownerChanged();
    void activeChanged();
    void itemChanged();
    void beforeChanged();

private:
    void make();

    bool m_complete = true;
    bool m_active = false;
    QString m_source;
    QPointer<QQuickItem> m_parentItem;
    QPointer<QObject> m_owner;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_before;
};
