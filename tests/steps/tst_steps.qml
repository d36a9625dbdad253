import QtQuick
import QtTest
import Kyrane.Core.Steps
import KyraneTest.Common

// KySteps and KyStep: status and clamping, the colours of every look, the
// layout of both directions, the deferred pass, taps, the ring under reduced
// motion, and steps that come and go.
Item {
    id: root

    width: 800
    height: 600

    Component {
        id: threeComponent

        KySteps {
            property var log: []

            width: 600
            onSelected: (index) => log.push("steps " + index)

            KyStep { title: "Cart" }
            KyStep {
                title: "Address"
                onSelected: (index) => parent.parent.log.push("step " + index)
            }
            KyStep { title: "Payment" }
        }
    }

    Component {
        id: stepComponent

        KyStep {}
    }

    // Anything with a string status is a step; this one counts the passes
    // that reach it as the last step.
    Component {
        id: fakeComponent

        Item {
            property string currentStatus: "wait"
            property int index: -1
            property int current: 0
            property string size: ""
            property string type: ""
            property string parentStatus: ""
            property bool lastStep: false
            property bool clickable: false
            property int passes: 0

            signal selected(int index)

            implicitWidth: 50
            implicitHeight: 30
            onLastStepChanged: {
                if (lastStep) {
                    passes += 1
                    lastStep = false
                }
            }
        }
    }

    TestCase {
        name: "Steps"
        when: windowShown

        function make(properties) {
            const steps = createTemporaryObject(threeComponent, root, properties || {})
            verify(steps !== null)
            return steps
        }

        function slotOf(steps) {
            return steps.children[0]
        }

        function numberOf(step) {
            const number = Find.childNamed(step, "step-number")
            return number.visible ? number.text : "-"
        }

        function test_statusAndClamp_data() {
            return [
                { tag: "start 0", startIndex: 0, current: 0, statuses: ["current", "wait", "wait"], numbers: ["0", "1", "2"], clamped: 0 },
                { tag: "start 1, current 1", startIndex: 1, current: 1, statuses: ["current", "wait", "wait"], numbers: ["1", "2", "3"], clamped: 1 },
                { tag: "current one past the last", startIndex: 0, current: 3, statuses: ["finish", "finish", "finish"], numbers: ["-", "-", "-"], clamped: 3 },
                { tag: "current far beyond", startIndex: 1, current: 40, statuses: ["finish", "finish", "finish"], numbers: ["-", "-", "-"], clamped: 4 },
                { tag: "current below the start", startIndex: 2, current: -7, statuses: ["current", "wait", "wait"], numbers: ["2", "3", "4"], clamped: 2 },
                { tag: "negative numbers show no digits", startIndex: -2, current: -1, statuses: ["finish", "current", "wait"], numbers: ["-", "", "0"], clamped: -1 },
                { tag: "complete over error and wait", startIndex: 0, current: 0, complete: true, own: ["error", "wait", "none"], statuses: ["finish", "finish", "finish"], numbers: ["-", "-", "-"], clamped: 0 },
                { tag: "own status wins over current", startIndex: 0, current: 1, own: ["none", "error", "current"], statuses: ["finish", "error", "current"], numbers: ["-", "-", "2"], clamped: 1 }
            ]
        }

        function test_statusAndClamp(data) {
            const steps = make({ startIndex: data.startIndex, current: data.current, complete: data.complete === true })
            if (data.own) {
                for (let i = 0; i < 3; ++i)
                    steps.items[i].status = data.own[i]
            }
            compare(steps.clampedCurrent, data.clamped)
            compare(steps.current, data.current, "the host's value stays")
            for (let i = 0; i < 3; ++i) {
                compare(steps.items[i].currentStatus, data.statuses[i], "status " + i)
                compare(numberOf(steps.items[i]), data.numbers[i], "number " + i)
            }
        }

        function test_looks_data() {
            const s = Theme.steps
            const semantic = Theme.semantic
            return [
                { tag: "current", props: {}, look: "current", colours: [s.currentIconBackgroundEnabled, "transparent", s.currentIconTextEnabled, semantic.textDefault, s.currentDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "current, loading", props: { loading: true }, look: "current", ring: true, colours: ["white", "transparent", s.processIconTextEnabled, semantic.textDefault, s.processDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "wait", props: { index: 2 }, look: "wait", colours: ["transparent", s.waitIconBorderEnabled, s.waitIconTextEnabled, s.waitTitleTextEnabled, s.waitDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "wait, loading", props: { index: 2, loading: true }, look: "wait", ring: true, colours: ["white", s.waitIconBorderEnabled, s.waitIconTextEnabled, s.waitTitleTextEnabled, s.waitDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "finish", props: { current: 3, loading: true }, look: "finish", glyph: true, colours: [semantic.backgroundDefault, s.finishedIconBorderEnabled, s.finishedIconIconEnabled, semantic.textDefault, s.finishedDescriptionTextEnabled, s.finishedTailBorderEnabled] },
                { tag: "error, disabled", props: { status: "error", disabled: true, loading: true }, look: "error", glyph: true, colours: [semantic.backgroundDefault, s.errorIconBorderEnabled, s.errorIconIconEnabled, s.errorTitleTextEnabled, s.errorDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "disabled", props: { disabled: true, loading: true }, look: "disabled", colours: [s.disabledIconBackgroundEnabled, s.disabledTitleBorderEnabled, s.disabledIconTextEnabled, s.disabledTitleTextEnabled, s.disabledDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "disabled and finished", props: { parentStatus: "finish", disabled: true }, look: "disabled", glyph: true, colours: [s.disabledIconBackgroundEnabled, s.disabledTitleBorderEnabled, s.disabledIconTextEnabled, s.disabledTitleTextEnabled, s.disabledDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "other status", props: { status: "paused" }, look: "paused", colours: [semantic.backgroundDefault, "transparent", s.currentIconTextEnabled, semantic.textDefault, s.currentDescriptionTextEnabled, s.currentTailBorderEnabled] },
                { tag: "other status, loading", props: { status: "paused", loading: true }, look: "paused", ring: true, colours: ["white", "transparent", s.processIconTextEnabled, semantic.textDefault, s.processDescriptionTextEnabled, s.currentTailBorderEnabled] }
            ]
        }

        function test_looks(data) {
            const props = Object.assign({ title: "Cart", description: "3 items" }, data.props)
            const step = createTemporaryObject(stepComponent, root, props)
            compare(step.look, data.look)
            const names = ["discColor", "discBorderColor", "discTextColor", "titleColor", "descriptionColor", "tailColor"]
            for (let i = 0; i < names.length; ++i)
                verify(Qt.colorEqual(step[names[i]], data.colours[i]), names[i] + " " + step[names[i]])
            verify(Qt.colorEqual(Find.childNamed(step, "step-circle").color, data.colours[0]))
            verify(Qt.colorEqual(Find.childNamed(step, "step-description").color, data.colours[4]))
            verify(Qt.colorEqual(Find.childNamed(step, "step-tail").color, data.colours[5]))
            const ring = Find.childNamed(step, "step-ring")
            compare(ring !== null && ring.visible, data.ring === true, "ring")
            const glyph = Find.childNamed(step, "step-glyph")
            compare(glyph !== null && glyph.visible, data.glyph === true, "glyph")
            if (data.glyph) {
                verify(Qt.colorEqual(glyph.color, data.colours[2]), "glyph in the number's colour")
                compare(String(glyph.source), String(step.currentStatus === "error" ? Icons.stepsClose : Icons.stepsCheck))
            }
        }

        function test_horizontalShares() {
            const steps = make()
            for (let i = 0; i < 3; ++i) {
                compare(steps.items[i].x, 200 * i)
                compare(steps.items[i].y, 0)
                compare(steps.items[i].width, 200)
            }
            const first = steps.items[0]
            const tail = Find.childNamed(first, "step-tail")
            const body = Find.childNamed(first, "step-body")
            compare(tail.x, body.width + 16)
            compare(tail.width, 200 - tail.x)
            verify(!Find.childNamed(steps.items[2], "step-tail").visible, "the last has no tail")
            steps.width = 300
            tryCompare(steps.items[2], "x", 200)
            compare(steps.items[1].width, 100)
        }

        function test_verticalAllowances_data() {
            return [
                { tag: "medium", size: "medium", allowance: 40, tailX: 24, tailY: 44 },
                { tag: "small", size: "small", allowance: 15, tailX: 20, tailY: 36 }
            ]
        }

        function test_verticalAllowances(data) {
            const steps = make({ type: "vertical", size: data.size })
            let y = 0
            for (let i = 0; i < 3; ++i) {
                const step = steps.items[i]
                const body = Find.childNamed(step, "step-body")
                compare(step.x, 0)
                compare(step.y, y, "stacked without gaps")
                compare(step.width, step.implicitWidth)
                compare(step.implicitHeight, body.implicitHeight + 8 + (i < 2 ? data.allowance : 8))
                y += step.implicitHeight
            }
            const tail = Find.childNamed(steps.items[0], "step-tail")
            compare(tail.x, data.tailX)
            compare(tail.y, data.tailY)
            compare(tail.width, 1)
            compare(tail.y + tail.height, steps.items[0].height)
            verify(!Find.childNamed(steps.items[2], "step-tail").visible)
            compare(steps.implicitHeight, y)
        }

        function test_passIsDeferredAndCoalesced() {
            const steps = make()
            const fake = fakeComponent.createObject(slotOf(steps))
            tryCompare(fake, "index", 3)
            compare(fake.passes, 1)
            compare(steps.items[2].lastStep, false, "the fake is the last step now")
            steps.current = 1
            compare(steps.items[1].currentStatus, "wait", "no pass in the same turn")
            steps.current = 2
            steps.clickable = true
            tryCompare(steps.items[1], "currentStatus", "finish")
            compare(fake.passes, 2, "three changes, one pass")
            compare(steps.items[0].clickable, true)
            compare(fake.current, 2)
            fake.destroy()
        }

        function test_onlyStepsAreNumbered() {
            const steps = make()
            const plain = Qt.createQmlObject("import QtQuick; Rectangle { x: 5; y: 5; width: 10; height: 400 }", slotOf(steps))
            compare(steps.items.length, 3)
            wait(0)
            compare(plain.x, 5, "not positioned")
            compare(steps.implicitHeight, 405, "yet counted in the size")
            plain.destroy()
        }

        function test_taps_data() {
            return [
                { tag: "waiting step", clickable: true, at: 1, log: ["step 1", "steps 1"] },
                { tag: "current step", clickable: true, at: 0, current: 0, log: ["steps 0"] },
                { tag: "finished step counts from startIndex", clickable: true, at: 1, startIndex: 1, current: 3, log: ["step 2", "steps 2"] },
                { tag: "disabled step", clickable: true, at: 1, disabled: true, log: [] },
                { tag: "step in error", clickable: true, at: 1, status: "error", log: [] },
                { tag: "not clickable", clickable: false, at: 1, log: [] }
            ]
        }

        function test_taps(data) {
            const steps = make({ clickable: data.clickable, startIndex: data.startIndex || 0, current: data.current || 0 })
            const step = steps.items[data.at]
            step.disabled = data.disabled === true
            if (data.status)
                step.status = data.status
            mouseClick(step, step.width - 4, step.height / 2)
            compare(steps.log, data.log)
        }

        function test_hostClickableIsOverwritten() {
            const steps = make()
            steps.items[0].clickable = true
            steps.current = 1
            tryCompare(steps.items[0], "clickable", false)
        }

        function test_ringUnderReducedMotion() {
            const step = createTemporaryObject(stepComponent, root, { loading: true })
            const ring = Find.childNamed(step, "step-ring")
            verify(ring.visible)
            verify(ring.running)
            Theme.reducedMotion = true
            verify(!ring.running)
            compare(ring.rotation, 0)
            verify(ring.visible, "shown standing still")
            Theme.reducedMotion = false
            verify(ring.running)
            step.visible = false
            verify(!ring.running, "hidden rings stand still")
        }

        function test_destroyedStepLeavesTheWiring() {
            const steps = make({ clickable: true })
            steps.items[2].destroy()
            tryVerify(() => steps.items.length === 2)
            tryCompare(steps.items[1], "lastStep", true)
            const added = stepComponent.createObject(slotOf(steps), { title: "Done" })
            tryCompare(added, "index", 2)
            verify(steps.wired.indexOf(added) >= 0)
            compare(steps.wired.length, 3, "the destroyed step is dropped")
            steps.layout()
            mouseClick(added, added.width - 4, added.height / 2)
            compare(steps.log, ["steps 2"], "wired once")
        }

        // A step as an application declares it, in a container or alone; `host`
        // holds the values its bindings read.
        function declared(declaration, inContainer) {
            const step = "KyStep { id: target; title: \"Cart\"; " + declaration + " }"
            const text = "import QtQuick; import Kyrane.Core.Steps; Item { id: host; width: 600; "
                    + "property string words: \"Ships today\"; property string mark: \"finish\"; property bool busy: true; "
                    + "readonly property Item step: target; "
                    + (inContainer ? "KySteps { width: 600; " + step + " KyStep { title: \"Pay\" } }" : step) + " }"
            const host = Qt.createQmlObject(text, root)
            verify(host !== null)
            return host
        }

        function test_partsMadeOnce_data() {
            const rows = [
                { tag: "literal", declaration: "description: \"Ships today\"; status: \"finish\"", description: "Ships today", glyph: true },
                { tag: "binding", declaration: "description: host.words; status: host.mark; loading: host.busy", description: "Ships today", glyph: true },
                { tag: "expression", declaration: "description: \"Ships \" + \"today\"; status: \"err\" + \"or\"", description: "Ships today", glyph: true },
                { tag: "loading literal", declaration: "description: \"Ships today\"; loading: true", description: "Ships today", ring: true },
                { tag: "set later", declaration: "", later: { description: "Ships today", status: "error", loading: true }, description: "Ships today", glyph: true },
                { tag: "nothing", declaration: "", description: "" }
            ]
            const table = []
            for (const row of rows) {
                table.push(Object.assign({}, row, { tag: row.tag + " in a container", inContainer: true }))
                table.push(Object.assign({}, row, { tag: row.tag + " alone", inContainer: false }))
            }
            return table
        }

        // Each part is made once, however its value was given, and the step is as tall
        // as one whose description came after creation.
        function test_partsMadeOnce(data) {
            const host = declared(data.declaration, data.inContainer)
            const step = host.step
            if (data.later) {
                for (const name in data.later)
                    step[name] = data.later[name]
            }
            const reference = createTemporaryObject(stepComponent, root, { title: "Cart" })
            reference.description = data.description
            const parts = { "step-description": data.description !== "", "step-glyph": data.glyph === true,
                            "step-ring": data.ring === true }
            for (const name in parts) {
                const made = Find.childrenNamed(step, name)
                compare(made.length, parts[name] ? 1 : 0, name + " made once")
                compare(made.filter(part => part.visible).length, parts[name] ? 1 : 0, name + " drawn once")
            }
            if (data.description !== "")
                compare(Find.childrenNamed(step, "step-description")[0].text, data.description)
            tryCompare(step, "implicitHeight", reference.implicitHeight)
            compare(step.implicitWidth, reference.implicitWidth)
            host.destroy()
        }

        // A part taken away and given back is the one made first, shown again; the step
        // shrinks and grows with its description.
        function test_partsBackAndForth_data() {
            const description = { part: "step-description", property: "description",
                                  values: ["Ships today", "", "Ships today", "", "Ships today"], shown: ["Ships today"] }
            const glyph = { part: "step-glyph", property: "status", values: ["finish", "none", "error", "wait", "finish"],
                            shown: ["finish", "error"] }
            const ring = { part: "step-ring", property: "loading", values: [true, false, true, false, true], shown: [true] }
            return [
                Object.assign({ tag: "description declared", declaration: "description: \"Ships today\"" }, description),
                Object.assign({ tag: "description bound", declaration: "description: host.words" }, description),
                Object.assign({ tag: "description set later", declaration: "" }, description),
                Object.assign({ tag: "status declared", declaration: "status: \"finish\"" }, glyph),
                Object.assign({ tag: "status bound", declaration: "status: host.mark" }, glyph),
                Object.assign({ tag: "status set later", declaration: "" }, glyph),
                Object.assign({ tag: "loading declared", declaration: "loading: true" }, ring),
                Object.assign({ tag: "loading bound", declaration: "loading: host.busy" }, ring),
                Object.assign({ tag: "loading set later", declaration: "" }, ring)
            ]
        }

        function test_partsBackAndForth(data) {
            const host = declared(data.declaration, false)
            const step = host.step
            const bare = createTemporaryObject(stepComponent, root, { title: "Cart" })
            const full = createTemporaryObject(stepComponent, root, { title: "Cart" })
            full.description = "Ships today"
            for (const value of data.values) {
                step[data.property] = value
                const made = Find.childrenNamed(step, data.part)
                compare(made.length, 1, "one part for " + value)
                compare(made[0].visible, data.shown.indexOf(value) >= 0, "shown for " + value)
                const described = step.description !== ""
                tryCompare(step, "implicitHeight", (described ? full : bare).implicitHeight)
            }
            host.destroy()
        }

        function test_emptyAndAlone() {
            const empty = Qt.createQmlObject("import Kyrane.Core.Steps; KySteps { current: 5 }", root)
            compare(empty.clampedCurrent, 5)
            compare(empty.implicitWidth, 320)
            compare(empty.implicitHeight, 0)
            empty.type = "vertical"
            compare(empty.implicitWidth, 0)
            empty.destroy()
            const alone = createTemporaryObject(stepComponent, root, { title: "Cart" })
            compare(alone.currentStatus, "current")
            compare(numberOf(alone), "0")
            const tail = Find.childNamed(alone, "step-tail")
            verify(tail.visible)
            compare(tail.width, 20)
        }
    }
}
