pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var frames: [
        { id: "header-content", header: true, siderStart: false, siderEnd: false, footer: false },
        { id: "sider-content", header: false, siderStart: true, siderEnd: false, footer: false },
        { id: "header-sider-content-footer", header: true, siderStart: true, siderEnd: false, footer: true },
        { id: "dual-sider", header: true, siderStart: true, siderEnd: true, footer: true }
    ]

    function frameSnippet(f) {
        const lines = ["KyLayout {", "    anchors.fill: parent"]
        if (f.header)
            lines.push("    KyLayoutHeader { … }")
        if (f.siderStart)
            lines.push("    KyLayoutSider { … }")
        lines.push("    KyLayoutContent { … }")
        if (f.siderEnd)
            lines.push("    KyLayoutSider { position: \"end\"; … }")
        if (f.footer)
            lines.push("    KyLayoutFooter { … }")
        lines.push("}")
        return lines.join("\n")
    }

    code: () => story.frames.map(f => "// " + f.id + "\n" + story.frameSnippet(f)).join("\n\n")

    Grid {
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: story.frames

            Rectangle {
                id: frame

                required property var modelData

                objectName: "frame-" + frame.modelData.id
                width: 280
                height: 180
                color: "transparent"
                border.width: 1
                border.color: Theme.semantic.borderBold

                KyLayout {
                    anchors.fill: parent
                    anchors.margins: 1

                    KyLayoutHeader {
                        objectName: "header"
                        visible: frame.modelData.header
                        size: "small"
                        kind: frame.modelData.header ? "header" : ""
                        LayoutBand { label: I18n.t("sample.header"); tone: "brand" }
                    }
                    KyLayoutSider {
                        objectName: "siderStart"
                        visible: frame.modelData.siderStart
                        size: "small"
                        kind: frame.modelData.siderStart ? "sider" : ""
                        LayoutBand { label: I18n.t("sample.sider"); tone: "bold" }
                    }
                    KyLayoutContent {
                        objectName: "content"
                        LayoutBand { label: I18n.t("sample.content") }
                    }
                    KyLayoutSider {
                        objectName: "siderEnd"
                        visible: frame.modelData.siderEnd
                        position: "end"
                        size: "small"
                        kind: frame.modelData.siderEnd ? "sider" : ""
                        LayoutBand { label: I18n.t("sample.sider"); tone: "bold" }
                    }
                    KyLayoutFooter {
                        objectName: "footer"
                        visible: frame.modelData.footer
                        size: "small"
                        kind: frame.modelData.footer ? "footer" : ""
                        LayoutBand { label: I18n.t("sample.footer"); tone: "bolder" }
                    }
                }
            }
        }
    }
}
