import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import KyraneTest.Common
import Kyrane.Core.Button

// KyButton: size table, the token of every part in every variant and state in
// both schemes, visualState precedence, focus-ring and click rules, the methods,
// joined corners, tool tip, accessible name, spinner, icon tint and the slot.
TestCase {
    id: testCase
    name: "Button"
    width: 640
    height: 480
    visible: true
    when: windowShown

    readonly property var variants: ["default", "primary", "secondary", "borderless"]
    readonly property var states: ["enabled", "hover", "active", "focus", "disabled"]

    // The token names a part takes, after the palette table; "transparent" is the literal colour.
    function expectedTokens(variant, state) {
        if (state === "disabled") {
            return { background: "defaultBackgroundDisabled", border: "defaultBorderDisabled",
                     text: "defaultTextDisabled", icon: "defaultIconDisabled" }
        }
        const palette = variants.indexOf(variant) >= 0 ? variant : "default"
        const suffix = state.charAt(0).toUpperCase() + state.slice(1)
        const result = {
            background: palette + "Background" + suffix,
            border: palette + "Border" + suffix,
            text: palette + "Text" + suffix,
            icon: palette + "Icon" + suffix
        }
        if (palette === "default" || palette === "secondary")
            result.background = palette + "BackgroundEnabled"
        if (palette === "borderless") {
            result.background = state === "enabled" ? "transparent" : "borderlessBackground" + suffix
            result.border = result.background
        }
        return result
    }

    function outlineToken(variant) {
        return { primary: "primaryBorderFocus", secondary: "secondaryBorderFocus",
                 borderless: "borderlessBorderFocus" }[variant] || "defaultTextFocus"
    }

    function token(name) {
        return name === "transparent" ? Qt.rgba(0, 0, 0, 0) : Theme.button[name]
    }

    // The row is made once something joins the label; until then the label
    // sits alone in the content box.
    function row(button) {
        return findChild(button.contentItem, "button-row")
    }

    function label(button) {
        return findChild(button.contentItem, "button-label")
    }

    // What is centred in the content box: the row, or the label alone.
    function content(button) {
        return row(button) || label(button)
    }

    function ring(button) {
        return findChild(button, "button-focus-ring")
    }

    // Row positions its children when it is polished.
    function settle(button) {
        const item = content(button)
        if (isPolishScheduled(item))
            waitForItemPolished(item)
    }

    function ringShown(button) {
        const item = ring(button)
        return item !== null && item.visible
    }

    function cleanup() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    Component {
        id: buttonComponent
        KyButton {
            // Attached objects are read through the instance that carries them.
            readonly property string accessibleName: Accessible.name
            readonly property bool fillsWidth: Layout.fillWidth
            readonly property var sharedTip: ToolTip.toolTip
        }
    }

    // A button inside a parent that can be disabled or hidden, beside a focusable item.
    Component {
        id: sceneComponent
        Item {
            property alias holder: holder
            property alias button: button
            property alias before: before
            width: 400
            height: 100
            Item {
                id: before
                width: 10
                height: 10
                activeFocusOnTab: true
            }
            Item {
                id: holder
                x: 20
                y: 20
                width: 300
                height: 60
                KyButton {
                    id: button
                    text: "Action"
                    icon.source: Icons.inputSearch
                }
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function makeButton(properties) {
        const button = createTemporaryObject(buttonComponent, testCase, properties || {})
        verify(button)
        return button
    }

    function makeScene() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        return scene
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    // Brings the scene's button into `state`; "active" leaves the mouse pressed.
    function enter(scene, state) {
        const button = scene.button
        if (state === "hover") {
            mouseMove(button, 5, 5)
        } else if (state === "active") {
            mousePress(button, 5, 5)
        } else if (state === "focus") {
            scene.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
        } else if (state === "disabled") {
            button.disabled = true
        }
        compare(button.visualState, state)
    }

    Component {
        id: timerComponent
        Timer {}
    }

    // Lets `ms` pass on a timer, for checks that something did not happen.
    function elapse(ms) {
        const timer = createTemporaryObject(timerComponent, testCase, { interval: ms, running: true })
        tryCompare(timer, "running", false, ms + 5000)
    }

    function spinnerAnimating(spinner) {
        for (let i = 0; i < spinner.data.length; ++i) {
            if (spinner.data[i] instanceof Animation && spinner.data[i].running)
                return true
        }
        return false
    }

    function test_sizes_data() {
        return [
            { tag: "small", size: "small", height: 24, radius: 2, side: 4, gap: 2, spinner: 12, font: 12 },
            { tag: "medium", size: "medium", height: 32, radius: 3, side: 6, gap: 4, spinner: 16, font: 14 },
            { tag: "large", size: "large", height: 40, radius: 3, side: 10, gap: 6, spinner: 20, font: 16 },
            { tag: "unlisted", size: "huge", height: 32, radius: 3, side: 6, gap: 4, spinner: 16, font: 14 },
            { tag: "empty", size: "", height: 32, radius: 3, side: 6, gap: 4, spinner: 16, font: 14 },
        ]
    }

    function test_sizes(data) {
        const button = makeButton({ text: "Save", size: data.size })
        compare(button.controlHeight, data.height)
        compare(button.cornerRadius, data.radius)
        compare(button.sideSpacing, data.side)
        compare(button.contentGap, data.gap)
        compare(button.spinnerSize, data.spinner)
        compare(button.fontPixelSize, data.font)
        compare(button.implicitHeight, data.height)
        compare(button.height, data.height)
        compare(button.leftPadding, data.side)
        compare(button.rightPadding, data.side)
        compare(button.topPadding, 0)
        compare(button.bottomPadding, 0)
        compare(button.spacing, data.gap)
        compare(button.icon.width, data.font + 2)
        compare(button.icon.height, data.font + 2)
        compare(button.font.pixelSize, data.font)
        compare(button.font.family, Theme.fontFamily)
        compare(button.font.weight, Font.Normal)
        compare(label(button).font.pixelSize, data.font)
        compare(button.background.radius, data.radius)
        compare(button.background.implicitHeight, data.height)
    }

    // The button's paddings, spacing, implicit height, font and icon are its
    // own until a caller sets one; the caller's value then stays through size
    // and state changes while the members it left alone follow them.
    function test_callerValuesStay_data() {
        return [
            { tag: "left padding", set: function(b) { b.leftPadding = 20 }, read: function(b) { return b.leftPadding },
              value: 20, other: function(b) { return b.rightPadding }, large: 10 },
            { tag: "right padding", set: function(b) { b.rightPadding = 1 }, read: function(b) { return b.rightPadding },
              value: 1, other: function(b) { return b.leftPadding }, large: 10 },
            { tag: "spacing", set: function(b) { b.spacing = 9 }, read: function(b) { return b.spacing },
              value: 9, other: function(b) { return b.implicitHeight }, large: 40 },
            { tag: "implicit height", set: function(b) { b.implicitHeight = 50 }, read: function(b) { return b.implicitHeight },
              value: 50, other: function(b) { return b.spacing }, large: 6 },
            { tag: "font size", set: function(b) { b.font.pixelSize = 21 }, read: function(b) { return b.font.pixelSize },
              value: 21, other: function(b) { return b.icon.width }, large: 18 },
            { tag: "font family", set: function(b) { b.font.family = "Roboto Mono" }, read: function(b) { return b.font.family },
              value: "Roboto Mono", other: function(b) { return b.font.pixelSize }, large: 16 },
            { tag: "icon size", set: function(b) { b.icon.width = 30 }, read: function(b) { return b.icon.width },
              value: 30, other: function(b) { return b.icon.height }, large: 18 },
            { tag: "icon colour", set: function(b) { b.icon.color = "#ff0000" }, read: function(b) { return String(b.icon.color) },
              value: "#ff0000", other: function(b) { return b.font.pixelSize }, large: 16 },
        ]
    }

    function test_callerValuesStay(data) {
        const scene = makeScene()
        const button = scene.button
        data.set(button)
        compare(data.read(button), data.value)
        button.size = "large"
        enter(scene, "hover")
        Theme.scheme = "dark"
        compare(data.read(button), data.value)
        compare(data.other(button), data.large)
        compare(button.implicitWidth, Math.ceil(Math.max(button.controlHeight,
                button.implicitContentWidth + button.leftPadding + button.rightPadding)))
    }

    function test_squareButtons_data() {
        const rows = []
        for (const size of ["small", "medium", "large"]) {
            rows.push({ tag: "empty, " + size, size: size, properties: {} })
            rows.push({ tag: "icon only, " + size, size: size,
                        properties: { iconOnly: true, text: "Search", "icon.source": Icons.inputSearch } })
            rows.push({ tag: "icon only without icon, " + size, size: size,
                        properties: { iconOnly: true, text: "Search" } })
        }
        return rows
    }

    function test_squareButtons(data) {
        const button = makeButton({ size: data.size })
        for (const key in data.properties) {
            if (key === "icon.source")
                button.icon.source = data.properties[key]
            else
                button[key] = data.properties[key]
        }
        compare(button.width, button.controlHeight)
        compare(button.height, button.controlHeight)
        verify(!label(button).visible)
    }

    function test_widthFollowsTheContent() {
        const button = makeButton({ text: "Save" })
        const textWidth = label(button).implicitWidth
        compare(button.implicitWidth, Math.ceil(textWidth + 12))
        compare(button.width, button.implicitWidth)

        button.icon.source = Icons.inputSearch
        settle(button)
        compare(button.implicitWidth, Math.ceil(16 + 4 + textWidth + 12))
        const withIcon = button.implicitWidth
        const icon = findChild(button, "button-icon")
        verify(icon.visible)
        compare(icon.x, 0)
        verify(label(button).x > icon.x)

        // The spinner adds its width and one gap in front of everything.
        button.loading = true
        settle(button)
        compare(button.implicitWidth, Math.ceil(withIcon + 16 + 4))
        button.loading = false
        settle(button)
        compare(button.implicitWidth, withIcon)

        button.icon.source = ""
        settle(button)
        verify(!icon.visible)
        compare(button.implicitWidth, Math.ceil(textWidth + 12))
    }

    // A button's natural width is its own: a hidden ancestor does not shrink it,
    // so a group or layout that shows it again finds the same width.
    function test_hiddenAncestorKeepsTheWidth_data() {
        return [
            { tag: "label alone", row: false },
            { tag: "label in the row beside an icon", row: true },
        ]
    }

    function test_hiddenAncestorKeepsTheWidth(data) {
        const scene = makeScene()
        let button = scene.button
        if (!data.row) {
            button = makeButton({ text: "Action" })
            button.parent = scene.holder
        }
        compare(row(button) !== null, data.row)
        settle(button)
        const shown = button.implicitWidth
        verify(shown > button.controlHeight)
        scene.holder.visible = false
        settle(button)
        compare(button.implicitWidth, shown)
        button.text = "Longer action"
        settle(button)
        scene.holder.visible = true
        settle(button)
        const longer = button.implicitWidth
        verify(longer > shown)
        scene.holder.visible = false
        settle(button)
        compare(button.implicitWidth, longer)
    }

    function test_longLabelIsNeverElided() {
        const text = "A label much longer than any button would normally carry, and then some more words"
        const button = makeButton({ text: text })
        compare(label(button).elide, Text.ElideNone)
        compare(label(button).text, text)
        compare(button.implicitWidth, Math.ceil(label(button).implicitWidth + 12))
        verify(button.width > 400)
    }

    Component {
        id: plainTextComponent
        Text { textFormat: Text.PlainText }
    }

    // A host's label is shown as written: tags are neither applied nor fetched.
    function test_labelIsPlainText_data() {
        return [
            { tag: "bold tag", text: "<b>x</b>" },
            { tag: "remote image", text: "<img src=\"http://example.invalid/a.png\">" },
            { tag: "entity", text: "a &amp; b" },
            { tag: "line break tag", text: "one<br>two" },
        ]
    }

    function test_labelIsPlainText(data) {
        const button = makeButton({ text: data.text })
        const plain = createTemporaryObject(plainTextComponent, testCase, { text: data.text, font: button.font })
        compare(label(button).text, data.text)
        compare(label(button).lineCount, 1)
        compare(label(button).implicitWidth, plain.implicitWidth)
        compare(button.implicitWidth, Math.ceil(plain.implicitWidth + 12))
    }

    function test_colours_data() {
        const rows = []
        for (const scheme of ["light", "dark"]) {
            for (const variant of testCase.variants.concat(["unlisted"])) {
                for (const state of testCase.states)
                    rows.push({ tag: scheme + ", " + variant + ", " + state, scheme: scheme, variant: variant,
                                state: state })
            }
        }
        return rows
    }

    function test_colours(data) {
        Theme.scheme = data.scheme
        const scene = makeScene()
        const button = scene.button
        button.variant = data.variant
        enter(scene, data.state)
        const expected = expectedTokens(data.variant, data.state)
        compare(button.backgroundColor, token(expected.background), "background " + expected.background)
        compare(button.borderColor, token(expected.border), "border " + expected.border)
        compare(button.textColor, token(expected.text), "text " + expected.text)
        compare(button.iconColor, token(expected.icon), "icon " + expected.icon)
        compare(button.outlineColor, token(outlineToken(data.variant)))
        // What is drawn follows the state colours.
        compare(button.background.color, button.backgroundColor)
        compare(button.background.border.color, button.borderColor)
        compare(button.background.border.width, 1)
        compare(label(button).color, button.textColor)
        compare(findChild(button, "button-icon").color, button.iconColor)
        compare(ringShown(button), data.state === "focus")
        if (data.state === "focus")
            compare(ring(button).strokeColor, button.outlineColor)
        if (data.state === "active")
            mouseRelease(button, 5, 5)
    }

    function test_disabledLooks_data() {
        return [
            { tag: "loading primary", variant: "primary", make: function(scene) { scene.button.loading = true } },
            { tag: "disabled ancestor", variant: "secondary", make: function(scene) { scene.holder.enabled = false } },
            { tag: "disabled borderless", variant: "borderless",
              make: function(scene) { scene.button.disabled = true } },
        ]
    }

    function test_disabledLooks(data) {
        const scene = makeScene()
        const button = scene.button
        button.variant = data.variant
        data.make(scene)
        compare(button.visualState, "disabled")
        compare(button.backgroundColor, Theme.button.defaultBackgroundDisabled)
        compare(button.borderColor, Theme.button.defaultBorderDisabled)
        compare(button.textColor, Theme.button.defaultTextDisabled)
        compare(button.iconColor, Theme.button.defaultIconDisabled)
        verify(!button.enabled)
    }

    function test_schemeSwitchRecoloursAtOnce() {
        const scene = makeScene()
        const button = scene.button
        button.variant = "primary"
        const background = button.background
        compare(background.color, Theme.lightTokens.backgroundBrandContrastDefault)
        Theme.scheme = "dark"
        verify(button.background === background)
        compare(background.color, Theme.darkTokens.backgroundBrandContrastDefault)
        compare(label(button).color, Theme.darkTokens.textInvert)
        enter(scene, "hover")
        compare(background.color, Theme.darkTokens.backgroundBrandContrastSubtle)
    }

    function test_palettes() {
        const button = makeButton()
        const members = ["backgroundEnabled", "backgroundHover", "backgroundActive", "backgroundFocus",
                         "borderEnabled", "borderHover", "borderActive", "borderFocus",
                         "textEnabled", "textHover", "textActive", "textFocus",
                         "iconEnabled", "iconHover", "iconActive", "iconFocus", "outlineFocus"]
        for (const scheme of ["light", "dark"]) {
            Theme.scheme = scheme
            for (const variant of testCase.variants) {
                const palette = button[variant + "Palette"]
                for (const member of members) {
                    const state = member.replace(/^(background|border|text|icon|outline)/, "")
                    const part = member.slice(0, member.length - state.length)
                    const expected = part === "outline" ? outlineToken(variant)
                                                        : expectedTokens(variant, state.toLowerCase())[part]
                    compare(palette[member], token(expected), scheme + " " + variant + " " + member)
                }
            }
        }
        for (const variant of testCase.variants) {
            button.variant = variant
            verify(button.variantPalette === button[variant + "Palette"])
        }
        button.variant = "outlined"
        verify(button.variantPalette === button.defaultPalette)
    }

    // Each button owns its palettes, and its colours read them: a write reaches
    // that button's colour in that state and no other button.
    function test_paletteWriteRecoloursOnlyItsButton_data() {
        return [
            { tag: "primary background at rest", variant: "primary", palette: "primaryPalette",
              member: "backgroundEnabled", state: "enabled", colour: "backgroundColor" },
            { tag: "default text on hover", variant: "default", palette: "defaultPalette",
              member: "textHover", state: "hover", colour: "textColor" },
            { tag: "secondary icon while pressed", variant: "secondary", palette: "secondaryPalette",
              member: "iconActive", state: "active", colour: "iconColor" },
            { tag: "borderless border with focus", variant: "borderless", palette: "borderlessPalette",
              member: "borderFocus", state: "focus", colour: "borderColor" },
            { tag: "focus ring through variantPalette", variant: "primary", palette: "variantPalette",
              member: "outlineFocus", state: "focus", colour: "outlineColor" },
        ]
    }

    function test_paletteWriteRecoloursOnlyItsButton(data) {
        const scene = makeScene()
        const button = scene.button
        const other = makeButton({ variant: data.variant, text: "Other", x: 500 })
        button.variant = data.variant
        // A string: a colour read from a property follows that property.
        const token = String(other[data.palette][data.member])
        button[data.palette][data.member] = "#123456"
        compare(button[data.palette][data.member], "#123456")
        compare(other[data.palette][data.member], token)
        enter(scene, data.state)
        compare(button[data.colour], "#123456")
        compare(other.variantPalette[data.member], token)
        // The written member stays through a scheme switch; the others follow it.
        Theme.scheme = "dark"
        compare(button[data.palette][data.member], "#123456")
        compare(button[data.colour], "#123456")
        verify(!Qt.colorEqual(other[data.palette][data.member], token))
        if (data.state === "active")
            mouseRelease(button, 5, 5)
        // A disabled button keeps the default variant's disabled tokens.
        button.disabled = true
        compare(button.backgroundColor, Theme.button.defaultBackgroundDisabled)
        compare(button.textColor, Theme.button.defaultTextDisabled)
    }

    Component {
        id: declaredPaletteComponent
        KyButton {
            variant: "primary"
            text: "Declared"
            primaryPalette.backgroundEnabled: "#abcdef"
            defaultPalette.textEnabled: "#fedcba"
        }
    }

    function test_paletteMembersDeclaredOnAButton() {
        const button = createTemporaryObject(declaredPaletteComponent, testCase)
        verify(button)
        compare(button.backgroundColor, "#abcdef")
        compare(button.background.color, button.backgroundColor)
        button.variant = "default"
        compare(button.textColor, "#fedcba")
        compare(label(button).color, button.textColor)
        compare(makeButton({ variant: "primary" }).backgroundColor, Theme.button.primaryBackgroundEnabled)
    }

    function test_byState_data() {
        return [
            { tag: "enabled", state: "enabled", expected: "a" },
            { tag: "hover", state: "hover", expected: "b" },
            { tag: "active", state: "active", expected: "c" },
            { tag: "focus", state: "focus", expected: "d" },
            { tag: "disabled", state: "disabled", expected: "a" },
        ]
    }

    function test_byState(data) {
        const scene = makeScene()
        enter(scene, data.state)
        compare(scene.button.byState("a", "b", "c", "d"), data.expected)
        if (data.state === "active")
            mouseRelease(scene.button, 5, 5)
    }

    // Each row sets up conditions at once; the first rule that holds wins.
    function test_visualStatePrecedence_data() {
        return [
            { tag: "hover", hover: true, expected: "hover" },
            { tag: "keyboard focus over hover", hover: true, tab: true, expected: "focus" },
            { tag: "press over keyboard focus", tab: true, press: true, expected: "active" },
            { tag: "disabled over hover", hover: true, disabled: true, expected: "disabled" },
            { tag: "loading over keyboard focus", tab: true, loading: true, expected: "disabled" },
            { tag: "disabled ancestor", ancestorDisabled: true, hover: true, expected: "disabled" },
            { tag: "focus from setFocus is not visual", setFocus: true, expected: "enabled" },
            { tag: "focus from a click is not visual", click: true, expected: "enabled" },
        ]
    }

    function test_visualStatePrecedence(data) {
        const scene = makeScene()
        const button = scene.button
        if (data.tab) {
            scene.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
        }
        if (data.setFocus)
            button.setFocus()
        if (data.click)
            mouseClick(button, 5, 5)
        if (data.hover)
            mouseMove(button, 5, 5)
        if (data.disabled)
            button.disabled = true
        if (data.loading)
            button.loading = true
        if (data.ancestorDisabled)
            scene.holder.enabled = false
        if (data.press)
            mousePress(button, 5, 5)
        compare(button.visualState, data.expected)
        compare(ringShown(button), data.expected === "focus")
        if (data.setFocus || data.click)
            verify(button.activeFocus)
        if (data.press)
            mouseRelease(button, 5, 5)
    }

    function test_focusByKeys_data() {
        return [
            { tag: "Tab", key: Qt.Key_Tab, from: "before", ring: true },
            { tag: "Backtab", key: Qt.Key_Backtab, from: "after", ring: true },
        ]
    }

    function test_focusByKeys(data) {
        const scene = makeScene()
        const after = createTemporaryQmlObject("import QtQuick; Item { activeFocusOnTab: true }", scene.holder)
        const button = scene.button
        if (data.from === "before")
            scene.before.forceActiveFocus()
        else
            after.forceActiveFocus()
        keyClick(data.key)
        verify(button.activeFocus)
        verify(button.visualFocus)
        compare(ringShown(button), data.ring)
        // Pressed while keyboard-focused: "active", and the ring goes while it is down.
        keyPress(Qt.Key_Space)
        compare(button.visualState, "active")
        verify(!ringShown(button))
        keyRelease(Qt.Key_Space)
        compare(button.visualState, "focus")
    }

    function test_inertButtonsTakeNoTabFocus_data() {
        return [
            { tag: "disabled", flag: "disabled" },
            { tag: "loading", flag: "loading" },
        ]
    }

    function test_inertButtonsTakeNoTabFocus(data) {
        const scene = makeScene()
        scene.button[data.flag] = true
        scene.before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(!scene.button.activeFocus)
        mouseMove(scene.button, 5, 5)
        verify(!scene.button.hovered)
        mousePress(scene.button, 5, 5)
        verify(!scene.button.down)
        mouseRelease(scene.button, 5, 5)
    }

    function test_clicks_data() {
        return [
            { tag: "mouse click", action: "click", clicks: 1 },
            { tag: "press dragged off before release", action: "drag-off", clicks: 0 },
            { tag: "Space on a focused button", action: "space", clicks: 1 },
            { tag: "mouse click while disabled", action: "click", disabled: true, clicks: 0 },
            { tag: "mouse click while loading", action: "click", loading: true, clicks: 0 },
            { tag: "mouse click in a disabled ancestor", action: "click", ancestorDisabled: true, clicks: 0 },
            { tag: "setClick", action: "setClick", clicks: 1 },
            { tag: "setClick while disabled", action: "setClick", disabled: true, clicks: 0 },
            { tag: "setClick while loading", action: "setClick", loading: true, clicks: 0 },
            { tag: "setClick in a disabled ancestor", action: "setClick", ancestorDisabled: true, clicks: 1 },
        ]
    }

    function test_clicks(data) {
        const scene = makeScene()
        const button = scene.button
        button.disabled = data.disabled === true
        button.loading = data.loading === true
        scene.holder.enabled = data.ancestorDisabled !== true
        const clicked = spy(button, "clicked")
        if (data.action === "click") {
            mouseClick(button, 5, 5)
        } else if (data.action === "drag-off") {
            mousePress(button, 5, 5)
            mouseMove(button, button.width + 40, 5)
            mouseRelease(button, button.width + 40, 5)
        } else if (data.action === "space") {
            button.forceActiveFocus(Qt.TabFocusReason)
            keyPress(Qt.Key_Space)
            compare(clicked.count, 0, "the click comes with the release")
            keyRelease(Qt.Key_Space)
        } else {
            button.setClick()
        }
        compare(clicked.count, data.clicks)
    }

    function test_focusMethods() {
        const scene = makeScene()
        const button = scene.button
        button.setFocus()
        verify(button.activeFocus)
        compare(button.focusReason, Qt.OtherFocusReason)
        compare(button.visualState, "enabled")
        // Space activates a button focused by setFocus().
        const clicked = spy(button, "clicked")
        keyClick(Qt.Key_Space)
        compare(clicked.count, 1)
        button.setBlur()
        verify(!button.focus)
        verify(!button.activeFocus)
    }

    function test_corners_data() {
        const square = function(tl, tr, bl, br) { return [tl, tr, bl, br] }
        return [
            { tag: "alone", position: "", vertical: false, square: square(false, false, false, false) },
            { tag: "alone in a column", position: "", vertical: true, square: square(false, false, false, false) },
            { tag: "unlisted position", position: "start", vertical: false, square: square(false, false, false, false) },
            { tag: "first in a row", position: "first", vertical: false, square: square(false, true, false, true) },
            { tag: "middle in a row", position: "middle", vertical: false, square: square(true, true, true, true) },
            { tag: "last in a row", position: "last", vertical: false, square: square(true, false, true, false) },
            { tag: "first in a column", position: "first", vertical: true, square: square(false, false, true, true) },
            { tag: "middle in a column", position: "middle", vertical: true, square: square(true, true, true, true) },
            { tag: "last in a column", position: "last", vertical: true, square: square(true, true, false, false) },
            { tag: "small first in a row", position: "first", vertical: false, size: "small",
              square: square(false, true, false, true) },
        ]
    }

    function test_corners(data) {
        const scene = makeScene()
        const button = scene.button
        button.size = data.size || "medium"
        button.groupPosition = data.position
        button.groupVertical = data.vertical
        settle(button)
        const width = button.width
        const height = button.height
        const radius = button.cornerRadius
        const names = ["topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"]
        const background = button.background
        for (let i = 0; i < 4; ++i)
            compare(background[names[i]], data.square[i] ? 0 : radius, names[i])
        compare(button.squareStart, data.position === "middle" || data.position === "last")
        compare(button.squareEnd, data.position === "middle" || data.position === "first")

        // A joined button draws through the shape with the same colours and a 1-px border.
        const joined = data.square.indexOf(true) >= 0
        const shape = findChild(button, "button-joined-background")
        compare(shape !== null && shape.visible, joined)
        if (joined) {
            compare(background.color, Qt.rgba(0, 0, 0, 0))
            compare(background.border.width, 0)
            compare(shape.fillColor, button.backgroundColor)
            compare(shape.strokeColor, button.borderColor)
            compare(shape.strokeWidth, 1)
            for (let i = 0; i < 4; ++i)
                compare(shape[names[i]], background[names[i]])
        }

        // The ring follows the corners: square where the background is, one pixel rounder elsewhere.
        scene.before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        const focusRing = ring(button)
        verify(focusRing.visible)
        compare(focusRing.radius, radius + 1)
        for (let i = 0; i < 4; ++i)
            compare(focusRing[names[i]], data.square[i] ? 0 : radius + 1, "ring " + names[i])
        compare(focusRing.x, -1)
        compare(focusRing.y, -1)
        compare(focusRing.width, width + 2)
        compare(focusRing.height, height + 2)
        compare(focusRing.strokeWidth, 1)

        // Nothing else of the button changes.
        compare(button.width, button.implicitWidth)
        compare(button.height, button.controlHeight)
        compare(button.leftPadding, button.sideSpacing)
    }

    // The label and the background take what a host writes after creation,
    // each write on its own, then once more when it is written back.
    function test_partsFollowLaterWrites_data() {
        return [
            { tag: "text", member: "text", value: "Longer text", back: "Button" },
            { tag: "empty text", member: "text", value: "", back: "Button" },
            { tag: "icon only", member: "iconOnly", value: true, back: false },
            { tag: "size", member: "size", value: "large", back: "medium" },
            { tag: "variant", member: "variant", value: "primary", back: "default" },
            { tag: "disabled", member: "disabled", value: true, back: false },
            { tag: "joined", member: "groupPosition", value: "middle", back: "" },
            { tag: "vertical join", member: "groupVertical", value: true, back: false, position: "first" },
        ]
    }

    function test_partsFollowLaterWrites(data) {
        const button = createTemporaryQmlObject(
            "import Kyrane.Core.Button; KyButton { text: 'Button'; groupPosition: '" + (data.position || "") + "' }",
            testCase)
        const names = ["topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"]
        const check = (when) => {
            const text = label(button)
            const background = button.background
            const joined = button.squareStart || button.squareEnd
            compare(text.text, button.text, when)
            compare(text.visible, !button.iconOnly && button.text !== "", when)
            compare(text.color, button.textColor, when)
            compare(text.font, button.font, when)
            compare(text.textFormat, Text.PlainText, when)
            compare(background.implicitHeight, button.controlHeight, when)
            compare(background.radius, button.cornerRadius, when)
            compare(background.color, joined ? Qt.rgba(0, 0, 0, 0) : button.backgroundColor, when)
            compare(background.border.color, button.borderColor, when)
            compare(background.border.width, joined ? 0 : 1, when)
            const start = button.squareStart, end = button.squareEnd, vertical = button.groupVertical
            const square = [start, vertical ? start : end, vertical ? end : start, end]
            for (let i = 0; i < 4; ++i)
                compare(background[names[i]], square[i] ? 0 : button.cornerRadius, when + " " + names[i])
        }
        check("at first")
        button[data.member] = data.value
        check("written")
        button[data.member] = data.back
        check("written back")
    }

    function test_declaredJoinedButtonDrawsItsShape() {
        const button = createTemporaryQmlObject(
            "import Kyrane.Core.Button; KyButton { text: 'First'; groupPosition: 'first' }", testCase)
        const shape = findChild(button, "button-joined-background")
        verify(shape !== null)
        verify(shape.visible)
        button.groupPosition = ""
        verify(!shape.visible)
        compare(button.background.color, button.backgroundColor)
    }

    function test_toolTip_data() {
        return [
            { tag: "labelled button", iconOnly: false, shown: true },
            { tag: "icon-only button", iconOnly: true, shown: true },
            { tag: "disabled button", disabled: true, shown: false },
            { tag: "loading button", loading: true, shown: false },
            { tag: "no tool tip", tooltip: "", shown: false },
            { tag: "disabled while shown", disableLater: true, shown: true },
        ]
    }

    // The tip is the one shared ToolTip of Qt Quick Controls.
    function test_toolTip(data) {
        const button = makeButton({ text: "Search", tooltip: data.tooltip === undefined ? "Find it" : data.tooltip,
                                    iconOnly: data.iconOnly === true, disabled: data.disabled === true,
                                    loading: data.loading === true })
        const tip = button.sharedTip
        verify(!tip.visible)
        mouseMove(button, 5, 5)
        if (!data.shown) {
            compare(button.visualState, data.disabled || data.loading ? "disabled" : "hover")
            // Well past the 500 ms delay, measured by a timer.
            elapse(700)
            verify(!tip.visible)
            return
        }
        tryCompare(tip, "opened", true, 2000)
        compare(tip.text, "Find it")
        compare(tip.delay, 500)
        verify(tip.timeout <= 0)
        button.tooltip = "Find it now"
        compare(tip.text, "Find it now")
        if (data.disableLater)
            button.disabled = true
        else
            mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(tip, "visible", false)
    }

    // The shared tip wraps a host's word of a mebi-character in linear time;
    // `tooltip` reads back as given.
    function test_toolTipLongWords() {
        LongWords.check(testCase, text => {
            mouseMove(testCase, testCase.width - 1, testCase.height - 1)
            const button = makeButton({ text: "Search", tooltip: text })
            mouseMove(button, 5, 5)
            return button
        }, button => button.tooltip, button => button.sharedTip.contentItem,
        button => tryCompare(button.sharedTip, "opened", true))
    }

    // The tip is host text: drawn plain, never as markup.
    function test_toolTipMarkup() {
        let button = null
        MarkupTips.check(testCase, text => {
            button = makeButton({ text: "Search", tooltip: text })
            mouseMove(button, 5, 5)
            tryCompare(button.sharedTip, "opened", true, 2000)
            return button.sharedTip
        }, () => mouseMove(testCase, testCase.width - 1, testCase.height - 1))
    }

    function test_toolTipWaitsForTheDelay() {
        const button = makeButton({ text: "Search", tooltip: "Find it" })
        mouseMove(button, 5, 5)
        const tip = button.sharedTip
        elapse(200)
        verify(!tip.visible)
        tryCompare(tip, "opened", true, 2000)
    }

    // The hand cursor comes with the first hover and follows the enabled state.
    function test_cursor() {
        const scene = makeScene()
        const button = scene.button
        compare(findChild(button, "button-cursor"), null, "made on first use")
        mouseMove(button, 5, 5)
        const cursor = findChild(button, "button-cursor")
        verify(cursor !== null)
        compare(cursor.cursorShape, Qt.PointingHandCursor)
        mouseMove(button, 8, 6)
        tryCompare(cursor, "hovered", true)
        button.disabled = true
        compare(cursor.cursorShape, Qt.ArrowCursor)
    }

    // Only the left button clicks, before and after the first hover made the hand
    // cursor (Qt gives an item with a pointer handler every mouse button): a right
    // or middle click passes on, and a menu that opens on the click stays shut.
    function test_otherMouseButtonsDoNotClick_data() {
        return [
            { tag: "right, after a hover", button: Qt.RightButton, hover: true },
            { tag: "middle, after a hover", button: Qt.MiddleButton, hover: true },
            { tag: "right, first thing", button: Qt.RightButton, hover: false }
        ]
    }

    function test_otherMouseButtonsDoNotClick(data) {
        const scene = makeScene()
        const button = scene.button
        const clicked = spy(button, "clicked")
        const pressed = spy(button, "pressed")
        if (data.hover) {
            mouseMove(button, 5, 5)
            verify(findChild(button, "button-cursor") !== null)
            mouseMove(scene, scene.width - 1, scene.height - 1)
        }
        mouseClick(button, 5, 5, data.button)
        mouseDoubleClickSequence(button, 5, 5, data.button)
        compare(pressed.count, 0)
        compare(clicked.count, 0)
        mouseClick(button, 5, 5)
        compare(clicked.count, 1, "the left button still clicks")
    }

    function test_accessibleName_data() {
        return [
            { tag: "labelled", text: "Save", tooltip: "", iconOnly: false, name: "Save" },
            { tag: "labelled with a tool tip", text: "Save", tooltip: "Save the file", iconOnly: false, name: "Save" },
            { tag: "icon only with a tool tip", text: "Save", tooltip: "Save the file", iconOnly: true,
              name: "Save the file" },
            { tag: "icon only without a tool tip", text: "Save", tooltip: "", iconOnly: true, name: "Save" },
        ]
    }

    function test_accessibleName(data) {
        const button = makeButton({ text: data.text, tooltip: data.tooltip, iconOnly: data.iconOnly })
        compare(button.accessibleName, data.name)
        button.iconOnly = !data.iconOnly
        button.iconOnly = data.iconOnly
        compare(button.accessibleName, data.name)
    }

    Component {
        id: ownNameComponent
        KyButton {
            text: "Save"
            tooltip: "Save the file"
            iconOnly: true
            Accessible.name: "Store"
        }
    }

    Component {
        id: textOnlyComponent
        KyButton { text: "Save" }
    }

    // Read after creation, the name is there (the text of a button that is
    // not icon-only, as a reader expects) and follows later writes of the
    // text, tooltip and iconOnly; a name the caller gave stands through all of them.
    function test_accessibleNameFollows_data() {
        return [
            { tag: "read later", component: null, names: ["Save the file", "Keep the file", "Keep", "Keep the file"] },
            { tag: "caller's own name", component: ownNameComponent, names: ["Store", "Store", "Store", "Store"] },
            { tag: "text only", component: textOnlyComponent, names: ["Save", "Save", "Keep", "Keep the file"] },
        ]
    }

    function test_accessibleNameFollows(data) {
        const button = data.component
                ? createTemporaryObject(data.component, testCase)
                : createTemporaryQmlObject("import Kyrane.Core.Button; KyButton { text: \"Save\"; "
                                           + "tooltip: \"Save the file\"; iconOnly: true }", testCase)
        verify(button)
        compare(button.Accessible.name, data.names[0])
        button.tooltip = "Keep the file"
        compare(button.Accessible.name, data.names[1])
        button.text = "Keep"
        button.iconOnly = false
        compare(button.Accessible.name, data.names[2])
        button.iconOnly = true
        compare(button.Accessible.name, data.names[3])
    }

    // The locale comes from the nearest ancestor that has one, as for Qt's own
    // controls: a Control beside the button is the reference at every step.
    Component {
        id: localeSceneComponent
        Item {
            property alias outer: outer
            property alias other: other
            property alias declared: declared
            property alias plain: plain
            property alias window: window
            property alias button: button
            property alias reference: reference
            Pane {
                id: outer
                locale: Qt.locale("de_DE")
                Item {
                    Item {
                        KyButton { id: button; text: "Save" }
                        Control { id: reference }
                    }
                }
            }
            Pane { id: other; locale: Qt.locale("ko_KR") }
            Item { id: declared; property var locale: Qt.locale("sv_SE") }
            Item { id: plain }
            ApplicationWindow { id: window; locale: Qt.locale("nb_NO") }
        }
    }

    function test_inheritedLocale() {
        const scene = createTemporaryObject(localeSceneComponent, testCase)
        verify(scene)
        const moveTo = (place) => () => { scene.button.parent = place; scene.reference.parent = place }
        const steps = [
            ["made inside a control", () => {}, "de_DE"],
            ["the control's locale changes", () => { scene.outer.locale = Qt.locale("fr_FR") }, "fr_FR"],
            ["moved to another control", moveTo(scene.other), "ko_KR"],
            ["moved under an item that declares a locale", moveTo(scene.declared), ""],
            ["moved out of every control", moveTo(scene.plain), ""],
            ["moved into an application window", moveTo(scene.window.contentItem), "nb_NO"],
        ]
        for (const [what, step, expected] of steps) {
            step()
            compare(scene.button.locale.name, scene.reference.locale.name, what)
            if (expected !== "")
                compare(scene.button.locale.name, expected, what)
        }
        // A locale the caller gave stands.
        scene.button.locale = Qt.locale("ja_JP")
        moveTo(scene.other)()
        compare(scene.button.locale.name, "ja_JP")
    }

    function test_spinner() {
        const button = makeButton({ text: "Save" })
        button.icon.source = Icons.inputSearch
        compare(findChild(button, "button-spinner"), null, "made on first use")
        button.loading = true
        const spinner = findChild(button, "button-spinner")
        verify(spinner.visible)
        settle(button)
        compare(spinner.width, 16)
        compare(spinner.height, 16)
        // In front of the icon and the label.
        const icon = findChild(button, "button-icon")
        compare(spinner.parent.x, 0)
        verify(icon.parent.x > spinner.parent.x)
        verify(label(button).x > icon.parent.x)
        const path = spinner.children[0].data[0]
        compare(path.strokeColor, Theme.button.defaultIconDisabled)
        compare(path.strokeWidth, 2)
        compare(path.pathElements[0].radiusX, 6)
        verify(spinner.running)
        tryVerify(function() { return spinner.rotation > 0 })
        button.size = "large"
        compare(spinner.width, 20)
        compare(path.pathElements[0].radiusX, 8)
        button.loading = false
        verify(!spinner.visible)
        verify(!spinner.running)
    }

    function test_spinnerWithReducedMotion() {
        Theme.reducedMotion = true
        const button = makeButton({ text: "Save", loading: true })
        const spinner = findChild(button, "button-spinner")
        verify(!spinner.running)
        const shape = spinner.children[0]
        compare(shape.data[0].pathElements[0].sweepAngle, 270)
        compare(shape.data[0].pathElements[0].startAngle, 0)
        compare(shape.rotation, 0)
        compare(spinner.rotation, 0)
        verify(!spinnerAnimating(spinner))
        Theme.reducedMotion = false
        verify(spinner.running)
        verify(spinnerAnimating(spinner))
    }

    function test_hiddenSpinnerDoesNotRun() {
        const scene = makeScene()
        scene.holder.visible = false
        scene.button.loading = true
        const spinner = findChild(scene.button, "button-spinner")
        verify(!spinner.running)
        scene.holder.visible = true
        verify(spinner.running)
    }

    function test_iconTint_data() {
        return [
            { tag: "monochrome", colored: false, disabled: false },
            { tag: "monochrome, disabled", colored: false, disabled: true },
            { tag: "coloured", colored: true, disabled: false },
            { tag: "coloured, disabled", colored: true, disabled: true },
            { tag: "caller colour", colored: false, disabled: false, callerColor: "#ff8800" },
        ]
    }

    function test_iconTint(data) {
        const button = makeButton({ text: "Copy", disabled: data.disabled })
        button.icon.source = data.colored ? Icons.ribbonCopy : Icons.inputSearch
        if (data.callerColor)
            button.icon.color = data.callerColor
        const icon = findChild(button, "button-icon")
        compare(icon.source, button.icon.source)
        compare(icon.sourceSize.width, button.icon.width)
        compare(icon.sourceSize.height, button.icon.height)
        if (data.colored)
            compare(icon.color, Qt.rgba(0, 0, 0, 0))
        else if (data.callerColor)
            compare(String(icon.color), data.callerColor)
        else
            compare(icon.color, data.disabled ? Theme.button.defaultIconDisabled : button.iconColor)
        compare(icon.opacity, data.colored && data.disabled ? 0.4 : 1)
    }

    Component {
        id: slotComponent
        KyButton {
            property alias plain: plain
            property alias anchored: anchored
            property alias area: area
            text: "Slot"
            Rectangle {
                id: plain
                width: 10
                height: 6
            }
            Rectangle {
                id: anchored
                width: 10
                height: 8
                anchors.verticalCenter: parent.top
            }
            MouseArea {
                id: area
                property int clicks: 0
                width: 12
                height: 12
                onClicked: clicks += 1
            }
        }
    }

    function test_slot() {
        const button = createTemporaryObject(slotComponent, testCase)
        const contentRow = row(button)
        settle(button)
        compare(button.plain.parent, contentRow)
        compare(contentRow.parent, button.contentItem)
        compare(button.contentItem.parent, button)
        // A popup declared here looks three items up for a boolean `hovered`: only the button has one.
        compare(typeof contentRow.hovered, "undefined")
        compare(typeof button.contentItem.hovered, "undefined")
        compare(typeof button.hovered, "boolean")

        // After the label, in declaration order.
        verify(button.plain.x > label(button).x)
        verify(button.anchored.x > button.plain.x)
        verify(button.area.x > button.anchored.x)
        fuzzyCompare(button.plain.y, (contentRow.height - button.plain.height) / 2, 0.5)
        // Its own vertical-centre anchor is kept.
        compare(button.anchored.y, -button.anchored.height / 2)

        // Slot items take their own input; the rest of the button is still the button's.
        const clicked = spy(button, "clicked")
        mouseClick(button.area)
        compare(button.area.clicks, 1)
        compare(clicked.count, 0)
        mouseClick(button, 2, 2)
        compare(clicked.count, 1)
        verify(button.implicitWidth > label(button).implicitWidth + 3 * button.spacing + 32)
    }

    function test_slotItemAddedLaterIsCentred_data() {
        return [
            { tag: "to a button with only a label", icon: false },
            { tag: "to a button that has its row", icon: true },
        ]
    }

    // Added to the content box, as the slot does, after the button was made.
    function test_slotItemAddedLaterIsCentred(data) {
        const button = makeButton({ text: "Later" })
        if (data.icon) {
            button.icon.source = Icons.inputSearch
            settle(button)
        }
        const before = button.implicitWidth
        const item = createTemporaryQmlObject("import QtQuick; Rectangle { width: 8; height: 4 }",
                                              button.contentItem)
        compare(item.parent, row(button))
        verify(label(button).parent === row(button))
        settle(button)
        fuzzyCompare(item.y, (row(button).height - 4) / 2, 0.5)
        verify(item.x > label(button).x)
        compare(button.implicitWidth, Math.ceil(before + 8 + button.spacing))
    }

    // The row's gap is the button's spacing, also when the spacing is set after
    // the row was made.
    function test_rowGapFollowsSpacing_data() {
        return [
            { tag: "icon", add: function(b) { b.icon.source = Icons.inputSearch } },
            { tag: "spinner", add: function(b) { b.loading = true } },
            { tag: "slot item", add: function(b) {
                createTemporaryQmlObject("import QtQuick; Rectangle { width: 8; height: 4 }", b.contentItem) } },
        ]
    }

    function test_rowGapFollowsSpacing(data) {
        const button = makeButton({ text: "Gap" })
        data.add(button)
        const contentRow = row(button)
        verify(contentRow)
        const gaps = function() {
            const shown = Array.from(contentRow.children).filter(child => child.visible)
            compare(shown.length, 2)
            return shown[1].x - shown[0].x - shown[0].width
        }
        settle(button)
        compare(gaps(), button.spacing)
        button.spacing = 11
        settle(button)
        compare(gaps(), 11)
    }

    Component {
        id: widthBindingComponent
        Item {
            property alias button: button
            property bool stretched: true
            KyButton {
                id: button
                text: "Bound"
            }
            Binding {
                target: button
                property: "width"
                value: 300
                when: stretched
                restoreMode: Binding.RestoreBindingOrValue
            }
        }
    }

    function test_releasedWidthReturnsToTheNaturalWidth() {
        const holder = createTemporaryObject(widthBindingComponent, testCase)
        const button = holder.button
        compare(button.width, 300)
        // The content stays centred in a wider button.
        compare(content(button).x, (button.contentItem.width - content(button).width) / 2)
        holder.stretched = false
        compare(button.width, button.implicitWidth)
        button.text = "Bound and longer"
        compare(button.width, button.implicitWidth)
    }

    Component {
        id: layoutComponent
        RowLayout {
            property alias button: button
            width: 400
            spacing: 0
            KyButton {
                id: button
                text: "Wide"
                readonly property bool fillsWidth: Layout.fillWidth
            }
            Item { Layout.preferredWidth: 100 }
        }
    }

    function test_fullWidth() {
        const layout = createTemporaryObject(layoutComponent, testCase)
        const button = layout.button
        compare(button.fillsWidth, false)
        compare(button.width, Math.ceil(button.implicitWidth))
        button.fullWidth = true
        compare(button.fillsWidth, true)
        tryCompare(button, "width", 300)
        button.fullWidth = false
        // The layout gives back the natural width, rounded up to whole pixels.
        tryCompare(button, "width", Math.ceil(button.implicitWidth))
    }
}
