import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The tag, empty, badge, avatar, skeleton and sparkline pages in the gallery's case view, with
// the real product pack: loading, code texts, controls, focused routes, feeds and console lines.
Item {
    id: root

    width: 1000
    height: 1400

    Component {
        id: spyComponent

        SignalSpy {}
    }

    FamilySuite {
        id: testCase

        name: "PagesDataDisplay"
        host: root
        waitsForRendering: false

        readonly property var slugs: ["tag/", "empty/", "badge/", "avatar/", "avatar-group/", "skeleton/", "sparkline-chart/"]
        readonly property string personEn: "Alex Morgan"
        readonly property string onSelectedEn: "(detail) => console.log(\"selected: \" + detail.text + \"\")"

        function routes() {
            return product.pages.filter(page => page.kind === "case" && slugs.some(slug => page.id.indexOf(slug) === 0))
        }

        function spy(target, signalName) {
            const s = createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
            verify(s.valid, signalName)
            return s
        }

        // The 35 rows and their focused routes, each page found by its source.
        function test_routeTable() {
            const ids = routes().map(page => page.id)
            compare(ids.length, 73)
            for (const id of ["tag/state", "tag/properties/readonly", "tag/events/removed", "avatar/properties/letter",
                              "skeleton/methods/resetAnimation", "sparkline-chart/properties/showTooltip",
                              "sparkline-chart/properties/timeInterval", "sparkline-chart/methods/setStockColorScheme"])
                verify(ids.indexOf(id) >= 0, id)
            verify(ids.indexOf("sparkline-chart/overview") >= 0, "the overview stays beside its routes")
        }

        // Any QML warning printed while loading fails the run.
        function test_loads_data() {
            return loadRows(routes().map(page => page.id))
        }

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.story.implicitWidth > 0 && view.story.implicitHeight > 0)
            verify(view.story.implicitWidth <= view.canvas.width - 48, "the preview fits the canvas")
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "every sample text is in the catalog")
            verify(view.descriptionText.length > 0 && view.descriptionText.indexOf("case.") !== 0,
                   "the page has a description: " + view.descriptionText)
        }

        function test_overviewImportsAndDocs_data() {
            return [
                { tag: "tag", id: "tag/overview", module: "Tag", docs: "docs.tag.overview" },
                { tag: "empty", id: "empty/overview", module: "Empty", docs: "docs.empty.overview" },
                { tag: "badge", id: "badge/overview", module: "Badge", docs: "docs.badge.overview" },
                { tag: "avatar", id: "avatar/overview", module: "Avatar", docs: "docs.avatar.overview" },
                { tag: "avatar group", id: "avatar-group/overview", module: "Avatar", docs: "docs.avatarGroup.overview" },
                { tag: "skeleton", id: "skeleton/overview", module: "Skeleton", docs: "docs.skeleton.overview" },
                { tag: "sparkline", id: "sparkline-chart/overview", module: "SparklineChart", docs: "docs.sparklineChart.overview" }
            ]
        }

        function test_overviewImportsAndDocs(data) {
            const view = open(data.id)
            compare(view.importLines, ["import Kyrane.Core." + data.module, "import Kyrane.Core"])
            compare(view.story.docs, I18n.t(data.docs))
            verify(view.story.docs.indexOf("## Properties") >= 0)
        }

        function test_codeAtStart_data() {
            const numbers = "[12,18,9,22,15,27,19,31,24,28]"
            const candles = "[[10,14,9,13],[13,15,11,12],[12,16,12,15],[15,15,10,11],[11,14,10,14],[14,18,13,17]]"
            const seed = "[22,27,24,30,25,20,24,28,23,19,24,26]"
            const timer = ["Timer {", "    interval: 1500; running: false; repeat: true",
                           "    onTriggered: feed.addValue(Math.round(24 + Math.random() * 10))", "}"]
            const square = "    Rectangle { width: 48; height: 48; color: Theme.semantic.backgroundBold; radius: 4 }"
            const members = ["    KyAvatar { text: \"Alex Morgan\"; variant: \"purple\" }",
                             "    KyAvatar { text: \"Sam Lee\"; variant: \"blue\" }",
                             "    KyAvatar { text: \"Jordan Park\"; variant: \"green\" }"]
            return [
                { tag: "tag overview", id: "tag/overview", code: ["KyTag { text: \"Design\" }"] },
                { tag: "tag colours", id: "tag/color", code: ["gray", "purple", "blue", "green", "cyan", "yellow", "orange", "red"]
                      .map(c => "KyTag { text: \"" + c + "\"; color: \"" + c + "\" }") },
                { tag: "tag sizes", id: "tag/size", code: ["small", "medium", "large"]
                      .map(s => "KyTag { text: \"Design\"; size: \"" + s + "\" }") },
                { tag: "tag rounded", id: "tag/rounded", code: [
                    "KyTag { text: \"Design\"; color: \"purple\"; rounded: true }",
                    "KyTag {", "    text: \"Development\"", "    color: \"blue\"", "    rounded: true", "    removable: true", "}"] },
                { tag: "tag disabled route", id: "tag/state", code: [
                    "KyTag {", "    text: \"Design\"", "    color: \"green\"", "    disabled: true", "    readonly: false", "}",
                    "KyTag {", "    text: \"Development\"", "    color: \"blue\"", "    removable: true", "    disabled: true",
                    "    readonly: false", "}",
                    "KyTag {", "    text: \"QA\"", "    selectable: true", "    checked: true", "    disabled: true",
                    "    readonly: false", "}"] },
                { tag: "tag readonly route", id: "tag/properties/readonly", code: [
                    "KyTag {", "    text: \"Design\"", "    color: \"green\"", "    disabled: false", "    readonly: false", "}",
                    "KyTag {", "    text: \"Development\"", "    color: \"blue\"", "    removable: true", "    disabled: false",
                    "    readonly: false", "}",
                    "KyTag {", "    text: \"QA\"", "    selectable: true", "    checked: true", "    disabled: false",
                    "    readonly: false", "}"] },
                { tag: "tag selected route", id: "tag/events", code: [
                    "KyTag {", "    id: design", "    text: \"Design\"; selectable: true",
                    "    onSelected: console.log(\"selected: \" + design.text + \" · checked: \" + design.checked)", "}",
                    "KyTag {", "    id: development", "    text: \"Development\"; color: \"blue\"; removable: true", "}"] },
                { tag: "tag removed route", id: "tag/events/removed", code: [
                    "KyTag {", "    id: design", "    text: \"Design\"; selectable: true", "}",
                    "KyTag {", "    id: development", "    text: \"Development\"; color: \"blue\"; removable: true",
                    "    onRemoved: (isManualRemove) => console.log(\"removed: \" + development.text + \" · manual: \" + isManualRemove)",
                    "}"] },
                { tag: "tag methods", id: "tag/methods", code: [
                    "KyTag {", "    id: plain", "    text: \"Design\"; color: \"purple\"; removable: true",
                    "    onRemoved: (isManualRemove) => console.log(\"removed: \" + plain.text + \" · manual: \" + isManualRemove)", "}",
                    "KyTag {", "    id: draft", "    text: \"Draft\"; color: \"orange\"; removable: true; manualClose: true",
                    "    onRemoved: (isManualRemove) => console.log(\"removed: \" + draft.text + \" · manual: \" + isManualRemove)", "}",
                    "",
                    "plain.setRemove()       // no manualClose → removed(false) and it hides",
                    "draft.setRemove()       // manualClose → only removed(true); the tag stays",
                    "draft.setRemove(true)   // removes it: removed(false), then it hides"] },
                { tag: "empty overview", id: "empty/overview", code: ["KyEmpty { width: 320; text: \"No results\" }"] },
                { tag: "empty content", id: "empty/content", code: [
                    "KyEmpty {", "    width: 320", "    text: \"No results\"",
                    "    KyButton { text: \"Clear filters\"; variant: \"primary\"; size: \"small\" }", "}"] },
                { tag: "empty icon", id: "empty/icon", code: ["KyEmpty { width: 320; text: \"No results\" }"] },
                { tag: "badge overview", id: "badge/overview", code: [
                    "KyBadge {", "    value: 5", "    KyButton { text: \"Inbox\" }", "}"] },
                { tag: "badge variants", id: "badge/variant", code: ["red", "yellow", "green", "blue", "gray"]
                      .map(v => "KyBadge { standalone: true; value: 8; variant: \"" + v + "\" }") },
                { tag: "badge size", id: "badge/size", code: [
                    "KyBadge {", "    value: 12", "    size: \"medium\"", "    KyButton { text: \"Inbox\" }", "}"] },
                { tag: "badge dot", id: "badge/dot", code: ["KyBadge {", "    dot: true", "    KyButton { text: \"Inbox\" }", "}"] },
                { tag: "badge positions", id: "badge/position", code: ["topLeft", "topRight", "bottomLeft", "bottomRight"]
                      .map(p => ["KyBadge {", "    value: 3", "    position: \"" + p + "\"", square, "}"].join("\n")) },
                { tag: "badge overflow", id: "badge/overflow-count", code: [
                    "KyBadge {", "    value: 120", "    overflowCount: 99", "    KyButton { text: \"Inbox\" }", "}"] },
                { tag: "badge standalone", id: "badge/standalone", code: [
                    "Row {", "    spacing: 8", "    Text { text: \"Inbox\" }", "    KyBadge { standalone: true; value: 12 }",
                    "    KyBadge { standalone: true; value: 120; overflowCount: 99; variant: \"blue\" }",
                    "    KyBadge { standalone: true; dot: true; variant: \"green\" }", "}"] },
                { tag: "avatar overview", id: "avatar/overview", code: ["KyAvatar { text: \"" + personEn + "\" }"] },
                { tag: "avatar variants", id: "avatar/variant", code: ["lightgray", "red", "orange", "yellow", "lime", "green",
                                                                      "teal", "blue", "purple", "magenta", "darkgray"]
                      .map(v => "KyAvatar { text: \"" + personEn + "\"; variant: \"" + v + "\" }") },
                { tag: "avatar sizes", id: "avatar/size", code: ["small", "medium", "large"]
                      .map(s => "KyAvatar { text: \"" + personEn + "\"; variant: \"purple\"; size: \"" + s + "\" }") },
                { tag: "avatar image route", id: "avatar/content",
                  code: ["KyAvatar { image: Qt.resolvedUrl(\"portrait.svg\"); text: \"\" }"] },
                { tag: "avatar icon route", id: "avatar/properties/icon",
                  code: ["KyAvatar { icon: Icons.globalHeaderBell; variant: \"blue\" }"] },
                { tag: "avatar letter route", id: "avatar/properties/letter", code: ["KyAvatar { letter: \"k\"; variant: \"green\" }"] },
                { tag: "avatar text route", id: "avatar/properties/text", code: ["KyAvatar { text: \"Sam Lee\"; variant: \"orange\" }"] },
                { tag: "avatar events", id: "avatar/events", code: [
                    "KyAvatar {", "    text: \"" + personEn + "\"; variant: \"purple\"; clickable: true",
                    "    onSelected: " + onSelectedEn, "}",
                    "KyAvatar {", "    letter: \"k\"; variant: \"green\"; clickable: true",
                    "    onSelected: (detail) => console.log(\"selected: \" + detail.letter + \"\")", "}",
                    "KyAvatar { text: \"Sam Lee\"; variant: \"blue\"; clickable: true; disabled: true }   // disabled: never fires"] },
                { tag: "group overview", id: "avatar-group/overview", code: ["KyAvatarGroup {", "    maxCount: 3"].concat(members, [
                    "    KyAvatar { text: \"Riley Chen\"; variant: \"orange\" }",
                    "    KyAvatar { text: \"Casey Moreau\"; variant: \"teal\" }", "}"]) },
                { tag: "group variants", id: "avatar-group/variant",
                  code: ["KyAvatarGroup {"].concat(members, ["}", "KyAvatarGroup {", "    variant: \"grid\""], members, ["}"]) },
                { tag: "group events", id: "avatar-group/events", code: [
                    "KyAvatarGroup {", "    maxCount: 2; clickable: true", "    onSelected: " + onSelectedEn].concat(members, [
                    "    KyAvatar { text: \"Riley Chen\"; variant: \"orange\" }", "}"]) },
                { tag: "skeleton overview", id: "skeleton/overview", code: ["KySkeleton { width: 480; rows: 3 }"] },
                { tag: "skeleton type", id: "skeleton/type", code: ["KySkeleton { width: 480; type: \"avatar\"; rows: 3 }"] },
                { tag: "skeleton rows", id: "skeleton/rows", code: ["KySkeleton { width: 480; rows: 5 }"] },
                { tag: "skeleton disabled", id: "skeleton/disabled", code: [
                    "KySkeleton {", "    width: 480", "    type: \"avatar\"", "    rows: 2", "    disabled: true", "}"] },
                { tag: "skeleton stop route", id: "skeleton/methods", code: [
                    "KySkeleton { id: placeholder; width: 480; rows: 3 }", "",
                    "placeholder.stopAnimation()    // freeze the shimmer    → placeholder.animating === false",
                    "placeholder.resetAnimation()   // start it again    → placeholder.animating === true"] },
                { tag: "skeleton reset route", id: "skeleton/methods/resetAnimation", code: [
                    "KySkeleton { id: placeholder; width: 480; rows: 3 }", "",
                    "placeholder.resetAnimation()   // start it again    → placeholder.animating === true"] },
                { tag: "sparkline overview", id: "sparkline-chart/overview", code: [
                    "KySparklineChart {", "    id: trend", "    width: 160", "    height: 40", "    values: " + numbers,
                    "    onPointSelected: (detail) => console.log(detail.value)", "}"] },
                { tag: "sparkline empty text route", id: "sparkline-chart/properties/emptyText", code: [
                    "KySparklineChart {", "    id: trend", "    width: 160", "    height: 40", "    values: \"[]\"",
                    "    onPointSelected: (detail) => console.log(detail.value)", "}"] },
                { tag: "sparkline types", id: "sparkline-chart/types", code: [
                    "KySparklineChart { type: \"line\"; curved: true; showPoints: true; values: " + numbers + " }",
                    "KySparklineChart { type: \"area\"; values: " + numbers + " }",
                    "KySparklineChart { type: \"column\"; referenceLine: \"20\"; values: " + numbers + " }",
                    "KySparklineChart { type: \"pie\"; width: 40; height: 40; values: [40, 25, 20, 15] }",
                    "KySparklineChart { type: \"stock\"; values: " + candles + " }"] },
                { tag: "sparkline stream route", id: "sparkline-chart/stream", code: [
                    "KySparklineChart {", "    id: feed", "    width: 160", "    height: 40", "    values: " + seed,
                    "    stream: true", "    animated: false", "}", ""].concat(timer) },
                { tag: "sparkline animated route", id: "sparkline-chart/properties/animated", code: [
                    "KySparklineChart {", "    id: feed", "    width: 160", "    height: 40", "    values: " + seed,
                    "    stream: true", "    animated: true", "    streamDuration: 600", "}", ""].concat(timer) },
                { tag: "sparkline duration route", id: "sparkline-chart/properties/streamDuration", code: [
                    "KySparklineChart {", "    id: feed", "    width: 160", "    height: 40", "    values: " + seed,
                    "    stream: true", "    animated: true", "    streamDuration: 1000", "}", ""].concat(timer) },
                { tag: "sparkline focused route", id: "sparkline-chart/events", code: [
                    "KySparklineChart {", "    id: trend", "    width: 160; height: 40", "    showPoints: true",
                    "    values: [12, 18, 9, 22, 15, 27]",
                    "    onPointFocused: (detail) => console.log(\"pointFocused: \" + detail.index + \" = \" + detail.value)", "}",
                    "KyButton { text: \"Add a value\"; onClicked: trend.addValue(Math.round(Math.random() * 30)) }",
                    "KyButton { text: \"updateValue(0, 5)\"; onClicked: trend.updateValue(0, 5) }",
                    "KyButton { text: \"removeValue(0)\"; onClicked: trend.removeValue(0) }"] },
                { tag: "sparkline getValues route", id: "sparkline-chart/methods/getValues", code: [
                    "KySparklineChart { id: feed; width: 160; height: 40; stream: true; showValue: true; type: \"line\"; "
                        + "values: [12,18,9,22,15,27,19,31] }", "",
                    "console.log(feed.getValues().join(\", \"))   // log the series"] },
                { tag: "sparkline scheme route", id: "sparkline-chart/methods/setStockColorScheme", code: [
                    "KySparklineChart { id: feed; width: 160; height: 40; stream: true; showValue: true; type: \"stock\"; "
                        + "values: [[10,14,9,13],[13,15,11,12],[12,16,12,15],[15,15,10,11]] }", "",
                    "feed.setStockColorScheme(\"kr\")        // stock: up red, down blue"] }
            ]
        }

        function test_codeAtStart(data) {
            const view = open(data.id)
            compare(view.codeText, data.code.join("\n"))
        }

        // The methods and events pages before a route narrows them.
        function test_fullCodeText() {
            const view = open("sparkline-chart/methods")
            compare(view.story.code().split("\n").slice(2), [
                "feed.addValue(25)                    // append a value (the window slides)",
                "feed.updateValue(0, 5)               // replace the first value",
                "feed.removeValue(feed.series.length - 1)   // drop the last value",
                "feed.setActiveIndex(2)               // mark the third point",
                "console.log(feed.getValues().join(\", \"))   // log the series",
                "feed.setStockColorScheme(\"kr\")        // stock: up red, down blue"
            ])
            const events = open("sparkline-chart/events")
            compare(events.story.code().split("\n").slice(5, 10), [
                "    onPointFocused: (detail) => console.log(\"pointFocused: \" + detail.index + \" = \" + detail.value)",
                "    onPointSelected: (detail) => console.log(\"pointSelected: \" + detail.index + \" = \" + detail.value)",
                "    onValueAdded: (detail) => console.log(\"valueAdded: \" + detail.value)",
                "    onValueUpdated: (detail) => console.log(JSON.stringify(detail))",
                "    onValueRemoved: (detail) => console.log(JSON.stringify(detail))"
            ])
        }

        // `back` edits run after `edits`; `head` compares the first lines only.
        function test_codeFollowsControls_data() {
            return [
                { tag: "tag text emptied", id: "tag/overview", edits: { text: "" }, code: ["KyTag { text: \"\" }"] },
                { tag: "tag every flag", id: "tag/overview",
                  edits: { color: "red", size: "large", rounded: true, removable: true, selectable: true, disabled: true,
                           readonly: true, manualClose: true },
                  code: ["KyTag {", "    text: \"Design\"", "    color: \"red\"", "    size: \"large\"", "    rounded: true",
                         "    removable: true", "    selectable: true", "    disabled: true", "    readonly: true",
                         "    manualClose: true", "}"] },
                { tag: "tag back to the start", id: "tag/overview", edits: { color: "blue", removable: true },
                  back: { color: "gray", removable: false }, code: ["KyTag { text: \"Design\" }"] },
                { tag: "tag rounded off stays printed", id: "tag/rounded", edits: { rounded: false },
                  head: ["KyTag { text: \"Design\"; color: \"purple\"; rounded: false }"] },
                { tag: "empty flags", id: "empty/overview", edits: { showText: false, customIcon: true },
                  code: ["KyEmpty {", "    width: 320", "    text: \"No results\"", "    showText: false",
                         "    icon: Icons.inputSearch", "}"] },
                { tag: "empty text emptied", id: "empty/overview", edits: { text: "" },
                  code: ["KyEmpty { width: 320; text: \"\" }"] },
                { tag: "empty glyph", id: "empty/icon", edits: { glyph: "fileUploadFileGeneric" },
                  code: ["KyEmpty { width: 320; text: \"No results\"; icon: Icons.fileUploadFileGeneric }"] },
                { tag: "badge standalone", id: "badge/overview", edits: { standalone: true },
                  code: ["KyBadge { value: 5; standalone: true }"] },
                { tag: "badge zero and caps", id: "badge/overview",
                  edits: { value: 0, overflowCount: -3, hidden: true, position: "bottomLeft", size: "small", variant: "blue" },
                  code: ["KyBadge {", "    value: 0", "    hidden: true", "    position: \"bottomLeft\"", "    size: \"small\"",
                         "    variant: \"blue\"", "    KyButton { text: \"Inbox\" }", "}"] },
                { tag: "badge dot off", id: "badge/dot", edits: { dot: false, size: "small" },
                  code: ["KyBadge {", "    dot: false", "    size: \"small\"", "    KyButton { text: \"Inbox\" }", "}"] },
                { tag: "badge no cap", id: "badge/overflow-count", edits: { overflowCount: 0 },
                  code: ["KyBadge {", "    value: 120", "    KyButton { text: \"Inbox\" }", "}"] },
                { tag: "badge small", id: "badge/size", edits: { size: "small" },
                  head: ["KyBadge {", "    value: 12", "    size: \"small\""] },
                { tag: "avatar letter", id: "avatar/overview", edits: { letter: "ab" },
                  code: ["KyAvatar { text: \"" + personEn + "\"; letter: \"ab\" }"] },
                { tag: "avatar image", id: "avatar/overview", edits: { content: "image" },
                  code: ["KyAvatar { text: \"" + personEn + "\"; image: Qt.resolvedUrl(\"portrait.svg\") }"] },
                { tag: "avatar icon", id: "avatar/overview", edits: { content: "icon", text: "" },
                  code: ["KyAvatar { text: \"\"; icon: Icons.globalHeaderBell }"] },
                { tag: "avatar clickable", id: "avatar/overview", edits: { clickable: true },
                  code: ["KyAvatar { text: \"" + personEn + "\"; clickable: true; onSelected: " + onSelectedEn + " }"] },
                { tag: "avatar every flag", id: "avatar/overview",
                  edits: { variant: "teal", size: "large", clickable: true, disabled: true },
                  code: ["KyAvatar {", "    text: \"" + personEn + "\"", "    variant: \"teal\"", "    size: \"large\"",
                         "    clickable: true", "    disabled: true", "    onSelected: " + onSelectedEn, "}"] },
                { tag: "group all shown", id: "avatar-group/overview", edits: { maxCount: 0, variant: "grid", size: "small" },
                  head: ["KyAvatarGroup {", "    variant: \"grid\"", "    size: \"small\"",
                         "    KyAvatar { text: \"" + personEn + "\"; variant: \"purple\" }"] },
                { tag: "group clickable", id: "avatar-group/overview", edits: { clickable: true },
                  head: ["KyAvatarGroup {", "    maxCount: 3", "    clickable: true", "    onSelected: " + onSelectedEn] },
                { tag: "skeleton zero rows", id: "skeleton/overview", edits: { rows: 0, columns: -1, type: "table" },
                  code: ["KySkeleton { width: 480; type: \"table\" }"] },
                { tag: "skeleton every property", id: "skeleton/overview", edits: { type: "table", disabled: true, columns: 4 },
                  code: ["KySkeleton {", "    width: 480", "    type: \"table\"", "    rows: 3", "    disabled: true",
                         "    columns: 4", "}"] },
                { tag: "skeleton type text stays printed", id: "skeleton/type", edits: { type: "text" },
                  code: ["KySkeleton { width: 480; type: \"text\"; rows: 3 }"] },
                { tag: "skeleton disabled off", id: "skeleton/disabled", edits: { disabled: false },
                  code: ["KySkeleton {", "    width: 480", "    type: \"avatar\"", "    rows: 2", "    disabled: false", "}"] },
                { tag: "sparkline typed values", id: "sparkline-chart/overview", edits: { values: "1,2,3", width: 5, min: "x" },
                  code: ["KySparklineChart {", "    id: trend", "    width: 20", "    height: 40", "    values: \"1,2,3\"",
                         "    min: NaN", "    onPointSelected: (detail) => console.log(detail.value)", "}"] },
                { tag: "sparkline options", id: "sparkline-chart/overview",
                  edits: { type: "stock", max: " 30 ", smooth: true, textPosition: "bottom", interactive: false, formatter: "percent",
                           thickness: 3, stockColorScheme: "kr", animated: false, showTooltip: false, referenceLine: "20" },
                  code: ["KySparklineChart {", "    id: trend", "    width: 160", "    height: 40", "    type: \"stock\"",
                         "    values: [[10,14,9,13],[13,15,11,12],[12,16,12,15],[15,15,10,11],[11,14,10,14],[14,18,13,17]]",
                         "    max: 30", "    smooth: true", "    textPosition: \"bottom\"", "    interactive: false",
                         "    formatter: (value) => value.toFixed(1) + \"%\"", "    referenceLine: \"20\"", "    thickness: 3",
                         "    stockColorScheme: \"kr\"", "    animated: false", "    showTooltip: false",
                         "    onPointSelected: (detail) => console.log(detail.value)", "}"] },
                { tag: "sparkline stream", id: "sparkline-chart/overview", edits: { stream: true, type: "stock" },
                  code: ["KySparklineChart {", "    id: trend", "    width: 160", "    height: 40", "    type: \"stock\"",
                         "    values: [[10,14,9,13],[13,15,11,12],[12,16,12,15],[15,15,10,11],[11,14,10,14],[14,18,13,17]]",
                         "    stream: true", "    onPointSelected: (detail) => console.log(detail.value)", "}", "",
                         "// Push values from your timer, socket or data source.",
                         "Timer { interval: 500; running: true; repeat: true; onTriggered: trend.addValue({ open: 20, high: 30, low: 18, close: 25 }) }"] },
                { tag: "sparkline stream off again", id: "sparkline-chart/overview", edits: { stream: true }, back: { stream: false },
                  code: ["KySparklineChart {", "    id: trend", "    width: 160", "    height: 40",
                         "    values: [12,18,9,22,15,27,19,31,24,28]",
                         "    onPointSelected: (detail) => console.log(detail.value)", "}"] }
            ]
        }

        function test_codeFollowsControls(data) {
            const view = open(data.id)
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            for (const name in (data.back || {}))
                view.story.args[name] = data.back[name]
            if (data.code)
                compare(view.codeText, data.code.join("\n"))
            else
                compare(view.codeText.split("\n").slice(0, data.head.length), data.head)
        }

        function test_koreanCode() {
            I18n.forced = "ko"
            compare(open("tag/overview").codeText, "KyTag { text: \"디자인\" }")
            compare(open("empty/overview").codeText, "KyEmpty { width: 320; text: \"결과 없음\" }")
            const methods = open("tag/methods").codeText.split("\n")
            compare(methods[11], "plain.setRemove()       // manualClose 없음 → removed(false) 후 숨겨짐")
            verify(methods[3].indexOf("console.log(\"제거됨: \" + plain.text") >= 0, methods[3])
            compare(open("avatar/overview").codeText, "KyAvatar { text: \"김하늘\" }")
        }

        function tapOn(item) {
            waitForRendering(item)
            mouseClick(item)
        }

        function test_tagEvents() {
            const view = open("tag/events/removed")
            const development = child(view, "development")
            const restore = child(view, "restore-development")
            verify(!restore.visible)
            tapOn(findChild(development, "tag-remove"))
            compare(consoleLines(view), ["removed: Development · manual: false"])
            verify(!development.visible)
            verify(restore.visible)
            mouseClick(restore)
            verify(development.visible)
            verify(!restore.visible)

            const selecting = open("tag/events")
            const design = child(selecting, "design")
            tapOn(design)
            mouseClick(design)
            compare(consoleLines(selecting), ["selected: Design · checked: true", "selected: Design · checked: false"])
        }

        function test_tagEventRoutes_data() {
            return [
                { tag: "selected", id: "tag/events", lines: ["selected: Design · checked: true"] },
                { tag: "removed", id: "tag/events/removed", lines: ["removed: Development · manual: false"] }
            ]
        }

        // Every handler stays connected; only the route's own signal writes.
        function test_tagEventRoutes(data) {
            const view = open(data.id)
            const design = child(view, "design")
            const development = child(view, "development")
            tapOn(design)
            verify(design.checked, "the toggle still works")
            mouseClick(findChild(development, "tag-remove"))
            verify(!development.visible, "the × still removes")
            compare(consoleLines(view), data.lines)
        }

        function test_tagMethods() {
            const view = open("tag/methods")
            const plain = child(view, "plain")
            const draft = child(view, "draft")
            const draftRemove = child(view, "method-draft-setRemove")
            const draftForce = child(view, "method-draft-setRemove-force")
            tapOn(draftRemove)
            compare(consoleLines(view), ["removed: Draft · manual: true"])
            verify(draft.visible, "manualClose keeps the tag")
            tapOn(draftForce)
            compare(consoleLines(view)[1], "removed: Draft · manual: false")
            verify(!draft.visible)
            verify(!draftRemove.enabled && !draftForce.enabled, "the buttons of a hidden tag are disabled")
            verify(child(view, "restore-draft").visible)
            mouseClick(draftRemove)
            compare(consoleLines(view).length, 2, "a disabled button takes no click")
            tapOn(child(view, "method-plain-setRemove"))
            compare(consoleLines(view)[2], "removed: Design · manual: false")
            verify(!plain.visible)
            verify(!child(view, "method-plain-setRemove").enabled)
            mouseClick(child(view, "restore-draft"))
            verify(draft.visible && draftRemove.enabled)
            for (let i = 0; i < 4; ++i)
                mouseClick(draftRemove)
            compare(consoleLines(view).length, 5)
            compare(consoleLines(view)[4], "removed: Draft · manual: true")
        }

        function test_tagsStayOnTheirPlaygrounds_data() {
            return [
                { tag: "overview", id: "tag/overview", name: "subject", edits: { removable: true } },
                { tag: "overview with manual close", id: "tag/overview", name: "subject",
                  edits: { removable: true, manualClose: true } },
                { tag: "rounded", id: "tag/rounded", name: "development", edits: {} },
                { tag: "state, both off", id: "tag/state", name: "development", edits: { disabled: false, readonly: false } }
            ]
        }

        function test_tagsStayOnTheirPlaygrounds(data) {
            const view = open(data.id)
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            const tag = child(view, data.name)
            const removed = spy(tag, "removed")
            tapOn(findChild(tag, "tag-remove"))
            compare(removed.count, 1)
            tryVerify(() => tag.visible, 1000, "shown again after the removal")
        }

        function test_tagStateIsInert_data() {
            return [
                { tag: "disabled", id: "tag/state", edits: {} },
                { tag: "readonly", id: "tag/properties/readonly", edits: { readonly: true } }
            ]
        }

        // The route's other flag is back at false, so each inert state is shown alone.
        function test_tagStateIsInert(data) {
            const view = open(data.id)
            for (const name in data.edits)
                view.story.args[name] = data.edits[name]
            const development = child(view, "development")
            const qa = child(view, "qa")
            const removed = spy(development, "removed")
            tapOn(findChild(development, "tag-remove"))
            tapOn(qa)
            compare(removed.count, 0)
            verify(development.visible)
            verify(qa.checked, "the toggle is inert")
        }

        function test_tagOverviewToggle() {
            const view = open("tag/overview")
            const tag = child(view, "subject")
            view.story.args.selectable = true
            tapOn(tag)
            verify(tag.checked)
            view.story.args.readonly = true
            tapOn(tag)
            verify(tag.checked, "read-only: no toggle")
        }

        function test_emptyFollowsControls() {
            const view = open("empty/overview")
            const empty = child(view, "subject")
            compare(String(empty.icon), String(Icons.emptyInbox))
            view.story.args.customIcon = true
            compare(String(empty.icon), String(Icons.inputSearch))
            view.story.args.customIcon = false
            compare(String(empty.icon), String(Icons.emptyInbox))
            verify(findChild(empty, "empty-text").visible)
            view.story.args.showText = false
            verify(!findChild(empty, "empty-text").visible)
            verify(findChild(empty, "empty-glyph").visible, "the glyph stays")

            const icons = open("empty/icon")
            for (const glyph of ["inputSearch", "fileUploadFileGeneric", "datepickerCalendar"]) {
                icons.story.args.glyph = glyph
                compare(String(child(icons, "subject").icon), String(Icons[glyph]), glyph)
            }
            const content = open("empty/content")
            const button = child(content, "clear-filters")
            const box = child(content, "subject")
            verify(Math.abs(button.mapToItem(box, button.width / 2, 0).x - box.width / 2) < 1, "centred under the text")
        }

        function test_badgeOverview() {
            const view = open("badge/overview")
            const badge = child(view, "subject")
            const inbox = child(view, "inbox")
            compare(badge.displayValue, "5")
            view.story.args.hidden = true
            verify(inbox.visible, "hidden keeps the button")
            view.story.args.hidden = false
            view.story.args.standalone = true
            verify(!inbox.visible)
            compare([badge.x, badge.y], [12, 12])
            const capped = open("badge/overflow-count")
            compare(child(capped, "subject").displayValue, "99+")
            capped.story.args.value = 99
            compare(child(capped, "subject").displayValue, "99")
            capped.story.args.value = 120
            capped.story.args.overflowCount = 0
            compare(child(capped, "subject").displayValue, "120")
            const dot = open("badge/dot")
            compare(child(dot, "subject").displayValue, "")
            dot.story.args.dot = false
            compare(child(dot, "subject").displayValue, "3")
        }

        function test_avatarOverview() {
            const view = open("avatar/overview")
            const avatar = child(view, "subject")
            compare(avatar.initials, "AM")
            view.story.args.letter = "ab"
            compare(avatar.initials, "AB")
            view.story.args.content = "image"
            tryVerify(() => avatar.hasImage, 3000, "the portrait loads")
            view.story.args.content = "icon"
            verify(avatar.hasIcon)
            view.story.args.content = "text"
            view.story.args.clickable = true
            tapOn(avatar)
            compare(consoleLines(view), ["selected: " + personEn])
            view.story.args.disabled = true
            mouseClick(avatar)
            compare(consoleLines(view).length, 1, "a disabled avatar logs nothing")
        }

        function test_avatarEvents() {
            const view = open("avatar/events")
            tapOn(child(view, "person"))
            mouseClick(child(view, "letter"))
            mouseClick(child(view, "disabled"))
            compare(consoleLines(view), ["selected: " + personEn, "selected: k"])
        }

        function test_avatarContentRoutes_data() {
            return [
                { tag: "image", id: "avatar/content", shown: "photo" },
                { tag: "icon", id: "avatar/properties/icon", shown: "glyph" },
                { tag: "letter", id: "avatar/properties/letter", shown: "letter" },
                { tag: "text", id: "avatar/properties/text", shown: "initials" }
            ]
        }

        function test_avatarContentRoutes(data) {
            const view = open(data.id)
            for (const name of ["photo", "glyph", "letter", "initials"])
                compare(child(view, name).visible, name === data.shown, name)
            const rows = view.story.visibleControls
            compare(rows.length, 1)
            compare(rows[0].name, data.tag)
            compare(rows[0].type, "text")
            verify(rows[0].direct)
        }

        function test_avatarGroups() {
            const view = open("avatar-group/overview")
            const group = child(view, "subject")
            compare(group.shownCount, 3)
            compare(findChild(group, "avatar-group-more-text").text, "+2")
            view.story.args.maxCount = 0
            compare(group.shownCount, 5)
            view.story.args.clickable = true
            const members = group.avatars
            tapOn(members[1])
            compare(consoleLines(view), ["selected: Sam Lee"])

            const events = open("avatar-group/events")
            const eventGroup = child(events, "subject")
            compare(eventGroup.remaining.length, 2)
            tapOn(eventGroup.avatars[0])
            mouseClick(eventGroup.avatars[1])
            compare(consoleLines(events), ["selected: " + personEn, "selected: Sam Lee"])
            compare(child(open("avatar-group/variant"), "grid").step, 36)
        }

        // The one handler of the group also hears the rows of the "+2" list.
        function test_avatarGroupListRows_data() {
            return [{ tag: "first row", row: 0, name: "Jordan Park" }, { tag: "second row", row: 1, name: "Riley Chen" }]
        }

        function test_avatarGroupListRows(data) {
            const view = open("avatar-group/events")
            const group = child(view, "subject")
            const disc = findChild(group, "avatar-group-more")
            waitForRendering(disc)
            mouseMove(disc, disc.width / 2, disc.height / 2)
            const list = findChild(disc, "avatar-group-list")
            tryCompare(list, "opened", true)
            const rows = []
            for (let i = 0; i < list.contentItem.children.length; ++i) {
                if (list.contentItem.children[i].objectName === "avatar-group-row")
                    rows.push(list.contentItem.children[i])
            }
            compare(rows.length, 2)
            mouseMove(rows[data.row], 20, 16)
            mouseClick(rows[data.row], 20, 16)
            compare(consoleLines(view), ["selected: " + data.name])
            tryCompare(list, "visible", false)
        }

        function test_skeletonMethods() {
            const view = open("skeleton/methods")
            const readback = child(view, "readback")
            const placeholder = child(view, "placeholder")
            compare(readback.text, "placeholder.animating === true")
            tapOn(child(view, "method-stopAnimation"))
            compare(readback.text, "placeholder.animating === false")
            mouseClick(child(view, "method-stopAnimation"))
            verify(!placeholder.animating)
            mouseClick(child(view, "method-resetAnimation"))
            compare(readback.text, "placeholder.animating === true")

            const reset = open("skeleton/methods/resetAnimation")
            verify(!child(reset, "method-stopAnimation").visible)
            verify(child(reset, "method-resetAnimation").visible)
        }

        function test_skeletonTableColumns() {
            const view = open("skeleton/overview")
            const skeleton = child(view, "subject")
            view.story.args.type = "table"
            compare(skeleton.columnCount, 3)
            view.story.args.columns = 5
            compare(skeleton.columnCount, 5)
        }

        // The sine feed of the overview, pushed by its 500 ms timer.
        function test_sparklineOverviewFeed_data() {
            return [
                { tag: "numbers", type: "line", pushed: [28, 32, 31, 25] },
                { tag: "candles", type: "stock", pushed: [{ open: 17, high: 30, low: 15, close: 28 },
                                                          { open: 28, high: 34, low: 26, close: 32 }] }
            ]
        }

        function test_sparklineOverviewFeed(data) {
            const view = open("sparkline-chart/overview")
            const chart = view.story.chartControl
            view.story.args.type = data.type
            const added = spy(chart, "valueAdded")
            view.story.args.stream = true
            added.wait(3000)
            for (let i = 1; i < data.pushed.length; ++i)
                added.wait(3000)
            view.story.args.stream = false
            const values = chart.getValues()
            compare(values.slice(values.length - data.pushed.length), data.pushed)
            compare(view.story.tick, data.pushed.length)
            view.story.args.type = "line"
            view.story.args.values = "1,2,3"
            compare(view.story.tick, 0)
            compare(chart.series, [1, 2, 3])
        }

        function test_sparklineOverviewBindings() {
            const view = open("sparkline-chart/overview")
            const chart = view.story.chartControl
            view.story.args.width = 5
            compare(chart.width, 20)
            view.story.args.min = "abc"
            verify(isNaN(chart.min))
            view.story.args.min = " 4 "
            compare(chart.min, 4)
            view.story.args.formatter = "percent"
            compare(chart.formatValue(28, 0), "28.0%")
            view.story.args.formatter = "fixed2"
            compare(chart.formatValue(28, 0), "28.00")
            view.story.args.formatter = "default"
            compare(chart.formatValue(28, 0), "28")
            view.story.args.values = "none"
            verify(!chart.hasData)
        }

        function test_sparklineStreamPage() {
            const view = open("sparkline-chart/properties/streamDuration")
            const chart = view.story.chartControl
            const timing = child(view, "timing")
            const status = child(view, "status")
            compare(child(view, "latest").text, "26")
            compare(status.text, "Values: 12 / 12   Pushed: 0")
            compare(timing.text, "Feed: 1500 ms   Maximum: 1000 ms   Last transition: — ms")
            verify(!view.story.feedTimer.running)
            const push = child(view, "sparkline-stream-push")
            for (let i = 0; i < 4; ++i)
                tapOn(push)
            compare(chart.getValues().slice(8), [32, 34, 33, 29])
            compare(child(view, "latest").text, "29")
            compare(status.text, "Values: 12 / 12   Pushed: 4")
            verify(/Last transition: \d+ ms$/.test(timing.text), timing.text)
            mouseClick(child(view, "sparkline-stream-reset"))
            compare(status.text, "Values: 12 / 12   Pushed: 0")
            compare(chart.activeIndex, -1)
            mouseClick(child(view, "sparkline-stream-toggle"))
            verify(view.story.feedTimer.running)
            view.story.args.timeInterval = 10
            compare(view.story.feedTimer.interval, 16)
            compare(view.story.args.interval, 10, "interval names the same argument")
            mouseClick(child(view, "sparkline-stream-toggle"))
            verify(!view.story.feedTimer.running)
        }

        function test_sparklineStreamFirstTransition() {
            const view = open("sparkline-chart/properties/streamDuration")
            tapOn(child(view, "sparkline-stream-push"))
            const expected = Theme.reducedMotion ? "0" : "1000"
            compare(child(view, "timing").text, "Feed: 1500 ms   Maximum: 1000 ms   Last transition: " + expected + " ms")
            view.story.args.animated = false
            compare(child(view, "timing").text, "Feed: 1500 ms   Maximum: 1000 ms   Last transition: 0 ms")
        }

        // A route's setup reaches the chart, also for members the route does not focus.
        function test_sparklineStreamRoutes_data() {
            return [
                { tag: "stream", id: "sparkline-chart/stream", animated: false, duration: 1000, timing: false,
                  rows: ["stream"] },
                { tag: "animated", id: "sparkline-chart/properties/animated", animated: true, duration: 600, timing: true,
                  rows: ["animated", "stream"] },
                { tag: "timeInterval", id: "sparkline-chart/properties/timeInterval", animated: true, duration: 1000,
                  timing: true, rows: ["timeInterval", "stream", "animated", "streamDuration"] }
            ]
        }

        function test_sparklineStreamRoutes(data) {
            const view = open(data.id)
            const chart = view.story.chartControl
            compare(chart.stream, true)
            compare(chart.animated, data.animated)
            compare(chart.streamDuration, data.duration)
            compare(child(view, "timing").visible, data.timing)
            compare(view.story.visibleControls.map(row => row.name), data.rows)
            tapOn(child(view, "sparkline-stream-push"))
            compare(chart.getValues()[11], 32)
        }

        function test_sparklineStreamStock() {
            const view = open("sparkline-chart/properties/timeInterval")
            view.story.args.type = "stock"
            const chart = view.story.chartControl
            compare(chart.series.length, 12)
            compare(chart.getValues()[0], { open: 20, high: 24, low: 18, close: 22 })
            view.story.push()
            compare(chart.getValues()[11], { open: 26, high: 34, low: 24, close: 32 })
            view.story.args.stream = false
            compare(chart.series.length, 12, "switching stream re-seeds")
            view.story.push()
            compare(chart.series.length, 13, "the window is gone")
        }

        function test_sparklineEvents() {
            const view = open("sparkline-chart/events/valueUpdated")
            tapOn(child(view, "update"))
            const line = consoleLines(view)[0]
            verify(line.indexOf("valueUpdated: ") === 0, line)
            compare(JSON.parse(line.slice(14)), { index: 0, value: 5, oldValue: 12, values: [5, 18, 9, 22, 15, 27] })
            verify(!child(view, "add").visible && !child(view, "remove").visible)

            const removed = open("sparkline-chart/events/valueRemoved")
            tapOn(child(removed, "remove"))
            compare(child(removed, "chart").series.length, 5)
            verify(consoleLines(removed)[0].indexOf("valueRemoved: ") === 0)

            const added = open("sparkline-chart/events/valueAdded")
            tapOn(child(added, "add"))
            verify(/^valueAdded: \d+$/.test(consoleLines(added)[0]), consoleLines(added)[0])

            const focused = open("sparkline-chart/events")
            child(focused, "chart").setActiveIndex(2)
            compare(consoleLines(focused), ["pointFocused: 2 = 9"])
        }

        function test_sparklineMethods_data() {
            return [
                { tag: "addValue", id: "sparkline-chart/methods", button: "method-addValue", presses: 3,
                  readback: "feed.series.length === 8   feed.activeIndex === -1", lines: [] },
                { tag: "updateValue", id: "sparkline-chart/methods/updateValue", button: "method-updateValue", presses: 1,
                  readback: "feed.series.length === 8   feed.activeIndex === -1", lines: [], first: 5 },
                { tag: "setActiveIndex", id: "sparkline-chart/methods/setActiveIndex", button: "method-setActiveIndex",
                  presses: 1, readback: "feed.series.length === 8   feed.activeIndex === 2", lines: [], label: "9" },
                { tag: "getValues", id: "sparkline-chart/methods/getValues", button: "method-getValues", presses: 1,
                  readback: "feed.series.length === 8   feed.activeIndex === -1", lines: ["12, 18, 9, 22, 15, 27, 19, 31"] }
            ]
        }

        // Each route shows its own button alone; the window keeps the eight first values.
        function test_sparklineMethods(data) {
            const view = open(data.id)
            const readback = child(view, "readback")
            const chart = child(view, "chart")
            compare(readback.text, "feed.series.length === 8   feed.activeIndex === -1")
            const buttons = ["method-addValue", "method-updateValue", "method-removeValue", "method-setActiveIndex",
                             "method-getValues", "method-setStockColorScheme"]
            for (const name of buttons)
                compare(child(view, name).visible, name === data.button, name)
            tapOn(child(view, data.button))
            for (let i = 1; i < data.presses; ++i)
                mouseClick(child(view, data.button))
            compare(readback.text, data.readback)
            compare(consoleLines(view), data.lines)
            if (data.first !== undefined)
                compare(chart.valueAt(0), data.first)
            if (data.label !== undefined)
                compare(chart.formatValue(chart.valueAt(chart.activeIndex), chart.activeIndex), data.label)
        }

        function test_sparklineMethodsEmptyAndStock() {
            const removing = open("sparkline-chart/methods/removeValue")
            const chart = child(removing, "chart")
            const button = child(removing, "method-removeValue")
            verify(!child(removing, "method-addValue").visible)
            for (let i = 0; i < 9; ++i)
                tapOn(button)
            verify(!chart.hasData)

            const scheme = open("sparkline-chart/methods/setStockColorScheme")
            compare(child(scheme, "chart").type, "stock")
            compare(child(scheme, "chart").series.length, 4)
            tapOn(child(scheme, "method-setStockColorScheme"))
            compare(consoleLines(scheme), ["stockColorScheme: kr"])
        }

        function test_defaultSamplesAlive_data() {
            return ["Tag", "Empty", "Badge", "Avatar", "Avatar Group", "Skeleton", "Sparkline Chart"].map(
                        name => ({ tag: name, name: name }))
        }

        // The guide's smallest declarations of these components run, with no notice.
        function test_defaultSamplesAlive(data) {
            const entry = product.catalogPages.find(e => e.id === "guide/defaults")
            const component = Qt.createComponent(product.base + entry.source)
            compare(component.status, Component.Ready, component.errorString())
            const story = createTemporaryObject(component, testCase, { feature: {}, apiReference: {}, width: 760 })
            story.args.component = data.name
            verify(story.liveSample !== null, story.sampleError)
            compare(story.sampleError, "")
            verify(!findChild(story, "defaults-notice").visible || !findChild(story, "defaults-notice").parent.visible)
        }

        function test_codeViewerTagIsReal() {
            const view = open("code-viewer/overview")
            const tag = child(view, "draftTag")
            compare(tag.color, "yellow")
            verify(typeof tag.setRemove === "function", "a KyTag, not a look-alike")
        }
    }
}
