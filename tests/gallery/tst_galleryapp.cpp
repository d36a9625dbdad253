#include <QtTest>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

// The gallery program as a caller sees it: its output lines, exit codes, images and
// settings store. Every run gets its own home and XDG folders.
class TestGalleryApp : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
        QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    };

    QTemporaryDir m_home;

    QProcessEnvironment environment(const QString &home) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home + "/home");
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("QT_MESSAGE_PATTERN");
        return env;
    }

    Run run(const QString &program, const QStringList &args, const QString &home, int timeoutMs = 60000) const
    {
        QProcess process;
        process.setProcessEnvironment(environment(home));
        process.start(program, args);
        Run result;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    static QString gallery() { return QStringLiteral(KYRANE_GALLERY_EXE); }

    // The pack's routes, read the way the gallery reads them.
    static QVariantList routes()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kyrane.Gallery.Core\nCoreProduct {}\n", QUrl());
        std::unique_ptr<QObject> pack(component.create());
        if (!pack) {
            qWarning() << component.errors();
            return {};
        }
        return pack->property("pages").toList();
    }

    // The first component, in table order, whose page documents and module are all in
    // the build: its routes make a short render run. Empty while there is none.
    static QString probeCases(const QVariantList &pages)
    {
        QMap<QString, bool> complete;
        QStringList order;
        for (const QVariant &page : pages) {
            const QVariantMap route = page.toMap();
            if (route.value("kind") != "case")
                continue;
            const QString prefix = route.value("id").toString().section('/', 0, 0) + "/";
            QString module = route.value("component").toString().remove(' ');
            if (module == "AvatarGroup")
                module = "Avatar";
            else if (module == "PDFViewer")
                module = "PdfViewer";
            const bool present = QFile::exists(":/qt/qml/Kyrane/Gallery/Core/cases/" + route.value("source").toString())
                    && QFile::exists(QStringLiteral(KYRANE_QML_DIR) + "/Kyrane/Core/" + module + "/qmldir");
            if (!complete.contains(prefix))
                order << prefix;
            complete[prefix] = complete.value(prefix, true) && present;
        }
        for (const QString &prefix : order) {
            if (complete.value(prefix))
                return prefix;
        }
        return {};
    }

    // The route's id begins with one of the comma-separated prefixes.
    static bool selected(const QVariantMap &route, const QString &cases)
    {
        const QString id = route.value("id").toString();
        for (const QString &prefix : cases.split(','))
            if (id.startsWith(prefix))
                return true;
        return false;
    }

    static QString imageName(const QVariantMap &route)
    {
        const QString base = route.value("id").toString().replace('/', '-') + ".png";
        return route.value("golden").toString() == QLatin1String("window") ? "preview-" + base : base;
    }

    // Messages through the QML console carry the default "qml: " category prefix.
    static QStringList galleryLines(const Run &run)
    {
        QStringList lines;
        for (QString line : run.errLines()) {
            if (line.startsWith(QLatin1String("qml: ")))
                line.remove(0, 5);
            if (line.startsWith(QLatin1String("gallery: ")))
                lines << line;
        }
        return lines;
    }

private slots:
    void firstFrame_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("alone") << QStringList{ "--first-frame" };
        QTest::newRow("as the value of --cases") << QStringList{ "--cases", "--first-frame" };
        QTest::newRow("with a render run") << QStringList{ "--render", "RENDER", "--first-frame" };
    }

    void firstFrame()
    {
        QFETCH(QStringList, args);
        QTemporaryDir home;
        args.replaceInStrings("RENDER", home.path() + "/render");
        const Run result = run(gallery(), args, home.path());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringLiteral("{\"firstFrame\":true}\n"));
        QVERIFY2(!result.err.contains("gallery: failed"), qPrintable(result.err));
    }

    // A copy of the program whose library tree is missing or broken cannot create Main.
    void loadFailure_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty library tree beside the program") << "bin/qml/Kyrane" << "is not installed";
        QTest::newRow("umbrella without its modules, searched before the installed tree")
                << "qml/Kyrane/Core" << "is not a type";
    }

    void loadFailure()
    {
        QFETCH(QString, layout);
        QFETCH(QString, reason);
        QTemporaryDir home;
        const QString bin = home.path() + "/bin";
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(home.path() + "/" + layout));
        if (layout.endsWith("Core")) {
            QFile qmldir(home.path() + "/" + layout + "/qmldir");
            QVERIFY(qmldir.open(QIODevice::WriteOnly));
            qmldir.write("module Kyrane.Core\n");
            // The complete modules where an install puts them, relative to the program.
            const QString installed = QDir::cleanPath(bin + "/" + QStringLiteral(KYRANE_GALLERY_QML_DIR));
            QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
            QVERIFY(QFile::link(QStringLiteral(KYRANE_QML_DIR), installed));
        }
        const QString copy = bin + "/kyrane-gallery";
        QVERIFY(QFile::copy(gallery(), copy));

        const Run result = run(copy, { "--first-frame" }, home.path());
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.errLines().contains("gallery: failed to load Main.qml"), qPrintable(result.err));
        QCOMPARE(result.errLines().count("gallery: failed to load Main.qml"), 1);
        QVERIFY2(result.err.contains(reason), qPrintable(result.err));
        QCOMPARE(result.out, QString());
    }

    void settingsOfTheFirstStart()
    {
        QTemporaryDir home;
        QCOMPARE(run(gallery(), { "--first-frame" }, home.path()).exitCode, 0);
        QSettings store(home.path() + "/config/Kyrane/Kyrane Gallery.conf", QSettings::IniFormat);
        store.beginGroup("gallery");
        QTRY_COMPARE(store.value("iconPackFoldersConfigured").toBool(), true);
        const QString folder = QUrl::fromLocalFile(home.path() + "/data/Kyrane/icon-packs").toString();
        QCOMPARE(store.value("iconPackFolders").toStringList(), QStringList{ folder });
    }

    void renderRun_data()
    {
        QTest::addColumn<QString>("cases");
        QTest::addColumn<QString>("viewport");
        QTest::addColumn<QSize>("windowSize");
        // An empty cases value stands for the first component that is complete in the build.
        QTest::newRow("one component") << QString() << QString() << QSize(1240, 1500);
        QTest::newRow("viewport") << QString() << "1000x700" << QSize(1000, 700);
        QTest::newRow("unbounded viewport falls back") << QString() << "100000x100000" << QSize(1240, 1500);
        // Guides are never captured; route 0 is opened whether it is in the build or not.
        QTest::newRow("guides") << "guide/" << QString() << QSize(1240, 1500);
        // Every page written so far, a whole-window capture among them.
        QTest::newRow("first pages")
            << "button/,form/,checkbox/,input/,textarea/,input-number/,icon/,label/,button-group/,tooltip/,popover/,code-viewer/"
            << QString() << QSize(1240, 1500);
    }

    void renderRun()
    {
        QFETCH(QString, cases);
        QFETCH(QString, viewport);
        QFETCH(QSize, windowSize);
        const QVariantList pages = routes();
        QVERIFY(!pages.isEmpty());
        if (cases.isEmpty())
            cases = probeCases(pages);
        if (cases.isEmpty())
            QSKIP("no component has all its pages in the build yet");

        QTemporaryDir home;
        const QString out = home.path() + "/relative/../out";
        QStringList args{ "--render", out, "--cases", cases };
        if (!viewport.isEmpty())
            args << "--viewport" << viewport;
        const Run result = run(gallery(), args, home.path(), 180000);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QString());

        const QString dir = home.path() + "/out";
        QStringList expectedLines{ "gallery: product core" };
        QStringList captured;
        for (const QVariant &page : pages) {
            const QVariantMap route = page.toMap();
            if (selected(route, cases))
                expectedLines << "gallery: page " + route.value("id").toString() + " ok";
        }
        for (const QVariant &page : pages) {
            const QVariantMap route = page.toMap();
            if (route.value("kind") == "case" && selected(route, cases))
                captured << route.value("id").toString();
        }
        QCOMPARE(captured.isEmpty(), cases.startsWith("guide/"));

        const QStringList lines = galleryLines(result);
        QStringList smoke;
        for (const QString &line : lines) {
            if (line.startsWith("gallery: product") || line.startsWith("gallery: page"))
                smoke << line;
        }
        QCOMPARE(smoke, expectedLines);

        // Every captured route: a source line, its snippet line, and an image under its id.
        QStringList sourceIds;
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith("gallery: source "))
                continue;
            const QStringList parts = lines.at(i).split(' ');
            QCOMPARE(parts.size(), 4);
            sourceIds << parts.at(2);
            QVERIFY(i + 1 < lines.size());
            const QString prefix = "gallery: snippet " + parts.at(2) + " ";
            QVERIFY2(lines.at(i + 1).startsWith(prefix), qPrintable(lines.at(i + 1)));
            const QString json = lines.at(i + 1).mid(prefix.size());
            for (QChar c : json)
                QVERIFY(c.unicode() < 0x80);
            const QJsonDocument doc = QJsonDocument::fromJson(("[" + json + "]").toUtf8());
            QVERIFY(doc.isArray());
            QCOMPARE(QString::number(doc.array().at(0).toString().size()), parts.at(3));
        }
        QCOMPARE(sourceIds, captured);

        QStringList expectedFiles{ "gallery-window.png" };
        for (const QVariant &page : pages) {
            const QVariantMap route = page.toMap();
            if (captured.contains(route.value("id").toString()))
                expectedFiles << imageName(route);
        }
        QStringList files = QDir(dir).entryList({ "*.png" }, QDir::Files, QDir::Name);
        expectedFiles.sort();
        QCOMPARE(files, expectedFiles);
        const QImage window(dir + "/gallery-window.png");
        QCOMPARE(window.size(), windowSize);
        for (const QString &file : files)
            QVERIFY2(!QImage(dir + "/" + file).isNull(), qPrintable(file));
        QVERIFY2(!result.err.contains("gallery: could not save"), qPrintable(result.err));
        // No warning of the engine (they name a document), not even for a page of route 0
        // that is not in the build yet.
        // (Code texts in the snippet lines may name such URLs themselves.)
        for (const QString &line : result.errLines()) {
            if (!line.startsWith(QLatin1String("gallery: snippet ")))
                QVERIFY2(!line.contains("qrc:/") && !line.contains("file:/"), qPrintable(line));
        }
    }

    // Two runs of the same pages save the same pixels: a capture waits until what a page
    // draws late is in (a chart paints a frame or two after its page shows).
    void renderRunIsRepeatable_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("light, English") << QStringList{};
        QTest::newRow("dark, Korean") << QStringList{ "--scheme", "dark", "--language", "ko" };
    }

    void renderRunIsRepeatable()
    {
        QFETCH(QStringList, options);
        QTemporaryDir home;
        QStringList outs;
        for (const QString &name : { QStringLiteral("first"), QStringLiteral("second") }) {
            outs << home.path() + "/" + name;
            const Run result = run(gallery(), QStringList{ "--render", outs.last(), "--cases", "sparkline-chart/" } + options,
                                   home.path(), 180000);
            QCOMPARE(result.exitCode, 0);
            QVERIFY2(!result.err.contains("still drawing"), qPrintable(result.err));
        }
        const QStringList files = QDir(outs.at(0)).entryList({ "*.png" }, QDir::Files, QDir::Name);
        QVERIFY(files.size() > 10);
        QCOMPARE(QDir(outs.at(1)).entryList({ "*.png" }, QDir::Files, QDir::Name), files);
        QStringList differing;
        for (const QString &file : files) {
            const QImage first = QImage(outs.at(0) + "/" + file).convertToFormat(QImage::Format_ARGB32);
            const QImage second = QImage(outs.at(1) + "/" + file).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!first.isNull(), qPrintable(file));
            if (first != second)
                differing << file;
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(", ")));
    }

    // A focused route picked out by --cases is captured with the popups its page stands open,
    // as the live page shows them: its image is the window image of the same page (taken
    // without the overlay, first in the run) with the bubbles over it.
    void renderRunCapturesOpenPopups_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("pop-confirm position") << "popconfirm/position";
        QTest::newRow("pop-confirm arrow") << "popconfirm/properties/arrow";
        QTest::newRow("popover position") << "popover/position";
    }

    void renderRunCapturesOpenPopups()
    {
        QFETCH(QString, route);
        QTemporaryDir home;
        const QString out = home.path() + "/out";
        const Run result = run(gallery(), { "--render", out, "--cases", route }, home.path(), 180000);
        QCOMPARE(result.exitCode, 0);
        const QImage window = QImage(out + "/gallery-window.png").convertToFormat(QImage::Format_ARGB32);
        const QImage page = QImage(out + "/" + QString(route).replace('/', '-') + ".png").convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!window.isNull() && !page.isNull());
        QCOMPARE(page.size(), window.size());
        int differing = 0;
        for (int y = 0; y < page.height(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(page.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(window.constScanLine(y));
            for (int x = 0; x < page.width(); ++x)
                differing += a[x] != b[x] ? 1 : 0;
        }
        // Two small bubbles or four smaller ones, well over a thousand pixels together.
        QVERIFY2(differing > 1000, qPrintable(QString::number(differing)));
    }

    // Nothing is selected: the window image shows route 0 and is the only file.
    void renderRunSelectingNothing()
    {
        QTemporaryDir home;
        const Run result = run(gallery(), { "--render", home.path() + "/out", "--cases", "no-such-page/" }, home.path());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(galleryLines(result), QStringList{ "gallery: product core" });
        QCOMPARE(QDir(home.path() + "/out").entryList(QDir::Files), QStringList{ "gallery-window.png" });
    }

    // A folder that cannot be made: every save fails, is logged, and the run ends with 2.
    void renderRunIntoAFolderThatCannotBeMade()
    {
        QTemporaryDir home;
        QFile blocker(home.path() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString out = home.path() + "/file/out";
        const Run result = run(gallery(), { "--render", out, "--cases", "no-such-page/" }, home.path());
        QCOMPARE(result.exitCode, 2);
        const QStringList lines = galleryLines(result);
        QVERIFY2(!result.err.contains("could not create"), qPrintable(result.err));
        QVERIFY2(lines.contains("gallery: could not save " + out + "/gallery-window.png"), qPrintable(result.err));
    }
};

QTEST_MAIN(TestGalleryApp)
#include "tst_galleryapp.moc"
