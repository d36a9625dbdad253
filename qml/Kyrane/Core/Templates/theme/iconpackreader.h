#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Reads icon-pack files for the registry. The engine's XMLHttpRequest only reads
// local files when the host opts in, and then a refused read never completes;
// reading here works in any host and always answers, one turn later.
class IconPackReader : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit IconPackReader(QObject *parent = nullptr);

    // Schedules a read of a "file:" or "qrc:" URL and returns its ticket;
    // finished() follows on a later turn of the event loop, never before.
    Q_INVOKABLE int read(const QString &url);

signals:
    void finished(int ticket, const QString &url, const QString &text);

private:
    // The text of a "file:" or "qrc:" URL decoded as UTF-8, or "" when it cannot be read.
    static QString readText(const QString &url);

    int m_lastTicket = 0;
};
