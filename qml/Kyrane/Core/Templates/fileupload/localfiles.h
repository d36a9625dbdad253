#pragma once

#include <QJSValue>
#include <QObject>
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
};
