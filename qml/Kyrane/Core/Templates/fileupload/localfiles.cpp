#include "localfiles.h"

#include <QFileInfo>
#include <QUrl>

LocalFiles::LocalFiles(QObject *parent)
    : QObject(parent)
{
}

bool LocalFiles::unlistable(const QString &folderUrl) const
{
    const QUrl url(folderUrl);
    if (!url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    return path.contains(QLatin1Char('#')) || path.contains(QLatin1Char('?')) || path.contains(QLatin1Char('%'));
}

double LocalFiles::sizeOf(const QString &fileUrl) const
{
    const QFileInfo info(QUrl(fileUrl).toLocalFile());
    return info.isFile() && info.isReadable() ? double(info.size()) : -1.0;
}
