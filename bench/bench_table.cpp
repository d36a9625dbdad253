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
#include <unistd.h>

// A KyTable of 100,000 rows × 20 columns (numbers and short texts, no spans) in a
// 1,000 × 700 window against a TableView over a C++ table model of the same values
// behind a locale-aware QSortFilterProxyModel. Each operation is timed from its call
// to the frame that shows it: the first frame after the data is set, a sort by a text
// column and by a number column, a substring filter; then the worst frame over 200
// scroll steps of 97 px. Memory is the growth of the resident set over the load; the
// values themselves are made before it. Median of KYRANE_BENCH_ROUNDS (default 3)
// fresh windows per side, sides in turns.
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

class GridModel : public QAbstractTableModel
{
public:
    GridModel()
    {
        m_cells.reserve(size_t(totalRows) * totalColumns);
        for (int r = 0; r < totalRows; ++r) {
            for (int c = 0; c < totalColumns; ++c)
                m_cells.push_back(c % 2 == 0 ? QVariant(numberAt(r, c)) : QVariant(textAt(r, c)));
        }
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : totalRows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : totalColumns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_cells[size_t(index.row()) * totalColumns + index.column()];
    }
    QHash<int, QByteArray> roleNames() const override { return { { Qt::DisplayRole, "display" } }; }

private:
    std::vector<QVariant> m_cells;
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
                TableView {
                    id: view
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    columnWidthProvider: () => 80
                    delegate: Rectangle {
                        required property var display
                        implicitWidth: 80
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
            })";
    }

    template<typename Work>
    static qint64 timed(QQuickWindow *window, Work work) { return OpeningTiming::untilNextFrame(window, work); }

    static auto call(QQuickWindow *window, const char *function)
    {
        return [window, function] { QMetaObject::invokeMethod(window, function); };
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
        const long before = OpeningTiming::residentBytes();
        m_times[side + " first frame"].append(timed(window, call(window, "build")));
        m_megabytes[side].append(double(OpeningTiming::residentBytes() - before) / (1024 * 1024));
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
        const auto megabytes = [this](const QByteArray &side) {
            QList<double> values = m_megabytes.value(side);
            if (values.isEmpty())
                return 0.0;
            std::sort(values.begin(), values.end());
            return values.at(values.size() / 2);
        };
        qInfo("memory       KyTable %8.1f MB   TableView %8.1f MB (resident growth over the load)",
              megabytes("table"), megabytes("view"));
    }
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchTable bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_table.moc"
