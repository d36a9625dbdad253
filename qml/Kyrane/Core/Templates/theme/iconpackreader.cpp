#include "iconpackreader.h"

#include <QFile>
#include <QUrl>
#include <algorithm>

namespace {
// A pack holds at most 8 Mi UTF-16 units and a unit takes at most three bytes of
// UTF-8: a longer prefix already fails the size check, so nothing more is read.
constexpr qint64 maxPackUnits = 8 * 1024 * 1024;
constexpr qint64 readLimit = 3 * maxPackUnits + 3;
// Read per turn: a large file read at once held a turn long.
constexpr qint64 partBytes = 1024 * 1024;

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
    auto file = std::make_shared<QFile>(localPath(url));
    // Queued on this object: a reader destroyed first never answers.
    QMetaObject::invokeMethod(this, [this, ticket, url, file]() {
        if (file->fileName().isEmpty() || !file->open(QIODevice::ReadOnly)) {
            emit finished(ticket, url, QString());
            return;
        }
        readPart(ticket, url, file, std::make_shared<QByteArray>());
    }, Qt::QueuedConnection);
    return ticket;
}

// One part of the file per turn; the text is decoded once, when all is read.
void IconPackReader::readPart(int ticket, const QString &url, const std::shared_ptr<QFile> &file,
                              const std::shared_ptr<QByteArray> &bytes)
{
    const QByteArray part = file->read(std::min(partBytes, readLimit - bytes->size()));
    bytes->append(part);
    if (part.isEmpty() || bytes->size() >= readLimit) {
        file->close();
        emit finished(ticket, url, QString::fromUtf8(*bytes));
        return;
    }
    QMetaObject::invokeMethod(this, [this, ticket, url, file, bytes]() {
        readPart(ticket, url, file, bytes);
    }, Qt::QueuedConnection);
}
