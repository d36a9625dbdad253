import QtQuick
import Kyrane.Core.Theme
import "private/StepRules.js" as StepRules

// One step: a disc with the number (a check when finished, a cross in error,
// a turning ring while loading), a title, an optional description and a tail
// towards the next step. Inside a KySteps the container writes its number,
// `current`, size, type, `clickable` and whether it is the last.
Item {
    id: control

    property string title: ""
    property string description: ""
    property bool disabled: false
    property bool loading: false
    property string status: "none"
    property bool clickable: false
    property int index: 0
    property int current: 0
    property string size: "medium"
    property string parentStatus: "none"
    property string type: "horizontal"
    property bool lastStep: false

    signal selected(int index)

    readonly property string currentStatus: StepRules.statusOf(control.parentStatus, control.status,
                                                               control.current, control.index)
    readonly property bool small: control.size === "small"
    readonly property bool vertical: control.type === "vertical"
    readonly property bool showsLoading: control.loading && !control.disabled
                                         && control.currentStatus !== "error" && control.currentStatus !== "finish"
    readonly property bool interactive: control.clickable && !control.disabled && control.currentStatus !== "error"
    readonly property real discSize: control.small ? Foundation.componentSmall : Foundation.componentMedium
    readonly property string look: control.disabled && control.currentStatus !== "error" ? "disabled" : control.currentStatus

    readonly property color discColor: control.look === "wait" ? (control.showsLoading ? "white" : "transparent")
        : control.look === "finish" || control.look === "error" ? Theme.semantic.backgroundDefault
        : control.look === "disabled" ? Theme.steps.disabledIconBackgroundEnabled
        : control.showsLoading ? "white"
        : control.look === "current" ? Theme.steps.currentIconBackgroundEnabled
        : Theme.semantic.backgroundDefault
    readonly property color discBorderColor: control.look === "wait" ? Theme.steps.waitIconBorderEnabled
        : control.look === "finish" ? Theme.steps.finishedIconBorderEnabled
        : control.look === "error" ? Theme.steps.errorIconBorderEnabled
        : control.look === "disabled" ? Theme.steps.disabledTitleBorderEnabled
        : "transparent"
    readonly property color discTextColor: control.look === "wait" ? Theme.steps.waitIconTextEnabled
        : control.look === "finish" ? Theme.steps.finishedIconIconEnabled
        : control.look === "error" ? Theme.steps.errorIconIconEnabled
        : control.look === "disabled" ? Theme.steps.disabledIconTextEnabled
        : control.showsLoading ? Theme.steps.processIconTextEnabled
        : Theme.steps.currentIconTextEnabled
    readonly property color titleColor: control.look === "wait" ? Theme.steps.waitTitleTextEnabled
        : control.look === "error" ? Theme.steps.errorTitleTextEnabled
        : control.look === "disabled" ? Theme.steps.disabledTitleTextEnabled
        : Theme.semantic.textDefault
    readonly property color descriptionColor: control.look === "wait" ? Theme.steps.waitDescriptionTextEnabled
        : control.look === "finish" ? Theme.steps.finishedDescriptionTextEnabled
        : control.look === "error" ? Theme.steps.errorDescriptionTextEnabled
        : control.look === "disabled" ? Theme.steps.disabledDescriptionTextEnabled
        : control.showsLoading ? Theme.steps.processDescriptionTextEnabled
        : Theme.steps.currentDescriptionTextEnabled
    readonly property color tailColor: control.look === "finish" ? Theme.steps.finishedTailBorderEnabled
                                                                 : Theme.steps.currentTailBorderEnabled

    implicitWidth: body.implicitWidth + 2 * Foundation.spacingXsmall + (control.vertical ? 0 : Foundation.spacingLarge)
    implicitHeight: body.implicitHeight + Foundation.spacingXsmall
                    + (!control.vertical || control.lastStep ? Foundation.spacingXsmall : control.small ? 15 : 40)

    Accessible.role: control.clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: control.title

    // The description, the status glyph and the ring are made the first time
    // they show: most steps never need some of them. Only once the step is
    // complete: a part made earlier reads the step's bindings before they have
    // settled, which runs these handlers again and makes the part twice.
    property Item __description: null
    property Item __glyph: null
    property Item __ring: null
    property bool __complete: false
    onDescriptionChanged: control.__makeParts()
    onCurrentStatusChanged: control.__makeParts()
    onShowsLoadingChanged: control.__makeParts()
    Component.onCompleted: {
        control.__complete = true
        control.__makeParts()
    }
    function __makeParts() {
        if (!control.__complete)
            return
        if (control.description !== "" && control.__description === null)
            control.__description = Qt.createComponent("private/StepDescription.qml").createObject(words, { step: control })
        if ((control.currentStatus === "finish" || control.currentStatus === "error") && control.__glyph === null)
            control.__glyph = Qt.createComponent("private/StepGlyph.qml").createObject(disc, { step: control })
        if (control.showsLoading && control.__ring === null)
            control.__ring = Qt.createComponent("private/StepRing.qml").createObject(disc, { step: control })
    }

    Row {
        id: body

        objectName: "step-body"
        x: Foundation.spacingXsmall
        y: Foundation.spacingXsmall
        spacing: Foundation.spacingXsmall

        Item {
            id: disc

            objectName: "step-disc"
            width: control.discSize
            height: control.discSize

            Rectangle {
                objectName: "step-circle"
                anchors.fill: parent
                radius: width / 2
                color: control.discColor
                border.width: 1
                border.color: control.discBorderColor
            }
            Text {
                objectName: "step-number"
                z: 2
                anchors.centerIn: parent
                visible: control.currentStatus !== "finish" && control.currentStatus !== "error"
                text: control.index >= 0 ? String(control.index) : ""
                font.family: Theme.fontFamily
                font.pixelSize: control.small ? 12 : 16
                color: control.discTextColor
            }
        }
        Column {
            id: words

            y: control.small ? 2 : 5
            spacing: 2

            Text {
                id: titleText

                objectName: "step-title"
                text: control.title
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: control.small ? 14 : 16
                color: control.titleColor
            }
        }
    }

    // One line towards the next step: level with the title when horizontal,
    // down from under the disc when vertical.
    Rectangle {
        readonly property real start: control.vertical
                                      ? Foundation.spacingXsmall + control.discSize + Foundation.spacing3xsmall
                                      : body.width + 2 * Foundation.spacingXsmall

        objectName: "step-tail"
        visible: !control.lastStep
        x: control.vertical ? Foundation.spacingXsmall + control.discSize / 2 : start
        y: control.vertical ? start : Foundation.spacingXsmall + words.y + titleText.height / 2
        width: control.vertical ? 1 : Math.max(0, control.width - start)
        height: control.vertical ? Math.max(0, control.height - start) : 1
        color: control.tailColor
    }

    HoverHandler {
        cursorShape: control.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    // The press is the step's alone: a host's handler behind it never hears it.
    TapHandler {
        enabled: control.interactive
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: control.selected(control.index)
    }
}
