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

    // An anchored popup of the library: it closes on Escape wherever the focus is, and gives
    // the focus back to the chip as it closes, with the ring after a key.
    KyAnchoredPopup {
        id: menu

        // The rows (and the mono face of their module names) are made on the first opening,
        // not with the window's first frame.
        property bool made: false
        // The row the keys are on, as in a KyMenu: -1 until a key moves there.
        property int keyed: -1

        anchor: control
        placement: "bottom-start"
        gap: 6
        width: 240
        padding: 4
        focus: true
        implicitHeight: rows.implicitHeight + 8
        // A press on the chip is left to its click, which toggles.
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onAboutToShow: {
            menu.made = true
            menu.keyed = -1
            // Placed now, so the rows stand where they are drawn from the opening frame on.
            rows.forceLayout()
        }

        // The next available row from the keyed one, wrapping; `delta` 0 is the first, and
        // Infinity the last. Rows coming soon are passed over.
        function step(delta) {
            const usable = []
            for (let i = 0; i < rowRepeater.count; ++i) {
                const row = rowRepeater.itemAt(i) as T.ItemDelegate
                if (row && row.enabled)
                    usable.push(i)
            }
            if (usable.length === 0)
                return
            const at = usable.indexOf(menu.keyed)
            menu.keyed = delta === 0 ? usable[0]
                       : delta === Infinity ? usable[usable.length - 1]
                       : at < 0 ? usable[delta > 0 ? 0 : usable.length - 1]
                       : usable[(at + delta + usable.length) % usable.length]
        }

        function pick(row) {
            menu.close()
            control.picked(row.modelData.id)
        }

        // The rows are read by id for the menu's keyboard handling, so this content is made at once.
        // qmllint disable deferred-property-id
        contentItem: Column {
            id: rows

            focus: true
            Accessible.role: Accessible.PopupMenu

            Keys.onPressed: function(event) {
                const keyed = menu.keyed >= 0 ? rowRepeater.itemAt(menu.keyed) : null
                event.accepted = true
                if (event.key === Qt.Key_Down)
                    menu.step(1)
                else if (event.key === Qt.Key_Up)
                    menu.step(-1)
                else if (event.key === Qt.Key_Home)
                    menu.step(0)
                else if (event.key === Qt.Key_End)
                    menu.step(Infinity)
                else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
                         && keyed !== null)
                    menu.pick(keyed)
                else
                    event.accepted = false
            }

            Repeater {
                id: rowRepeater

                model: menu.made ? control.entries : []

                T.ItemDelegate {
                    id: row

                    required property var modelData
                    required property int index
                    readonly property bool available: row.modelData.pack !== null && row.modelData.pack !== undefined
                    readonly property bool selected: row.modelData.id === control.currentId
                    readonly property bool keyed: menu.keyed === row.index

                    width: rows.width
                    height: 44
                    enabled: row.available
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    Accessible.name: nameText.text

                    onClicked: menu.pick(row)
                    // The pointer takes the highlight over from the keys.
                    onHoveredChanged: {
                        if (row.hovered)
                            menu.keyed = -1
                    }

                    background: Rectangle {
                        radius: Foundation.borderRadiusMedium
                        color: (row.hovered || row.keyed) && row.available ? Theme.semantic.backgroundBrandDefault
                                                                           : "transparent"
                        border.width: row.keyed ? 1 : 0
                        border.color: Theme.semantic.focusOutline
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
