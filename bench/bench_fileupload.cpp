#include <QtTest>
#include "creation_timing.h"
#include "turn_timing.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <ctime>
#include <memory>

// A host's size adapter, as a C++ host would install it.
class HostSizes : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE qint64 fileSize(const QString &url) const
    {
        const QFileInfo info(QUrl(url).toLocalFile());
        return info.isFile() && info.isReadable() ? info.size() : -1;
    }
};

// Creation of 1,000 KyFileUpload beside the nearest Basic composition (a Label over a
// Frame holding a DropArea and a Button); addFiles of 200 to 10,000 local files in one
// folder, through the host's size adapter and through the folder-listing probe: ms to the
// last commit, the GUI thread's work until every row is made and a frame drawn (the upload
// stands in a window), and the longest turn of the event loop; and setProgress on a queue
// of 2,000 shown rows: ms per call.
class BenchFileUpload : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    static constexpr int files = 10000;
    const int rounds = CreationTiming::rounds(11);

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };
    QTemporaryDir m_dir;
    HostSizes m_host;

    std::unique_ptr<QObject> m_upload;
    // The upload stands in a window, as a user sees it: the rows in view are drawn.
    std::unique_ptr<QQuickWindow> m_window;

    struct Added
    {
        double ms = 0;          // from addFiles to the last commit
        double guiMs = 0;       // the GUI thread's own work until the rows are made
        double longestTurn = 0; // the longest stretch without an event-loop turn
    };

    static double threadCpuMs()
    {
        timespec now;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

    Added addAll(bool provider, int files)
    {
        QVariantList urls;
        for (int i = 0; i < files; ++i)
            urls.append(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("file%1.txt").arg(i))).toString());
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Kyrane.Core.Theme\nimport Kyrane.Core.FileUpload\n"
                          "KyFileUpload { multiple: true }", QUrl());
        m_upload.reset();
        std::unique_ptr<QObject> upload(component.create());
        if (!upload)
            qFatal("%s", qPrintable(component.errorString()));
        qobject_cast<QQuickItem *>(upload.get())->setParentItem(m_window->contentItem());
        m_engine.rootContext()->setContextProperty(QStringLiteral("hostSizes"), provider ? &m_host : nullptr);
        QQmlComponent install(&m_engine);
        install.setData("import QtQml\nimport Kyrane.Core.Theme\nQtObject { Component.onCompleted: "
                        "Theme.fileMetadataProvider = hostSizes }", QUrl());
        std::unique_ptr<QObject> installer(install.create());
        QCoreApplication::processEvents();

        Added added;
        LongestTurn turns;
        QElapsedTimer &clock = turns.clock;
        const double cpu = threadCpuMs();
        QMetaObject::invokeMethod(upload.get(), "addFiles", Q_ARG(QVariant, QVariant(urls)));
        while (upload->property("validating").toBool() && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        added.ms = clock.nsecsElapsed() / 1e6;
        // The rows follow the queue: the work ends once they are all made and a frame shows them.
        const auto rows = [&] {
            int count = 0;
            QList<QQuickItem *> walk { qobject_cast<QQuickItem *>(upload.get()) };
            while (!walk.isEmpty()) {
                QQuickItem *item = walk.takeLast();
                if (QByteArray(item->metaObject()->className()).startsWith("UploadRow"))
                    ++count;
                else
                    walk.append(item->childItems());
            }
            return count;
        };
        while (rows() < files && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::sendPostedEvents();
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window.get(), &frame);
        added.guiMs = threadCpuMs() - cpu;
        added.longestTurn = turns.worstMs();
        if (upload->property("files").toList().size() != files)
            qFatal("not every file was queued");
        m_upload = std::move(upload);
        return added;
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(960, 720);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        for (int i = 0; i < files; ++i) {
            QFile file(m_dir.filePath(QStringLiteral("file%1.txt").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(i % 4096 + 1, 'x'));
        }
        m_pairs.add("KyFileUpload vs Label + Frame { DropArea; Button }",
            "import Kyrane.Core.FileUpload\nKyFileUpload { label: \"Attachments\" }",
            "import QtQuick\nimport QtQuick.Controls.Basic\nColumn { width: 360; spacing: 6\n"
            "  Label { text: \"Attachments\" }\n"
            "  Frame { width: 360; height: 96\n"
            "    DropArea { anchors.fill: parent }\n"
            "    Button { anchors.centerIn: parent; text: \"Browse files\" } } }");
        m_pairs.run(rounds);
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }

    void addFiles()
    {
        for (const int n : { 200, 1000, 2000, 10000 }) {
            addAll(true, std::min(n, 200));
            const Added provider = addAll(true, n);
            const Added probe = addAll(false, n);
            qInfo("addFiles of %d local files in one folder: provider %.1f ms to the last commit, %.1f ms of GUI-thread "
                  "work with the rows, longest turn %.1f ms; probe %.1f ms, %.1f ms, longest turn %.1f ms",
                  n, provider.ms, provider.guiMs, provider.longestTurn, probe.ms, probe.guiMs, probe.longestTurn);
        }
    }

    // The rows are shown: each call changes one file of the queue.
    void setProgress()
    {
        addAll(true, 2000);
        QObject *upload = m_upload.get();
        constexpr int calls = 21;
        QList<double> times;
        for (int i = 0; i < calls; ++i) {
            QElapsedTimer timer;
            timer.start();
            QMetaObject::invokeMethod(upload, "setProgress", Q_ARG(QVariant, QStringLiteral("f%1").arg(1 + i * 37)),
                                      Q_ARG(QVariant, 10 + i), Q_ARG(QVariant, QVariant()));
            times.append(timer.nsecsElapsed() / 1e6);
        }
        std::sort(times.begin(), times.end());
        qInfo("setProgress on %d shown rows, ms per call: median %.2f, worst %.2f", 2000, times[calls / 2],
              times.last());
        m_upload.reset();
    }

    void cleanupTestCase()
    {
        m_upload.reset();
        m_window.reset();
    }
};

QTEST_MAIN(BenchFileUpload)
#include "bench_fileupload.moc"
