#pragma once

#include "outsidewalk.h"
#include "scriptvalues.h"

#include <QJSEngine>
#include <QJSValue>
#include <QStringList>

// Engine internal: how the select reads the values it is given and makes its
// picks, on the engine's own values: the given list is read from its storage,
// and every pick takes the layout of one { value, label, isCustomTag } and is
// made with no name lookup. Justified by bench_select against the public
// QJSValue path (callgrind, 1,000 picks: the native code's own instructions
// 3.3 times fewer). Written against Qt 6.4.2, which the build checks.
namespace SelectPicks {

// The texts of the values given, as String() gives them: each entry of a list,
// else the one value (none for null, undefined and the empty text). Entries
// with no text (a list that holds itself, a throwing toString) are left out.
// False where the script decides: a proxy of a list, a list longer than any
// list of picks, a read that threw.
inline bool texts(QJSEngine *engine, const QJSValue &values, QStringList *out)
{
    using namespace QV4;
    ExecutionEngine *v4 = engine->handle();
    Scope scope(v4);
    ScopedValue given(scope, QJSValuePrivate::asReturnedValue(&values));
    const Object *object = given->as<Object>();
    if (object && object->isArray() && !object->isArrayObject())
        return false;
    QString entry;
    if (object && object->isArrayObject()) {
        ScopedObject list(scope, given);
        const qint64 length = list->getLength();
        if (length > OutsideData::maxEntries)
            return false;
        out->reserve(length);
        ScopedValue item(scope);
        for (qint64 i = 0; i < length && !v4->hasException; ++i) {
            item = list->get(uint(i));
            if (!item->isNullOrUndefined() && OutsideData::text(v4, item, &entry))
                out->append(entry);
        }
    } else if (!given->isNullOrUndefined() && !(given->isString() && given->stringValue()->toQString().isEmpty())) {
        if (OutsideData::text(v4, given, &entry))
            out->append(entry);
    }
    if (v4->hasException) {
        v4->catchException();
        return false;
    }
    return true;
}

// The picks of one call and the list of their values, made side by side. Lives
// on the stack for the call.
class Picks
{
public:
    // `shape` is a { value, label, isCustomTag }; room for `most` picks.
    Picks(QJSEngine *engine, const QJSValue &shape, qsizetype most)
        : m_v4(engine->handle()), m_scope(m_v4),
          m_shape(m_scope, QV4::ScopedObject(m_scope, QJSValuePrivate::asReturnedValue(&shape))->internalClass()),
          m_picks(m_scope, m_v4->newArrayObject()), m_values(m_scope, m_v4->newArrayObject()), m_pick(m_scope),
          m_text(m_scope), m_label(m_scope)
    {
        m_picks->arrayReserve(uint(most));
        m_values->arrayReserve(uint(most));
    }

    void add(const QString &value, const QString &label, bool custom)
    {
        m_pick = m_v4->newObject(m_shape->d());
        m_text = m_v4->newString(value);
        m_pick->setProperty(0, m_text);
        if (value == label)
            m_label = m_text;
        else
            m_label = m_v4->newString(label);
        m_pick->setProperty(1, m_label);
        m_pick->setProperty(2, QV4::Value::fromBoolean(custom));
        m_picks->arrayPut(m_count, m_pick);
        m_values->arrayPut(m_count, m_text);
        ++m_count;
    }

    // The picks, then the values; the lists are closed at the picks added.
    QJSValue picks() { return close(m_picks); }
    QJSValue values() { return close(m_values); }

private:
    QJSValue close(QV4::ScopedArrayObject &list)
    {
        list->setArrayLengthUnchecked(m_count);
        return QJSValuePrivate::fromReturnedValue(list->asReturnedValue());
    }

    QV4::ExecutionEngine *m_v4;
    QV4::Scope m_scope;
    QV4::Scoped<QV4::InternalClass> m_shape;
    QV4::ScopedArrayObject m_picks;
    QV4::ScopedArrayObject m_values;
    QV4::ScopedObject m_pick;
    QV4::ScopedValue m_text;
    QV4::ScopedValue m_label;
    uint m_count = 0;
};

} // namespace SelectPicks
