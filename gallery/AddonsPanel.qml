import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

// Under the canvas: the page's controls, then the collapsible code box.
Column {
    id: control

    property Story story: null
    readonly property alias codeText: codeView.text
    property bool codeOpen: true

    Column {
        visible: !!control.story && control.story.visibleControls.length > 0
        width: control.width
        spacing: 12
        bottomPadding: 16

        Text {
            text: I18n.t("ui.controls")
            textFormat: Text.PlainText
            color: Theme.semantic.textDefault
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        ControlsPanel {
            width: control.width
            story: control.story
        }

        Rectangle {
            width: control.width
            height: 1
            color: Theme.semantic.borderSubtle
        }
    }

    Item {
        id: codeHeader

        objectName: "gallery-code-header"
        width: control.width
        height: 36
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: I18n.t("ui.code")
        Accessible.onPressAction: control.codeOpen = !control.codeOpen
        Keys.onSpacePressed: control.codeOpen = !control.codeOpen
        Keys.onReturnPressed: control.codeOpen = !control.codeOpen
        Keys.onEnterPressed: control.codeOpen = !control.codeOpen

        // Only a key gives the header the focus: a tap flips it without taking the focus.
        Rectangle {
            objectName: "gallery-code-ring"
            anchors.fill: parent
            visible: codeHeader.activeFocus
            radius: Foundation.borderRadiusMedium
            color: "transparent"
            border.width: 1
            border.color: Theme.semantic.focusOutline
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            KyIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: "xsmall"
                color: Theme.semantic.iconSubtle
                source: control.codeOpen ? Icons.navAngleDown : Icons.navAngleRight
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("ui.code")
                textFormat: Text.PlainText
                color: Theme.semantic.textDefault
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }

            Text {
                visible: !control.codeOpen
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.t("ui.codeHint")
                textFormat: Text.PlainText
                color: Theme.semantic.textSubtlest
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        TapHandler {
            onTapped: control.codeOpen = !control.codeOpen
        }
    }

    CodeView {
        id: codeView

        objectName: "gallery-code-view"
        visible: control.codeOpen
        width: control.width
        story: control.story
    }

    Item {
        width: control.width
        height: control.codeOpen ? 16 : 4
    }
}
