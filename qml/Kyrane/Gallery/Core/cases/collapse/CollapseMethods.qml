import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    component Body: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 14
        color: Theme.semantic.textDefault
    }

    code: () => [
        "KyCollapse { id: faq; width: 420; KyCollapsePanel { id: first; title: "
            + JSON.stringify(I18n.t("sample.collapse.shipping")) + "; "
            + Snippet.qml("Text", { text: I18n.t("sample.collapse.shippingBody") })
            + " } KyCollapsePanel { id: second; title: " + JSON.stringify(I18n.t("sample.collapse.returns")) + "; "
            + Snippet.qml("Text", { text: I18n.t("sample.collapse.returnsBody") }) + " } }",
        "",
        PageFamily.callLine("faq.openAll()", 21, I18n.t("sample.collapse.openAll")),
        PageFamily.callLine("faq.closeAll()", 21, I18n.t("sample.collapse.closeAll")),
        PageFamily.callLine("faq.openPanel(0)", 21, I18n.t("sample.collapse.openPanel")),
        PageFamily.callLine("faq.closePanel(0)", 21, I18n.t("sample.collapse.closePanel")),
        PageFamily.callLine("second.toggle()", 21, I18n.t("sample.collapse.toggle"))
    ].join("\n")

    Column {
        spacing: 24

        KyCollapse {
            id: faq

            objectName: "subject"
            width: 420

            KyCollapsePanel {
                id: first

                objectName: "first"
                title: I18n.t("sample.collapse.shipping")
                Body { text: I18n.t("sample.collapse.shippingBody") }
            }
            KyCollapsePanel {
                id: second

                objectName: "second"
                title: I18n.t("sample.collapse.returns")
                Body { text: I18n.t("sample.collapse.returnsBody") }
            }
        }
        Flow {
            width: 460
            spacing: 8

            MethodButton {
                objectName: "method-openAll"
                members: ["openAll"]
                text: "faq.openAll()"
                onClicked: faq.openAll()
            }
            MethodButton {
                objectName: "method-closeAll"
                members: ["closeAll"]
                text: "faq.closeAll()"
                onClicked: faq.closeAll()
            }
            MethodButton {
                objectName: "method-openPanel"
                members: ["openPanel"]
                text: "faq.openPanel(0)"
                onClicked: faq.openPanel(0)
            }
            MethodButton {
                objectName: "method-closePanel"
                members: ["closePanel"]
                text: "faq.closePanel(0)"
                onClicked: faq.closePanel(0)
            }
            MethodButton {
                objectName: "method-toggle"
                members: ["toggle"]
                text: "second.toggle()"
                onClicked: second.toggle()
            }
        }
        ReadBackLine {
            objectName: "readback"
            terms: [["first.active", first.active], ["second.active", second.active]]
        }
    }
}
