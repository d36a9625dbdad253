import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

Item {
    id: control

    property url image
    property url icon
    property string text: ""
    property string letter: ""
    property string variant: "lightgray"
    property string size: "medium"
    property bool clickable: false
    property bool disabled: false
    property string tooltipContent: ""

    readonly property string initials: control.initialsOf(control.letter, control.text)
    readonly property string label: control.tooltipContent.trim() !== "" ? control.tooltipContent
                                  : control.text.trim() !== "" ? control.text
                                  : control.letter
    readonly property real diameter: {
        var size = control.size
        return size === "small" ? Foundation.componentSmall
             : size === "large" ? Foundation.componentLarge
             : Foundation.componentMedium
    }
    readonly property bool hasImage: String(control.image) !== "" && control._photoStatus === Image.Ready
    readonly property bool hasIcon: !control.hasImage && String(control.icon) !== ""
    readonly property bool interactive: control.clickable && !control.disabled
    readonly property color backgroundColor: control.token("bg")
    readonly property color borderColor: control.token("border")
    readonly property color textColor: control.token("text")

    // Reported by the photo part, made when `image` is first set.
    property int _photoStatus: Image.Null
    property Item _photo: null
    property Item _glyph: null

    signal selected(var detail)

    function token(part) {
        var variant = control.variant
        var known = variant === "red" || variant === "orange" || variant === "yellow" || variant === "lime"
                 || variant === "green" || variant === "teal" || variant === "blue" || variant === "purple"
                 || variant === "magenta" || variant === "darkgray"
        var suffix = part === "bg" ? "BackgroundEnabled" : part === "border" ? "BorderEnabled" : "TextEnabled"
        return Theme.avatar[(known ? variant : "lightgray") + suffix]
    }

    // Only the space separates words; the cut to two comes before upper-casing,
    // which may give more than two letters ("ß" becomes "SS").
    function initialsOf(letter, text) {
        var fixed = String(letter).trim()
        if (fixed !== "")
            return fixed.substring(0, 2).toUpperCase()
        var name = String(text).trim()
        if (name === "")
            return ""
        if (name.indexOf(" ") < 0)
            return name.substring(0, 2).toUpperCase()
        var firsts = ""
        var words = name.split(" ")
        for (var i = 0; i < words.length; ++i) {
            if (words[i] !== "")
                firsts += words[i].charAt(0)
        }
        return firsts.substring(0, 2).toUpperCase()
    }

    function activate() {
        if (!control.interactive)
            return
        control.selected({
            letter: control.letter,
            text: control.text,
            icon: String(control.icon),
            image: String(control.image)
        })
    }

    function _makeParts() {
        if (control._photo === null && String(control.image) !== "")
            control._photo = Qt.createComponent("private/AvatarPhoto.qml").createObject(disc, { avatar: control })
        if (control._glyph === null && String(control.icon) !== "")
            control._glyph = Qt.createComponent("private/AvatarGlyph.qml").createObject(disc, { avatar: control })
    }

    onImageChanged: control._makeParts()
    onIconChanged: control._makeParts()
    Component.onCompleted: control._makeParts()

    implicitWidth: control.diameter
    implicitHeight: control.diameter
    opacity: control.disabled ? 0.5 : 1

    Behavior on opacity {
        enabled: !Theme.reducedMotion
        NumberAnimation { duration: 120 }
    }

    Accessible.role: control.clickable ? Accessible.Button : Accessible.Graphic
    Accessible.name: control.label

    // Photo and glyph are made inside the disc, under the initials, on first need.
    Rectangle {
        id: disc

        objectName: "avatar-disc"
        anchors.fill: parent
        radius: width / 2
        color: control.backgroundColor
        border.width: 1
        border.color: control.borderColor
    }

    Text {
        objectName: "avatar-initials"
        anchors.centerIn: parent
        visible: !control.hasImage && !control.hasIcon
        text: control.initials
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: {
            var size = control.size
            return size === "small" ? 12 : size === "large" ? 16 : 14
        }
        color: control.textColor
    }

    HoverHandler {
        enabled: control.interactive
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        enabled: control.interactive
        onTapped: control.activate()
    }
}
