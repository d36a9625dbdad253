/*
 * Measures how creation and rebuild times scale with the number of children, for each container
 * type and a plain counterpart. children() and list() turn QML snippets into pairs of complete
 * documents; growth() compiles each pair, passes it through measure() at rising sizes, and prints
 * a table from the collected samples. measure() relies on settle() to flush queued work and draw a
 * frame inside the timing, which in turn needs the exposed window from initTestCase and the render
 * loop chosen in main. Missed targets are printed in the table and do not fail the test.
 */
#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include "opening_timing.h"
#include <cmath>
#include <memory>

// How the cost of every public type that takes children or a list grows with their
// number: creation and one rebuild (the whole list replaced by another of the same
// length) at 100, 200, 400 and 800 children, each until the window has drawn the
// result, beside a plain Row or Column that holds the same children (or, for a
// list, a Text per entry) in the same run, the sides taking turns. One table: the
// growth exponent between 100 and 800 (1 is linear; the plain container's beside it)
// and the ratio to the plain container at 800. Targets: exponent at most 1.2, ratio
// at most 3.
//
// KYRANE_BENCH_ONLY=text keeps the cases whose name holds it; KYRANE_BENCH_ROUNDS
// the rounds per size (5); KYRANE_BENCH_LIMIT_MS stops a case at the size where one
// step took longer (5,000): what grows past it is left out and the table says so.
class BenchGrowth : public QObject
{
    Q_OBJECT

    struct Case
    {
        // Also the key of the results table and the text KYRANE_BENCH_ONLY is matched against, so
        // it must be unique: two cases with one name would mix their samples.
        QByteArray name;
        QByteArray ours;
        QByteArray plain;
        // Files named by the entries (the upload takes files, not texts).
        bool files = false;
    };

    // Nanosecond samples keyed by number of children, one per round. A size that was not reached
    // has no key, and value() then yields an empty list.
    struct Figures
    {
        QMap<int, QList<qint64>> create;
        QMap<int, QList<qint64>> rebuild;
    };

    // Must stay ascending: the first size is the baseline and warm-up, the last sets how many
    // files are written, and a case over the limit skips the sizes after it.
    static inline const QList<int> sizes { 100, 200, 400, 800 };
    // Unset, non-numeric, zero and negative values all fall back to 5.
    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 5;
    // Milliseconds to nanoseconds. The factor is a qint64 because 5000 * 1000000 is 5,000,000,000,
    // more than a 32-bit int holds.
    const qint64 limit = (qEnvironmentVariableIntValue("KYRANE_BENCH_LIMIT_MS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_LIMIT_MS") : 5000) * qint64(1000000);

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QTemporaryDir m_folder;
    QList<Case> m_cases;

    // A host: an Item with the list `entries` (texts) that its container shows.
    static QByteArray host(const QByteArray &imports, const QByteArray &body)
    {
        // `entries` has no value here; measure() sets it before completion, and bodies reach it
        // through the id `host`.
        return "import QtQuick\n" + imports + "\nItem {\n    id: host\n    width: 960; height: 720\n"
               "    property var entries\n" + body + "\n}\n";
    }

    // `prefix` (a type, or a type and its first members, or nested types) holding `body`.
    static QByteArray wrap(const QByteArray &prefix, const QByteArray &body)
    {
        // Appends one closing brace per opening brace in the prefix: "KySteps { width: 900" gets
        // one, a prefix that opens a tab and a group gets two. Every brace in the prefix must
        // therefore be left open; one already closed there would be closed twice.
        const int opened = int(prefix.count('{'));
        if (opened == 0)
            return prefix + " {\n" + body + "\n}";
        return prefix + "\n" + body + "\n" + QByteArray(opened, '}');
    }

    // A container of children a Repeater makes from the entries, and the same
    // children in a plain Row or Column.
    void children(const QByteArray &name, const QByteArray &imports, const QByteArray &container,
                  const QByteArray &child, const QByteArray &plain = "Row", const QByteArray &inner = {})
    {
        // The same Repeater text goes into both documents, so the sides differ only in what
        // surrounds the children. `inner` wraps it on the measured side alone.
        const QByteArray repeater = "Repeater { model: host.entries\n" + child + " }";
        const QByteArray wrapped = inner.isEmpty() ? repeater : wrap(inner, repeater);
        m_cases.append({ name, host(imports, wrap(container, wrapped)), host(imports, wrap(plain, repeater)) });
    }

    // A type given its entries as one list, beside a Column of a Text per entry
    // (or `plain`, where an entry makes more than a text).
    void list(const QByteArray &name, const QByteArray &imports, const QByteArray &body, bool files = false,
              const QByteArray &plain = {})
    {
        // The body has to read host.entries itself, as no Repeater is added for it. The plain host
        // gets no extra imports, so `plain` can use QtQuick types only.
        m_cases.append({ name, host(imports, body),
                         host({}, plain.isEmpty() ? "Column { Repeater { model: host.entries\n"
                                                    "Text { required property string modelData; text: modelData } } }"
                                                  : plain),
                         files });
    }

    // The generation is part of each text, so a rebuild shares no value with the list it replaces:
    // "Entry 0.5" becomes "Entry 1.5".
    static QVariantList entries(int count, int generation)
    {
        QVariantList result;
        result.reserve(count);
        for (int i = 0; i < count; ++i)
            result.append(QStringLiteral("Entry %1.%2").arg(generation).arg(i));
        return result;
    }

    // The name pattern must match the one initTestCase uses to write the files.
    QVariantList fileEntries(int count, int generation) const
    {
        QVariantList result;
        result.reserve(count);
        for (int i = 0; i < count; ++i)
            result.append(QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("e%1-%2.txt").arg(generation).arg(i))).toString());
        return result;
    }

    // Whatever this turn queued, then one frame drawn now: the work a user waits for.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        // Deferred deletions are asked for by type because the general call can hold them back
        // when no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Sent directly instead of posted, so the frame is drawn before settle() returns and falls
        // inside the caller's timing.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_window.get(), &request);
    }

    // The upload reads its files' sizes a turn or more later: wait for the last.
    void settleFiles(QObject *host, int count)
    {
        // Finds the upload by the objectName set in its case source; with no match the wait is
        // skipped.
        QObject *upload = host->findChild<QObject *>(QStringLiteral("growth-upload"));
        QElapsedTimer guard;
        guard.start();
        // The property may arrive as a wrapped JavaScript array or as a list, and the length is
        // read differently for each.
        const auto held = [upload] {
            const QVariant files = upload->property("files");
            return files.metaType() == QMetaType::fromType<QJSValue>()
                    ? files.value<QJSValue>().property(QStringLiteral("length")).toInt() : int(files.toList().size());
        };
        // Ends when the expected number of files is held or after 60 seconds. A timeout is not
        // reported here; the time spent waiting simply becomes part of the sample.
        while (upload && held() != count && guard.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        settle();
    }

    // Creation (timed), one rebuild (timed), then the host is dropped.
    std::pair<qint64, qint64> measure(QQmlComponent &component, const Case &c, int count)
    {
        // Both lists are built before the clock starts, so making the strings is not counted.
        const QVariant first = c.files ? fileEntries(count, 0) : entries(count, 0);
        const QVariant second = c.files ? fileEntries(count, 1) : entries(count, 1);
        m_engine.collectGarbage();
        settle();
        QElapsedTimer timer;
        timer.start();
        // `entries` and the parent are set between beginCreate and completeCreate, so Repeaters
        // and Component.onCompleted handlers already see the first list. Creating in one call
        // would time an empty host plus an update.
        QObject *object = component.beginCreate(m_engine.rootContext());
        object->setProperty("entries", first);
        static_cast<QQuickItem *>(object)->setParentItem(m_window->contentItem());
        component.completeCreate();
        // The visual parent does not own the host; this pointer does, and resets it once both
        // timings are taken.
        std::unique_ptr<QObject> owned(object);
        if (c.files)
            settleFiles(object, count);
        else
            settle();
        const qint64 create = timer.nsecsElapsed();
        // Clears what creation left behind, so its garbage and queued work are not charged to the
        // rebuild.
        m_engine.collectGarbage();
        settle();
        timer.restart();
        object->setProperty("entries", second);
        if (c.files)
            settleFiles(object, count);
        else
            settle();
        const qint64 rebuild = timer.nsecsElapsed();
        // Teardown is outside both timings, and the settle() after it flushes deletions before the
        // next measurement.
        owned.reset();
        settle();
        return { create, rebuild };
    }

    // Median in milliseconds. No samples gives NaN, which cannot be mistaken for a time of zero.
    static double ms(const QList<qint64> &samples)
    {
        return samples.isEmpty() ? NAN : OpeningTiming::median(samples) / 1e6;
    }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(OpeningTiming::qmlDir());
        OpeningTiming::addThemeFonts();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(960, 720);
        m_window->show();
        // A window that is not exposed draws nothing, and settle() would then time no frame.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Two generations of 800 make 1,600 small files; smaller sizes use the first ones of each
        // generation.
        for (int generation = 0; generation < 2; ++generation) {
            for (int i = 0; i < sizes.last(); ++i) {
                QFile file(m_folder.filePath(QStringLiteral("e%1-%2.txt").arg(generation).arg(i)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("growth");
            }
        }

        const QByteArray text = "required property string modelData; text: modelData";
        children("button group", "import Kyrane.Core.ButtonGroup", "KyButtonGroup",
                 "KyButton { " + text + " }");
        // Container and plain side are both a Row with the same buttons, so the ratio should sit
        // near 1. The times are there to set beside those of the button group.
        if (qEnvironmentVariableIsSet("KYRANE_BENCH_PROBE"))
            children("button probe", "import Kyrane.Core.ButtonGroup", "Row",
                     "KyButton { " + text + "; groupPosition: \"middle\"; z: 1 }");
        children("breadcrumb", "import Kyrane.Core.Breadcrumb", "KyBreadcrumb",
                 "KyBreadcrumbItem { " + text + " }");
        children("steps", "import Kyrane.Core.Steps", "KySteps { width: 900",
                 "KyStep { required property string modelData; title: modelData }", "Row");
        children("tabs", "import Kyrane.Core.Tabs", "KyTabGroup { width: 900",
                 "KyTab { " + text + "; tabkey: modelData }");
        children("menu", "import Kyrane.Core.Menu", "KyMenu",
                 "KyMenuItem { required property string modelData; value: modelData; text: modelData }",
                 "Column");
        children("nav", "import Kyrane.Core.Nav", "KyNav { width: 240",
                 "KyNavItem { required property string modelData; value: modelData; text: modelData }",
                 "Column { width: 240");
        children("collapse", "import Kyrane.Core.Collapse", "KyCollapse { width: 600",
                 "KyCollapsePanel { required property string modelData; title: modelData }",
                 "Column { width: 600");
        children("ribbon tabs", "import Kyrane.Core.Ribbon", "KyRibbon { width: 900",
                 "KyRibbonTab { required property string modelData; tabId: modelData; title: modelData }");
        // Only the buttons multiply: there is one tab with one group, both opened by the inner
        // prefix, while the plain Row holds the buttons directly.
        children("ribbon commands", "import Kyrane.Core.Ribbon", "KyRibbon { width: 900",
                 "KyRibbonButton { " + text + " }", "Row", "KyRibbonTab { tabId: \"home\"; title: \"Home\"; KyRibbonGroup {");
        children("avatar group", "import Kyrane.Core.Avatar", "KyAvatarGroup",
                 "KyAvatar { " + text + " }");
        // The plain side is a Flow because the children wrap: 17 rectangles of 40 px with 12 px
        // gaps take 872 px of the 900, so 800 children make 48 lines.
        children("flex", "import Kyrane.Core.Flex", "KyFlex { width: 900; wrap: \"wrap\"",
                 "Rectangle { required property string modelData; width: 40; height: 20 }",
                 "Flow { width: 900; spacing: 12");
        children("layout", "import Kyrane.Core.Layout", "KyLayout { width: 900; height: 700",
                 "Rectangle { required property string modelData; width: 40; height: 20 }", "Column");
        children("panel group", "import Kyrane.Core.Panel", "KyPanelGroup { width: 900; height: 400",
                 "KyPanel { required property string modelData; title: modelData; panelId: modelData }");
        children("card body", "import Kyrane.Core.Card", "KyCard { width: 600",
                 "Text { " + text + " }", "Column { width: 600");
        // Each evaluation of the binding creates one KyOption per entry, so the cost of making
        // these objects is part of both creation and rebuild.
        list("select options", "import Kyrane.Core.Select",
             "Component { id: option; KyOption {} }\n"
             "KySelect { width: 240; options: host.entries.map(e => option.createObject(host, { value: e, label: e })) }");
        children("dropdown items", "import Kyrane.Core.Dropdown\nimport Kyrane.Core.Menu", "KyDropdown { title: \"Actions\"",
                 "KyMenuItem { required property string modelData; value: modelData; text: modelData }", "Column",
                 "KyMenu");
        // Columns grow while rows stay at five, but each row object gets a value per column: 800
        // entries mean 800 headers and 4,000 cell values.
        list("table columns", "import Kyrane.Core.Table",
             "KyTable { width: 900; height: 300; rowKey: \"id\"\n"
             "    columns: host.entries.map(e => ({ key: e, title: e }))\n"
             "    rows: [0, 1, 2, 3, 4].map(r => { const row = { id: r }; for (const e of host.entries) row[e] = r; return row }) }",
             false,
             // A column is a header and a cell in each of the five rows: a Column
             // of six texts per entry, in a Row.
             "Row { Repeater { model: host.entries\n"
             "Column { required property string modelData\n"
             "    Text { text: parent.modelData }\n"
             "    Repeater { model: 5; Text { required property int index; text: index } } } } }");
        list("tree nodes", "import Kyrane.Core.Tree",
             "KyTree { width: 480; height: 600; nodes: host.entries.map(e => ({ value: e, label: e })) }");
        // Files go in through method calls, not a binding: onCompleted adds the first list, and
        // the Connections handler clears and adds again when measure() replaces it. maxFiles lies
        // far above the largest size so that no entry is turned away for the count.
        list("upload files", "import Kyrane.Core.FileUpload",
             "KyFileUpload { id: upload; objectName: \"growth-upload\"; width: 600; multiple: true; maxFiles: 100000\n"
             "    Component.onCompleted: upload.addFiles(host.entries)\n"
             "    Connections { target: host; function onEntriesChanged() { upload.clear(); upload.addFiles(host.entries) } } }",
             true);

        // A case-sensitive substring match: "ribbon" keeps both ribbon cases. Unset or empty keeps
        // every case.
        const QByteArray only = qgetenv("KYRANE_BENCH_ONLY");
        if (!only.isEmpty())
            m_cases.removeIf([&only](const Case &c) { return !c.name.contains(only); });
    }

    void growth()
    {
        // `reached` is the largest size with samples, which the table needs when a case stops
        // early.
        struct Row { Figures ours; Figures plain; int reached = 0; };
        QMap<QByteArray, Row> table;
        for (const Case &c : std::as_const(m_cases)) {
            // Compiled once per case and outside measure(), so parsing the QML is not in any
            // sample.
            auto ours = CreationTiming_component(c.ours);
            auto plain = CreationTiming_component(c.plain);
            Row &row = table[c.name];
            // One discarded measurement per side, so that first-use costs such as loading types do
            // not land in the samples at 100.
            measure(*ours, c, sizes.first());
            measure(*plain, c, sizes.first());
            for (const int count : sizes) {
                bool over = false;
                for (int round = 0; round < rounds && !over; ++round) {
                    const auto [create, rebuild] = measure(*ours, c, count);
                    row.ours.create[count].append(create);
                    row.ours.rebuild[count].append(rebuild);
                    const auto [plainCreate, plainRebuild] = measure(*plain, c, count);
                    row.plain.create[count].append(plainCreate);
                    row.plain.rebuild[count].append(plainRebuild);
                    // Only the measured type can trip the limit; a slow plain side does not. The
                    // round is recorded on both sides before the loops end, so a case that takes 6
                    // s at 400 with the default limit has samples there and none at 800.
                    over = create > limit || rebuild > limit;
                }
                row.reached = count;
                if (over)
                    break;
            }
            qInfo("%s measured up to %d", c.name.constData(), row.reached);
        }

        // The natural logarithm of 800 / 100, about 2.08, the divisor of each full-range exponent.
        // Going from 10 ms to 80 ms gives ln 8 / ln 8 = 1, and from 10 ms to 640 ms gives ln 64 /
        // ln 8 = 2.
        const double octaves = std::log(double(sizes.last()) / sizes.first());
        std::printf("\n%-16s | %-45s | %-45s | %s\n", "type", "creation: ms at 100, 800 (plain); exponent (plain), ratio",
                    "rebuild: ms at 100, 800 (plain); exponent (plain), ratio", "targets");
        for (const Case &c : std::as_const(m_cases)) {
            const Row &row = table[c.name];
            // Index 0 is creation and 1 is rebuild; `side` advances with the loop and also picks
            // the matching plain figures.
            QByteArray cells[2];
            bool kept = true;
            int side = 0;
            for (const auto *figures : { &row.ours.create, &row.ours.rebuild }) {
                const auto &plainFigures = side == 0 ? row.plain.create : row.plain.rebuild;
                const double first = ms(figures->value(sizes.first()));
                if (row.reached < sizes.last()) {
                    const double last = ms(figures->value(row.reached));
                    // Stopping at the first size leaves a single point: the divisor would be
                    // log(1) = 0, so the exponent is NaN.
                    const double exponent = row.reached > sizes.first()
                            ? std::log(last / first) / std::log(double(row.reached) / sizes.first()) : NAN;
                    cells[side] = QString::asprintf("%7.1f, %7.0f at %d, past the limit; exponent %.2f", first, last,
                                                    row.reached, exponent).toUtf8();
                    // A case that stopped early counts as missed, whatever its exponent up to that
                    // size.
                    kept = false;
                } else {
                    const double last = ms(figures->value(sizes.last()));
                    const double plainLast = ms(plainFigures.value(sizes.last()));
                    const double plainExponent = std::log(plainLast / ms(plainFigures.value(sizes.first()))) / octaves;
                    const double exponent = std::log(last / first) / octaves;
                    const double ratio = last / plainLast;
                    cells[side] = QString::asprintf("%6.1f, %7.1f (%6.1f); %.2f (%.2f), %.2f", first, last, plainLast,
                                                    exponent, plainExponent, ratio).toUtf8();
                    // Creation and rebuild must both meet the targets. The unrounded values are
                    // compared, so an exponent of 1.204 prints as 1.20 and still misses; NaN
                    // misses too.
                    kept = kept && exponent <= 1.2 && ratio <= 3;
                }
                ++side;
            }
            std::printf("%-16s | %-45s | %-45s | %s\n", c.name.constData(), cells[0].constData(), cells[1].constData(),
                        kept ? "kept" : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    std::unique_ptr<QQmlComponent> CreationTiming_component(const QByteArray &qml)
    {
        auto result = std::make_unique<QQmlComponent>(&m_engine);
        result->setData(qml, QUrl(QStringLiteral("growth.qml")));
        // A source that does not compile ends the whole run with QML's error text, so measure()
        // only gets components that are ready.
        if (!result->isReady())
            qFatal("%s", qPrintable(result->errorString()));
        return result;
    }
};

int main(int argc, char **argv)
{
    // The platform and render loop must be set before QGuiApplication exists, as they are read
    // from then on. Values already in the environment win.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Frames drawn on the GUI thread, at once, inside the timing.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    // Four hours in milliseconds, for every case runs inside the single growth() function, which
    // can outlast Qt Test's default limit. Unlike the two above, this replaces a value from the
    // environment.
    qputenv("QTEST_FUNCTION_TIMEOUT", "14400000");
    // Must come before `bench`, whose members include a QML engine; being declared first, it is
    // also destroyed last.
    QGuiApplication app(argc, argv);
    BenchGrowth bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_growth.moc"
