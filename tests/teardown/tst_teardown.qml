import QtQuick
import QtTest
import Kyrane.Core
import KyraneTest.Common

// A component whose ancestors go at any moment: the component itself, the
// item it sits in, a Loader above it or its window, while it is idle, while
// one of its animations runs, or from inside a handler of its own signal.
// Nothing it leaves behind may warn, and nothing may end the process.
TestCase {
    id: testCase
    name: "Teardown"
    width: 200
    height: 200
    visible: true
    when: windowShown

    property QtObject watched: null

    // A size for every queued file, at once: the upload makes its rows in the turn it is given the files.
    QtObject {
        id: sizes
        function fileSize(url) { return 2048 }
    }

    function rowsOf(count) {
        const rows = []
        for (let i = 0; i < count; ++i)
            rows.push({ name: "Name " + i, city: "City " + i })
        return rows
    }

    function hover(item) {
        mouseMove(item, item.width / 2, item.height / 2)
    }

    // Each family: its declaration (the component has the id `subject`;
    // HANDLER is where the handler of its own signal goes), what readies it,
    // what starts one of its animations, and what sends the signal.
    readonly property var families: [
        { name: "table of 100 rows", handler: "onRowClicked",
          body: "KyTable { id: subject; HANDLER; width: 560; height: 320; "
                + "columns: [{ key: 'name', label: 'Name' }, { key: 'city', label: 'City' }]; rows: teardownHost.tableRows }",
          animate: s => hover(tableRow(s)),
          signal: s => mouseClick(tableRow(s)) },
        { name: "file upload with queued files", handler: "onRemoved",
          body: "KyFileUpload { id: subject; HANDLER; width: 400; multiple: true }",
          ready: s => { s.addFiles(["file:///d/a.txt", "file:///d/b.pdf", "file:///d/c.png"]); tryVerify(() => s.getFiles().length === 3) },
          animate: s => hover(fileRow(s)),
          signal: s => mouseClick(fileRow(s).remover) },
        { name: "nested panel group", handler: "onResizeFinished",
          body: "KyPanelGroup { id: subject; HANDLER; width: 560; height: 260; "
                + "KyPanel { panelId: 'left'; title: 'Left'; collapsible: true } "
                + "KyPanelGroup { panelId: 'right'; orientation: 'vertical'; "
                + "KyPanel { panelId: 'top'; title: 'Top' } KyPanel { panelId: 'bottom'; title: 'Bottom' } } }",
          animate: s => s.members()[0].setCollapse(true),
          signal: s => s.step(0, 20) },
        { name: "form with a message", handler: "",
          body: "KyForm { id: subject; HANDLER; KyInput { name: 'mail'; required: true; width: 200 } KySwitch { name: 'news' } }",
          animate: s => s.field("news").toggle(),
          signal: s => s.submit() },
        { name: "tree select", handler: "onIsOpenChanged",
          body: "KyTreeSelect { id: subject; HANDLER; width: 240; "
                + "nodes: [{ value: 'a', label: 'Alpha', children: [{ value: 'a1', label: 'One' }] }, { value: 'b', label: 'Beta' }] }",
          animate: s => { s.loading = true },
          signal: s => s.open() },
        { name: "pop-confirm", handler: "onSelected",
          body: "KyButton { x: 200; y: 200; text: 'Delete'; KyPopconfirm { id: subject; HANDLER; animation: 'fade'; "
                + "Text { text: 'Delete this row?' } } }",
          animate: s => s.setOpen(),
          signal: s => { s.setOpen(); mouseClick(Find.childNamed(s.contentItem, "okButton")) } },
        { name: "inline message", handler: "onActionClick",
          body: "KyButton { x: 200; y: 100; text: 'Save'; KyInlineMessage { id: subject; HANDLER; animation: 'fade'; btnLabel: 'Undo' } }",
          animate: s => s.show(),
          signal: s => { s.show(); mouseClick(Find.childNamed(s.contentItem, "actionButton")) } },
        { name: "switch", handler: "onChanged",
          body: "KySwitch { id: subject; HANDLER; label: 'News' }",
          animate: s => s.toggle(),
          signal: s => mouseClick(s) }
    ]

    function tableRow(table) {
        return Find.childWhere(table, item => item.rowIndex === 0 && item.tap !== undefined)
    }

    function fileRow(upload) {
        return Find.childWhere(upload, item => item.fileId !== undefined && item.remover !== undefined)
    }

    // The host: a window holding a Loader, whose item holds the item the
    // component sits in. `now()` removes the ancestor `goes` names.
    function host(family, goes) {
        const handler = family.handler ? family.handler + ": teardownHost.now(); " : ""
        const body = family.body.replace("HANDLER", handler + "Component.onCompleted: teardownHost.subject = subject")
        const text = "import QtQuick; import QtQuick.Window; import Kyrane.Core; Item {"
            + " id: teardownHost; property string goes: '" + goes + "'; property QtObject subject: null;"
            + " property var tableRows: []; property alias loader: loader; property alias window: window;"
            + " function now() { if (goes === 'component') teardownHost.subject.destroy();"
            + "   else if (goes === 'parent') loader.item.box.destroy();"
            + "   else if (goes === 'Loader') loader.active = false;"
            + "   else window.destroy() }"
            + " Window { id: window; visible: true; width: 720; height: 520;"
            + "   Loader { id: loader; anchors.fill: parent; sourceComponent: Item { property alias box: box;"
            + "     Item { id: box; anchors.fill: parent; " + body + " } } } } }"
        const made = Qt.createQmlObject(text, testCase, "teardown")
        verify(made)
        return made
    }

    function init() {
        Theme.reducedMotion = false
        Theme.fileMetadataProvider = sizes
        Theme.messageProvider = null
    }

    function cleanup() {
        Theme.messageProvider = null
        Theme.fileMetadataProvider = null
    }

    // families × the ancestor that goes first × when it goes.
    function test_ancestorGoes_data() {
        const rows = []
        for (const family of families) {
            for (const goes of ["component", "parent", "Loader", "window"]) {
                for (const when of ["idle", "mid-animation", "inside its own signal"])
                    rows.push({ tag: family.name + ", " + goes + ", " + when, family: family, goes: goes, when: when })
            }
        }
        return rows
    }

    function test_ancestorGoes(data) {
        failOnWarning(/.?/)
        const made = host(data.family, data.goes)
        made.tableRows = rowsOf(100)
        const subject = made.subject
        verify(subject)
        testCase.watched = subject
        waitForRendering(made.window.contentItem)
        if (data.family.ready)
            data.family.ready(subject)
        if (data.when === "idle") {
            made.now()
        } else if (data.when === "mid-animation") {
            data.family.animate(subject)
            made.now()
        } else if (data.family.handler) {
            data.family.signal(subject)
        } else {
            // The form's error shows; a new translator (a language switch),
            // asked for it again, removes the form.
            data.family.signal(subject)
            Theme.messageProvider = (key, context, fallback) => {
                made.now()
                return fallback
            }
        }
        tryCompare(testCase, "watched", null)
        wait(0)
        made.destroy()
        wait(0)
    }
}
