import QtQuick
import QtQuick.Window
import QtTest
import Kyrane.Core.Tooltip

// Two stacked layers, a popup opened from the lower one and tooltips on every
// side inside the upper one, in both schemes. tools/snapshots.sh (sheet "tooltip")
// also saves the window as popup-layers-<scheme>.png for a person to look at.
TestCase {
    id: testCase
    name: "Snapshot"
    when: windowShown

    component Panel: Rectangle {
        property string title

        color: Theme.semantic.backgroundDefault
        radius: Foundation.borderRadiusLarge
        border.width: Theme.px(Foundation.borderSmall)
        border.color: Theme.semantic.borderSubtle

        Text {
            x: Foundation.spacingMedium
            y: Foundation.spacingMedium
            text: parent.title
            color: Theme.semantic.textDefault
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Medium
        }
    }

    component Chip: Rectangle {
        property string label
        property bool hovered: false

        width: 96
        height: Foundation.componentMedium
        radius: Foundation.borderRadiusMedium
        color: Theme.semantic.backgroundSubtlest
        border.width: Theme.px(Foundation.borderSmall)
        border.color: Theme.semantic.borderBold

        Text {
            anchors.centerIn: parent
            text: parent.label
            color: Theme.semantic.textDefault
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }

    Component {
        id: sceneComponent

        Window {
            id: window

            readonly property KyLayer lower: lowerLayer
            readonly property KyLayer upper: upperLayer
            readonly property KyAnchoredPopup list: listPopup
            readonly property var tips: [topTip, bottomTip, leftTip, rightTip, wideTip]

            width: 960
            height: 640
            visible: true
            color: Theme.semantic.backgroundDefault

            // The application behind the layers; a grab does not include the
            // window's own colour.
            Rectangle {
                anchors.fill: parent
                color: Theme.semantic.backgroundDefault
            }
            Rectangle {
                width: parent.width
                height: 48
                color: Theme.semantic.backgroundBrandBold
                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Kyrane"
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }
            }
            Column {
                x: 24
                y: 72
                spacing: 12
                Repeater {
                    model: 8
                    Rectangle {
                        width: 900
                        height: 48
                        radius: Foundation.borderRadiusMedium
                        color: Theme.semantic.backgroundSubtlest
                        Text {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Row " + (index + 1)
                            color: Theme.semantic.textSubtle
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                }
            }

            KyLayer {
                id: lowerLayer

                panel: lowerPanel
                accessibleTitle: "Settings"

                Panel {
                    id: lowerPanel

                    title: "Settings"
                    x: 60
                    y: 110
                    width: 460
                    height: 420

                    Chip {
                        id: languageField

                        label: "Language"
                        x: Foundation.spacingMedium
                        y: 64
                        width: 220

                        KyAnchoredPopup {
                            id: listPopup

                            gap: 4
                            matchWidth: true
                            contentItem: Column {
                                padding: 4
                                Repeater {
                                    model: ["English", "Español", "Deutsch", "Français"]
                                    Rectangle {
                                        width: 212
                                        height: 30
                                        radius: Foundation.borderRadiusSmall
                                        color: index === 0 ? Theme.semantic.backgroundBrandDefault : "transparent"
                                        Text {
                                            x: 8
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: modelData
                                            color: Theme.semantic.textDefault
                                            font.family: Theme.fontFamily
                                            font.pixelSize: 13
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            KyLayer {
                id: upperLayer

                panel: upperPanel
                accessibleTitle: "Confirm"

                Panel {
                    id: upperPanel

                    title: "Confirm"
                    x: 470
                    y: 230
                    width: 420
                    height: 260

                    Grid {
                        x: 40
                        y: 80
                        columns: 3
                        columnSpacing: 24
                        rowSpacing: 48

                        Chip {
                            label: "top"
                            KyTooltip { id: topTip; content: "Above, centred"; trigger: "none" }
                        }
                        Chip {
                            label: "bottom"
                            KyTooltip { id: bottomTip; content: "Below, no arrow"; position: "bottom"; hideArrow: true; trigger: "none" }
                        }
                        Chip {
                            label: "right"
                            KyTooltip { id: rightTip; content: "Right of it"; position: "right"; trigger: "none" }
                        }
                        Chip {
                            label: "left"
                            KyTooltip { id: leftTip; content: "Left of it"; position: "leftTop"; trigger: "none" }
                        }
                        Chip {
                            label: "wraps"
                            KyTooltip {
                                id: wideTip
                                content: "A long hint wraps at maxWidth so that it stays readable.\nA line feed breaks the line."
                                position: "bottomLeft"
                                maxWidth: 220
                                trigger: "none"
                            }
                        }
                    }
                }
            }
        }
    }

    function test_render_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" },
        ]
    }

    function test_render(data) {
        Theme.scheme = data.scheme
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        tryCompare(scene, "active", true)
        scene.lower.open = true
        scene.list.open()
        scene.upper.open = true
        for (const tip of scene.tips)
            tip.setOpen()
        verify(scene.upper.sheet.z > scene.lower.sheet.z)
        verify(scene.list.z > scene.lower.sheet.z && scene.list.z < scene.upper.sheet.z,
               "the list stands over its own layer, under the next one")
        for (const tip of scene.tips) {
            verify(tip.isOpen)
            verify(tip.z > scene.upper.sheet.z)
        }
        compare(scene.tips[2].actualPlacement, "left-start")
        // The picture shows the tips at rest, after their entrance.
        for (const tip of scene.tips)
            tryCompare(tip, "motionProgress", 1)
        waitForRendering(scene.contentItem)

        const folder = TestFiles.env("KYRANE_SNAPSHOT_DIR")
        if (folder) {
            let saved = false
            const path = folder + "/popup-layers-" + data.scheme + ".png"
            verify(scene.contentItem.grabToImage(function(result) { saved = result.saveToFile(path) }))
            tryVerify(function() { return saved }, 5000, path)
        }
        scene.upper.open = false
        scene.lower.open = false
        Theme.scheme = "light"
    }
}
