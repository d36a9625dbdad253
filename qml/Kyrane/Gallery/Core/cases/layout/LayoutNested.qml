import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    code: () => [
        "KyLayout {",
        "    anchors.fill: parent",
        "    KyLayoutHeader { … }",
        "    KyLayoutSider { … }",
        "    KyLayoutContent {",
        "        KyLayout {",
        "            anchors.fill: parent",
        "            KyLayoutHeader { size: \"small\"; … }",
        "            KyLayoutContent { … }",
        "            KyLayoutSider { position: \"end\"; size: \"small\"; … }",
        "        }",
        "    }",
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
            objectName: "outer"
            anchors.fill: parent
            anchors.margins: 1

            KyLayoutHeader {
                objectName: "outerHeader"
                LayoutBand { label: I18n.t("sample.header"); tone: "brand" }
            }
            KyLayoutSider {
                objectName: "outerSider"
                size: "small"
                LayoutBand { label: I18n.t("sample.sider"); tone: "bold" }
            }
            KyLayoutContent {
                objectName: "outerContent"

                KyLayout {
                    objectName: "inner"
                    anchors.fill: parent

                    KyLayoutHeader {
                        objectName: "innerHeader"
                        size: "small"
                        LayoutBand { label: I18n.t("sample.header"); tone: "bolder" }
                    }
                    KyLayoutContent {
                        objectName: "innerContent"
                        LayoutBand { label: I18n.t("sample.content") }
                    }
                    KyLayoutSider {
                        objectName: "innerSider"
                        position: "end"
                        size: "small"
                        LayoutBand { label: I18n.t("sample.sider"); tone: "bold" }
                    }
                }
            }
        }
    }
}
