#pragma once

#include <QObject>
#include <QString>
#include <QtQuick/QQuickItem>
#include <QtQuickLayouts/private/qquicklinearlayout_p.h>

namespace RibbonWalk {

// A QML document type, or a type derived from it: the document's meta-object
// is named after the file, with a suffix per engine type.
inline bool isDocumentType(const QObject *object, const char *name)
{
    const qsizetype length = qstrlen(name);
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const char *className = meta->className();
        if (qstrncmp(className, name, length) == 0 && (className[length] == '\0' || className[length] == '_'))
            return true;
    }
    return false;
}

// The spacing of a row or column layout the document declares.
inline void setLayoutSpacing(QQuickItem *layout, qreal spacing)
{
    if (auto *linear = qobject_cast<QQuickLinearLayout *>(layout))
        linear->setSpacing(spacing);
}

// Takes the layout the document declares under `name` as it is added, complete,
// so that its spacing is right before its first measure.
inline void takeDeclaredLayout(QQuickItem *&slot, QQuickItem *added, const char *name, qreal spacing)
{
    if (slot || added->objectName() != QLatin1String(name))
        return;
    slot = added;
    setLayoutSpacing(added, spacing);
}

} // namespace RibbonWalk
