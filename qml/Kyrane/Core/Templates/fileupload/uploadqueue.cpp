/*
 * Passes the script's calls to QueueRecords, with a fallback result where the two calls that need
 * an engine find none.
 */
#include "uploadqueue.h"

#include "queuerecords.h"

UploadQueue::UploadQueue(QObject *parent)
    : QObject(parent)
{
}

double UploadQueue::readyRun(const QJSValue &candidates, double from, const QJSValue &limits,
                             const QJSValue &working, const QJSValue &added) const
{
    QJSEngine *engine = qjsEngine(this);
    // NaN fails the comparison as a negative start does; both come back unchanged, with nothing
    // appended.
    if (!engine || !(from >= 0))
        return from;
    return double(QueueRecords::readyRun(engine, candidates, qint64(from), limits, working, added));
}

double UploadQueue::indexOfId(const QJSValue &files, const QJSValue &id) const
{
    QJSEngine *engine = qjsEngine(this);
    return engine ? double(QueueRecords::indexOfId(engine, files, id)) : -2;
}

bool UploadQueue::plainObjects(const QJSValue &list) const
{
    return QueueRecords::plainObjects(list);
}
