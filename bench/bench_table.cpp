#include <QtTest>
#include "opening_timing.h"
#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <malloc.h>
#include <unistd.h>

// A KyTable of 100,000 rows × 20 columns (numbers and short texts, no spans) in a
// 1,000 × 700 window against a TableView over a C++ table model of the same values
// behind a locale-aware QSortFilterProxyModel. Each operation is timed from its call
// to the frame that shows it: the first frame after the data is set, a sort by a text
// column and by a number column, a substring filter; then the worst frame over 200
// scroll steps of 97 px. Memory is the growth of the resident set over the load; the
// values themselves are made before it. Median of KYRANE_BENCH_ROUNDS (default 3)
// fresh windows per side, sides in turns.
//
// Then the shapes that once made a box for every row, each beside a TableView over a
// model of the same values in the same window: a table without a set height in a
// scrolling page (10,000 × 5), 2,000 rows bound at creation in an anchored table
// (timed from creation), 100,000 rows in 10 merged groups, and one rowspan of 1e9
// on the last of 3,000 rows. Each reports its first frame, its worst frame over 200
// scroll steps, the row boxes made and the memory. The long runs scroll 100,000 × 20
// by 2,000 steps, anchored and in a page: a step that leaves script garbage fills
// the heap, and a collection then walks the host's two million values in one step. KYRANE_BENCH_ONLY=<shape> runs
// the shapes whose names start with it ("grid" for the first part, "first" for only
// its first frames, which a profile of the load wants alone; KYRANE_BENCH_PERF_CONTROL
// then names a perf control fifo that is enabled for those frames only).
namespace {

constexpr int totalRows = 100000;
constexpr int totalColumns = 20;
const char *const words[] = { "alpha", "bravo", "cedar", "delta", "ember", "fjord", "gamma", "harbor",
                              "iris", "jade", "koala", "lumen", "maple", "nectar", "opal", "prism" };

// The same formulas as the script generator below.
int numberAt(int row, int column)
{
    return int((qint64(row) * 7919 + qint64(column) * 104729) % 100000);
}

QString textAt(int row, int column)
{
    const int n = numberAt(row, column);
    return QString::fromLatin1(words[n % 16]) + QString::number(n % 100);
}

// Column 0 of a merged shape holds the group's text, as the script generator does.
class GridModel : public QAbstractTableModel
{
public:
    explicit GridModel(int rows = totalRows, int columns = totalColumns, int groups = 0)
        : m_rows(rows), m_columns(columns)
    {
        m_cells.reserve(size_t(rows) * columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (c == 0 && groups > 0)
                    m_cells.push_back(QStringLiteral("group ") + QString::number(r / (rows / groups)));
                else
                    m_cells.push_back(c % 2 == 0 ? QVariant(numberAt(r, c)) : QVariant(textAt(r, c)));
            }
        }
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_cells[size_t(index.row()) * m_columns + index.column()];
    }
    QHash<int, QByteArray> roleNames() const override { return { { Qt::DisplayRole, "display" } }; }

private:
    int m_rows;
    int m_columns;
    std::vector<QVariant> m_cells;
};

// A shape of the second part: its rows, columns, groups of equal first values (merged
// by autoMerge), the rowspan of its last row, and where the table sits.
struct Shape
{
    const char *name;
    int rows;
    int columns;
    int groups;
    double lastRowspan;
    // "page": no height, in a scrolling page; "declared": anchored, rows bound at
    // creation; "anchored": anchored, rows set once the window shows.
    const char *placing;
    int steps = 200;
    // The TableView's column width: as wide as the table's columns come out.
    int viewColumn = 180;
};

const Shape shapeList[] = {
    { "no height 10k x 5", 10000, 5, 0, 0, "page" },
    { "declared 2k x 5", 2000, 5, 0, 0, "declared" },
    { "merged 100k/10", 100000, 5, 10, 0, "anchored" },
    { "rowspan 1e9", 3000, 5, 0, 1e9, "anchored" },
    { "long anchored 100k x 20", 100000, 20, 0, 0, "anchored", 2000, 80 },
    { "long page 100k x 20", 100000, 20, 0, 0, "page", 2000, 80 },
    { "long merged 100k/10", 100000, 5, 10, 0, "anchored", 2000 },
};

} // namespace

class BenchTable : public QObject
{
    Q_OBJECT

    const int rounds = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS") : 3;
    static inline const QList<QByteArray> operations { "first frame", "sort text", "sort number", "filter",
                                                       "worst scroll" };

    QMap<QByteArray, QList<qint64>> m_times;
    QMap<QByteArray, QList<double>> m_megabytes;
    QMap<QByteArray, QList<int>> m_boxes;
    // Scroll steps over 50 ms, by side.
    QMap<QByteArray, QList<int>> m_slow;

    static QByteArray ours()
    {
        return R"(
            import QtQuick
            import Kyrane.Core.Table
            Window {
                width: 1000; height: 700; visible: true
                property var made: []
                property var columnList: []
                function prepare() {
                    const words = ["alpha", "bravo", "cedar", "delta", "ember", "fjord", "gamma", "harbor",
                                   "iris", "jade", "koala", "lumen", "maple", "nectar", "opal", "prism"]
                    const rows = new Array(100000)
                    for (let r = 0; r < 100000; ++r) {
                        const row = { id: r }
                        for (let c = 0; c < 20; ++c) {
                            const n = (r * 7919 + c * 104729) % 100000
                            row["c" + c] = c % 2 === 0 ? n : words[n % 16] + (n % 100)
                        }
                        rows[r] = row
                    }
                    made = rows
                    const cols = []
                    for (let c = 0; c < 20; ++c)
                        cols.push({ key: "c" + c, sortable: true, filterable: c === 1 })
                    table.columns = cols
                }
                function build() { table.rows = made }
                function sortText() { table.setSort("c1", "asc") }
                function sortNumber() { table.setSort("c0", "asc") }
                function filter() { table.setColumnFilter("c1", "lph") }
                function unfilter() { table.setSort("", "none"); table.clearFilters() }
                function scrollBy(step) { table.body.contentY += step }
                KyTable { id: table; anchors.fill: parent; rowKey: "id" }
            })";
    }

    static QByteArray qtTable()
    {
        return R"(
            import QtQuick
            Window {
                width: 1000; height: 700; visible: true
                property QtObject proxy
                function prepare() {}
                function build() { view.model = proxy }
                function scrollBy(step) { view.contentY += step }
            )" + qtTableView(80, "") + "}";
    }

    // The Qt side's table: one TableView with a lined text cell, as the table draws it.
    static QByteArray qtTableView(int columnWidth, const QByteArray &extra)
    {
        const QByteArray width = QByteArray::number(columnWidth);
        return R"(
                TableView {
                    id: view
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    columnWidthProvider: () => )" + width + "\n" + extra + R"(
                    delegate: Rectangle {
                        required property var display
                        implicitWidth: )" + width + R"(
                        implicitHeight: 40
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#3d000000" }
                        Text {
                            x: 12; width: parent.width - 24; height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            text: display
                        }
                    }
                }
)";
    }

    template<typename Work>
    static qint64 timed(QQuickWindow *window, Work work) { return OpeningTiming::untilNextFrame(window, work); }

    // Writes `command` to the control fifo of a `perf record --control=fifo:<path> --delay=-1`
    // named by KYRANE_BENCH_PERF_CONTROL, so that a profile holds the first frames alone.
    static void perfControl(const char *command)
    {
        const QString path = qEnvironmentVariable("KYRANE_BENCH_PERF_CONTROL");
        if (path.isEmpty())
            return;
        QFile fifo(path);
        if (fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fifo.write(QByteArray(command) + '\n');
    }

    template<typename Work>
    static qint64 profiled(QQuickWindow *window, Work work)
    {
        perfControl("enable");
        const qint64 elapsed = timed(window, work);
        perfControl("disable");
        return elapsed;
    }

    // The collection before a timed call frees the garbage of the host's data making
    // (about 600,000 small texts on the script side, a few hundred on the model side)
    // into glibc's fast lists, and the next request of a kilobyte or more sorts all of
    // it: 20-50 ms, more than the model side's whole frame, that belong to the
    // collection, not to whatever happens to allocate next. Settled here on both
    // sides: a request at each of a hundred sizes walks the lists to their end.
    static void settleHeap()
    {
        for (size_t size = 4096; size < 4096 + 100 * 16; size += 16) {
            void *volatile block = malloc(size);
            free(block);
        }
    }

    static auto call(QQuickWindow *window, const char *function)
    {
        return [window, function] { QMetaObject::invokeMethod(window, function); };
    }

    // The rows of a shape, made by script in the engine that shows them.
    static QJSValue shapeRows(QQmlEngine &engine, const Shape &shape)
    {
        const QJSValue generate = engine.evaluate(QStringLiteral(R"((function(rowCount, columnCount, groups, lastRowspan) {
            const words = ["alpha", "bravo", "cedar", "delta", "ember", "fjord", "gamma", "harbor",
                           "iris", "jade", "koala", "lumen", "maple", "nectar", "opal", "prism"]
            const rows = new Array(rowCount)
            for (let r = 0; r < rowCount; ++r) {
                const row = { id: r }
                for (let c = 0; c < columnCount; ++c) {
                    const n = (r * 7919 + c * 104729) % 100000
                    row["c" + c] = c === 0 && groups > 0 ? "group " + Math.floor(r / (rowCount / groups))
                                 : c % 2 === 0 ? n : words[n % 16] + (n % 100)
                }
                rows[r] = row
            }
            if (lastRowspan > 0)
                rows[rowCount - 1].rowspan = lastRowspan
            return rows
        }))"));
        return generate.call({ shape.rows, shape.columns, shape.groups, shape.lastRowspan });
    }

    static QByteArray shapeScene(const Shape &shape, bool native)
    {
        const QByteArray placing = shape.placing;
        QByteArray qml = R"(
            import QtQuick
            import Kyrane.Core.Table
            Window {
                id: window
                width: 1000; height: 700; visible: true
                property var made: []
                property QtObject source: null
                function scrollBy(step) { scroller.contentY = Math.min(scroller.contentY + step,
                                                                       scroller.contentHeight - scroller.height) }
        )";
        if (native) {
            qml += R"(
                function build() { view.model = source }
                function boxes() { return -1 }
                readonly property Item scroller: view
            )" + qtTableView(shape.viewColumn, placing == "declared" ? "model: window.source" : "") + "}";
            return qml;
        }
        qml += R"(
                readonly property var columnList: {
                    const list = []
                    for (let c = 0; c < )" + QByteArray::number(shape.columns) + R"(; ++c)
                        list.push({ key: "c" + c, autoMerge: c === 0 && )" + QByteArray(shape.groups > 0 ? "true" : "false") + R"( })
                    return list
                }
                function build() { table.rows = made }
                function boxes() {
                    let count = 0
                    const children = table.body.contentItem.children
                    for (let i = 0; i < children.length; ++i) {
                        if (String(children[i].objectName).indexOf("table-row-") === 0)
                            ++count
                    }
                    return count
                }
        )";
        if (placing == "page") {
            qml += R"(
                readonly property Item scroller: page
                Flickable {
                    id: page
                    anchors.fill: parent
                    clip: true
                    contentWidth: width
                    contentHeight: column.height
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: column
                        width: page.width
                        spacing: 12
                        Rectangle { width: 200; height: 120; color: "#eeeeee" }
                        KyTable { id: table; width: 900; rowKey: "id"; columns: window.columnList }
                    }
                }
            })";
        } else {
            qml += R"(
                readonly property Item scroller: table.body
                KyTable {
                    id: table
                    anchors.fill: parent
                    rowKey: "id"
                    columns: window.columnList
                    )" + QByteArray(placing == "declared" ? "rows: window.made" : "") + R"(
                }
            })";
        }
        return qml;
    }

    // A declared shape's window made, until its first frame; nanoseconds. Named apart so
    // that callgrind can count it: valgrind --tool=callgrind --toggle-collect='BenchTable::declaredFirstFrame*'
    Q_NEVER_INLINE static qint64 declaredFirstFrame(QQmlComponent &component, const QVariantMap &initial,
                                                    std::unique_ptr<QObject> &root)
    {
        QEventLoop loop;
        QElapsedTimer timer;
        timer.start();
        root.reset(component.createWithInitialProperties(initial));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        if (!window)
            qFatal("%s", qPrintable(component.errorString()));
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        return timer.nsecsElapsed();
    }

    // One window of a shape: first frame (from creation for a declared one), worst
    // scroll frame, row boxes, memory.
    void runShape(const Shape &shape, bool native)
    {
        const QByteArray side = QByteArray(native ? "view " : "table ") + shape.name;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        std::unique_ptr<GridModel> model;
        QJSValue rows;
        if (native)
            model = std::make_unique<GridModel>(shape.rows, shape.columns, shape.groups);
        else
            rows = shapeRows(engine, shape);
        const bool declared = qstrcmp(shape.placing, "declared") == 0;
        QQmlComponent component(&engine);
        component.setData(shapeScene(shape, native), QUrl());
        QVariantMap initial;
        if (native)
            initial.insert(QStringLiteral("source"), QVariant::fromValue<QObject *>(model.get()));
        else
            initial.insert(QStringLiteral("made"), QVariant::fromValue(rows));
        engine.collectGarbage();
        // What the previous window freed would otherwise count against this one.
        malloc_trim(0);
        const long before = OpeningTiming::residentBytes();
        std::unique_ptr<QObject> root;
        QQuickWindow *window = nullptr;
        if (declared) {
            m_times[side + " first frame"].append(declaredFirstFrame(component, initial, root));
            window = qobject_cast<QQuickWindow *>(root.get());
        } else {
            root.reset(component.createWithInitialProperties(initial));
            window = qobject_cast<QQuickWindow *>(root.get());
            if (!window || !QTest::qWaitForWindowExposed(window))
                qFatal("%s", qPrintable(component.errorString()));
            m_times[side + " first frame"].append(timed(window, call(window, "build")));
        }
        m_megabytes[side].append(double(OpeningTiming::residentBytes() - before) / (1024 * 1024));
        QVariant boxes;
        QMetaObject::invokeMethod(window, "boxes", Q_RETURN_ARG(QVariant, boxes));
        m_boxes[side].append(boxes.toInt());
        qint64 worst = 0;
        int slow = 0;
        for (int step = 0; step < shape.steps; ++step) {
            const qint64 elapsed = timed(window, [window] {
                QMetaObject::invokeMethod(window, "scrollBy", Q_ARG(QVariant, QVariant(97)));
            });
            worst = std::max(worst, elapsed);
            slow += elapsed > 50000000 ? 1 : 0;
        }
        m_times[side + " worst scroll"].append(worst);
        m_slow[side].append(slow);
    }

    void reportShape(const Shape &shape)
    {
        for (const char *operation : { "first frame", "worst scroll" }) {
            const QList<qint64> table = m_times.value(QByteArray("table ") + shape.name + " " + operation);
            const QList<qint64> view = m_times.value(QByteArray("view ") + shape.name + " " + operation);
            const double a = table.isEmpty() ? 0 : OpeningTiming::median(table) / 1e6;
            const double b = view.isEmpty() ? 0 : OpeningTiming::median(view) / 1e6;
            qInfo("%-24s %-12s KyTable %9.1f ms   TableView %8.1f ms   ratio %.2f", shape.name, operation, a, b,
                  b > 0 ? a / b : 0.0);
        }
        // On a shared machine any step may wait: a stall of the table's own shows
        // as many more slow steps than the view's.
        const QList<int> slowTable = m_slow.value(QByteArray("table ") + shape.name);
        const QList<int> slowView = m_slow.value(QByteArray("view ") + shape.name);
        qInfo("%-24s steps over 50 ms (of %d, median of the runs)   KyTable %d   TableView %d", shape.name, shape.steps,
              slowTable.isEmpty() ? 0 : int(OpeningTiming::median(QList<qint64>(slowTable.begin(), slowTable.end()))),
              slowView.isEmpty() ? 0 : int(OpeningTiming::median(QList<qint64>(slowView.begin(), slowView.end()))));
        const QList<int> boxes = m_boxes.value(QByteArray("table ") + shape.name);
        qInfo("%-24s row boxes %d   memory KyTable %.1f MB   TableView %.1f MB", shape.name,
              boxes.isEmpty() ? 0 : boxes.last(), middle(QByteArray("table ") + shape.name),
              middle(QByteArray("view ") + shape.name));
    }

    double middle(const QByteArray &side) const
    {
        QList<double> values = m_megabytes.value(side);
        if (values.isEmpty())
            return 0.0;
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    }

    void runSide(const QByteArray &side, const QByteArray &qml, bool native)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, qml);
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QMetaObject::invokeMethod(window, "prepare");
        std::unique_ptr<GridModel> source;
        std::unique_ptr<QSortFilterProxyModel> proxy;
        if (native) {
            source = std::make_unique<GridModel>();
            proxy = std::make_unique<QSortFilterProxyModel>();
            proxy->setSortLocaleAware(true);
            proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
            proxy->setSourceModel(source.get());
            window->setProperty("proxy", QVariant::fromValue<QObject *>(proxy.get()));
        }
        engine.collectGarbage();
        settleHeap();
        const long before = OpeningTiming::residentBytes();
        m_times[side + " first frame"].append(profiled(window, call(window, "build")));
        m_megabytes[side].append(double(OpeningTiming::residentBytes() - before) / (1024 * 1024));
        if (qgetenv("KYRANE_BENCH_ONLY") == "first")
            return;
        if (native) {
            m_times[side + " sort text"].append(timed(window, [&] { proxy->sort(1, Qt::AscendingOrder); }));
            m_times[side + " sort number"].append(timed(window, [&] { proxy->sort(0, Qt::AscendingOrder); }));
            m_times[side + " filter"].append(timed(window, [&] {
                proxy->setFilterKeyColumn(1);
                proxy->setFilterFixedString(QStringLiteral("lph"));
            }));
            timed(window, [&] {
                proxy->sort(-1);
                proxy->setFilterFixedString(QString());
            });
        } else {
            m_times[side + " sort text"].append(timed(window, call(window, "sortText")));
            m_times[side + " sort number"].append(timed(window, call(window, "sortNumber")));
            m_times[side + " filter"].append(timed(window, call(window, "filter")));
            timed(window, call(window, "unfilter"));
        }
        qint64 worst = 0;
        for (int step = 0; step < 200; ++step) {
            worst = std::max(worst, timed(window, [window] {
                QMetaObject::invokeMethod(window, "scrollBy", Q_ARG(QVariant, QVariant(97)));
            }));
        }
        m_times[side + " worst scroll"].append(worst);
    }

private slots:
    void run()
    {
        const QByteArray shapeOnly = qgetenv("KYRANE_BENCH_ONLY");
        if (!shapeOnly.isEmpty() && shapeOnly != "grid" && shapeOnly != "first")
            QSKIP("another shape asked for");
        const QByteArray only = qgetenv("KYRANE_BENCH_KIND");
        for (int round = 0; round < rounds; ++round) {
            if (only != "basic")
                runSide("table", ours(), false);
            if (only != "kyrane")
                runSide("view", qtTable(), true);
        }
        for (const QByteArray &operation : operations) {
            const QList<qint64> table = m_times.value("table " + operation);
            const QList<qint64> view = m_times.value("view " + operation);
            const double a = table.isEmpty() ? 0 : OpeningTiming::median(table) / 1e6;
            const double b = view.isEmpty() ? 0 : OpeningTiming::median(view) / 1e6;
            qInfo("%-12s KyTable %8.1f ms   TableView %8.1f ms   ratio %.2f", operation.constData(), a, b,
                  b > 0 ? a / b : 0.0);
        }
        qInfo("memory       KyTable %8.1f MB   TableView %8.1f MB (resident growth over the load)",
              middle("table"), middle("view"));
    }

    void shapes()
    {
        const QByteArray shapeOnly = qgetenv("KYRANE_BENCH_ONLY");
        const QByteArray only = qgetenv("KYRANE_BENCH_KIND");
        for (const Shape &shape : shapeList) {
            if (!shapeOnly.isEmpty() && !QByteArray(shape.name).startsWith(shapeOnly))
                continue;
            for (int round = 0; round < rounds; ++round) {
                if (only != "basic")
                    runShape(shape, false);
                if (only != "kyrane")
                    runShape(shape, true);
            }
            reportShape(shape);
        }
    }
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The long scrolls run for minutes; QtTest ends a test function after five.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "7200000");
    QGuiApplication app(argc, argv);
    BenchTable bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_table.moc"
