#pragma once

#include <QHash>
#include <QJSValue>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class FocusKeeper;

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
    // The container whose default member fills `target`: a child made later with the
    // container itself as its parent (`createObject(container)`) moves into `target`
    // as it is added, as declared content does, when it has the member `strayMember`
    // names, or else a member `assign` writes (a row of the column). The
    // container's own parts stay.
    Q_PROPERTY(QQuickItem *strays READ strays WRITE setStrays NOTIFY straysChanged FINAL)
    Q_PROPERTY(QString strayMember READ strayMember WRITE setStrayMember NOTIFY straysChanged FINAL)
    Q_PROPERTY(QVariantMap assign READ assign WRITE setAssign NOTIFY assignChanged FINAL)
    // Also reports, once per turn, a change of a child's implicit width.
    Q_PROPERTY(bool implicitWidths READ implicitWidths WRITE setImplicitWidths NOTIFY implicitWidthsChanged FINAL)
    // With `implicitWidths`, the widest child, worked out here once per turn: a row
    // added among thousands costs no walk in script. A child that has the member
    // named by `widthMember` (a group over rows of its own) is measured by it.
    Q_PROPERTY(qreal widest READ widest NOTIFY widestChanged FINAL)
    Q_PROPERTY(QString widthMember READ widthMember WRITE setWidthMember NOTIFY widthMemberChanged FINAL)
    // The children whose member named by `marker` is true (read once per child, as a
    // constant of its type) are numbered, once per turn: the member named by
    // `numberMember` of each is written with its place among them where that place
    // changed, `marked` lists them in order and `fresh` those no report listed since
    // they were added. A child added after the others costs only its own write.
    Q_PROPERTY(QString marker READ marker WRITE setMarker NOTIFY markerChanged FINAL)
    Q_PROPERTY(QString numberMember READ numberMember WRITE setNumberMember NOTIFY numberMemberChanged FINAL)
    Q_PROPERTY(QJSValue marked READ marked NOTIFY markedChanged FINAL)
    Q_PROPERTY(QJSValue fresh READ fresh NOTIFY markedChanged FINAL)
    // A child that leaves while it holds the focus (a rebuilt model's row) hands
    // it, once per turn, to the child with the same `focusKey` member or else the
    // nearest focusable one; `focusMember` names the item inside a child that
    // takes it (FocusKeeper).
    Q_PROPERTY(bool keepFocus READ keepFocus WRITE setKeepFocus NOTIFY keepFocusChanged FINAL)
    Q_PROPERTY(QString focusKey READ focusKey WRITE setFocusKey NOTIFY keepFocusChanged FINAL)
    Q_PROPERTY(QString focusMember READ focusMember WRITE setFocusMember NOTIFY keepFocusChanged FINAL)

public:
    explicit ChildWatch(QObject *parent = nullptr);
    ~ChildWatch() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    QQuickItem *strays() const { return m_strays; }
    void setStrays(QQuickItem *strays);
    QString strayMember() const { return m_strayMember; }
    void setStrayMember(const QString &member);
    QVariantMap assign() const { return m_assign; }
    void setAssign(const QVariantMap &assign);
    bool implicitWidths() const { return m_implicitWidths; }
    void setImplicitWidths(bool watch);
    qreal widest() const { return m_widest; }
    QString widthMember() const { return m_widthMember; }
    void setWidthMember(const QString &member);
    QString marker() const { return m_marker; }
    void setMarker(const QString &marker);
    QString numberMember() const { return m_numberMember; }
    void setNumberMember(const QString &member);
    QJSValue marked() const { return m_markedList; }
    QJSValue fresh() const { return m_freshList; }
    bool keepFocus() const { return m_keepFocus; }
    void setKeepFocus(bool keep);
    QString focusKey() const { return m_focusKey; }
    void setFocusKey(const QString &key);
    QString focusMember() const { return m_focusMember; }
    void setFocusMember(const QString &member);

    // Measures and numbers now what is pending, without a report: for a container
    // that takes its children in as its own declaration completes.
    Q_INVOKABLE void settle();

signals:
    void targetChanged();
    void straysChanged();
    void assignChanged();
    void implicitWidthsChanged();
    void widestChanged();
    void widthMemberChanged();
    void markerChanged();
    void numberMemberChanged();
    void markedChanged();
    void keepFocusChanged();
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
    bool belongs(QQuickItem *child) const;
    void schedule();
    void flush();
    // The child's own measure member, or an invalid one.
    QMetaProperty measureOf(QQuickItem *child);
    // The member of the child's type named `name`, found once per type.
    QMetaProperty memberOf(QQuickItem *child, const QString &name, QHash<const QMetaObject *, int> &known);
    void measure();
    void number();
    bool isMarked(QQuickItem *child);
    void remeasure();
    Q_SLOT void measureChanged();
    void updateKeeper();

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_strays;
    QString m_strayMember;
    QVariantMap m_assign;
    bool m_implicitWidths = false;
    bool m_pending = false;
    bool m_remeasure = false;
    qreal m_widest = 0;
    QString m_widthMember;
    QHash<const QMetaObject *, int> m_members;
    QHash<QQuickItem *, QMetaObject::Connection> m_memberWatches;
    QString m_marker;
    QString m_numberMember;
    bool m_renumber = false;
    QHash<const QMetaObject *, int> m_markers;
    QList<QQuickItem *> m_marked;
    QHash<QQuickItem *, bool> m_markOf;
    QHash<QQuickItem *, int> m_written;
    QSet<QQuickItem *> m_known;
    QJSValue m_markedList;
    QJSValue m_freshList;
    bool m_keepFocus = false;
    QString m_focusKey;
    QString m_focusMember;
    FocusKeeper *m_keeper = nullptr;
};
