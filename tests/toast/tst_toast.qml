import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Toast

TestCase {
    id: testCase
    name: "ToastFactory"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: hostComponent

        KyToast {}
    }

    Component {
        id: handToast

        KyToastItem { title: "By hand" }
    }

    SignalSpy {
        id: createdSpy
        signalName: "created"
    }

    function init() {
        ToastStack.items = []
    }

    function cleanup() {
        ToastStack.items = []
    }

    function host(props) {
        const made = createTemporaryObject(hostComponent, testCase, props)
        createdSpy.clear()
        createdSpy.target = made
        return made
    }

    function part(toast, name) {
        return Find.childNamed(toast.panel, name)
    }

    function test_infoDefaults() {
        const h = host({ duration: 200 })
        const toast = h.createInfoToast()
        compare(toast.variant, "info")
        compare(toast.position, "bottomRight")
        verify(!toast.closable)
        compare(toast.duration, 200)
        compare(toast.title, "")
        compare(toast.message, "")
        verify(toast.disposable)
        verify(toast.shown)
        compare(h.toasts.length, 1)
        tryVerify(function() { return h.toasts.length === 0 })
        compare(ToastStack.items.length, 0)
    }

    function test_defaultDuration() {
        compare(host({}).createInfoToast(null).duration, 3000)
    }

    function test_variants_data() {
        return [
            { tag: "neutral", method: "createNeutralToast", variant: "neutral" },
            { tag: "success", method: "createSuccessToast", variant: "success" },
            { tag: "error", method: "createErrorToast", variant: "error" },
            { tag: "info", method: "createInfoToast", variant: "info" },
            { tag: "warning", method: "createWarningToast", variant: "warning" }
        ]
    }

    function test_variants(data) {
        const h = host({ duration: 0 })
        compare(h[data.method]({ header: "Hi" }).variant, data.variant)
    }

    function test_options_data() {
        return [
            { tag: "header number", option: { header: 42 }, member: "title", value: "42" },
            { tag: "body", option: { body: "Text" }, member: "message", value: "Text" },
            { tag: "null header counts", option: { header: null }, member: "title", value: "null" },
            { tag: "closable true", option: { closable: true }, member: "closable", value: true },
            { tag: "closable text", option: { closable: "true" }, member: "closable", value: false },
            { tag: "closable one", option: { closable: 1 }, member: "closable", value: false },
            { tag: "position", option: { position: "topLeft" }, member: "position", value: "topLeft" },
            { tag: "duration zero", option: { duration: 0 }, member: "duration", value: 0 },
            { tag: "animation", option: { animation: "fade" }, member: "animation", value: "fade" },
            { tag: "speed", option: { animationSpeed: "slow" }, member: "animationSpeed", value: "slow" },
            { tag: "no option", option: undefined, member: "position", value: "bottomRight" }
        ]
    }

    function test_options(data) {
        const h = host({ duration: 0 })
        const toast = h.createToast("success", data.option)
        compare(toast[data.member], data.value)
    }

    // Hostile values as the variant, header, body and footer, and as the whole
    // option record: a value with no text shows as none, a record that cannot be
    // read gives every default, and nothing throws or crashes.
    function test_hostileOptions_data() {
        return Hostile.rows().filter((row) => row.tag !== "huge text")
            .concat([{ tag: "long text", value: "x".repeat(1 << 16) }])
    }

    function test_hostileOptions(data) {
        const v = data.value
        const text = Hostile.hasNoText(data.tag) ? "" : String(v)
        const h = host({ duration: 0 })
        const toast = h.createToast(v, { header: v, body: v, footer: v })
        compare(toast.title, text)
        compare(toast.message, text)
        compare(toast.variant, Hostile.hasNoText(data.tag) ? "neutral" : text)
        const whole = h.createToast("info", v)
        compare(whole.message, "")
        compare(whole.position, "bottomRight")
        const reader = h.createToast("info", { header: "Kept", body: Hostile.throwingGetter() })
        compare(reader.title, "Kept")
        compare(h.toasts.length, 3)
        waitForRendering(toast)
    }

    // A record whose member throws when read is no record: every default.
    function test_unreadableOption() {
        const h = host({ duration: 0 })
        const option = Object.defineProperty({ header: "Lost" }, "body", { enumerable: true, get: function() { throw 1 } })
        const toast = h.createToast("success", option)
        compare(toast.title, "")
        compare(toast.message, "")
        compare(h.toasts.length, 1)
    }

    // A value the item's member cannot take leaves the item's default, not the host's,
    // and warns nothing; what the member takes passes on as it is.
    function test_wrongTypes_data() {
        return [
            { tag: "duration text", option: { duration: "abc" }, member: "duration", value: 0 },
            { tag: "duration past the int range", option: { duration: 1e12 }, member: "duration", value: 0 },
            { tag: "duration null", option: { duration: null }, member: "duration", value: 0 },
            { tag: "duration record", option: { duration: {} }, member: "duration", value: 0 },
            { tag: "duration numeric text", option: { duration: "1500" }, member: "duration", value: 1500 },
            { tag: "duration fraction", option: { duration: 2.5 }, member: "duration", value: 3 },
            { tag: "position record", option: { position: {} }, member: "position", value: "bottomRight" },
            { tag: "position number", option: { position: 5 }, member: "position", value: "5" },
            { tag: "animation list", option: { animation: [] }, member: "animation", value: "none" },
            { tag: "speed record", option: { animationSpeed: {} }, member: "animationSpeed", value: "fast" }
        ]
    }

    function test_wrongTypes(data) {
        const h = host({ duration: 4000, animation: "fade", animationSpeed: "slow" })
        const toast = h.createToast("success", data.option)
        compare(toast[data.member], data.value)
        compare(h.toasts.length, 1)
    }

    // An icon that is no url or text still takes the icon box, with no glyph and no warning.
    function test_wrongIcon_data() {
        return [
            { tag: "null", icon: null },
            { tag: "number", icon: 5 },
            { tag: "record", icon: {} }
        ]
    }

    function test_wrongIcon(data) {
        const toast = host({ duration: 0 }).createNeutralToast({ header: "Icon", icon: data.icon })
        waitForRendering(toast.panel)
        verify(part(toast, "iconBox").visible)
        compare(String(toast.iconBox.children[0].source), "")
    }

    // A relative icon names a file beside the document that declared the stack, not
    // the toast's own module.
    function test_relativeIcon() {
        const folder = TestFiles.makeTempDir()
        verify(TestFiles.writeText(folder + "/mark.svg",
                                   "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>"))
        failOnWarning(/./)
        const h = Qt.createQmlObject("import Kyrane.Core.Toast; KyToast { duration: 0 }", testCase,
                                     TestFiles.urlOf(folder + "/Host.qml"))
        const toast = h.createNeutralToast({ header: "Icon", icon: "mark.svg" })
        waitForRendering(toast.panel)
        const mark = toast.iconBox.children[0]
        compare(String(mark.source), TestFiles.urlOf(folder + "/mark.svg"))
        tryCompare(mark, "status", Image.Ready)
        h.destroy()
    }

    function test_hostDefaultsReadOnce() {
        const h = host({ duration: 0, latestTop: true, animation: "fade", animationSpeed: "x-fast" })
        const toast = h.createNeutralToast({ latestTop: false })
        verify(toast.latestTop, "the option cannot override latestTop")
        compare(toast.animation, "fade")
        compare(toast.animationSpeed, "x-fast")
        h.duration = 3000
        compare(toast.duration, 0)
        compare(toast.phase, "opening")
    }

    function test_footerLine() {
        const h = host({ duration: 0 })
        const plain = h.createWarningToast({ body: "Body" })
        waitForRendering(plain.panel)
        verify(!part(plain, "footerSlot").visible)
        verify(plain.footerBox.parent === null)
        const toast = h.createWarningToast({ body: "Body", footer: "Just now" })
        waitForRendering(toast.panel)
        const slot = part(toast, "footerSlot")
        verify(slot.visible)
        compare(slot.topPadding, 16)
        verify(toast.footerBox.parent === slot)
        const line = toast.footerBox.children[0]
        compare(line.text, "Just now")
        compare(line.font.pixelSize, 12)
        compare(line.color, Theme.toast.timestampTextEnabled)
        compare(toast.footerBox.implicitWidth, line.width)
    }

    function test_icon_data() {
        return [
            { tag: "neutral", method: "createNeutralToast", glyph: false },
            { tag: "success", method: "createSuccessToast", glyph: true }
        ]
    }

    // The given glyph in the default icon colour, over the variant's own glyph.
    function test_icon(data) {
        const h = host({ duration: 0 })
        const toast = h[data.method]({ header: "Icon", icon: Icons.toastInfo })
        waitForRendering(toast.panel)
        verify(part(toast, "iconBox").visible)
        compare(part(toast, "variantIcon").visible, data.glyph)
        const mark = toast.iconBox.children[0]
        compare(String(mark.source), String(Icons.toastInfo))
        compare(mark.color, Theme.semantic.iconDefault)
        compare(mark.size, "xxlarge")
        const box = part(toast, "iconBox")
        compare(mark.mapToItem(box, 0, 0).x, 0)
        compare(toast.iconBox.parent.parent, box)
        compare(part(toast, "messages").width, 244)
    }

    function test_neutralWithoutIcon() {
        const toast = host({ duration: 0 }).createNeutralToast({ header: "Plain" })
        waitForRendering(toast.panel)
        verify(!part(toast, "iconBox").visible)
        compare(part(toast, "titleText").mapToItem(toast.panel, 0, 0).x, 12)
    }

    function test_createdAfterListedAndShown() {
        const h = host({ duration: 0 })
        let seen = null
        h.created.connect(function(item) {
            seen = { last: h.toasts[h.toasts.length - 1] === item, shown: item.shown }
        })
        h.createErrorToast({ header: "E" })
        compare(createdSpy.count, 1)
        compare(seen, { last: true, shown: true })
    }

    function test_closeAll() {
        const h = host({ duration: 0 })
        h.closeAll()
        compare(h.toasts.length, 0)
        const closed = []
        for (let i = 0; i < 3; ++i)
            h.createInfoToast({ header: "n" + i }).closed.connect(function() { closed.push(i) })
        compare(h.toasts.length, 3)
        h.closeAll()
        compare(closed, [0, 1, 2])
        compare(h.toasts.length, 0)
    }

    function test_closeAllWithMotion() {
        const h = host({ duration: 0, animation: "fade", animationSpeed: "x-fast" })
        const a = h.createInfoToast({})
        h.createInfoToast({})
        tryCompare(a, "phase", "open")
        h.closeAll()
        compare(h.toasts.length, 2, "listed until each exit ends")
        compare(a.phase, "closing")
        tryVerify(function() { return h.toasts.length === 0 })
    }

    function test_closeToast() {
        const h = host({ duration: 0 })
        h.closeToast(null)
        h.closeToast(undefined)
        // Anything else without a close() is ignored too.
        h.closeToast({})
        h.closeToast("toast")
        h.closeToast(3)
        h.closeToast(h.toasts[h.toasts.length - 1])
        const other = host({ duration: 0 })
        const foreign = other.createInfoToast({})
        const hand = createTemporaryObject(handToast, testCase)
        hand.show()
        h.closeToast(foreign)
        h.closeToast(hand)
        compare(other.toasts.length, 0)
        verify(!hand.shown)
    }

    // A toast destroyed without closing leaves the list.
    function test_destroyedToastLeavesList() {
        const h = host({ duration: 0 })
        const toast = h.createInfoToast({})
        h.createInfoToast({})
        toast.destroy()
        tryVerify(function() { return h.toasts.length === 1 })
        compare(ToastStack.items.length, 1)
        h.closeAll()
        compare(h.toasts.length, 0)
    }

    function test_unsupportedAnimationOption() {
        ignoreWarning("KyToastItem: unsupported animation wobble")
        host({ duration: 0 }).createInfoToast({ animation: "wobble" })
    }

    function test_madeToastsStackInTheirCorner() {
        const h = host({ duration: 0 })
        const first = h.createInfoToast({ header: "1" })
        const second = h.createInfoToast({ header: "2" })
        waitForRendering(second.panel)
        compare(second.stackOffset, first.panelHeight + 16)
        compare(second.panel.y, 600 - 16 - second.stackOffset - second.panel.height)
    }
}
