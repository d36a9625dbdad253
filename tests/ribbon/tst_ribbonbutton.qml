import QtQuick
import QtQuick.Controls
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Core.Ribbon

// Ribbon commands: presentation by composition, sizes and caps, images,
// context, the reports of triggers, checked changes and interactions, and a
// shared Action reported once per ribbon.
Item {
    id: root

    width: 1000
    height: 600

    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }

    Component {
        id: inGroup
        KyRibbonGroup { KyRibbonButton {} }
    }
    Component {
        id: inColumn
        KyRibbonGroup { KyRibbonColumn { KyRibbonButton {} } }
    }
    Component {
        id: inRowInColumn
        KyRibbonGroup { KyRibbonColumn { Row { KyRibbonButton {} } } }
    }
    Component {
        id: inPlainColumn
        Column {
            KyRibbonButton { text: "A much longer caption" }
            KyRibbonButton {}
        }
    }
    Component {
        id: alone
        KyRibbonButton {}
    }

    // Two ribbons presenting one Action; the first presenter of ribbon A lies on
    // a tab that is not shown.
    Component {
        id: sharedFixture

        Item {
            property alias action: shared
            property alias ribbonA: ribbonA
            property alias ribbonB: ribbonB
            property var log: []

            Action { id: shared; text: "Save" }

            Column {
                KyRibbon {
                    id: ribbonA
                    width: 600
                    animationDuration: 0
                    onCommandTriggered: (d) => log.push("A triggered " + d.commandId + " " + d.tabId + " " + d.source + " " + d.checked)
                    onCommandChecked: (d) => log.push("A checked " + d.commandId + " " + d.checked)

                    KyRibbonTab {
                        tabId: "other"
                        tabVisible: false
                        KyRibbonGroup { KyRibbonButton { objectName: "a1"; commandId: "a1"; action: shared } }
                    }
                    KyRibbonTab {
                        tabId: "home"
                        KyRibbonGroup {
                            groupId: "g"
                            KyRibbonButton { objectName: "a2"; commandId: "a2"; action: shared }
                            KyRibbonButton {
                                objectName: "plain"; commandId: "plain"; text: "Plain"
                                onTriggered: (d) => log.push("own " + d.source)
                            }
                        }
                    }
                }
                KyRibbon {
                    id: ribbonB
                    width: 600
                    animationDuration: 0
                    onCommandTriggered: (d) => log.push("B triggered " + d.commandId + " " + d.source)
                    onCommandChecked: (d) => log.push("B checked " + d.commandId + " " + d.checked)

                    KyRibbonTab {
                        tabId: "b"
                        KyRibbonGroup { KyRibbonButton { objectName: "b1"; commandId: "b1"; action: shared } }
                    }
                }
            }
        }
    }

    Component {
        id: exclusiveRow

        KyRibbon {
            property var log: []
            width: 600
            animationDuration: 0
            onCommandTriggered: (d) => log.push("triggered " + d.commandId + " " + d.source)
            onCommandChecked: (d) => log.push("checked " + d.commandId + " " + d.checked)

            KyRibbonTab {
                tabId: "t"
                KyRibbonGroup {
                    groupId: "g"
                    KyRibbonColumn {
                        Row {
                            KyRibbonButton { objectName: "left"; commandId: "left"; checkable: true; autoExclusive: true; checked: true }
                            KyRibbonButton { objectName: "center"; commandId: "center"; checkable: true; autoExclusive: true }
                            KyRibbonButton { objectName: "right"; commandId: "right"; checkable: true; autoExclusive: true }
                        }
                    }
                }
            }
            KyRibbonTab {
                tabId: "u"
                KyRibbonGroup { KyRibbonButton { objectName: "hidden"; commandId: "hidden"; text: "H" } }
            }
        }
    }

    Component {
        id: wideTab

        KyRibbon {
            property var log: []
            width: 200
            animationDuration: 0
            onCommandInteraction: (d) => { if (d.kind === "focused") log.push(d.commandId + " " + d.value) }

            KyRibbonTab {
                tabId: "t"
                KyRibbonGroup {
                    KyRibbonButton { objectName: "first"; commandId: "first"; text: "First" }
                    KyRibbonButton { text: "Two" }
                    KyRibbonButton { text: "Three" }
                    KyRibbonButton { objectName: "last"; commandId: "last"; text: "Last" }
                }
            }
        }
    }

    Component {
        id: focusFixture

        KyRibbon {
            property var log: []
            width: 600
            animationDuration: 0
            onCommandTriggered: (d) => log.push(d.commandId)

            KyRibbonTab {
                tabId: "t"
                title: "T"
                KyRibbonGroup {
                    objectName: "group"
                    KyRibbonButton { objectName: "cut"; commandId: "cut"; text: "Cut" }
                    KyRibbonButton { objectName: "copy"; commandId: "copy"; text: "Copy" }
                }
            }
            KyRibbonTab {
                tabId: "u"
                title: "U"
                KyRibbonGroup { KyRibbonButton { text: "Other" } }
            }
        }
    }

    Component {
        id: extraGroup
        KyRibbonGroup { KyRibbonButton { text: "New" } }
    }

    // A command deep in a ribbon inside a control, and another control.
    Component {
        id: localeFixture

        Item {
            property alias outer: outer
            property alias other: other
            Pane {
                id: outer
                locale: Qt.locale("de_DE")
                KyRibbon {
                    width: 600
                    animationDuration: 0
                    KyRibbonTab {
                        tabId: "t"
                        KyRibbonGroup { KyRibbonButton { objectName: "command"; text: "Save" } }
                    }
                }
            }
            Pane { id: other; locale: Qt.locale("ko_KR") }
        }
    }

    TestCase {
        id: buttonCase

        name: "RibbonButton"
        when: windowShown

        function button(component, props) {
            const holder = createTemporaryObject(component, root)
            let found = null
            const walk = (item) => {
                if (item.ribbonCommand === true && !found)
                    found = item
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(holder)
            for (const key in props)
                found[key] = props[key]
            return found
        }

        function test_presentation_data() {
            const icon = Icons.ribbonPaste
            return [
                { tag: "icon only in group", where: inGroup, props: { "icon.source": icon }, large: false, size: [32, 24], media: 16 },
                { tag: "text only in group", where: inGroup, props: { text: "Cut" }, large: false, size: [64, 24], media: 0 },
                { tag: "icon and text in group", where: inGroup, props: { text: "Paste", "icon.source": icon }, large: true, size: [64, 72], media: 28 },
                { tag: "in column", where: inColumn, props: { text: "Paste", "icon.source": icon }, large: false, size: [64, 24], media: 16 },
                { tag: "in row in column", where: inRowInColumn, props: { text: "Paste", "icon.source": icon }, large: false, size: [64, 24], media: 16 },
                { tag: "outside any group", where: alone, props: { text: "Paste", "icon.source": icon }, large: true, size: [64, 72], media: 28 },
                { tag: "image in group", where: inGroup, props: { text: "Paste", imageSource: icon }, large: true, size: [64, 72], media: 28 },
            ]
        }

        function test_presentation(data) {
            const b = button(data.where, {})
            for (const key in data.props) {
                if (key === "icon.source")
                    b.icon.source = data.props[key]
                else
                    b[key] = data.props[key]
            }
            compare(b._vertical, data.large)
            verify(b.implicitWidth >= data.size[0])
            verify(b.implicitHeight >= data.size[1])
            if (data.tag.startsWith("icon only"))
                compare([b.implicitWidth, b.implicitHeight], data.size)
            compare(b._mediaWidth, data.media)
            if (data.media > 0)
                compare(b.icon.width, b._hasImage || data.large ? 28 : 16)
            if (data.large) {
                const lines = 2 * Math.ceil(metrics.ascent + metrics.descent)
                compare(b.implicitHeight, Math.max(72, 28 + 4 + lines + 12))
                compare(findChild(b, "ribbon-command-text").height, lines)
            }
        }

        function test_largeFillsTheGroupRow() {
            const b = button(inGroup, { text: "Paste" })
            b.icon.source = Icons.ribbonPaste
            b.parent.parent.children[0] // the row
            waitForRendering(b.parent)
            compare(b.height, b.parent.height)
        }

        function test_plainColumnEqualWidths() {
            const holder = createTemporaryObject(inPlainColumn, root)
            const a = holder.children[0]
            const b = holder.children[1]
            b.text = "B"
            b.icon.source = Icons.ribbonCut
            verify(!b._vertical)
            compare(b.icon.width, 16)
            compare(b.width, a.width)
            compare(a.width, a.implicitWidth)
            waitForRendering(holder)
            compare(b.x, (holder.width - b.width) / 2)
        }

        function test_caps_data() {
            return [
                { tag: "compact", large: false, cap: 200 },
                { tag: "large", large: true, cap: 104 },
            ]
        }

        function test_caps(data) {
            const b = button(data.large ? inGroup : inColumn, { text: "Word ".repeat(60) })
            b.icon.source = Icons.ribbonPaste
            compare(b._vertical, data.large)
            compare(b.implicitWidth, data.cap)
            const caption = findChild(b, "ribbon-command-text")
            verify(caption.truncated)
            compare(caption.lineCount, data.large ? 2 : 1)
            mouseMove(b)
            tryCompare(b.ToolTip, "visible", true)
            compare(b.ToolTip.text, b.text)
            compare(b.ToolTip.delay, 500)
        }

        // The shared tip wraps a host's word of a mebi-character in linear time,
        // given as the tip or as a caption the command cuts; both read back as given.
        function test_toolTipLongWords_data() {
            return [
                { tag: "tooltip", property: "tooltip", props: { text: "Paste" } },
                { tag: "cut caption", property: "text", props: {} },
            ]
        }

        function test_toolTipLongWords(data) {
            LongWords.check(buttonCase, text => {
                mouseMove(root, root.width - 1, root.height - 1)
                const b = button(inGroup, Object.assign({ [data.property]: text }, data.props))
                mouseMove(b)
                return b
            }, b => b[data.property], b => b.ToolTip.toolTip.contentItem, b => tryCompare(b.ToolTip, "visible", true))
        }

        // The tip, given or the cut caption, is host text: drawn plain, never as markup.
        function test_toolTipMarkup_data() {
            return [
                { tag: "tooltip", property: "tooltip", props: { text: "Paste" } },
                { tag: "cut caption", property: "text", props: {} },
            ]
        }

        function test_toolTipMarkup(data) {
            MarkupTips.check(buttonCase, text => {
                mouseMove(root, root.width - 1, root.height - 1)
                const b = button(inGroup, Object.assign({ [data.property]: text }, data.props))
                mouseMove(b)
                tryCompare(b.ToolTip, "visible", true)
                return b.ToolTip.toolTip
            }, () => mouseMove(root, root.width - 1, root.height - 1))
        }

        // A tip given while the pointer already rests on the command shows at once.
        function test_tooltipSetWhileHovered() {
            const b = button(inGroup, { text: "Paste" })
            mouseMove(b)
            verify(b.hovered)
            b.tooltip = "Paste from the clipboard"
            tryCompare(b.ToolTip, "visible", true)
            compare(b.ToolTip.text, "Paste from the clipboard")
            b.tooltip = ""
            tryCompare(b.ToolTip, "visible", false)
        }

        // The name is the text, or the tooltip of a command without text: read
        // after creation, it follows later writes; a name the caller gave stands.
        // (A command named by its text alone leaves naming to Qt's button, which
        // names itself by its text for assistive technology.)
        function test_accessibleName_data() {
            return [
                { tag: "tooltip, then text", own: "", names: ["Bold", "Bold text", "B", "B"] },
                { tag: "own name", own: "Strong", names: ["Strong", "Strong", "Strong", "Strong"] },
                { tag: "text from the start", text: "Paste", own: "", names: ["Paste", "Paste", "B", "B"] },
            ]
        }

        function test_accessibleName(data) {
            const b = button(inGroup, { text: data.text || "", tooltip: "Bold" })
            if (data.own !== "")
                b.Accessible.name = data.own
            compare(b.Accessible.name, data.names[0])
            b.tooltip = "Bold text"
            compare(b.Accessible.name, data.names[1])
            b.text = "B"
            compare(b.Accessible.name, data.names[2])
            b.tooltip = ""
            compare(b.Accessible.name, data.names[3])
        }

        function test_image() {
            const b = button(inGroup, { text: "Picture" })
            b.icon.source = Icons.pdfViewerDocument
            b.imageSource = Icons.ribbonPicture
            const image = findChild(b, "ribbon-command-image")
            const icon = findChild(b, "ribbon-command-icon")
            verify(image.visible)
            verify(!icon.visible)
            tryCompare(b, "imageStatus", Image.Ready)
            compare([image.width, image.height], [28, 28])
            b.imageWidth = 40
            b.imageHeight = 32
            compare([image.width, image.height], [40, 32])
            compare(b.implicitWidth, Math.max(64, 56, Math.min(104, findChild(b, "ribbon-command-text").implicitWidth + 16)))
            tryCompare(b.parent.parent, "naturalCommandHeight", b.implicitHeight)
            b.imageWidth = Infinity
            b.imageHeight = NaN
            compare([b.imageWidth, b.imageHeight], [40, 32])
            compare([image.width, image.height], [40, 32])
            b.imageWidth = -3
            compare(image.width, 0)
            ignoreWarning(new RegExp("Cannot open: file:///nowhere/missing.png"))
            b.imageSource = "file:///nowhere/missing.png"
            tryCompare(b, "imageStatus", Image.Error)
            verify(image.visible)
            verify(!icon.visible)
            compare(image.height, 32)
            b.imageSource = ""
            verify(icon.visible)
            compare(b.imageStatus, Image.Null)
        }

        // An icon named from the platform theme keeps Qt's icon image; a source alone
        // is drawn by the shared icon picture, in the same box.
        function test_namedIconKeepsItsBox() {
            const b = button(inGroup, { text: "Paste" })
            b.icon.source = Icons.inputSearch
            const picture = findChild(b, "ribbon-command-icon")
            compare(picture.source, b.icon.source)
            compare(picture.sourceSize, Qt.size(28, 28))
            const box = [picture.x, picture.y, picture.width, picture.height]
            b.icon.name = "edit-paste"
            const named = findChild(b, "ribbon-command-icon")
            verify(named !== picture)
            compare(named.source, b.icon.source)
            verify(named.visible)
            compare([named.x, named.y, named.width, named.height], box)
            b.icon.name = ""
            const again = findChild(b, "ribbon-command-icon")
            compare(again.source, b.icon.source)
            compare([again.x, again.y, again.width, again.height], box)
            compare(again.color, b.icon.color)
        }

        function test_context() {
            const holder = createTemporaryObject(sharedFixture, root)
            const a2 = findChild(holder, "a2")
            const ctx = a2.context()
            verify(ctx.owner === holder.ribbonA)
            compare(ctx.tabId, "home")
            compare(ctx.groupId, "g")
            verify(ctx.tab === holder.ribbonA.tabs[1])
            const lone = button(alone, {})
            compare(JSON.stringify(lone.context()), '{"owner":null,"tab":null,"tabId":"","groupId":""}')
            compare(lone.detail("x"), { commandId: "", tabId: "", groupId: "", text: "", checked: false, source: "x" })
        }

        function test_sharedAction_data() {
            return [
                { tag: "click the shown presenter", act: h => mouseClick(findChild(h, "a2")),
                  log: ["A triggered a2 home interaction false", "B triggered b1 action"] },
                { tag: "trigger() on it", act: h => findChild(h, "a2").trigger(),
                  log: ["A triggered a2 home api false", "B triggered b1 action"] },
                { tag: "action.trigger()", act: h => h.action.trigger(),
                  log: ["A triggered a1 other action false", "B triggered b1 action"] },
                { tag: "click in the other ribbon", act: h => mouseClick(findChild(h, "b1")),
                  log: ["A triggered a1 other action false", "B triggered b1 interaction"] },
                { tag: "checkable", act: h => { h.action.checkable = true; mouseClick(findChild(h, "a2")) },
                  log: ["A checked a1 true", "A triggered a2 home interaction true", "B checked b1 true", "B triggered b1 action"] },
                { tag: "disabled action", act: h => { h.action.enabled = false; mouseClick(findChild(h, "a2")); h.action.trigger() }, log: [] },
            ]
        }

        function test_sharedAction(data) {
            const holder = createTemporaryObject(sharedFixture, root)
            waitForRendering(holder)
            const owns = []
            for (const name of ["a1", "a2", "b1"])
                findChild(holder, name).triggered.connect((d) => owns.push(name))
            data.act(holder)
            // The two ribbons hear the Action in no fixed order; each keeps its own.
            for (const side of ["A ", "B "])
                compare(holder.log.filter(l => l.startsWith(side)), data.log.filter(l => l.startsWith(side)))
            compare(owns.length, data.log.filter(l => l.indexOf("triggered") > 0).length)
        }

        // The shortcut is registered by the Action and by each presenter: every
        // press is the Action's, whichever entry Qt takes.
        function test_sharedShortcut() {
            const holder = createTemporaryObject(sharedFixture, root)
            holder.action.shortcut = "Ctrl+S"
            waitForRendering(holder)
            for (let press = 0; press < 3; ++press) {
                holder.log = []
                keyClick(Qt.Key_S, Qt.ControlModifier)
                compare(holder.log.filter(l => l.startsWith("A ")), ["A triggered a1 other action false"], "press " + press)
                compare(holder.log.filter(l => l.startsWith("B ")), ["B triggered b1 action"], "press " + press)
            }
        }

        function test_disabledPresenter() {
            const holder = createTemporaryObject(sharedFixture, root)
            const a2 = findChild(holder, "a2")
            a2.disabled = true
            verify(!a2.enabled)
            holder.action.enabled = false
            holder.action.enabled = true
            verify(!a2.enabled, "the button's own switch still holds")
            verify(findChild(holder, "b1").enabled)
            compare(a2.trigger(), false)
            compare(holder.log, [])
        }

        function test_trigger_data() {
            return [
                { tag: "enabled", name: "plain", setup: r => {}, result: true,
                  log: ["own api", "A triggered plain home api false"] },
                { tag: "disabled", name: "plain", setup: r => { r.disabled = true }, result: false, log: [] },
                { tag: "own switch", name: "plain", setup: r => { findChild(r, "plain").disabled = true }, result: false, log: [] },
                { tag: "collapsed", name: "plain", setup: r => { r.collapsed = true }, result: false, log: [] },
                { tag: "tab not shown", name: "a1", setup: r => {}, result: false, log: [] },
                { tag: "hidden", name: "plain", setup: r => { findChild(r, "plain").visible = false }, result: false, log: [] },
            ]
        }

        function test_trigger(data) {
            const holder = createTemporaryObject(sharedFixture, root)
            data.setup(holder.ribbonA)
            const b = findChild(holder, data.name)
            compare(b.trigger(), data.result)
            compare(holder.log, data.log)
            compare(b._source, "interaction")
        }

        // A command takes its locale from the nearest control above it, as Qt's
        // own controls do, and follows it.
        function test_inheritedLocale() {
            const holder = createTemporaryObject(localeFixture, root)
            const command = findChild(holder, "command")
            compare(command.locale.name, "de_DE")
            holder.outer.locale = Qt.locale("fr_FR")
            compare(command.locale.name, "fr_FR")
            command.parent = holder.other
            compare(command.locale.name, "ko_KR")
        }

        function test_exclusiveRowAndCreatedChecked() {
            const ribbon = createTemporaryObject(exclusiveRow, root)
            compare(ribbon.log, [], "created checked reports nothing")
            waitForRendering(ribbon)
            mouseClick(findChild(ribbon, "center"))
            compare(ribbon.log.slice().sort(), ["checked center true", "checked left false", "triggered center interaction"])
            compare(ribbon.log[2], "triggered center interaction")
            ribbon.log = []
            verify(findChild(ribbon, "center").trigger())
            compare(ribbon.log, ["triggered center api"], "an exclusive checked button stays checked")
            verify(!findChild(ribbon, "hidden").trigger())
        }

        function test_interactions() {
            const ribbon = createTemporaryObject(exclusiveRow, root)
            const log = []
            ribbon.commandInteraction.connect((d) => log.push(d.commandId + " " + d.kind + " " + d.value + " " + d.source))
            waitForRendering(ribbon)
            const b = findChild(ribbon, "right")
            mouseMove(b)
            mousePress(b)
            mouseMove(b, -200, -200)
            mouseRelease(b, -200, -200)
            mouseMove(ribbon, 5, 5)
            compare(log, ["right hovered true interaction", "right focused true interaction", "right pressed true interaction",
                          "right hovered false interaction", "right canceled false interaction"])
        }

        function test_focusScrollsIntoView() {
            const ribbon = createTemporaryObject(wideTab, root)
            waitForRendering(ribbon)
            const viewport = findChild(ribbon.tabs[0], "ribbon-group-viewport")
            const last = findChild(ribbon, "last")
            let focusedFirst = false
            ribbon.commandInteraction.connect((d) => { if (d.kind === "focused" && d.value) focusedFirst = viewport.contentX === 0 })
            last.forceActiveFocus(Qt.TabFocusReason)
            verify(focusedFirst, "focused is reported before the area scrolls")
            verify(viewport.contentX > 0)
            compare(last.mapToItem(viewport, 0, 0).x + last.width, viewport.width)
            const first = findChild(ribbon, "first")
            first.forceActiveFocus(Qt.TabFocusReason)
            compare(viewport.contentX, first.mapToItem(viewport.contentItem, 0, 0).x)
            compare(ribbon.log, ["last true", "last false", "first true"])
        }

        // The look is drawn by the command itself; its members say what it draws.
        function test_stateColours_data() {
            const clear = Qt.rgba(0, 0, 0, 0)
            return [
                { tag: "rest", act: b => {}, fill: clear, border: clear, width: 1 },
                { tag: "hovered", act: b => mouseMove(b), fill: Theme.button.borderlessBackgroundHover,
                  border: Theme.semantic.borderSubtle, width: 1 },
                { tag: "down", act: b => { mouseMove(b); mousePress(b) }, fill: Theme.button.borderlessBackgroundActive,
                  border: Theme.semantic.borderSubtle, width: 1, release: true },
                { tag: "checked", act: b => { b.checkable = true; b.checked = true },
                  fill: Theme.semantic.backgroundBrandDefault, border: Theme.semantic.borderBrandBold, width: 1 },
                { tag: "checked and hovered", act: b => { b.checkable = true; b.checked = true; mouseMove(b) },
                  fill: Theme.semantic.backgroundBrandDefault, border: Theme.semantic.borderBrandBold, width: 1 },
                { tag: "disabled and checked", act: b => { b.checkable = true; b.checked = true; b.disabled = true },
                  fill: clear, border: Theme.semantic.borderBrandBold, width: 1, inert: true },
                { tag: "keyboard focus", act: b => b.forceActiveFocus(Qt.TabFocusReason), fill: clear,
                  border: Theme.semantic.focusOutline, width: 2 },
            ]
        }

        function test_stateColours(data) {
            const clear = Qt.rgba(0, 0, 0, 0)
            const b = button(inGroup, { text: "Paste" })
            b.icon.source = Icons.ribbonCut
            waitForRendering(b)
            // The pointer starts away from the command, whatever the last test left.
            mouseMove(root, root.width - 1, root.height - 1)
            data.act(b)
            compare(b._fillColor, data.fill)
            compare(b._borderColor, data.border)
            compare(b._borderWidth, data.width)
            const caption = findChild(b, "ribbon-command-text")
            compare(caption.color, data.inert ? Theme.button.defaultTextDisabled : Theme.button.borderlessTextEnabled)
            compare(b.icon.color, data.inert ? Theme.button.defaultIconDisabled : Theme.button.borderlessIconEnabled)
            // Coloured artwork keeps its colours.
            compare(findChild(b, "ribbon-command-icon").color, Icons.isColored(b.icon.source) ? clear : b.icon.color)
            if (data.release)
                mouseRelease(b)
        }

        function test_schemeSwitchRecolours() {
            const b = button(inGroup, { text: "Paste", checkable: true, checked: true })
            const caption = findChild(b, "ribbon-command-text")
            Theme.scheme = "dark"
            compare(b._borderColor, Theme.semantic.borderBrandBold)
            compare(b._fillColor, Theme.semantic.backgroundBrandDefault)
            compare(caption.color, Theme.button.borderlessTextEnabled)
            Theme.scheme = "light"
            compare(b._borderColor, Theme.semantic.borderBrandBold)
            compare(b._fillColor, Theme.semantic.backgroundBrandDefault)
        }

        // Caption, icon and image are made when first needed; a caller's own values stay.
        function test_partsAndCallerValues() {
            const b = button(inGroup, {})
            compare(findChild(b, "ribbon-command-text"), null)
            compare(findChild(b, "ribbon-command-icon"), null)
            compare(findChild(b, "ribbon-command-image"), null)
            compare(b.font.pixelSize, 12)
            compare(b.font.family, Theme.fontFamily)
            b.text = "Cut"
            verify(findChild(b, "ribbon-command-text").visible)
            b.text = ""
            verify(!findChild(b, "ribbon-command-text").visible)
            compare(b.implicitWidth, 28)
            b.topPadding = 10
            b.font.pixelSize = 20
            b.text = "Paste"
            b.icon.source = Icons.ribbonPaste
            verify(b._vertical)
            compare(b.topPadding, 10)
            compare(b.bottomPadding, 6)
            compare(findChild(b, "ribbon-command-text").font.pixelSize, 20)
            const sized = createTemporaryObject(alone, root, { text: "Paste", width: 150, implicitHeight: 90 })
            compare(sized.width, 150)
            compare(sized.implicitHeight, 90)
            sized.text = "Paste special"
            compare(sized.width, 150)
        }

        // The background is a part of its own, named as the other parts are,
        // and it is what paints the state.
        function test_background() {
            const b = button(inGroup, { text: "Paste", checkable: true, checked: true })
            const face = findChild(b, "ribbon-command-background")
            verify(face)
            compare(b.background, face)
            compare(face.parent, b)
            waitForRendering(b)
            compare([face.x, face.y, face.width, face.height], [0, 0, b.width, b.height])
            b.width = b.width + 10
            compare(face.width, b.width)
            // Past the fill's fade: the fill shows along the middle line, and
            // goes with the background.
            wait(150)
            const filled = () => {
                const image = grabImage(b)
                let count = 0
                for (let x = 0; x < image.width; ++x)
                    count += Qt.colorEqual(image.pixel(x, image.height / 2), b._fillColor) ? 1 : 0
                return count
            }
            verify(filled() > b.width / 2)
            face.visible = false
            waitForRendering(b)
            compare(filled(), 0)
        }

        // A focused command whose page, group or self stops showing gives the
        // focus to the selected tab's header, as a collapse does, and its keys
        // with it; a command added or removed beside it leaves the focus where it is.
        function test_focusLeavesWhatHides_data() {
            return [
                { tag: "selection moved by code", act: r => { r.currentTab = "u" }, focused: "ribbon-tab-u" },
                { tag: "selectTab", act: r => r.selectTab("u"), focused: "ribbon-tab-u" },
                { tag: "command hidden", act: r => { findChild(r, "cut").visible = false }, focused: "ribbon-tab-t" },
                { tag: "group hidden", act: r => { findChild(r, "group").visible = false }, focused: "ribbon-tab-t" },
                { tag: "tab hidden", act: r => { r.tabs[0].tabVisible = false }, focused: "ribbon-tab-u" },
                { tag: "collapsed", act: r => { r.collapsed = true }, focused: "ribbon-tab-t" },
                { tag: "other command removed", act: r => findChild(r, "copy").destroy(), focused: "cut", kept: true },
                { tag: "group added", act: r => extraGroup.createObject(findChild(r, "group").parent),
                  focused: "cut", kept: true },
            ]
        }

        function test_focusLeavesWhatHides(data) {
            const ribbon = createTemporaryObject(focusFixture, root)
            waitForRendering(ribbon)
            findChild(ribbon, "cut").forceActiveFocus(Qt.TabFocusReason)
            data.act(ribbon)
            wait(0)
            const focused = findChild(ribbon, data.focused)
            tryVerify(() => focused.activeFocus, 1000, data.focused)
            keyClick(Qt.Key_Space)
            compare(ribbon.log, data.kept ? ["cut"] : [])
        }

        function test_plainColumnFollowsItsCommands() {
            const holder = createTemporaryObject(inPlainColumn, root)
            const a = holder.children[0]
            const b = holder.children[1]
            b.text = "Short"
            a.text = "A caption longer than the first one was"
            compare(b.width, a.implicitWidth)
            a.visible = false
            compare(b.width, b.implicitWidth)
            a.visible = true
            a.parent = root
            compare(b.width, b.implicitWidth)
        }
    }
}
