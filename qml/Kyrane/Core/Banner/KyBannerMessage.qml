import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon
import Kyrane.Core.Templates

// A page-wide notice in the page's own layout: a status colour, an optional
// glyph, a header over a message, the host's items and an optional close icon.
Rectangle {
    id: control

    default property alias content: contentColumn.data
    property alias footer: footerRow.data
    property string variant: "info"
    property string header: ""
    property string message: ""
    property bool showIcon: false
    property url neutralIcon
    property bool closable: false

    readonly property string tokenVariant: control.variant === "info" ? "informational" : control.variant
    readonly property bool iconShown: control.showIcon
                                      && (control.variant !== "neutral" || String(control.neutralIcon) !== "")
    readonly property color textColor: control.tokenVariant === "success" ? Theme.banner.successTextEnabled
                                     : control.tokenVariant === "warning" ? Theme.banner.warningTextEnabled
                                     : control.tokenVariant === "error" ? Theme.banner.errorTextEnabled
                                     : control.tokenVariant === "neutral" ? Theme.banner.neutralTextEnabled
                                     : Theme.banner.informationalTextEnabled
    readonly property color iconColor: control.tokenVariant === "success" ? Theme.banner.successIconEnabled
                                     : control.tokenVariant === "warning" ? Theme.banner.warningIconEnabled
                                     : control.tokenVariant === "error" ? Theme.banner.errorIconEnabled
                                     : control.tokenVariant === "neutral" ? Theme.banner.neutralIconEnabled
                                     : Theme.banner.informationalIconEnabled
    readonly property url variantIcon: control.tokenVariant === "success" ? Icons.bannerSuccess
                                     : control.tokenVariant === "warning" ? Icons.bannerWarning
                                     : control.tokenVariant === "error" ? Icons.bannerError
                                     : control.tokenVariant === "neutral" ? control.neutralIcon
                                     : Icons.bannerInfo

    signal dismissed()

    implicitWidth: 480
    implicitHeight: Math.max(100, row.height + 2 * Foundation.spacingSmall)
    width: control.parent && control.parent.width > 0 ? control.parent.width : control.implicitWidth
    radius: Foundation.borderRadiusSmall
    color: control.tokenVariant === "success" ? Theme.banner.successBackgroundEnabled
         : control.tokenVariant === "warning" ? Theme.banner.warningBackgroundEnabled
         : control.tokenVariant === "error" ? Theme.banner.errorBackgroundEnabled
         : control.tokenVariant === "neutral" ? Theme.banner.neutralBackgroundEnabled
         : Theme.banner.informationalBackgroundEnabled
    border.width: 1
    border.color: control.tokenVariant === "success" ? Theme.banner.successBorderEnabled
                : control.tokenVariant === "warning" ? Theme.banner.warningBorderEnabled
                : control.tokenVariant === "error" ? Theme.banner.errorBorderEnabled
                : control.tokenVariant === "neutral" ? Theme.banner.neutralBorderEnabled
                : Theme.banner.informationalBorderEnabled

    // A property, not a child: the banner's children go to its content column.
    readonly property Item __row: Row {
        id: row

        objectName: "row"
        parent: control
        x: Foundation.spacingSmall
        y: Foundation.spacingSmall
        width: control.width - 2 * Foundation.spacingSmall
        spacing: Foundation.spacingXsmall

        KyIcon {
            id: glyph

            objectName: "glyph"
            visible: control.iconShown
            size: "xxxlarge"
            naturalAspect: control.variant === "neutral"
            // The host's neutral icon is named beside its document, not this one.
            source: Qt.resolvedUrl(control.variantIcon, control)
            color: control.iconColor
        }

        Column {
            id: group

            objectName: "group"
            width: row.width - (glyph.visible ? glyph.width + row.spacing : 0)
                   - (control.closable ? 18 + row.spacing : 0)
            spacing: Foundation.spacing2xsmall

            Column {
                width: group.width
                spacing: Foundation.spacing3xsmall

                Text {
                    objectName: "headerText"
                    width: group.width
                    visible: control.header !== ""
                    text: WrapText.breakable(control.header)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: control.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Medium
                }
                Text {
                    objectName: "messageText"
                    width: group.width
                    visible: control.message !== ""
                    text: WrapText.breakable(control.message)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: control.textColor
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                Column {
                    id: contentColumn

                    width: group.width
                    spacing: Foundation.spacing3xsmall
                }
            }

            Row {
                id: footerRow

                objectName: "footerRow"
                visible: footerRow.children.length > 0
                spacing: Foundation.spacing3xsmall
            }
        }

        KyIcon {
            objectName: "closeIcon"
            visible: control.closable
            source: Icons.bannerDismiss
            size: "large"
            selectable: true
            accessibleName: ""
            color: closeHover.hovered ? Theme.banner.closeableIconHover : Theme.banner.closeableIconEnabled
            onSelected: control.removeBanner()

            HoverHandler {
                id: closeHover
            }
        }
    }

    // The handler may remove the banner's row: a banner gone is hidden already.
    function removeBanner() {
        const self = control
        control.dismissed()
        self.visible = false
    }
}
