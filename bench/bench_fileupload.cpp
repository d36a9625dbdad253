#include <QtTest>
#include "creation_timing.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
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
// Frame holding a DropArea and a Button); addFiles of 200 and 1,000 local files in one
// folder, through the host's size adapter and through the folder-listing probe: ms to the
// last commit; and setProgress on a queue of 1,000 shown rows: ms per call.
class BenchFileUpload : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    static constexpr int files = 1000;
    const int rounds = CreationTiming::rounds(11);

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };
    QTemporaryDir m_dir;
    HostSizes m_host;

    std::unique_ptr<QObject> m_upload;

    double addAll(bool provider, int files)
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
        m_engine.rootContext()->setContextProperty(QStringLiteral("hostSizes"), provider ? &m_host : nullptr);
        QQmlComponent install(&m_engine);
        install.setData("import QtQml\nimport Kyrane.Core.Theme\nQtObject { Component.onCompleted: "
                        "Theme.fileMetadataProvider = hostSizes }", QUrl());
        std::unique_ptr<QObject> installer(install.create());
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(upload.get(), "addFiles", Q_ARG(QVariant, QVariant(urls)));
        while (upload->property("validating").toBool() && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (upload->property("files").toList().size() != files)
            qFatal("not every file was queued");
        m_upload = std::move(upload);
        return ms;
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        for (int i = 0; i < files; ++i) {
            QFile file(m_dir.filePath(QStringLiteral("file%1.txt").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(i + 1, 'x'));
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
        for (const int n : { 200, files }) {
            addAll(true, n);
            const double provider = addAll(true, n);
            const double probe = addAll(false, n);
            qInfo("addFiles of %d local files in one folder, ms to the last commit: provider %.1f, probe %.1f",
                  n, provider, probe);
        }
    }

    // The rows are shown: each call changes one file of the queue.
    void setProgress()
    {
        addAll(true, files);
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
        qInfo("setProgress on %d shown rows, ms per call: median %.2f, worst %.2f", files, times[calls / 2],
              times.last());
        m_upload.reset();
    }
};

QTEST_MAIN(BenchFileUpload)
#include "bench_fileupload.moc"
