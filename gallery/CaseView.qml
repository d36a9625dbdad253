import QtQuick
import QtQuick.Controls.Basic
import Kyrane.Core
import Kyrane.Gallery.Kit
import "private/CaseText.js" as CaseText

// One page: title, summary and imports, the live canvas, controls and code, notes and docs.
Column {
    id: control

    property var pack: null
    property var entry: null
    // The y, in the view, below which nothing shows until the reader scrolls: the reference
    // text below it is made after the page's first frame. Infinity makes it with the page.
    property real shownBottom: Infinity
    readonly property alias canvas: canvas
    // A page whose document cannot be compiled never reaches the loader, which would
    // print the compiler's errors: the view shows them instead.
    readonly property int loaded: control.failure !== "" ? Loader.Error : pageLoader.status
    readonly property string loadError: control.failure
    readonly property alias codeText: addons.codeText
    readonly property Story story: pageLoader.status === Loader.Ready && pageLoader.item instanceof Story
                                   ? pageLoader.item : null
    readonly property bool isCase: !!control.entry && control.entry.kind === "case"
    readonly property var reference: control.referenceIn(I18n.language)
    readonly property bool focused: !!control.entry && !!control.entry.feature
    readonly property string descriptionText: CaseText.description(control.entry, control.reference, control.translate)
    readonly property string summaryText: CaseText.summary(control.entry, control.descriptionText, control.translate)
    readonly property var importLines: CaseText.importLines(control.entry, control.pack,
                                                            control.story ? control.story.imports : [])
    readonly property string featureHint: CaseText.featureHint(control.entry, function(key, value) {
        return I18n.format(key, value)
    })
    readonly property var translate: function(key) { return I18n.t(key) }
    property bool complete: false
    property string failure: ""

    spacing: 12

    function titleOf(entry) {
        return CaseText.titleOf(entry, control.translate)
    }

    function referenceIn(language) {
        if (!control.pack || !control.entry || typeof control.pack.referenceFor !== "function")
            return ({})
        const component = control.entry.component === undefined ? "" : control.entry.component
        return control.pack.referenceFor(component, language) || ({})
    }

    function loadStory() {
        // Bindings settle before completion; the first load waits for it.
        if (!pageLoader || !control.complete)
            return
        pageLoader.source = ""
        control.failure = ""
        if (!control.entry || !control.pack)
            return
        const url = Qt.resolvedUrl(String(control.pack.base) + control.entry.source)
        // Compiled once here; the loader then takes the document from the engine's cache.
        const probe = Qt.createComponent(url, Component.PreferSynchronous)
        if (probe.status === Component.Error) {
            // "url:-1 No such file…" names no line: drop the meaningless number.
            control.failure = probe.errorString().trim().replace(/:-1 /g, ": ")
            return
        }
        pageLoader.setSource(url, {
            feature: control.entry.feature ? control.entry.feature : ({}),
            // Read afresh: this runs from the entry's change notification, which may
            // come before the binding of reference has followed the new entry.
            apiReference: control.referenceIn(I18n.language)
        })
    }

    onEntryChanged: control.loadStory()
    onPackChanged: control.loadStory()
    Component.onCompleted: {
        control.complete = true
        control.loadStory()
    }

    // The page stays across a language switch; only its reference rows are swapped.
    Connections {
        target: I18n
        function onLanguageChanged() {
            if (control.story)
                control.story.apiReference = control.referenceIn(I18n.language)
        }
    }

    Text {
        width: control.width
        text: CaseText.title(control.entry, control.translate)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.semantic.textDefault
        font.family: Theme.fontFamily
        font.pixelSize: 24
        font.weight: Font.DemiBold
    }

    Column {
        visible: control.isCase && (control.summaryText !== "" || control.importLines.length > 0)
        width: control.width
        spacing: 8

        Text {
            id: summary

            objectName: "gallery-summary"
            visible: control.summaryText !== ""
            width: parent.width
            text: control.summaryText
            // 6.4's lint reads Text.MarkdownText as an attached object inside a positioner.
            // qmllint disable type
            textFormat: Text.MarkdownText
            // qmllint enable type
            wrapMode: Text.WordWrap
            lineHeight: 1.25
            color: Theme.semantic.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 14
            onLinkActivated: function(link) { DocMarkdown.openLink(link) }
        }

        Column {
            id: imports

            objectName: "gallery-imports"
            visible: control.importLines.length > 0
            width: parent.width
            spacing: 4

            Text {
                text: I18n.t("ui.imports")
                textFormat: Text.PlainText
                color: Theme.semantic.textDefault
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }

            Rectangle {
                width: parent.width
                height: importText.height + 16
                radius: 6
                color: Theme.semantic.backgroundBold

                TextEdit {
                    id: importText

                    x: 12
                    y: 8
                    width: parent.width - 24
                    text: control.importLines.join("\n")
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.WrapAnywhere
                    color: Theme.semantic.textDefault
                    selectionColor: Theme.semantic.backgroundBrandBold
                    selectedTextColor: Theme.semantic.textDefault
                    font.family: Theme.monoFontFamily
                    font.pixelSize: 13
                }
            }
        }
    }

    Rectangle {
        id: canvas

        readonly property bool scrolls: viewport.contentWidth > viewport.width

        visible: !!control.story && control.story.hasCanvas
        width: control.width
        height: control.story && control.story.hasCanvas
                ? control.story.implicitHeight + 48 + (canvas.scrolls ? 14 : 0) : 0
        color: Theme.semantic.backgroundDefault
        border.width: 1
        border.color: Theme.semantic.borderSubtle
        radius: 6

        // The page's own colour behind the rounded corners: a capture of the canvas alone
        // then shows them as the window does, whether or not the grab keeps transparency.
        Rectangle {
            z: -1
            anchors.fill: parent
            color: Theme.semantic.backgroundDefault
        }

        Flickable {
            id: viewport

            objectName: "gallery-preview-viewport"
            anchors.fill: parent
            clip: true
            contentWidth: Math.max(viewport.width, (control.story ? control.story.implicitWidth : 0) + 48)
            contentHeight: viewport.height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: canvas.scrolls

            ScrollBar.horizontal: ScrollBar {
                objectName: "gallery-preview-scrollbar"
                policy: canvas.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Loader {
                id: pageLoader

                x: 24
                y: 24
                width: viewport.width - 48
                asynchronous: false

                onLoaded: {
                    viewport.contentX = 0
                    const feature = control.entry ? control.entry.feature : undefined
                    const args = pageLoader.item ? pageLoader.item.args : null
                    if (feature && feature.setup && args) {
                        Object.keys(feature.setup).forEach(function(name) { args[name] = feature.setup[name] })
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "gallery-load-failure"
        visible: control.failure !== ""
        width: control.width
        height: visible ? failureText.height + 32 : 0
        color: Theme.semantic.backgroundDefault
        border.width: 1
        border.color: Theme.semantic.borderSubtle
        radius: 6

        TextEdit {
            id: failureText

            x: 16
            y: 16
            width: parent.width - 32
            text: control.failure
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            color: Theme.semantic.textError
            selectionColor: Theme.semantic.backgroundBrandBold
            selectedTextColor: Theme.semantic.textDefault
            font.family: Theme.monoFontFamily
            font.pixelSize: 12
        }
    }

    Text {
        visible: control.featureHint !== ""
        width: control.width
        text: control.featureHint
        // 6.4's lint reads Text.MarkdownText as an attached object inside a positioner.
        // qmllint disable type
        textFormat: Text.MarkdownText
        // qmllint enable type
        wrapMode: Text.WordWrap
        lineHeight: 1.3
        color: Theme.semantic.textSubtle
        font.family: Theme.fontFamily
        font.pixelSize: 13
    }

    AddonsPanel {
        id: addons

        objectName: "gallery-addons"
        visible: !!control.story && control.story.hasCanvas
        width: control.width
        story: control.story
    }

    // The Markdown blocks are made only when a page has text for them.
    Loader {
        active: control.descriptionText !== "" && control.descriptionText !== control.summaryText
        visible: active
        width: control.width
        sourceComponent: MarkdownText {
            // inline page parts read the view's members; Bound components fail to load in these Loaders on 6.4
            // qmllint disable unqualified
            width: control.width
            text: "### " + I18n.t("ui.usageNotes") + "\n\n" + control.descriptionText
        }
    }

    Loader {
        id: docsLoader

        active: !control.focused && !!control.story && control.story.docs !== ""
        visible: active
        width: control.width
        sourceComponent: MarkdownText {
            width: control.width
            text: control.story ? control.story.docs : ""
            shownBottom: control.shownBottom - docsLoader.y
            // qmllint enable unqualified
        }
    }

    // Placed, the reference text knows what of it shows; it is placed again as its blocks come.
    onPositioningComplete: {
        const docs = docsLoader.item as MarkdownText
        if (docs)
            docs.buildShown()
    }
}
