pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// The "+n" disc and the list of the members it stands for.
Rectangle {
    id: more

    // The KyAvatarGroup this part belongs to.
    required property var group
    property bool listHovered: false

    objectName: "avatar-group-more"
    visible: more.group.remaining.length > 0
    x: more.group.shownCount * more.group.step
    z: more.group.shownCount
    width: more.group.diameter
    height: more.group.diameter
    radius: width / 2
    color: discHover.hovered && more.group.clickable ? Theme.semantic.backgroundBold
                                                     : Theme.avatar.lightgrayBackgroundEnabled
    border.width: 1
    border.color: Theme.avatar.lightgrayBorderEnabled

    Text {
        objectName: "avatar-group-more-text"
        anchors.centerIn: parent
        text: "+" + more.group.remaining.length
        font.family: Theme.fontFamily
        font.pixelSize: more.group.size === "large" ? 14 : 12
        color: Theme.avatar.lightgrayTextEnabled
    }

    HoverHandler {
        id: discHover

        cursorShape: more.group.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onHoveredChanged: {
            if (discHover.hovered)
                list.open()
        }
    }

    // Closes the list once the pointer has been away from disc and list for a moment.
    Timer {
        interval: 250
        running: list.visible && !discHover.hovered && !more.listHovered
        onTriggered: list.close()
    }

    // Declared outside the list's content: ids there would defeat its deferred creation.
    Component {
        id: rowDelegate

        Rectangle {
            id: row

            required property var modelData

            objectName: "avatar-group-row"
            width: 152
            height: 32
            radius: Foundation.borderRadiusSmall
            color: rowHover.hovered && more.group.clickable ? Theme.semantic.backgroundBold : "transparent"

            Row {
                x: Foundation.spacingXsmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: Foundation.spacing3xsmall

                Rectangle {
                    width: Foundation.componentSmall
                    height: Foundation.componentSmall
                    radius: width / 2
                    // A member known only by its initials shows the "+n" disc's colours.
                    color: row.modelData.backgroundColor ?? Theme.avatar.lightgrayBackgroundEnabled
                    border.width: 1
                    border.color: row.modelData.borderColor ?? Theme.avatar.lightgrayBorderEnabled

                    Text {
                        anchors.centerIn: parent
                        text: row.modelData.initials
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: row.modelData.textColor ?? Theme.avatar.lightgrayTextEnabled
                    }
                }

                Text {
                    objectName: "avatar-group-row-label"
                    anchors.verticalCenter: parent.verticalCenter
                    // A long name ends inside the row, as far from its end as the disc from its start,
                    // instead of running out of the list over the page.
                    width: row.width - 2 * Foundation.spacingXsmall - Foundation.componentSmall - Foundation.spacing3xsmall
                    elide: Text.ElideRight
                    text: row.modelData.label || "Avatar"
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.semantic.textDefault
                }
            }

            HoverHandler {
                id: rowHover

                cursorShape: more.group.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            TapHandler {
                enabled: more.group.clickable
                onTapped: {
                    // A press that began while the group was clickable ends without a report.
                    if (!more.group.clickable)
                        return
                    list.close()
                    more.group.selected(more.group.detailOf(row.modelData))
                }
            }
        }
    }

    // Closes the list on Escape wherever the focus is, as every popup of the library does.
    PopupDriver {
        popup: list
        places: false
    }

    T.Popup {
        id: list

        objectName: "avatar-group-list"
        x: 0
        y: more.height + 4
        width: 160
        padding: 4
        height: list.implicitContentHeight + 8
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        background: Rectangle {
            color: Theme.semantic.backgroundDefault
            border.width: 1
            border.color: Theme.semantic.borderSubtle
            radius: Foundation.borderRadiusSmall
        }

        contentItem: Column {
            HoverHandler {
                onHoveredChanged: more.listHovered = hovered
            }

            Repeater {
                model: more.group.remaining
                delegate: rowDelegate            }
        }
    }
}
