#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Hears an Escape that nothing in the window used: while active it watches the
// root item of its target's window, which a key reaches only after every item
// from the focused one up has let it pass. So a field or list that uses Escape
// keeps it, and a key pressed with the focus anywhere else still arrives.
class EscapeWatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    explicit EscapeWatch(QObject *parent = nullptr);
    ~EscapeWatch() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void targetChanged();
    void activeChanged();
    void escapePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rewatch();

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_root;
    QMetaObject::Connection m_windowConnection;
    bool m_active = false;
};
