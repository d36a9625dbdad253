import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property int fillMode: storyArgs.imageFillMode === "PreserveAspectCrop" ? Image.PreserveAspectCrop
                                  : storyArgs.imageFillMode === "Stretch" ? Image.Stretch
                                  : Image.PreserveAspectFit

    args: QtObject {
        id: storyArgs

        property bool disabled: false
        property int imageWidth: 40
        property int imageHeight: 32
        property string imageFillMode: "PreserveAspectFit"
    }
    controls: [
        { name: "disabled", type: "bool" },
        { name: "imageWidth", type: "number" },
        { name: "imageHeight", type: "number" },
        { name: "imageFillMode", type: "select", options: ["PreserveAspectFit", "PreserveAspectCrop", "Stretch"] }
    ]
    docs: I18n.t("docs.ribbon.images")
    code: () => [
        "KyRibbonButton {",
        "    commandId: \"picture\"; text: \"Picture\"",
        "    imageSource: Icons.ribbonPicture",
        "    imageWidth: " + storyArgs.imageWidth + "; imageHeight: " + storyArgs.imageHeight,
        "    imageFillMode: Image." + storyArgs.imageFillMode,
        "    disabled: " + storyArgs.disabled,
        "    onImageStatusChanged: console.log(imageStatus)",
        "    onTriggered: (detail) => console.log(JSON.stringify(detail))",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyRibbon {
            id: ribbon

            objectName: "subject"
            width: 620
            collapseLabel: I18n.t("sample.ribbon.collapse")
            expandLabel: I18n.t("sample.ribbon.expand")
            onCommandTriggered: (detail) => output.log("commandTriggered " + JSON.stringify(detail))

            KyRibbonTab {
                tabId: "images"
                title: I18n.t("sample.ribbon.images")

                KyRibbonGroup {
                    groupId: "images"
                    title: I18n.t("sample.ribbon.images")

                    KyRibbonButton {
                        id: picture

                        objectName: "picture"
                        commandId: "picture"
                        text: I18n.t("sample.ribbon.picture")
                        // The image wins over the icon.
                        icon.source: Icons.pdfViewerDocument
                        imageSource: Icons.ribbonPicture
                        imageWidth: storyArgs.imageWidth
                        imageHeight: storyArgs.imageHeight
                        imageFillMode: featureStory.fillMode
                        disabled: storyArgs.disabled
                        Component.onCompleted: featureStory.registersFeature(picture, ["imageSource", "imageWidth", "imageHeight", "imageFillMode", "disabled"])
                    }
                    KyRibbonButton {
                        id: portrait

                        objectName: "portrait"
                        commandId: "portrait"
                        text: I18n.t("sample.person")
                        imageSource: Qt.resolvedUrl("../avatar/portrait.svg")
                        imageWidth: storyArgs.imageWidth
                        imageHeight: storyArgs.imageHeight
                        imageFillMode: featureStory.fillMode
                        disabled: storyArgs.disabled
                        Component.onCompleted: featureStory.registersFeature(portrait, ["imageWidth", "imageHeight", "imageFillMode", "disabled"])
                    }
                    KyRibbonSeparator {}
                    KyRibbonButton {
                        id: saveCommand

                        objectName: "icon"
                        commandId: "icon"
                        text: I18n.t("sample.ribbon.save")
                        icon.source: Icons.ribbonSave
                        disabled: storyArgs.disabled
                        Component.onCompleted: featureStory.registersFeature(saveCommand, ["disabled"])
                    }
                }
            }
        }
        Text {
            objectName: "status"
            text: "imageStatus: " + picture.imageStatus + " · imageProgress: " + picture.imageProgress
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: Theme.semantic.textDefault
        }
        ConsoleBox {
            id: output

            objectName: "output"
            width: 620
        }
    }
}
