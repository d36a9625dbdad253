#include <QtTest>
#include "opening_timing.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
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
            function makeNodes() {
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
            )" + generator() + R"(
                function prepare() { made = makeNodes() }
                function flatten() {
                    const rows = []
                    const visit = (items, level) => {
                        for (const record of items) {
                            rows.push({ node: record, level: level })
                            if (Array.isArray(record.children) && record.children.length > 0 && record.expanded === true)
                                visit(record.children, level + 1)
                        }
                    }
                    visit(source, 0)
                    root.rows = rows
                }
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
                function check() {
                    const top = source.find((record) => record.value === "n3")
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

private slots:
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
