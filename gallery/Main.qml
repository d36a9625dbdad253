import QtQuick
import QtQuick.Controls.Basic
import Qt.labs.settings
import Kyrane.Core
import Kyrane.Gallery.Kit
import "private/PageScroll.js" as PageScroll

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
    // The pack is a product document typed as QtObject here; its members are its own.
    // qmllint disable type
    readonly property var pages: control.pack && control.pack.pages ? control.pack.pages : []
    // qmllint enable type
    property int currentIndex: 0
    readonly property var current: control.currentIndex >= 0 && control.currentIndex < control.pages.length
                                   ? control.pages[control.currentIndex] : null

    // The render run's state lives in its runner; these name it on the window.
    property alias smokeIndex: runner.smokeIndex
    property alias renderIndex: runner.renderIndex
    property alias loadWaits: runner.loadWaits
    property alias samplePrepared: runner.samplePrepared
    property bool completed: false
    // The first frame shows the shell alone; the sidebar's rows and the page come on the
    // frames after it, so the window appears without waiting for them.
    property bool shellShown: false
    // The case view, made with the page after the first frame; null until then.
    readonly property Item caseView: caseLoader.item as Item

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

    function selectedEntry(entry) {
        return runner.selectedEntry(entry)
    }

    function isGolden(entry) {
        return runner.isGolden(entry)
    }

    function firstCase() {
        return runner.firstCase()
    }

    function renderNext() {
        runner.renderNext()
    }

    // A newly opened page starts at its top.
    onCurrentIndexChanged: pageArea.contentY = 0

    // The page area brings what the keyboard reaches into view; a press gives the focus to
    // what it lands on, which is shown already, and must not move under the pointer.
    onActiveFocusItemChanged: {
        const item = control.activeFocusItem
        if (item === null || pressWatch.pressing || !control.within(item, pageArea.contentItem))
            return
        control.revealing = item
        control.reveal()
    }

    // The item the page area brings into view until the next frame: the page places what a
    // change just made (a table's rows) as the frame is prepared, and the item with it.
    property Item revealing: null

    function reveal() {
        const item = control.revealing
        if (item === null)
            return
        const top = item.mapToItem(pageArea.contentItem, 0, 0).y
        pageArea.contentY = PageScroll.reveal(pageArea.contentY, pageArea.height, pageArea.contentHeight,
                                              top, top + item.height, 24)
    }

    function within(item, ancestor) {
        for (let at = item; at !== null; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }

    // PageUp, PageDown, Home and End that the focused item and its parents leave unused
    // scroll the page; the sidebar's keys stay the sidebar's.
    function pageKey(event) {
        const item = control.activeFocusItem
        if (item !== null && control.within(item, sidebar))
            return
        const y = PageScroll.paged(event.key, pageArea.contentY, pageArea.height, pageArea.contentHeight)
        if (y === null)
            return
        pageArea.contentY = y
        event.accepted = true
    }

    // The page on show is found in the sidebar: its node opens, so its row is there and marked.
    // A render run opens the nodes of the pages it captures itself.
    function openCurrentNode() {
        if (!control.renderRun && control.current && control.current.component !== undefined)
            sidebar.expand(control.current.component)
    }

    onShellShownChanged: control.openCurrentNode()

    onPackChanged: {
        if (!control.completed)
            return
        control.currentIndex = 0
        sidebar.collapseAll()
        control.openCurrentNode()
    }

    Component.onCompleted: {
        if (control.renderRun)
            runner.prepareIcons()
        else
            control.restoreIconPacks()
        Theme.messageProvider = function(key, context, fallback) { return I18n.message(key, context, fallback) }
        control.completed = true
        if (control.renderRun)
            runner.start()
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

    // Others wait on the same frame (the start-up's first-frame probe): the fill starts on
    // the next event-loop turn, once they have all seen it.
    Connections {
        target: control
        enabled: !control.shellShown

        function onFrameSwapped() {
            fillTimer.start()
        }
    }

    Connections {
        target: control
        enabled: control.revealing !== null

        function onFrameSwapped() {
            control.revealing = null
        }
    }

    Timer {
        id: fillTimer

        interval: 0
        onTriggered: control.shellShown = true
    }

    // The provider answers from the language and the product's catalogs: the
    // messages fields show ask again when either moves.
    Connections {
        target: I18n

        function onLanguageChanged() {
            Theme.messagesChanged()
        }
        function onProductCatalogsChanged() {
            Theme.messagesChanged()
        }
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
        // The pack is a product document typed as QtObject here; its members are its own.
        // qmllint disable type
        value: control.pack && control.pack.catalogs ? control.pack.catalogs : ({})
        // qmllint enable type
    }

    Products {
        id: products
    }

    RenderRunner {
        id: runner

        window: control
        root: root
        sidebar: sidebar
        caseView: control.caseView
        renderDir: control.renderDir
        renderLanguage: control.renderLanguage
        renderScheme: control.renderScheme
        renderCases: control.renderCases
        renderSamples: control.renderSamples
        renderWidth: control.renderWidth
        renderHeight: control.renderHeight
        productId: control.productId
        pages: control.pages
        currentIndex: control.currentIndex
        onOpenRequested: function(index) { control.currentIndex = index }
    }

    Rectangle {
        id: root

        anchors.fill: parent
        color: Theme.semantic.backgroundDefault
        // Holds the focus until an item takes it, so the page keys work from the start.
        focus: true
        Keys.onPressed: function(event) { control.pageKey(event) }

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
                    sourceSize.width: 129 * Screen.devicePixelRatio
                    sourceSize.height: 40 * Screen.devicePixelRatio
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "Kyrane"
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "QML Gallery"
                    textFormat: Text.PlainText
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
            pack: control.shellShown ? control.pack : null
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

            objectName: "gallery-page-area"
            x: sidebar.width + 1
            y: topBar.height
            width: parent.width - x
            height: parent.height - topBar.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: (control.caseView ? control.caseView.implicitHeight : 0) + 72
            onContentHeightChanged: control.reveal()

            ScrollBar.vertical: ScrollBar {
                policy: pageArea.contentHeight > pageArea.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            // Named by address, not by type: the case view's documents and everything they
            // import are then read only when it is made, after the first frame.
            Loader {
                id: caseLoader

                x: 40
                y: 32
                width: Math.min(pageArea.width - 80, 920)
                source: control.shellShown ? "CaseView.qml" : ""
            }

            // Before the page's entry, so the first page already makes its reference text as it shows.
            Binding {
                target: control.caseView
                property: "shownBottom"
                value: pageArea.contentY + pageArea.height - caseLoader.y
            }

            Binding {
                target: control.caseView
                property: "pack"
                value: control.pack
            }

            Binding {
                target: control.caseView
                property: "entry"
                value: control.current
            }
        }

        // Presses go on to what lies under them; this only notes that one is under way.
        MouseArea {
            id: pressWatch

            property bool pressing: false

            x: pageArea.x
            y: pageArea.y
            width: pageArea.width
            height: pageArea.height
            acceptedButtons: Qt.AllButtons
            onPressed: function(mouse) {
                pressWatch.pressing = true
                Qt.callLater(pressWatch.settle)
                mouse.accepted = false
            }

            function settle() {
                pressWatch.pressing = false
            }
        }
    }
}
