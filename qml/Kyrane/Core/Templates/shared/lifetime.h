#pragma once

#include <QObject>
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

    // False once `object` is gone or the context it was declared in is torn down.
    Q_INVOKABLE bool alive(QObject *object) const;

    // The same rule for a native base after it emitted, given a QPointer to itself.
    static bool held(const QObject *object);
};
