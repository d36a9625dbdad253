import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    args: QtObject {
        id: storyArgs
        property string variant: "date"
        property string dateNames: "Su,Mo,Tu,We,Th,Fr,Sa"
        property bool mondayStart: false
        property bool hideWeekend: false
    }
    controls: [
        { name: "dateNames", type: "text" },
        { name: "variant", type: "select", options: ["date", "datetime", "range", "time"] },
        { name: "mondayStart", type: "bool" },
        { name: "hideWeekend", type: "bool" }
    ]
    code: () => {
        const lines = ["KyCalendar {"]
        if (storyArgs.variant !== "date")
            lines.push("    variant: " + Snippet.value(storyArgs.variant))
        lines.push("    datetime: ({ year: 2026, month: 10, day: 9, hour: 9, minute: 0, second: 0 })")
        lines.push("    dateNames: " + Snippet.value(storyArgs.dateNames))
        if (storyArgs.mondayStart)
            lines.push("    mondayStart: true")
        if (storyArgs.hideWeekend)
            lines.push("    hideWeekend: true")
        lines.push("    onSelected: (detail) => console.log(JSON.stringify(detail))")
        lines.push("}")
        return lines.join("\n")
    }

    Column {
        spacing: 12

        Rectangle {
            width: calendar.width + 2
            height: calendar.height + 2
            color: Theme.semantic.backgroundDefault
            border.width: 1
            border.color: Theme.semantic.borderSubtle
            radius: Foundation.borderRadiusMedium

            KyCalendar {
                id: calendar

                objectName: "calendar"
                x: 1
                y: 1
                variant: storyArgs.variant
                datetime: ({ year: 2026, month: 10, day: 9, hour: 9, minute: 0, second: 0 })
                dateNames: storyArgs.dateNames
                mondayStart: storyArgs.mondayStart
                hideWeekend: storyArgs.hideWeekend
                onSelected: (detail) => output.log(JSON.stringify(detail))
                Component.onCompleted: featureStory.registersFeature(calendar, ["mondayStart", "hideWeekend"])
            }
        }
        ConsoleBox {
            id: output
            objectName: "output"
        }
    }
}
