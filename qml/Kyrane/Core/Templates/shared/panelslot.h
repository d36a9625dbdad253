#pragma once

#include "memberslot.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QMetaObject>
#include <QtQml/qqmlregistration.h>

// The slot of a panel group: its members are the children whose `panelMember` is
// true, and `sizes` holds one value per member (0 for one not set visible, its `size`
// when docked, its `stripExtent` when not). The list is made when read after a
// change, not at each member a Repeater adds: a binding over every member costs the
// square of the count. While `holding`, `sizes` stays as it was when the hold began
// and reports nothing; letting go reports it once.
class PanelSlot : public MemberSlot
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QJSValue sizes READ sizes NOTIFY sizesChanged FINAL)
    Q_PROPERTY(bool holding READ holding WRITE setHolding NOTIFY holdingChanged FINAL)

public:
    explicit PanelSlot(QQuickItem *parent = nullptr);
    ~PanelSlot() override;

    QJSValue sizes();
    bool holding() const { return m_holding; }
    void setHolding(bool holding);

signals:
    void sizesChanged();
    void holdingChanged();

private:
    void follow(QQuickItem *member);
    void unfollow(QQuickItem *member);
    Q_SLOT void invalidate();
    QJSValue sizeOf(QJSEngine *engine, QQuickItem *member) const;

    QHash<QQuickItem *, QList<QMetaObject::Connection>> m_followed;
    bool m_dirty = true;
    QJSValue m_sizes;
    bool m_holding = false;
    QJSValue m_held;
};
