#include <QtTest>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "creation_timing.h"

// Opening the generated 100-page document until its first page is drawn: KyPdfViewer
// (which builds its Qt PDF view from text at run time, under its toolbar) against a
// bare PdfMultiPageView on the same file, in turns within one run. Round 0 warms the
// type caches of both and is not counted.

namespace {

const char *const kFixture = KYRANE_SOURCE_DIR "/tests/pdfviewer/fixtures/hundred-pages.pdf";

QByteArray kyraneSide(const QString &url)
{
    return QStringLiteral("import QtQuick\nimport Kyrane.Core.PdfViewer\n"
                          "KyPdfViewer { anchors.fill: parent; src: \"%1\" }\n").arg(url).toUtf8();
}

QByteArray qtSide(const QString &url)
{
    return QStringLiteral("import QtQuick\nimport QtQuick.Pdf\n"
                          "PdfMultiPageView { anchors.fill: parent; document: PdfDocument { source: \"%1\" } }\n")
            .arg(url).toUtf8();
}

// Qt PDF 6.4 prints this for every document it opens; the figures are what matters here.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("Unexpected null receiver")))
        previousHandler(type, context, message);
}

} // namespace

class BenchPdf : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;

    // Nanoseconds from the start of creation to the frame that shows the first page.
    qint64 openOnce(QQmlComponent &component, bool viewer)
    {
        QQuickWindow window;
        window.resize(600, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("no window");
        m_engine.collectGarbage();

        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QObject> object(component.beginCreate(m_engine.rootContext()));
        auto *item = static_cast<QQuickItem *>(object.get());
        item->setParentItem(window.contentItem());
        component.completeCreate();

        // The view of the viewer is its `document`; the bare view is the root.
        auto view = [&]() -> QObject * {
            return viewer ? item->property("document").value<QObject *>() : item;
        };
        const bool drawn = QTest::qWaitFor([&] {
            QObject *v = view();
            return v && v->property("currentPageRenderingStatus").toInt() == 1; // Image.Ready
        }, 20000);
        if (!drawn)
            qFatal("the first page was never drawn (%s, view %p, status %s)", viewer ? "KyPdfViewer" : "PdfMultiPageView",
                   static_cast<void *>(view()), qPrintable(item->property("status").toString()));
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.update();
        if (!swapped.wait(5000))
            qFatal("no frame");
        const qint64 elapsed = timer.nsecsElapsed();
        object.reset();
        // The viewer deletes a dropped view a second later; until then its pages stay
        // in the image cache, and the next view would find them drawn already.
        QTest::qWait(1200);
        return elapsed;
    }

private slots:
    void initTestCase()
    {
        previousHandler = qInstallMessageHandler(quietHandler);
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
    }

    void firstPage()
    {
        const QString url = QUrl::fromLocalFile(QString::fromUtf8(kFixture)).toString();
        auto kyrane = CreationTiming::component(m_engine, kyraneSide(url));
        auto qt = CreationTiming::component(m_engine, qtSide(url));
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        const int rounds = CreationTiming::rounds(9);
        QList<qint64> kyraneSamples, qtSamples;
        for (int round = 0; round <= rounds; ++round) {
            const qint64 ours = kind == "basic" ? 1 : openOnce(*kyrane, true);
            const qint64 theirs = kind == "kyrane" ? 1 : openOnce(*qt, false);
            if (round > 0) {
                kyraneSamples.append(ours);
                qtSamples.append(theirs);
            }
        }
        const double ours = CreationTiming::median(kyraneSamples);
        const double theirs = CreationTiming::median(qtSamples);
        qInfo("100-page PDF to its first drawn page, %d rounds: KyPdfViewer median %.2f ms vs "
              "PdfMultiPageView %.2f ms (bests %.2f vs %.2f); ratio of medians %.2f",
              rounds, ours, theirs, CreationTiming::best(kyraneSamples), CreationTiming::best(qtSamples),
              ours / theirs);
    }
};

QTEST_MAIN(BenchPdf)
#include "bench_pdf.moc"
