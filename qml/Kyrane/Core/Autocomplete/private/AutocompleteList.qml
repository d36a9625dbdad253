pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Popup
import Kyrane.Core.Templates
import "AutocompleteRules.js" as Rules

// The suggestion list under the box, made the first time it opens. Keyboard
// focus stays in the editor; one hover watcher and one tap handler serve
// every row.
Item {
    id: part

    // The autocomplete.
    required property var owner
    // Rows by count, each reading its entry: the engine copies a list model whole into
    // variants, with no bound on depth, and a host may write `filteredList` too.
    readonly property int count: Math.max(0, Rules.countOf(part.owner.filteredList))
    readonly property bool special: part.owner.loading || part.count === 0
    readonly property bool showEmpty: !part.owner.loading && part.count === 0
    readonly property real pad: Foundation.spacing3xsmall
    readonly property real rowHeight: Foundation.componentMedium
    // The row under the pointer, for its hover tone.
    property int hoverIndex: -1
    // The user may not change a read-only or disabled field: the list goes.
    readonly property bool inert: part.owner.readonly || part.owner.disabled
    readonly property alias popup: popup
    readonly property alias view: view

    onInertChanged: {
        if (part.inert)
            popup.close()
    }

    function showRow(index) {
        view.positionViewAtIndex(index, ListView.Contain)
    }

    function rowAt(x, y) {
        return view.indexAt(x + view.contentX, y + view.contentY)
    }

    KyAnchoredPopup {
        id: popup

        objectName: "suggestions"
        anchor: part.owner.__box
        placement: "bottom-start"
        matchWidth: true
        padding: part.pad
        height: Math.min(300, listBody.implicitHeight + 2 * part.pad)
        closePolicy: T.Popup.CloseOnEscape
        background: PopupSurface {
            color: Theme.autocomplete.dropdownmenuBackgroundEnabled
            borderColor: Theme.semantic.borderSubtle
            borderWidth: Theme.px(Foundation.borderSmall)
            radius: Foundation.borderRadiusMedium
            shadow: false
        }

        onVisibleChanged: {
            part.owner.__shown = popup.visible
            if (!popup.visible)
                part.hoverIndex = -1
        }

        Item {
            id: listBody

            // The popup matches the box's width but leaves its content's size to it; a
            // body as tall as all rows would make a row for every suggestion.
            implicitWidth: part.owner.__box.width - 2 * part.pad
            implicitHeight: part.owner.loading ? part.rowHeight
                          : part.showEmpty ? (emptyRow.item ? Math.max(part.rowHeight, emptyRow.item.implicitHeight + 2 * part.pad) : part.rowHeight)
                          : Math.min(300 - 2 * part.pad, view.contentHeight)

            ListView {
                id: view

                objectName: "rows"
                anchors.fill: parent
                visible: !part.special
                model: part.special ? 0 : part.count
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                delegate: Rectangle {
                    id: row

                    required property int index
                    readonly property var entry: Rules.entryAt(part.owner.filteredList, row.index)
                    readonly property bool isActive: !part.special && part.owner.activeIndex === row.index

                    width: ListView.view.width
                    height: part.rowHeight
                    radius: Foundation.borderRadiusSmall
                    color: row.isActive ? Theme.autocomplete.menuitemDefaultBackgroundActive
                         : part.hoverIndex === row.index ? Theme.autocomplete.menuitemDefaultBackgroundHover
                         : "transparent"

                    Behavior on color {
                        enabled: !Theme.reducedMotion

                        ColorAnimation { duration: 120 }
                    }

                    Text {
                        x: Foundation.spacingXsmall
                        width: row.width - 2 * Foundation.spacingXsmall
                        anchors.verticalCenter: parent.verticalCenter
                        text: part.owner.markup(row.entry)
                        textFormat: Text.StyledText
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: part.owner.fontPixelSize
                        color: row.isActive ? Theme.autocomplete.menuitemDefaultTextActive
                                            : Theme.autocomplete.menuitemDefaultTextEnabled
                    }
                }

                // Hovering tones the row under the pointer and never scrolls.
                HoverHandler {
                    id: rowHover

                    cursorShape: Qt.PointingHandCursor
                    onPointChanged: part.hoverIndex = part.rowAt(rowHover.point.position.x, rowHover.point.position.y)
                    onHoveredChanged: {
                        if (!rowHover.hovered)
                            part.hoverIndex = -1
                    }
                }

                // Only a real move takes the highlight: a list that opens under
                // a resting pointer keeps the row the keys gave it.
                AnchorWatch {
                    target: view
                    hoverEnabled: true
                    onMoved: (position) => {
                        const index = part.rowAt(position.x, position.y)
                        if (index >= 0)
                            part.owner.activeIndex = index
                    }
                }

                TapHandler {
                    onTapped: (eventPoint) => {
                        const index = part.rowAt(eventPoint.position.x, eventPoint.position.y)
                        if (index >= 0 && index < part.count && !part.special && !part.inert)
                            part.owner.pick(Rules.entryAt(part.owner.filteredList, index))
                    }
                }
            }

            // Most lists never load nor run empty: both rows are made on first need.
            FieldPart {
                source: "qrc:/qt/qml/Kyrane/Core/Autocomplete/private/AutocompleteLoadingRow.qml"
                parentItem: listBody
                owner: part.owner
                active: part.owner.loading
            }

            FieldPart {
                id: emptyRow

                source: "qrc:/qt/qml/Kyrane/Core/Autocomplete/private/AutocompleteEmptyRow.qml"
                parentItem: listBody
                owner: part
                active: part.showEmpty
            }
        }
    }
}
