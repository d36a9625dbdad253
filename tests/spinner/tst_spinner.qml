import QtQuick
import QtTest
import Kyrane.Core.Theme
import Kyrane.Core.Spinner

// KySpinner: the size table, hidden, inline, the delay and its restart, the
// stacking of description and content, motion and accessibility.
TestCase {
    id: testCase
    name: "Spinner"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: plain
        KySpinner {}
    }

    Component {
        id: withContent
        KySpinner {
            description: "Fetching rows"
            Rectangle {
                objectName: "slot-item"
                width: 60
                height: 24
            }
        }
    }

    function init() {
        Theme.reducedMotion = false
    }

    function cleanup() {
        Theme.reducedMotion = false
    }

    function test_size_data() {
        return [
            { tag: "small", size: "small", diameter: 12 },
            { tag: "medium", size: "medium", diameter: 16 },
            { tag: "large", size: "large", diameter: 20 },
            { tag: "xlarge", size: "xlarge", diameter: 24 },
            { tag: "unknown draws medium", size: "huge", diameter: 16 },
            { tag: "empty draws medium", size: "", diameter: 16 }
        ]
    }

    function test_size(data) {
        const spinner = createTemporaryObject(plain, testCase, { size: data.size })
        compare(spinner.spinnerSize, data.diameter)
        const arc = findChild(spinner, "spinner-arc")
        compare(arc.width, data.diameter)
        compare(spinner.implicitWidth, data.diameter)
        compare(spinner.implicitHeight, data.diameter)
        verify(spinner.implicitWidth <= 24 && spinner.implicitHeight <= 24)
        verify(spinner.shown)
        verify(spinner.spinning)
    }

    function test_hiddenKeepsNoSize() {
        const spinner = createTemporaryObject(withContent, testCase)
        verify(spinner.implicitHeight > 0)
        spinner.hidden = true
        compare(spinner.implicitWidth, 0)
        compare(spinner.implicitHeight, 0)
        verify(!spinner.shown)
        verify(!spinner.spinning)
        verify(!findChild(spinner, "spinner-arc").visible)
        spinner.hidden = false
        verify(spinner.implicitHeight > 0)
    }

    function test_stacking() {
        const spinner = createTemporaryObject(withContent, testCase)
        const arc = findChild(spinner, "spinner-arc")
        const description = findChild(spinner, "spinner-description")
        const slot = findChild(spinner, "slot-item")
        compare(description.text, "Fetching rows")
        compare(description.font.pixelSize, 14)
        const arcBottom = arc.mapToItem(spinner, 0, arc.height).y
        compare(description.mapToItem(spinner, 0, 0).y - arcBottom, 4)
        const descriptionBottom = description.mapToItem(spinner, 0, description.height).y
        compare(slot.mapToItem(spinner, 0, 0).y - descriptionBottom, 16)
        compare(spinner.implicitWidth, Math.max(description.implicitWidth, 60))

        spinner.description = ""
        verify(!description.visible)
        tryVerify(() => slot.mapToItem(spinner, 0, 0).y - arc.mapToItem(spinner, 0, arc.height).y === 16)
    }

    Component {
        id: hiddenHost
        Item {
            property alias spinner: inner
            visible: false
            KySpinner { id: inner; description: "Fetching rows"; Rectangle { width: 60; height: 20 } }
        }
    }

    // A spinner made inside a hidden item (a page still loading) shows its
    // description once the item shows, below the arc and above the content.
    function test_descriptionMadeWhileHidden() {
        const host = createTemporaryObject(hiddenHost, testCase)
        host.visible = true
        const spinner = host.spinner
        const description = findChild(spinner, "spinner-description")
        verify(description.visible)
        const arc = findChild(spinner, "spinner-arc")
        compare(description.mapToItem(spinner, 0, 0).y - arc.mapToItem(spinner, 0, arc.height).y, 4)
        compare(spinner.implicitWidth, Math.max(description.implicitWidth, 60))
        spinner.description = ""
        verify(!description.visible)
        spinner.description = "Again"
        verify(description.visible)
    }

    function test_inlineOverlay() {
        const spinner = createTemporaryObject(withContent, testCase, { inline: true, width: 300, height: 200 })
        compare(spinner.implicitWidth, 0)
        compare(spinner.implicitHeight, 0)
        const mask = findChild(spinner, "spinner-mask")
        verify(mask.visible)
        compare(mask.width, 300)
        compare(mask.height, 200)
        compare(mask.opacity, 0.8)
        compare(mask.color, Theme.semantic.backgroundDefault)
        const arc = findChild(spinner, "spinner-arc")
        compare(arc.mapToItem(spinner, arc.width / 2, 0).x, 150)

        // The mask lets clicks through to what lies under it.
        let clicks = 0
        const under = createTemporaryQmlObject(
                "import QtQuick; MouseArea { width: 300; height: 200 }", testCase)
        under.clicked.connect(() => ++clicks)
        spinner.z = 1
        mouseClick(testCase, 20, 20)
        compare(clicks, 1)

        spinner.inline = false
        verify(!mask.visible)
    }

    function test_delay() {
        const spinner = createTemporaryObject(plain, testCase, { delay: 150 })
        verify(!spinner.shown)
        verify(!findChild(spinner, "spinner-arc").visible)
        tryCompare(spinner, "shown", true)

        // A new delay starts the wait again.
        spinner.delay = 120
        verify(!spinner.shown)
        tryCompare(spinner, "shown", true)

        spinner.delay = 5000
        verify(!spinner.shown)
        spinner.delay = 0
        verify(spinner.shown)
    }

    function test_motion() {
        const spinner = createTemporaryObject(plain, testCase)
        verify(spinner.spinning)
        Theme.reducedMotion = true
        verify(!spinner.spinning)
        // Standing still it is a three-quarter circle.
        tryCompare(findChild(spinner, "spinner-arc"), "sweep", 270)
        Theme.reducedMotion = false
        spinner.visible = false
        verify(!spinner.spinning)
    }

    function test_accessibleName_data() {
        return [
            { tag: "empty", description: "", name: "Loading" },
            { tag: "described", description: "Saving", name: "Saving" },
            { tag: "markup stays text", description: "<b>Saving</b>", name: "<b>Saving</b>" }
        ]
    }

    function test_accessibleName(data) {
        const spinner = createTemporaryObject(plain, testCase, { description: data.description })
        compare(spinner.Accessible.role, Accessible.Indicator)
        compare(spinner.Accessible.name, data.name)
        // The description line is made only once there is a description.
        const description = findChild(spinner, "spinner-description")
        compare(description !== null, data.description !== "")
        if (description)
            compare(description.textFormat, Text.PlainText)
    }
}
