import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property string sample: "KyButton { text: " + JSON.stringify(I18n.t("sample.codeViewer.save")) + " }"
    // The viewer's `expanded` binding settles while the page is built and reports that as a
    // change; only folds after loading are events of this page.
    property bool built: false

    Component.onCompleted: featureStory.built = true

    function logExpr(key) {
        return PageFamily.consoleCall(I18n.t(key), Array.prototype.slice.call(arguments, 1))
    }

    code: () => [
        "KyCodeViewer {",
        "    id: viewer",
        "    width: 520; language: \"qml\"; showLineNumbers: true",
        "    onReady: (detail) => " + featureStory.logExpr("sample.codeViewer.readyLog", "detail.hasRender", "detail.hasScript"),
        "    onExpandedChanged: " + featureStory.logExpr("sample.codeViewer.expandedLog", "viewer.expanded", "viewer.lastExpandSource"),
        "    KyCodeRender { source: " + JSON.stringify(featureStory.sample) + "; " + featureStory.sample + " }",
        "    KyCodeScript {",
        "        onLineClick: (detail) => " + featureStory.logExpr("sample.codeViewer.lineLog", "detail.line"),
        "        onCopied: (detail) => " + featureStory.logExpr("sample.codeViewer.copiedLog", "detail.language"),
        "    }",
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KyCodeViewer {
            id: viewer

            objectName: "viewer"
            width: 520
            language: "qml"
            showLineNumbers: true
            onReady: function(detail) {
                if (featureStory.includesFeature("ready"))
                    output.log(I18n.format("sample.codeViewer.readyLog", detail.hasRender, detail.hasScript))
            }
            onExpandedChanged: {
                if (featureStory.built && featureStory.includesFeature("expandedChanged"))
                    output.log(I18n.format("sample.codeViewer.expandedLog", viewer.expanded, viewer.lastExpandSource))
            }

            KyCodeRender {
                source: featureStory.sample

                KyButton {
                    text: I18n.t("sample.codeViewer.save")
                }
            }

            KyCodeScript {
                objectName: "script"
                onLineClick: function(detail) {
                    if (featureStory.includesFeature("lineClick"))
                        output.log(I18n.format("sample.codeViewer.lineLog", detail.line))
                }
                onCopied: function(detail) {
                    if (featureStory.includesFeature("copied"))
                        output.log(I18n.format("sample.codeViewer.copiedLog", detail.language))
                }
            }
        }

        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
