import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Toast

TestCase {
    id: testCase
    name: "ToastItem"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: toastComponent

        KyToastItem {}
    }

    Component {
        id: openAtStart

        KyToastItem {
            open: true
            title: "Ready"
        }
    }

    Component {
        id: markComponent

        Rectangle {
            width: 24
            height: 24
        }
    }

    Component {
        id: holderComponent

        Item {}
    }

    SignalSpy {
        id: closedSpy
        signalName: "closed"
    }

    function init() {
        ToastStack.items = []
        Theme.reducedMotion = false
        closedSpy.clear()
        closedSpy.target = null
    }

    function cleanup() {
        Theme.reducedMotion = false
        ToastStack.items = []
    }

    function toast(props) {
        const item = createTemporaryObject(toastComponent, testCase, props)
        closedSpy.target = item
        return item
    }

    function part(item, name) {
        return Find.childNamed(item.panel, name)
    }

    // Positioners lay their items out when the window polishes, before the next frame.
    function settle(item) {
        waitForRendering(item.panel)
    }

    function registrations(item) {
        return ToastStack.items.filter(function(entry) { return entry === item }).length
    }

    // A host's word of a mebi-character wraps in linear time, and the text
    // reads back as given.
    function test_longWords_data() {
        return [
            { tag: "title", property: "title", line: "titleText" },
            { tag: "message", property: "message", line: "messageText" }
        ]
    }

    function test_longWords(data) {
        LongWords.check(testCase, text => toast({ [data.property]: text }),
                        item => item[data.property], item => part(item, data.line))
    }

    function test_layout_data() {
        return [
            { tag: "icon box and close icon", props: { variant: "success", closable: true, title: "Saved" },
              messages: 218, iconBox: true, closeX: 270 },
            { tag: "neutral title only", props: { title: "Saved" }, messages: 276, iconBox: false },
            { tag: "neutral with an icon item", props: { title: "Saved" }, mark: true, messages: 244, iconBox: true },
            { tag: "closable neutral", props: { closable: true, message: "Body" }, messages: 250, iconBox: false, closeX: 270 }
        ]
    }

    function test_layout(data) {
        const item = toast(data.props)
        if (data.mark)
            item.icon = [markComponent.createObject(null)]
        item.show()
        settle(item)
        compare(part(item, "messages").width, data.messages)
        compare(part(item, "iconBox").visible, data.iconBox)
        if (data.closeX !== undefined)
            compare(part(item, "closeIcon").mapToItem(item.panel, 0, 0).x, data.closeX)
        const texts = data.props.title !== undefined ? part(item, "titleText") : part(item, "messageText")
        compare(texts.width, data.messages)
        compare(item.panelHeight, Math.max(texts.height, data.iconBox ? 24 : 0,
                                           data.closeX !== undefined ? 18 : 0) + 24)
    }

    function test_emptyCardIs24High() {
        const item = toast({})
        item.show()
        settle(item)
        compare(item.panelHeight, 24)
        compare(item.panel.width, 300)
    }

    function test_footerRow() {
        const item = toast({ title: "Saved" })
        item.show()
        settle(item)
        const bare = item.panelHeight
        verify(!part(item, "footerSlot").visible)
        item.footer = [markComponent.createObject(null)]
        settle(item)
        verify(part(item, "footerSlot").visible)
        compare(item.panelHeight, bare + 4 + 16 + 24, "spacing, top padding and the item")
    }

    function test_placement_data() {
        return [
            { tag: "topLeft", position: "topLeft", x: 16, top: 16 },
            { tag: "topRight", position: "topRight", x: 800 - 300 - 16, top: 16 },
            { tag: "bottomLeft", position: "bottomLeft", x: 16, bottom: 16 },
            { tag: "bottomRight", position: "bottomRight", x: 800 - 300 - 16, bottom: 16 }
        ]
    }

    function test_placement(data) {
        const item = toast({ position: data.position, title: "Placed" })
        item.show()
        const card = item.panel
        compare(card.x, data.x)
        if (data.top !== undefined)
            compare(card.y, data.top)
        else
            compare(600 - card.y - card.height, data.bottom)
        item.stackOffset = 40
        if (data.top !== undefined)
            compare(card.y, data.top + 40)
        else
            compare(600 - card.y - card.height, data.bottom + 40)
    }

    // Only exact corner names stack; the others are placed by the two tests alone.
    function test_cornerWords_data() {
        return [
            { tag: "topLeft", position: "topLeft", atTop: true, atLeft: true, stacked: true },
            { tag: "Left", position: "Left", atTop: false, atLeft: false, stacked: false },
            { tag: "topleft", position: "topleft", atTop: true, atLeft: false, stacked: false },
            { tag: "middleLeft", position: "middleLeft", atTop: false, atLeft: true, stacked: false },
            { tag: "Top", position: "Top", atTop: false, atLeft: false, stacked: false }
        ]
    }

    function test_cornerWords(data) {
        const item = toast({ position: data.position, stackOffset: 33 })
        compare(item.atTop, data.atTop)
        compare(item.atLeft, data.atLeft)
        item.show()
        compare(item.stackOffset, data.stacked ? 0 : 33)
        compare(item.panel.x, data.atLeft ? 16 : 800 - 300 - 16)
        if (data.atTop)
            compare(item.panel.y, 16 + item.stackOffset)
        else
            compare(item.panel.y, 600 - item.panel.height - 16 - item.stackOffset)
    }

    function test_variants_data() {
        return [
            { tag: "info", variant: "info", token: "informational", box: true },
            { tag: "informational", variant: "informational", token: "informational", box: true },
            { tag: "success", variant: "success", token: "success", box: true },
            { tag: "warning", variant: "warning", token: "warning", box: true },
            { tag: "error", variant: "error", token: "error", box: true },
            { tag: "neutral", variant: "neutral", token: "neutral", box: false },
            { tag: "unknown", variant: "purple", token: "neutral", box: true }
        ]
    }

    function test_variants(data) {
        const item = toast({ variant: data.variant, title: "T" })
        item.show()
        settle(item)
        const colours = {
            informational: [Theme.toast.informationalBackgroundEnabled, Theme.toast.informationalBorderEnabled,
                            Theme.toast.informationalTextEnabled, Theme.toast.informationalIconEnabled, Icons.toastInfo],
            success: [Theme.toast.successBackgroundEnabled, Theme.toast.successBorderEnabled,
                      Theme.toast.successTextEnabled, Theme.toast.successIconEnabled, Icons.toastSuccess],
            warning: [Theme.toast.warningBackgroundEnabled, Theme.toast.warningBorderEnabled,
                      Theme.toast.warningTextEnabled, Theme.toast.warningIconEnabled, Icons.toastWarning],
            error: [Theme.toast.errorBackgroundEnabled, Theme.toast.errorBorderEnabled,
                    Theme.toast.errorTextEnabled, Theme.toast.errorIconEnabled, Icons.toastError],
            neutral: [Theme.toast.neutralBackgroundEnabled, Theme.toast.neutralBorderEnabled,
                      Theme.toast.neutralTextEnabled, Theme.toast.neutralIconEnabled, ""]
        }[data.token]
        compare(item.tokenVariant, data.variant === "info" ? "informational" : data.variant)
        compare(item.panel.color, colours[0])
        compare(item.panel.border.color, colours[1])
        compare(part(item, "titleText").color, colours[2])
        compare(item.iconColor, colours[3])
        compare(String(item.variantIcon), String(colours[4]))
        compare(part(item, "iconBox").visible, data.box)
        compare(part(item, "variantIcon").visible, data.variant !== "neutral")
        compare(part(item, "messages").width, data.box ? 244 : 276)
    }

    function test_openAtDeclaration() {
        const item = createTemporaryObject(openAtStart, testCase)
        verify(item.shown)
        compare(item.phase, "open")
        compare(registrations(item), 1)
    }

    function test_showTwiceRegistersOnce() {
        const item = toast({ duration: 5000 })
        item.show()
        item.show()
        item.present()
        compare(registrations(item), 1)
        verify(item.clock.running)
    }

    function test_closeWithoutMotion() {
        const item = toast({})
        item.close()
        compare(closedSpy.count, 0, "never shown: nothing to close")
        item.show()
        compare(item.phase, "open")
        item.close()
        compare(closedSpy.count, 1)
        compare(item.phase, "closed")
        verify(!item.shown)
        compare(registrations(item), 0)
    }

    function test_disposable() {
        const holder = createTemporaryObject(holderComponent, testCase)
        const item = toastComponent.createObject(holder, { disposable: true })
        item.show()
        item.close()
        tryCompare(holder.children, "length", 0)
        const kept = toastComponent.createObject(holder)
        kept.show()
        kept.close()
        wait(0)
        compare(holder.children.length, 1)
        compare(kept.phase, "closed")
    }

    function test_phasesWithMotion() {
        const item = toast({ animation: "fade", animationSpeed: "medium" })
        item.show()
        compare(item.phase, "opening")
        compare(item.motionProgress, 0)
        tryCompare(item, "phase", "open")
        compare(item.motionProgress, 1)
        item.close()
        compare(item.phase, "closing")
        verify(item.shown, "the card shows during its exit")
        tryCompare(item, "phase", "closed")
        compare(closedSpy.count, 1)
        compare(item.motionProgress, 1)
    }

    // A reopening turns back from the current pose and keeps the registration.
    function test_reopenDuringExit() {
        const item = toast({ animation: "fade", animationSpeed: "x-slow" })
        item.show()
        tryCompare(item, "phase", "open")
        item.close()
        tryVerify(function() { return item.motionProgress < 0.9 })
        const midway = item.motionProgress
        item.show()
        compare(item.phase, "opening")
        verify(item.motionProgress >= midway - 0.05)
        verify(item.motionProgress < 1)
        compare(registrations(item), 1)
        tryCompare(item, "phase", "open")
        compare(closedSpy.count, 0)
        compare(item.panel.opacity, 1)
    }

    function test_reducedMotion_data() {
        return [
            { tag: "during the exit", closing: true },
            { tag: "during the entrance", closing: false }
        ]
    }

    function test_reducedMotion(data) {
        const item = toast({ animation: "slide", animationSpeed: "x-slow" })
        item.show()
        if (data.closing) {
            tryCompare(item, "phase", "open")
            item.close()
        }
        Theme.reducedMotion = true
        compare(item.phase, data.closing ? "closed" : "open")
        compare(item.motionProgress, 1)
        compare(closedSpy.count, data.closing ? 1 : 0)
        compare(item.animationMs, 0)
    }

    function test_animationMs_data() {
        return [
            { tag: "x-fast", speed: "x-fast", ms: 100 },
            { tag: "fast", speed: "fast", ms: 150 },
            { tag: "medium", speed: "medium", ms: 250 },
            { tag: "slow", speed: "slow", ms: 350 },
            { tag: "x-slow", speed: "x-slow", ms: 500 },
            { tag: "unlisted", speed: "brisk", ms: 150 },
            { tag: "none", speed: "slow", animation: "none", ms: 0 }
        ]
    }

    function test_animationMs(data) {
        const item = toast({ animation: data.animation || "fade", animationSpeed: data.speed })
        compare(item.animationMs, data.ms)
    }

    function test_closedPose_data() {
        return [
            { tag: "slide at a right corner", animation: "slide", position: "bottomRight", x: 24, y: 0 },
            { tag: "slide at a left corner", animation: "slide", position: "topLeft", x: -24, y: 0 },
            { tag: "slide-top anywhere", animation: "slide-top", position: "bottomLeft", x: 0, y: -24 },
            { tag: "bounce", animation: "bounce", position: "bottomRight", x: 0, y: -24 }
        ]
    }

    function test_closedPose(data) {
        const item = toast({ animation: data.animation, position: data.position })
        compare(item.closedMotion.x, data.x)
        compare(item.closedMotion.y, data.y)
        item.motionProgress = 0.5
        const shift = item.panel.transform[0]
        compare(shift.x, data.x / 2)
        compare(shift.y, data.y / 2)
    }

    function test_unsupportedAnimation_data() {
        return [
            { tag: "unknown name", name: "wobble" },
            { tag: "reveal", name: "reveal" }
        ]
    }

    function test_unsupportedAnimation(data) {
        const item = toast({})
        ignoreWarning("KyToastItem: unsupported animation " + data.name)
        item.animation = data.name
        verify(!item.animationSupported)
        // Still plays for the motion's time, in place.
        item.show()
        compare(item.phase, "opening")
        tryCompare(item, "phase", "open")
    }

    function test_unsupportedAnimationAtCreation() {
        ignoreWarning("KyToastItem: unsupported animation wobble")
        toast({ animation: "wobble" })
    }

    // Paused while the pointer rests on the card; the full duration again after it leaves.
    function test_hoverPause() {
        const item = toast({ duration: 300, title: "Paused", position: "topLeft" })
        mouseMove(testCase, 700, 500)
        item.show()
        verify(item.clock.running)
        mouseMove(item.panel, 100, 10)
        verify(!item.clock.running)
        wait(400)
        compare(item.phase, "open")
        const left = Date.now()
        mouseMove(testCase, 700, 500)
        verify(item.clock.running)
        closedSpy.wait(2000)
        verify(Date.now() - left >= 290)
    }

    function test_hoverWithoutDuration() {
        const item = toast({ title: "Stays", position: "topLeft" })
        mouseMove(testCase, 700, 500)
        item.show()
        mouseMove(item.panel, 100, 10)
        mouseMove(testCase, 700, 500)
        verify(!item.clock.running)
    }

    function test_closeIcon() {
        const item = toast({ closable: true, title: "X", position: "topLeft" })
        item.show()
        const icon = part(item, "closeIcon")
        compare(icon.color, Theme.toast.closableIconEnabled)
        mouseMove(icon, 9, 9)
        tryCompare(icon, "color", Theme.toast.closableIconHover)
        mouseClick(icon, 9, 9)
        compare(closedSpy.count, 1)
        verify(!item.open)
    }

    function test_heightChangeRelaysOut() {
        const first = toast({ title: "One", position: "bottomLeft" })
        const second = createTemporaryObject(toastComponent, testCase, { title: "Two", position: "bottomLeft" })
        first.show()
        second.show()
        settle(first)
        compare(second.stackOffset, first.panelHeight + 16)
        first.title = "A title long enough to wrap onto a second line inside a card three hundred pixels wide"
        settle(first)
        verify(first.panelHeight > 50)
        compare(second.stackOffset, first.panelHeight + 16)
        first.position = "topLeft"
        compare(second.stackOffset, 0)
        compare(first.stackOffset, 0)
    }

    function test_destroyedWhileShown() {
        const first = toastComponent.createObject(testCase, { title: "One" })
        const second = toast({ title: "Two" })
        first.show()
        second.show()
        settle(first)
        verify(second.stackOffset > 0)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'closed' }", testCase)
        spy.target = first
        first.destroy()
        tryCompare(second, "stackOffset", 0)
        compare(ToastStack.items.length, 1)
        compare(spy.count, 0)
    }

    // Without a window there is no overlay: the card stays unparented at (0, 0).
    function test_noWindow() {
        const item = toastComponent.createObject(null, { title: "Nowhere", position: "topLeft" })
        item.show()
        verify(item.panel.parent === null)
        compare(item.panel.x, 0)
        compare(item.panel.y, 0)
        compare(registrations(item), 1)
        item.close()
        compare(registrations(item), 0)
        item.destroy()
    }
}
