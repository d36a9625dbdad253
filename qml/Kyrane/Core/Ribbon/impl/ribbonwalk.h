#pragma once

#include <QObject>
#include <QString>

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

} // namespace RibbonWalk
