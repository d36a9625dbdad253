pragma Singleton
import QtQuick
import Kyrane.Core.Theme

// The picker's calls into its popup part, which the picker knows only as an item.
QtObject {
    id: support

    // The popup's documents (the panel, the select, the fields), read once per engine in
    // the loader's thread as soon as a picker exists, and the icon registry the panel's
    // select draws its chevron from, made in the next idle turn: a first opening after
    // it only makes objects. One before it does not wait for the registry: the select
    // shows the built-in chevron, which no pack can replace before the registry exists.
    // The same turn lays out a text in the font of the panel's small fields: the first
    // text a process lays out reads the font database, which each added font leaves to
    // be read again, and loads the engines of its font.
    property Component __prepared: null
    property QtObject __icons: null
    readonly property Text __fieldFont: Text {
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    property Timer __iconsStep: Timer {
        interval: 0
        onTriggered: support.makeIcons()
    }

    // Read once per engine: a script call in every swatch's binding would run uncompiled.
    readonly property real borderWidth: Theme.px(Foundation.borderSmall)

    function prepare(picker) {
        if (support.__prepared === null) {
            support.__prepared = Qt.createComponent("qrc:/qt/qml/Kyrane/Core/Colorpicker/private/PickerPopup.qml",
                                                    Component.Asynchronous)
            support.__iconsStep.start()
        }
        if (picker.showText)
            support.makeText(picker)
        if (picker.inline)
            support.makeInline(picker)
    }

    // The swatch's text, its focus ring and the panel in place, each made the
    // first time it shows and kept from then on; the parts decide their own visibility.
    function makeText(picker) {
        if (picker.__text === null && picker.showText)
            picker.__text = Qt.createComponent("SwatchText.qml").createObject(picker.__swatch, { owner: picker })
    }

    function makeRing(picker) {
        if (picker.__ring === null && picker.__swatch.activeFocus)
            picker.__ring = Qt.createComponent("SwatchRing.qml").createObject(picker.__swatch, { owner: picker })
    }

    function makeInline(picker) {
        if (picker.__inlinePanel === null && picker.inline)
            picker.__inlinePanel = Qt.createComponent("InlinePanel.qml").createObject(picker, { owner: picker })
    }

    // A disabled, read-only or inline picker takes no focus: a swatch that has it gives it up.
    function dropFocus(picker) {
        const swatch = picker.__swatch
        if (swatch.activeFocus && (!picker.interactive || picker.inline))
            swatch.focus = false
    }

    function makeIcons() {
        if (support.__icons === null)
            support.__icons = Icons
        support.__fieldFont.text = "#"
        support.warmPanel()
    }

    // The same idle turn makes a panel and drops it, once per engine: the first
    // opening then finds the data of the panel's types, their singletons, glyphs
    // and fonts made, and only makes the popup's objects. No picker holds it.
    property bool __warmed: false

    function warmPanel() {
        if (support.__warmed)
            return
        support.__warmed = true
        const made = Qt.createComponent("qrc:/qt/qml/Kyrane/Core/Colorpicker/KyColorpickerContent.qml").createObject(null)
        if (made)
            made.destroy()
    }

    function open(picker) {
        picker.__popupMade = true
        picker.__popupPart.item.popup.open()
    }

    function close(part) {
        part.popup.close()
    }

    function fromPanel(picker, detail) {
        picker.fromPanel(detail)
    }
}
