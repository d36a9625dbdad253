import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    // The live sample's own source; its texts follow the gallery language.
    readonly property string sample: {
        const lines = [
            "Row {",
            "    spacing: 8",
            "    KyButton { text: " + JSON.stringify(I18n.t("sample.codeViewer.save")) + "; variant: \"primary\" }",
            "    KyTag { text: " + JSON.stringify(I18n.t("sample.codeViewer.draft")) + "; color: \"yellow\" }",
            "}"
        ]
        return lines.join("\n")
    }

    imports: [I18n.t("imports.codeViewer.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.codeViewer.overview")
    args: QtObject {
        id: storyArgs

        property string language: "qml"
        property bool showLineNumbers: true
        property bool showCopyButton: true
        property bool wrap: false
        property string highlightLines: "2"
        property bool collapsible: true
        property bool defaultExpanded: true
        property string triggerLabel: "SOURCE"
    }
    controls: [
        { name: "language", type: "select",
          options: ["qml", "javascript", "typescript", "html", "css", "json", "python", "bash", "plaintext"] },
        { name: "showLineNumbers", type: "bool" },
        { name: "showCopyButton", type: "bool" },
        { name: "wrap", type: "bool" },
        { name: "highlightLines", type: "text" },
        { name: "collapsible", type: "bool" },
        { name: "defaultExpanded", type: "bool" },
        { name: "triggerLabel", type: "text" }
    ]
    code: () => Snippet.qml("KyCodeViewer", {
        width: 520,
        language: PageFamily.unlessDefault(storyArgs.language, "plaintext"),
        showLineNumbers: PageFamily.whenTrue(storyArgs.showLineNumbers),
        showCopyButton: PageFamily.whenFalse(storyArgs.showCopyButton),
        wrap: PageFamily.whenTrue(storyArgs.wrap),
        highlightLines: PageFamily.whenText(storyArgs.highlightLines),
        collapsible: PageFamily.whenFalse(storyArgs.collapsible),
        defaultExpanded: PageFamily.whenFalse(storyArgs.defaultExpanded),
        triggerLabel: PageFamily.unlessDefault(storyArgs.triggerLabel, "SOURCE")
    }, [
        "KyCodeRender {",
        "    source: " + JSON.stringify(story.sample),
        story.sample.split("\n").map(line => "    " + line).join("\n"),
        "}",
        "KyCodeScript { }"
    ].join("\n"))

    // The yellow KyTag of the sample, made at run time: a document that names a type its build
    // lacks does not load at all. Until the tag module is built, a look-alike drawn from the
    // tag tokens keeps the preview in step with the code.
    component DraftTag: Item {
        id: draftTag

        property Item tag: null

        implicitWidth: draftTag.tag ? draftTag.tag.implicitWidth : standIn.width
        implicitHeight: draftTag.tag ? draftTag.tag.implicitHeight : standIn.height

        Component.onCompleted: {
            try {
                draftTag.tag = Qt.createQmlObject("import Kyrane.Core\nKyTag { color: \"yellow\" }", draftTag, "DraftTag")
                draftTag.tag.text = Qt.binding(() => I18n.t("sample.codeViewer.draft"))
            } catch (error) {
                draftTag.tag = null
            }
        }

        Rectangle {
            id: standIn

            visible: !draftTag.tag
            width: standInText.implicitWidth + 2 * Foundation.spacingXsmall + 2
            height: 22
            radius: Foundation.borderRadiusSmall
            color: Theme.tag.yellowBackgroundEnabled
            border.width: 1
            border.color: Theme.tag.yellowBorderEnabled

            Text {
                id: standInText

                anchors.centerIn: parent
                text: I18n.t("sample.codeViewer.draft")
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.tag.yellowTextEnabled
            }
        }
    }

    KyCodeViewer {
        objectName: "viewer"
        width: 520
        language: storyArgs.language
        showLineNumbers: storyArgs.showLineNumbers
        showCopyButton: storyArgs.showCopyButton
        wrap: storyArgs.wrap
        highlightLines: storyArgs.highlightLines
        collapsible: storyArgs.collapsible
        defaultExpanded: storyArgs.defaultExpanded
        triggerLabel: storyArgs.triggerLabel

        KyCodeRender {
            source: story.sample

            Row {
                spacing: 8

                KyButton {
                    text: I18n.t("sample.codeViewer.save")
                    variant: "primary"
                }

                DraftTag {
                    objectName: "draftTag"
                }
            }
        }

        KyCodeScript {
            objectName: "script"
        }
    }
}
