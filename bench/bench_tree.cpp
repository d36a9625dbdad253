#include <QtTest>
#include "opening_timing.h"
#include "turn_timing.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <unistd.h>

// A KyTree of about 100,000 nodes (10 × 100 × 100), 600 px high, against a ListView
// over a JavaScript array of the flattened rows (its delegates read the array by index)
// whose operations are the same JavaScript, with flags written in place instead of the
// tree's copy-and-commit model. Each operation is timed from its call to the
// frame that shows it: building to the first frame, expanding every branch, scrolling to
// the end in 50 steps, checking a top-level node. Memory is the growth of the resident
// set over the build, per node; the records themselves are made before it. Also a tree
// select's popup opening, over the overview sample and over 500 nodes with 50 top-level
// rows. Median of KYRANE_BENCH_ROUNDS (default 5)
// fresh windows per side, sides in turns.
//
// `search`: a term that most labels hold, typed one key at a time into a tree (600 px
// high) and into a tree select's search field, over the same 100,000 nodes, against the
// ListView refiltering its flattened rows. The tree is typed into after a second of idle
// turns (with the longest of them), as a user meets it, and also at once after it shows. `createdWithNodes`: a tree, and a tree
// select, made by createObject with its nodes among the initial properties, then
// expanded whole, against one whose nodes are assigned after creation, and beside a
// plain var member made the same way (KYRANE_BENCH_ONLY keeps one of the three). `folder`: a real folder listing of 67,000
// nodes (KYRANE_BENCH_FOLDER, default /usr/share, listed depth-first by name) checked at
// its largest folder and searched, against the ListView.
class BenchTree : public QObject
{
    Q_OBJECT

    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 5;
    static constexpr int nodeCount = 10 + 10 * 100 + 10 * 100 * 100;
    static inline const QList<QByteArray> operations { "build", "expandAll", "scroll", "check" };

    QMap<QByteArray, QList<qint64>> m_times;
    QMap<QByteArray, QList<double>> m_bytes;

    // The model both sides read, made before any timing.
    static QByteArray generator()
    {
        return R"(
            property string listing: ""
            function makeNodes() {
                if (listing !== "")
                    return JSON.parse(listing)
                const list = []
                for (let a = 0; a < 10; ++a) {
                    const top = { value: "n" + a, label: "Node " + a, children: [] }
                    for (let b = 0; b < 100; ++b) {
                        const mid = { value: top.value + "-" + b, label: "Node " + a + "." + b, children: [] }
                        for (let c = 0; c < 100; ++c)
                            mid.children.push({ value: mid.value + "-" + c, label: "Leaf " + a + "." + b + "." + c })
                        top.children.push(mid)
                    }
                    list.push(top)
                }
                return list
            })";
    }

    static QByteArray ours()
    {
        return R"(
            import QtQuick
            import Kyrane.Core.Theme
            import Kyrane.Core.Tree
            Window {
                width: 480; height: 640; visible: true
                property var made: []
                property string font: ""
            )" + generator() + R"(
                // The theme, with its fonts, is made once per application, by whichever control
                // reads it first: the rows would pay for it in the build.
                function prepare() { made = makeNodes(); font = Theme.fontFamily }
                function build() { tree.nodes = made }
                function expandAll() { tree.expandAll = true }
                function scrollTo(fraction) { tree.viewport.contentY = fraction * (tree.viewport.contentHeight - tree.height) }
                function check() { tree.setChecked("n3", true) }
                function checkValue(value) { tree.setChecked(value, true) }
                function setTerm(term) { tree.searchTerm = term }
                function shownRows() { return tree.rows.length }
                KyTree { id: tree; width: 460; height: 600; expandable: true; checkable: true; clickable: true }
            })";
    }

    static QByteArray flatList()
    {
        return R"(
            import QtQuick
            import QtQuick.Controls.Basic
            Window {
                id: root
                width: 480; height: 640; visible: true
                property var made: []
                property var source: []
                property var rows: []
                property string term: ""
            )" + generator() + R"(
                function prepare() { made = makeNodes() }
                // While a term is set, every branch is open and a record shows when it or a
                // descendant holds the term.
                function flatten() {
                    const rows = []
                    const visit = (items, level) => {
                        let any = false
                        for (const record of items) {
                            const start = rows.length
                            rows.push({ node: record, level: level })
                            let inner = false
                            if (Array.isArray(record.children) && record.children.length > 0
                                    && (term !== "" || record.expanded === true))
                                inner = visit(record.children, level + 1)
                            if (term !== "" && !inner && String(record.label).toLowerCase().indexOf(term) < 0)
                                rows.length = start
                            else
                                any = true
                        }
                        return any
                    }
                    visit(source, 0)
                    root.rows = rows
                }
                function setTerm(text) { term = text.trim().toLowerCase(); flatten() }
                function shownRows() { return rows.length }
                function walk(items, visit) {
                    for (const record of items) {
                        visit(record)
                        if (Array.isArray(record.children))
                            walk(record.children, visit)
                    }
                }
                function build() { source = made; flatten() }
                function expandAll() {
                    walk(source, (record) => { if (Array.isArray(record.children) && record.children.length > 0) record.expanded = true })
                    flatten()
                }
                function scrollTo(fraction) { view.contentY = fraction * (view.contentHeight - view.height) }
                function check() { checkValue("n3") }
                function checkValue(value) {
                    let top = null
                    walk(source, (record) => { if (top === null && record.value === value) top = record })
                    walk([top], (record) => { record.checked = true; record.indeterminate = false })
                    flatten()
                }
                ListView {
                    id: view
                    width: 460; height: 600
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.rows.length
                    // Rows read their entry by index: an array model would be converted whole.
                    delegate: Row {
                        id: row
                        required property int index
                        readonly property var modelData: root.rows[row.index]
                        x: modelData.level * 24
                        height: 26
                        spacing: 4
                        Rectangle { width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter; color: "#888" }
                        CheckBox { checked: modelData.node.checked === true; padding: 0; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: modelData.node.label; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 14 }
                    }
                }
            })";
    }

    // Calls `function` on the window and waits for the next frame; nanoseconds.
    static qint64 timed(QQuickWindow *window, const char *function, const QVariant &argument = QVariant())
    {
        return OpeningTiming::untilNextFrame(window, [&] {
            if (argument.isValid())
                QMetaObject::invokeMethod(window, function, Q_ARG(QVariant, argument));
            else
                QMetaObject::invokeMethod(window, function);
        });
    }

    void runSide(const QByteArray &side, const QByteArray &qml)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, qml);
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        engine.collectGarbage();
        QMetaObject::invokeMethod(window, "prepare");
        const long before = OpeningTiming::residentBytes();
        m_times[side + " build"].append(timed(window, "build"));
        m_bytes[side].append(double(OpeningTiming::residentBytes() - before) / nodeCount);
        m_times[side + " expandAll"].append(timed(window, "expandAll"));
        qint64 scrolling = 0;
        for (int step = 1; step <= 50; ++step)
            scrolling += timed(window, "scrollTo", QVariant(step / 50.0));
        m_times[side + " scroll"].append(scrolling);
        m_times[side + " check"].append(timed(window, "check"));
    }

    static double median(QList<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    }

    // A tree select in a window; `nodes` is the text of its model.
    static QByteArray pickerScene(const QByteArray &nodes)
    {
        return R"(
            import QtQuick
            import Kyrane.Core.TreeSelect
            Window {
                width: 480; height: 640; visible: true
                function openPicker() { picker.open() }
                function closePicker() { picker.close() }
                KyTreeSelect { id: picker; x: 10; y: 10; width: 260; expandable: true; clearable: true; nodes: )"
                + nodes + R"( }
            })";
    }

    // Milliseconds from open() to the frame that shows the popup: the first opening, then
    // the median of 20 more.
    static void popupOpening(const char *name, const QByteArray &nodes)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, pickerScene(nodes));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QList<qint64> later;
        qint64 first = 0;
        for (int i = 0; i <= 20; ++i) {
            const qint64 opened = timed(window, "openPicker");
            if (i == 0)
                first = opened;
            else
                later.append(opened);
            timed(window, "closePicker");
        }
        qInfo("popup %-9s first %.1f ms, then median %.1f ms", name, first / 1e6, OpeningTiming::median(later) / 1e6);
    }

    // A real folder listed depth-first by name into node records (values are paths, folders
    // carry a children list), stopped at `limit` nodes; also the top-level folder with the
    // most nodes below it.
    struct Listing
    {
        QByteArray json;
        QString largest;
        int count = 0;
    };

    static Listing listFolder(const QString &root, int limit)
    {
        Listing listing;
        int largestCount = -1;
        std::function<QJsonArray(const QString &, int)> list = [&](const QString &path, int depth) {
            QJsonArray items;
            const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                                   QDir::Name);
            for (const QFileInfo &entry : entries) {
                if (listing.count >= limit)
                    break;
                ++listing.count;
                const int before = listing.count;
                QJsonObject record { { "value", entry.filePath().mid(root.size() + 1) }, { "label", entry.fileName() } };
                if (entry.isDir() && !entry.isSymLink())
                    record.insert("children", list(entry.filePath(), depth + 1));
                if (depth == 0 && listing.count - before > largestCount) {
                    largestCount = listing.count - before;
                    listing.largest = record.value("value").toString();
                }
                items.append(record);
            }
            return items;
        };
        listing.json = QJsonDocument(list(root, 0)).toJson(QJsonDocument::Compact);
        return listing;
    }

    // Milliseconds per typed key of a term most labels hold, in a tree select over the
    // 100,000 nodes: the first key opens the popup.
    QList<qint64> typedIntoPicker(const QByteArray &term)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, R"(
            import QtQuick
            import Kyrane.Core.TreeSelect
            Window {
                width: 480; height: 640; visible: true
            )" + generator() + R"(
                function prepare() { picker.nodes = makeNodes(); picker.setFocus() }
                function shownRows() { return picker.tree.rows.length }
                KyTreeSelect { id: picker; x: 10; y: 10; width: 260; expandable: true; clearable: true }
            })");
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QMetaObject::invokeMethod(window, "prepare");
        engine.collectGarbage();
        QList<qint64> times;
        for (const char key : term)
            times.append(OpeningTiming::untilNextFrame(window, [&] { QTest::keyClick(window, key); }));
        QVariant shown;
        QMetaObject::invokeMethod(window, "shownRows", Q_RETURN_ARG(QVariant, shown));
        if (shown.toInt() < 100000)
            qFatal("the tree select shows %d rows for \"%s\"", shown.toInt(), term.constData());
        return times;
    }

    static void idleFor(int ms)
    {
        QEventLoop idle;
        QTimer::singleShot(ms, &idle, &QEventLoop::quit);
        idle.exec();
    }

    // Times `setTerm` with each prefix of the term, to the frame that shows it.
    static QList<qint64> typedIntoTerm(QQuickWindow *window, const QByteArray &term, bool afterIdle = false)
    {
        QList<qint64> times;
        for (int length = 1; length <= term.size(); ++length) {
            const QVariant prefix(QString::fromLatin1(term.left(length)));
            times.append(length > 1 ? timed(window, "setTerm", prefix)
                                    : afterIdle ? firstKeyAfterIdle(window, prefix) : firstKey(window, prefix));
        }
        return times;
    }

    // The steps named apart, for valgrind --tool=callgrind --toggle-collect='BenchTree::firstKey(*'
    // (or firstKeyAfterIdle*, checkFolder*): wall times on a loaded machine vary more than the changes measured.
    Q_NEVER_INLINE static qint64 firstKey(QQuickWindow *window, const QVariant &term)
    {
        return timed(window, "setTerm", term);
    }

    Q_NEVER_INLINE static qint64 firstKeyAfterIdle(QQuickWindow *window, const QVariant &term)
    {
        return timed(window, "setTerm", term);
    }

    Q_NEVER_INLINE static qint64 checkFolder(QQuickWindow *window, const QVariant &value)
    {
        return timed(window, "checkValue", value);
    }

    static void report(const char *what, const QList<qint64> &ours, const QList<qint64> &theirs, const char *oursName,
                       const char *theirsName)
    {
        const double a = ours.isEmpty() ? 0 : OpeningTiming::median(ours) / 1e6;
        const double b = theirs.isEmpty() ? 0 : OpeningTiming::median(theirs) / 1e6;
        qInfo("%-28s %s %8.1f ms   %s %8.1f ms   ratio %.2f", what, oursName, a, theirsName, b, b > 0 ? a / b : 0.0);
    }

private slots:
    // "Leaf" is in 100,000 of the 101,010 labels: every key shows nearly every node.
    void search()
    {
        const QByteArray term = "leaf";
        const QByteArray only = qgetenv("KYRANE_BENCH_KIND");
        // KYRANE_BENCH_ONLY=tree or "tree select" runs one of the two.
        const QByteArray pair = qgetenv("KYRANE_BENCH_ONLY");
        // KYRANE_BENCH_IDLE_MS: longer idle turns under valgrind.
        const int idleMs = qEnvironmentVariableIntValue("KYRANE_BENCH_IDLE_MS") > 0
                ? qEnvironmentVariableIntValue("KYRANE_BENCH_IDLE_MS") : 1000;
        QList<qint64> tree, treeIdle, picker, list;
        QList<double> idleTurns;
        for (int round = 0; round < rounds; ++round) {
            // The tree twice: typed into at once after it shows, and as a user meets it,
            // after a second of idle turns (KYRANE_BENCH_IDLE_MS).
            for (const int side : { 0, 1, 2 }) {
                const bool ours = side < 2;
                if ((ours && (only == "basic" || pair == "tree select")) || (!ours && only == "kyrane"))
                    continue;
                QQmlEngine engine;
                std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, ours ? this->ours() : flatList());
                auto *window = qobject_cast<QQuickWindow *>(root.get());
                QMetaObject::invokeMethod(window, "prepare");
                // The theme settles first (it looks for icon packs 50 ms after its first
                // use), so that the longest idle turn is the tree's.
                if (side == 1)
                    idleFor(200);
                timed(window, "build");
                engine.collectGarbage();
                if (side == 1) {
                    LongestTurn turns;
                    idleFor(idleMs);
                    idleTurns.append(turns.worstMs());
                }
                (side == 0 ? tree : side == 1 ? treeIdle : list).append(typedIntoTerm(window, term, side == 1));
                QVariant shown;
                QMetaObject::invokeMethod(window, "shownRows", Q_RETURN_ARG(QVariant, shown));
                if (shown.toInt() < 100000)
                    qFatal("%d rows shown for \"%s\"", shown.toInt(), term.constData());
            }
            if (only != "basic" && pair != "tree")
                picker.append(typedIntoPicker(term));
        }
        // The first key of a term lowers every label; the later ones reuse that.
        const auto keys = [&term](const QList<qint64> &times, bool first) {
            QList<qint64> picked;
            for (int i = 0; i < times.size(); ++i) {
                if ((i % term.size() == 0) == first)
                    picked.append(times.at(i));
            }
            return picked;
        };
        report("search, first key", keys(treeIdle, true), keys(list, true), "KyTree", "ListView");
        report("search, later keys", keys(treeIdle, false), keys(list, false), "KyTree", "ListView");
        report("search at once, first key", keys(tree, true), keys(list, true), "KyTree", "ListView");
        report("search at once, later keys", keys(tree, false), keys(list, false), "KyTree", "ListView");
        if (!idleTurns.isEmpty())
            qInfo("idle turns before the first key: longest, median %.1f ms, worst %.1f ms",
                  median(idleTurns), *std::max_element(idleTurns.begin(), idleTurns.end()));
        report("tree select, first key", keys(picker, true), keys(list, true), "KyTreeSelect", "ListView");
        report("tree select, later keys", keys(picker, false), keys(list, false), "KyTreeSelect", "ListView");
    }

    // Initial properties reach a document through a variant map in this Qt: the nodes
    // arrive converted, not as the array the caller made, and the conversion leaves the
    // heap in small holes. Each side in an engine of its own.
    void createdWithNodes()
    {
        // A plain var member made the same way is the engine's own share: Qt 6.4 hands
        // createObject's initial properties over as plain lists and maps, which a var
        // member (and the tree's) makes into script values again.
        struct Kind { QByteArray name; QByteArray type; bool expands; };
        const QList<Kind> kinds {
            { "tree", "KyTree { width: 460; height: 600; expandable: true; checkable: true }", true },
            { "tree select", "KyTreeSelect { width: 260; expandable: true; checkable: true }", true },
            { "var member", "Item { property var nodes }", false },
        };
        const QByteArray only = qgetenv("KYRANE_BENCH_ONLY");
        QMap<QByteArray, QList<qint64>> times;
        for (int round = 0; round < rounds; ++round) {
            for (const Kind &kind : kinds) {
                if (!only.isEmpty() && kind.name != only)
                    continue;
                for (const bool initial : { true, false }) {
                    QQmlEngine engine;
                    std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, R"(
                        import QtQuick
                        import Kyrane.Core.Theme
                        import Kyrane.Core.Tree
                        import Kyrane.Core.TreeSelect
                        Window {
                            id: window
                            width: 480; height: 640; visible: true
                            property var made: []
                            property QtObject current: null
                        )" + generator() + R"(
                            function prepare() { made = makeNodes(); const font = Theme.fontFamily }
                            function makeWith() { current = maker.createObject(window.contentItem, { nodes: made }) }
                            function makeThenAssign() { current = maker.createObject(window.contentItem); current.nodes = made }
                            function expandAll() { current.expandAll = true }
                            Component {
                                id: maker
                                )" + kind.type + R"(
                            }
                        })");
                    auto *window = qobject_cast<QQuickWindow *>(root.get());
                    QMetaObject::invokeMethod(window, "prepare");
                    engine.collectGarbage();
                    const QByteArray side = kind.name + (initial ? " initial" : " assigned");
                    times[side + " made"].append(timed(window, initial ? "makeWith" : "makeThenAssign"));
                    if (kind.expands)
                        times[side + " expand"].append(timed(window, "expandAll"));
                }
            }
        }
        for (const Kind &kind : kinds) {
            report((kind.name + " made with nodes").constData(), times[kind.name + " initial made"],
                   times[kind.name + " assigned made"], "initial", "assigned");
            if (kind.expands)
                report((kind.name + " then expand all").constData(), times[kind.name + " initial expand"],
                       times[kind.name + " assigned expand"], "initial", "assigned");
        }
        report("tree beside the var member", times["tree initial made"], times["var member initial made"], "tree",
               "var member");
        report("tree select beside it", times["tree select initial made"], times["var member initial made"], "select",
               "var member");
    }

    void folder()
    {
        const QString path = qEnvironmentVariableIsSet("KYRANE_BENCH_FOLDER")
                ? qEnvironmentVariable("KYRANE_BENCH_FOLDER") : QStringLiteral("/usr/share");
        const Listing listing = listFolder(QDir(path).absolutePath(), 67000);
        qInfo("%s: %d nodes, checking \"%s\"", qPrintable(path), listing.count, qPrintable(listing.largest));
        const QByteArray only = qgetenv("KYRANE_BENCH_KIND");
        QMap<QByteArray, QList<qint64>> times;
        for (int round = 0; round < rounds; ++round) {
            for (const bool ours : { true, false }) {
                if ((ours && only == "basic") || (!ours && only == "kyrane"))
                    continue;
                const QByteArray side = ours ? "tree " : "list ";
                QQmlEngine engine;
                std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, ours ? this->ours() : flatList());
                auto *window = qobject_cast<QQuickWindow *>(root.get());
                root->setProperty("listing", QString::fromUtf8(listing.json));
                QMetaObject::invokeMethod(window, "prepare");
                times[side + "build"].append(timed(window, "build"));
                engine.collectGarbage();
                times[side + "check"].append(checkFolder(window, QVariant(listing.largest)));
                times[side + "search"].append(timed(window, "setTerm", QVariant(QStringLiteral("e"))));
            }
        }
        for (const char *operation : { "build", "check", "search" })
            report(QByteArray("folder ") + operation, times.value(QByteArray("tree ") + operation),
                   times.value(QByteArray("list ") + operation), "KyTree", "ListView");
    }
    void opening()
    {
        popupOpening("overview", R"([{ value: "fruit", label: "Fruit", expanded: true, children: [
                                        { value: "apple", label: "Apple" }, { value: "pear", label: "Pear" }] },
                                    { value: "veg", label: "Vegetables", children: [
                                        { value: "kale", label: "Kale" }, { value: "leek", label: "Leek" }] }])");
        popupOpening("500 nodes", R"((function() {
                const list = []
                for (let a = 0; a < 50; ++a) {
                    const top = { value: "t" + a, label: "Group " + a, children: [] }
                    for (let b = 0; b < 9; ++b)
                        top.children.push({ value: top.value + "-" + b, label: "Item " + a + "." + b })
                    list.push(top)
                }
                return list
            })())");
    }

    void run()
    {
        const QByteArray only = qgetenv("KYRANE_BENCH_KIND");
        for (int round = 0; round < rounds; ++round) {
            if (only != "basic")
                runSide("tree", ours());
            if (only != "kyrane")
                runSide("list", flatList());
        }
        for (const QByteArray &operation : operations) {
            const QList<qint64> tree = m_times.value("tree " + operation);
            const QList<qint64> list = m_times.value("list " + operation);
            const double a = tree.isEmpty() ? 0 : OpeningTiming::median(tree) / 1e6;
            const double b = list.isEmpty() ? 0 : OpeningTiming::median(list) / 1e6;
            qInfo("%-10s KyTree %8.1f ms   ListView %8.1f ms   ratio %.2f", operation.constData(), a, b,
                  b > 0 ? a / b : 0.0);
        }
        const auto bytes = [this](const QByteArray &side) {
            return m_bytes.value(side).isEmpty() ? 0.0 : median(m_bytes.value(side));
        };
        qInfo("memory     KyTree %8.0f B/node ListView %8.0f B/node", bytes("tree"), bytes("list"));
    }
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchTree bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_tree.moc"
