import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The code viewer and label pages in the gallery's case view, with the real product pack:
// loading in both languages and schemes, code texts, controls, focused routes and console lines.
Item {
    id: root

    width: 1000
    height: 1400

    FamilySuite {
        id: testCase

        name: "PagesDisplay"
        host: root
        waitsForRendering: false

        loadIds: [
            "code-viewer/overview", "code-viewer/script", "code-viewer/events",
            "code-viewer/events/expandedChanged", "code-viewer/events/lineClick", "code-viewer/events/copied",
            "label/overview", "label/required", "label/properties/requiredPosition", "label/value-position",
            "label/properties/labelWidth", "label/disabled", "label/target"
        ]
        readonly property string textInputPerson: [
            "    TextInput {",
            "        width: 160; text: \"Alex Morgan\"",
            "        font.family: Theme.fontFamily; font.pixelSize: 14; color: Theme.semantic.textDefault",
            "    }"
        ].join("\n")
        readonly property string textInputEmail: [
            "    TextInput {",
            "        width: 200; text: \"alex.morgan@example.com\"",
            "        font.family: Theme.fontFamily; font.pixelSize: 14; color: Theme.semantic.textDefault",
            "    }"
        ].join("\n")
        readonly property string sourceLiteral:
            "source: \"Row {\\n    spacing: 8\\n    KyButton { text: \\\"Save\\\"; variant: \\\"primary\\\" }\\n"
            + "    KyTag { text: \\\"Draft\\\"; color: \\\"yellow\\\" }\\n}\""

        function rowNames(view) {
            return view.story.visibleControls.map(row => row.name)
        }

        // Any QML warning printed while loading fails the run.
        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.canvas.visible)
            verify(view.story.implicitWidth > 0 && view.story.implicitHeight > 0)
            verify(view.story.implicitWidth <= view.canvas.width - 48, "the preview fits the canvas")
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "every sample text is in the catalog")
            verify(view.descriptionText.length > 0 && view.descriptionText.indexOf("case.") !== 0,
                   "the page has a description: " + view.descriptionText)
        }

        function test_overviewImportsAndDocs_data() {
            return [
                { tag: "code viewer", id: "code-viewer/overview",
                  imports: ["import Kyrane.Core.CodeViewer", "import Kyrane.Core"], docs: "docs.codeViewer.overview" },
                { tag: "label", id: "label/overview",
                  imports: ["import Kyrane.Core.Label", "import Kyrane.Core"], docs: "docs.label.overview" }
            ]
        }

        function test_overviewImportsAndDocs(data) {
            const view = open(data.id)
            compare(view.importLines, data.imports)
            compare(view.story.docs, I18n.t(data.docs))
            verify(view.story.docs.indexOf("## Properties") >= 0)
        }

        function test_codeAtStart_data() {
            return [
                { tag: "code viewer overview", id: "code-viewer/overview", code: [
                    "KyCodeViewer {",
                    "    width: 520",
                    "    language: \"qml\"",
                    "    showLineNumbers: true",
                    "    highlightLines: \"2\"",
                    "    KyCodeRender {",
                    "        " + sourceLiteral,
                    "        Row {",
                    "            spacing: 8",
                    "            KyButton { text: \"Save\"; variant: \"primary\" }",
                    "            KyTag { text: \"Draft\"; color: \"yellow\" }",
                    "        }",
                    "    }",
                    "    KyCodeScript { }",
                    "}"
                ] },
                { tag: "code script", id: "code-viewer/script", code: [
                    "KyCodeScript { width: 520; language: \"javascript\"; showLineNumbers: true; code: "
                        + "\"const total = items.reduce((sum, i) => sum + i.price, 0) // in cents\\nrender(`Total: ${total / 100}`)\" }",
                    "KyCodeScript { width: 520; language: \"html\"; code: "
                        + "\"<section class=\\\"card\\\">\\n  <h2 id=\\\"title\\\">Orders</h2>\\n  <!-- rows -->\\n</section>\" }",
                    "KyCodeScript { width: 520; language: \"css\"; highlightLines: \"2\"; code: "
                        + "\".card {\\n  --gap: 8px;\\n  padding: var(--gap) 12px;\\n  color: #1f2937;\\n}\" }",
                    "KyCodeScript { width: 520; language: \"json\"; showCopyButton: false; code: "
                        + "\"{ \\\"id\\\": 42, \\\"name\\\": \\\"Robin Lee\\\", \\\"active\\\": true, \\\"tags\\\": [\\\"core\\\", \\\"qml\\\"] }\" }"
                ] },
                { tag: "label overview", id: "label/overview", code: [
                    "KyLabel {", "    value: \"Name\"", textInputPerson, "}"
                ] },
                { tag: "label required", id: "label/required", code: [
                    "KyLabel {", "    value: \"Email\"", "    required: true", textInputEmail, "}"
                ] },
                { tag: "label value position", id: "label/properties/labelWidth", code: [
                    "KyLabel {", "    value: \"Name\"", "    labelWidth: 120", "    valuePosition: \"right\"", textInputPerson, "}"
                ] },
                { tag: "label disabled", id: "label/disabled", code: [
                    "KyLabel {", "    value: \"Action\"", "    disabled: true", "    KyButton { text: \"Save\" }", "}"
                ] },
                { tag: "label target", id: "label/target", code: [
                    "Row {",
                    "    spacing: 16",
                    "    KyLabel { value: \"Action\"; target: saveButton }",
                    "    KyButton { id: saveButton; text: \"Save\"; variant: \"primary\" }",
                    "}"
                ] }
            ]
        }

        function test_codeAtStart(data) {
            const view = open(data.id)
            compare(view.codeText, data.code.join("\n"))
        }

        // The events page's own text, before a route narrows it.
        function test_eventsCodeText() {
            const view = open("code-viewer/events")
            compare(view.story.code(), [
                "KyCodeViewer {",
                "    id: viewer",
                "    width: 520; language: \"qml\"; showLineNumbers: true",
                "    onReady: (detail) => console.log(\"ready: render \" + detail.hasRender + \", script \" + detail.hasScript)",
                "    onExpandedChanged: console.log(\"expanded: \" + viewer.expanded + \" (\" + viewer.lastExpandSource + \")\")",
                "    KyCodeRender { source: \"KyButton { text: \\\"Save\\\" }\"; KyButton { text: \"Save\" } }",
                "    KyCodeScript {",
                "        onLineClick: (detail) => console.log(\"lineClick: \" + detail.line)",
                "        onCopied: (detail) => console.log(\"copied: \" + detail.language)",
                "    }",
                "}"
            ].join("\n"))
        }

        // `head`: the first lines only; `code`: the whole text; `absent`: text that must not show.
        function test_codeFollowsControls_data() {
            return [
                { tag: "viewer back to its own defaults", id: "code-viewer/overview",
                  edits: { language: "plaintext", showLineNumbers: false, highlightLines: "" },
                  head: ["KyCodeViewer {", "    width: 520", "    KyCodeRender {"] },
                { tag: "viewer flags off their defaults", id: "code-viewer/overview",
                  edits: { showCopyButton: false, wrap: true, collapsible: false, defaultExpanded: false, highlightLines: "1,3-4" },
                  head: ["KyCodeViewer {", "    width: 520", "    language: \"qml\"", "    showLineNumbers: true",
                         "    showCopyButton: false", "    wrap: true", "    highlightLines: \"1,3-4\"",
                         "    collapsible: false", "    defaultExpanded: false", "    KyCodeRender {"] },
                { tag: "viewer flags back on", id: "code-viewer/overview",
                  edits: { showCopyButton: true, wrap: false, collapsible: true, defaultExpanded: true, language: "python" },
                  head: ["KyCodeViewer {", "    width: 520", "    language: \"python\"", "    showLineNumbers: true",
                         "    highlightLines: \"2\"", "    KyCodeRender {"] },
                { tag: "trigger label", id: "code-viewer/overview", edits: { triggerLabel: "CODE" },
                  head: ["KyCodeViewer {", "    width: 520", "    language: \"qml\"", "    showLineNumbers: true",
                         "    highlightLines: \"2\"", "    triggerLabel: \"CODE\"", "    KyCodeRender {"] },
                { tag: "empty trigger label", id: "code-viewer/overview", edits: { triggerLabel: "" },
                  head: ["KyCodeViewer {", "    width: 520", "    language: \"qml\"", "    showLineNumbers: true",
                         "    highlightLines: \"2\"", "    triggerLabel: \"\"", "    KyCodeRender {"] },
                { tag: "label value cleared", id: "label/overview", edits: { value: "" },
                  code: ["KyLabel {", "    value: \"\"", textInputPerson, "}"] },
                { tag: "label every property", id: "label/overview",
                  edits: { value: "Title", required: true, requiredPosition: "left", valuePosition: "center", labelWidth: 96, disabled: true },
                  code: ["KyLabel {", "    value: \"Title\"", "    required: true", "    requiredPosition: \"left\"",
                         "    valuePosition: \"center\"", "    labelWidth: 96", "    disabled: true", textInputPerson, "}"] },
                { tag: "label width zero or below", id: "label/overview", edits: { labelWidth: -5, valuePosition: "right" },
                  code: ["KyLabel {", "    value: \"Name\"", "    valuePosition: \"right\"", textInputPerson, "}"] },
                { tag: "label back to the start", id: "label/overview",
                  edits: { required: true, disabled: true }, back: { required: false, disabled: false },
                  code: ["KyLabel {", "    value: \"Name\"", textInputPerson, "}"] },
                { tag: "required off stays printed", id: "label/required", edits: { required: false },
                  code: ["KyLabel {", "    value: \"Email\"", "    required: false", textInputEmail, "}"] },
                { tag: "required mark on the left", id: "label/properties/requiredPosition", edits: { requiredPosition: "left" },
                  code: ["KyLabel {", "    value: \"Email\"", "    required: true", "    requiredPosition: \"left\"", textInputEmail, "}"] },
                { tag: "value position left stays printed", id: "label/properties/labelWidth", edits: { valuePosition: "left" },
                  code: ["KyLabel {", "    value: \"Name\"", "    labelWidth: 120", "    valuePosition: \"left\"", textInputPerson, "}"] },
                { tag: "disabled off stays printed", id: "label/disabled", edits: { disabled: false },
                  code: ["KyLabel {", "    value: \"Action\"", "    disabled: false", "    KyButton { text: \"Save\" }", "}"] },
                { tag: "target disabled", id: "label/target", edits: { disabled: true },
                  code: ["Row {", "    spacing: 16", "    KyLabel { value: \"Action\"; target: saveButton; disabled: true }",
                         "    KyButton { id: saveButton; text: \"Save\"; variant: \"primary\" }", "}"] }
            ]
        }

        function test_codeFollowsControls(data) {
            const view = open(data.id)
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            for (const name in (data.back || {}))
                view.story.args[name] = data.back[name]
            if (data.code)
                compare(view.codeText, data.code.join("\n"))
            else
                compare(view.codeText.split("\n").slice(0, data.head.length), data.head)
        }

        function test_viewerFollowsControls() {
            const view = open("code-viewer/overview")
            const viewer = child(view, "viewer")
            const script = child(view, "script")
            compare(script.resolvedCode, view.story.sample, "the script shows the render's source")
            compare(script.lineCount, 5)
            compare(script.resolvedLanguage, "qml")
            compare(script.highlighted, [2])
            verify(script.lineNumbers)
            verify(viewer.showsTrigger)
            verify(viewer.scriptShown)

            view.story.args.highlightLines = "1,3-4"
            compare(script.highlighted, [1, 3, 4])
            view.story.args.language = "bash"
            compare(script.resolvedLanguage, "bash")
            view.story.args.showCopyButton = false
            verify(!findChild(script, "code-script-copy").visible)
            view.story.args.collapsible = false
            verify(!viewer.showsTrigger)
            verify(viewer.scriptShown, "without the bar the source always shows")
            view.story.args.collapsible = true
            view.story.args.defaultExpanded = false
            verify(!viewer.scriptShown, "the source starts folded")
            view.story.args.triggerLabel = "CODE"
            compare(viewer.triggerLabel, "CODE")
        }

        function test_overviewCopiesTheSample() {
            const view = open("code-viewer/overview")
            const script = child(view, "script")
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"copied\" }", testCase)
            spy.target = script
            waitForRendering(view.story)
            mouseClick(findChild(script, "code-script-copy"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0].code, view.story.sample)
            compare(spy.signalArguments[0][0].language, "qml")
        }

        function test_languageSwitch() {
            const view = open("code-viewer/overview")
            const script = child(view, "script")
            const draft = child(view, "draftTag")
            I18n.forced = "ko"
            const save = I18n.t("sample.codeViewer.save")
            const label = I18n.t("sample.codeViewer.draft")
            verify(save !== "Save" && label !== "Draft")
            verify(view.codeText.indexOf("KyButton { text: \"" + save + "\"") >= 0)
            verify(view.codeText.indexOf("KyTag { text: \\\"" + label + "\\\"") >= 0, "the source literal follows")
            verify(script.resolvedCode.indexOf(save) >= 0)
            verify(findChild(view.story, "viewer").renderSource.indexOf(label) >= 0)
            compare(draft.text, label, "the live tag follows")
            verify(!!findChildByText(view.story, save), "the live button follows")

            const labelView = open("label/overview")
            compare(child(labelView, "label").value, "이름", "a value the control never wrote follows the language")
            compare(child(labelView, "input").text, I18n.t("sample.person"))
            labelView.story.args.value = "Typed"
            I18n.forced = "en"
            compare(child(labelView, "label").value, "Typed", "a written value stays")
        }

        function findChildByText(item, text) {
            if (item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findChildByText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_scriptSamples() {
            const view = open("code-viewer/script")
            const js = child(view, "script-javascript")
            const html = child(view, "script-html")
            const css = child(view, "script-css")
            const json = child(view, "script-json")
            compare([js.lineCount, html.lineCount, css.lineCount, json.lineCount], [2, 4, 5, 1])
            verify(js.lineNumbers && !html.lineNumbers && !css.lineNumbers && !json.lineNumbers,
                   "only the javascript sample shows line numbers")
            compare(css.highlighted, [2])
            compare(html.highlighted, [])
            verify(!findChild(json, "code-script-copy").visible, "the json sample has no copy button")
            verify(findChild(html, "code-script-copy").visible)
            compare(JSON.parse(json.resolvedCode).id, 42)
        }

        function test_scriptRouteLanguageControl() {
            const view = open("code-viewer/script")
            const rows = view.story.visibleControls
            compare(rows.length, 1)
            compare(rows[0].name, "language")
            compare(rows[0].type, "text")
            verify(rows[0].direct)
            compare(view.story.controlValue(rows[0]), "javascript")
            view.story.setControlValue(rows[0], "python")
            for (const name of ["script-javascript", "script-html", "script-css", "script-json"])
                compare(child(view, name).resolvedLanguage, "python", name)
            compare(view.codeText.split("language: \"python\"").length - 1, 4)
            verify(view.codeText.indexOf("language: \"javascript\"") < 0)
        }

        function test_eventsRouteCode_data() {
            return [
                { tag: "ready", id: "code-viewer/events", handler: "onReady" },
                { tag: "expandedChanged", id: "code-viewer/events/expandedChanged", handler: "onExpandedChanged" },
                { tag: "lineClick", id: "code-viewer/events/lineClick", handler: "onLineClick" },
                { tag: "copied", id: "code-viewer/events/copied", handler: "onCopied" }
            ]
        }

        function test_eventsRouteCode(data) {
            const view = open(data.id)
            for (const handler of ["onReady", "onExpandedChanged", "onLineClick", "onCopied"]) {
                const shown = view.codeText.indexOf(handler + ":") >= 0
                compare(shown, handler === data.handler, handler)
            }
            verify(view.codeText.indexOf("KyCodeRender { source: ") >= 0)
            verify(view.featureHint.indexOf("`" + data.tag + "`") >= 0)
        }

        function test_eventLines_data() {
            return [
                { tag: "ready once on load", id: "code-viewer/events", action: "none",
                  lines: ["ready: render true, script true"] },
                { tag: "ready in Korean", id: "code-viewer/events", action: "none", language: "ko",
                  lines: ["준비됨: 렌더 true, 스크립트 true"] },
                { tag: "ready route ignores the bar", id: "code-viewer/events", action: "bar",
                  lines: ["ready: render true, script true"] },
                { tag: "fold and unfold with the bar", id: "code-viewer/events/expandedChanged", action: "bar twice",
                  lines: ["expanded: false (user)", "expanded: true (user)"] },
                { tag: "fold with Space", id: "code-viewer/events/expandedChanged", action: "space",
                  lines: ["expanded: false (user)"] },
                { tag: "fold with Return", id: "code-viewer/events/expandedChanged", action: "return",
                  lines: ["expanded: false (user)"] },
                { tag: "line number", id: "code-viewer/events/lineClick", action: "line number",
                  lines: ["lineClick: 1"] },
                { tag: "code text logs nothing", id: "code-viewer/events/lineClick", action: "code text",
                  lines: [] },
                { tag: "copy button", id: "code-viewer/events/copied", action: "copy",
                  lines: ["copied: qml"] },
                { tag: "copied route ignores line numbers", id: "code-viewer/events/copied", action: "line number",
                  lines: [] }
            ]
        }

        function test_eventLines(data) {
            if (data.language)
                I18n.forced = data.language
            const view = open(data.id)
            const viewer = child(view, "viewer")
            const script = child(view, "script")
            const bar = findChild(viewer, "code-viewer-trigger")
            waitForRendering(view.story)
            switch (data.action) {
            case "bar":
                mouseClick(bar)
                break
            case "bar twice":
                mouseClick(bar)
                tryCompare(viewer, "lastExpandSource", "prop")
                mouseClick(bar)
                break
            case "space":
            case "return":
                bar.forceActiveFocus()
                keyClick(data.action === "space" ? Qt.Key_Space : Qt.Key_Return)
                break
            case "line number":
                mouseClick(findChild(script, "code-script-line-number"))
                break
            case "code text":
                mouseClick(findChild(script, "code-script-line"))
                break
            case "copy":
                mouseClick(findChild(script, "code-script-copy"))
                break
            }
            compare(consoleLines(view), data.lines)
            tryCompare(viewer, "lastExpandSource", "prop")
        }

        function test_consoleKeepsItsLanguage() {
            const view = open("code-viewer/events")
            I18n.forced = "ko"
            compare(consoleLines(view), ["ready: render true, script true"], "a written line stays as written")
            verify(view.codeText.indexOf(JSON.stringify("준비됨: 렌더 ")) >= 0, view.codeText)
            verify(view.codeText.indexOf("KyButton { text: \"저장\" }") >= 0)
        }

        function test_consoleKeepsFiveLines() {
            const view = open("code-viewer/events/expandedChanged")
            const bar = findChild(child(view, "viewer"), "code-viewer-trigger")
            waitForRendering(view.story)
            for (let i = 0; i < 6; ++i)
                mouseClick(bar)
            const lines = consoleLines(view)
            compare(lines.length, 5)
            compare(lines[0], "expanded: true (user)", "the first fold has scrolled away")
            compare(lines[4], "expanded: true (user)")
        }

        // The text input has neither flag: the label changes only its title.
        function test_labelFlagsLeaveTheInput() {
            const view = open("label/overview")
            const label = child(view, "label")
            const input = child(view, "input")
            view.story.args.required = true
            view.story.args.disabled = true
            verify(findChild(label, "label-mark-right").visible)
            verify(input.enabled)
            verify(!input.readOnly)
            mouseClick(findChild(label, "label-text"))
            verify(!input.activeFocus, "a disabled label's title does nothing")
            view.story.args.disabled = false
            view.story.args.requiredPosition = "left"
            verify(findChild(label, "label-mark-left").visible)
            verify(!findChild(label, "label-mark-right").visible)
            mouseClick(findChild(label, "label-text"))
            verify(input.activeFocus, "a title click focuses the input")
        }

        function test_labelHandsDisabledToButton_data() {
            return [
                { tag: "button inside", id: "label/disabled", start: true },
                { tag: "button named by target", id: "label/target", start: false }
            ]
        }

        function test_labelHandsDisabledToButton(data) {
            const view = open(data.id)
            const button = child(view, "button")
            compare(button.disabled, data.start)
            view.story.args.disabled = !data.start
            compare(button.disabled, !data.start)
            view.story.args.disabled = data.start
            compare(button.disabled, data.start)
            compare(child(view, "label").control, button)
        }

        function test_labelRoutes_data() {
            return [
                { tag: "required", id: "label/required", rows: ["required"],
                  values: { required: true, requiredPosition: "right", labelWidth: 0 } },
                { tag: "requiredPosition", id: "label/properties/requiredPosition", rows: ["requiredPosition", "required"],
                  values: { required: true, requiredPosition: "right" } },
                { tag: "valuePosition", id: "label/value-position", rows: ["valuePosition"],
                  values: { valuePosition: "right", labelWidth: 0 }, codeLine: "    labelWidth: 0" },
                { tag: "labelWidth", id: "label/properties/labelWidth", rows: ["labelWidth", "valuePosition"],
                  values: { valuePosition: "right", labelWidth: 120 }, codeLine: "    labelWidth: 120" }
            ]
        }

        function test_labelRoutes(data) {
            const view = open(data.id)
            compare(rowNames(view), data.rows)
            const label = child(view, "label")
            for (const name in data.values)
                compare(label[name], data.values[name], name)
            if (data.codeLine)
                verify(view.codeText.split("\n").indexOf(data.codeLine) > 0, view.codeText)
            verify(view.codeText.indexOf("requiredPosition") < 0)
        }

        function test_labelWidthRouteEditsTheLabel() {
            const view = open("label/properties/labelWidth")
            const row = view.story.visibleControls[0]
            compare(row.name, "labelWidth")
            compare(row.type, "number")
            verify(row.direct)
            compare(view.story.controlValue(row), 120)
            view.story.setControlValue(row, 80)
            compare(child(view, "label").labelWidth, 80)
            compare(child(view, "titleFrame").width, 120, "the frame keeps its width")
            verify(view.codeText.split("\n").indexOf("    labelWidth: 80") > 0)
        }
    }
}
