#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The upload's commit, natively where a long batch makes its cost: the files
// that plainly pass are copied as ready in one call, not one script step each.
class UploadQueue : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit UploadQueue(QObject *parent = nullptr);

    // From candidate `from` of the array `candidates` on, appends to the arrays
    // `working` and `added` a copy of each candidate's file with the status
    // "ready" while the candidate plainly passes `limits` ({ maxFiles, maxSize,
    // passes }, `passes` the type test by lower-case extension as far as made):
    // no error, a name whose extension passes, the count and size within the
    // limits. Returns the index of the first candidate left to the script, or
    // the length of `candidates`.
    Q_INVOKABLE double readyRun(const QJSValue &candidates, double from, const QJSValue &limits,
                                const QJSValue &working, const QJSValue &added) const;
    // The index of the first file of the array `files` whose id is the text
    // `id`, -1 when none; -2 where the script must search itself (a queue that
    // holds other records than the upload makes, an id that is no text).
    Q_INVOKABLE double indexOfId(const QJSValue &files, const QJSValue &id) const;
    // True when the array `list` holds plain script objects only: a long
    // queue's read need not test each entry in script.
    Q_INVOKABLE bool plainObjects(const QJSValue &list) const;
};
