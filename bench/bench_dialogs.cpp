#include <QtTest>
#include "opening_timing.h"
#include <QQmlEngine>

// The first opening of a dialog and of a drawer: a KyModal with a one-line body
// beside a Basic Dialog with the same body and Ok and Cancel buttons, and a
// KyDrawer beside a Basic Drawer, each opened with no motion. The Basic ones make
// their parts with themselves and ours some of theirs on the first opening, so
// each pair is timed from creation to the end of the first opening, the
// document compiled in the timing; the opening alone is timed too, in a scene
// made and shown first.
// - cold: an application's first one, each in a fresh process (median);
// - warm: each of 20 in one engine (median).
class BenchDialogs : public QObject
{
    Q_OBJECT

    static QByteArray kyModal()
    {
        return R"(KyModal {
                    title: "Delete the file?"
                    Text { text: "The file goes to the bin." }
                })";
    }

    static QByteArray basicDialog()
    {
        return R"(Dialog {
                    parent: T.Overlay.overlay
                    anchors.centerIn: parent
                    modal: true
                    title: "Delete the file?"
                    standardButtons: Dialog.Ok | Dialog.Cancel
                    Text { text: "The file goes to the bin." }
                })";
    }

    static QByteArray kyDrawer()
    {
        return R"(KyDrawer {
                    title: "Filters"
                    Text { text: "Nothing to filter yet." }
                })";
    }

    static QByteArray basicDrawer()
    {
        return R"(Drawer {
                    edge: Qt.RightEdge
                    width: 300
                    height: parent ? parent.height : 0
                    parent: T.Overlay.overlay
                    enter: Transition { }
                    exit: Transition { }
                    Text { text: "Nothing to filter yet." }
                })";
    }

    static QByteArray imports(bool kyrane, const QByteArray &module)
    {
        return kyrane ? "import QtQuick\nimport Kyrane.Core." + module + "\n"
                      : "import QtQuick\nimport QtQuick.Controls.Basic\nimport QtQuick.Templates as T\n";
    }

    static QByteArray host(bool kyrane, const QByteArray &module)
    {
        return OpeningTiming::hostWindow(imports(kyrane, module), 1000, 700, {}, kyrane);
    }

    // A Basic surface is no item: an item holds it and opens it.
    static QByteArray part(bool kyrane, const QByteArray &module, QByteArray surface)
    {
        if (kyrane)
            return imports(true, module) + surface;
        surface.insert(surface.indexOf('{') + 1, "\nid: surface");
        return imports(false, module) + R"(Item {
                    property bool shown: surface.visible
                    function open() { surface.open() }
                    function close() { surface.close() }
                    )" + surface + "\n}";
    }

    static QByteArray scene(const QByteArray &imports, QByteArray surface, int count)
    {
        surface.insert(surface.lastIndexOf('}'), "\nComponent.onCompleted: surfaces.push(this)\n");
        if (!surface.startsWith("Ky"))
            surface.insert(surface.indexOf('{') + 1, "\nproperty bool shown: visible");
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

    static QByteArray modalScene(int count) { return scene(imports(true, "Modal"), kyModal(), count); }
    static QByteArray dialogScene(int count) { return scene(imports(false, {}), basicDialog(), count); }
    static QByteArray drawerScene(int count) { return scene(imports(true, "Drawer"), kyDrawer(), count); }
    static QByteArray basicDrawerScene(int count) { return scene(imports(false, {}), basicDrawer(), count); }

    // The timed calls alone, apart so that callgrind can count them:
    // valgrind --tool=callgrind --toggle-collect='BenchDialogs::open*'
    Q_NEVER_INLINE static void openLayer(QObject *surface)
    {
        QMetaObject::invokeMethod(surface, "setOpen");
    }

    Q_NEVER_INLINE static void openBasic(QObject *surface)
    {
        QMetaObject::invokeMethod(surface, "open");
    }

    static int coldRuns()
    {
        const int runs = qEnvironmentVariableIntValue("KYRANE_BENCH_ROUNDS");
        return runs > 0 ? runs : 21;
    }

    OpeningTiming::FirstOpenings m_openings;

private slots:
    void initTestCase()
    {
        m_openings.add("KyModal",
                       { host(true, "Modal"), part(true, "Modal", kyModal()), modalScene, "surfaces", openLayer,
                         "hide", "shown" },
                       "Basic Dialog",
                       { host(false, {}), part(false, {}, basicDialog()), dialogScene, "surfaces", openBasic,
                         "close", "shown" });
        m_openings.add("KyDrawer",
                       { host(true, "Drawer"), part(true, "Drawer", kyDrawer()), drawerScene, "surfaces", openLayer,
                         "setClose", "shown" },
                       "Basic Drawer",
                       { host(false, {}), part(false, {}, basicDrawer()), basicDrawerScene, "surfaces", openBasic,
                         "close", "shown" });
        m_openings.runChild();
    }

    void cold() { m_openings.cold(coldRuns()); }
    void warm() { m_openings.warm(20); }
};

QTEST_MAIN(BenchDialogs)
#include "bench_dialogs.moc"
