#include <QtTest>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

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

    // The gallery's own documents (the case view), read from the source folder as the tests
    // read them; KYRANE_BENCH_GALLERY_DIR points at another tree's, with its build's modules.
    static QString galleryDir()
    {
        return qEnvironmentVariable("KYRANE_BENCH_GALLERY_DIR", QStringLiteral(KYRANE_GALLERY_DIR));
    }

    // Milliseconds that `step` and the frame it leads to take: the window is drawn at once.
    static double timeToFrame(QQuickWindow *window, const std::function<void()> &step)
    {
        QElapsedTimer timer;
        timer.start();
        step();
        window->grabWindow();
        return timer.nsecsElapsed() / 1e6;
    }

    static double medianOf(QList<double> samples)
    {
        std::sort(samples.begin(), samples.end());
        return samples.at(samples.size() / 2);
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


    // Every component's reference page (its overview, with the reference text) opened in the
    // gallery window, warm (seen once before), from the choice of the page to its first frame;
    // and the language switched on it, to that frame, with the page at its top and with the
    // reader in the reference text. Beside it, the nearest plain construction: the same
    // reference text in one Qt Markdown Text. KYRANE_BENCH_PAGES narrows the pages to id prefixes.
    void referencePages()
    {
        // The window keeps its settings in the store: this run's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + "/data"));
        QCoreApplication::setOrganizationName(QStringLiteral("Kyrane"));
        QCoreApplication::setApplicationName(QStringLiteral("Kyrane Gallery"));
        QQmlEngine engine;
        engine.addImportPath(moduleDir());
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\n"
            "import Kyrane.Gallery.Kit\n"
            "import \"gallery\"\n"
            "Main {\n"
            "    id: main\n"
            "    property Text plain: null\n"
            "    readonly property Flickable area: main.caseView ? main.caseView.parent.parent.parent as Flickable : null\n"
            "    readonly property Item docsHolder: main.caseView ? main.caseView.children[main.caseView.children.length - 1] : null\n"
            "    Component.onCompleted: I18n.forced = \"en\"\n"
            "    function ready() { return main.caseView !== null }\n"
            "    function overviews() { return main.pages.filter(r => r.kind === \"case\" && /\\/overview$/.test(r.id)).map(r => r.id) }\n"
            // A light page stands between two visits.
            "    function open(id) { main.currentIndex = main.pages.findIndex(r => r.id === (id === \"\" ? \"empty/overview\" : id)) }\n"
            "    function docs() { return main.caseView.story ? main.caseView.story.docs : \"\" }\n"
            "    function language(code) { I18n.forced = code }\n"
            "    function showPlain(text) {\n"
            "        if (main.plain === null)\n"
            "            main.plain = Qt.createQmlObject('import QtQuick; Text { x: 40; y: 32; width: 887; '\n"
            "                + 'textFormat: Text.MarkdownText; wrapMode: Text.WordWrap }', main.area.contentItem)\n"
            "        main.plain.text = text\n"
            "    }\n"
            // The reference text's top at the top of the view, or the page's top.
            "    function scrollToDocs(on) {\n"
            "        main.area.contentY = on ? Math.min(main.caseView.y + main.docsHolder.y,\n"
            "                                           main.area.contentHeight - main.area.height) : 0\n"
            "    }\n"
            // Whether blocks of the reference text (or rows of its tables) are still to be made or
            // relabelled after the frame.
            "    function pending() {\n"
            "        const docs = main.docsHolder.item\n"
            "        return !!docs && (docs.building || Array.from(docs.children).some(slot => slot.content === null))\n"
            "    }\n"
            "}\n",
            QUrl::fromLocalFile(QDir(galleryDir()).absoluteFilePath("../bench-reference.qml")));
        QScopedPointer<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.data());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto call = [&](const char *name, const QVariant &arg = QVariant()) {
            QVariant result;
            if (arg.isValid())
                QMetaObject::invokeMethod(window, name, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arg));
            else
                QMetaObject::invokeMethod(window, name, Q_RETURN_ARG(QVariant, result));
            return result;
        };
        QTRY_VERIFY_WITH_TIMEOUT(call("ready").toBool(), 20000);
        const QString only = qEnvironmentVariable("KYRANE_BENCH_PAGES");
        const QStringList prefixes = only.split(',');
        const int rounds = qEnvironmentVariableIsSet("KYRANE_BENCH_ROUNDS")
                           ? qMax(1, qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS")) : 5;
        const auto most = [](const QList<double> &values) { return *std::max_element(values.cbegin(), values.cend()); };
        struct Row { QString id; double open; double language; double inDocs; double plain; double longest; };
        QList<Row> table;
        for (const QString &id : call("overviews").toStringList()) {
            if (!only.isEmpty() && !std::any_of(prefixes.cbegin(), prefixes.cend(),
                                                [&](const QString &p) { return id.startsWith(p); }))
                continue;
            // Seen once, as a reader who comes back to a page has seen it.
            call("open", id);
            const QString docs = call("docs").toString();
            if (docs.isEmpty())
                continue;
            window->grabWindow();
            QList<double> opens, switches, inDocs, plains;
            for (int i = 0; i < rounds; ++i) {
                call("open", QString());
                QTRY_VERIFY_WITH_TIMEOUT(!call("pending").toBool(), 20000);
                window->grabWindow();
                opens << timeToFrame(window, [&] { call("open", id); });
                QTRY_VERIFY_WITH_TIMEOUT(!call("pending").toBool(), 20000);
                window->grabWindow();
                switches << timeToFrame(window, [&] { call("language", QStringLiteral("ko")); });
                switches << timeToFrame(window, [&] { call("language", QStringLiteral("en")); });
                // Again with the reader in the reference text.
                call("scrollToDocs", true);
                QTRY_VERIFY_WITH_TIMEOUT(!call("pending").toBool(), 20000);
                window->grabWindow();
                inDocs << timeToFrame(window, [&] { call("language", QStringLiteral("ko")); });
                inDocs << timeToFrame(window, [&] { call("language", QStringLiteral("en")); });
                call("scrollToDocs", false);
                call("open", QString());
                QTRY_VERIFY_WITH_TIMEOUT(!call("pending").toBool(), 20000);
                window->grabWindow();
                plains << timeToFrame(window, [&] { call("showPlain", docs); });
                call("showPlain", QString());
                window->grabWindow();
            }
            const double longest = qMax(most(opens), qMax(most(switches), most(inDocs)));
            table.append({ id, medianOf(opens), medianOf(switches), medianOf(inDocs), medianOf(plains), longest });
        }
        QVERIFY(!table.isEmpty());
        const auto worst = [](const Row &row) { return qMax(row.open, qMax(row.language, row.inDocs)); };
        std::sort(table.begin(), table.end(), [&](const Row &a, const Row &b) { return a.longest > b.longest; });
        int over = 0;
        int overOnce = 0;
        QList<double> opens, switches, inDocs, ratios;
        // Beside the medians, the page's longest single sample, opening or switching language.
        qInfo("%-30s %8s %9s %9s %9s %7s %8s", "reference page (median ms)", "open", "language", "in text", "Markdown",
              "ratio", "longest");
        for (const Row &row : std::as_const(table)) {
            over += worst(row) > 100 ? 1 : 0;
            overOnce += row.longest > 100 ? 1 : 0;
            opens << row.open;
            switches << row.language;
            inDocs << row.inDocs;
            ratios << row.open / row.plain;
            qInfo("%-30s %8.1f %9.1f %9.1f %9.1f %7.2f %8.1f", qPrintable(row.id), row.open, row.language, row.inDocs,
                  row.plain, row.open / row.plain, row.longest);
        }
        qInfo("%lld pages: open median %.1f ms, worst %.1f; language median %.1f, worst %.1f; in the reference "
              "text median %.1f, worst %.1f; %d over 100 ms (target: none); open / one Markdown Text, median %.2f; "
              "%d over 100 ms at least once",
              qint64(table.size()), medianOf(opens), most(opens), medianOf(switches), most(switches),
              medianOf(inDocs), most(inDocs), over, medianOf(ratios), overOnce);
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
