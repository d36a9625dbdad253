import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    // One section line: the type, the defined props as JSON literals, then the label's Text.
    function section(type, props, label) {
        const entries = []
        for (const name in props) {
            if (props[name] !== undefined)
                entries.push(name + ": " + JSON.stringify(props[name]))
        }
        entries.push("Text { text: " + JSON.stringify(label) + " }")
        return type + " { " + entries.join("; ") + " }"
    }

    args: QtObject {
        id: storyArgs

        property string headerSize: "medium"
        property string siderSize: "small"
        property string siderPosition: "start"
        property string footerSize: "small"
    }
    controls: [
        { name: "headerSize", type: "select", label: "header.size", options: ["small", "medium", "large"] },
        { name: "siderSize", type: "select", label: "sider.size", options: ["small", "medium", "large"] },
        { name: "siderPosition", type: "select", label: "sider.position", options: ["start", "end"] },
        { name: "footerSize", type: "select", label: "footer.size", options: ["small", "medium", "large"] }
    ]
    imports: [I18n.t("imports.layout.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.layout.overview")
    code: () => [
        "KyLayout {",
        "    anchors.fill: parent",
        "    " + story.section("KyLayoutHeader", { size: PageFamily.unlessDefault(storyArgs.headerSize, "medium") },
                               I18n.t("sample.header")),
        "    " + story.section("KyLayoutSider", {
            size: PageFamily.unlessDefault(storyArgs.siderSize, "medium"),
            position: PageFamily.unlessDefault(storyArgs.siderPosition, "start")
        }, I18n.t("sample.sider")),
        "    " + story.section("KyLayoutContent", {}, I18n.t("sample.content")),
        "    " + story.section("KyLayoutFooter", { size: PageFamily.unlessDefault(storyArgs.footerSize, "medium") },
                               I18n.t("sample.footer")),
        "}"
    ].join("\n")

    Rectangle {
        objectName: "frame"
        width: 480
        height: 300
        color: "transparent"
        border.width: 1
        border.color: Theme.semantic.borderBold

        KyLayout {
            objectName: "subject"
            anchors.fill: parent
            anchors.margins: 1

            KyLayoutHeader {
                objectName: "header"
                size: storyArgs.headerSize
                LayoutBand { label: I18n.t("sample.header"); tone: "brand" }
            }
            KyLayoutSider {
                objectName: "sider"
                size: storyArgs.siderSize
                position: storyArgs.siderPosition
                LayoutBand { label: I18n.t("sample.sider"); tone: "bold" }
            }
            KyLayoutContent {
                objectName: "content"
                LayoutBand { label: I18n.t("sample.content") }
            }
            KyLayoutFooter {
                objectName: "footer"
                size: storyArgs.footerSize
                LayoutBand { label: I18n.t("sample.footer"); tone: "bolder" }
            }
        }
    }
}
