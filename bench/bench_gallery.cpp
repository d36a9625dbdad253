#include <QtTest>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>

// The gallery program end to end: time to its first frame against a bare window that
// imports the same modules, and the cost of a render run per page. Also the kit's
// passes over outside text: a documentation paragraph of many brackets or
// backticks rendered, and a code text focused on a route (KYRANE_BENCH_QML_DIR
// points them at another build's modules).
class BenchGallery : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
        env.insert("XDG_DATA_HOME", m_home.path() + "/data");
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // Milliseconds from start to exit, or -1 when the program fails.
    qint64 timeRun(const QString &program, const QStringList &args, QString *errors = nullptr) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        QElapsedTimer timer;
        timer.start();
        process.start(program, args);
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            return -1;
        const qint64 elapsed = timer.elapsed();
        if (errors)
            *errors = QString::fromUtf8(process.readAllStandardError());
        return elapsed;
    }

    // Milliseconds from start until the first-frame line arrives (tear-down left out),
    // or -1 when it never does.
    qint64 timeFirstFrame(const QString &program, const QStringList &args) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        QElapsedTimer timer;
        timer.start();
        process.start(program, args);
        QByteArray out;
        while (!out.contains('\n')) {
            if (!process.waitForReadyRead(60000))
                return -1;
            out += process.readAllStandardOutput();
        }
        const qint64 elapsed = timer.elapsed();
        process.waitForFinished();
        return out == "{\"firstFrame\":true}\n" ? elapsed : -1;
    }

    static qint64 median(QList<qint64> samples)
    {
        std::sort(samples.begin(), samples.end());
        return samples.at(samples.size() / 2);
    }

    static QString moduleDir()
    {
        return qEnvironmentVariable("KYRANE_BENCH_QML_DIR", QStringLiteral(KYRANE_QML_DIR));
    }

    // Runs `script` (a function body over `text`) in a fresh engine with the kit imported;
    // the text is made before the timed part.
    static void timeKit(const QByteArray &make, const QByteArray &script)
    {
        QQmlEngine engine;
        engine.addImportPath(moduleDir());
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kyrane.Gallery.Kit\nItem {\n    id: root\n"
                          "    function make() { " + make + " }\n"
                          "    function run(text) { " + script + " }\n}\n", QUrl());
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QVariant text;
        QMetaObject::invokeMethod(root.data(), "make", Q_RETURN_ARG(QVariant, text));
        QBENCHMARK {
            QVariant result;
            QMetaObject::invokeMethod(root.data(), "run", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, text));
        }
    }

private slots:
    // A document of one long paragraph, parsed, coloured and laid out.
    void renderParagraph_data()
    {
        QTest::addColumn<QByteArray>("make");
        QTest::newRow("brackets 50,000") << QByteArray("return \"[\".repeat(50000)");
        QTest::newRow("brackets 100,000") << QByteArray("return \"[\".repeat(100000)");
        QTest::newRow("brackets 200,000") << QByteArray("return \"[\".repeat(200000)");
    }

    void renderParagraph()
    {
        QFETCH(QByteArray, make);
        timeKit(make, "const doc = Qt.createQmlObject('import Kyrane.Gallery.Kit; Documentation { width: 600 }', root); "
                      "doc.text = text; const h = doc.height; doc.destroy(); return h");
    }

    // The focused code text of a route over a hostile code text.
    void focusCode_data()
    {
        QTest::addColumn<QByteArray>("make");
        QTest::newRow("40 KB of quote and backslash") << QByteArray("return \"\\\"\\\\\".repeat(20000)");
        QTest::newRow("3,000 nested objects")
            << QByteArray("return \"KyCard { a: 1\\n\".repeat(3000) + \"}\".repeat(3000)");
        QTest::newRow("3,000 sibling samples")
            << QByteArray("let s = \"Column {\\n\"; for (let i = 0; i < 3000; ++i) s += \"    KyButton { text: \\\"\" + i "
                          "+ \"\\\"; \" + [\"loading\", \"disabled\", \"fullWidth\"][i % 3] + \": true }\\n\"; return s + \"}\"");
    }

    void focusCode()
    {
        QFETCH(QByteArray, make);
        timeKit(make, "return FeatureSnippet.focus(text, { member: \"disabled\", group: \"properties\", "
                      "peers: [\"loading\", \"disabled\", \"fullWidth\", \"a\"] }, { disabled: false, a: 2 })");
    }


    void firstFrameGallery()
    {
        QBENCHMARK { QVERIFY(timeFirstFrame(QStringLiteral(KYRANE_GALLERY_EXE), { "--first-frame" }) >= 0); }
    }

    void firstFrameBareWindow()
    {
        QBENCHMARK { QVERIFY(timeFirstFrame(QStringLiteral(KYRANE_MINIMAL_EXE), {}) >= 0); }
    }

    // Alternating runs, so both programs see the same file-system cache.
    void firstFrame()
    {
        QList<qint64> gallery;
        QList<qint64> minimal;
        for (int i = 0; i < 11; ++i) {
            const qint64 g = timeFirstFrame(QStringLiteral(KYRANE_GALLERY_EXE), { "--first-frame" });
            const qint64 m = timeFirstFrame(QStringLiteral(KYRANE_MINIMAL_EXE), {});
            QVERIFY(g >= 0 && m >= 0);
            gallery << g;
            minimal << m;
        }
        const double ratio = double(median(gallery)) / double(median(minimal));
        qInfo("first frame: gallery %lld ms, bare window %lld ms, ratio %.2f (target <= 1.5)",
              median(gallery), median(minimal), ratio);
    }

    // KYRANE_BENCH_CASES narrows the run to page-id prefixes; empty means every page.
    void renderRun()
    {
        QTemporaryDir out;
        QStringList args{ "--render", out.path() };
        const QString cases = qEnvironmentVariable("KYRANE_BENCH_CASES");
        if (!cases.isEmpty())
            args << "--cases" << cases;
        QString log;
        const qint64 elapsed = timeRun(QStringLiteral(KYRANE_GALLERY_EXE), args, &log);
        QVERIFY2(elapsed >= 0, "the render run failed");
        const int pages = log.count(QStringLiteral("gallery: page "));
        const int images = QDir(out.path()).entryList({ "*.png" }, QDir::Files).size();
        QVERIFY(pages > 0);
        qInfo("render run: %d pages, %d images in %.1f s: %.3f s per page (target <= 0.5)",
              pages, images, elapsed / 1000.0, elapsed / 1000.0 / pages);
    }
};

QTEST_MAIN(BenchGallery)
#include "bench_gallery.moc"
