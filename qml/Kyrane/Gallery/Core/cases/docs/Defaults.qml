import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "DefaultExamples.js" as DefaultExamples

// Every component in its smallest declaration: the preview runs exactly the code the panel shows.
Story {
    id: story

    readonly property var samples: DefaultExamples.samples
    readonly property int sampleIndex: story.indexOf(storyArgs.component)
    readonly property string sample: story.samples[Math.max(0, story.sampleIndex)].qml
    property Item liveSample: null
    property string sampleError: ""
    property bool _completed: false

    args: QtObject {
        id: storyArgs
        property string component: "Badge"
    }
    controls: [{ name: "component", type: "select", options: story.samples.map(s => s.name) }]
    code: () => "import QtQuick\nimport Kyrane.Core\n\n" + story.sample
    docs: I18n.t("docs.defaults")

    function indexOf(name) {
        return story.samples.findIndex(s => s.name === name)
    }

    function goTo(index) {
        storyArgs.component = story.samples[index].name
    }

    // Only texts of the fixed sample table are ever created, never anything a user typed.
    function reload() {
        if (story.liveSample) {
            story.liveSample.visible = false
            story.liveSample.destroy()
            story.liveSample = null
        }
        try {
            story.liveSample = Qt.createQmlObject("import QtQuick\nimport Kyrane.Core\n" + story.sample,
                                                  preview, "DefaultExample")
            story.sampleError = ""
        } catch (error) {
            // A sample whose module is not in this build yet: one notice, no warning flood.
            const first = error.qmlErrors && error.qmlErrors.length > 0 ? error.qmlErrors[0] : null
            story.sampleError = first ? first.message : String(error.message || error)
            console.info("DefaultExample: " + story.sampleError)
        }
    }

    onSampleChanged: {
        if (story._completed)
            story.reload()
    }
    Component.onCompleted: {
        story._completed = true
        story.reload()
    }

    Column {
        width: Math.min(760, story.width > 0 ? story.width : 760)
        spacing: 20

        Row {
            spacing: 12

            KyButton {
                objectName: "defaults-previous"
                text: I18n.t("defaults.previous")
                disabled: story.sampleIndex <= 0
                onClicked: story.goTo(story.sampleIndex - 1)
            }
            Text {
                objectName: "defaults-position"
                anchors.verticalCenter: parent.verticalCenter
                text: storyArgs.component + "  ·  " + (story.sampleIndex + 1) + " / " + story.samples.length
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: Theme.semantic.textDefault
            }
            KyButton {
                objectName: "defaults-next"
                text: I18n.t("defaults.next")
                disabled: story.sampleIndex >= story.samples.length - 1
                onClicked: story.goTo(story.sampleIndex + 1)
            }
        }

        Item {
            id: preview
            objectName: "defaults-preview"
            width: parent.width
            height: story.liveSample ? story.liveSample.height : (notice.visible ? notice.implicitHeight : 0)

            Column {
                id: notice
                visible: story.liveSample === null && story.sampleError !== ""
                width: parent.width
                spacing: 8

                Text {
                    objectName: "defaults-notice"
                    width: parent.width
                    text: story.sampleError
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.semantic.textSubtle
                }
                Text {
                    width: parent.width
                    text: story.sample
                    textFormat: Text.PlainText
                    font.family: Theme.monoFontFamily
                    font.pixelSize: 12
                    color: Theme.semantic.textSubtlest
                }
            }
        }
    }
}
