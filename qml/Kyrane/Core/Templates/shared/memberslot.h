#pragma once

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QSet>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <set>

// The slot of a container whose members are the children with a string member
// named by `member`, or a bool one that is true (duck typing, read as each child
// arrives). Keeps them in child
// order as they come and go, one change at a time, and builds the script list only
// when it is read: a script binding over every child on each change costs the
// square of the count when a Repeater adds many.
//
// `measured` keeps the bounding rectangle of all children (what `childrenRect`
// gives) from sorted edges, so a child that moves costs no walk over the others.
//
// `arranged` lays the members out in one row at once, as they change: member i at
// x = i × `step`, y 0, z i, shown while i < `shownCount` (all when `maxCount` is 0
// or less), given `size` and, while `clickable`, `clickable`; only the members whose
// place changed are written, and members already deleted later are left alone.
// `met` reports each member a pass writes in full, for the container to wire it.
// `memberJoined` and `memberLeft` report each member as it comes and goes.
class MemberSlot : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString member READ member WRITE setMember NOTIFY memberChanged FINAL)
    Q_PROPERTY(QJSValue members READ members NOTIFY membersChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY membersChanged FINAL)
    Q_PROPERTY(bool measured READ measured WRITE setMeasured NOTIFY measuredChanged FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY contentSizeChanged FINAL)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentSizeChanged FINAL)
    Q_PROPERTY(bool arranged READ arranged WRITE setArranged NOTIFY arrangedChanged FINAL)
    Q_PROPERTY(qreal step READ step WRITE setStep NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(bool clickable READ clickable WRITE setClickable NOTIFY clickableChanged FINAL)
    Q_PROPERTY(int maxCount READ maxCount WRITE setMaxCount NOTIFY maxCountChanged FINAL)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged FINAL)
    // The members from `shownCount` on.
    Q_PROPERTY(QJSValue remaining READ remaining NOTIFY remainingChanged FINAL)
    Q_PROPERTY(int remainingCount READ remainingCount NOTIFY remainingChanged FINAL)

public:
    explicit MemberSlot(QQuickItem *parent = nullptr);
    ~MemberSlot() override;

    QString member() const { return m_member; }
    void setMember(const QString &member);
    QJSValue members();
    int count() const { return int(m_order.size()); }
    bool measured() const { return m_measured; }
    void setMeasured(bool measured);
    qreal contentWidth() const { return m_contentWidth; }
    qreal contentHeight() const { return m_contentHeight; }
    bool arranged() const { return m_arranged; }
    void setArranged(bool arranged);
    qreal step() const { return m_step; }
    void setStep(qreal step);
    QString size() const { return m_size; }
    void setSize(const QString &size);
    bool clickable() const { return m_clickable; }
    void setClickable(bool clickable);
    int maxCount() const { return m_maxCount; }
    void setMaxCount(int maxCount);
    int shownCount() const { return shownOf(count()); }
    QJSValue remaining();
    int remainingCount() const { return count() - shownCount(); }

    // One full pass, now: every member written and met.
    Q_INVOKABLE void layout();
    // The container's list of wired members, as a set: a script Set or Map looks up
    // object keys one by one in this engine. `wire` adds one, false when it was in;
    // `rewire` starts again from the objects of a list (anything else is empty).
    Q_INVOKABLE bool wire(QObject *member);
    Q_INVOKABLE void rewire(const QJSValue &list);

signals:
    void memberChanged();
    void membersChanged();
    void measuredChanged();
    void contentSizeChanged();
    void arrangedChanged();
    void stepChanged();
    void sizeChanged();
    void clickableChanged();
    void maxCountChanged();
    void shownCountChanged();
    void remainingChanged();
    void met(QQuickItem *member);
    void memberJoined(QQuickItem *member);
    void memberLeft(QQuickItem *member);

protected:
    // The members in child order.
    const QList<QQuickItem *> &ordered() const { return m_order; }
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemSiblingOrderChanged(QQuickItem *item) override;

private:
    struct Placed
    {
        int index = -1;
        bool shown = false;
    };

    bool isMember(QQuickItem *child) const;
    int shownOf(int count) const { return m_maxCount > 0 ? qMin(m_maxCount, count) : count; }
    void added(QQuickItem *child);
    void removed(QQuickItem *child);
    // The member put back among the others where it now stands in child order.
    void reorder(QQuickItem *member);
    void rescan();
    // The members from `from` on written where their place changed; `shownBefore` and
    // `countBefore` are what they were before this change.
    void changed(int from, int shownBefore, int countBefore);
    void place(QQuickItem *member, int index, bool full);
    void track(QQuickItem *child, bool on);
    void edges(const QRectF &rect, bool in);
    void updateContentSize();

    QString m_member;
    QList<QQuickItem *> m_order;
    QHash<QQuickItem *, Placed> m_placed;
    bool m_listDirty = true;
    QJSValue m_list;
    bool m_remainingDirty = true;
    QJSValue m_remaining;

    bool m_measured = false;
    QHash<QQuickItem *, QRectF> m_rects;
    std::multiset<qreal> m_lefts;
    std::multiset<qreal> m_rights;
    std::multiset<qreal> m_tops;
    std::multiset<qreal> m_bottoms;
    qreal m_contentWidth = 0;
    qreal m_contentHeight = 0;

    bool m_arranged = false;
    qreal m_step = 0;
    QString m_size = QStringLiteral("medium");
    bool m_clickable = false;
    int m_maxCount = 0;
    QSet<QObject *> m_wired;
};
