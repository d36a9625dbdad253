#pragma once

#include <QColor>
#include <QProperty>
#include <QString>
#include <QVariant>
#include <type_traits>

#include "compiledbindings.h"

// The owner of members that follow a value it computes (a theme token its role in
// the active scheme) until a host writes them.
class FollowOwner
{
public:
    // The value member `index` follows now, of the member's type; a colour or a
    // text member asks the typed forms, which an owner of many answers directly.
    virtual QVariant followedValue(int index) const = 0;
    virtual QColor followedColor(int index) const { return followedValue(index).value<QColor>(); }
    virtual QString followedText(int index) const { return followedValue(index).toString(); }
    // Member `index` holds a new value: written, given by its binding, or followed.
    virtual void followedChanged(int index) = 0;

    // Read by a member's following once it is a binding: it evaluates again when
    // what the members follow moved.
    void dependOnFollowed() const { (void)m_moved.value(); }

protected:
    ~FollowOwner() = default;
    // What the members follow moved; call after the members took it.
    void followedMoved() { m_moved.setValue(m_moved.value() + 1); }

private:
    QProperty<quint32> m_moved;
};

// A member that follows its owner's value until a host writes it, and holds a
// binding as a Qt Quick property does: its following is itself a binding, so a
// Binding or a State that takes the member over and lets it go puts the following
// back, as they put back a QML binding, where a member that kept a value would get
// back the colour it had at that moment, for good. Made bindable by
// QBindableInterfaceForProperty (value(), setValue(), binding(), setBinding(),
// bindingData()); the owner keeps it in place for its whole life. A binding that
// Qt 6.4 compiled to give another type than the member's runs as script
// (CompiledBindings). Only members that documents read, not ones they bind, are
// made this way.
template<typename T>
class Followed : public QPropertyData<T>
{
public:
    using value_type = T;

    Followed() = default;
    Followed(const Followed &) = delete;
    Followed &operator=(const Followed &) = delete;

    // Taken once, before anything reads the member: what it follows now, or
    // `initial` where the owner cannot answer yet. A value or binding a host's
    // declaration gave before the owner could answer stays.
    void attach(FollowOwner *owner, int index)
    {
        m_owner = owner;
        m_index = index;
        if (!m_written && !m_binding.hasBinding())
            this->setValueBypassingBindings(followedOf(owner, index));
    }
    void attach(FollowOwner *owner, int index, const T &initial)
    {
        m_owner = owner;
        m_index = index;
        if (!m_written && !m_binding.hasBinding())
            this->setValueBypassingBindings(initial);
    }

    T value() const
    {
        m_binding.registerWithCurrentlyEvaluatingBinding();
        return this->valueBypassingBindings();
    }

    // A host's write: it ends a binding and the following; the value stays.
    void setValue(const T &value)
    {
        m_binding.removeBinding();
        m_written = true;
        change(value);
    }

    // The owner's value moved: taken while the member follows and holds no binding.
    void follow()
    {
        if (!m_written && !m_binding.hasBinding())
            change(followed());
    }

    QPropertyBinding<T> binding() const
    {
        if (QPropertyBindingPrivate *bound = m_binding.binding())
            return QPropertyBinding<T>(QUntypedPropertyBinding(bound));
        if (m_written || !m_owner)
            return QPropertyBinding<T>();
        const FollowOwner *owner = m_owner;
        const int index = m_index;
        return Qt::makePropertyBinding([owner, index] {
            owner->dependOnFollowed();
            return followedOf(owner, index);
        });
    }

    // A null binding takes the member's binding or following away and leaves the
    // value as it stands, as Qt's takeBinding() does.
    QPropertyBinding<T> setBinding(const QPropertyBinding<T> &binding)
    {
        QPropertyBinding<T> previous = this->binding();
        if (binding.isNull()) {
            m_binding.removeBinding();
            m_written = true;
            return previous;
        }
        CompiledBindings::typeResult(binding, QMetaType::fromType<T>());
        m_binding.setBinding(binding, this, &Followed::boundChanged);
        return previous;
    }

    const QtPrivate::QPropertyBindingData &bindingData() const { return m_binding; }

private:
    static T followedOf(const FollowOwner *owner, int index)
    {
        if constexpr (std::is_same_v<T, QColor>)
            return owner->followedColor(index);
        else if constexpr (std::is_same_v<T, QString>)
            return owner->followedText(index);
        else
            return owner->followedValue(index).template value<T>();
    }

    T followed() const { return m_owner ? followedOf(m_owner, m_index) : T(); }

    void change(const T &value)
    {
        if (value == this->valueBypassingBindings())
            return;
        this->setValueBypassingBindings(value);
        m_binding.notifyObservers(this);
        if (m_owner)
            m_owner->followedChanged(m_index);
    }

    static void boundChanged(QUntypedPropertyData *data)
    {
        auto *self = static_cast<Followed *>(data);
        if (self->m_owner)
            self->m_owner->followedChanged(self->m_index);
    }

    QtPrivate::QPropertyBindingData m_binding;
    FollowOwner *m_owner = nullptr;
    int m_index = 0;
    bool m_written = false;
};
