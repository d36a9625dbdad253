pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Popup
import Kyrane.Core.Templates
import Kyrane.Core.Select

// The list under the box, made the first time it opens. Keyboard focus stays
// in the box; one hover watcher and one tap handler serve every row, and the
// rows are plain native items made only for the rows in view.
Item {
    id: part

    required property KySelect owner
    readonly property var rows: SelectSupport.visibleRows(part.owner, part.owner.hide, part.owner.__typed,
                                                          part.owner.__editable)
    readonly property bool showEmpty: !part.owner.loading && (part.owner.empty || part.rows.length === 0)
    readonly property real rowHeight: part.owner.controlHeight
    readonly property real pad: Foundation.spacing3xsmall
    // A field that turns disabled or read-only takes no more picks: its list goes.
    readonly property bool locked: part.owner.disabled || part.owner.readonly
    readonly property alias popup: popup
    readonly property alias view: view
    property alias grow: growing.yScale
    // The list grows in from the box's edge; the whole surface follows.
    readonly property Scale growScale: SelectGrow {
        id: growing

        popup: part.popup
    }

    function open() {
        popup.open()
    }

    function close() {
        popup.close()
    }

    function showRow(index) {
        view.showRow(index)
    }

    onLockedChanged: {
        if (part.locked)
            popup.close()
    }

    KyAnchoredPopup {
        id: popup

        objectName: "selectList"
        anchor: part.owner.__box
        matchWidth: true
        gap: Foundation.spacing3xsmall
        // Presses on the box are the box's own: it toggles the list itself.
        closePolicy: T.Popup.CloseOnPressOutsideParent
        padding: part.pad
        enter: Theme.reducedMotion ? null : growIn

        onVisibleChanged: {
            part.owner.__open = popup.visible
            if (!popup.visible)
                SelectSupport.closed(part.owner)
        }

        Item {
            id: listBody

            implicitWidth: part.owner.__box.width - 2 * part.pad
            implicitHeight: part.owner.loading ? part.rowHeight
                          : part.showEmpty ? (emptyState.item ? emptyState.item.implicitHeight : 0)
                          : Math.min(300 - 2 * part.pad, view.contentHeight)

            SelectRows {
                id: view

                objectName: "selectRows"
                anchors.fill: parent
                visible: !part.owner.loading && !part.showEmpty
                owner: part.owner
                rows: part.rows
                rowHeight: part.rowHeight
                rowRadius: Foundation.borderRadiusSmall
                textPadding: part.owner.sidePadding
                font.family: Theme.fontFamily
                font.pixelSize: part.owner.fontPixelSize
                highlightColor: Theme.semantic.backgroundBold
                pickedColor: Theme.semantic.backgroundBrandDefault
                textColor: Theme.semantic.textDefault
                disabledTextColor: Theme.semantic.textSubtlest
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Accessible.role: Accessible.List

                // Only a real move takes the highlight: a list that opens under
                // a resting pointer keeps the row the keys gave it.
                AnchorWatch {
                    target: view
                    hoverEnabled: true
                    onMoved: (position) => SelectSupport.hoverRow(part.owner, view.indexAt(position.x + view.contentX,
                                                                                         position.y + view.contentY))
                }

                TapHandler {
                    onTapped: (eventPoint) => SelectSupport.pressRow(part.owner, view.indexAt(eventPoint.position.x + view.contentX,
                                                                                           eventPoint.position.y + view.contentY))
                }
            }

            // Most lists never load nor run empty: both rows are made on first need.
            FieldPart {
                source: "qrc:/qt/qml/Kyrane/Core/Select/private/SelectLoadingRow.qml"
                parentItem: listBody
                owner: part.owner
                active: part.owner.loading
            }

            FieldPart {
                id: emptyState

                source: "qrc:/qt/qml/Kyrane/Core/Select/private/SelectEmptyRow.qml"
                parentItem: listBody
                owner: part
                active: part.showEmpty
            }
        }
    }

    Transition {
        id: growIn

        NumberAnimation {
            target: part
            property: "grow"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
    }
}
