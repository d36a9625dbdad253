pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property int delay: 800
    }
    controls: [
        { name: "delay", type: "number" }
    ]
    code: () => Snippet.qml("KySpinner", { delay: storyArgs.delay, description: I18n.t("sample.loading") })

    Column {
        spacing: 12

        KyButton {
            objectName: "load"
            text: I18n.t("sample.load")
            variant: "primary"
            loading: load.running
            onClicked: load.restart()
        }
        Item {
            id: box

            // Made anew for every load: Qt 6.4 refuses a Loader of a component of a
            // document with bound components, so the load creates and destroys it.
            property Item spinner: null

            width: 200
            height: 56

            Text {
                objectName: "idle"
                anchors.centerIn: parent
                visible: !load.running
                text: I18n.t("sample.idle")
                font.family: Theme.fontFamily
                font.pixelSize: 13
                color: Theme.semantic.textSubtlest
            }
        }
        Component {
            id: spinnerPart

            KySpinner {
                objectName: "subject"
                anchors.centerIn: parent
                delay: storyArgs.delay
                description: I18n.t("sample.loading")
            }
        }
        Timer {
            id: load

            objectName: "loadTimer"
            interval: 2500
            onRunningChanged: {
                if (load.running) {
                    box.spinner = spinnerPart.createObject(box)
                } else if (box.spinner) {
                    box.spinner.destroy()
                    box.spinner = null
                }
            }
        }
    }
}
