/*
 * Answers from the engine's own deletion mark on the object.
 */
#include "objectgone.h"

#include <QtQml/private/qqmldata_p.h>

namespace ObjectGone {

bool gone(const QObject *object)
{
    return QQmlData::wasDeleted(object);
}

} // namespace ObjectGone
