#pragma once

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <array>

// A popup's QML members by name, looked up once. The first `watched` ones are
// read once and kept until the member's change signal says it moved, so an
// opening reads them without a meta-object call each; the others are written
// through as they are (a QML property drops a write of an unchanged value).
template <int Count>
class PopupMembers
{
public:
    // Looks the names up on `object` and has `receiver`'s `slot` called on each
    // watched member's change; the slot passes its sender's signal index to changed().
    void bind(QObject *object, const char *const (&names)[Count], int watched, QObject *receiver,
              const char *slot)
    {
        m_object = object;
        m_valid.fill(false);
        m_signals.fill(-1);
        if (!object)
            return;
        const QMetaObject *meta = object->metaObject();
        const QMetaMethod method = receiver->metaObject()->method(receiver->metaObject()->indexOfSlot(slot));
        for (int i = 0; i < Count; ++i) {
            m_properties[i] = meta->property(meta->indexOfProperty(names[i]));
            m_signals[i] = i < watched ? m_properties[i].notifySignalIndex() : -1;
            if (m_signals[i] >= 0)
                QObject::connect(object, m_properties[i].notifySignal(), receiver, method, Qt::UniqueConnection);
        }
    }

    // Forgets the members whose change signal has this index.
    void changed(int signalIndex)
    {
        for (int i = 0; i < Count; ++i) {
            if (m_signals[i] == signalIndex)
                m_valid[i] = false;
        }
    }

    // The index of a watched member's change signal, else -1.
    int signalOf(int member) const { return m_signals[member]; }

    // Forgets every value: a QML handler of a member's change runs before the
    // change reaches the cache, so a call from QML reads afresh.
    void forgetAll() { m_valid.fill(false); }

    // Takes a value the caller has just written, sparing the read back.
    void remember(int member, const QVariant &value)
    {
        m_values[member] = value;
        m_valid[member] = m_signals[member] >= 0;
    }

    const QVariant &read(int member)
    {
        if (!m_valid[member]) {
            m_values[member] = m_object ? m_properties[member].read(m_object) : QVariant();
            // A member not watched is read every time.
            m_valid[member] = m_signals[member] >= 0;
        }
        return m_values[member];
    }

    void write(int member, const QVariant &value)
    {
        if (!m_object || !m_properties[member].isValid() || (m_signals[member] >= 0 && read(member) == value))
            return;
        m_properties[member].write(m_object, value);
        m_values[member] = value;
        m_valid[member] = m_signals[member] >= 0;
    }

private:
    QPointer<QObject> m_object;
    std::array<QMetaProperty, Count> m_properties;
    std::array<int, Count> m_signals{};
    std::array<QVariant, Count> m_values;
    std::array<bool, Count> m_valid{};
};
