import QtQuick
import QtTest
import Kyrane.Core.CodeViewer

TestCase {
    id: testCase
    name: "CodeViewer"
    when: windowShown
    // Parts of an invisible item take no pointer input.
    visible: true
    width: 640
    height: 640

    readonly property string viewerHead: "import QtQuick; import Kyrane.Core.CodeViewer; KyCodeViewer { "
        + "property var readyLog: []; property var expandLog: []; "
        + "onReady: function(detail) { readyLog = readyLog.concat([detail]) } "
        + "onExpandedChanged: expandLog = expandLog.concat([[expanded, lastExpandSource]]); "
    readonly property string render: "KyCodeRender { objectName: 'render'; source: 'Rectangle {}'; "
        + "Rectangle { width: 100; height: 30 } } "
    readonly property string script: "KyCodeScript { objectName: 'script' } "

    Component {
        id: renderComponent

        KyCodeRender {
            source: "late"

            Rectangle {
                width: 50
                height: 20
            }
        }
    }

    Component {
        id: scriptComponent

        KyCodeScript {}
    }

    function init() {
        Theme.scheme = "light"
    }

    // The log starts after construction: the binding to defaultExpanded sets
    // `expanded` once while the viewer is built.
    function makeViewer(body) {
        const viewer = createTemporaryQmlObject(viewerHead + (body || "") + "}", testCase)
        verify(viewer !== null)
        viewer.expandLog = []
        return viewer
    }

    function bar(viewer) {
        return findChild(viewer, "code-viewer-trigger")
    }

    function separatorOf(viewer) {
        return findChild(viewer, "code-viewer-script-area").children[0]
    }

    function sceneY(item) {
        return item.mapToItem(null, 0, 0).y
    }

    // Whatever the order of declaration: ready once, the render on top, the script last.
    function test_parts_data() {
        return [
            { tag: "script only", body: script, hasRender: false, hasScript: true, bar: false, line: false },
            { tag: "render only", body: render, hasRender: true, hasScript: false, bar: false, line: false },
            { tag: "nothing", body: "", hasRender: false, hasScript: false, bar: false, line: false },
            { tag: "render then script", body: render + script, hasRender: true, hasScript: true, bar: true,
              line: false },
            { tag: "script then render", body: script + render, hasRender: true, hasScript: true, bar: true,
              line: false },
            { tag: "not collapsible", body: "collapsible: false; " + render + script, hasRender: true,
              hasScript: true, bar: false, line: true },
            { tag: "unmarked items are ignored", body: "Rectangle { objectName: 'stray'; width: 50; height: 50 } "
              + script, hasRender: false, hasScript: true, bar: false, line: false },
        ]
    }

    function test_parts(data) {
        const viewer = makeViewer(data.body)
        compare(viewer.readyLog.length, 1)
        compare(viewer.readyLog[0].hasRender, data.hasRender)
        compare(viewer.readyLog[0].hasScript, data.hasScript)
        compare(viewer.hasRender, data.hasRender)
        compare(viewer.hasScript, data.hasScript)
        compare(viewer.showsTrigger, data.bar)
        compare(bar(viewer).visible, data.bar)
        compare(separatorOf(viewer).visible && viewer.scriptShown, data.line)
        compare(viewer.width, 480)

        const renderHeight = data.hasRender ? 54 : 0
        const scriptHeight = data.hasScript ? viewer.script.implicitHeight : 0
        compare(viewer.implicitHeight, renderHeight + (data.bar ? 28 : 0) + scriptHeight + 2)
        if (data.hasRender) {
            compare(sceneY(viewer.render) - sceneY(viewer), 1)
            compare(viewer.render.width, 478)
            compare(viewer.renderSource, "Rectangle {}")
        }
        if (data.hasScript) {
            compare(sceneY(viewer.script) - sceneY(viewer), 1 + renderHeight + (data.bar ? 28 : 0))
            compare(viewer.script.width, 478)
            verify(viewer.script.owner === viewer)
        }
        const stray = findChild(viewer, "stray")
        if (stray !== null)
            verify(!stray.visible, "an unmarked item is never shown")

        wait(0)
        compare(viewer.readyLog.length, 1, "the later collection reports nothing")
    }

    function test_folded() {
        const viewer = makeViewer("defaultExpanded: false; " + render + script)
        const trigger = bar(viewer)
        const chevron = findChild(viewer, "code-viewer-chevron")
        verify(trigger.visible)
        verify(!viewer.scriptShown)
        compare(chevron.rotation, 0)
        compare(viewer.implicitHeight, 54 + 28 + 2)

        mouseClick(trigger)
        verify(viewer.expanded)
        verify(viewer.scriptShown)
        compare(chevron.rotation, 180)
        compare(JSON.stringify(viewer.expandLog), JSON.stringify([[true, "user"]]))
        compare(viewer.implicitHeight, 54 + 28 + viewer.script.implicitHeight + 2)
        tryCompare(viewer, "lastExpandSource", "prop")
    }

    function test_expandedSources() {
        const viewer = makeViewer(render + script)
        viewer.setExpanded(false)
        compare(JSON.stringify(viewer.expandLog), JSON.stringify([[false, "user"]]))
        tryCompare(viewer, "lastExpandSource", "prop")
        viewer.expanded = true
        compare(JSON.stringify(viewer.expandLog[1]), JSON.stringify([true, "prop"]), "a host assignment")
        viewer.toggleExpanded()
        compare(JSON.stringify(viewer.expandLog[2]), JSON.stringify([false, "user"]))
        tryCompare(viewer, "lastExpandSource", "prop")
    }

    // No change signal follows then, and the source must still go back to "prop".
    function test_setExpandedToTheSameValue() {
        const viewer = makeViewer(render + script)
        viewer.setExpanded(true)
        compare(viewer.expandLog.length, 0)
        compare(viewer.lastExpandSource, "user")
        tryCompare(viewer, "lastExpandSource", "prop")
    }

    // Any value stands for the state it means, as a user's toggle would set it.
    function test_setExpandedWithValuesThatStandForAState_data() {
        return [
            { tag: "undefined", value: undefined, expanded: false },
            { tag: "null", value: null, expanded: false },
            { tag: "1", value: 1, expanded: true },
            { tag: "text", value: "yes", expanded: true },
        ]
    }

    function test_setExpandedWithValuesThatStandForAState(data) {
        const viewer = makeViewer(render + script)
        viewer.setExpanded(!data.expanded)
        viewer.setExpanded(data.value)
        compare(viewer.expanded, data.expanded)
        compare(viewer.lastExpandSource, "user")
    }

    function test_firstAssignmentReplacesTheBinding() {
        const viewer = makeViewer(render + script)
        viewer.defaultExpanded = false
        verify(!viewer.expanded, "bound to defaultExpanded until assigned")
        compare(viewer.expandLog[0][1], "prop")
        viewer.defaultExpanded = true
        viewer.setExpanded(false)
        viewer.defaultExpanded = false
        viewer.defaultExpanded = true
        verify(!viewer.expanded)
    }

    function test_withoutBarExpandedHasNoEffect() {
        const viewer = makeViewer("collapsible: false; " + render + script)
        const height = viewer.implicitHeight
        viewer.toggleExpanded()
        verify(!viewer.expanded)
        verify(viewer.scriptShown)
        compare(viewer.implicitHeight, height)
        compare(viewer.expandLog.length, 1)
    }

    function test_keyboard_data() {
        return [
            { tag: "space", key: Qt.Key_Space, toggles: true },
            { tag: "return", key: Qt.Key_Return, toggles: true },
            { tag: "keypad enter", key: Qt.Key_Enter, toggles: false },
            { tag: "other key", key: Qt.Key_A, toggles: false },
        ]
    }

    function test_keyboard(data) {
        const viewer = makeViewer(render + script)
        const trigger = bar(viewer)
        verify(trigger.activeFocusOnTab)
        trigger.forceActiveFocus(Qt.TabFocusReason)
        verify(trigger.activeFocus)
        keyClick(data.key)
        compare(viewer.expanded, !data.toggles)
    }

    function test_tapDoesNotFocus() {
        const viewer = makeViewer(render + script)
        mouseClick(bar(viewer))
        verify(!bar(viewer).activeFocus)
        verify(!viewer.expanded)
    }

    function test_hover() {
        const viewer = makeViewer(render + script)
        const trigger = bar(viewer)
        const background = trigger.children[0]
        compare(String(background.color), String(Theme.editor.codeViewerTriggerBg))
        mouseMove(trigger, 40, 14)
        tryCompare(background, "color", Theme.editor.codeViewerTriggerHoverBg)
        compare(String(trigger.foreground), String(Theme.editor.codeViewerTriggerHoverFg))
        mouseMove(testCase, 5, testCase.height - 5)
        tryCompare(background, "color", Theme.editor.codeViewerTriggerBg)
    }

    function test_lateParts() {
        const viewer = makeViewer(script)
        verify(!viewer.hasRender)
        const late = renderComponent.createObject(viewer)
        verify(!viewer.hasRender, "collected on the next turn")
        tryCompare(viewer, "hasRender", true)
        verify(viewer.render === late)
        verify(late.owner === viewer)
        compare(viewer.renderSource, "late")
        compare(viewer.script.resolvedCode, "late")
        verify(viewer.showsTrigger)
        compare(viewer.readyLog.length, 1, "no second ready")
        late.destroy()
        tryCompare(viewer, "hasRender", false)
        verify(!viewer.showsTrigger)
    }

    function test_latePartsThroughContent() {
        const viewer = makeViewer("")
        const late = scriptComponent.createObject(null)
        viewer.content.push(late)
        tryCompare(viewer, "hasScript", true)
        verify(viewer.script === late)
        late.destroy()
        tryCompare(viewer, "hasScript", false)
    }

    function test_renderSize() {
        const viewer = makeViewer(render + script)
        compare(viewer.render.implicitWidth, 124)
        compare(viewer.render.implicitHeight, 54)
        const stage = findChild(viewer.render, "code-render-stage")
        compare(stage.x, 12)
        compare(stage.y, 12)
        compare(stage.width, viewer.render.width - 24)
        viewer.render.source = "a\nb"
        compare(viewer.renderSource, "a\nb")
        compare(viewer.script.lineCount, 2)
        viewer.script.code = "own"
        compare(viewer.script.resolvedCode, "own")
        viewer.script.code = ""
        compare(viewer.script.resolvedCode, "a\nb")
    }

    // A render of the host's own making may hold any source: one with no text
    // leaves the panel empty, and a list that holds itself no longer reaches the
    // engine's own join, which ended the process.
    function test_renderSourceWithoutText_data() {
        return [
            { tag: "list that holds itself", source: "const l = [1]; l.push(l); return l", text: "" },
            { tag: "record without prototype", source: "return Object.create(null)", text: "" },
            { tag: "nested list, as String() joins it", source: "return ['a', ['b']]", text: "a,b" },
        ]
    }

    function test_renderSourceWithoutText(data) {
        const viewer = makeViewer("Item { readonly property bool codeRender: true; property var owner; "
                                  + "property var source: (function() { " + data.source + " })(); "
                                  + "implicitHeight: 20 } " + script)
        verify(viewer.hasRender)
        compare(viewer.renderSource, data.text)
        compare(viewer.script.resolvedCode, data.text)
        compare(viewer.script.lineCount, 1)
    }

    function test_renderAlone() {
        const holder = createTemporaryQmlObject("import QtQuick; Item { width: 300; height: 100 }", testCase)
        const alone = createTemporaryQmlObject("import Kyrane.Core.CodeViewer; KyCodeRender {}", holder)
        compare(alone.height, 24)
        compare(alone.width, 300)
        compare(alone.implicitWidth, 24)
        compare(alone.owner, null)
    }

    function test_settingsReachThePanel() {
        const viewer = makeViewer("language: 'qml'; showLineNumbers: true; showCopyButton: false; wrap: true; "
                                  + "scriptHeight: 60; highlightLines: '1'; " + render + script)
        const panel = viewer.script
        compare(panel.resolvedLanguage, "qml")
        verify(panel.lineNumbers)
        verify(!panel.copyButton)
        verify(panel.wraps)
        compare(panel.maxHeight, 60)
        compare(panel.implicitHeight, 60)
        compare(JSON.stringify(panel.highlighted), "[1]")
        compare(panel.lines[0][0].type, "type", "tokenized in the viewer's language")
        viewer.language = "txt"
        compare(panel.lines[0][0].type, "plain")
    }

    function test_highlightedLines_data() {
        return [
            { tag: "list", body: script, raw: "3,5-7,12", lines: [3, 5, 6, 7, 12] },
            { tag: "bad parts dropped", body: script, raw: "x, 2-", lines: [] },
            { tag: "ranges beyond a short panel stay", body: "KyCodeScript { code: 'a\\nb' }",
              raw: "2-4", lines: [2, 3, 4] },
        ]
    }

    function test_highlightedLines(data) {
        const viewer = makeViewer("highlightLines: '" + data.raw + "'; " + data.body)
        compare(JSON.stringify(viewer.highlightedLines), JSON.stringify(data.lines))
    }

    // Host text is shown as written, never as markup (a tag could fetch a remote image).
    function test_triggerLabelIsPlainText_data() {
        return [
            { tag: "bold tag", label: "<b>x</b>" },
            { tag: "image", label: "<img src=\"http://127.0.0.1:9/x.png\">" },
            { tag: "entity", label: "a &amp; b" },
        ]
    }

    function test_triggerLabelIsPlainText(data) {
        const viewer = makeViewer(render + script)
        viewer.triggerLabel = data.label
        const label = findChild(viewer, "code-viewer-trigger-label")
        compare(label.text, data.label)
        compare(label.textFormat, Text.PlainText)
        compare(label.lineCount, 1)
        verify(label.implicitWidth > 0)
    }

    function test_highlightedLinesWithoutPanel() {
        const viewer = makeViewer("highlightLines: '1-999999999'")
        compare(viewer.highlightedLines.length, 100000)
    }

    // The last of a kind wins its area; the earlier one is hidden there.
    function test_twoRenders() {
        const viewer = makeViewer("KyCodeRender { objectName: 'first'; source: 'one'; Rectangle { width: 10; height: 80 } } "
                                  + "KyCodeRender { objectName: 'second'; source: 'two' } " + script)
        const first = findChild(viewer, "first")
        compare(viewer.render.objectName, "second")
        compare(viewer.renderSource, "two")
        verify(!first.visible)
        compare(viewer.implicitHeight, 24 + 28 + viewer.script.implicitHeight + 2)
    }

    function test_markerWinsForRender() {
        const viewer = makeViewer("KyCodeRender { property bool codeScript: true } ")
        verify(viewer.hasRender)
        verify(!viewer.hasScript)
    }

    function test_foldedPanelKeepsItsState() {
        const viewer = makeViewer("KyCodeScript { code: '" + "x\\n".repeat(40) + "'; scriptHeight: 100 } " + render)
        const list = findChild(viewer.script, "code-script-view")
        list.contentY = 300
        viewer.setExpanded(false)
        verify(!viewer.script.visible)
        viewer.setExpanded(true)
        compare(list.contentY, 300)
    }

    function test_smallerHeightClips() {
        const viewer = makeViewer(render + script)
        viewer.height = 40
        verify(findChild(viewer, "code-viewer-frame").clip)
        compare(viewer.height, 40)
    }
}
