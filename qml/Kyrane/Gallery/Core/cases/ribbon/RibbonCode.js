.pragma library

// The code texts of the ribbon pages: the sample trees as data, printed four
// blanks per level with each command on one line.

function cmd(key, extras) {
    return Object.assign({ kind: "command", key: key }, extras || {})
}

function glyph(key, extras) {
    return Object.assign({ kind: "command", key: key, glyph: true }, extras || {})
}

function column(items) {
    return { kind: "column", items: items }
}

function row(items) {
    return { kind: "row", items: items }
}

var _iconExpressions = { find: "Icons.inputSearch", zoomIn: "Icons.pdfViewerZoomIn", zoomOut: "Icons.pdfViewerZoomOut" }

function iconExpression(key) {
    return _iconExpressions[key] !== undefined ? _iconExpressions[key]
                                                : "Icons.ribbon" + key.charAt(0).toUpperCase() + key.slice(1)
}

// The overview's three tabs; the group ids double as title keys.
var overviewTabs = [
    { id: "home", groups: [
        { id: "clipboard", launcher: true, items: [
            cmd("paste", { image: true }),
            column([cmd("cut", { icon: true }), cmd("copy", { icon: true }), cmd("formatPainter", { icon: true })])] },
        { id: "font", launcher: true, items: [
            column([row([glyph("bold"), glyph("italic"), glyph("underline")]),
                    cmd("fontColor", { icon: true }), cmd("clearFormat", { icon: true })])] },
        { id: "paragraph", launcher: true, items: [
            column([row([glyph("alignLeft", { checked: true, autoExclusive: true }),
                         glyph("alignCenter", { autoExclusive: true }),
                         glyph("alignRight", { autoExclusive: true })]),
                    cmd("bullets", { icon: true, checkable: true }), cmd("numbering", { icon: true, checkable: true })])] },
        { id: "insert", items: [cmd("table", { image: true }), cmd("picture", { image: true })] },
        { id: "editing", items: [
            column([cmd("find", { icon: true }), cmd("replace", { icon: true }), cmd("selectAll", { icon: true })])] }] },
    { id: "insert", groups: [
        { id: "insert", items: [cmd("table", { image: true }), cmd("picture", { image: true }),
                                cmd("link", { icon: true }), cmd("comment", { icon: true })] }] },
    { id: "view", groups: [
        { id: "zoom", launcher: true, items: [cmd("zoomIn", { icon: true }), cmd("zoomOut", { icon: true })] },
        { id: "display", items: [
            column([cmd("grid", { icon: true, checkable: true }), cmd("ruler", { icon: true, checkable: true, checked: true })])] }] }
]

// The columns page: titles only, no ids on the groups.
var columnsTabs = [
    { id: "home", groups: [
        { title: "clipboard", items: [
            cmd("paste", { image: true }),
            column([cmd("cut", { icon: true }), cmd("copy", { icon: true }), cmd("formatPainter", { icon: true })])] },
        { title: "font", items: [
            column([cmd("bold", { checkable: true }), cmd("italic", { checkable: true }), cmd("underline", { checkable: true })])] },
        { title: "insert", items: [cmd("picture", { image: true }), cmd("table", { image: true }), cmd("comment", { icon: true })] }] }
]

function commandLine(item, t) {
    const text = t("sample.ribbon." + item.key)
    const props = ["commandId: " + JSON.stringify(item.key)]
    if (!item.glyph)
        props.push("text: " + JSON.stringify(text))
    if (item.icon || item.glyph)
        props.push("icon.source: " + iconExpression(item.key))
    if (item.glyph)
        props.push("text: \"\"", "tooltip: " + JSON.stringify(text), "width: 32", "checkable: true")
    if (item.image)
        props.push("imageSource: " + iconExpression(item.key))
    if (item.checked)
        props.push("checked: true")
    if (item.autoExclusive)
        props.push("autoExclusive: true")
    if (item.checkable && !item.glyph)
        props.push("checkable: true")
    return "KyRibbonButton { " + props.join("; ") + " }"
}

function itemLines(item, depth, t, out) {
    const pad = "    ".repeat(depth)
    if (item.kind === "command") {
        out.push(pad + commandLine(item, t))
        return
    }
    out.push(pad + (item.kind === "column" ? "KyRibbonColumn {" : "Row {"))
    if (item.kind === "row")
        out.push(pad + "    spacing: 0")
    for (const inner of item.items)
        itemLines(inner, depth + 1, t, out)
    out.push(pad + "}")
}

// `head` holds the ribbon's own lines after "KyRibbon {"; `t` is the catalog lookup.
function ribbonCode(head, tabs, t) {
    const out = ["KyRibbon {"]
    for (const line of head)
        out.push("    " + line)
    for (const tab of tabs) {
        out.push("    KyRibbonTab {")
        out.push("        tabId: " + JSON.stringify(tab.id) + "; title: " + JSON.stringify(t("sample.ribbon." + tab.id)))
        for (const group of tab.groups) {
            out.push("        KyRibbonGroup {")
            const props = []
            if (group.id)
                props.push("groupId: " + JSON.stringify(group.id))
            props.push("title: " + JSON.stringify(t("sample.ribbon." + (group.id || group.title))))
            if (group.launcher)
                props.push("launcherVisible: true")
            out.push("            " + props.join("; "))
            for (const item of group.items)
                itemLines(item, 3, t, out)
            out.push("        }")
        }
        out.push("    }")
    }
    out.push("}")
    return out.join("\n")
}
