import QtQuick
import Kyrane.Core.Button
import Kyrane.Core.ButtonGroup
import Kyrane.Core.Icon
import Kyrane.Core.Label

// Sheets of every button variant, size and state (icon-only ones too), button
// groups, icons and labels in both schemes. Each state is brought about by real
// input, one button at a time, and grabbed; the grabs are laid out as a sheet.
SnapshotCase {
    id: testCase
    name: "Buttons"
    width: 1400
    height: 1000

    readonly property var variants: ["default", "primary", "secondary", "borderless"]
    readonly property var sizes: ["small", "medium", "large"]
    readonly property var states: ["enabled", "hover", "active", "focus", "disabled", "loading"]

    property string cellDir: ""
    property int cellCount: 0

    function cleanup() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
    }

    // One button at a time stands here, with room around it for the focus ring.
    Rectangle {
        id: stage
        x: 0
        y: 0
        width: 200
        height: 60
        color: Theme.semantic.backgroundDefault
        Item {
            id: before
            activeFocusOnTab: true
        }
    }

    Component {
        id: cellButton
        KyButton {
            x: 6
            y: 6
        }
    }

    Component {
        id: sheetComponent
        Rectangle {
            property alias grid: grid
            property alias title: title
            color: Theme.semantic.backgroundDefault
            width: grid.width + 24
            height: grid.height + title.height + 32
            Text {
                id: title
                x: 12
                y: 8
                color: Theme.semantic.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            Grid {
                id: grid
                x: 12
                y: title.height + 20
                spacing: 4
                verticalItemAlignment: Grid.AlignVCenter
            }
        }
    }

    Component {
        id: grabImage
        Image {}
    }

    Component {
        id: caption
        Text {
            color: Theme.semantic.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }

    // A grab lives only during its callback, so it is written out at once.
    function grabTo(item, path) {
        let saved = false
        verify(item.grabToImage(function(result) { saved = result.saveToFile(path) }))
        tryVerify(function() { return saved }, 5000)
        return path
    }

    function saveSheet(item, file) {
        waitForRendering(item)
        save(item, file)
    }

    function cellFolder() {
        if (cellDir === "")
            cellDir = TestFiles.makeTempDir()
        return cellDir
    }

    // Brings the button on the stage into `state` by real input and grabs the stage.
    function grabState(properties, iconSource, state) {
        const button = createTemporaryObject(cellButton, stage, properties)
        button.icon.source = iconSource
        if (state === "disabled")
            button.disabled = true
        if (state === "loading")
            button.loading = true
        // The content row lays out on polish; the stage takes the final size.
        const contentRow = button.contentItem.children[0]
        if (isPolishScheduled(contentRow))
            waitForItemPolished(contentRow)
        stage.width = button.width + 12
        stage.height = button.height + 12
        if (state === "hover")
            mouseMove(button, button.width / 2, button.height / 2)
        if (state === "active")
            mousePress(button, button.width / 2, button.height / 2)
        if (state === "focus") {
            before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
        }
        compare(button.visualState, state === "loading" ? "disabled" : state)
        waitForRendering(stage)
        cellCount += 1
        const result = grabTo(stage, cellFolder() + "/cell-" + cellCount + ".png")
        if (state === "active")
            mouseRelease(button, button.width / 2, button.height / 2)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        button.destroy()
        wait(0)
        return result
    }

    function addImage(grid, path) {
        const image = grabImage.createObject(grid)
        image.source = TestFiles.urlOf(path)
    }

    function addText(grid, text) {
        caption.createObject(grid, { text: text })
    }

    function buttonSheet(scheme) {
        Theme.scheme = scheme
        Theme.reducedMotion = true
        const sheet = createTemporaryObject(sheetComponent, testCase, { x: 0, y: 80 })
        sheet.title.text = "KyButton, " + scheme + ": rows variant x size, columns state; last two rows icon-only"
        sheet.grid.columns = states.length + 1
        addText(sheet.grid, "variant, size")
        for (const state of states)
            addText(sheet.grid, state)
        for (const variant of variants) {
            for (const size of sizes) {
                addText(sheet.grid, variant + " " + size)
                for (const state of states) {
                    const result = grabState({ text: "Button", variant: variant, size: size },
                                             size === "large" ? Icons.inputSearch : "", state)
                    addImage(sheet.grid, result)
                }
            }
        }
        for (const size of ["small", "medium"]) {
            for (const variant of ["default", "primary"]) {
                addText(sheet.grid, "icon-only " + variant + " " + size)
                for (const state of states) {
                    const result = grabState({ text: "Search", iconOnly: true, tooltip: "Search", variant: variant,
                                              size: size }, Icons.inputSearch, state)
                    addImage(sheet.grid, result)
                }
            }
        }
        return sheet
    }

    function test_buttons_data() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }

    function test_buttons(data) {
        const sheet = buttonSheet(data.scheme)
        verify(sheet.width > 400)
        saveSheet(sheet, "buttons-" + data.scheme + ".png")
    }

    Component {
        id: groupSheet
        Rectangle {
            property alias focusTarget: focusTarget
            property alias start: start
            width: 760
            height: sheetColumn.height + 24
            color: Theme.semantic.backgroundDefault
            Item { id: start; activeFocusOnTab: true }
            Column {
                id: sheetColumn
                x: 12
                y: 12
                spacing: 14
                Row {
                    spacing: 16
                    KyButtonGroup {
                        KyButton { text: "Day" }
                        KyButton { id: focusTarget; text: "Week" }
                        KyButton { text: "Month" }
                    }
                    KyButtonGroup {
                        variant: "primary"
                        KyButton { text: "Left" }
                        KyButton { text: "Centre" }
                        KyButton { text: "Right" }
                    }
                    KyButtonGroup {
                        variant: "secondary"
                        size: "small"
                        KyButton { text: "One" }
                        KyButton { text: "Two" }
                    }
                    KyButtonGroup {
                        size: "large"
                        KyButton { iconOnly: true; text: "Search"; icon.source: Icons.inputSearch }
                        KyButton { iconOnly: true; text: "Copy"; icon.source: Icons.ribbonCopy }
                        KyButton { iconOnly: true; text: "Cut"; icon.source: Icons.ribbonCut; disabled: true }
                    }
                }
                Row {
                    spacing: 16
                    KyButtonGroup {
                        vertical: true
                        KyButton { text: "Top" }
                        KyButton { text: "Middle one" }
                        KyButton { text: "Bottom" }
                    }
                    KyButtonGroup {
                        vertical: true
                        variant: "primary"
                        KyButton { text: "Alpha" }
                        KyButton { text: "Beta" }
                    }
                    KyButtonGroup {
                        justified: true
                        width: 300
                        variant: "secondary"
                        KyButton { text: "A" }
                        KyButton { text: "Wider B" }
                        KyButton { text: "C" }
                    }
                    KyButtonGroup {
                        variant: "borderless"
                        KyButton { text: "Bold" }
                        KyButton { text: "Italic" }
                    }
                }
                Row {
                    spacing: 16
                    Repeater {
                        model: ["xxsmall", "xsmall", "small", "medium", "large", "xlarge", "xxlarge", "xxxlarge",
                                "xxxxlarge"]
                        KyIcon { source: Icons.inputSearch; size: modelData }
                    }
                    KyIcon { source: Icons.ribbonCopy; size: "xxlarge" }
                    Item {
                        width: 24
                        height: 24
                        enabled: false
                        KyIcon { source: Icons.ribbonCopy; size: "xxlarge" }
                    }
                    KyIcon { source: Icons.inputSearch; size: "xxlarge"; color: Theme.semantic.textError }
                    KyIcon {
                        svgMarkup: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect x="1" y="1" width="38" height="18" rx="4" fill="none" stroke="black" stroke-width="2"/></svg>'
                        size: "xxlarge"
                        naturalAspect: true
                    }
                    KyIcon { id: focusedIcon; source: Icons.inputSearch; size: "xlarge"; selectable: true }
                }
                Column {
                    spacing: 8
                    KyLabel { value: "Name"; required: true; labelWidth: 110; KyButton { text: "Control" } }
                    KyLabel {
                        value: "Left mark"; required: true; requiredPosition: "left"; labelWidth: 110
                        valuePosition: "right"
                        KyButton { text: "Control"; variant: "primary" }
                    }
                    KyLabel { value: "Centred"; labelWidth: 110; valuePosition: "center"; KyButton { text: "Control" } }
                    KyLabel { value: "Disabled"; disabled: true; labelWidth: 110; KyButton { text: "Control" } }
                    KyLabel { value: "Title only" }
                }
            }
            function focusIcon() { focusedIcon.forceActiveFocus(Qt.TabFocusReason) }
        }
    }

    function test_groupsIconsLabels_data() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }

    function test_groupsIconsLabels(data) {
        Theme.scheme = data.scheme
        const sheet = createTemporaryObject(groupSheet, testCase, { x: 0, y: 80 })
        wait(0)
        sheet.start.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(sheet.focusTarget.activeFocus)
        // The group raises the focused button on its next pass.
        tryCompare(sheet.focusTarget, "z", 2)
        saveSheet(sheet, "groups-icons-labels-" + data.scheme + ".png")
        sheet.focusIcon()
        saveSheet(sheet, "groups-icons-labels-focused-icon-" + data.scheme + ".png")
    }
}
