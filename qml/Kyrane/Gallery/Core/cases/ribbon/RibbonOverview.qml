import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "RibbonCode.js" as RibbonCode

Story {
    id: story

    readonly property alias ribbonControl: ribbon

    args: QtObject {
        id: storyArgs

        property bool collapsed: false
        property bool collapsible: true
        property bool disabled: false
        property int ribbonWidth: 760
    }
    controls: [
        { name: "collapsed", type: "bool" },
        { name: "collapsible", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "ribbonWidth", type: "number" }
    ]
    imports: ["import Kyrane.Core.Ribbon", I18n.t("imports.all")]
    docs: I18n.t("docs.ribbon.overview")
    code: () => RibbonCode.ribbonCode([
        "width: " + Math.max(140, storyArgs.ribbonWidth),
        "collapsed: " + storyArgs.collapsed,
        "collapsible: " + storyArgs.collapsible,
        "disabled: " + storyArgs.disabled,
        "onCommandTriggered: (detail) => console.log(JSON.stringify(detail))"
    ], RibbonCode.overviewTabs, (key) => I18n.t(key))

    component Command: KyRibbonButton {
        property string key
        commandId: key
        text: I18n.t("sample.ribbon." + key)
    }
    component Glyph: KyRibbonButton {
        property string key
        commandId: key
        tooltip: I18n.t("sample.ribbon." + key)
        width: 32
        checkable: true
    }

    Column {
        spacing: 12

        KyRibbon {
            id: ribbon

            objectName: "subject"
            width: Math.max(140, storyArgs.ribbonWidth)
            collapsed: storyArgs.collapsed
            collapsible: storyArgs.collapsible
            disabled: storyArgs.disabled
            collapseLabel: I18n.t("sample.ribbon.collapse")
            expandLabel: I18n.t("sample.ribbon.expand")
            onCommandTriggered: (detail) => output.log("commandTriggered " + JSON.stringify(detail))
            onCommandChecked: (detail) => output.log("commandChecked " + JSON.stringify(detail))
            onTabChanged: (detail) => output.log("tabChanged " + JSON.stringify(detail))
            onGroupRequested: (detail) => output.log("groupRequested " + JSON.stringify(detail))
            onCollapseToggled: (detail) => {
                storyArgs.collapsed = detail.collapsed
                output.log("collapseToggled " + JSON.stringify(detail))
            }

            KyRibbonTab {
                tabId: "home"
                title: I18n.t("sample.ribbon.home")

                KyRibbonGroup {
                    groupId: "clipboard"; title: I18n.t("sample.ribbon.clipboard"); launcherVisible: true
                    Command { key: "paste"; imageSource: Icons.ribbonPaste }
                    KyRibbonColumn {
                        Command { key: "cut"; icon.source: Icons.ribbonCut }
                        Command { key: "copy"; icon.source: Icons.ribbonCopy }
                        Command { key: "formatPainter"; icon.source: Icons.ribbonFormatPainter }
                    }
                }
                KyRibbonGroup {
                    groupId: "font"; title: I18n.t("sample.ribbon.font"); launcherVisible: true
                    KyRibbonColumn {
                        Row {
                            spacing: 0
                            Glyph { key: "bold"; icon.source: Icons.ribbonBold }
                            Glyph { key: "italic"; icon.source: Icons.ribbonItalic }
                            Glyph { key: "underline"; icon.source: Icons.ribbonUnderline }
                        }
                        Command { key: "fontColor"; icon.source: Icons.ribbonFontColor }
                        Command { key: "clearFormat"; icon.source: Icons.ribbonClearFormat }
                    }
                }
                KyRibbonGroup {
                    groupId: "paragraph"; title: I18n.t("sample.ribbon.paragraph"); launcherVisible: true
                    KyRibbonColumn {
                        Row {
                            spacing: 0
                            Glyph { key: "alignLeft"; icon.source: Icons.ribbonAlignLeft; checked: true; autoExclusive: true }
                            Glyph { key: "alignCenter"; icon.source: Icons.ribbonAlignCenter; autoExclusive: true }
                            Glyph { key: "alignRight"; icon.source: Icons.ribbonAlignRight; autoExclusive: true }
                        }
                        Command { key: "bullets"; icon.source: Icons.ribbonBullets; checkable: true }
                        Command { key: "numbering"; icon.source: Icons.ribbonNumbering; checkable: true }
                    }
                }
                KyRibbonGroup {
                    groupId: "insert"; title: I18n.t("sample.ribbon.insert")
                    Command { key: "table"; imageSource: Icons.ribbonTable }
                    Command { key: "picture"; imageSource: Icons.ribbonPicture }
                }
                KyRibbonGroup {
                    groupId: "editing"; title: I18n.t("sample.ribbon.editing")
                    KyRibbonColumn {
                        Command { key: "find"; icon.source: Icons.inputSearch }
                        Command { key: "replace"; icon.source: Icons.ribbonReplace }
                        Command { key: "selectAll"; icon.source: Icons.ribbonSelectAll }
                    }
                }
            }
            KyRibbonTab {
                tabId: "insert"
                title: I18n.t("sample.ribbon.insert")

                KyRibbonGroup {
                    groupId: "insert"; title: I18n.t("sample.ribbon.insert")
                    Command { key: "table"; imageSource: Icons.ribbonTable }
                    Command { key: "picture"; imageSource: Icons.ribbonPicture }
                    Command { key: "link"; icon.source: Icons.ribbonLink }
                    Command { key: "comment"; icon.source: Icons.ribbonComment }
                }
            }
            KyRibbonTab {
                tabId: "view"
                title: I18n.t("sample.ribbon.view")

                KyRibbonGroup {
                    groupId: "zoom"; title: I18n.t("sample.ribbon.zoom"); launcherVisible: true
                    Command { key: "zoomIn"; icon.source: Icons.pdfViewerZoomIn }
                    Command { key: "zoomOut"; icon.source: Icons.pdfViewerZoomOut }
                }
                KyRibbonGroup {
                    groupId: "display"; title: I18n.t("sample.ribbon.display")
                    KyRibbonColumn {
                        Command { key: "grid"; icon.source: Icons.ribbonGrid; checkable: true }
                        Command { key: "ruler"; icon.source: Icons.ribbonRuler; checkable: true; checked: true }
                    }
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
