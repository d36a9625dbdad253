import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    component Body: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textDefault
    }

    // One section of the code text; `arrow` is a section property, appended to its title line.
    function panelLines(titleKey, bodyKey, extra) {
        return [
            "KyCollapsePanel {",
            "    title: " + JSON.stringify(I18n.t(titleKey)) + (extra || "") + (storyArgs.arrow ? "; arrow: true" : ""),
            "    " + Snippet.qml("Text", { text: I18n.t(bodyKey) }),
            "}"
        ]
    }

    args: QtObject {
        id: storyArgs

        property bool accordion: false
        property bool borderless: false
        property bool ghost: false
        property bool disabled: false
        property bool arrow: false
    }
    controls: [
        { name: "accordion", type: "bool" },
        { name: "borderless", type: "bool" },
        { name: "ghost", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "arrow", type: "bool" }
    ]
    imports: [I18n.t("imports.collapse.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.collapse.overview")
    code: () => Snippet.qml("KyCollapse", {
        accordion: PageFamily.whenTrue(storyArgs.accordion),
        borderless: PageFamily.whenTrue(storyArgs.borderless),
        ghost: PageFamily.whenTrue(storyArgs.ghost),
        disabled: PageFamily.whenTrue(storyArgs.disabled)
    }, story.panelLines("sample.collapse.shipping", "sample.collapse.shippingBody", "; active: true")
        .concat(story.panelLines("sample.collapse.returns", "sample.collapse.returnsBody"))
        .concat(story.panelLines("sample.collapse.payment", "sample.collapse.paymentBody"))
        .join("\n"))

    KyCollapse {
        objectName: "subject"
        accordion: storyArgs.accordion
        borderless: storyArgs.borderless
        ghost: storyArgs.ghost
        disabled: storyArgs.disabled

        KyCollapsePanel {
            objectName: "shipping"
            title: I18n.t("sample.collapse.shipping")
            active: true
            arrow: storyArgs.arrow
            Body { text: I18n.t("sample.collapse.shippingBody") }
        }
        KyCollapsePanel {
            objectName: "returns"
            title: I18n.t("sample.collapse.returns")
            arrow: storyArgs.arrow
            Body { text: I18n.t("sample.collapse.returnsBody") }
        }
        KyCollapsePanel {
            objectName: "payment"
            title: I18n.t("sample.collapse.payment")
            arrow: storyArgs.arrow
            Body { text: I18n.t("sample.collapse.paymentBody") }
        }
    }
}
