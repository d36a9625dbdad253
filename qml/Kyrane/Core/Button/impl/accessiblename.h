#pragma once

#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QString>

// The accessible name of an item. Qt's button already names itself by its
// text once assistive technology is active (`qtName`); an accessible object
// is made only for a name that differs from that, and one that someone else
// made (a reader, an active assistive technology) is kept current. A name the
// caller gave stands, as it would over a binding.
class AccessibleName
{
public:
    void apply(QObject *item, const QString &name, const QString &qtName)
    {
#if QT_CONFIG(accessibility)
        QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item);
        if (!attached) {
            if (name == qtName)
                return;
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
        Q_UNUSED(qtName);
#endif
    }

private:
    QString m_name;
    bool m_written = false;
};
