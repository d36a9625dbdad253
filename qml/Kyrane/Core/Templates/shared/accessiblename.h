#pragma once

#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QString>

// The accessible name of an item, written natively in place of a binding per
// item. It is there from completion, so a reader and assistive technology that
// comes on later find it (Qt's own text name does not replace a name set), and
// it follows later writes; a name the caller gave stands, as over a binding.
class AccessibleName
{
public:
    void apply(QObject *item, const QString &name)
    {
#if QT_CONFIG(accessibility)
        QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item);
        if (!attached) {
            attached = qobject_cast<QQuickAccessibleAttached *>(
                    qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, true));
            if (!attached)
                return;
        } else if (m_written ? attached->name() != m_name : attached->wasNameExplicitlySet()) {
            return;
        }
        m_written = true;
        m_name = name;
        attached->setName(name);
#else
        Q_UNUSED(item);
        Q_UNUSED(name);
#endif
    }

private:
    QString m_name;
    bool m_written = false;
};
