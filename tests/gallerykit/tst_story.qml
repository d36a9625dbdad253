import QtQuick
import QtTest
import Kyrane.Gallery.Kit

TestCase {
    id: testCase
    name: "Story"

    readonly property var reference: ({
        disabled: { type: "bool", defaultValue: "`false`" },
        variant: { type: "string", defaultValue: "`\"default\"`", options: ["default", "primary"] },
        size: { type: "string", defaultValue: "`\"medium\"`", options: ["small", "medium", "large"] },
        count: { type: "int", defaultValue: "`0`" },
        pinned: { type: "bool (read-only)", defaultValue: "`true`" },
        height: { type: "real", defaultValue: "28 (group) / 16 (column)" },
        tags: { type: "list", defaultValue: "`[]`" },
        keep: { type: "bool", defaultValue: "`false`" },
        source: { type: "url", defaultValue: "—" },
        tint: { type: "color", defaultValue: "" }
    })

    readonly property var rows: [
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "loading", type: "bool" },
        { name: "label", type: "text" }
    ]

    Component {
        id: pageComponent

        Story {
            id: story

            args: QtObject {
                property string size: "medium"
                property bool loading: false
                property string label: "Save"
            }
            controls: testCase.rows
            code: function () {
                return "Row {\n    KyButton { text: \"a\"; disabled: true }\n    KyButton { text: \"b\"; count: 2 }\n}"
            }

            Rectangle {
                id: first

                property bool disabled: true
                property string variant: "primary"
                property int count: 5
                property bool pinned: false
                property real extent: 40
                property var items: [{ a: 1 }]
                property var tags: ["x"]
                property bool keep: true
                property url source: "https://example.com/a.png"
                property color tint: "#ff0000"
                property QtObject model: null
                property list<QtObject> footer: [
                    QtObject { objectName: "ok" },
                    QtObject { objectName: "cancel" }
                ]

                width: 120
                height: 30
                Component.onCompleted: story.registersFeature(first, [
                    "disabled", "variant", "count", "pinned", "items", "tags", "keep", "source", "tint", "model", "footer"
                ])
            }

            Rectangle {
                id: second

                property bool disabled: true

                x: 130
                y: 20
                width: 50
                height: 40
                Component.onCompleted: story.registersFeature(second, ["disabled"])
            }
        }
    }

    Component {
        id: bareComponent
        Story {}
    }

    Component {
        id: nonVisualComponent
        Story {
            QtObject {}
            Timer {}
        }
    }

    function initTestCase() {
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
    }

    function cleanup() {
        I18n.select("en")
    }

    function page(feature) {
        return createTemporaryObject(pageComponent, testCase, { feature: feature || {}, apiReference: reference })
    }

    function sample(story, index) {
        return story.content[index]
    }

    function test_ordinaryPage() {
        const story = page()
        compare(story.focusMember, "")
        compare(story.focusGroup, "")
        compare(story.focusDependencies, [])
        verify(story.includesFeature("anything"))
        verify(story.includesFeature(["a", "b"]))
        compare(story.visibleControls, rows)
        compare(story.directValues, {})
        compare(story.featureTargets.length, 2)
        compare(sample(story, 0).variant, "primary", "nothing is neutralised")
        verify(story.hasCanvas)
        compare(story.implicitWidth, 180)
        compare(story.implicitHeight, 60)
        compare(story.snippet(), story.code())
    }

    function test_ordinaryRows() {
        const story = page()
        compare(story.controlValue(rows[0]), "medium")
        story.setControlValue(rows[0], "large")
        compare(story.args.size, "large")
        compare(story.controlValue(rows[0]), "large")
        compare(story.directValues, {}, "ordinary rows leave the code values alone")
    }

    function test_includesFeature_data() {
        return [
            { tag: "member", names: "disabled", result: true },
            { tag: "dependency", names: "loading", result: true },
            { tag: "other", names: "size", result: false },
            { tag: "list with member", names: ["size", "disabled"], result: true },
            { tag: "list without", names: ["size", "label"], result: false },
            { tag: "empty list", names: [], result: false },
        ]
    }

    function test_includesFeature(data) {
        const story = page({ member: "disabled", group: "events", dependencies: ["loading"] })
        compare(story.includesFeature(data.names), data.result)
    }

    function selfHolding(first) {
        const list = [first]
        list.push(list)
        return list
    }

    function longList(first) {
        const list = []
        list.length = 1e9
        list[0] = first
        return list
    }

    function throwing() {
        return { toString() { throw new Error("no text") } }
    }

    // Member lists from a host page: read within bounds, a list that cannot be
    // read names no member, and nothing throws.
    function test_includesOutsideValues_data() {
        const unreadable = ["disabled"]
        Object.defineProperty(unreadable, 1, { get() { throw new Error("no") }, enumerable: true })
        return [
            { tag: "list holding itself", names: selfHolding("disabled"), result: true },
            { tag: "list of length 1e9", names: longList("disabled"), result: false },
            { tag: "record of length 1e9", names: { length: 1e9, 0: "disabled" }, result: false },
            { tag: "list with a throwing entry", names: unreadable, result: false },
            { tag: "throwing toString", names: throwing(), result: false },
            { tag: "no prototype", names: Object.create(null), result: false },
            { tag: "null", names: null, result: false },
            { tag: "undefined", names: undefined, result: false },
        ]
    }

    function test_includesOutsideValues(data) {
        const story = page({ member: "disabled", group: "events", dependencies: ["loading"] })
        compare(story.includesFeature(data.names), data.result)
    }

    // A "json" row shows a value with no JSON in its text form.
    function test_jsonRowOutsideValues_data() {
        return [
            { tag: "list holding itself", value: selfHolding(1), text: "[1,[Circular]]" },
            { tag: "list of length 1e9", value: longList(1), text: "[1" + ",undefined".repeat(999) + ",…]" },
            { tag: "throwing getter", value: { get a() { throw new Error("no") } }, text: "[object Object]" },
            { tag: "throwing toString inside", value: { a: throwing() }, text: "{\"a\":{}}" },
            { tag: "no prototype", value: Object.assign(Object.create(null), { a: 1 }), text: "{\"a\":1}" },
            { tag: "null", value: null, text: "null" },
        ]
    }

    function test_jsonRowOutsideValues(data) {
        const story = page({ member: "items", group: "properties" })
        const row = story.visibleControls[0]
        compare(row.type, "json")
        sample(story, 0).items = data.value
        compare(story.controlValue(row), data.text)
    }

    function test_rowsOfARoute() {
        const story = page({ member: "loading", group: "properties", dependencies: ["size"] })
        compare(story.visibleControls.map(row => row.name), ["loading", "size"])
    }

    function test_eventsRouteNeutralisesNothing() {
        const story = page({ member: "clicked", group: "events", dependencies: ["loading"] })
        compare(story.directValues, {})
        compare(sample(story, 0).variant, "primary")
        compare(sample(story, 0).footer.length, 2)
        compare(story.visibleControls.map(row => row.name), ["loading"])
    }

    function test_neutralising() {
        const story = page({ member: "disabled", group: "properties", dependencies: [], contextProperties: ["keep"] })
        const item = sample(story, 0)
        compare(item.variant, "default")
        compare(item.count, 0)
        compare(item.pinned, false, "read-only members keep their value")
        compare(item.keep, true, "context properties keep their value")
        compare(item.tags, ["x"], "a list default is not applied")
        compare(item.footer.length, 0, "a sibling slot is emptied")
        compare(item.disabled, true, "the focused member is never neutralised")
        compare(story.directValues, { variant: "default", count: 0, footer: { gallerySlot: false } })
        const target = story.featureTargets.find(t => t.item === item)
        compare(target.names.length, 11)
        compare(target.initialValues.variant, "primary")
        compare(target.slots.footer.length, 2)
    }

    function test_directControls_data() {
        return [
            { tag: "bool", member: "disabled", type: "bool", label: "disabled", options: [], slot: false, value: true },
            { tag: "select from options", member: "variant", type: "select", label: "variant", options: ["default", "primary"], slot: false, value: "primary" },
            { tag: "number", member: "count", type: "number", label: "count", options: [], slot: false, value: 5 },
            { tag: "url as text", member: "source", type: "text", label: "source", options: [], slot: false },
            { tag: "colour as text", member: "tint", type: "text", label: "tint", options: [], slot: false },
            { tag: "plain list as json", member: "items", type: "json", label: "items", options: [], slot: false, value: "[{\"a\":1}]" },
            { tag: "slot", member: "footer", type: "bool", label: "footer · show sample content", options: [], slot: true, value: true },
        ]
    }

    function test_directControls(data) {
        const story = page({ member: data.member, group: "properties" })
        const row = story.visibleControls[0]
        compare(row.name, data.member)
        compare(row.type, data.type)
        compare(row.label, data.label)
        compare(row.options, data.options)
        compare(row.direct, true)
        compare(row.slot, data.slot)
        compare(story.visibleControls.length, 1, "no page row belongs to the route")
        if (data.value !== undefined)
            compare(story.controlValue(row), data.value)
    }

    function test_noDirectControl_data() {
        return [
            { tag: "QML object", feature: { member: "model", group: "properties" } },
            { tag: "unregistered", feature: { member: "nothing", group: "properties" } },
            { tag: "methods route", feature: { member: "disabled", group: "methods" } },
        ]
    }

    function test_noDirectControl(data) {
        compare(page(data.feature).visibleControls.length, 0)
    }

    function test_directWritesEveryOwner() {
        const story = page({ member: "disabled", group: "properties" })
        const row = story.visibleControls[0]
        story.setControlValue(row, false)
        compare(sample(story, 0).disabled, false)
        compare(sample(story, 1).disabled, false)
        compare(story.directValues.disabled, false)
        story.featureTargets[0].item.disabled = true
        compare(story.controlValue(row), true, "reads go to the first owner and follow the preview")
        compare(story.snippet(), "Row {\n    KyButton { text: \"a\"; disabled: false }\n    KyButton { text: \"b\"; count: 0 }\n}")
    }

    function test_slotRow() {
        const story = page({ member: "footer", group: "properties" })
        const row = story.visibleControls[0]
        const item = sample(story, 0)
        story.setControlValue(row, false)
        compare(item.footer.length, 0)
        compare(story.controlValue(row), false)
        compare(story.directValues.footer, { gallerySlot: false })
        story.setControlValue(row, true)
        compare(item.footer.length, 2)
        compare(item.footer[1].objectName, "cancel")
        compare(story.directValues.footer, { gallerySlot: true })
    }

    function test_jsonRow() {
        const story = page({ member: "items", group: "properties" })
        const row = story.visibleControls[0]
        const item = sample(story, 0)
        const before = story.directValues
        story.setControlValue(row, "[{\"a\": 2}")
        compare(story.controlErrors, { items: "Enter valid JSON. The last valid value is kept." })
        compare(item.items, [{ a: 1 }])
        verify(story.directValues === before, "nothing else changes")
        I18n.select("ko")
        story.setControlValue(row, "alert(1)")
        compare(story.controlErrors.items, "올바른 JSON을 입력하세요. 마지막 유효한 값은 유지됩니다.")
        story.setControlValue(row, "[1, 2]")
        compare(story.controlErrors, {})
        compare(item.items, [1, 2])
        compare(story.directValues.items, [1, 2])
        compare(story.controlValue(row), "[1,2]")
    }

    // A JSON error on show reads in the gallery's language after a switch, as
    // a page opened afresh in that language shows it; the next valid edit still
    // clears it.
    function test_jsonErrorFollowsTheLanguage_data() {
        return [
            { tag: "saved language", change: () => I18n.select("ko"),
              text: "올바른 JSON을 입력하세요. 마지막 유효한 값은 유지됩니다." },
            { tag: "forced language", change: () => { I18n.forced = "ko" },
              text: "올바른 JSON을 입력하세요. 마지막 유효한 값은 유지됩니다." },
            { tag: "product catalog", change: () => { I18n.productCatalogs = { en: { "ui.invalidJson": "Not JSON." } } },
              text: "Not JSON." },
        ]
    }

    function test_jsonErrorFollowsTheLanguage(data) {
        const catalogs = I18n.productCatalogs
        const story = page({ member: "items", group: "properties" })
        const row = story.visibleControls[0]
        story.setControlValue(row, "[")
        story.setControlValue({ name: "label", type: "json" }, "{")
        data.change()
        compare(story.controlErrors, { items: data.text, label: data.text })
        story.setControlValue(row, "[3]")
        compare(story.controlErrors, { label: data.text })
        I18n.select("en")
        I18n.forced = ""
        I18n.productCatalogs = catalogs
        compare(story.controlErrors, { label: "Enter valid JSON. The last valid value is kept." })
    }

    // Edited text is data: it must never run as code.
    function test_jsonIsNeverEvaluated() {
        const story = page()
        const row = { name: "label", type: "json" }
        story.setControlValue(row, "(function () { testCase.evaluated = true; return 1 })()")
        verify(!testCase.evaluated)
        compare(story.args.label, "Save")
        verify(story.controlErrors.label !== undefined)
        story.setControlValue(row, "\"Done\"")
        compare(story.args.label, "Done")
        compare(story.controlErrors, {})
    }
    property bool evaluated: false

    function test_directRowWithoutOwner() {
        const story = page({ member: "nothing", group: "properties" })
        const row = { name: "nothing", type: "text", direct: true }
        compare(story.controlValue(row), undefined)
        story.setControlValue(row, "x")
        compare(story.directValues.nothing, "x")
    }

    function test_withoutArgs() {
        const story = createTemporaryObject(bareComponent, testCase)
        compare(story.controlValue({ name: "size" }), undefined)
        story.setControlValue({ name: "size" }, "large")
        verify(!story.hasCanvas)
        compare(story.snippet(), "")
    }

    function test_nonVisualChildrenMakeNoCanvas() {
        verify(!createTemporaryObject(nonVisualComponent, testCase).hasCanvas)
    }

    function test_codeForms_data() {
        return [
            { tag: "string", code: "KyButton {}", text: "KyButton {}" },
            { tag: "null", code: null, text: "" },
            { tag: "empty", code: "", text: "" },
            { tag: "function returning nothing", code: function () {}, text: "" },
            { tag: "number", code: 12, text: "12" },
        ]
    }

    function test_codeForms(data) {
        const story = createTemporaryObject(bareComponent, testCase)
        story.code = data.code
        compare(story.snippet(), data.text)
    }

    function test_stateObjectsAreReplaced() {
        const story = page({ member: "disabled", group: "properties" })
        const spy = createTemporaryObject(spyComponent, testCase, { target: story, signalName: "directValuesChanged" })
        const row = story.visibleControls[0]
        story.setControlValue(row, false)
        story.setControlValue(row, true)
        compare(spy.count, 2)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
