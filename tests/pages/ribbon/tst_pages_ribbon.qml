import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

Item {
    id: root

    width: 1000
    height: 1000

    FamilySuite {
        id: testCase

        name: "PagesRibbon"
        host: root
        waitsForRendering: false

        loadIds: ["ribbon/images", "ribbon/properties/imageWidth", "ribbon/properties/imageHeight",
            "ribbon/properties/imageFillMode", "ribbon/properties/disabled", "ribbon/overview", "ribbon/columns", "ribbon/integration"]

        function test_loads(data) {
            I18n.forced = data.language
            Theme.scheme = data.scheme
            const view = open(data.id)
            verify(view.story.hasCanvas)
            verify(view.codeText.length > 0)
            verify(view.codeText.indexOf("sample.") < 0, "every sample text is in the catalog")
            verify(view.descriptionText.length > 0 && view.descriptionText.indexOf("case.") !== 0)
        }

        function test_overviewCode() {
            const view = open("ribbon/overview")
            for (const line of ["width: 760", "collapsed: false", "collapsible: true", "disabled: false",
                                "onCommandTriggered: (detail) => console.log(JSON.stringify(detail))",
                                "KyRibbonButton { commandId: \"paste\"; text: \"Paste\"; imageSource: Icons.ribbonPaste }",
                                "KyRibbonButton { commandId: \"alignLeft\"; icon.source: Icons.ribbonAlignLeft; text: \"\"; tooltip: \"Align left\"; width: 32; checkable: true; checked: true; autoExclusive: true }",
                                "KyRibbonButton { commandId: \"find\"; text: \"Find\"; icon.source: Icons.inputSearch }",
                                "KyRibbonButton { commandId: \"ruler\"; text: \"Ruler\"; icon.source: Icons.ribbonRuler; checked: true; checkable: true }"])
                verify(view.codeText.indexOf(line) >= 0, line)
            compare(view.importLines[0], "import Kyrane.Core.Ribbon")
            view.story.args.ribbonWidth = 100
            verify(view.codeText.indexOf("width: 140") >= 0)
            compare(view.story.ribbonControl.width, 140)
        }

        function test_overviewEvents() {
            const view = open("ribbon/overview")
            const ribbon = view.story.ribbonControl
            waitForRendering(view)
            let glyph = null
            const walk = (item) => {
                if (item.commandId === "alignCenter")
                    glyph = item
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(ribbon)
            mouseClick(glyph)
            const lines = child(view, "output").lines
            compare(lines.filter(l => l.startsWith("commandChecked")).length, 2)
            verify(lines.some(l => l.startsWith("commandTriggered") && l.indexOf("\"commandId\":\"alignCenter\"") > 0
                                   && l.indexOf("\"source\":\"interaction\"") > 0))
            mouseClick(findChild(ribbon, "ribbon-collapse"))
            compare(view.story.args.collapsed, true, "the control row follows the ribbon's own toggle")
        }

        function test_columnsWidth() {
            const view = open("ribbon/columns")
            compare(view.story.ribbonControl.width, view.story.width > 0 && view.story.width < 760 ? view.story.width : 760)
            view.story.width = 500
            compare(view.story.ribbonControl.width, 500)
        }

        function test_integration() {
            const view = open("ribbon/integration")
            compare(view.codeText.split("\n").length, 23)
            waitForRendering(view)
            const out = child(view, "output")
            child(view, "ribbon-save").forceActiveFocus()
            keyClick(Qt.Key_S, Qt.ControlModifier)
            verify(out.lines.join("\n").indexOf("Action.triggered: save") >= 0)
            verify(out.lines.join("\n").indexOf("\"commandId\":\"save\"") > 0 && out.lines.join("\n").indexOf("\"source\":\"action\"") > 0)
            mouseClick(child(view, "toggle-enabled"))
            const before = out.lines.join("\n")
            keyClick(Qt.Key_S, Qt.ControlModifier)
            compare(out.lines.join("\n"), before, "Ctrl+S with the action off writes nothing")
            verify(!child(view, "ribbon-save").enabled)
            verify(child(view, "toolbar-save").disabled)
        }

        function test_imagesRoutes_data() {
            return loadIds.slice(0, 5).map(id => ({ tag: id, id: id }))
        }

        function test_imagesRoutes(data) {
            const view = open(data.id)
            const picture = child(view, "picture")
            compare([picture.imageWidth, picture.imageHeight], [40, 32])
            compare(picture.imageFillMode, Image.PreserveAspectFit)
            verify(view.codeText.indexOf("    imageWidth: 40; imageHeight: 32") >= 0)
            compare(view.codeText.split("\n").length, 9)
            tryCompare(picture, "imageStatus", Image.Ready)
            verify(child(view, "status").text.indexOf("imageStatus: 1") === 0)
        }

        function test_imagesArguments() {
            const view = open("ribbon/images")
            view.story.args.imageFillMode = "Stretch"
            compare(child(view, "picture").imageFillMode, Image.Stretch)
            compare(child(view, "portrait").imageFillMode, Image.Stretch)
            // Only the route of disabled lets the argument through.
            const focused = open("ribbon/properties/disabled")
            focused.story.args.disabled = true
            for (const name of ["picture", "portrait", "icon"])
                verify(!child(focused, name).enabled, name)
            verify(!child(focused, "picture").trigger())
            compare(child(focused, "output").lines, [])
        }
    }
}
