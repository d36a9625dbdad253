#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

class QQuickWindow;

// Keeps the keyboard focus on a container's children through a rebuild. Qt hands
// the focus of a child that leaves (a Repeater's delegate of a replaced model, a
// destroyed row) to the focus scope around it, where no key reaches the rows. The
// keeper notes which child holds the focus and its key as the focus arrives (a
// child that leaves may already be half destroyed): it follows the window's focus
// (`followWindow`), or the container tells it (`focused`). When that child leaves
// with the focus, `restore` gives the focus, once the turn's changes have landed,
// to the child that now holds the same key, else to the focusable child nearest
// the place it had, as long as nothing else has taken the focus meanwhile.
class FocusKeeper : public QObject
{
    Q_OBJECT

public:
    // `key` names a child across a rebuild ("value", "tabkey"; empty: by place
    // only); `focusMember`, when a child has it, gives the item inside the child
    // that takes the focus (a section's header).
    FocusKeeper(QQuickItem *target, const QString &key, const QString &focusMember, QObject *parent = nullptr);
    ~FocusKeeper() override;

    void setKey(const QString &key) { m_key = key; }
    void setFocusMember(const QString &member) { m_focusMember = member; }
    // Follows the focus of the target's window, whatever takes it.
    void followWindow();
    // `holder`, a child of the target, took the focus.
    void focused(QQuickItem *holder);

    // From the container's child-removed notification: true when `child` left
    // with the focus, which `restore` then gives back.
    bool leaving(QQuickItem *child);
    bool pending() const { return m_pending; }
    void restore();

private:
    void watchWindow();
    void focusMoved();
    QQuickItem *scope() const;
    // The target's window has dropped the focus to the scope, or holds none.
    bool dropped() const;
    QQuickItem *focusItemOf(QQuickItem *child) const;

    QPointer<QQuickItem> m_target;
    QString m_key;
    QString m_focusMember;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focusConnection;
    // The child that holds, or last held, the focus, with its key and place then.
    QQuickItem *m_holder = nullptr;
    QVariant m_value;
    qsizetype m_index = 0;
    bool m_pending = false;
};
