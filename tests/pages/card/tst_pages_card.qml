import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The card pages in the gallery's case view with the real product pack: loading in both languages
// and schemes, the code texts and how they follow the controls, the focused routes, the methods
// with their delay and the events console.
Item {
    id: root

    width: 1000
    height: 1400

    FamilySuite {
        id: testCase

        name: "PagesCard"
        host: root
        waitsForRendering: false

        loadIds: [
            "card/overview", "card/collapsible", "card/properties/active", "card/cover", "card/properties/showCover",
            "card/header", "card/properties/headerActions", "card/backdrop", "card/scroll", "card/events",
            "card/methods", "card/methods/expand", "card/methods/collapse"
        ]

        readonly property string bodyLine: "Text { width: parent.width; wrapMode: Text.WordWrap; text: "
            + "\"Revenue grew 12 % over the quarter while costs stayed flat; the full breakdown by region follows on the next pages.\" }"
        readonly property string cardLine: "KyCard { id: report; width: 360; cardTitle: \"Quarterly report\"; collapsible: true; closeDelay: 300 }"

        function test_overviewImportsAndDocs() {
            const view = open("card/overview")
            compare(view.importLines, ["import Kyrane.Core.Card", "import Kyrane.Core"])
            compare(view.story.docs, I18n.t("docs.card.overview"))
            verify(view.story.docs.indexOf("## Properties") >= 0)
        }

        function test_codeAtStart_data() {
            return [
                { tag: "overview", id: "card/overview", code: [
                    "KyCard {",
                    "    width: 360",
                    "    cardTitle: \"Quarterly report\"",
                    "    icon: Icons.pdfViewerDocument",
                    "    footer: KyButton { text: \"Open\"; size: \"small\"; variant: \"primary\" }",
                    "    " + bodyLine,
                    "}"
                ] },
                { tag: "collapsible", id: "card/collapsible", code: [
                    "KyCard {", "    width: 360", "    cardTitle: \"Quarterly report\"", "    collapsible: true", "    " + bodyLine, "}"
                ] },
                { tag: "active route resets collapsible", id: "card/properties/active", code: [
                    "KyCard {", "    width: 360", "    cardTitle: \"Quarterly report\"", "    collapsible: false", "    " + bodyLine, "}"
                ] },
                { tag: "cover", id: "card/cover", code: [
                    "KyCard {",
                    "    width: 360; cardTitle: \"Quarterly report\"; showCover: true",
                    "    cover: Rectangle { width: parent ? parent.width : 0; height: 96; color: Theme.semantic.backgroundBrandDefault }",
                    "    " + bodyLine.replace("width: parent.width", "width: parent ? parent.width : 0"),
                    "}"
                ] },
                { tag: "header", id: "card/header", code: [
                    "KyCard {",
                    "    width: 360",
                    "    header: Row {",
                    "        spacing: 6",
                    "        KyAvatar { text: \"Alex Morgan\"; size: \"small\"; variant: \"purple\" }",
                    "        Text { anchors.verticalCenter: parent.verticalCenter; text: \"Alex Morgan\"; font.weight: Font.Bold }",
                    "    }",
                    "    headerActions: []",
                    "    " + bodyLine,
                    "}"
                ] },
                { tag: "backdrop", id: "card/backdrop", code: [
                    "KyCard {", "    width: 360", "    cardTitle: \"Quarterly report\"", "    backdrop: true", "    " + bodyLine, "}"
                ] },
                { tag: "scroll", id: "card/scroll", code: [
                    "KyCard {",
                    "    width: 360; height: 160; cardTitle: \"Quarterly report\"",
                    "    Column {",
                    "        width: parent.width",
                    "        Repeater { model: 8; Text { text: \"Revenue grew 12 % over the quarter while costs stayed flat; "
                        + "the full breakdown by region follows on the next pages.\"; width: parent.width; wrapMode: Text.WordWrap } }",
                    "    }",
                    "}"
                ] },
                { tag: "methods toggle route", id: "card/methods", code: [
                    cardLine, "", "report.toggle()     // fold or unfold    → report.active"
                ] },
                { tag: "methods expand route", id: "card/methods/expand", code: [cardLine, "", "report.expand()     // unfold"] },
                { tag: "methods collapse route", id: "card/methods/collapse", code: [cardLine, "", "report.collapse()   // fold (300 ms)"] },
                { tag: "events", id: "card/events", code: [
                    "KyCard {",
                    "    id: report",
                    "    width: 360; cardTitle: \"Quarterly report\"; collapsible: true",
                    "    onToggled: (active) => console.log(\"toggled: active = \" + active + \"\")",
                    "    " + bodyLine,
                    "}",
                    "",
                    "report.collapse()   // → toggled(false)"
                ] }
            ]
        }

        function test_codeAtStart(data) {
            const view = open(data.id)
            compare(view.codeText, data.code.join("\n"))
        }

        function test_headerActionsRoute() {
            const view = open("card/properties/headerActions")
            verify(view.codeText.indexOf("    header: []") >= 0)
            verify(view.codeText.indexOf("headerActions: KyButton") >= 0)
            const card = child(view, "subject")
            compare(card.header.length, 0)
            verify(child(view, "share").visible)
            const onHeader = open("card/header")
            compare(child(onHeader, "subject").headerActions.length, 0, "no Share button on the header route")
        }

        function test_overviewCode_data() {
            return [
                { tag: "collapsible", edits: { collapsible: true }, extra: ["    collapsible: true"] },
                { tag: "backdrop", edits: { backdrop: true }, extra: ["    backdrop: true"] },
                { tag: "every switch in order",
                  edits: { showIcon: false, backdrop: true, showFooter: false, active: false, collapsible: true },
                  extra: ["    collapsible: true", "    active: false", "    showFooter: false", "    backdrop: true", "    showIcon: false"] },
                { tag: "an emptied title is printed", edits: { cardTitle: "" }, title: "    cardTitle: \"\"", extra: [] }
            ]
        }

        function test_overviewCode(data) {
            const view = open("card/overview")
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            const expected = ["KyCard {", "    width: 360", data.title || "    cardTitle: \"Quarterly report\""]
                .concat(data.extra)
                .concat(["    icon: Icons.pdfViewerDocument",
                         "    footer: KyButton { text: \"Open\"; size: \"small\"; variant: \"primary\" }",
                         "    " + bodyLine, "}"])
            compare(codeLines(view), expected)
        }

        function test_emptiedTitleKeepsTheIconRow() {
            const view = open("card/overview")
            view.story.args.cardTitle = ""
            const card = child(view, "subject")
            verify(card.hasHeader)
            verify(findChild(card, "card-title-icon").visible)
            verify(!findChild(card, "card-title").visible)
        }

        function test_overviewChevronDoesNotWriteBack() {
            const view = open("card/overview")
            view.story.args.collapsible = true
            const card = child(view, "subject")
            mouseClick(findChild(card, "card-chevron"))
            compare(card.active, false)
            compare(view.story.args.active, true)
            verify(view.codeText.indexOf("active:") < 0)
        }

        function test_collapsibleRouteWritesTheFoldBack() {
            const view = open("card/collapsible")
            const card = child(view, "subject")
            mouseClick(findChild(card, "card-chevron"))
            compare(card.active, false)
            compare(view.story.args.active, false)
        }

        function test_activeRouteHasNoChevron() {
            const view = open("card/properties/active")
            const card = child(view, "subject")
            compare(card.collapsible, false)
            verify(!findChild(card, "card-chevron").visible)
            compare(view.story.visibleControls.map(row => row.name)[0], "active")
        }

        // The page's own text, before a route narrows it.
        function test_methodsCodeText() {
            const view = open("card/methods")
            compare(view.story.code(), [
                cardLine,
                "",
                "report.toggle()     // fold or unfold    → report.active",
                "report.expand()     // unfold",
                "report.collapse()   // fold (300 ms)"
            ].join("\n"))
        }

        // Each route shows its own button only, so the three calls are read on their routes.
        function test_methodsReadBackAndDelay() {
            const view = open("card/methods/collapse")
            const readback = child(view, "readback")
            compare(readback.text, "report.active === true")
            child(view, "method-collapse").clicked()
            compare(readback.text, "report.active === true", "the fold waits 300 ms")
            tryCompare(readback, "text", "report.active === false")
            child(view, "report").toggle()
            compare(readback.text, "report.active === true", "unfolding has no delay")
            child(view, "method-collapse").clicked()
            child(view, "method-expand").clicked()
            const card = child(view, "report")
            tryCompare(findChild(card, "card-pending"), "running", false)
            compare(readback.text, "report.active === true", "expand cancelled the waiting fold")
        }

        function test_methodRoutesShowTheirButton_data() {
            return [
                { tag: "toggle", id: "card/methods", shown: ["toggle"] },
                { tag: "expand", id: "card/methods/expand", shown: ["expand"] },
                { tag: "collapse", id: "card/methods/collapse", shown: ["collapse"] }
            ]
        }

        function test_methodRoutesShowTheirButton(data) {
            const view = open(data.id)
            for (const name of ["toggle", "expand", "collapse"])
                compare(child(view, "method-" + name).visible, data.shown.indexOf(name) >= 0, name)
        }

        function test_eventsLog() {
            const view = open("card/events")
            const output = child(view, "output")
            child(view, "collapse").clicked()
            compare(output.lines, ["toggled: active = false"])
            child(view, "expand").clicked()
            child(view, "expand").clicked()
            compare(output.lines, ["toggled: active = false", "toggled: active = true"])
            mouseClick(findChild(child(view, "report"), "card-chevron"))
            compare(output.lines[2], "toggled: active = false", "the chevron logs as well")
        }

        function test_eventsLogInKorean() {
            I18n.forced = "ko"
            const view = open("card/events")
            child(view, "collapse").clicked()
            compare(child(view, "output").lines, [I18n.format("sample.toggledLog", false)])
        }

        function test_scrollPageKeepsItsHeight() {
            const view = open("card/scroll")
            const card = child(view, "subject")
            compare(card.height, 160)
            const scroller = findChild(card, "card-scroller")
            verify(scroller.interactive)
            verify(scroller.contentHeight > scroller.height)
            verify(findChild(card, "card-scroll-bar").visible)
        }

        function test_backdropPageRoom() {
            const view = open("card/backdrop")
            const card = child(view, "subject")
            verify(card.lifted)
            compare([card.x, card.y], [8, 8])
            compare(card.parent.height, card.height + 20)
            view.story.args.backdrop = false
            compare(findChild(card, "card-shadow-0"), null)
        }
    }
}
