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

                KyTag {
                    objectName: "draftTag"
                    text: I18n.t("sample.codeViewer.draft")
                    color: "yellow"
                }
            }
        }

        KyCodeScript {
            objectName: "script"
        }
    }
}
