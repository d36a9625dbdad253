pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// The gallery's own select over a list of strings; long lists scroll inside
// a popup that never grows past 320 px or the window.
T.ComboBox {
    id: control

    implicitWidth: 240
    implicitHeight: 32
    leftPadding: 10
    rightPadding: 32
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font.family: Theme.fontFamily
    font.pixelSize: 13

    delegate: T.ItemDelegate {
        id: option

        required property var modelData
        required property int index

        width: control.width - 8
        height: 30
        hoverEnabled: true
        highlighted: control.highlightedIndex === option.index
        Accessible.name: String(option.modelData)

        contentItem: Text {
            leftPadding: 8
            text: String(option.modelData)
            textFormat: Text.PlainText
            font: control.font
            verticalAlignment: Text.AlignVCenter
            color: option.index === control.currentIndex ? Theme.semantic.textBrandDefault : Theme.semantic.textDefault
        }
        background: Rectangle {
            radius: Foundation.borderRadiusMedium
            color: option.highlighted ? Theme.semantic.backgroundBrandDefault : "transparent"
        }
    }

    // KyIcon rather than Controls' IconImage, which paints a pack's one-colour
    // glyph solid, dropping the tint's alpha.
    indicator: KyIcon {
        x: control.width - control.indicator.width - 10
        anchors.verticalCenter: parent.verticalCenter
        source: Icons.selectAngleDown
        size: "small"
        color: Theme.semantic.iconDefault
    }

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: Theme.input.formFieldTextEnabled
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: Foundation.borderRadiusMedium
        border.width: 1
        color: control.activeFocus ? Theme.input.formFieldBackgroundFocus
             : control.hovered ? Theme.input.formFieldBackgroundHover
             : Theme.input.formFieldBackgroundEnabled
        border.color: control.popup.visible || control.activeFocus ? Theme.input.formFieldBorderFocus
                    : control.hovered ? Theme.input.formFieldBorderHover
                    : Theme.input.formFieldBorderEnabled
    }

    popup: T.Popup {
        readonly property real overlayLimit: control.T.Overlay.overlay ? control.T.Overlay.overlay.height - 16 : 320

        y: control.height + 4
        width: control.width
        padding: 4
        implicitHeight: Math.min(implicitContentHeight + topPadding + bottomPadding, 320, overlayLimit)

        // No ids below: the popup and its content are deferred until first shown.
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // Rows exist only while the list is shown.
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollBar.vertical: T.ScrollBar {
                objectName: "gallery-select-scrollbar"
                // The template draws its handle whatever the policy: hide it while every row fits.
                visible: size < 1
                implicitWidth: 6
                policy: T.ScrollBar.AsNeeded
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: 3
                    color: Theme.semantic.borderBold
                }
            }
        }

        background: Rectangle {
            color: Theme.semantic.backgroundDefault
            border.width: 1
            border.color: Theme.semantic.borderSubtle
            radius: Foundation.borderRadiusMedium
        }
    }
}
