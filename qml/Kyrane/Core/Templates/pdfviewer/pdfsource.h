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
//
// Qt PDF 6.4's page images keep the picture a page had before whenever they
// load again while holding one: it goes only once the new drawing is in, and
// never where the new size or page is found among the pictures already drawn.
// Each document's pictures are therefore its own, and a page image lets its
// picture go before anything of its view makes it load again (see watch and
// dropPages), so the pages drawn stay those on show.
class PdfSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PdfSource(QObject *parent = nullptr) : QObject(parent) {}

    // False, leaving the document as it was, where `source` names no file.
    Q_INVOKABLE static bool assign(QObject *document, const QUrl &source);

    // Follows the page images a view makes: each one is drawn at the width it is
    // shown at from its first load on, and none is reused for another page.
    Q_INVOKABLE static void watch(QQuickItem *view);

    // Every page image of `view` lets its picture go; the view calls this as its
    // scale changes, before its pages load at the new one.
    Q_INVOKABLE static void dropPages(QQuickItem *view);

    // Deletes a view its viewer let go of once none of its pages is being
    // drawn: Qt PDF draws them on the image reader's thread from the view's
    // own document, which must not go while a drawing still reads it.
    Q_INVOKABLE static void retire(QQuickItem *view);
};
