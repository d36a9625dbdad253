#pragma once

#include <QJSValue>
#include <QObject>
#include <memory>

class QQmlProperty;

// Engine internal: the binding a property holds. Qt's public API can only
// replace it by writing through QML; the bases here look at it, set one made
// from a script function, and move one aside and back. Why, by user: a field's
// `validStatus` gets its binding only when neither the field nor its host gave
// it one (bench_fields: no binding object per field that sets its own;
// tst_fieldcontract); a popup over a layer sheet draws just above it and gets
// its own `z` binding back after (tst_popupkeys, tst_layer); a button moves a
// declared `anchors.centerIn` onto its row (tst_button). Written against Qt 6.4.2.
namespace PropertyBindings {

// Whether property `index` of `object` holds a binding.
bool has(QObject *object, int index);
// Binds property `index` of `object` to `function` (a script function), as a
// binding declared on the object would: it runs with the object as its scope
// and follows what it reads. False when `function` is none or the object has
// no context.
bool bind(QObject *object, int index, const QJSValue &function);
// Drops the binding of property `index` of `object`, if any.
void remove(QObject *object, int index);

// A binding taken off a property, to be put back later.
class Taken
{
public:
    Taken();
    ~Taken();
    Taken(const Taken &) = delete;
    Taken &operator=(const Taken &) = delete;

    // Takes the binding of `property` away (none: holds nothing).
    void takeFrom(const QQmlProperty &property);
    // Puts the binding taken back on `property`; false when there was none.
    bool putBack(const QQmlProperty &property);

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};

} // namespace PropertyBindings
