import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "RibbonCode.js" as RibbonCode

Story {
    id: story

    readonly property alias ribbonControl: ribbon

    code: () => RibbonCode.ribbonCode(["width: 760"], RibbonCode.columnsTabs, (key) => I18n.t(key))

    component Command: KyRibbonButton {
        property string key
        commandId: key
        text: I18n.t("sample.ribbon." + key)
    }

    Column {
        spacing: 12

        KyRibbon {
            id: ribbon

            objectName: "subject"
            // The story's width once it has one, never more than 760.
            width: story.width > 0 && story.width < 760 ? story.width : 760
            collapseLabel: I18n.t("sample.ribbon.collapse")
            expandLabel: I18n.t("sample.ribbon.expand")
            onCommandTriggered: (detail) => output.log("commandTriggered " + JSON.stringify(detail))

            KyRibbonTab {
                tabId: "home"
                title: I18n.t("sample.ribbon.home")

                KyRibbonGroup {
                    title: I18n.t("sample.ribbon.clipboard")
                    Command { key: "paste"; imageSource: Icons.ribbonPaste }
                    KyRibbonColumn {
                        Command { key: "cut"; icon.source: Icons.ribbonCut }
                        Command { key: "copy"; icon.source: Icons.ribbonCopy }
                        Command { key: "formatPainter"; icon.source: Icons.ribbonFormatPainter }
                    }
                }
                KyRibbonGroup {
                    title: I18n.t("sample.ribbon.font")
                    KyRibbonColumn {
                        Command { key: "bold"; checkable: true }
                        Command { key: "italic"; checkable: true }
                        Command { key: "underline"; checkable: true }
                    }
                }
                KyRibbonGroup {
                    title: I18n.t("sample.ribbon.insert")
                    Command { key: "picture"; imageSource: Icons.ribbonPicture }
                    Command { key: "table"; imageSource: Icons.ribbonTable }
                    Command { key: "comment"; icon.source: Icons.ribbonComment }
                }
            }
        }
        ConsoleBox {
            id: output

            objectName: "output"
            width: ribbon.width
        }
    }
}
