import QtQuick
import Kyrane.Gallery.Kit

Story {
    id: story

    imports: ["  import Kyrane.Core.Badge   // the badge itself  ", "import Kyrane.Core // theme"]
    docs: "## Reference\n\nA plain page."
    args: QtObject {
        property bool pinned: true
        property string label: "Hello"
    }
    code: function() { return "KyBadge { text: " + JSON.stringify(story.args.label) + " }" }

    Rectangle {
        width: 200
        height: 100
        color: "steelblue"
    }
}
