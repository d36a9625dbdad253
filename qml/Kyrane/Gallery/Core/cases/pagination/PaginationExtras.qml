import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs

        property string pageSizeOptions: "10,20,50"
        property bool jumper: true
        property bool total: true
    }
    controls: [
        { name: "pageSizeOptions", type: "text" },
        { name: "jumper", type: "bool" },
        { name: "total", type: "bool" }
    ]
    code: () => Snippet.qml("KyPagination", {
        totalItems: 250,
        pageSizeOptions: storyArgs.pageSizeOptions !== "" ? storyArgs.pageSizeOptions : undefined,
        jumper: PageFamily.whenTrue(storyArgs.jumper),
        total: PageFamily.whenTrue(storyArgs.total)
    })

    KyPagination {
        id: featureTarget

        objectName: "subject"
        totalItems: 250
        pageSizeOptions: storyArgs.pageSizeOptions
        jumper: storyArgs.jumper
        total: storyArgs.total
        Component.onCompleted: featureStory.registersFeature(featureTarget, ["pageSizeOptions", "jumper", "total"])
    }
}
