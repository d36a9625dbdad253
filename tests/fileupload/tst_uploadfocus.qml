import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.FileUpload
import Kyrane.Core.Modal
import KyraneTest.Common

// Where the keyboard focus goes when the file dialog closes and when a file is
// removed by keys, in the hosts an application puts an upload in: a field
// before and after it in the Tab chain, the upload declared with its values.
TestCase {
    id: testCase
    name: "UploadFocus"
    width: 600
    height: 700
    visible: true
    when: windowShown

    property var sizes: Object.create(null)
    property var log: []

    QtObject {
        id: tableProvider
        function fileSize(url) { return url in testCase.sizes ? testCase.sizes[url] : -1 }
    }

    Component {
        id: windowHost
        Window {
            property alias upload: upload
            property alias before: before
            property alias after: after
            width: 520
            height: 640
            visible: true
            Column {
                spacing: 8
                TextInput { id: before; width: 200; height: 24; text: "before"; activeFocusOnTab: true }
                KyFileUpload { id: upload; width: 360; multiple: true; accept: ".txt"; buttonLabel: "Browse files" }
                TextInput { id: after; width: 200; height: 24; text: "after"; activeFocusOnTab: true }
            }
        }
    }

    Component {
        id: applicationWindowHost
        ApplicationWindow {
            property alias upload: upload
            property alias before: before
            property alias after: after
            width: 520
            height: 640
            visible: true
            Column {
                spacing: 8
                TextField { id: before; width: 200; text: "before" }
                KyFileUpload { id: upload; width: 360; multiple: true; accept: ".txt" }
                TextField { id: after; width: 200; text: "after" }
            }
        }
    }

    Component {
        id: scopeHost
        FocusScope {
            property alias upload: upload
            property alias before: before
            property alias after: after
            width: 520
            height: 640
            focus: true
            Column {
                spacing: 8
                TextInput { id: before; width: 200; height: 24; text: "before"; activeFocusOnTab: true }
                KyFileUpload { id: upload; width: 360; multiple: true; accept: ".txt" }
                TextInput { id: after; width: 200; height: 24; text: "after"; activeFocusOnTab: true }
            }
        }
    }

    Component {
        id: loaderHost
        Item {
            readonly property Item upload: loader.item ? loader.item.upload : null
            readonly property Item before: loader.item ? loader.item.before : null
            readonly property Item after: loader.item ? loader.item.after : null
            width: 520
            height: 640
            Loader {
                id: loader
                focus: true
                sourceComponent: Column {
                    property alias upload: upload
                    property alias before: before
                    property alias after: after
                    spacing: 8
                    TextInput { id: before; width: 200; height: 24; text: "before"; activeFocusOnTab: true }
                    KyFileUpload { id: upload; width: 360; multiple: true; accept: ".txt" }
                    TextInput { id: after; width: 200; height: 24; text: "after"; activeFocusOnTab: true }
                }
            }
        }
    }

    Component {
        id: modalHost
        KyModal {
            property alias upload: upload
            property alias before: before
            property alias after: after
            title: "Attach"
            open: true
            Column {
                spacing: 8
                TextInput { id: before; width: 200; height: 24; text: "before"; activeFocusOnTab: true }
                KyFileUpload { id: upload; width: 360; multiple: true; accept: ".txt" }
                TextInput { id: after; width: 200; height: 24; text: "after"; activeFocusOnTab: true }
            }
        }
    }

    function init() {
        sizes = Object.create(null)
        log = []
        Theme.fileMetadataProvider = tableProvider
        const own = testCase.Window.window
        own.requestActivate()
        tryVerify(() => own.active)
    }

    function cleanup() {
        Theme.fileMetadataProvider = null
    }

    function file(name) {
        const url = "file:///data/" + name
        sizes[url] = 10
        return url
    }

    // A file the dialog can pick: it must exist.
    function realFile(name) {
        const folder = TestFiles.makeTempDir()
        verify(TestFiles.writeText(folder + "/" + name, "x"))
        const url = TestFiles.urlOf(folder + "/" + name)
        sizes[url] = 1
        return url
    }

    // Made and shown, its window active so that keys reach it.
    function makeHost(component) {
        const host = createTemporaryObject(component, testCase)
        verify(host)
        const window = host instanceof Window ? host : host.Window.window
        if (window !== testCase.Window.window) {
            window.requestActivate()
            tryVerify(() => window.active)
        }
        tryVerify(() => host.upload !== null && host.upload.visible && host.upload.width > 0)
        waitForRendering(host.upload)
        return host
    }

    function browseOf(upload) {
        return Find.childNamed(upload, "upload-browse")
    }

    // The remove glyphs of the shown rows, in row order.
    function removers(upload) {
        const found = []
        const walk = item => {
            if (item.source !== undefined && item.selectable !== undefined
                    && String(item.source) === String(Icons.fileUploadRemove))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(upload)
        found.sort((a, b) => a.mapToItem(upload, 0, 0).y - b.mapToItem(upload, 0, 0).y)
        return found
    }

    function focusItem(host) {
        return host.upload.Window.window.activeFocusItem
    }

    // Tab from the field before the upload, `steps` times.
    function tabFromBefore(host, steps) {
        host.before.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < steps; ++i)
            keyClick(Qt.Key_Tab)
    }

    function hosts() {
        return [
            { name: "window", host: windowHost },
            { name: "application window", host: applicationWindowHost },
            { name: "focus scope", host: scopeHost },
            { name: "loader", host: loaderHost },
            { name: "modal", host: modalHost }
        ]
    }

    function test_focusBackAfterDialog_data() {
        const rows = []
        for (const host of hosts()) {
            for (const from of ["browse", "zone"]) {
                for (const close of ["escape", "pick"])
                    rows.push({ tag: host.name + ", " + from + ", " + close, host: host.host, from: from, close: close })
            }
        }
        return rows
    }

    // The dialog opened by keys gives the focus back to what opened it, ring and
    // all, and the next Tab goes on from there instead of from the window's top.
    function test_focusBackAfterDialog(data) {
        const host = makeHost(data.host)
        const upload = host.upload
        const browse = browseOf(upload)
        tabFromBefore(host, data.from === "zone" ? 1 : 2)
        const opener = data.from === "zone" ? Find.childNamed(upload, "upload-zone") : browse
        verify(opener.activeFocus, "Tab reached the " + data.from)
        if (data.close === "pick") {
            const picked = realFile("picked.txt")
            Find.childNamed(upload, "upload-zone").makeDialog().currentFolder = picked.slice(0, picked.lastIndexOf("/"))
        }
        keyClick(data.from === "zone" ? Qt.Key_Return : Qt.Key_Space)
        const dialog = upload.__dialog
        verify(dialog, "the dialog was made")
        tryCompare(dialog, "visible", true)
        if (data.close === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            // The dialog's list takes the keys once it has read the picked file's folder
            // (at times with its one file already current): Down selects it, Return opens it.
            // Until then it may still list the folder it showed before, so ask for the file.
            tryVerify(() => {
                const at = focusItem(host)
                const list = at === null ? null
                           : at.objectName === "fileDialogListView" ? at : at.ListView.view
                return list && list.count === 1 && list.itemAtIndex(0) !== null
                        && list.itemAtIndex(0).fileName === "picked.txt"
            }, 5000, "the dialog lists the folder")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
        }
        tryCompare(dialog, "visible", false)
        tryVerify(() => opener.activeFocus, 1000, "the focus is back on the " + data.from)
        if (data.from === "browse")
            verify(browse.visualFocus, "the button shows its ring again")
        else
            verify(upload.hasFocus)
        if (data.close === "pick") {
            tryCompare(upload, "validating", false)
            compare(upload.files.map(f => f.name), ["picked.txt"])
        }
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(focusItem(host) === (data.from === "zone" ? host.before : Find.childNamed(upload, "upload-zone")),
               "Shift+Tab goes to the neighbour, not around the window")
    }

    function test_focusAfterRemoval_data() {
        const rows = []
        for (const host of hosts()) {
            rows.push({ tag: host.name + ", first of three", host: host.host, files: 3, remove: 0, next: "row" })
            rows.push({ tag: host.name + ", middle of three", host: host.host, files: 3, remove: 1, next: "row" })
            rows.push({ tag: host.name + ", last of three", host: host.host, files: 3, remove: 2, next: "browse" })
            rows.push({ tag: host.name + ", the only one", host: host.host, files: 1, remove: 0, next: "browse" })
        }
        return rows
    }

    // Return on a row's remove glyph puts the focus on the next row's glyph, or on
    // Browse when no row follows; Tab goes on from there.
    function test_focusAfterRemoval(data) {
        const host = makeHost(data.host)
        const upload = host.upload
        const urls = []
        for (let i = 0; i < data.files; ++i)
            urls.push(file("f" + i + ".txt"))
        upload.addFiles(urls)
        tryCompare(upload, "validating", false)
        tryVerify(() => removers(upload).length === data.files)
        const doomed = upload.files[data.remove].id
        tabFromBefore(host, 2 + data.remove + 1)
        const glyph = removers(upload)[data.remove]
        verify(glyph.activeFocus, "Tab reached the remove glyph")
        upload.removed.connect(detail => testCase.log.push(detail.file.id))
        keyClick(Qt.Key_Return)
        compare(log, [doomed])
        tryVerify(() => removers(upload).length === data.files - 1)
        const left = removers(upload)
        if (data.next === "row") {
            const target = left[data.remove]
            verify(target.activeFocus, "the next row's glyph has the focus")
            verify(Find.childNamed(target, "icon-focus-ring").visible, "and shows its ring")
            keyClick(Qt.Key_Tab)
            verify(focusItem(host) === (data.remove + 1 < left.length ? left[data.remove + 1] : host.after))
        } else {
            const browse = browseOf(upload)
            verify(browse.activeFocus, "Browse has the focus")
            verify(browse.visualFocus, "and shows its ring")
            keyClick(Qt.Key_Tab)
            verify(focusItem(host) === (left.length > 0 ? left[0] : host.after))
        }
    }

    // Rows removed by the host or the pointer move a focus the glyph held, and leave
    // a focus elsewhere alone.
    function test_focusAfterOtherRemovals_data() {
        return [
            { tag: "clear from code", act: upload => upload.clear(), held: true, next: "browse" },
            { tag: "files hidden", act: upload => { upload.hideFiles = true }, held: true, next: "browse" },
            { tag: "focus elsewhere", act: upload => upload.removeFile("f1"), held: false, next: "after" }
        ]
    }

    function test_focusAfterOtherRemovals(data) {
        const host = makeHost(windowHost)
        const upload = host.upload
        upload.addFiles([file("a.txt"), file("b.txt")])
        tryCompare(upload, "validating", false)
        tryVerify(() => removers(upload).length === 2)
        if (data.held)
            tabFromBefore(host, 3)
        else
            host.after.forceActiveFocus(Qt.TabFocusReason)
        data.act(upload)
        const expected = data.next === "browse" ? browseOf(upload) : host.after
        verify(expected.activeFocus, data.next + " has the focus")
    }

    function test_pointerRemovalMovesToNextRow() {
        const host = makeHost(applicationWindowHost)
        const upload = host.upload
        upload.addFiles([file("a.txt"), file("b.txt")])
        tryCompare(upload, "validating", false)
        // Both rows placed, so the click lands on the first one's glyph.
        tryVerify(() => {
            const found = removers(upload)
            return found.length === 2
                    && found[1].mapToItem(null, 0, 0).y >= found[0].mapToItem(null, 0, 0).y + found[0].height
        })
        mouseClick(removers(upload)[0])
        tryVerify(() => removers(upload).length === 1)
        tryVerify(() => removers(upload)[0].activeFocus, 1000, "the remaining row's glyph takes the focus")
        keyClick(Qt.Key_Tab)
        verify(focusItem(host) === host.after)
    }

    // A long queue draws the rows near the view only; Tab and Shift+Tab walk on
    // through the rows not drawn yet, each drawn as its glyph takes the focus.
    function test_tabThroughALongQueue() {
        const host = makeHost(windowHost)
        const upload = host.upload
        const urls = []
        for (let i = 0; i < 300; ++i)
            urls.push(file("t" + i + ".txt"))
        upload.addFiles(urls)
        tryCompare(upload, "validating", false)
        const row = at => Find.childWhere(upload, item => item.fileId === upload.files[at].id)
        tryVerify(() => row(299) !== null)
        waitForRendering(upload)
        verify(removers(upload).length < 150, removers(upload).length + " rows drawn")
        compare(row(200).children.length, 0, "row 200 is not drawn")
        tabFromBefore(host, 2 + 201)
        verify(row(200).remover !== null && row(200).remover.activeFocus, "Tab reached the glyph of row 200")
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(row(199).remover.activeFocus, "Shift+Tab reached the glyph of row 199")
        keyClick(Qt.Key_Return)
        tryVerify(() => upload.files.length === 299)
        verify(row(199).remover.activeFocus, "the glyph of the row after it has the focus")
        compare(row(199).fileId, "f201")
    }
}
