.pragma library

// Stands for the catalog text docs.components.icon, the one item that is translated.
var iconMarker = {}

// One row per category, in the pack's category order.
var rows = [
    { code: "inputs", items: ["Autocomplete ✓", "Button ✓", "Button Group ✓", "Checkbox ✓", "File Upload ✓", "Form ✓", "Input ✓", "Input Number ✓", "Label ✓", "Radio ✓", "Select ✓", "Slider ✓", "Switch ✓", "Textarea ✓", "Tree Select ✓"] },
    { code: "pickers", items: ["Colorpicker ✓", "Datepicker ✓"] },
    { code: "navigation", items: ["Breadcrumb ✓", "Global Header ✓", "Nav ✓", "Pagination ✓", "Steps ✓", "Tabs ✓"] },
    { code: "layout", items: ["Divider ✓", "Flex ✓", "Layout ✓", "Panel ✓"] },
    { code: "feedback", items: ["Banner ✓", "Empty ✓", "Inline Message ✓", "Progress Bar ✓", "Progress Circular ✓", "Skeleton ✓", "Spinner ✓", "Toast ✓"] },
    { code: "data", items: ["Avatar ✓", "Badge ✓", "Card ✓", "Code Viewer ✓", "Collapse ✓", iconMarker, "PDF Viewer ✓", "Sparkline Chart ✓", "Table ✓", "Tag ✓", "Tree ✓"] },
    { code: "overlays", items: ["Drawer ✓", "Dropdown ✓", "Menu ✓", "Modal ✓", "Modeless ✓", "Popconfirm ✓", "Popover ✓", "Tooltip ✓"] }
]

// translate: key -> text in the current language.
function document(translate) {
    var lines = [translate("docs.components.intro"), ""]
    for (var i = 0; i < rows.length; ++i) {
        var row = rows[i]
        var items = row.items.map(function(item) {
            return "`" + (item === iconMarker ? translate("docs.components.icon") : item) + "`"
        })
        lines.push("## " + translate("category." + row.code) + " · " + row.items.length, "", items.join(" · "), "")
    }
    lines.push(translate("docs.components.order"))
    return lines.join("\n")
}
