import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "CardCode.js" as CardCode

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string cardTitle: I18n.t("sample.report")
        property bool collapsible: false
        property bool active: true
        property bool showFooter: true
        property bool backdrop: false
        property bool showIcon: true
    }
    controls: [
        { name: "cardTitle", type: "text" },
        { name: "collapsible", type: "bool" },
        { name: "active", type: "bool" },
        { name: "showFooter", type: "bool" },
        { name: "backdrop", type: "bool" },
        { name: "showIcon", type: "bool" }
    ]
    imports: [I18n.t("imports.card.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.card.overview")
    code: () => Snippet.qml("KyCard", {
        width: 360,
        cardTitle: storyArgs.cardTitle,
        collapsible: PageFamily.whenTrue(storyArgs.collapsible),
        active: PageFamily.whenFalse(storyArgs.active),
        showFooter: PageFamily.whenFalse(storyArgs.showFooter),
        backdrop: PageFamily.whenTrue(storyArgs.backdrop),
        showIcon: PageFamily.whenFalse(storyArgs.showIcon),
        icon: Snippet.raw("Icons.pdfViewerDocument"),
        footer: Snippet.raw("KyButton { text: " + JSON.stringify(I18n.t("sample.open"))
                            + "; size: \"small\"; variant: \"primary\" }")
    }, CardCode.bodyLine(I18n.t("sample.cardBody")))

    KyCard {
        objectName: "subject"
        width: 360
        cardTitle: storyArgs.cardTitle
        collapsible: storyArgs.collapsible
        active: storyArgs.active
        showFooter: storyArgs.showFooter
        backdrop: storyArgs.backdrop
        showIcon: storyArgs.showIcon
        icon: Icons.pdfViewerDocument
        footer: KyButton {
            text: I18n.t("sample.open")
            size: "small"
            variant: "primary"
        }

        CardBodyText {}
    }
}
