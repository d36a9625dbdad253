#pragma once

#include "scriptvalues.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QStringView>

#include <vector>

// Engine internal: the code viewer's token records, made through the engine's
// own object model on the layout of one frozen { type, text }. Through QJSValue
// or a variant list each record costs a property lookup by name and a
// persistent handle, and making them is most of a call. Justified by
// bench_codeviewer against the public path (callgrind, 5,000 lines: the native
// code's own instructions 3.3 times fewer). Written against Qt 6.4.2, which
// the build checks.
//
// The lines of one call, as an array of arrays of token records: lines are
// begun, their tokens added in order, then ended. Equal tokens (kind and
// text) of one call share one record and its string: a long file repeats a
// few hundred distinct tokens, and the engine's allocations are the cost of a
// call. Lives on the stack for the call.
class TokenArrays
{
public:
    // `shape` is a frozen record of two fields, the kind's name and the text;
    // `kindName(k)` names kind k (below `kindCount`).
    template<typename KindName>
    TokenArrays(QJSEngine *engine, const QJSValue &shape, int kindCount, KindName kindName, qsizetype lines)
        : m_v4(engine->handle()), m_scope(m_v4),
          m_layout(m_scope, QV4::ScopedObject(m_scope, QJSValuePrivate::asReturnedValue(&shape))->internalClass()),
          m_kinds(m_scope.alloc(kindCount)), m_result(m_scope, newArray(m_v4, lines)), m_line(m_scope),
          m_record(m_scope), m_gathered(m_scope.alloc(gatheredMost)), m_records(size_t(kindCount))
    {
        for (int k = 0; k < kindCount; ++k)
            m_kinds[k] = m_v4->newString(kindName(k));
    }

    // Line `line` begins, with `tokens` tokens.
    void beginLine(qsizetype tokens)
    {
        m_fits = tokens <= gatheredMost;
        if (!m_fits)
            m_line = newArray(m_v4, tokens);
    }

    // Token `at` of the line; `text` stays valid until the call's result is taken.
    void token(qsizetype at, int kind, QStringView text)
    {
        QV4::Heap::Object *&shared = m_records[size_t(kind)][text];
        if (shared == nullptr) {
            m_record = m_v4->newObject(m_layout->d());
            m_record->setProperty(0, m_kinds[kind]);
            m_record->setProperty(1, QV4::Value::fromHeapObject(m_v4->newString(text.toString())));
            shared = m_record->d();
        }
        if (m_fits)
            m_gathered[at] = QV4::Value::fromHeapObject(shared);
        else
            m_line->arrayPut(uint(at), QV4::Value::fromHeapObject(shared));
    }

    // The line ends with `tokens` tokens, as entry `index` of the result.
    void endLine(qsizetype index, qsizetype tokens)
    {
        if (m_fits)
            m_line = m_v4->newArrayObject(m_gathered, int(tokens));
        m_result->arrayPut(uint(index), m_line);
    }

    QJSValue result() const { return QJSValuePrivate::fromReturnedValue(m_result->asReturnedValue()); }

private:
    // Tokens of a line gathered on the engine's stack before their array is
    // made, of exactly their number: reserving rounds up to a power of two,
    // and memory the engine takes it zeroes and later gives back, page by page.
    static constexpr int gatheredMost = 1024;

    // An array of `size` entries about to be filled in.
    static QV4::Heap::ArrayObject *newArray(QV4::ExecutionEngine *v4, qsizetype size)
    {
        QV4::Scope scope(v4);
        QV4::ScopedArrayObject array(scope, v4->newArrayObject());
        array->arrayReserve(uint(size));
        array->setArrayLengthUnchecked(uint(size));
        return array->d();
    }

    QV4::ExecutionEngine *m_v4;
    QV4::Scope m_scope;
    QV4::Scoped<QV4::InternalClass> m_layout;
    QV4::Value *m_kinds;
    QV4::ScopedArrayObject m_result;
    QV4::ScopedArrayObject m_line;
    QV4::ScopedObject m_record;
    QV4::Value *m_gathered;
    // Every record and string stays reachable from the result while the call
    // runs, and the collector does not move them.
    std::vector<QHash<QStringView, QV4::Heap::Object *>> m_records;
    bool m_fits = true;
};
