import QtQuick
import QtTest
import Kyrane.Core.Tag

// KyTag: heights, the colour table in both schemes, the removal path and its
// guards, and pointer taps on the label and on the remove glyph.
TestCase {
    id: testCase
    name: "Tag"
    width: 480
    height: 240
    visible: true
    when: windowShown

    Component {
        id: tagComponent
        KyTag { x: 40; y: 40; text: "Design" }
    }

    SignalSpy { id: removedSpy; signalName: "removed" }
    SignalSpy { id: selectedSpy; signalName: "selected" }

    function makeTag(props) {
        const tag = createTemporaryObject(tagComponent, testCase, props || {})
        verify(tag)
        removedSpy.clear()
        selectedSpy.clear()
        removedSpy.target = tag
        selectedSpy.target = tag
        return tag
    }

    function glyph(tag) {
        return findChild(tag, "tag-remove")
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    function test_height_data() {
        return [
            { tag: "small", size: "small", height: 18 },
            { tag: "medium", size: "medium", height: 22 },
            { tag: "large", size: "large", height: 26 },
            { tag: "empty name", size: "", height: 22 },
            { tag: "unknown name", size: "huge", height: 22 }
        ]
    }

    function test_height(data) {
        const tag = makeTag({ size: data.size })
        compare(tag.controlHeight, data.height)
        compare(tag.implicitHeight, data.height)
        // 8 px each side of the label; a glyph adds 4 px gap and 10 px.
        const label = findChild(tag, "tag-label")
        compare(tag.implicitWidth, label.implicitWidth + 16)
        tag.removable = true
        tryCompare(tag, "implicitWidth", label.implicitWidth + 16 + 4 + 10)
    }

    // Expected token names per row of the colour table; the first matching row wins.
    function test_colours_data() {
        const rows = []
        const palette = name => [name + "BackgroundEnabled", name + "BorderEnabled", name + "TextEnabled"]
        const gray = ["grayBackgroundDisabled", "grayBorderDisabled", "grayTextDisabled"]
        const readonlyGray = ["grayBackgroundReadonly", "grayBorderReadonly", "grayTextReadonly"]
        const checked = ["selectableSelectedBackgroundEnabled", "selectableSelectedBorderEnabled",
                         "selectableSelectedTextEnabled"]
        const unchecked = ["selectableUnselectedBackgroundEnabled", "selectableUnselectedBorderEnabled",
                           "selectableUnselectedTextEnabled"]
        for (const scheme of ["light", "dark"]) {
            rows.push({ tag: scheme + " plain disabled red", scheme: scheme,
                        props: { color: "red", disabled: true }, tokens: gray })
            rows.push({ tag: scheme + " disabled wins over readonly", scheme: scheme,
                        props: { selectable: true, disabled: true, readonly: true, checked: true }, tokens: gray })
            rows.push({ tag: scheme + " selectable readonly checked", scheme: scheme,
                        props: { selectable: true, readonly: true, checked: true }, tokens: readonlyGray })
            rows.push({ tag: scheme + " selectable readonly unchecked", scheme: scheme,
                        props: { selectable: true, readonly: true }, tokens: readonlyGray })
            rows.push({ tag: scheme + " selectable checked", scheme: scheme,
                        props: { selectable: true, checked: true, color: "red" }, tokens: checked })
            rows.push({ tag: scheme + " selectable", scheme: scheme,
                        props: { selectable: true, color: "red" }, tokens: unchecked })
            rows.push({ tag: scheme + " plain readonly keeps palette", scheme: scheme,
                        props: { readonly: true, color: "cyan" }, tokens: palette("cyan") })
            for (const name of ["gray", "purple", "blue", "green", "cyan", "yellow", "orange", "red"])
                rows.push({ tag: scheme + " " + name, scheme: scheme, props: { color: name }, tokens: palette(name) })
            rows.push({ tag: scheme + " unknown colour", scheme: scheme,
                        props: { color: "pink" }, tokens: palette("gray") })
            rows.push({ tag: scheme + " plain checked", scheme: scheme,
                        props: { color: "blue", checked: true }, tokens: palette("blue") })
        }
        return rows
    }

    function test_colours(data) {
        Theme.scheme = data.scheme
        const tag = makeTag(data.props)
        compare(tag.backgroundColor, Theme.tag[data.tokens[0]])
        compare(tag.borderColor, Theme.tag[data.tokens[1]])
        compare(tag.textColor, Theme.tag[data.tokens[2]])
        compare(findChild(tag, "tag-label").color, Theme.tag[data.tokens[2]])
        // The public lookup agrees with the written-out bindings.
        if (!data.props.selectable && !data.props.disabled) {
            compare(tag.colorToken("Background"), Theme.tag[data.tokens[0]])
            compare(tag.colorToken("Border"), Theme.tag[data.tokens[1]])
            compare(tag.colorToken("anything"), Theme.tag[data.tokens[2]])
        }
    }

    function test_hoverColours() {
        const tag = makeTag({ selectable: true })
        mouseMove(tag, tag.width / 2, tag.height / 2)
        tryCompare(tag, "hovered", true)
        compare(tag.backgroundColor, Theme.tag.selectableUnselectedBackgroundHover)
        compare(tag.borderColor, Theme.tag.selectableUnselectedBorderHover)
        compare(tag.textColor, Theme.tag.selectableUnselectedTextHover)
        // A plain tag tracks hover too, but has no hover colours.
        tag.selectable = false
        tag.color = "green"
        compare(tag.hovered, true)
        compare(tag.backgroundColor, Theme.tag.greenBackgroundEnabled)
        mouseMove(testCase, 1, 1)
        tryCompare(tag, "hovered", false)
    }

    // Hover holds anywhere over the tag, the remove glyph included, in every state.
    function test_hoverOverGlyph_data() {
        return [
            { tag: "plain", props: {} },
            { tag: "selectable", props: { selectable: true } },
            { tag: "readonly", props: { readonly: true } },
            { tag: "disabled", props: { disabled: true } }
        ]
    }

    function test_hoverOverGlyph(data) {
        const tag = makeTag(Object.assign({ removable: true, text: "Label" }, data.props))
        const icon = glyph(tag)
        mouseMove(tag, 4, tag.height / 2)
        tryCompare(tag, "hovered", true)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        wait(0)
        compare(tag.hovered, true, "over the glyph")
        if (data.props.selectable === true)
            compare(tag.backgroundColor, Theme.tag.selectableUnselectedBackgroundHover)
        mouseMove(tag, 4, tag.height / 2)
        compare(tag.hovered, true)
        mouseMove(testCase, 1, 1)
        tryCompare(tag, "hovered", false)
    }

    function test_removeGlyphColour_data() {
        return [
            { tag: "enabled", props: {}, hover: false, token: "removableIconEnabled", selectable: true },
            { tag: "hovered", props: {}, hover: true, token: "removableIconHover", selectable: true },
            { tag: "readonly hovered", props: { readonly: true }, hover: true, token: "removableIconEnabled", selectable: false },
            { tag: "disabled", props: { disabled: true }, hover: true, token: "grayIconDisabled", selectable: false }
        ]
    }

    function test_removeGlyphColour(data) {
        const props = Object.assign({ removable: true }, data.props)
        const tag = makeTag(props)
        const icon = glyph(tag)
        verify(icon)
        verify(icon.visible)
        compare(icon.selectable, data.selectable)
        compare(icon.activeFocusOnTab, data.selectable)
        if (data.hover)
            mouseMove(icon, icon.width / 2, icon.height / 2)
        tryCompare(tag, "removeIconColor", Theme.tag[data.token])
        compare(icon.color, Theme.tag[data.token])
    }

    // (props, call, argument) -> (signal argument or none, visible afterwards)
    function test_removal_data() {
        return [
            { tag: "setRemove plain", props: { removable: true }, call: "setRemove", args: [], emitted: [false], visible: false },
            { tag: "setRemove manual", props: { removable: true, manualClose: true }, call: "setRemove", args: [], emitted: [true], visible: true },
            { tag: "setRemove(true) manual", props: { removable: true, manualClose: true }, call: "setRemove", args: [true], emitted: [false], visible: false },
            { tag: "setRemove(1) is not forced", props: { removable: true, manualClose: true }, call: "setRemove", args: [1], emitted: [true], visible: true },
            { tag: "setRemove('true') is not forced", props: { removable: true, manualClose: true }, call: "setRemove", args: ["true"], emitted: [true], visible: true },
            { tag: "removeEvent(1) is forced", props: { removable: true, manualClose: true }, call: "removeEvent", args: [1], emitted: [false], visible: false },
            { tag: "removeEvent('x') is forced", props: { removable: true, manualClose: true }, call: "removeEvent", args: ["x"], emitted: [false], visible: false },
            { tag: "removeEvent(0) is not forced", props: { removable: true, manualClose: true }, call: "removeEvent", args: [0], emitted: [true], visible: true },
            { tag: "not removable", props: {}, call: "setRemove", args: [true], emitted: null, visible: true },
            { tag: "disabled", props: { removable: true, disabled: true }, call: "setRemove", args: [true], emitted: null, visible: true },
            { tag: "readonly", props: { removable: true, readonly: true }, call: "removeEvent", args: [true], emitted: null, visible: true }
        ]
    }

    function test_removal(data) {
        const tag = makeTag(Object.assign({ checked: true }, data.props))
        tag[data.call].apply(tag, data.args)
        if (data.emitted === null) {
            compare(removedSpy.count, 0)
        } else {
            compare(removedSpy.count, 1)
            compare(removedSpy.signalArguments[0][0], data.emitted[0])
        }
        compare(tag.visible, data.visible)
        // Hiding keeps every property.
        compare(tag.checked, true)
    }

    function test_removedHandlerCannotKeepTagShown() {
        const tag = makeTag({ removable: true })
        tag.removed.connect(function() { tag.visible = true })
        tag.setRemove()
        compare(removedSpy.count, 1)
        compare(tag.visible, false)
        // The host brings it back.
        tag.visible = true
        compare(tag.visible, true)
    }

    function test_checkedWriteIsSilent() {
        const tag = makeTag({ selectable: true })
        tag.checked = true
        tag.checked = false
        compare(selectedSpy.count, 0)
    }

    function test_tapOnLabel_data() {
        return [
            { tag: "selectable", props: { selectable: true }, toggles: true },
            { tag: "plain", props: {}, toggles: false },
            { tag: "disabled", props: { selectable: true, disabled: true }, toggles: false },
            { tag: "readonly", props: { selectable: true, readonly: true }, toggles: false }
        ]
    }

    function test_tapOnLabel(data) {
        const tag = makeTag(data.props)
        compare(tag.interactive, data.toggles)
        const label = findChild(tag, "tag-label")
        mouseClick(label, label.width / 2, label.height / 2)
        compare(tag.checked, data.toggles)
        compare(selectedSpy.count, data.toggles ? 1 : 0)
        if (data.toggles) {
            mouseClick(tag, 2, 2)
            compare(tag.checked, false)
            compare(selectedSpy.count, 2)
        }
    }

    // The glyph takes the tap for itself: removal never toggles a selectable tag.
    function test_tapOnGlyph_data() {
        return [
            { tag: "plain", props: {} },
            { tag: "selectable", props: { selectable: true } },
            { tag: "selectable manual", props: { selectable: true, manualClose: true } }
        ]
    }

    function test_tapOnGlyph(data) {
        const tag = makeTag(Object.assign({ removable: true }, data.props))
        const icon = glyph(tag)
        mouseClick(icon, icon.width / 2, icon.height / 2)
        compare(removedSpy.count, 1)
        compare(removedSpy.signalArguments[0][0], !!data.props.manualClose)
        compare(tag.visible, !!data.props.manualClose)
        compare(tag.checked, false)
        compare(selectedSpy.count, 0)
    }

    function test_glyphByKeyboard() {
        const tag = makeTag({ removable: true })
        const icon = glyph(tag)
        icon.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(removedSpy.count, 1)
        compare(tag.visible, false)
    }

    function test_accessibility() {
        const tag = makeTag({ text: "Beta" })
        compare(tag.Accessible.role, Accessible.StaticText)
        compare(tag.Accessible.name, "Beta")
        tag.selectable = true
        tag.disabled = true
        compare(tag.Accessible.role, Accessible.Button)
    }

    function test_plainTextLabel() {
        const tag = makeTag({ text: "<b>bold</b>" })
        compare(findChild(tag, "tag-label").textFormat, Text.PlainText)
    }

    function test_overflowKeepsCentred() {
        const tag = makeTag({ text: "A long label", width: 30 })
        const label = findChild(tag, "tag-label")
        const pos = label.mapToItem(tag, 0, 0)
        fuzzyCompare(pos.x + label.width / 2, 15, 0.5)
    }
}
