import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    readonly property var cities: ["Seoul", "Busan", "Incheon", "Daegu", "Daejeon", "Sejong"]

    args: QtObject {
        id: storyArgs
        property bool highlightMatches: true
        property bool caseSensitive: false
    }
    controls: [
        { name: "highlightMatches", type: "bool" },
        { name: "caseSensitive", type: "bool" }
    ]
    code: () => Snippet.qml("KyAutocomplete", {
        source: Snippet.raw(JSON.stringify(story.cities)),
        value: "Se",
        highlightMatches: PageFamily.whenTrue(storyArgs.highlightMatches),
        caseSensitive: PageFamily.whenTrue(storyArgs.caseSensitive)
    })

    KyAutocomplete {
        id: featureTarget0
        objectName: "subject"
        source: story.cities
        value: "Se"
        highlightMatches: storyArgs.highlightMatches
        caseSensitive: storyArgs.caseSensitive
        Component.onCompleted: story.registersFeature(featureTarget0, ["highlightMatches", "caseSensitive"])
    }
}
