#include "iconpackreader.h"

#include <QFile>
#include <QUrl>

namespace {
// A pack holds at most 8 Mi UTF-16 units and a unit takes at most three bytes of
// UTF-8: a longer prefix already fails the size check, so nothing more is read.
constexpr qint64 maxPackUnits = 8 * 1024 * 1024;
constexpr qint64 readLimit = 3 * maxPackUnits + 3;

QString localPath(const QString &text)
{
    const QUrl url(text);
    if (url.scheme() == QLatin1String("file"))
        return url.isLocalFile() ? url.toLocalFile() : QString();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return QString();
}
} // namespace

IconPackReader::IconPackReader(QObject *parent)
    : QObject(parent)
{
}

int IconPackReader::read(const QString &url)
{
    const int ticket = ++m_lastTicket;
    // Queued on this object: a reader destroyed first never answers.
    QMetaObject::invokeMethod(this, [this, ticket, url]() {
        emit finished(ticket, url, readText(url));
    }, Qt::QueuedConnection);
    return ticket;
}

QString IconPackReader::readText(const QString &url)
{
    const QString path = localPath(url);
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(readLimit));
}
