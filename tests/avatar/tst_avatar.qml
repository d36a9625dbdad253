import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Avatar
import KyraneTest.Common

// KyAvatar: initials, label, sizes, colours, the photo and its fallback, and
// the tap. KyAvatarGroup: the layout, the "+n" disc and its list, and relaying.
TestCase {
    id: testCase
    name: "Avatar"
    width: 480
    height: 320
    visible: true
    when: windowShown

    Component {
        id: avatarComponent
        KyAvatar { x: 20; y: 20 }
    }

    Component {
        id: groupComponent
        KyAvatarGroup {
            x: 20; y: 20
            KyAvatar { text: "Ada Lovelace" }
            KyAvatar { text: "Brian Kernighan" }
            KyAvatar { text: "Claude Shannon" }
            KyAvatar { text: "Dennis Ritchie"; variant: "teal" }
            KyAvatar { letter: "e"; disabled: true }
        }
    }

    Component {
        id: mixedGroupComponent
        KyAvatarGroup {
            KyAvatar { text: "One" }
            Rectangle { objectName: "stranger"; x: 7; y: 9; width: 5; height: 5 }
            KyAvatar { text: "Two" }
        }
    }

    Component {
        id: repeatedGroupComponent
        KyAvatarGroup {
            x: 20; y: 20
            clickable: true
            property alias model: people
            ListModel {
                id: people
                ListElement { name: "Ada" }
                ListElement { name: "Brian" }
                ListElement { name: "Claude" }
                ListElement { name: "Dennis" }
            }
            Repeater {
                model: people
                KyAvatar { required property string name; text: name }
            }
        }
    }

    Component {
        id: rebuiltGroupComponent
        KyAvatarGroup {
            id: rebuilt
            property var names: []
            Repeater {
                model: rebuilt.names
                KyAvatar { required property string modelData; text: modelData }
            }
        }
    }

    Component {
        id: emptyGroupComponent
        KyAvatarGroup {}
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "selected" }
    }

    function make(component, props) {
        const item = createTemporaryObject(component, testCase, props || {})
        verify(item)
        return item
    }

    function spyOn(target) {
        return createTemporaryObject(spyComponent, testCase, { target: target })
    }

    function cleanup() {
        Theme.scheme = "light"
        Theme.reducedMotion = false
    }

    function test_initials_data() {
        return [
            { tag: "one letter", letter: "a", text: "", initials: "A" },
            { tag: "letter cut to two", letter: "abc", text: "Zed", initials: "AB" },
            { tag: "blank letter falls to text", letter: "   ", text: "Jane Doe", initials: "JD" },
            { tag: "one word", letter: "", text: "jane", initials: "JA" },
            { tag: "spaces around and between", letter: "", text: "  jane    doe  ", initials: "JD" },
            { tag: "three words", letter: "", text: "anna maria lee", initials: "AM" },
            { tag: "tab does not split", letter: "", text: "jane\tdoe", initials: "JA" },
            { tag: "cut then upper case", letter: "", text: "ßa", initials: "SSA" },
            { tag: "nothing", letter: "", text: "  ", initials: "" }
        ]
    }

    function test_initials(data) {
        const avatar = make(avatarComponent, { letter: data.letter, text: data.text })
        compare(avatar.initials, data.initials)
        const shown = findChild(avatar, "avatar-initials")
        verify(shown.visible)
        compare(shown.text, data.initials)
        compare(shown.textFormat, Text.PlainText)
    }

    function test_label_data() {
        return [
            { tag: "tooltip", props: { tooltipContent: " Ada ", text: "Bob", letter: "C" }, label: " Ada " },
            { tag: "blank tooltip", props: { tooltipContent: "  ", text: " Bob", letter: "C" }, label: " Bob" },
            { tag: "blank text", props: { tooltipContent: "", text: "  ", letter: "C" }, label: "C" },
            { tag: "nothing", props: {}, label: "" }
        ]
    }

    function test_label(data) {
        const avatar = make(avatarComponent, data.props)
        compare(avatar.label, data.label)
        compare(avatar.Accessible.name, data.label)
    }

    function test_sizes_data() {
        return [
            { tag: "small", size: "small", diameter: 24, text: 12, glyph: 14 },
            { tag: "medium", size: "medium", diameter: 32, text: 14, glyph: 18 },
            { tag: "large", size: "large", diameter: 40, text: 16, glyph: 24 },
            { tag: "unknown", size: "huge", diameter: 32, text: 14, glyph: 14 }
        ]
    }

    function test_sizes(data) {
        const avatar = make(avatarComponent, { size: data.size, text: "Ada" })
        compare(avatar.diameter, data.diameter)
        compare(avatar.implicitWidth, data.diameter)
        compare(avatar.implicitHeight, data.diameter)
        compare(findChild(avatar, "avatar-initials").font.pixelSize, data.text)
        avatar.icon = Icons.tagClose
        const glyph = findChild(avatar, "avatar-glyph")
        verify(glyph)
        compare(glyph.pixelSize, data.glyph)
        verify(avatar.hasIcon)
        verify(!findChild(avatar, "avatar-initials").visible)
        compare(glyph.color, avatar.textColor)
    }

    // Initials of any script stay within three quarters of the disc, shrunk where
    // they are wide; ordinary ones keep their size.
    function test_initialsInsideDisc_data() {
        const rows = []
        for (const size of ["small", "medium", "large"]) {
            rows.push({ tag: "Korean " + size, size: size, letter: "김민", shrinks: true })
            rows.push({ tag: "Latin " + size, size: size, letter: "Ad", shrinks: false })
        }
        return rows
    }

    function test_initialsInsideDisc(data) {
        const group = make(groupComponent, { size: data.size })
        for (const member of group.avatars) {
            const avatar = member
            avatar.letter = data.letter
            const shown = findChild(avatar, "avatar-initials")
            const box = shown.mapToItem(avatar, 0, 0, shown.width, shown.height)
            // The box as drawn, scale included.
            const left = box.x
            const right = box.x + box.width
            verify(right - left <= avatar.diameter * 0.75 + 0.01,
                   data.letter + " spans " + left + " to " + right + " of " + avatar.diameter)
            fuzzyCompare(left + right, avatar.diameter, 1, "centred")
            if (!data.shrinks)
                compare(shown.scale, 1)
        }
    }

    function test_colours_data() {
        const rows = []
        const names = ["lightgray", "red", "orange", "yellow", "lime", "green", "teal", "blue",
                       "purple", "magenta", "darkgray"]
        for (const scheme of ["light", "dark"]) {
            for (const name of names)
                rows.push({ tag: scheme + " " + name, scheme: scheme, variant: name, palette: name })
            rows.push({ tag: scheme + " unknown", scheme: scheme, variant: "pink", palette: "lightgray" })
        }
        return rows
    }

    function test_colours(data) {
        Theme.scheme = data.scheme
        const avatar = make(avatarComponent, { variant: data.variant })
        compare(avatar.backgroundColor, Theme.avatar[data.palette + "BackgroundEnabled"])
        compare(avatar.borderColor, Theme.avatar[data.palette + "BorderEnabled"])
        compare(avatar.textColor, Theme.avatar[data.palette + "TextEnabled"])
        compare(avatar.token("anything"), Theme.avatar[data.palette + "TextEnabled"])
        const disc = findChild(avatar, "avatar-disc")
        compare(disc.color, avatar.backgroundColor)
        compare(disc.border.color, avatar.borderColor)
    }

    // A photo replaces glyph and initials once loaded; a broken one changes nothing.
    function test_photo_data() {
        return [
            { tag: "loads", image: Qt.resolvedUrl("portrait.svg"), loaded: true },
            { tag: "fails", image: Qt.resolvedUrl("no-such-portrait.svg"), loaded: false }
        ]
    }

    function test_photo(data) {
        // Qt's image element always reports a file it cannot open.
        if (!data.loaded)
            ignoreWarning(new RegExp("Cannot open: .*no-such-portrait.svg"))
        const avatar = make(avatarComponent, { text: "Ada", icon: Icons.tagClose })
        verify(avatar.hasIcon)
        avatar.image = data.image
        const photo = findChild(avatar, "avatar-photo")
        verify(photo)
        if (data.loaded) {
            tryCompare(avatar, "hasImage", true)
            verify(photo.visible)
            verify(!avatar.hasIcon)
            verify(!findChild(avatar, "avatar-glyph").visible)
            compare(photo.width, 30)
        } else {
            tryCompare(avatar, "_photoStatus", Image.Error)
            verify(!avatar.hasImage)
            verify(!photo.visible)
            verify(avatar.hasIcon)
            avatar.icon = ""
            verify(findChild(avatar, "avatar-initials").visible)
            compare(findChild(avatar, "avatar-initials").text, "AD")
        }
    }

    // A relative photo or glyph names a file beside the document that declared the
    // avatar, not the avatar's own module, whether declared or written later.
    function test_relativeAddresses_data() {
        return [
            { tag: "photo declared", member: "image", declared: true },
            { tag: "photo written later", member: "image", declared: false },
            { tag: "glyph declared", member: "icon", declared: true },
            { tag: "glyph written later", member: "icon", declared: false }
        ]
    }

    function test_relativeAddresses(data) {
        failOnWarning(/./)
        const avatar = Qt.createQmlObject("import QtQuick; import Kyrane.Core.Avatar; KyAvatar { text: 'Ada Lovelace'"
                                          + (data.declared ? "; " + data.member + ": 'portrait.svg'" : "") + " }",
                                          testCase, Qt.resolvedUrl("Host.qml"))
        if (!data.declared)
            avatar[data.member] = "portrait.svg"
        if (data.member === "image") {
            tryCompare(avatar, "hasImage", true)
            compare(avatar._photoStatus, Image.Ready)
            verify(findChild(avatar, "avatar-photo").visible)
        } else {
            const glyph = findChild(avatar, "avatar-glyph")
            verify(glyph && glyph.visible)
            tryCompare(glyph, "status", Image.Ready)
            compare(String(glyph.source), String(Qt.resolvedUrl("portrait.svg")))
        }
        compare(String(avatar[data.member]), "portrait.svg", "the member reads as written")
        avatar.destroy()
    }

    function test_tap_data() {
        return [
            { tag: "clickable", props: { clickable: true }, emits: true, role: Accessible.Button },
            { tag: "plain", props: {}, emits: false, role: Accessible.Graphic },
            { tag: "clickable disabled", props: { clickable: true, disabled: true }, emits: false, role: Accessible.Button }
        ]
    }

    function test_tap(data) {
        const avatar = make(avatarComponent, Object.assign({ text: " Ada ", letter: "x", icon: Icons.tagClose }, data.props))
        const spy = spyOn(avatar)
        compare(avatar.Accessible.role, data.role)
        mouseClick(avatar)
        compare(spy.count, data.emits ? 1 : 0)
        if (data.emits) {
            const detail = spy.signalArguments[0][0]
            compare(Object.keys(detail), ["letter", "text", "icon", "image"])
            compare(detail.letter, "x")
            compare(detail.text, " Ada ")
            compare(detail.icon, String(Icons.tagClose))
            compare(detail.image, "")
        }
    }

    // Written as an application writes it, values inline; `host` holds what bindings read.
    function test_partsMadeOnce_data() {
        return [
            { tag: "literal", declaration: "icon: Icons.tagClose; clickable: true" },
            { tag: "icon literal, clickable bound", declaration: "icon: Icons.tagClose; clickable: host.yes" },
            { tag: "icon bound, clickable literal", declaration: "icon: host.glyph; clickable: true" },
            { tag: "photo bound, icon literal", declaration: "image: host.photo; icon: Icons.tagClose; clickable: true", photo: true },
            { tag: "set later", declaration: "", later: { icon: Icons.tagClose, clickable: true } }
        ]
    }

    function test_partsMadeOnce(data) {
        const text = "import QtQuick; import Kyrane.Core.Avatar; Item { id: host; width: 200; height: 100; "
                + "property bool yes: true; property url glyph: Icons.tagClose; "
                + "property url photo: \"" + Qt.resolvedUrl("portrait.svg") + "\"; "
                + "readonly property Item avatar: target; KyAvatar { id: target; x: 20; y: 20; text: \"Ada\"; "
                + data.declaration + " } }"
        const host = Qt.createQmlObject(text, testCase)
        const avatar = host.avatar
        if (data.later) {
            for (const name in data.later)
                avatar[name] = data.later[name]
        }
        compare(Find.childrenNamed(avatar, "avatar-glyph").length, 1, "one glyph")
        compare(Find.childrenNamed(avatar, "avatar-input").length, 1, "one pointer part")
        compare(Find.childrenNamed(avatar, "avatar-photo").length, data.photo ? 1 : 0, "photo")
        const spy = spyOn(avatar)
        mouseClick(avatar)
        compare(spy.count, 1, "one tap, one event")
        host.destroy()
    }

    function test_disabledOpacity() {
        const avatar = make(avatarComponent)
        avatar.disabled = true
        tryCompare(avatar, "opacity", 0.5)
        Theme.reducedMotion = true
        avatar.disabled = false
        compare(avatar.opacity, 1)
        compare(avatar.backgroundColor, Theme.avatar.lightgrayBackgroundEnabled)
    }

    // An application declares what a gallery page sets later, as literals or
    // bindings in any order: the same parts are drawn once and a tap reports once.
    function test_declaredPartsAreMadeOnce_data() {
        const photo = JSON.stringify(String(Qt.resolvedUrl("portrait.svg")))
        return [
            { tag: "glyph and tap, bound", members: "clickable: [true][0]; icon: [Icons.tagClose][0]" },
            { tag: "tap and glyph, bound", members: "icon: [Icons.tagClose][0]; clickable: [true][0]" },
            { tag: "tap written, glyph bound", members: "clickable: true; icon: [Icons.tagClose][0]" },
            { tag: "tap and photo, bound", members: "clickable: [true][0]; image: [" + photo + "][0]", photo: true },
            { tag: "all written", members: "clickable: true; icon: Icons.tagClose; image: " + photo, photo: true },
        ]
    }

    function test_declaredPartsAreMadeOnce(data) {
        const head = "import Kyrane.Core.Avatar; KyAvatar { x: 20; y: 20; text: 'Ada Lovelace'; "
        const declared = createTemporaryQmlObject(head + data.members + " }", testCase)
        const later = createTemporaryQmlObject(head + "}", testCase)
        later.clickable = true
        later.icon = Icons.tagClose
        if (data.photo)
            later.image = Qt.resolvedUrl("portrait.svg")
        for (const avatar of [declared, later]) {
            if (data.photo)
                tryCompare(avatar, "hasImage", true)
            const photos = []
            const walk = item => {
                if (item.objectName === "avatar-photo")
                    photos.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(avatar)
            compare(photos.length, data.photo ? 1 : 0, "one photo")
            const spy = spyOn(avatar)
            mouseClick(avatar)
            compare(spy.count, 1, "one report per tap")
        }
        compare(Drawn.difference(declared, later), "")
    }

    // A press that began on an interactive avatar, or on a row of a clickable
    // group's list, reports nothing when the avatar or group turned inert before
    // the release.
    function test_tapEndsWithoutReportOnceInert_data() {
        return [
            { tag: "avatar disabled", change: avatar => { avatar.disabled = true } },
            { tag: "avatar no longer clickable", change: avatar => { avatar.clickable = false } },
            { tag: "group no longer clickable", row: true },
        ]
    }

    function test_tapEndsWithoutReportOnceInert(data) {
        let target, spy, undo
        if (data.row) {
            const group = make(groupComponent, { maxCount: 3, clickable: true })
            spy = spyOn(group)
            const disc = findChild(group, "avatar-group-more")
            mouseMove(disc, 5, 5)
            const list = findChild(disc, "avatar-group-list")
            tryCompare(list, "opened", true)
            target = findChildren(list.contentItem, "avatar-group-row")[0]
            undo = () => { group.clickable = false }
        } else {
            target = make(avatarComponent, { text: "Ada", clickable: true })
            spy = spyOn(target)
            undo = () => data.change(target)
        }
        mousePress(target, 10, 10)
        undo()
        mouseRelease(target, 10, 10)
        compare(spy.count, 0)
    }

    // Group ------------------------------------------------------------------

    function members(group) {
        return group.avatars
    }

    function test_groupSteps_data() {
        return [
            { tag: "small stack", size: "small", variant: "stack", diameter: 24, step: 20 },
            { tag: "medium stack", size: "medium", variant: "stack", diameter: 32, step: 26 },
            { tag: "large stack", size: "large", variant: "stack", diameter: 40, step: 32 },
            { tag: "small grid", size: "small", variant: "grid", diameter: 24, step: 26 },
            { tag: "medium grid", size: "medium", variant: "grid", diameter: 32, step: 36 },
            { tag: "large grid", size: "large", variant: "grid", diameter: 40, step: 46 },
            { tag: "unknown size and variant", size: "huge", variant: "pile", diameter: 32, step: 26 }
        ]
    }

    function test_groupSteps(data) {
        const group = make(groupComponent)
        // Laid out at once on each change, with no event-loop turn in between.
        group.size = data.size
        group.variant = data.variant
        compare(group.diameter, data.diameter)
        compare(group.step, data.step)
        const list = members(group)
        compare(list.length, 5)
        for (let i = 0; i < list.length; ++i) {
            compare(list[i].x, i * data.step)
            compare(list[i].y, 0)
            compare(list[i].z, i)
            compare(list[i].size, data.size)
            verify(list[i].visible)
        }
        compare(group.implicitWidth, data.diameter + 4 * data.step)
        compare(group.implicitHeight, data.diameter)
    }

    function test_groupCap_data() {
        return [
            { tag: "cap 3", maxCount: 3, shown: 3, more: "+2", width: 110 },
            { tag: "cap 5", maxCount: 5, shown: 5, more: "", width: 32 + 4 * 26 },
            { tag: "cap 9", maxCount: 9, shown: 5, more: "", width: 32 + 4 * 26 },
            { tag: "cap 0", maxCount: 0, shown: 5, more: "", width: 32 + 4 * 26 },
            { tag: "negative cap", maxCount: -2, shown: 5, more: "", width: 32 + 4 * 26 }
        ]
    }

    function test_groupCap(data) {
        const group = make(groupComponent, { maxCount: data.maxCount })
        compare(group.shownCount, data.shown)
        compare(group.remaining.length, 5 - data.shown)
        const list = members(group)
        for (let i = 0; i < list.length; ++i) {
            compare(list[i].visible, i < data.shown)
            compare(list[i].x, i * 26)
        }
        compare(group.implicitWidth, data.width)
        const disc = findChild(group, "avatar-group-more")
        if (data.more === "") {
            verify(!disc)
            return
        }
        verify(disc)
        compare(disc.mapToItem(group, 0, 0).x, 78)
        compare(disc.width, 32)
        compare(disc.color, Theme.avatar.lightgrayBackgroundEnabled)
        compare(findChild(disc, "avatar-group-more-text").text, data.more)
        // Raising the cap shows the hidden members again.
        group.maxCount = 0
        verify(list[4].visible)
    }

    function test_groupIgnoresStrangers() {
        const group = make(mixedGroupComponent)
        compare(group.avatars.length, 2)
        const stranger = findChild(group, "stranger")
        compare(stranger.x, 7)
        compare(stranger.y, 9)
        compare(group.avatars[1].x, 26)
        compare(make(emptyGroupComponent).implicitWidth, 0)
        compare(make(emptyGroupComponent).implicitHeight, 32)
    }

    function test_groupClickableIsNeverReset() {
        const group = make(groupComponent)
        const list = members(group)
        verify(!list[0].clickable)
        group.clickable = true
        verify(list.every(member => member.clickable))
        group.clickable = false
        verify(list.every(member => member.clickable))
    }

    function test_groupRelaysSelected() {
        const group = make(groupComponent)
        const spy = spyOn(group)
        const first = members(group)[0]
        first.clickable = true
        // Extra layouts must not wire a member twice.
        group.layout()
        group.layout()
        compare(group.wired.length, 5)
        mouseClick(first)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0].text, "Ada Lovelace")
    }

    // A Repeater's members added and removed one at a time, anywhere: each is laid
    // out in its place and each tap relayed once.
    function test_groupFollowsARepeater() {
        const group = make(repeatedGroupComponent)
        const spy = spyOn(group)
        group.model.insert(2, { name: "Edsger" })
        group.model.remove(1)
        group.model.append({ name: "Frances" })
        group.model.remove(0)
        group.model.insert(2, { name: "Grace" })
        // In the order of the group's children, which is the Repeater's to choose.
        const texts = group.avatars.map(member => member.text)
        compare(texts.slice().sort(), ["Claude", "Dennis", "Edsger", "Frances", "Grace"])
        compare(group.avatars.map(member => member.x), [0, 26, 52, 78, 104])
        compare(group.avatars.map(member => member.z), [0, 1, 2, 3, 4])
        for (const member of group.avatars)
            mouseClick(member, 8, 8)
        compare(spy.signalArguments.map(args => args[0].text), texts)
    }

    // A rebuilt Repeater takes its old members away one by one, the first first: the
    // members on their way out are not moved along each time, and the new ones are
    // each placed once.
    function test_groupRebuiltMovesEachMemberOnce() {
        const count = 40
        const group = make(rebuiltGroupComponent, { names: Array.from({ length: count }, (_, i) => "A" + i) })
        let moves = 0
        for (const member of group.avatars)
            member.xChanged.connect(() => ++moves)
        group.names = Array.from({ length: count }, (_, i) => "B" + i)
        verify(moves <= count, "old members moved " + moves + " times")
        compare(group.avatars.length, count)
        compare(group.avatars.map(member => member.x), Array.from({ length: count }, (_, i) => i * 26))
        compare(group.wired.length, 2 * count)
    }

    // A member is any item with a string `initials`: the group writes it only
    // the members it has, so the real avatars beside it are still laid out, and
    // its row in the list falls back to the "+n" disc's colours and "Avatar".
    function test_groupMemberKnownByItsInitials() {
        const group = createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Avatar; KyAvatarGroup {\n"
                + "x: 20; y: 20; clickable: true; maxCount: 2; size: 'large'\n"
                + "KyAvatar { text: 'Ada' }\nKyAvatar { text: 'Brian' }\n"
                + "Rectangle { width: 40; height: 40; property string initials: 'X' }\n}", testCase)
        const spy = spyOn(group)
        compare(group.avatars.map(member => member.x), [0, 32, 64])
        compare(group.avatars.map(member => member.visible), [true, true, false])
        compare(group.avatars[1].size, "large")
        const disc = findChild(group, "avatar-group-more")
        mouseMove(disc, 5, 5)
        const list = findChild(disc, "avatar-group-list")
        tryCompare(list, "opened", true)
        const row = findChildren(list.contentItem, "avatar-group-row")[0]
        compare(findChild(row, "avatar-group-row-label").text, "Avatar")
        mouseClick(row, 20, 16)
        compare(spy.count, 1)
        compare(JSON.stringify(spy.signalArguments[0][0]), JSON.stringify({ letter: "", text: "", icon: "", image: "" }))
    }

    // What is no member at all gives the empty detail too.
    function test_groupDetailOfNoMember_data() {
        return Hostile.rows([{ tag: "null", value: null }, { tag: "undefined", value: undefined }])
    }

    function test_groupDetailOfNoMember(data) {
        const group = make(groupComponent)
        compare(JSON.stringify(group.detailOf(data.value)), JSON.stringify({ letter: "", text: "", icon: "", image: "" }))
    }

    // `wired` is the host's to read; a host that writes something else into it
    // (nothing, a record, a list that claims a billion entries, an empty list)
    // still gets its members laid out and each tap relayed once.
    function test_groupWiredWrittenByTheHost_data() {
        const record = Object.create(null)
        record.length = 1e9
        return [
            { tag: "null", wired: null },
            { tag: "record", wired: ({ first: 1 }) },
            { tag: "huge length", wired: record },
            { tag: "emptied", wired: [] },
        ]
    }

    function test_groupWiredWrittenByTheHost(data) {
        const group = make(groupComponent)
        const spy = spyOn(group)
        const first = members(group)[0]
        first.clickable = true
        group.wired = data.wired
        group.size = "small"
        compare(members(group).map(member => member.x), [0, 20, 40, 60, 80])
        verify(Array.isArray(group.wired))
        compare(group.wired.length, 5)
        mouseClick(first)
        compare(spy.count, 1)
    }

    function test_groupList_data() {
        return [
            { tag: "clickable", clickable: true },
            { tag: "not clickable", clickable: false }
        ]
    }

    function test_groupList(data) {
        const group = make(groupComponent, { maxCount: 3, clickable: data.clickable })
        const spy = spyOn(group)
        const disc = findChild(group, "avatar-group-more")
        mouseMove(disc, disc.width / 2, disc.height / 2)
        const list = findChild(disc, "avatar-group-list")
        tryCompare(list, "opened", true)
        compare(list.width, 160)
        compare(list.y, disc.height + 4)
        compare(disc.color, data.clickable ? Theme.semantic.backgroundBold : Theme.avatar.lightgrayBackgroundEnabled)
        const rows = findChildren(list.contentItem, "avatar-group-row")
        compare(rows.length, 2)
        const labels = rows.map(row => findChild(row, "avatar-group-row-label").text)
        // The last member has only a letter: its label is that letter.
        compare(labels, ["Dennis Ritchie", "e"])
        compare(list.height, 2 * 32 + 8)
        // The second row's member is disabled; a clickable group still reports it.
        mouseMove(rows[1], 20, 16)
        compare(rows[1].color, data.clickable ? Theme.semantic.backgroundBold : Qt.rgba(0, 0, 0, 0))
        mouseClick(rows[1], 20, 16)
        if (data.clickable) {
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0].letter, "e")
            tryCompare(list, "visible", false)
        } else {
            compare(spy.count, 0)
            verify(list.visible)
            // Away from disc and list, the list closes by itself.
            mouseMove(testCase, testCase.width - 1, testCase.height - 1)
            tryCompare(list, "visible", false)
        }
    }

    function findChildren(item, name) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(item)
        return found
    }

    // The list is 160 px wide: a long name is cut with an ellipsis inside its row
    // rather than running out of the list over the page; a short one is whole.
    function test_groupListLongNameEndsInsideItsRow() {
        const group = make(groupComponent, { maxCount: 3 })
        members(group)[3].text = "Maximiliana Bartholomew-Featherstonehaugh"
        const disc = findChild(group, "avatar-group-more")
        mouseMove(disc, 5, 5)
        const list = findChild(disc, "avatar-group-list")
        tryCompare(list, "opened", true)
        const rows = findChildren(list.contentItem, "avatar-group-row")
        const name = findChild(rows[0], "avatar-group-row-label")
        verify(name.truncated)
        verify(name.mapToItem(rows[0], name.width, 0).x <= rows[0].width - 8, "ends inside the row")
        verify(!findChild(rows[1], "avatar-group-row-label").truncated)
    }

    function test_groupListLabelFallback() {
        const group = make(groupComponent, { maxCount: 4 })
        members(group)[4].letter = ""
        const disc = findChild(group, "avatar-group-more")
        mouseMove(disc, 5, 5)
        const list = findChild(disc, "avatar-group-list")
        tryCompare(list, "opened", true)
        const rows = findChildren(list.contentItem, "avatar-group-row")
        compare(findChild(rows[0], "avatar-group-row-label").text, "Avatar")
    }
}
