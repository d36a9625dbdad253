#include "partdocuments.h"

#include <QByteArray>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QtDebug>

namespace {

// A part is known by the class it is given for, the enum that names it (the
// enums of two bases count from 0 alike) and its value.
QByteArray key(const QMetaObject *base, const std::type_info &parts, int part)
{
    return QByteArray(base->className()) + '/' + parts.name() + '/' + QByteArray::number(part);
}

// Plug-ins may load on the type loader's thread; parts are made on the GUI thread.
QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

QHash<QByteArray, QString> &documents()
{
    static QHash<QByteArray, QString> table;
    return table;
}

} // namespace

void PartDocuments::provide(const QMetaObject *base, const std::type_info &parts, int part, const QString &source)
{
    const QMutexLocker locker(&lock());
    documents().insert(key(base, parts, part), source);
}

QString PartDocuments::source(const QObject *object, const std::type_info &parts, int part)
{
    if (!object)
        return {};
    {
        const QMutexLocker locker(&lock());
        for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
            const auto found = documents().constFind(key(meta, parts, part));
            if (found != documents().cend())
                return *found;
        }
    }
    qWarning("Kyrane: no document for part %d of %s; its family's module is not loaded", part,
             object->metaObject()->className());
    return {};
}

QString PartDocuments::given(const QMetaObject *base, const std::type_info &parts, int part)
{
    const QMutexLocker locker(&lock());
    return documents().value(key(base, parts, part));
}
