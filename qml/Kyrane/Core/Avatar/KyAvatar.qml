import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import "private"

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

    readonly property string initials: AvatarSupport.initials(control.letter, control.text)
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
    // Written out member by member so that the compiler turns them into native code;
    // `token()` gives the same answers to hosts.
    readonly property color backgroundColor: {
        var variant = control.variant
        return variant === "red" ? Theme.avatar.redBackgroundEnabled
             : variant === "orange" ? Theme.avatar.orangeBackgroundEnabled
             : variant === "yellow" ? Theme.avatar.yellowBackgroundEnabled
             : variant === "lime" ? Theme.avatar.limeBackgroundEnabled
             : variant === "green" ? Theme.avatar.greenBackgroundEnabled
             : variant === "teal" ? Theme.avatar.tealBackgroundEnabled
             : variant === "blue" ? Theme.avatar.blueBackgroundEnabled
             : variant === "purple" ? Theme.avatar.purpleBackgroundEnabled
             : variant === "magenta" ? Theme.avatar.magentaBackgroundEnabled
             : variant === "darkgray" ? Theme.avatar.darkgrayBackgroundEnabled
             : Theme.avatar.lightgrayBackgroundEnabled
    }
    readonly property color borderColor: {
        var variant = control.variant
        return variant === "red" ? Theme.avatar.redBorderEnabled
             : variant === "orange" ? Theme.avatar.orangeBorderEnabled
             : variant === "yellow" ? Theme.avatar.yellowBorderEnabled
             : variant === "lime" ? Theme.avatar.limeBorderEnabled
             : variant === "green" ? Theme.avatar.greenBorderEnabled
             : variant === "teal" ? Theme.avatar.tealBorderEnabled
             : variant === "blue" ? Theme.avatar.blueBorderEnabled
             : variant === "purple" ? Theme.avatar.purpleBorderEnabled
             : variant === "magenta" ? Theme.avatar.magentaBorderEnabled
             : variant === "darkgray" ? Theme.avatar.darkgrayBorderEnabled
             : Theme.avatar.lightgrayBorderEnabled
    }
    readonly property color textColor: {
        var variant = control.variant
        return variant === "red" ? Theme.avatar.redTextEnabled
             : variant === "orange" ? Theme.avatar.orangeTextEnabled
             : variant === "yellow" ? Theme.avatar.yellowTextEnabled
             : variant === "lime" ? Theme.avatar.limeTextEnabled
             : variant === "green" ? Theme.avatar.greenTextEnabled
             : variant === "teal" ? Theme.avatar.tealTextEnabled
             : variant === "blue" ? Theme.avatar.blueTextEnabled
             : variant === "purple" ? Theme.avatar.purpleTextEnabled
             : variant === "magenta" ? Theme.avatar.magentaTextEnabled
             : variant === "darkgray" ? Theme.avatar.darkgrayTextEnabled
             : Theme.avatar.lightgrayTextEnabled
    }

    // Reported by the photo part, made when `image` is first set.
    property int _photoStatus: Image.Null
    property Item _photo: null
    property Item _glyph: null
    property Item _input: null
    property NumberAnimation _fader: null
    property bool _ready: false

    signal selected(var detail)

    function token(part) {
        var variant = control.variant
        var known = variant === "red" || variant === "orange" || variant === "yellow" || variant === "lime"
                 || variant === "green" || variant === "teal" || variant === "blue" || variant === "purple"
                 || variant === "magenta" || variant === "darkgray"
        var suffix = part === "bg" ? "BackgroundEnabled" : part === "border" ? "BorderEnabled" : "TextEnabled"
        return Theme.avatar[(known ? variant : "lightgray") + suffix]
    }

    // The helpers live in one shared object: a function of the type costs every avatar.
    // Parts wait for completion: making one runs the avatar's bindings still pending,
    // whose handlers would make it again before the first is stored.
    onImageChanged: if (control._ready) AvatarSupport.makeParts(control, disc)
    onIconChanged: if (control._ready) AvatarSupport.makeParts(control, disc)
    onClickableChanged: if (control._ready) AvatarSupport.makeParts(control, disc)
    onDisabledChanged: AvatarSupport.fade(control)
    Component.onCompleted: {
        if (control.disabled)
            AvatarSupport.fade(control)
        control._ready = true
        AvatarSupport.makeParts(control, disc)
    }

    implicitWidth: control.diameter
    implicitHeight: control.diameter
    opacity: 1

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
        id: initialsText
        objectName: "avatar-initials"
        anchors.centerIn: parent
        // Wide initials (two CJK syllables in any font) shrink to three quarters of
        // the disc, so they stay clear of its rim and of a stacked neighbour's edge.
        scale: Math.min(1, control.diameter * 0.75 / Math.max(1, initialsText.width))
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
}
