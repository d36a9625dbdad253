import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../gallery"

// The product chip and its menu.
Item {
    id: root

    width: 600
    height: 400

    readonly property var products: [
        { id: "core", pack: { moduleName: "Kyrane.Core" } },
        { id: "grid", pack: null },
        { id: "charts", pack: null }
    ]

    Component {
        id: menuComponent

        ProductMenu {
            x: 20
            y: 20
            products: root.products
        }
    }

    SignalSpy {
        id: pickedSpy
        signalName: "picked"
    }

    TestCase {
        name: "ProductMenu"
        when: windowShown

        property var chip: null

        function initTestCase() {
            Qt.application.organization = "Kyrane"
            Qt.application.name = "Kyrane Gallery"
        }

        function init() {
            I18n.forced = "en"
            chip = createTemporaryObject(menuComponent, root)
            pickedSpy.target = chip
            pickedSpy.clear()
        }

        function cleanup() {
            I18n.forced = ""
        }

        function menuPopup() {
            let popup = null
            for (let i = 0; i < chip.data.length; ++i) {
                if (chip.data[i].hasOwnProperty("closePolicy"))
                    popup = chip.data[i]
            }
            verify(popup)
            return popup
        }

        function menuRows() {
            const rows = []
            collect(menuPopup().contentItem, rows)
            return rows
        }

        // The chip reached by Tab, its menu opened by Space.
        function openByKeys() {
            chip.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            verify(chip.menuOpen)
        }

        function collect(item, out) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.hasOwnProperty("modelData"))
                    out.push(child)
            }
        }

        function test_chip() {
            compare(chip.text, "Core  ·  Kyrane.Core")
            compare(chip.implicitHeight, 24)
            compare(chip.implicitWidth, chip.contentItem.implicitWidth + 40)
            compare(chip.background.color, Theme.semantic.backgroundBrandDefault)
            mouseMove(chip, 5, 5)
            tryCompare(chip.background, "color", Theme.semantic.backgroundBrandBold)
        }

        function test_unknownProduct() {
            chip.currentId = "nothing"
            compare(chip.current, null)
            compare(chip.text, "product.nothing")
        }

        // A product list from outside: read within bounds, what is no product left
        // out; the chip and the menu show what is valid and nothing throws.
        function test_outsideValues_data() {
            const other = { id: "core", pack: { moduleName: "Other" } }
            const selfHolding = [other]
            selfHolding.push(selfHolding)
            const longList = []
            longList.length = 1e9
            longList[0] = other
            const throwing = { toString() { throw new Error("no text") } }
            return [
                { tag: "null entry", products: [null, other], text: "Core  ·  Other", rows: 1 },
                { tag: "list holding itself", products: selfHolding, text: "Core  ·  Other", rows: 1 },
                { tag: "entries with no product", products: [throwing, Object.create(null), undefined, 3, other],
                  text: "Core  ·  Other", rows: 1 },
                { tag: "record of length 1e9", products: { length: 1e9 }, text: "Core", rows: 0 },
                { tag: "list of length 1e9", products: longList, text: "Core", rows: 0 },
                { tag: "throwing toString", products: throwing, text: "Core", rows: 0 },
                { tag: "no prototype", products: Object.create(null), text: "Core", rows: 0 },
                { tag: "null", products: null, text: "Core", rows: 0 },
                { tag: "undefined", products: undefined, text: "Core", rows: 0 },
            ]
        }

        function test_outsideValues(data) {
            chip.products = data.products
            compare(chip.text, data.text)
            mouseClick(chip)
            verify(chip.menuOpen)
            compare(menuRows().length, data.rows)
        }

        function test_rows() {
            compare(menuRows().length, 0, "the rows are made on the first opening")
            mouseClick(chip)
            verify(chip.menuOpen)
            const rows = menuRows()
            compare(rows.length, 3)
            compare(rows[0].height, 44)
            verify(rows[0].enabled)
            verify(!rows[1].enabled)
            verify(!rows[2].enabled)
            compare(rows[0].y + rows[0].parent.mapToItem(chip, 0, 0).y, chip.height + 6 + 4)
        }

        function test_pick() {
            mouseClick(chip)
            const rows = menuRows()
            mouseClick(rows[0])
            compare(pickedSpy.count, 1)
            compare(pickedSpy.signalArguments[0][0], "core")
            verify(!chip.menuOpen)
        }

        function test_comingSoonRowDoesNothing() {
            mouseClick(chip)
            mouseClick(menuRows()[1])
            compare(pickedSpy.count, 0)
            verify(chip.menuOpen)
        }

        function test_closing_data() {
            return [
                { tag: "chip click toggles" },
                { tag: "escape" },
                { tag: "press outside" }
            ]
        }

        function test_closing(data) {
            mouseClick(chip)
            verify(chip.menuOpen)
            if (data.tag === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.tag === "press outside")
                mouseClick(root, 550, 350)
            else
                mouseClick(chip)
            tryVerify(function() { return !chip.menuOpen })
            compare(pickedSpy.count, 0)
        }

        // As in a KyMenu: the arrows, Home and End move over the rows that can be picked,
        // wrapping; Tab moves nothing and leaves the menu open.
        function test_keysReachTheRows_data() {
            return [
                { tag: "down", keys: [Qt.Key_Down], keyed: 0 },
                { tag: "down passes a row coming soon", keys: [Qt.Key_Down, Qt.Key_Down], keyed: 2 },
                { tag: "down wraps", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], keyed: 0 },
                { tag: "up from no row", keys: [Qt.Key_Up], keyed: 2 },
                { tag: "end", keys: [Qt.Key_End], keyed: 2 },
                { tag: "home", keys: [Qt.Key_End, Qt.Key_Home], keyed: 0 },
                { tag: "tab", keys: [Qt.Key_Tab], keyed: -1 },
            ]
        }

        function test_keysReachTheRows(data) {
            chip.products = [root.products[0], root.products[1], { id: "charts", pack: { moduleName: "Kyrane.Charts" } }]
            openByKeys()
            for (const key of data.keys)
                keyClick(key)
            verify(chip.menuOpen)
            compare(menuPopup().keyed, data.keyed)
            const rows = menuRows()
            for (let i = 0; i < rows.length; ++i)
                compare(rows[i].background.border.width, i === data.keyed ? 1 : 0, "the ring is on the keyed row only")
            compare(pickedSpy.count, 0)
        }

        // Space, Return and Enter pick the keyed row; with no row keyed they pick nothing.
        function test_keysPick_data() {
            return [
                { tag: "space", keys: [Qt.Key_Down, Qt.Key_Space], picked: "charts" },
                { tag: "return", keys: [Qt.Key_Down, Qt.Key_Return], picked: "charts" },
                { tag: "enter", keys: [Qt.Key_End, Qt.Key_Enter], picked: "charts" },
                { tag: "no row keyed", keys: [Qt.Key_Return], picked: "" },
            ]
        }

        function test_keysPick(data) {
            chip.products = [root.products[1], { id: "charts", pack: { moduleName: "Kyrane.Charts" } }]
            openByKeys()
            for (const key of data.keys)
                keyClick(key)
            compare(pickedSpy.count, data.picked === "" ? 0 : 1)
            if (data.picked !== "") {
                compare(pickedSpy.signalArguments[0][0], data.picked)
                tryVerify(() => !chip.menuOpen)
            } else {
                verify(chip.menuOpen)
                keyClick(Qt.Key_Escape)
            }
        }

        // The menu closed by keys gives the chip back its focus with the ring, as every other
        // opener does; closed by the pointer, the chip shows none.
        function test_ringAfterClosing_data() {
            return [
                { tag: "escape", keys: [Qt.Key_Escape], ring: true },
                { tag: "picked by keys", keys: [Qt.Key_Down, Qt.Key_Return], ring: true },
                { tag: "press outside", press: true, ring: false },
            ]
        }

        function test_ringAfterClosing(data) {
            const ring = findChild(chip, "gallery-product-ring")
            openByKeys()
            if (data.press)
                mouseClick(root, 550, 350)
            for (const key of data.keys || [])
                keyClick(key)
            tryVerify(() => !chip.menuOpen)
            if (data.ring) {
                verify(chip.activeFocus, "the chip has the focus again")
                verify(ring.visible)
            } else {
                verify(!ring.visible)
            }
        }

        function test_korean() {
            I18n.forced = "ko"
            mouseClick(chip)
            const rows = menuRows()
            const texts = []
            gather(rows[1], texts)
            verify(texts.indexOf("준비 중") >= 0, texts.join("|"))
        }

        function gather(item, out) {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i].hasOwnProperty("elide"))
                    out.push(item.children[i].text)
                gather(item.children[i], out)
            }
        }
    }
}
