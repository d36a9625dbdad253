pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core
import Kyrane.Core.Templates
import Kyrane.Gallery.Kit

// The chip naming the browsed product, with a menu of every product of the maker.
T.Button {
    id: control

    property var products: []
    property string currentId: "core"
    // The products as a list within bounds, entries that are no product left out.
    readonly property var entries: {
        const list = OutsideData.list(control.products)
        return list === null ? [] : list.filter(control.isProduct)
    }
    readonly property var current: {
        const list = control.entries
        for (let i = 0; i < list.length; ++i) {
            if (list[i].id === control.currentId)
                return list[i]
        }
        return null
    }
    readonly property alias menuOpen: menu.visible

    signal picked(string id)

    function isProduct(entry) {
        try {
            return entry !== null && typeof entry === "object" && typeof entry.id === "string"
        } catch (error) {
            return false
        }
    }

    implicitWidth: chipText.implicitWidth + control.leftPadding + control.rightPadding
    implicitHeight: 24
    leftPadding: 12
    rightPadding: 28
    hoverEnabled: true
    text: I18n.t("product." + control.currentId)
          + (control.current && control.current.pack ? "  ·  " + control.current.pack.moduleName : "")
    Accessible.name: control.text

    onClicked: menu.visible ? menu.close() : menu.open()

    // The chip's text item is read by id for its width, so this content is made at once.
    // qmllint disable deferred-property-id
    contentItem: Text {
        id: chipText

        text: control.text
        color: Theme.semantic.textBrandDefault
        font.family: Theme.fontFamily
        font.pixelSize: 11
        verticalAlignment: Text.AlignVCenter
    // qmllint enable deferred-property-id
    }

    background: Rectangle {
        radius: 12
        color: menu.visible || control.pressed || control.hovered ? Theme.semantic.backgroundBrandBold
                                                                  : Theme.semantic.backgroundBrandDefault

        KyIcon {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            size: "xxsmall"
            source: Icons.navAngleDown
            color: Theme.semantic.textBrandDefault
            rotation: menu.visible ? 180 : 0
        }

        // The first Tab stop of the window: a keyboard user must see where the focus starts.
        Rectangle {
            objectName: "gallery-product-ring"
            anchors.fill: parent
            anchors.margins: -2
            visible: control.visualFocus
            radius: 14
            color: "transparent"
            border.width: 2
            border.color: Theme.semantic.focusOutline
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    T.Popup {
        id: menu

        // The rows (and the mono face of their module names) are made on the first opening,
        // not with the window's first frame.
        property bool made: false

        y: control.height + 6
        width: 240
        padding: 4
        focus: true
        implicitHeight: rows.implicitHeight + 8
        // A press on the chip is left to its click, which toggles.
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onAboutToShow: {
            menu.made = true
            // Placed now, so the rows stand where they are drawn from the opening frame on.
            rows.forceLayout()
        }

        background: Rectangle {
            color: Theme.semantic.backgroundDefault
            border.width: 1
            border.color: Theme.semantic.borderSubtle
            radius: Foundation.borderRadiusMedium
        }

        // The rows are read by id for the menu's keyboard handling, so this content is made at once.
        // qmllint disable deferred-property-id
        contentItem: Column {
            id: rows

            Repeater {
                model: menu.made ? control.entries : []

                T.ItemDelegate {
                    id: row

                    required property var modelData
                    readonly property bool available: row.modelData.pack !== null && row.modelData.pack !== undefined
                    readonly property bool selected: row.modelData.id === control.currentId

                    width: rows.width
                    height: 44
                    enabled: row.available
                    hoverEnabled: true
                    Accessible.name: nameText.text

                    onClicked: {
                        menu.close()
                        control.picked(row.modelData.id)
                    }

                    background: Rectangle {
                        radius: Foundation.borderRadiusMedium
                        color: row.hovered && row.available ? Theme.semantic.backgroundBrandDefault : "transparent"
                    }

                    contentItem: Item {}

                    Column {
                        x: 10
                        y: 6
                        spacing: 2

                        Text {
                            id: nameText

                            text: I18n.t("product." + row.modelData.id)
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: !row.available ? Theme.semantic.textSubtlest
                                 : row.selected ? Theme.semantic.textBrandDefault : Theme.semantic.textDefault
                        }

                        Text {
                            text: row.available ? row.modelData.pack.moduleName : I18n.t("product.comingSoon")
                            textFormat: Text.PlainText
                            font.family: row.available ? Theme.monoFontFamily : Theme.fontFamily
                            font.pixelSize: 11
                            color: Theme.semantic.textSubtlest
                        }
                    }

                    HoverHandler {
                        enabled: row.available
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        // qmllint enable deferred-property-id
        }
    }
}
