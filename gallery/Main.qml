import QtQuick
import QtQuick.Controls.Basic
import QtCore
import Qt.labs.settings
import Kyrane.Core
import Kyrane.Gallery.Kit
import "private/RenderRun.js" as RenderRun

// The gallery window: top bar, sidebar and the current page. With a render folder
// the same window walks the selected pages and saves them as PNG images.
ApplicationWindow {
    id: control

    property string renderDir: ""
    property string renderLanguage: ""
    property string renderProduct: ""
    property string renderScheme: ""
    property string renderCases: ""
    property bool renderSamples: false
    property int renderWidth: 0
    property int renderHeight: 0

    readonly property bool renderRun: control.renderDir !== ""
    readonly property string wantedProduct: control.renderProduct !== "" ? control.renderProduct : settings.product
    readonly property var productEntry: control.findProduct(products.list, control.wantedProduct)
    readonly property string productId: control.productEntry ? control.productEntry.id : ""
    // An object property: re-reading the same product (a pick of the product on show, a
    // rewrite of the saved one) is no change of pack and keeps the current page.
    readonly property QtObject pack: control.productEntry ? control.productEntry.pack : null
    readonly property var pages: control.pack && control.pack.pages ? control.pack.pages : []
    property int currentIndex: 0
    readonly property var current: control.currentIndex >= 0 && control.currentIndex < control.pages.length
                                   ? control.pages[control.currentIndex] : null

    // Render run state.
    property int smokeIndex: -1
    property int renderIndex: -1
    property int loadWaits: 0
    property bool samplePrepared: false
    property int renderFailures: 0
    property bool awaitingFrame: false
    property bool completed: false

    width: 1240
    height: 820
    minimumWidth: 960
    minimumHeight: 600
    visible: true
    title: I18n.t("ui.title") + " — " + I18n.t("product." + control.productId)
    color: Theme.semantic.backgroundDefault
    font.family: Theme.fontFamily

    function findProduct(list, id) {
        const wanted = list.find(function(entry) { return entry.id === id && entry.pack !== null })
        return wanted || list.find(function(entry) { return entry.pack !== null }) || null
    }

    function languageIndex() {
        return Math.max(0, I18n.languages.findIndex(function(language) { return language.code === I18n.language }))
    }

    function switchProduct(id) {
        settings.product = id
    }

    // QSettings hands a one-element list back as the element itself.
    function storedList(value) {
        if (value === undefined || value === null || value === "")
            return []
        if (typeof value === "object" && typeof value.length === "number")
            return Array.prototype.slice.call(value)
        return [value]
    }

    function restoreIconPacks() {
        if (settings.iconPackFoldersConfigured) {
            const folders = control.storedList(settings.iconPackFolders)
            if (folders.length === 0)
                Icons.autoDiscover = false
            Icons.searchPaths = folders
        }
        control.storedList(settings.iconPackFiles).forEach(function(record) {
            if (record && record.path)
                Icons.loadPack(record.path)
        })
    }

    function recordPackFile(packId) {
        const pack = Icons.packs.find(function(p) { return p.id === packId })
        if (pack && /^(file|qrc):/.test(String(pack.origin))) {
            const files = control.storedList(settings.iconPackFiles).filter(function(r) { return r && r.id !== packId })
            files.push({ id: packId, path: String(pack.origin) })
            settings.iconPackFiles = files
        }
        if (packId === settings.iconPackId)
            Icons.usePack(packId)
    }

    function forgetPackFile(packId) {
        settings.iconPackFiles = control.storedList(settings.iconPackFiles).filter(function(r) { return r && r.id !== packId })
    }

    // A render run scans no folder and restores no saved pack.
    function renderIconSetup() {
        Icons.autoDiscover = false
        Icons.searchPaths = [String(StandardPaths.writableLocation(StandardPaths.GenericDataLocation)) + "/Kyrane/icon-packs"]
    }

    function startRender() {
        Theme.reducedMotion = true
        Theme.scheme = control.renderScheme === "dark" ? "dark" : "light"
        I18n.forced = control.renderLanguage !== "" ? control.renderLanguage : "en"
        console.log("gallery: product " + control.productId)
        control.width = RenderRun.side(control.renderWidth, 1240)
        control.height = RenderRun.side(control.renderHeight, 1500)
        const first = control.pages[RenderRun.firstCase(control.pages, control.renderCases)]
        if (first && first.component)
            sidebar.expand(first.component)
        control.smokeIndex = -1
        control.currentIndex = 0
        control.renderSettle()
    }

    // The next step comes once the change has been drawn and the event loop has run
    // the calls it queued; the 120 ms timer stays as the bound when nothing is drawn.
    function renderSettle() {
        control.awaitingFrame = true
        renderTimer.restart()
    }

    function renderTick() {
        const pages = control.pages
        const route = pages[control.currentIndex]
        // The window opens on route 0 whatever --cases selects; a page the run did not
        // select (one whose component is not built yet) must not fail it.
        const settled = caseView.loaded === Loader.Ready
                || (caseView.loaded === Loader.Error && !!route && !RenderRun.selectedEntry(route, control.renderCases))
        if ((caseView.loaded === Loader.Error && !settled) || ++control.loadWaits > 100) {
            console.error("gallery: failed loading " + (route ? route.id : ""))
            caseView.loadError.split("\n").forEach(function(line) {
                if (line.trim() !== "")
                    console.error("gallery: " + line)
            })
            Qt.exit(2)
            return
        }
        if (!settled) {
            renderTimer.restart()
            return
        }
        control.loadWaits = 0
        if (control.smokeIndex < pages.length) {
            if (control.smokeIndex >= 0)
                console.log("gallery: page " + pages[control.smokeIndex].id + " ok")
            let next = control.smokeIndex + 1
            while (next < pages.length && !RenderRun.selectedEntry(pages[next], control.renderCases))
                ++next
            control.smokeIndex = next
            control.currentIndex = next < pages.length ? next : RenderRun.firstCase(pages, control.renderCases)
            control.renderSettle()
            return
        }
        control.capture()
    }

    // The window's own root item: it also holds the popup overlay, so open popups are in the image.
    function windowRoot() {
        let item = root
        while (item.parent)
            item = item.parent
        return item
    }

    // A script error inside a step would leave the run waiting for ever: it fails the run.
    function renderStep() {
        try {
            control.renderTick()
        } catch (error) {
            const route = control.pages[control.currentIndex]
            console.error("gallery: failed loading " + (route ? route.id : ""))
            console.error("gallery: " + error)
            Qt.exit(2)
        }
    }

    function capture() {
        const first = control.renderIndex < 0
        const entry = first ? null : control.pages[control.renderIndex]
        if (!first && control.renderSamples && !control.samplePrepared) {
            const storyWidth = caseView.story ? caseView.story.implicitWidth : 0
            caseView.canvas.width = RenderRun.sampleCanvasWidth(storyWidth, caseView.width)
            control.samplePrepared = true
            control.renderSettle()
            return
        }
        const kind = RenderRun.target(entry, control.renderSamples, control.renderCases)
        const target = kind === "root" ? root : kind === "window" ? control.windowRoot() : caseView.canvas
        const path = RenderRun.imagePath(control.renderDir, entry, control.renderSamples)
        if (entry) {
            if (control.renderSamples)
                console.log("gallery: sample " + entry.id + " " + Math.round(target.width) + "x" + Math.round(target.height))
            const code = caseView.codeText
            console.log("gallery: source " + entry.id + " " + code.length)
            console.log("gallery: snippet " + entry.id + " " + RenderRun.asciiJson(code))
        }
        const started = target.grabToImage(function(result) {
            if (!result.saveToFile(path)) {
                console.warn("gallery: could not save " + path)
                control.renderFailures += 1
            }
            control.renderNext()
        })
        if (!started) {
            console.warn("gallery: grabToImage refused for " + path)
            control.renderFailures += 1
            control.renderNext()
        }
    }

    function renderNext() {
        const pages = control.pages
        let next = control.renderIndex + 1
        while (next < pages.length && !RenderRun.isGolden(pages[next], control.renderCases))
            ++next
        control.renderIndex = next
        if (next >= pages.length) {
            // A failed save or grab must not pass for a complete set of images.
            if (control.renderFailures > 0)
                Qt.exit(2)
            else
                Qt.quit()
            return
        }
        control.samplePrepared = false
        caseView.canvas.width = Qt.binding(function() { return caseView.width })
        control.currentIndex = next
        if (pages[next].component)
            sidebar.expand(pages[next].component)
        control.renderSettle()
    }

    // A newly opened page starts at its top.
    onCurrentIndexChanged: pageArea.contentY = 0

    onPackChanged: {
        if (!control.completed)
            return
        control.currentIndex = 0
        sidebar.collapseAll()
    }

    Component.onCompleted: {
        if (control.renderRun)
            control.renderIconSetup()
        else
            control.restoreIconPacks()
        Theme.messageProvider = function(key, context, fallback) { return I18n.message(key, context, fallback) }
        control.completed = true
        if (control.renderRun)
            control.startRender()
    }

    Settings {
        id: settings

        category: "gallery"
        property string product: "core"
        property var iconPackFolders: []
        property bool iconPackFoldersConfigured: false
        property var iconPackFiles: []
        property string iconPackId: "kyrane.default"
    }

    // A render run leaves the saved icon-pack choices alone.
    Connections {
        target: Icons
        enabled: !control.renderRun

        function onSearchPathsChanged() {
            settings.iconPackFolders = control.storedList(Icons.searchPaths)
            settings.iconPackFoldersConfigured = true
        }
        function onActivePackChanged() {
            settings.iconPackId = Icons.activePack
        }
        function onPackLoaded(packId) {
            control.recordPackFile(packId)
        }
        function onPackUnloaded(packId) {
            control.forgetPackFile(packId)
        }
    }

    Binding {
        target: I18n
        property: "productCatalogs"
        value: control.pack && control.pack.catalogs ? control.pack.catalogs : ({})
    }

    Products {
        id: products
    }

    Timer {
        id: renderTimer

        interval: 120
        onTriggered: {
            control.awaitingFrame = false
            control.renderStep()
        }
    }

    Timer {
        id: settleTimer

        interval: 0
        onTriggered: control.renderStep()
    }

    onFrameSwapped: {
        if (!control.awaitingFrame)
            return
        control.awaitingFrame = false
        renderTimer.stop()
        settleTimer.restart()
    }

    Rectangle {
        id: root

        anchors.fill: parent
        color: Theme.semantic.backgroundDefault

        Rectangle {
            id: topBar

            width: parent.width
            height: 52
            color: Theme.semantic.backgroundDefault

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Image {
                    objectName: "galleryBrandLogo"
                    width: 129
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    source: Theme.dark ? "qrc:/assets/kyrane-logo-dark.svg" : "qrc:/assets/kyrane-logo.svg"
                    sourceSize: Qt.size(129 * Screen.devicePixelRatio, 40 * Screen.devicePixelRatio)
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Kyrane"
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "QML Gallery"
                    color: Theme.semantic.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }

                ProductMenu {
                    anchors.verticalCenter: parent.verticalCenter
                    products: products.list
                    currentId: control.productId
                    onPicked: function(id) { control.switchProduct(id) }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                KyButton {
                    anchors.verticalCenter: parent.verticalCenter
                    size: "small"
                    variant: "secondary"
                    text: Theme.dark ? I18n.t("ui.lightMode") : I18n.t("ui.darkMode")
                    onClicked: Theme.scheme = Theme.dark ? "light" : "dark"
                }

                GallerySelect {
                    id: languageSelect

                    width: 120
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                    model: I18n.languages.map(function(language) { return language.name })
                    currentIndex: control.languageIndex()
                    Accessible.name: "Language"
                    onActivated: function(index) {
                        I18n.select(I18n.languages[index].code)
                        // A forced language stays on show even after a choice is saved.
                        languageSelect.currentIndex = Qt.binding(function() { return control.languageIndex() })
                    }
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.semantic.borderSubtle
            }
        }

        Sidebar {
            id: sidebar

            y: topBar.height
            width: 272
            height: parent.height - topBar.height
            pack: control.pack
            currentIndex: control.currentIndex
            onPicked: function(index) { control.currentIndex = index }
        }

        Rectangle {
            x: sidebar.width
            y: topBar.height
            width: 1
            height: sidebar.height
            color: Theme.semantic.borderSubtle
        }

        Flickable {
            id: pageArea

            x: sidebar.width + 1
            y: topBar.height
            width: parent.width - x
            height: parent.height - topBar.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: caseView.implicitHeight + 72

            ScrollBar.vertical: ScrollBar {
                policy: pageArea.contentHeight > pageArea.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            CaseView {
                id: caseView

                x: 40
                y: 32
                width: Math.min(pageArea.width - 80, 920)
                pack: control.pack
                entry: control.current
            }
        }
    }
}
