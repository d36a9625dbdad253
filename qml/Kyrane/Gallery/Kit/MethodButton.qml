import QtQuick
import Kyrane.Core.Button

// A method button of an example page: its text is the call as the code prints it. On a focused
// route it shows only while the route includes one of `members`.
KyButton {
    id: control

    property var members: []
    // The page's root story; found among the ancestors when not given.
    property Item story: null

    size: "small"
    variant: "secondary"
    visible: !control.story || control.members.length === 0 || control.story.includesFeature(control.members)

    Component.onCompleted: {
        if (control.story)
            return
        for (let item = control.parent; item; item = item.parent) {
            if (typeof item.includesFeature === "function") {
                control.story = item
                return
            }
        }
    }
}
