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

    function panelLines(id, titleKey, bodyKey) {
        return [
            "    KyCollapsePanel {",
            "        id: " + id,
            "        title: " + JSON.stringify(I18n.t(titleKey)),
            "        onChanged: (detail) => " + PageFamily.logExpr("sample.collapse.changedLog", id + ".title", "detail.active"),
            "        " + Snippet.qml("Text", { text: I18n.t(bodyKey) }),
            "    }"
        ]
    }

    code: () => ["KyCollapse {", "    width: 420"]
        .concat(story.panelLines("shipping", "sample.collapse.shipping", "sample.collapse.shippingBody"))
        .concat(story.panelLines("returns", "sample.collapse.returns", "sample.collapse.returnsBody"))
        .concat(["}"])
        .join("\n")

    Column {
        spacing: 12

        KyCollapse {
            objectName: "subject"
            width: 420

            KyCollapsePanel {
                id: shipping

                objectName: "shipping"
                title: I18n.t("sample.collapse.shipping")
                onChanged: (detail) => output.log(I18n.format("sample.collapse.changedLog", shipping.title, detail.active))
                Body { text: I18n.t("sample.collapse.shippingBody") }
            }
            KyCollapsePanel {
                id: returns

                objectName: "returns"
                title: I18n.t("sample.collapse.returns")
                onChanged: (detail) => output.log(I18n.format("sample.collapse.changedLog", returns.title, detail.active))
                Body { text: I18n.t("sample.collapse.returnsBody") }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
