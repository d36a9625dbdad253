#include <QtTest>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "creation_timing.h"

#include <QTemporaryDir>
#include <unistd.h>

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

// Resident memory of this process, MB.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / 1048576.0 : -1;
}

// A document of `pages` light pages: a frame, a few bars and lines each.
QByteArray manyPages(int pages)
{
    QByteArray content = "1 w 36 36 540 720 re S\n";
    for (int i = 0; i < 12; ++i)
        content += "0.2 0.4 0.8 rg " + QByteArray::number(60 + i * 40) + " 400 24 " + QByteArray::number(40 + i * 20)
                + " re f 72 " + QByteArray::number(700 - i * 20) + " m 540 " + QByteArray::number(690 - i * 20) + " l S\n";
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    const auto object = [&](const QByteArray &body) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    QByteArray kids;
    for (int page = 0; page < pages; ++page)
        kids += QByteArray::number(4 + page) + " 0 R ";
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>");
    object("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
    for (int page = 0; page < pages; ++page)
        object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 3 0 R >>");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
            + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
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
        // The viewer deletes a dropped view once its pages are drawn; until then they stay
        // in the image cache, and the next view would find them drawn already.
        QTest::qWait(1200);
        return elapsed;
    }

    // Eight cycles of zoom 400 %, 25 % and 100 % with page jumps on a 2,000-page
    // document, the pages in view drawn at each step; then the source cleared.
    // Resident memory after the first cycle, after the eighth and after clearing.
    void memoryCycles(bool viewer, const QString &url)
    {
        QQuickWindow window;
        window.resize(600, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("no window");
        auto component = CreationTiming::component(m_engine, viewer ? kyraneSide(url) : qtSide(url));
        std::unique_ptr<QObject> object(component->beginCreate(m_engine.rootContext()));
        auto *item = static_cast<QQuickItem *>(object.get());
        item->setParentItem(window.contentItem());
        component->completeCreate();
        auto view = [&]() -> QObject * {
            return viewer ? item->property("document").value<QObject *>() : item;
        };
        const auto settle = [&] {
            // A page not drawn in time is measured as it stands.
            (void)QTest::qWaitFor([&] {
                QObject *v = view();
                return v && v->property("currentPageRenderingStatus").toInt() == 1;
            }, 20000);
            QTest::qWait(400);
        };
        settle();
        const double start = residentMb();
        double first = 0;
        int page = 0;
        for (int cycle = 0; cycle < 8; ++cycle) {
            for (const int zoom : { 400, 25, 100 }) {
                if (viewer)
                    item->setProperty("zoom", zoom);
                else
                    item->setProperty("renderScale", zoom / 100.0);
                settle();
                page = (page + 137) % 2000;
                if (viewer)
                    item->setProperty("page", page + 1);
                else
                    QMetaObject::invokeMethod(item, "goToPage", Q_ARG(QVariant, page));
                settle();
            }
            if (cycle == 0)
                first = residentMb();
        }
        const double last = residentMb();
        if (viewer)
            item->setProperty("src", QUrl());
        else
            item->property("document").value<QObject *>()->setProperty("source", QUrl());
        QTest::qWait(3000);
        const double cleared = residentMb();
        qInfo("%s, 2,000 pages: resident %.0f MB at the start, %.0f MB after one cycle, %.0f MB after eight "
              "(%.2f of the first), %.0f MB with the source cleared",
              viewer ? "KyPdfViewer" : "PdfMultiPageView", start, first, last, last / first, cleared);
    }

private slots:
    // Each side in a process of its own: KYRANE_BENCH_KIND=kyrane or basic.
    void memory()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("pages.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(manyPages(2000));
        file.close();
        const QString url = QUrl::fromLocalFile(file.fileName()).toString();
        const QByteArray kind = qgetenv("KYRANE_BENCH_KIND");
        if (kind != "basic")
            memoryCycles(true, url);
        if (kind != "kyrane")
            memoryCycles(false, url);
    }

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
