#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The size of one local file from its metadata, for the folders the folder list
// model cannot list: it reads its folder back as a URL from the local path, so a
// "#", "?" or "%" in the path cuts it or decodes it twice.
class LocalFiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LocalFiles(QObject *parent = nullptr);

    // True when the folder list model would list another folder than `folderUrl`.
    Q_INVOKABLE bool unlistable(const QString &folderUrl) const;
    // Bytes of a readable file, else -1; the contents are never opened.
    Q_INVOKABLE double sizeOf(const QString &fileUrl) const;
    // The sizes a folder listing (a model with "fileName" and "fileSize" roles)
    // gives `names`, in their order: the first listed file of a name wins, and
    // a name it does not hold, or that is no text, gives null. One pass over the
    // listing: a folder of thousands of files is read once, not per name.
    Q_INVOKABLE QJSValue sizesIn(QObject *listing, const QJSValue &names) const;
    // Calls `function` in a later turn of the event loop, in call order: on a
    // zero timer, not a posted call, so the window can draw and take input
    // between a long batch's lookups and its commit.
    Q_INVOKABLE void nextTurn(const QJSValue &function);
    // Reads the sizes of the files `names` (an array, which may grow until the
    // last answer) of the local folder `folderUrl` from their metadata, a slice
    // per later turn, and calls `done(sizes, last)` with each slice's, in their
    // order: a size for a readable file, null for any other name or value;
    // `last` is true once every name is answered. The reading goes with
    // `owner`. False, and nothing started, for a folder that is no absolute
    // local path, which a folder listing serves instead.
    Q_INVOKABLE bool readSizes(QObject *owner, const QString &folderUrl, const QJSValue &names,
                               const QJSValue &done);

private:
    void runDue();

    QTimer m_turn;
    QList<QJSValue> m_due;
};
