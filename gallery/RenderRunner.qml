import QtQuick
import QtCore
import Kyrane.Core.Theme
import Kyrane.Gallery.Kit
import "private/RenderRun.js" as RenderRun

// The unattended render run of the gallery window: a smoke pass that opens every selected
// page, then one image of the window and one of every captured page, each step on a tick
// of its timer or on the frame that shows the previous change.
QtObject {
    id: runner

    // The window and the pieces of it the run drives.
    required property Window window
    required property Item root
    required property Sidebar sidebar
    // The window's CaseView; null until the window has made it.
    property var caseView: null
    // The window's current page; the run asks for another one through openRequested.
    property int currentIndex: 0

    property string renderDir: ""
    property string renderLanguage: ""
    property string renderScheme: ""
    property string renderCases: ""
    property bool renderSamples: false
    property int renderWidth: 0
    property int renderHeight: 0
    property string productId: ""
    property var pages: []

    property int smokeIndex: -1
    property int renderIndex: -1
    property int loadWaits: 0
    property bool samplePrepared: false
    property int renderFailures: 0
    property bool awaitingFrame: false
    property int drawWaits: 0

    signal openRequested(int index)

    // The next step comes once the change has been drawn and the event loop has run the
    // calls it queued; the 120 ms timer stays as the bound when nothing is drawn.
    readonly property Timer renderTimer: Timer {
        interval: 120
        onTriggered: {
            runner.awaitingFrame = false
            runner.step()
        }
    }

    readonly property Timer settleTimer: Timer {
        interval: 0
        onTriggered: runner.step()
    }

    readonly property Connections frames: Connections {
        target: runner.window

        function onFrameSwapped() {
            if (!runner.awaitingFrame)
                return
            runner.awaitingFrame = false
            runner.renderTimer.stop()
            runner.settleTimer.restart()
        }
    }

    function selectedEntry(entry) {
        return RenderRun.selectedEntry(entry, runner.renderCases)
    }

    function isGolden(entry) {
        return RenderRun.isGolden(entry, runner.renderCases)
    }

    function firstCase() {
        return RenderRun.firstCase(runner.pages, runner.renderCases)
    }

    // A render run scans no folder and restores no saved pack.
    function prepareIcons() {
        Icons.autoDiscover = false
        Icons.searchPaths = [String(StandardPaths.writableLocation(StandardPaths.GenericDataLocation)) + "/Kyrane/icon-packs"]
    }

    function start() {
        Theme.reducedMotion = true
        Theme.scheme = runner.renderScheme === "dark" ? "dark" : "light"
        I18n.forced = runner.renderLanguage !== "" ? runner.renderLanguage : "en"
        console.log("gallery: product " + runner.productId)
        runner.window.width = RenderRun.side(runner.renderWidth, 1240)
        runner.window.height = RenderRun.side(runner.renderHeight, 1500)
        const first = runner.pages[runner.firstCase()]
        if (first && first.component)
            runner.sidebar.expand(first.component)
        runner.smokeIndex = -1
        runner.openRequested(0)
        runner.settle()
    }

    function settle() {
        runner.awaitingFrame = true
        runner.renderTimer.restart()
    }

    function fail(route, lines) {
        console.error("gallery: failed loading " + (route ? route.id : ""))
        lines.forEach(function(line) {
            if (line.trim() !== "")
                console.error("gallery: " + line)
        })
        Qt.exit(2)
    }

    function tick() {
        const pages = runner.pages
        const view = runner.caseView
        const route = pages[runner.currentIndex]
        const loaded = view ? view.loaded : Loader.Null
        // The window opens on route 0 whatever --cases selects; a page the run did not
        // select (one whose component is not built yet) must not fail it.
        const settled = loaded === Loader.Ready
                || (loaded === Loader.Error && !!route && !runner.selectedEntry(route))
        if ((loaded === Loader.Error && !settled) || ++runner.loadWaits > 100) {
            runner.fail(route, view ? view.loadError.split("\n") : [])
            return
        }
        if (!settled) {
            runner.renderTimer.restart()
            return
        }
        runner.loadWaits = 0
        if (runner.smokeIndex < pages.length) {
            if (runner.smokeIndex >= 0)
                console.log("gallery: page " + pages[runner.smokeIndex].id + " ok")
            let next = runner.smokeIndex + 1
            while (next < pages.length && !runner.selectedEntry(pages[next]))
                ++next
            runner.smokeIndex = next
            runner.openRequested(next < pages.length ? next : runner.firstCase())
            runner.settle()
            return
        }
        runner.capture()
    }

    // A script error inside a step would leave the run waiting for ever: it fails the run.
    function step() {
        try {
            runner.tick()
        } catch (error) {
            runner.fail(runner.pages[runner.currentIndex], [String(error)])
        }
    }

    // The window's own root item: it also holds the popup overlay, so open popups are in the image.
    function windowRoot() {
        let item = runner.root
        while (item.parent)
            item = item.parent
        return item
    }

    function capture() {
        const view = runner.caseView
        const first = runner.renderIndex < 0
        const entry = first ? null : runner.pages[runner.renderIndex]
        if (!first && runner.renderSamples && !runner.samplePrepared) {
            const storyWidth = view.story ? view.story.implicitWidth : 0
            view.canvas.width = RenderRun.sampleCanvasWidth(storyWidth, view.width)
            runner.samplePrepared = true
            runner.settle()
            return
        }
        const kind = RenderRun.target(entry, runner.renderSamples, runner.renderCases)
        const target = kind === "root" ? runner.root : kind === "window" ? runner.windowRoot() : view.canvas
        // A document's pages are drawn on a thread after the frame that shows its view.
        if (RenderRun.pendingDrawing(target, Image.Ready, Image.Null)) {
            if (++runner.drawWaits <= RenderRun.maxDrawWaits) {
                runner.settle()
                return
            }
            console.log("gallery: capturing while still drawing " + (entry ? entry.id : "the window"))
        }
        runner.drawWaits = 0
        const path = RenderRun.imagePath(runner.renderDir, entry, runner.renderSamples)
        if (entry) {
            if (runner.renderSamples)
                console.log("gallery: sample " + entry.id + " " + Math.round(target.width) + "x" + Math.round(target.height))
            const code = view.codeText
            console.log("gallery: source " + entry.id + " " + code.length)
            console.log("gallery: snippet " + entry.id + " " + RenderRun.asciiJson(code))
        }
        const started = target.grabToImage(function(result) {
            if (!result.saveToFile(path)) {
                console.warn("gallery: could not save " + path)
                runner.renderFailures += 1
            }
            runner.renderNext()
        })
        if (!started) {
            console.warn("gallery: grabToImage refused for " + path)
            runner.renderFailures += 1
            runner.renderNext()
        }
    }

    function renderNext() {
        const pages = runner.pages
        let next = runner.renderIndex + 1
        while (next < pages.length && !runner.isGolden(pages[next]))
            ++next
        runner.renderIndex = next
        if (next >= pages.length) {
            // A failed save or grab must not pass for a complete set of images.
            if (runner.renderFailures > 0)
                Qt.exit(2)
            else
                Qt.quit()
            return
        }
        const view = runner.caseView
        runner.samplePrepared = false
        view.canvas.width = Qt.binding(function() { return view.width })
        runner.openRequested(next)
        if (pages[next].component)
            runner.sidebar.expand(pages[next].component)
        runner.settle()
    }
}
