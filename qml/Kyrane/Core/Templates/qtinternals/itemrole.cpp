/*
 * Gives an item private data that answers a role query from a function of the item.
 */
#include "itemrole.h"

#include <QtQuick/private/qquickitem_p.h>

namespace ItemRole {

namespace {

class RoleItemPrivate : public QQuickItemPrivate
{
public:
    explicit RoleItemPrivate(QAccessible::Role (*role)(const QQuickItem *)) : m_role(role) { }

#if QT_CONFIG(accessibility)
    QAccessible::Role accessibleRole() const override
    {
        // A role the base class gives wins; the function is asked only on NoRole.
        const QAccessible::Role given = QQuickItemPrivate::accessibleRole();
        return given != QAccessible::NoRole ? given : m_role(static_cast<const QQuickItem *>(q_ptr));
    }
#endif

private:
    QAccessible::Role (*m_role)(const QQuickItem *);
};

} // namespace

QQuickItemPrivate &make(QAccessible::Role (*role)(const QQuickItem *item))
{
    // The item constructed with it owns and deletes it.
    return *new RoleItemPrivate(role);
}

} // namespace ItemRole
