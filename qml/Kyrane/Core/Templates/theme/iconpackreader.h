#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

// Reads icon-pack files for the registry. The engine's XMLHttpRequest only reads
// local files when the host opts in, and then a refused read never completes;
// reading here works in any host and always answers, on a later turn.
class IconPackReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit IconPackReader(QObject *parent = nullptr);

    // Schedules a read of a "file:" or "qrc:" URL and returns its ticket;
    // finished() follows on a later turn of the event loop, never before, with
    // the text decoded as UTF-8, or "" when it cannot be read.
    Q_INVOKABLE int read(const QString &url);

signals:
    void finished(int ticket, const QString &url, const QString &text);

private:
    void readPart(int ticket, const QString &url, const std::shared_ptr<QFile> &file,
                  const std::shared_ptr<QByteArray> &bytes);

    int m_lastTicket = 0;
};
