#pragma once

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
};
