#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

// A program that shows a PDF (its second argument) at 400 % and, the third
// argument's milliseconds after its first page is asked for, while pages are
// still drawn, ends in the way its first argument names:
//   quit    quits
//   clear   clears the viewer's source and quits
//   drop    deletes the viewer and quits
//   reload  clears the viewer's source, runs on for 1.5 s, then quits
// It prints "asked" when the page was asked for; it exits 0 unless it crashes.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromUtf8(argv[1]);
    const QString url = QUrl::fromLocalFile(QString::fromUtf8(argv[2])).toString();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
    const QByteArray text = QStringLiteral(R"(
import QtQuick
import Kyrane.Core.PdfViewer

Window {
    id: window
    width: 600
    height: 800
    visible: true

    property string mode: "%1"
    property bool asked: false
    property int delay: %3

    KyPdfViewer {
        id: viewer
        anchors.fill: parent
        zoom: 400
        src: "%2"
    }

    // The page is asked for when its image starts loading.
    Connections {
        target: viewer ? viewer.document : null
        enabled: !window.asked
        function onCurrentPageRenderingStatusChanged() {
            if (viewer.document.currentPageRenderingStatus !== Image.Loading)
                return
            window.asked = true
            console.info("asked")
            act.start()
        }
    }

    // The drawing has begun by the time this ends.
    Timer {
        id: act
        interval: window.delay
        onTriggered: {
            if (window.mode === "clear" || window.mode === "reload")
                viewer.src = ""
            else if (window.mode === "drop")
                viewer.destroy()
            if (window.mode === "reload")
                later.start()
            else
                Qt.quit()
        }
    }

    Timer {
        id: later
        interval: 1500
        onTriggered: Qt.quit()
    }
}
)").arg(mode, url, QString::fromUtf8(argc > 3 ? argv[3] : "0")).toUtf8();
    QObject::connect(&engine, &QQmlApplicationEngine::quit, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    engine.loadData(text);
    if (engine.rootObjects().isEmpty())
        return 3;
    return app.exec();
}
