#include <QtTest>
#include "opening_timing.h"
#include <QQmlEngine>
#include <algorithm>

// The first opening of a dialog and of a drawer: a KyModal with a one-line body
// beside a Basic Dialog with the same body and Ok and Cancel buttons, and a
// KyDrawer beside a Basic Drawer, each opened with no motion. Only the call that
// opens is timed.
// - cold: the first one opened in a fresh engine (median over fresh engines);
// - warm: the first opening of each of 20 in one engine (median).
class BenchDialogs : public QObject
{
    Q_OBJECT

    static QByteArray scene(const QByteArray &imports, const QByteArray &surface, int count)
    {
        return imports + R"(
            Window {
                property list<QtObject> surfaces
                width: 1000; height: 700; visible: true
                Repeater {
                    model: )" + QByteArray::number(count) + R"(
                    Item {
                        )" + surface + R"(
                    }
                }
            })";
    }

    static QByteArray kyModal(int count)
    {
        return scene("import QtQuick\nimport Kyrane.Core.Modal\n", R"(
            KyModal {
                title: "Delete the file?"
                Text { text: "The file goes to the bin." }
                Component.onCompleted: surfaces.push(this)
            })", count);
    }

    static QByteArray basicDialog(int count)
    {
        return scene("import QtQuick\nimport QtQuick.Controls.Basic\nimport QtQuick.Templates as T\n", R"(
            Dialog {
                parent: T.Overlay.overlay
                anchors.centerIn: parent
                modal: true
                title: "Delete the file?"
                standardButtons: Dialog.Ok | Dialog.Cancel
                Text { text: "The file goes to the bin." }
                Component.onCompleted: surfaces.push(this)
            })", count);
    }

    static QByteArray kyDrawer(int count)
    {
        return scene("import QtQuick\nimport Kyrane.Core.Drawer\n", R"(
            KyDrawer {
                title: "Filters"
                Text { text: "Nothing to filter yet." }
                Component.onCompleted: surfaces.push(this)
            })", count);
    }

    static QByteArray basicDrawer(int count)
    {
        return scene("import QtQuick\nimport QtQuick.Controls.Basic\nimport QtQuick.Templates as T\n", R"(
            Drawer {
                edge: Qt.RightEdge
                width: 300
                height: parent ? parent.height : 0
                parent: T.Overlay.overlay
                enter: Transition { }
                exit: Transition { }
                Text { text: "Nothing to filter yet." }
                Component.onCompleted: surfaces.push(this)
            })", count);
    }

    // The timed call alone, apart so that callgrind can count it:
    // valgrind --tool=callgrind --toggle-collect='BenchDialogs::openOnce*'
    Q_NEVER_INLINE static void openOnce(QObject *surface, const char *open)
    {
        QMetaObject::invokeMethod(surface, open);
    }

    static QList<qint64> openings(const QByteArray &qml, const char *open, const char *shown, const char *close)
    {
        return OpeningTiming::openings(qml, "surfaces", shown, close,
                                       [open](QObject *surface) { openOnce(surface, open); });
    }

    static int coldRuns()
    {
        const int runs = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS");
        return runs > 0 ? runs : 21;
    }

    static void cold(const QByteArray &qml, const char *open, const char *shown, const char *close)
    {
        QList<qint64> firsts;
        for (int i = 0; i < coldRuns(); ++i)
            firsts.append(openings(qml, open, shown, close).first());
        QTest::setBenchmarkResult(OpeningTiming::median(firsts), QTest::WalltimeNanoseconds);
    }

    static void warm(const QByteArray &qml, const char *open, const char *shown, const char *close)
    {
        QTest::setBenchmarkResult(OpeningTiming::median(openings(qml, open, shown, close)), QTest::WalltimeNanoseconds);
    }

private slots:
    void coldKyModal() { cold(kyModal(1), "setOpen", "shown", "hide"); }
    void coldBasicDialog() { cold(basicDialog(1), "open", "visible", "close"); }
    void warmKyModal() { warm(kyModal(20), "setOpen", "shown", "hide"); }
    void warmBasicDialog() { warm(basicDialog(20), "open", "visible", "close"); }
    void coldKyDrawer() { cold(kyDrawer(1), "setOpen", "shown", "setClose"); }
    void coldBasicDrawer() { cold(basicDrawer(1), "open", "visible", "close"); }
    void warmKyDrawer() { warm(kyDrawer(20), "setOpen", "shown", "setClose"); }
    void warmBasicDrawer() { warm(basicDrawer(20), "open", "visible", "close"); }
};

QTEST_MAIN(BenchDialogs)
#include "bench_dialogs.moc"
