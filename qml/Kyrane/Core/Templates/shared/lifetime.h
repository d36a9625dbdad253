#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Whether a component is still there for its own code after it emitted: a
// host's handler may remove the row it sits in (a Repeater's model, a Loader),
// which tears its document's context down at once and deletes it later. Code
// of that document that goes on past such an emit reads its ids from the torn
// down context and ends the process; it asks first.
class Lifetime : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Lifetime(QObject *parent = nullptr);

    // False once `object` is gone or the context it was declared in is torn
    // down. Taken as a script value: Qt 6.4's compiler fails on a function
    // that writes a member through a local it also hands over as an object.
    Q_INVOKABLE bool alive(const QJSValue &object) const;

    // Qt.callLater for a component's own steps: `function` runs on the next
    // turn, once however often it is asked within this one, and not at all
    // once `object` is gone (a host removed it in between).
    Q_INVOKABLE void later(const QJSValue &object, const QJSValue &function);

    // The same rule for a native base after it emitted, given a QPointer to itself.
    static bool held(const QObject *object);

private:
    void runLater();

    struct Pending
    {
        QPointer<QObject> object;
        QJSValue function;
    };
    QList<Pending> m_pending;
    bool m_posted = false;
};
