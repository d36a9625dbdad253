pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kyrane.Core.Theme
import Kyrane.Core.Icon

Item {
    id: control

    default property alias content: body.data
    property alias cover: coverSlot.data
    property alias header: headerSlot.data
    property alias headerActions: actionsSlot.data
    property alias footer: footerSlot.data
    property string cardTitle: ""
    property bool collapsible: false
    property bool active: true
    property bool showCover: coverSlot.children.length > 0
    property bool showFooter: true
    property bool backdrop: false
    property bool showBackdrop: false
    property bool showScrollBar: true
    property url icon
    property bool showIcon: String(control.icon) !== ""
    property int openDelay: 0
    property int closeDelay: 0

    readonly property bool hasCover: control.showCover && coverSlot.children.length > 0
    readonly property bool hasHeader: headerSlot.children.length > 0 || control.cardTitle !== ""
                                      || control.showIcon || actionsSlot.children.length > 0
                                      || control.collapsible
    readonly property bool hasFooter: control.showFooter && footerSlot.children.length > 0
    readonly property bool lifted: control.backdrop || control.showBackdrop
    readonly property real bodyHeight: control.active ? body.childrenRect.height + 2 * Foundation.spacingSmall : 0
    // A part hidden with the card (or an ancestor) counts 0: `visible` is the effective visibility.
    readonly property real chromeHeight: (coverSlot.visible ? coverSlot.height : 0)
                                         + (headerRow.visible ? headerRow.height : 0)
                                         + (footerRow.visible ? footerRow.height : 0)

    signal toggled(bool active)

    function toggle() {
        if (control.collapsible)
            control.queue(!control.active)
    }

    function expand() {
        control.queue(true)
    }

    function collapse() {
        control.queue(false)
    }

    // The last request wins: a delay restarts the wait, no delay drops any waiting request.
    function queue(next) {
        // The timer keeps a bool, which undefined cannot be assigned to.
        pending.next = !!next
        if ((next ? control.openDelay : control.closeDelay) > 0) {
            pending.restart()
        } else {
            pending.stop()
            control.apply(next)
        }
    }

    // A host may pass 1 or 0: compared as the state it stands for, so a request
    // for the state the card already has changes nothing and reports nothing.
    function apply(next) {
        const value = Boolean(next)
        if (control.active === value)
            return
        control.active = value
        control.toggled(value)
    }

    implicitWidth: 320
    implicitHeight: control.chromeHeight + control.bodyHeight

    Accessible.role: Accessible.Grouping
    Accessible.name: control.cardTitle !== "" ? control.cardTitle : "Card"

    // An item made with the card as its parent (createObject(card)) joins the body
    // like a declared one, instead of lying over the header.
    onChildrenChanged: {
        const strays = []
        for (let i = 0; i < control.children.length; ++i) {
            const child = control.children[i]
            if (child !== shadowLayer && child !== frame)
                strays.push(child)
        }
        for (const item of strays)
            item.parent = body
    }

    Timer {
        id: pending

        property bool next: true

        objectName: "card-pending"
        interval: Math.max(1, pending.next ? control.openDelay : control.closeDelay)
        onTriggered: control.apply(pending.next)
    }

    Item {
        id: shadowLayer

        z: -1

        Repeater {
            model: control.lifted ? 3 : 0

            Rectangle {
                required property int index

                objectName: "card-shadow-" + index
                z: -1
                x: 1 + index
                y: 1 + index
                width: frame.width
                height: frame.height
                radius: Foundation.borderRadiusSmall + index
                color: Theme.semantic.borderDefault
                opacity: 0.12 - 0.03 * index
            }
        }
    }

    Rectangle {
        id: frame

        objectName: "card-frame"
        anchors.fill: parent
        radius: Foundation.borderRadiusSmall
        color: Theme.card.containerBackgroundEnabled
        border.width: 1
        border.color: Theme.card.containerBorderEnabled
        clip: true

        // Parts stacked by bindings rather than a Column, whose positions settle only at the
        // next polish: sizes and places are current as soon as a member changes.
        Item {
            width: frame.width

            // Reads only its children's vertical extents: widths bound to the slot would loop back.
            Item {
                id: coverSlot

                objectName: "card-cover"
                width: parent.width
                height: {
                    let bottom = 0
                    const items = coverSlot.children
                    for (let i = 0; i < items.length; ++i)
                        bottom = Math.max(bottom, items[i].y + items[i].height)
                    return bottom
                }
                visible: control.hasCover
            }

            Item {
                id: headerRow

                objectName: "card-header"
                y: coverSlot.visible ? coverSlot.height : 0
                width: parent.width
                height: Math.max(Foundation.componentLarge, headerContent.height + 2 * Foundation.spacing2xsmall)
                visible: control.hasHeader

                // Chevron, title area and actions, each centred vertically, 6 apart.
                Item {
                    id: headerContent

                    readonly property bool actionsHeld: actionsSlot.children.length > 0

                    x: Foundation.spacingSmall
                    width: headerRow.width - 2 * Foundation.spacingSmall
                    height: Math.max(control.collapsible ? 16 : 0, titleArea.height,
                                     headerContent.actionsHeld ? actionsSlot.height : 0)
                    anchors.verticalCenter: parent.verticalCenter

                    KyIcon {
                        id: chevron

                        objectName: "card-chevron"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: control.collapsible
                        source: Icons.navAngleDown
                        size: "medium"
                        color: Theme.card.headerIconEnabled
                        selectable: true
                        accessibleName: control.active ? qsTr("Collapse") : qsTr("Expand")
                        rotation: control.active ? 0 : 180
                        onSelected: control.toggle()
                    }

                    Item {
                        id: titleArea

                        readonly property bool headerHeld: headerSlot.children.length > 0
                        readonly property bool iconShown: control.showIcon && String(control.icon) !== ""

                        objectName: "card-title-area"
                        anchors.verticalCenter: parent.verticalCenter
                        x: control.collapsible ? 16 + Foundation.spacing2xsmall : 0
                        width: Math.max(0, headerContent.width - titleArea.x
                                        - (headerContent.actionsHeld ? actionsSlot.width + Foundation.spacing2xsmall : 0))
                        height: Math.max(headerSlot.height,
                                         titleArea.iconShown ? 14 : 0,
                                         control.cardTitle !== "" ? titleText.implicitHeight : 0)

                        Item {
                            id: headerSlot

                            objectName: "card-header-slot"
                            width: titleArea.width
                            height: headerSlot.childrenRect.height
                            visible: titleArea.headerHeld
                        }

                        Row {
                            objectName: "card-title-row"
                            anchors.verticalCenter: parent.verticalCenter
                            width: titleArea.width
                            spacing: Foundation.spacing2xsmall
                            visible: !titleArea.headerHeld

                            KyIcon {
                                objectName: "card-title-icon"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: titleArea.iconShown
                                // Named beside the host's document, not the card's.
                                source: Qt.resolvedUrl(control.icon, control)
                                size: "small"
                                color: Theme.card.headerIconEnabled
                            }

                            Text {
                                id: titleText

                                objectName: "card-title"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: control.cardTitle !== ""
                                width: Math.max(0, titleArea.width - (titleArea.iconShown ? 14 + Foundation.spacing2xsmall : 0))
                                text: control.cardTitle
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.bold: true
                                color: Theme.card.headerTextEnabled
                            }
                        }
                    }

                    Item {
                        id: actionsSlot

                        objectName: "card-actions"
                        anchors.verticalCenter: parent.verticalCenter
                        x: headerContent.width - actionsSlot.width
                        width: actionsSlot.childrenRect.width
                        height: actionsSlot.childrenRect.height
                        visible: headerContent.actionsHeld
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    y: parent.height - 1
                    color: Theme.card.bodyBorderEnabled
                }
            }

            Item {
                id: bodyFrame

                objectName: "card-body-area"
                y: headerRow.y + (headerRow.visible ? headerRow.height : 0)
                width: parent.width
                height: Math.max(0, Math.min(control.bodyHeight, control.height - control.chromeHeight))
                clip: true
                // Folded, the body is hidden, not only cut to nothing: its items leave the Tab
                // chain, and one that holds the focus hands it to the chevron.
                visible: control.active

                onVisibleChanged: {
                    if (bodyFrame.visible || control.active || !chevron.visible)
                        return
                    for (let item = control.Window.activeFocusItem; item; item = item.parent) {
                        if (item === bodyFrame) {
                            chevron.forceActiveFocus(Qt.OtherFocusReason)
                            return
                        }
                    }
                }

                Flickable {
                    id: scroller

                    readonly property bool overflows: scroller.contentHeight > scroller.height

                    objectName: "card-scroller"
                    anchors.fill: parent
                    contentWidth: scroller.width
                    contentHeight: body.height + 2 * Foundation.spacingSmall
                    interactive: control.showScrollBar && scroller.overflows
                    boundsBehavior: Flickable.StopAtBounds

                    // A body that can no longer scroll shows its top: nothing would bring it back.
                    onInteractiveChanged: {
                        if (!scroller.interactive)
                            scroller.contentY = 0
                    }

                    Item {
                        id: body

                        objectName: "card-body"
                        x: Foundation.spacingSmall
                        y: Foundation.spacingSmall
                        width: bodyFrame.width - 2 * Foundation.spacingSmall
                        height: body.childrenRect.height
                    }

                    T.ScrollBar.vertical: T.ScrollBar {
                        objectName: "card-scroll-bar"
                        policy: T.ScrollBar.AsNeeded
                        visible: control.showScrollBar && scroller.overflows
                        implicitWidth: 6
                        contentItem: Rectangle {
                            implicitWidth: 6
                            radius: 3
                            color: Theme.semantic.borderBold
                            opacity: 0.6
                        }
                    }
                }
            }

            Item {
                id: footerRow

                objectName: "card-footer"
                y: bodyFrame.y + bodyFrame.height
                width: parent.width
                height: footerSlot.height + 2 * Foundation.spacing2xsmall + 1
                visible: control.hasFooter

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.card.bodyBorderEnabled
                }

                Item {
                    id: footerSlot

                    objectName: "card-footer-slot"
                    x: Foundation.spacingSmall
                    y: 1 + Foundation.spacing2xsmall
                    width: footerRow.width - 2 * Foundation.spacingSmall
                    height: footerSlot.childrenRect.height
                }
            }
        }
    }
}
