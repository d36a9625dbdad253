#pragma once

#include <QObject>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Gives a PDF document its source. Qt PDF 6.4 asks a carrier file it has not
// made yet to delete itself on every new source, which prints a warning about
// a null receiver and does nothing else; that line, from that one write, is
// kept out of the application's log. Every other message passes as it came.
// A source that names no local file is not handed over: Qt PDF would open a
// file of no name, which warns.
class PdfSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PdfSource(QObject *parent = nullptr) : QObject(parent) {}

    // False, leaving the document as it was, where `source` names no file.
    Q_INVOKABLE static bool assign(QObject *document, const QUrl &source);

    // Deletes a view its viewer let go of once none of its pages is being
    // drawn: Qt PDF draws them on the image reader's thread from the view's
    // own document, which must not go while a drawing still reads it.
    Q_INVOKABLE static void retire(QQuickItem *view);
};
