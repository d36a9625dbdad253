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
// Frame holding a DropArea and a Button), and addFiles of 200 local files in one folder,
// through the host's size adapter and through the folder-listing probe: ms to the last commit.
class BenchFileUpload : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    static constexpr int files = 200;
    const int rounds = CreationTiming::rounds(11);

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };
    QTemporaryDir m_dir;
    HostSizes m_host;

    double addAll(bool provider)
    {
        QVariantList urls;
        for (int i = 0; i < files; ++i)
            urls.append(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("file%1.txt").arg(i))).toString());
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Kyrane.Core.Theme\nimport Kyrane.Core.FileUpload\n"
                          "KyFileUpload { multiple: true }", QUrl());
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
        while (upload->property("validating").toBool() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (upload->property("files").toList().size() != files)
            qFatal("not every file was queued");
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
        addAll(true);
        const double provider = addAll(true);
        const double probe = addAll(false);
        qInfo("addFiles of %d local files in one folder, ms to the last commit: provider %.1f, probe %.1f",
              files, provider, probe);
    }
};

QTEST_MAIN(BenchFileUpload)
#include "bench_fileupload.moc"
