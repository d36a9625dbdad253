import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Templates

Item {
    id: control

    property string text: ""
    property string color: "gray"
    property string size: "medium"
    property bool disabled: false
    property bool readonly: false
    property bool removable: false
    property bool rounded: false
    property bool selectable: false
    property bool manualClose: false
    property bool checked: false

    readonly property bool interactive: control.selectable && !control.disabled && !control.readonly
    // The glyph takes hover from the area under it, so it reports its own.
    readonly property bool hovered: area.containsMouse || control._glyphHovered
    readonly property real controlHeight: {
        var size = control.size
        return size === "small" ? 18 : size === "large" ? 26 : 22
    }
    readonly property color backgroundColor: {
        var tokens = Theme.tag
        if (control.disabled)
            return tokens.grayBackgroundDisabled
        if (!control.selectable) {
            var name = control.color
            return name === "purple" ? tokens.purpleBackgroundEnabled
                 : name === "blue" ? tokens.blueBackgroundEnabled
                 : name === "green" ? tokens.greenBackgroundEnabled
                 : name === "cyan" ? tokens.cyanBackgroundEnabled
                 : name === "yellow" ? tokens.yellowBackgroundEnabled
                 : name === "orange" ? tokens.orangeBackgroundEnabled
                 : name === "red" ? tokens.redBackgroundEnabled
                 : tokens.grayBackgroundEnabled
        }
        return control.readonly ? tokens.grayBackgroundReadonly
             : control.checked ? tokens.selectableSelectedBackgroundEnabled
             : control.hovered ? tokens.selectableUnselectedBackgroundHover
             : tokens.selectableUnselectedBackgroundEnabled
    }
    readonly property color borderColor: {
        var tokens = Theme.tag
        if (control.disabled)
            return tokens.grayBorderDisabled
        if (!control.selectable) {
            var name = control.color
            return name === "purple" ? tokens.purpleBorderEnabled
                 : name === "blue" ? tokens.blueBorderEnabled
                 : name === "green" ? tokens.greenBorderEnabled
                 : name === "cyan" ? tokens.cyanBorderEnabled
                 : name === "yellow" ? tokens.yellowBorderEnabled
                 : name === "orange" ? tokens.orangeBorderEnabled
                 : name === "red" ? tokens.redBorderEnabled
                 : tokens.grayBorderEnabled
        }
        return control.readonly ? tokens.grayBorderReadonly
             : control.checked ? tokens.selectableSelectedBorderEnabled
             : control.hovered ? tokens.selectableUnselectedBorderHover
             : tokens.selectableUnselectedBorderEnabled
    }
    readonly property color textColor: {
        var tokens = Theme.tag
        if (control.disabled)
            return tokens.grayTextDisabled
        if (!control.selectable) {
            var name = control.color
            return name === "purple" ? tokens.purpleTextEnabled
                 : name === "blue" ? tokens.blueTextEnabled
                 : name === "green" ? tokens.greenTextEnabled
                 : name === "cyan" ? tokens.cyanTextEnabled
                 : name === "yellow" ? tokens.yellowTextEnabled
                 : name === "orange" ? tokens.orangeTextEnabled
                 : name === "red" ? tokens.redTextEnabled
                 : tokens.grayTextEnabled
        }
        return control.readonly ? tokens.grayTextReadonly
             : control.checked ? tokens.selectableSelectedTextEnabled
             : control.hovered ? tokens.selectableUnselectedTextHover
             : tokens.selectableUnselectedTextEnabled
    }
    readonly property color removeIconColor: control.disabled ? Theme.tag.grayIconDisabled
                                           : control._glyphHovered && !control.readonly ? Theme.tag.removableIconHover
                                           : Theme.tag.removableIconEnabled

    // Written by the glyph's own hover tracker, which lives only while the glyph does.
    property bool _glyphHovered: false
    property Item _glyph: null

    signal selected()
    signal removed(bool isManualRemove)

    function colorToken(part) {
        var tokens = Theme.tag
        var name = control.color
        var known = name === "purple" || name === "blue" || name === "green" || name === "cyan"
                 || name === "yellow" || name === "orange" || name === "red"
        var prefix = known ? name : "gray"
        var suffix = part === "Background" ? "BackgroundEnabled"
                   : part === "Border" ? "BorderEnabled" : "TextEnabled"
        return tokens[prefix + suffix]
    }

    function setRemove(force) {
        control.removeEvent(force === true)
    }

    function removeEvent(force) {
        if (!control.removable || control.disabled || control.readonly)
            return
        var manual = force ? false : control.manualClose
        const self = control
        control.removed(manual)
        // After the handlers: a handler that shows the tag again is overruled,
        // one that removed it leaves it to go hidden.
        if (!manual)
            self.visible = false
    }

    // Most tags are never removable: the glyph is made on first need, from a
    // handler, as a function of the type would cost every tag.
    onRemovableChanged: {
        if (control._glyph === null && control.removable)
            control._glyph = Qt.createComponent("private/TagRemoveGlyph.qml").createObject(control, { tag: control, label: label })
    }
    Component.onCompleted: {
        if (control.removable)
            control.removableChanged()
    }

    readonly property real _contentWidth: label.implicitWidth
                                          + (control.removable ? Foundation.spacing3xsmall + 10 : 0)

    implicitWidth: control._contentWidth + 2 * Foundation.spacingXsmall
    implicitHeight: control.controlHeight

    Accessible.role: control.selectable ? Accessible.Button : Accessible.StaticText
    Accessible.name: control.text

    Rectangle {
        anchors.fill: parent
        radius: control.rounded ? height / 2 : Foundation.borderRadiusSmall
        color: control.backgroundColor
        border.width: 1
        border.color: control.borderColor
    }

    // One area for hover (always tracked) and taps (only while interactive);
    // the glyph above it takes its own taps exclusively.
    MouseArea {
        id: area

        objectName: "tag-area"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: control.interactive ? Qt.LeftButton : Qt.NoButton
        cursorShape: control.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            // A host may handle the change by removing the tag: then it reports nothing more.
            const self = control
            self.checked = !self.checked
            if (Lifetime.alive(self))
                self.selected()
        }
    }

    // Laid out by hand rather than by a Row: one object less on every tag.
    Text {
        id: label

        objectName: "tag-label"
        x: (control.width - control._contentWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        text: control.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: control.textColor
    }
}
