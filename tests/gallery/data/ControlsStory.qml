import QtQuick
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        property string label: "Save"
        property real count: 3
        property bool flag: false
        property string mode: "primary"
        property var items: [1, 2]
    }
    controls: [
        { name: "label", type: "text", description: "The visible text. Shown on the button." },
        { name: "count", type: "number" },
        { name: "flag", type: "bool" },
        { name: "mode", type: "select", options: ["default", "primary", "secondary"] },
        { name: "items", type: "json", label: "items (JSON)" },
        { name: "odd", type: "color" }
    ]
    code: function() {
        return "KyThing { label: " + JSON.stringify(story.args.label) + "; count: " + story.args.count + " }"
    }

    Rectangle {
        width: 120
        height: 40
        color: story.args.flag ? "green" : "gray"
    }
}
