import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    readonly property string js: {
        const lines = [
            "const total = items.reduce((sum, i) => sum + i.price, 0) // in cents",
            "render(`Total: ${total / 100}`)"
        ]
        return lines.join("\n")
    }
    readonly property string html: {
        const lines = [
            "<section class=\"card\">",
            "  <h2 id=\"title\">Orders</h2>",
            "  <!-- rows -->",
            "</section>"
        ]
        return lines.join("\n")
    }
    readonly property string css: {
        const lines = [
            ".card {",
            "  --gap: 8px;",
            "  padding: var(--gap) 12px;",
            "  color: #1f2937;",
            "}"
        ]
        return lines.join("\n")
    }
    readonly property string json: "{ \"id\": 42, \"name\": \"Robin Lee\", \"active\": true, \"tags\": [\"core\", \"qml\"] }"

    function declaration(language, setting, text) {
        return "KyCodeScript { width: 520; language: " + JSON.stringify(language) + setting
                + "; code: " + JSON.stringify(text) + " }"
    }

    code: () => [
        featureStory.declaration("javascript", "; showLineNumbers: true", featureStory.js),
        featureStory.declaration("html", "", featureStory.html),
        featureStory.declaration("css", "; highlightLines: \"2\"", featureStory.css),
        featureStory.declaration("json", "; showCopyButton: false", featureStory.json)
    ].join("\n")

    Column {
        spacing: 12

        // In declaration order: the language control starts from the first sample.
        Component.onCompleted: {
            featureStory.registersFeature(featureTarget0, ["language"])
            featureStory.registersFeature(featureTarget1, ["language"])
            featureStory.registersFeature(featureTarget2, ["language"])
            featureStory.registersFeature(featureTarget3, ["language"])
        }

        KyCodeScript {
            id: featureTarget0

            objectName: "script-javascript"
            width: 520
            language: "javascript"
            showLineNumbers: true
            code: featureStory.js
        }

        KyCodeScript {
            id: featureTarget1

            objectName: "script-html"
            width: 520
            language: "html"
            code: featureStory.html
        }

        KyCodeScript {
            id: featureTarget2

            objectName: "script-css"
            width: 520
            language: "css"
            highlightLines: "2"
            code: featureStory.css
        }

        KyCodeScript {
            id: featureTarget3

            objectName: "script-json"
            width: 520
            language: "json"
            showCopyButton: false
            code: featureStory.json
        }
    }
}
