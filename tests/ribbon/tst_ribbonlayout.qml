import QtQuick
import QtTest
import QtQuick.Templates as T
import QtQuick.Layouts
import Kyrane.Core.Theme
import Kyrane.Core.Ribbon
import KyraneTest.Common

// Tab pages, groups, columns and separators: the shared command height, the
// page and group sizes, the separator rule, launch() and column centring.
// Fixed-size boxes stand in for commands so that no figure depends on fonts.
Item {
    id: root

    width: 900
    height: 500

    component Box: Rectangle {
        implicitWidth: 50
        implicitHeight: 40
        color: "gray"
    }

    Component {
        id: ribbonWithGroups

        KyRibbon {
            property var log: []

            width: 600
            animationDuration: 0
            onGroupRequested: (detail) => log.push("ribbon " + JSON.stringify(detail))

            KyRibbonTab {
                tabId: "home"
                KyRibbonGroup { groupId: "a"; title: "A"; Box {} }
                KyRibbonGroup { groupId: "b"; title: "B"; Box { implicitHeight: 90 } }
                KyRibbonGroup {
                    groupId: "c"
                    onLaunchRequested: (detail) => log.push("group " + JSON.stringify(detail))
                    Box {}
                }
            }
            KyRibbonTab {
                tabId: "view"
                KyRibbonGroup { groupId: "v"; Box {} }
            }
        }
    }

    // Launchers on the shown page and on a hidden one.
    Component {
        id: ribbonWithLaunchers

        KyRibbon {
            width: 600
            animationDuration: 0

            KyRibbonTab {
                tabId: "home"
                KyRibbonGroup { groupId: "a"; title: "A"; launcherVisible: true; Box {} }
                KyRibbonGroup { groupId: "b"; title: "B"; Box {} }
            }
            KyRibbonTab {
                tabId: "view"
                KyRibbonGroup { groupId: "v"; title: "V"; launcherVisible: true; Box {} }
            }
        }
    }

    Component {
        id: launcherGroup
        KyRibbonGroup { groupId: "late"; title: "Late"; launcherVisible: true; Box {} }
    }

    Component {
        id: lonePage
        KyRibbonTab {}
    }

    Component {
        id: loneGroup

        KyRibbonGroup {
            property var log: []
            groupId: "solo"
            onLaunchRequested: (detail) => log.push(JSON.stringify(detail))
        }
    }

    Component {
        id: shownLauncherGroup

        KyRibbonGroup {
            property var log: []
            property int launchersAtCompletion: -1
            groupId: "solo"
            launcherVisible: true
            onLaunchRequested: (detail) => log.push(JSON.stringify(detail))
            Component.onCompleted: launchersAtCompletion = Array.from(children)
                    .find(child => child.objectName === "ribbon-group-footer").children.length - 1
        }
    }

    Component {
        id: boxGroup

        KyRibbonGroup {
            title: "Font"
            Box {}
            Box { implicitWidth: 30 }
        }
    }

    Component {
        id: scopeHost
        FocusScope { width: 300; height: 200 }
    }

    Component {
        id: column

        KyRibbonColumn {
            Box { implicitWidth: 30 }
            Box { implicitWidth: 70 }
            Box { implicitWidth: 50; Layout.alignment: Qt.AlignLeft }
        }
    }

    Component {
        id: topColumn
        KyRibbonColumn {
            Layout.alignment: Qt.AlignTop
            Box {}
        }
    }

    Component {
        id: box
        Box {}
    }

    Component {
        id: separator
        KyRibbonSeparator {}
    }

    TestCase {
        name: "RibbonLayout"
        when: windowShown

        function test_emptyPage() {
            const page = createTemporaryObject(lonePage, null)
            compare(page.commandHeight, 72)
            compare(page.implicitHeight, 108)
            compare(page.implicitWidth, 12)
            verify(!page.visible, "a page outside a ribbon is never shown")
        }

        function test_sharedCommandHeightAndSeparators() {
            const ribbon = createTemporaryObject(ribbonWithGroups, root)
            waitForRendering(ribbon)
            const page = ribbon.tabs[0]
            const groups = [0, 1, 2].map(i => findChild(page, "ribbon-group-viewport").contentItem.children[0].children[i])
            compare(page.commandHeight, 90)
            for (const group of groups) {
                compare(group.commandHeight, 90)
                compare(group.height, 90 + 24)
                compare(findChild(group, "ribbon-group-footer").mapToItem(page, 0, 0).y,
                        findChild(groups[0], "ribbon-group-footer").mapToItem(page, 0, 0).y)
            }
            compare(page.implicitHeight, 90 + 24 + 12)
            compare(groups.map(g => g.separatorVisible), [true, true, false])
            groups[2].visible = false
            compare(groups.map(g => g.separatorVisible), [true, false, true], "the hidden one shows nothing anyway")
            groups[1].visible = false
            compare(page.commandHeight, 72, "a hidden group does not count")
            groups[0].separatorVisible = true
            compare(groups[0].separatorVisible, true)
            // A hidden page reports the default height and no last group.
            compare(ribbon.tabs[1].commandHeight, 72)
        }

        function test_overflowScrollsAndGrows() {
            const ribbon = createTemporaryObject(ribbonWithGroups, root)
            waitForRendering(ribbon)
            const page = ribbon.tabs[0]
            const before = page.implicitHeight
            const viewport = findChild(page, "ribbon-group-viewport")
            const shownBar = () => Array.from(viewport.children)
                .some(child => child instanceof T.ScrollBar && child.visible)
            verify(!shownBar())
            ribbon.width = 120
            compare(page.implicitHeight, before + 8)
            tryVerify(shownBar)
            const last = viewport.contentItem.children[0].children[2]
            page.ensureVisible(last)
            compare(viewport.contentX, last.x + last.width - viewport.width)
            page.ensureVisible(viewport.contentItem.children[0].children[0])
            compare(viewport.contentX, 0)
        }

        // A page whose owner is none (null or undefined) is not selected, with
        // no binding failing.
        function test_pageWithoutOwner() {
            failOnWarning(/./)
            const ribbon = createTemporaryObject(ribbonWithGroups, root)
            const page = ribbon.tabs[0]
            verify(page.selected)
            page.owner = undefined
            compare(page.selected, false)
            page.owner = null
            compare(page.selected, false)
        }

        // What is no item scrolls nowhere: nothing ends the process or throws.
        function test_ensureVisibleOfNoItem_data() {
            return Hostile.rows([{ tag: "null", value: null }, { tag: "a record", value: ({ x: 5 }) }])
        }

        function test_ensureVisibleOfNoItem(data) {
            const ribbon = createTemporaryObject(ribbonWithGroups, root)
            const page = ribbon.tabs[0]
            ribbon.width = 120
            const viewport = findChild(page, "ribbon-group-viewport")
            viewport.contentX = 10
            page.ensureVisible(data.value)
            compare(viewport.contentX, 10)
        }

        function test_groupWidths_data() {
            return [
                { tag: "empty", title: "", launcher: false, width: 16 },
                { tag: "launcher only", title: "", launcher: true, width: 56 },
                { tag: "long title", title: "W".repeat(60), launcher: false, width: 192 },
                { tag: "long title and launcher", title: "W".repeat(60), launcher: true, width: 232 },
            ]
        }

        function test_groupWidths(data) {
            const group = createTemporaryObject(loneGroup, root, { title: data.title, launcherVisible: data.launcher })
            compare(group.width, data.width)
            compare(group.height, 72 + 24)
            compare(group.separatorVisible, false)
            const title = findChild(group, "ribbon-group-title")
            compare(title.x, data.launcher ? 20 : 0)
            compare(title.width, data.width - 16 - (data.launcher ? 40 : 0))
            compare(title.truncated, data.title !== "")
            const footer = findChild(group, "ribbon-group-footer")
            compare([footer.x, footer.y, footer.width, footer.height], [8, group.height - 20, data.width - 16, 20])
        }

        function test_launcherLabelFollowsTitle() {
            const group = createTemporaryObject(loneGroup, root, { title: "Font" })
            compare(group.launcherLabel, "Font")
            group.title = "Paragraph"
            compare(group.launcherLabel, "Paragraph")
        }

        // A group has the grouping role and its title as accessible name, which
        // follows the title; the launcher is named by the launcher label. A role
        // and a name the caller gave stand.
        function test_accessibility() {
            const group = createTemporaryObject(loneGroup, root, { title: "Font", launcherVisible: true })
            const launcher = findChild(group, "ribbon-group-footer").children[1]
            compare(group.Accessible.role, Accessible.Grouping)
            compare(group.Accessible.name, "Font")
            compare(launcher.Accessible.name, "Font")
            group.title = "Paragraph"
            compare(group.Accessible.name, "Paragraph")
            compare(launcher.Accessible.name, "Paragraph")
            group.launcherLabel = "Paragraph settings"
            compare(launcher.Accessible.name, "Paragraph settings")
            const own = createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Ribbon; KyRibbonGroup { "
                                                 + "title: \"Font\"; Accessible.role: Accessible.Pane; "
                                                 + "Accessible.name: \"Type\" }", root)
            compare(own.Accessible.role, Accessible.Pane)
            own.title = "Paragraph"
            compare(own.Accessible.name, "Type")
        }

        // The launcher is made the first time the group shows one.
        function test_launcherMadeWhenFirstShown() {
            const group = createTemporaryObject(loneGroup, root, { title: "Font" })
            const footer = findChild(group, "ribbon-group-footer")
            compare(footer.children.length, 1, "the title alone")
            group.launcherVisible = true
            compare(footer.children.length, 2)
            const launcher = footer.children[1]
            compare(launcher.tooltip, "Font")
            compare([launcher.width, launcher.height], [18, 18])
            compare(launcher.x + launcher.width, footer.width)
            waitForRendering(group)
            mouseClick(launcher)
            compare(group.log, ['{"groupId":"solo","tabId":""}'])
            group.launcherVisible = false
            verify(!launcher.visible)
            group.launcherVisible = true
            compare(footer.children.length, 2, "made once")
        }

        // In a ribbon, every shown launcher is there once the ribbon is made, on
        // hidden pages as well; a group added to a made ribbon has its own at once.
        function test_launchersInARibbon() {
            const ribbon = createTemporaryObject(ribbonWithLaunchers, root)
            const launchers = (tab) => {
                const found = []
                const walk = (item) => {
                    if (item.objectName === "ribbon-group-footer")
                        found.push(item.children.length - 1)
                    for (let i = 0; i < item.children.length; ++i)
                        walk(item.children[i])
                }
                walk(tab)
                return found
            }
            compare(launchers(ribbon.tabs[0]), [1, 0])
            compare(launchers(ribbon.tabs[1]), [1])
            const group = createTemporaryObject(launcherGroup, findChild(ribbon.tabs[0], "ribbon-group-viewport").contentItem.children[0])
            compare(findChild(group, "ribbon-group-footer").children.length, 2)
            ribbon.selectTab("view")
            const shown = findChild(ribbon.tabs[1], "ribbon-group-footer").children[1]
            verify(shown.visible)
            compare(shown.tooltip, "V")
        }

        // Declared shown, the launcher is there once the group is made, and the
        // host's own completion handler already finds it.
        function test_launcherDeclaredShown_data() {
            return [
                { tag: "plain item", host: null },
                { tag: "focus scope", host: "scope" },
            ]
        }

        function test_launcherDeclaredShown(data) {
            const host = data.host ? createTemporaryObject(scopeHost, root) : root
            const group = createTemporaryObject(shownLauncherGroup, host, { title: "Font" })
            const footer = findChild(group, "ribbon-group-footer")
            compare(group.launchersAtCompletion, 1)
            compare(footer.children.length, 2)
            const launcher = footer.children[1]
            verify(launcher.visible)
            compare(launcher.tooltip, "Font")
            compare([launcher.width, launcher.height], [18, 18])
            compare(launcher.x + launcher.width, footer.width)
            waitForRendering(group)
            mouseClick(launcher)
            compare(group.log, ['{"groupId":"solo","tabId":""}'])
        }

        function test_launch_data() {
            return [
                { tag: "shown tab", setup: r => {}, group: 2, log: ['group {"groupId":"c","tabId":"home"}', 'ribbon {"groupId":"c","tabId":"home"}'] },
                { tag: "tab not shown", setup: r => {}, tab: 1, group: 0, log: [] },
                { tag: "collapsed", setup: r => { r.collapsed = true }, group: 2, log: [] },
                { tag: "disabled", setup: r => { r.disabled = true }, group: 2, log: [] },
                { tag: "hidden group", setup: r => {}, hide: true, group: 2, log: [] },
            ]
        }

        function test_launch(data) {
            const ribbon = createTemporaryObject(ribbonWithGroups, root)
            data.setup(ribbon)
            const row = findChild(ribbon.tabs[data.tab || 0], "ribbon-group-viewport").contentItem.children[0]
            const group = row.children[data.group]
            if (data.hide)
                group.visible = false
            group.launch()
            compare(ribbon.log, data.log)
        }

        function test_launchOutsideAnyTab() {
            const group = createTemporaryObject(loneGroup, root)
            group.launch()
            compare(group.log, ['{"groupId":"solo","tabId":""}'])
            const page = createTemporaryObject(lonePage, root, { tabId: "free" })
            group.parent = findChild(page, "ribbon-group-viewport").contentItem.children[0]
            compare(group.ownerTab, page)
            // Shown and enabled by hand: no ribbon owns the page.
            page.visible = true
            page.enabled = true
            group.launch()
            compare(group.log[1], '{"groupId":"solo","tabId":"free"}')
        }

        // The row, footer, title and separator are placed and coloured by the
        // group itself: each member reaches its part, and a scheme switch made
        // before or after the group recolours it.
        function test_groupParts_data() {
            return [
                { tag: "light", scheme: "light", other: "dark" },
                { tag: "dark", scheme: "dark", other: "light" },
            ]
        }

        function test_groupParts(data) {
            const scheme = Theme.scheme
            Theme.scheme = data.scheme
            const group = createTemporaryObject(boxGroup, root, { separatorVisible: true })
            const row = findChild(group, "ribbon-group-commands")
            const title = findChild(group, "ribbon-group-title")
            const separator = findChild(group, "ribbon-group-separator")
            compare(group.spacing, Foundation.spacing3xsmall)
            compare(row.spacing, group.spacing)
            compare(group.naturalCommandHeight, 40)
            compare(group.width, 50 + 30 + group.spacing + 16)
            compare([row.x, row.y, row.width, row.height], [8, 4, 84, 72])
            compare(title.text, "Font")
            compare(title.color, Theme.semantic.textSubtle)
            compare(title.font.pixelSize, 11)
            compare(title.font.family, Theme.fontFamily)
            compare(separator.color, Theme.semantic.borderSubtle)
            compare([separator.x, separator.y, separator.width, separator.height],
                    [group.width - 1, 6, 1, group.height - 10])
            verify(separator.visible)

            group.spacing = 10
            compare(row.spacing, 10)
            // The row takes its new size when it next lays out.
            tryCompare(group, "width", 90 + 16)
            compare([row.x, row.width], [8, 90])
            group.title = "Paragraph"
            compare(title.text, "Paragraph")
            group.launcherLabel = "More"
            group.title = "Styles"
            compare(group.launcherLabel, "More", "a written label stays")
            group.separatorVisible = false
            verify(!separator.visible)

            Theme.scheme = data.other
            compare(title.color, Theme.semantic.textSubtle)
            compare(separator.color, Theme.semantic.borderSubtle)
            Theme.scheme = scheme
        }

        function test_hostSizeStays() {
            const group = createTemporaryObject(boxGroup, root, { implicitWidth: 300 })
            compare(group.width, 300)
            group.title = "W".repeat(60)
            group.launcherVisible = true
            compare(group.width, 300)
            compare(group.height, 72 + 24)
            const title = findChild(group, "ribbon-group-title")
            compare(title.width, 300 - 16 - 40)
        }

        function test_columnRows() {
            const stack = createTemporaryObject(column, root)
            const rows = findChild(stack, "ribbon-column-commands")
            compare(stack.width, 70)
            compare(stack.height, 120)
            compare(Array.from(rows.children).map(c => c.Layout.alignment), [Qt.AlignCenter, Qt.AlignCenter, Qt.AlignLeft])
            rows.children[0].visible = false
            tryCompare(stack, "height", 80)
            stack.spacing = 4
            tryCompare(stack, "height", 84)
            const late = box.createObject(rows)
            tryCompare(late.Layout, "alignment", Qt.AlignCenter)
            waitForRendering(stack)
            compare(late.x, (70 - 50) / 2)
        }

        // The column centres itself in the group's row unless its host aligns it.
        function test_columnAlignment() {
            const plain = createTemporaryObject(column, root)
            compare(plain.Layout.alignment, Qt.AlignCenter)
            compare(findChild(plain, "ribbon-column-commands").spacing, 0)
            const top = createTemporaryObject(topColumn, root)
            compare(top.Layout.alignment, Qt.AlignTop)
            compare(findChild(top, "ribbon-column-commands").children[0].Layout.alignment, Qt.AlignCenter)
        }

        function test_separator_data() {
            return [
                { tag: "default", props: {}, size: [8, 72], line: [1, 72] },
                { tag: "horizontal", props: { orientation: "horizontal" }, size: [72, 8], line: [72, 1] },
                { tag: "unknown", props: { orientation: "diagonal" }, size: [72, 8], line: [72, 1] },
                { tag: "extent", props: { extent: 30 }, size: [8, 30], line: [1, 30] },
            ]
        }

        function test_separator(data) {
            const item = createTemporaryObject(separator, root, data.props)
            compare([item.width, item.height], data.size)
            const line = item.children[0]
            compare([line.width, line.height], data.line)
            // Centring anchors round to whole pixels.
            compare([line.x, line.y], [Math.floor((data.size[0] - data.line[0]) / 2), Math.floor((data.size[1] - data.line[1]) / 2)])
            compare(item.ribbonSeparator, true)
        }
    }
}
