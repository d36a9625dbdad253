#pragma once

#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p.h>
#include <QString>

// The accessible name of a template button. Qt's button already names itself
// by its text once assistive technology is active; an accessible object is
// made only for a name that differs from the text, and one that someone
// else made (a reader, an active assistive technology) is kept current.
// A name the caller gave stands, as it would over a binding.
class AccessibleName
{
public:
    void apply(QQuickControl *control, const QString &name, const QString &text)
    {
#if QT_CONFIG(accessibility)
        QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(control);
        if (!attached) {
            if (name == text)
                return;
            attached = qobject_cast<QQuickAccessibleAttached *>(
                    qmlAttachedPropertiesObject<QQuickAccessibleAttached>(control, true));
            if (!attached)
                return;
        } else if (m_written ? attached->name() != m_name : attached->wasNameExplicitlySet()) {
            return;
        }
        m_written = true;
        m_name = name;
        attached->setName(name);
#else
        Q_UNUSED(control);
        Q_UNUSED(name);
        Q_UNUSED(text);
#endif
    }

private:
    QString m_name;
    bool m_written = false;
};
