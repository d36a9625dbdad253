import QtQuick
import QtQuick.Dialogs
import Kyrane.Core
import Kyrane.Gallery.Kit

// Loads, previews, applies and unloads icon packs, all through the Icons registry; the
// gallery window records what should survive a restart.
Story {
    id: featureStory

    property string selectedPackId: Icons.builtinPack.id
    readonly property var selectedPack: {
        const packs = Icons.packs
        const index = GlyphCatalog.indexOfPack(packs, featureStory.selectedPackId)
        return packs[index >= 0 ? index : 0]
    }
    property string message: ""
    property bool failed: false
    readonly property url samplePack: Qt.resolvedUrl("samples/studio.kyiconpack")
    readonly property var previewKeys: ["ribbon/paste", "ribbon/picture", "ribbon/table", "input/search"]

    function showResult(result) {
        featureStory.failed = !result.ok
        featureStory.message = result.ok ? I18n.t("case.icon.packs.done") : result.message
    }

    function loadPath(path) {
        Icons.loadPack(path)
    }

    function loadSample() {
        Icons.loadPack(String(featureStory.samplePack))
    }

    function applySelected() {
        featureStory.showResult(Icons.usePack(featureStory.selectedPack.id))
    }

    function useDefault() {
        featureStory.showResult(Icons.usePack(Icons.builtinPack.id))
    }

    function unloadSelected() {
        featureStory.showResult(Icons.unloadPack(featureStory.selectedPack.id))
    }

    function removeFolder(index) {
        const paths = Icons.searchPaths.slice()
        paths.splice(index, 1)
        Icons.searchPaths = paths
    }

    function addFolder(folder) {
        Icons.autoDiscover = true
        const paths = Icons.searchPaths
        if (paths.indexOf(folder) < 0)
            Icons.searchPaths = paths.concat([folder])
        else
            Icons.rescan()
    }

    docs: I18n.t("docs.icon.packs")
    code: () => [
        "// " + I18n.t("case.icon.packs.codeLoad"),
        "Icons.loadPack(\"file:///path/to/studio.kyiconpack\")",
        "// " + I18n.t("case.icon.packs.codeApply"),
        "Icons.usePack(" + JSON.stringify(featureStory.selectedPack.id) + ")",
        "KyIcon { source: Icons.ribbonPaste }",
        "KyRibbonButton { text: \"Paste\"; icon.source: Icons.ribbonPaste }",
        "// " + I18n.t("case.icon.packs.codeExplicit"),
        "KyIcon { source: Icons.resolve(\"ribbon/paste\", " + JSON.stringify(featureStory.selectedPack.id) + ") }"
    ].join("\n")

    Connections {
        target: Icons

        function onPackLoaded(packId) {
            featureStory.selectedPackId = packId
            featureStory.failed = false
            featureStory.message = I18n.format("case.icon.packs.loaded", packId)
        }

        function onPackFailed(source, error) {
            featureStory.failed = true
            featureStory.message = error.message
        }

        function onPackUnloaded(packId) {
            if (packId === featureStory.selectedPackId)
                featureStory.selectedPackId = Icons.builtinPack.id
        }

        function onScanFinished(report) {
            featureStory.failed = report.failures.length > 0
            featureStory.message = I18n.format("case.icon.packs.scanResult", report.loaded, report.failures.length)
        }
    }

    FileDialog {
        id: fileDialog

        title: I18n.t("case.icon.packs.open")
        nameFilters: ["Kyrane icon pack (*.kyiconpack)"]
        onAccepted: {
            const url = String(fileDialog.selectedFile)
            pathField.text = url
            featureStory.loadPath(url)
        }
    }

    FolderDialog {
        id: folderDialog

        title: I18n.t("case.icon.packs.addFolder")
        onAccepted: featureStory.addFolder(String(folderDialog.selectedFolder))
    }

    Column {
        id: page

        width: featureStory.width
        spacing: 20

        Flow {
            width: page.width
            spacing: 8

            GalleryTextField {
                id: pathField

                objectName: "icon-pack-path"
                width: Math.min(380, page.width)
                placeholderText: I18n.t("case.icon.packs.path")
                Accessible.name: I18n.t("case.icon.packs.path")
            }
            KyButton {
                objectName: "icon-pack-load"
                text: I18n.t("case.icon.packs.load")
                onClicked: featureStory.loadPath(pathField.text)
            }
            KyButton {
                objectName: "icon-pack-open"
                text: I18n.t("case.icon.packs.open")
                onClicked: fileDialog.open()
            }
            KyButton {
                objectName: "icon-pack-demo"
                text: I18n.t("case.icon.packs.demo")
                onClicked: featureStory.loadSample()
            }
        }

        Text {
            text: I18n.t("case.icon.packs.folders")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: Theme.semantic.textDefault
        }

        Repeater {
            model: Icons.searchPaths

            Row {
                id: folderRow

                required property var modelData
                required property int index

                objectName: "icon-pack-folder-" + folderRow.index
                width: parent ? parent.width : 0
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(100, folderRow.width - 96)
                    wrapMode: Text.WrapAnywhere
                    text: String(folderRow.modelData)
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.semantic.textSubtle
                }
                KyButton {
                    objectName: "icon-pack-remove-folder"
                    anchors.verticalCenter: parent.verticalCenter
                    text: I18n.t("case.icon.packs.removeFolder")
                    // The page document is not bound, so this delegate reads the story by its id.
                    // qmllint disable unqualified
                    onClicked: featureStory.removeFolder(folderRow.index)
                    // qmllint enable unqualified
                }
            }
        }

        Flow {
            width: page.width
            spacing: 8

            KyButton {
                objectName: "icon-pack-add-folder"
                text: I18n.t("case.icon.packs.addFolder")
                onClicked: folderDialog.open()
            }
            KyButton {
                objectName: "icon-pack-rescan"
                text: I18n.t("case.icon.packs.rescan")
                loading: Icons.scanning
                onClicked: Icons.rescan()
            }
        }

        Text {
            text: I18n.t("case.icon.packs.installed")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: Theme.semantic.textDefault
        }

        Flow {
            width: page.width
            spacing: 8

            GallerySelect {
                objectName: "icon-pack-select"
                width: 260
                model: Icons.packs.map(GlyphCatalog.packListEntry)
                currentIndex: Math.max(0, GlyphCatalog.indexOfPack(Icons.packs, featureStory.selectedPackId))
                Accessible.name: I18n.t("case.icon.packs.installed")
                onActivated: function(index) { featureStory.selectedPackId = Icons.packs[index].id }
            }
            KyButton {
                objectName: "icon-pack-apply"
                variant: "primary"
                text: I18n.t("case.icon.packs.apply")
                onClicked: featureStory.applySelected()
            }
            KyButton {
                objectName: "icon-pack-reset"
                text: I18n.t("case.icon.packs.reset")
                onClicked: featureStory.useDefault()
            }
            KyButton {
                objectName: "icon-pack-unload"
                text: I18n.t("case.icon.packs.unload")
                disabled: featureStory.selectedPack.builtin === true
                onClicked: featureStory.unloadSelected()
            }
        }

        Text {
            objectName: "icon-pack-metadata"
            width: page.width
            wrapMode: Text.WordWrap
            text: I18n.format("case.icon.packs.metadata", featureStory.selectedPack.publisher,
                              featureStory.selectedPack.license,
                              featureStory.selectedPack.productId ? featureStory.selectedPack.productId : "—",
                              Icons.activePack)
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.semantic.textSubtle
        }

        Flow {
            width: page.width
            spacing: 24

            Column {
                spacing: 12

                Text {
                    text: I18n.t("case.icon.packs.preview")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.semantic.textDefault
                }
                Row {
                    objectName: "icon-pack-preview"
                    spacing: 20

                    Repeater {
                        model: featureStory.previewKeys

                        KyIcon {
                            required property string modelData

                            objectName: "icon-pack-preview-" + modelData
                            size: "xxxxlarge"
                            // The page document is not bound, so this delegate reads the story by its id.
                            // qmllint disable unqualified
                            source: Icons.resolve(modelData, featureStory.selectedPack.id)
                            // qmllint enable unqualified
                        }
                    }
                }
            }

            Column {
                spacing: 12

                Text {
                    text: I18n.t("case.icon.packs.activePreview")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.semantic.textDefault
                }
                // The glyph properties as existing ribbon code reads them: they follow the active pack.
                KyRibbonGroup {
                    objectName: "icon-pack-ribbon"
                    groupId: "icons"
                    title: "Icons.ribbon*"

                    KyRibbonButton { commandId: "paste"; text: "Paste"; icon.source: Icons.ribbonPaste }
                    KyRibbonButton { commandId: "picture"; text: "Picture"; icon.source: Icons.ribbonPicture }
                    KyRibbonButton { commandId: "table"; text: "Table"; icon.source: Icons.ribbonTable }
                }
            }
        }

        Text {
            objectName: "icon-pack-status"
            visible: featureStory.message !== ""
            width: page.width
            wrapMode: Text.WordWrap
            text: featureStory.message
            font.family: Theme.fontFamily
            font.pixelSize: 13
            color: featureStory.failed ? Theme.semantic.textError : Theme.semantic.textDefault
        }
    }
}
