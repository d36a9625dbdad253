import QtQuick
import QtTest
import Kyrane.Core.Skeleton

// KySkeleton: heights of every arrangement, column counts, table and tree
// geometry, and the one shared shimmer with what stops it.
TestCase {
    id: testCase
    name: "Skeleton"
    width: 1000
    height: 600
    visible: true
    when: windowShown

    Component {
        id: skeletonComponent
        KySkeleton {}
    }

    function make(props) {
        const item = createTemporaryObject(skeletonComponent, testCase, props || {})
        verify(item)
        return item
    }

    function collect(item, name) {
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

    // The bands that are drawn, i.e. those of blocks inside shown elements.
    function shownBands(item) {
        return collect(item, "skeleton-band").filter(band => band.parent.visible && band.parent.parent.visible)
    }

    function sweep(item) {
        return findChild(item, "skeleton-sweep")
    }

    function cleanup() {
        Theme.reducedMotion = false
        Theme.scheme = "light"
    }

    function test_height_data() {
        return [
            { tag: "text 3", type: "text", rows: 3, width: 320, height: 80 },
            { tag: "text 0", type: "text", rows: 0, width: 320, height: 16 },
            { tag: "text -3", type: "text", rows: -3, width: 320, height: 16 },
            { tag: "text 1", type: "text", rows: 1, width: 320, height: 16 },
            { tag: "avatar 1", type: "avatar", rows: 1, width: 320, height: 40 },
            { tag: "image 1", type: "image", rows: 1, width: 320, height: 40 },
            { tag: "avatar 2", type: "avatar", rows: 2, width: 320, height: 44 },
            { tag: "avatar 3", type: "avatar", rows: 3, width: 320, height: 76 },
            { tag: "avatar 5", type: "avatar", rows: 5, width: 320, height: 44 + 3 * 32 },
            { tag: "avatar 0", type: "avatar", rows: 0, width: 320, height: 40 },
            { tag: "image 0", type: "image", rows: 0, width: 320, height: 100 },
            { tag: "gallery 2 at 480", type: "gallery", rows: 2, width: 480, height: 232 },
            { tag: "button 5 at 480", type: "button", rows: 5, width: 480, height: 80 },
            { tag: "table 5", type: "table", rows: 5, width: 320, height: 156 },
            { tag: "tree 3", type: "tree", rows: 3, width: 320, height: 80 },
            { tag: "unknown", type: "chart", rows: 3, width: 320, height: 0 }
        ]
    }

    function test_height(data) {
        const item = make({ type: data.type, rows: data.rows, width: data.width })
        compare(item.implicitHeight, data.height)
        compare(item.implicitWidth, 320)
    }

    function test_media_data() {
        return [
            { tag: "avatar alone", type: "avatar", rows: 0, side: 40, radius: 20, lineY: -1 },
            { tag: "image alone", type: "image", rows: 0, side: 100, radius: 4, lineY: -1 },
            { tag: "avatar with a line", type: "avatar", rows: 1, side: 40, radius: 20, lineY: 12 },
            { tag: "image with a line", type: "image", rows: 1, side: 40, radius: 4, lineY: 12 },
            { tag: "avatar with two lines", type: "avatar", rows: 2, side: 40, radius: 20, lineY: 0 }
        ]
    }

    function test_media(data) {
        const item = make({ type: data.type, rows: data.rows, width: 400 })
        const element = findChild(item, data.lineY < 0 ? "skeleton-media" : "skeleton-media-lines")
        verify(element.visible)
        const blocks = collect(element, "skeleton-band").map(band => band.parent)
        const media = blocks[0]
        compare(media.width, data.side)
        compare(media.height, data.side)
        compare(media.radius, data.radius)
        if (data.lineY < 0) {
            compare(blocks.length, 1)
            compare(media.mapToItem(item, 0, 0).x, (400 - data.side) / 2)
        } else {
            const line = blocks[1]
            compare(line.mapToItem(item, 0, 0).x, 56)
            compare(line.width, 400 - 56)
            compare(line.mapToItem(item, 0, 0).y, data.lineY)
        }
    }

    function test_columnCount_data() {
        return [
            { tag: "299", columns: 0, width: 299, count: 2 },
            { tag: "300", columns: 0, width: 300, count: 3 },
            { tag: "499", columns: 0, width: 499, count: 3 },
            { tag: "500", columns: 0, width: 500, count: 4 },
            { tag: "700", columns: 0, width: 700, count: 5 },
            { tag: "899", columns: 0, width: 899, count: 5 },
            { tag: "900", columns: 0, width: 900, count: 6 },
            { tag: "fixed 4 narrow", columns: 4, width: 200, count: 4 },
            { tag: "fixed 4 wide", columns: 4, width: 950, count: 4 },
            { tag: "negative", columns: -1, width: 650, count: 4 }
        ]
    }

    function test_columnCount(data) {
        const item = make({ type: "table", rows: 2, columns: data.columns, width: data.width })
        compare(item.columnCount, data.count)
        compare(collect(item, "skeleton-cell").length, 2 * data.count)
    }

    // More blocks than any placeholder shows are bad input: drawn as the most
    // it takes, without asking a view for a billion items.
    function test_countsAreBounded_data() {
        return [
            { tag: "text rows", props: { type: "text", rows: 1e9 }, rows: 1000, columns: 2, name: "skeleton-line", count: 1000 },
            { tag: "table columns", props: { type: "table", rows: 2, columns: 1e9 }, rows: 2, columns: 100,
              name: "skeleton-cell", count: 200 },
            { tag: "image rows", props: { type: "image", rows: 1e9 }, rows: 1000, columns: 2, name: "skeleton-line", count: 998 }
        ]
    }

    function test_countsAreBounded(data) {
        const item = make(Object.assign({ width: 200 }, data.props))
        compare(item.rowCount, data.rows)
        compare(item.columnCount, data.columns)
        compare(collect(item, data.name).length, data.count)
    }

    function test_tableCells() {
        Theme.scheme = "dark"
        const item = make({ type: "table", rows: 2, columns: 4, width: 640, disabled: true })
        const cells = collect(item, "skeleton-cell")
        compare(cells[0].width, 160.75)
        compare(cells[0].height, 32)
        const last = cells[3]
        compare(last.mapToItem(item, 0, 0).x + last.width, 640)
        compare(cells[4].mapToItem(item, 0, 0).y, 31)
        // The border keeps its colour while disabled.
        compare(cells[0].border.color, Theme.skeleton.borderEnabled)
        const block = collect(cells[0], "skeleton-band")[0].parent
        compare(block.x, 8)
        compare(block.y, 8)
        compare(block.width, 160.75 - 16)
        compare(block.radius, 2)
        compare(block.color, Theme.semantic.backgroundSubtlest)
    }

    function test_galleryTiles() {
        const item = make({ type: "gallery", rows: 1, width: 200 })
        const rows = collect(item, "skeleton-gallery-row")
        compare(rows.length, 1)
        const tiles = collect(rows[0], "skeleton-band").map(band => band.parent)
        compare(tiles.length, 4)
        compare(tiles[0].width, 60)
        const last = tiles[3]
        compare(last.mapToItem(item, 0, 0).x + last.width, 288)
    }

    function test_treeDepths() {
        const item = make({ type: "tree", rows: 12, width: 400 })
        const rows = collect(item, "skeleton-tree-row")
        compare(rows.length, 12)
        const depths = rows.map(row => collect(row, "skeleton-band")[0].parent.x / 20)
        compare(depths, [0, 0, 1, 2, 2, 2, 1, 1, 0, 1, 0, 0])
        compare(collect(rows[3], "skeleton-band")[0].parent.width, 400 - 40)
    }

    // Every band sits at the same phase, whatever its block's width.
    function test_sharedPhase() {
        const item = make({ type: "avatar", rows: 4, width: 500 })
        verify(sweep(item).running)
        tryVerify(() => shownBands(item)[0].x > -shownBands(item)[0].width + 1)
        const bands = shownBands(item)
        verify(bands.length >= 4)
        const phase = bands[0].x / bands[0].parent.width
        for (const band of bands) {
            verify(band.visible)
            fuzzyCompare(band.x / band.parent.width, phase, 1e-9)
        }
        compare(item.Accessible.role, Accessible.Indicator)
        compare(item.Accessible.name, "Loading")
    }

    function test_stopAndReset() {
        const item = make({ rows: 2 })
        verify(item.animating)
        item.stopAnimation()
        item.stopAnimation()
        verify(!item.animating)
        verify(!sweep(item).running)
        verify(shownBands(item).every(band => !band.visible))
        item.resetAnimation()
        verify(item.animating)
        verify(sweep(item).running)
        // A new sweep starts at the left.
        const band = shownBands(item)[0]
        verify(band.visible)
        verify(band.x < -0.9 * band.width)
    }

    // Each of these holds the sweep still without touching `animating`.
    function test_stoppers_data() {
        return [
            { tag: "disabled", apply: item => { item.disabled = true }, undo: item => { item.disabled = false } },
            { tag: "reduced motion", apply: () => { Theme.reducedMotion = true }, undo: () => { Theme.reducedMotion = false } },
            { tag: "hidden", apply: item => { item.visible = false }, undo: item => { item.visible = true } }
        ]
    }

    function test_stoppers(data) {
        const item = make({ rows: 2 })
        data.apply(item)
        verify(item.animating)
        verify(!sweep(item).running)
        verify(collect(item, "skeleton-band").every(band => !band.visible))
        data.undo(item)
        verify(sweep(item).running)
        verify(shownBands(item)[0].visible)
    }

    function test_colours_data() {
        return [
            { tag: "light", scheme: "light" },
            { tag: "dark", scheme: "dark" }
        ]
    }

    function test_colours(data) {
        Theme.scheme = data.scheme
        const item = make({ rows: 1 })
        const block = shownBands(item)[0].parent
        compare(block.color, Theme.skeleton.backgroundEnabled)
        compare(item.shineColor, Qt.tint(Theme.semantic.backgroundDefault, Theme.skeleton.backgroundDisabled))
        item.disabled = true
        compare(block.color, Theme.semantic.backgroundSubtlest)
    }
}
