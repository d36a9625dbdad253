import QtQuick
import QtTest

// `import Kyrane.Core` must resolve every component module this tree builds.
TestCase {
    id: testCase
    name: "Umbrella"

    readonly property var typeOf: ({
        Banner: "KyBannerMessage", CodeViewer: "KyCodeScript", Form: "KyForm", Tabs: "KyTabGroup"
    })
    readonly property var families: [
        "Icon", "Button", "ButtonGroup", "Label", "Checkbox", "Input", "Textarea", "InputNumber",
        "Tag", "Badge", "Avatar", "Skeleton", "Empty", "SparklineChart",
        "Dropdown", "Autocomplete", "Colorpicker", "Datepicker",
        "Modal", "Modeless", "Drawer", "Toast", "Banner", "InlineMessage", "Popconfirm",
        "Panel", "Card", "Flex", "Divider", "GlobalHeader", "Breadcrumb", "Steps",
        "Tree", "TreeSelect", "Table", "Pagination", "FileUpload", "PdfViewer", "CodeViewer", "Ribbon",
        "Form", "Spinner", "Select", "Tooltip", "Popover", "Tabs", "ProgressBar", "ProgressCircular",
        "Menu", "Collapse", "Layout", "Nav", "Radio", "Slider", "Switch"
    ]

    function readSource(path) {
        const request = new XMLHttpRequest()
        request.open("GET", Qt.resolvedUrl(path), false)
        request.send()
        return request.status === 200 || request.status === 0 ? request.responseText : ""
    }

    // A family is built when its folder declares its module.
    function built(family) {
        return readSource("../../qml/Kyrane/Core/" + family + "/CMakeLists.txt").indexOf("kyrane_add_family(") >= 0
    }

    function test_themeSingletons() {
        const object = Qt.createQmlObject("import QtQuick; import Kyrane.Core; QtObject {"
            + " property color text: Theme.semantic.textDefault;"
            + " property real gap: Foundation.spacingSmall;"
            + " property url glyph: Icons.inputSearch }", testCase, "umbrella-theme")
        compare(object.gap, 12)
        verify(String(object.glyph).length > 0)
        object.destroy()
    }

    function test_builtFamilies_data() {
        return families.filter(built).map(family => ({ tag: family, type: typeOf[family] || "Ky" + family }))
    }

    function test_builtFamilies(data) {
        // Compiling the type inside a Component resolves it without creating it.
        const holder = Qt.createQmlObject("import QtQuick; import Kyrane.Core; Component { " + data.type + " {} }",
                                          testCase, "umbrella-" + data.tag)
        verify(holder !== null)
        compare(holder.status, Component.Ready)
        holder.destroy()
    }

    function test_someFamiliesAreBuilt() {
        verify(families.filter(built).length >= 3)
    }
}
