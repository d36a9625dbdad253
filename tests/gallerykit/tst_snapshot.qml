import QtQuick
import QtQuick.Window
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit

// Renders a story with its control rows, a document and the API help card in
// both schemes; tools/snapshots.sh (sheet "gallerykit") also saves the images.
TestCase {
    id: testCase
    name: "Snapshot"
    when: windowShown

    readonly property string document: "# Button\n\nButtons start an action. See [the guide](https://example.com/guide).\n\n"
        + "## Properties\n\n| Property | Type | Default | Description |\n|---|---|---|---|\n"
        + "| `variant` | string | `\"default\"` | The look: default, primary, secondary or borderless. |\n"
        + "| `disabled` | bool | `false` | Blocks clicks and focus. |\n| — | — | — | Not a member. |\n\n"
        + "## Behavior\n\n**States.** Hover, press and focus each have their own colours.\n\n"
        + "- A first item\n  - nested item\n1. numbered\n\n> A quote that says something.\n\n---\n\n"
        + "```qml\nKyButton {\n    text: \"Save\"\n    variant: \"primary\"\n}\n```\n"

    Component {
        id: sceneComponent

        Window {
            id: window

            property alias story: story
            property alias doc: doc

            width: 1100
            height: 900
            visible: true
            color: Theme.semantic.backgroundDefault

            // A grab of the content item does not include the window colour.
            Rectangle {
                anchors.fill: parent
                color: Theme.semantic.backgroundDefault
            }

            Row {
                x: 20
                y: 20
                spacing: 30

                Column {
                    spacing: 12

                    Story {
                        id: story

                        args: QtObject {
                            property string text: "Save"
                            property string variant: "primary"
                            property bool disabled: false
                        }
                        controls: [
                            { name: "text", type: "text" },
                            { name: "variant", type: "select", options: ["default", "primary", "secondary", "borderless"] },
                            { name: "disabled", type: "bool" }
                        ]

                        Rectangle {
                            width: 420
                            height: 90
                            color: Theme.semantic.backgroundSubtlest
                            KyButton {
                                anchors.centerIn: parent
                                text: story.args.text
                                variant: story.args.variant
                                disabled: story.args.disabled
                            }
                        }
                    }

                    Repeater {
                        model: story.visibleControls

                        Row {
                            required property var modelData
                            spacing: 10

                            Text {
                                width: 80
                                anchors.verticalCenter: parent.verticalCenter
                                text: parent.modelData.name
                                color: Theme.semantic.textDefault
                                font.family: Theme.fontFamily
                            }
                            GalleryTextField {
                                visible: parent.modelData.type === "text"
                                text: String(story.controlValue(parent.modelData))
                                placeholderText: "text"
                            }
                            GallerySelect {
                                visible: parent.modelData.type === "select"
                                model: parent.modelData.options || []
                                currentIndex: (parent.modelData.options || []).indexOf(story.controlValue(parent.modelData))
                            }
                            GalleryCheckBox {
                                visible: parent.modelData.type === "bool"
                                checked: story.controlValue(parent.modelData) === true
                                text: checked ? "true" : "false"
                            }
                        }
                    }

                    GalleryTextField { placeholderText: "Search…" }

                    ConsoleBox {
                        id: console_
                        width: 420
                    }
                }

                Documentation {
                    id: doc

                    width: 600
                    text: testCase.document
                }
            }
        }
    }

    function initTestCase() {
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    function save(item, name) {
        const folder = TestFiles.env("KYRANE_SNAPSHOT_DIR")
        if (folder === "")
            return
        let done = false
        item.grabToImage(function (result) {
            verify(result.saveToFile(folder + "/" + name + ".png"))
            done = true
        })
        tryVerify(() => done, 5000)
    }

    function tableOf(doc) {
        for (let i = 0; i < doc.children.length; ++i) {
            const content = doc.children[i].content
            if (content && content.apiKind !== undefined)
                return content
        }
        return null
    }

    function test_scene_data() {
        return [{ tag: "light", scheme: "light" }, { tag: "dark", scheme: "dark" }]
    }

    function test_scene(data) {
        Theme.scheme = data.scheme
        const window = createTemporaryObject(sceneComponent, testCase)
        waitForRendering(window.contentItem)
        const table = tableOf(window.doc)
        verify(table !== null)
        compare(table.apiKind, "property")
        save(window.contentItem, "gallerykit-" + data.tag)

        const rows = table.children[0]
        const cell = rows.children[1].children[0].children[0]
        table.showHelp(rows.children[1].modelData, cell, true)
        tryCompare(table.popup, "opened", true)
        waitForRendering(window.contentItem)
        save(window.contentItem, "gallerykit-apihelp-" + data.tag)
        table.popup.setClose()
    }
}
