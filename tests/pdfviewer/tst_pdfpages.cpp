/*
 * Drives a PDF viewer in a real window through zoom and page changes, then clears its source and
 * probes Qt's pixmap cache for page pictures left behind. After each step the test waits for a
 * frame and for the page images to stop loading, and notes visible pages that are not ready. The
 * probe can only ask for exact cache keys, so the test records the document's address, page count
 * and page size early and rebuilds the possible keys from them.
 */
#include <QtTest>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <private/qquickpixmapcache_p.h>

// The pictures of a viewer's pages go with its view: once its source is cleared
// and the view is gone, none of them stays in Qt's image cache after the unused
// ones are purged, whatever zoom and page changes the viewer went through. Each
// page on show is ready at every step, also where another viewer of the same
// file drew it before.
class TestPdfPages : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;

    // Walks the visual tree depth first and matches by class name. It follows childItems rather
    // than QObject children, because items made by a view need not be its QObject children.
    static void collect(QQuickItem *item, QList<QQuickItem *> *images)
    {
        if (item->inherits("QQuickPdfPageImage"))
            images->append(item);
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, images);
    }

    // The view must be a live QQuickItem, since collect reads from it at once.
    static QList<QQuickItem *> pageImages(QObject *view)
    {
        QList<QQuickItem *> images;
        collect(qobject_cast<QQuickItem *>(view), &images);
        return images;
    }

    // No page image is being drawn.
    static bool settled(QObject *view)
    {
        const QList<QQuickItem *> images = pageImages(view);
        for (QQuickItem *image : images) {
            if (image->property("status").toInt() == 2) // Image.Loading
                return false;
        }
        // An empty list counts as not settled, so a wait cannot succeed before the first page
        // image exists. An image that failed to load does count as settled; notReady reports it if
        // it is visible.
        return !images.isEmpty();
    }

    // The pages on show whose image is not ready.
    static QStringList notReady(QObject *view)
    {
        QStringList pages;
        const QList<QQuickItem *> images = pageImages(view);
        for (QQuickItem *image : images) {
            // Frames count from 0 and pages from 1, hence the added one in the reported number.
            if (image->isVisible() && image->property("status").toInt() != 1) // Image.Ready
                pages << QString::number(image->property("currentFrame").toInt() + 1);
        }
        return pages;
    }

private slots:
    void initTestCase()
    {
        // The graphics API has to be chosen before the first window is created; the software
        // renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        // The modules load before any window exists.
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Kyrane.Core.PdfViewer\nItem {}\n", QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    void picturesGoWithTheView_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("back to a zoom drawn before")
                << QStringList { "zoom=400", "zoom=100", "zoom=400", "zoom=100" };
        QTest::newRow("pages left and come back to")
                << QStringList { "page=40", "page=1", "page=40", "page=2" };
        QTest::newRow("zoom and pages")
                << QStringList { "zoom=400", "page=30", "zoom=25", "page=1", "zoom=100", "page=30", "zoom=400" };
    }

    void picturesGoWithTheView()
    {
        QFETCH(QStringList, steps);
        QQuickWindow window;
        window.resize(600, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QUrl pdf = QUrl::fromLocalFile(QStringLiteral(KYRANE_SOURCE_DIR "/tests/pdfviewer/fixtures/hundred-pages.pdf"));
        QQmlComponent component(&m_engine);
        component.setData(QStringLiteral("import QtQuick\nimport Kyrane.Core.PdfViewer\n"
                                         "KyPdfViewer { anchors.fill: parent; src: \"%1\" }\n").arg(pdf.toString()).toUtf8(),
                          QUrl());
        // Creation is split in two so that the viewer already has its parent when its bindings
        // complete and anchors.fill can take the window's size. The pointer is declared after the
        // window, so on an early return the viewer is destroyed first.
        std::unique_ptr<QObject> object(component.beginCreate(m_engine.rootContext()));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *viewer = static_cast<QQuickItem *>(object.get());
        viewer->setParentItem(window.contentItem());
        component.completeCreate();
        QTRY_COMPARE(viewer->property("status").toString(), QStringLiteral("ready"));
        // The QPointer turns null when the view is deleted, which is what the wait after clearing
        // the source relies on.
        QPointer<QObject> view = viewer->property("document").value<QObject *>();
        QVERIFY(view);
        QObject *document = view->property("document").value<QObject *>();
        const QUrl url = document->property("source").toUrl();
        const int pageCount = document->property("pageCount").toInt();
        QSizeF point;
        QVERIFY(QMetaObject::invokeMethod(document, "pagePointSize", Q_RETURN_ARG(QSizeF, point), Q_ARG(int, 0)));
        QTRY_VERIFY(settled(view));
        // Pages that are not ready are gathered and reported at the very end, so that they do not
        // keep the cache check from running.
        QStringList unready;
        if (!notReady(view).isEmpty())
            unready << QStringLiteral("at the start: ") + notReady(view).join(QStringLiteral(", "));

        // Starts with 100 so that this size is probed even in the row that changes only pages.
        QList<int> zooms { 100 };
        for (const QString &step : std::as_const(steps)) {
            const QStringList parts = step.split(QLatin1Char('='));
            viewer->setProperty(parts.at(0).toUtf8(), parts.at(1).toInt());
            if (parts.at(0) == QLatin1String("zoom") && !zooms.contains(parts.at(1).toInt()))
                zooms.append(parts.at(1).toInt());
            // Without waiting for a frame, settled could still see the images from before the
            // change and pass too early. Each step therefore has to cause a repaint.
            QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
            QVERIFY(swapped.wait());
            QTRY_VERIFY(settled(view));
            if (!notReady(view).isEmpty())
                unready << step + QStringLiteral(": ") + notReady(view).join(QStringLiteral(", "));
        }

        viewer->setProperty("src", QUrl());
        QTRY_VERIFY(!view);
        // This drops only pictures nobody references, so whatever is still cached afterwards is
        // being held by something.
        QQuickPixmap::purgeCache();

        // Every size a page may have been asked at: the width it is shown at, and the page's own.
        QList<QSize> sizes { QSize() };
        for (const int zoom : std::as_const(zooms)) {
            // A page 600 points wide at 25 % and a pixel ratio of 1 gives 150, so 149, 150 and 151
            // are tried. The neighbours allow for rounding, and heights 0 and -1 are distinct keys
            // for a height left open.
            const int width = int(point.width() * zoom / 100 * window.devicePixelRatio());
            for (int w = width - 1; w <= width + 1; ++w)
                sizes << QSize(w, 0) << QSize(w, -1);
        }
        // The provider options are part of the cache key, so each size is looked up both without
        // and with the aspect ratio fit.
        QList<QQuickImageProviderOptions> options(2);
        options[1].setPreserveAspectRatioFit(true);
        QStringList kept;
        for (int page = 0; page < pageCount; ++page) {
            for (const QSize &size : std::as_const(sizes)) {
                for (const QQuickImageProviderOptions &option : std::as_const(options)) {
                    if (QQuickPixmap::isCached(url, QRect(), size, page, option))
                        kept << QStringLiteral("page %1 at %2x%3").arg(page + 1).arg(size.width()).arg(size.height());
                }
            }
        }
        QVERIFY2(kept.isEmpty(), qPrintable(QStringLiteral("kept: ") + kept.join(QStringLiteral(", "))));
        QVERIFY2(unready.isEmpty(), qPrintable(QStringLiteral("pages not ready ") + unready.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestPdfPages)
#include "tst_pdfpages.moc"
