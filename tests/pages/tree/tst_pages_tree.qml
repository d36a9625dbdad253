import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The tree and tree-select pages in the gallery's case view: loading in both languages and
// schemes, code texts, the gated flags of the node routes, console lines and read-backs.
Item {
    id: root

    width: 1100
    height: 900

    FamilySuite {
        id: testCase

        name: "PagesTree"
        host: root
        viewWidth: 900
        reducedMotion: true

        loadIds: [
            "tree/overview", "tree/nodes", "tree/properties/tagMessage", "tree/properties/editable",
            "tree/properties/appendable", "tree/properties/removable", "tree/properties/fixed",
            "tree/properties/manualAdd", "tree/properties/manualRemove", "tree/events", "tree/events/itemChecked",
            "tree/methods", "tree/methods/addChild", "tree-select/overview", "tree-select/events",
            "tree-select/methods", "tree-select/methods/close", "tree-select/methods/reportValidity"
        ]

        // Rows make their parts on first need: search the item tree, not the object tree.
        function part(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = part(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_methodsCode_data() {
            return [
                { tag: "tree/methods", lines: [
                    "KyTree { id: tree; expandable: true; checkable: true; clickable: true; nodes: [{value:\"docs\",label:\"Documents\",children:[{value:\"docs-plan\",label:\"Plan\"},{value:\"docs-spec\",label:\"Spec\"}]},{value:\"design\",label:\"Design\",children:[{value:\"design-tokens\",label:\"Tokens\"}]}] }",
                    "",
                    "tree.expandNode(\"docs\")                 // open Documents",
                    "tree.collapseNode(\"docs\")               // close it",
                    "tree.setChecked(\"design\", true)         // check Design and its children",
                    "tree.select(\"docs-plan\")                // select Plan",
                    "tree.addChild(\"design\", \"New child\")   // add a child under Design",
                    "tree.editNode(\"docs-spec\", \"Renamed\")   // rename Spec",
                    "tree.removeNode(\"docs-spec\")            // remove Spec",
                    "console.log(tree.findNode(\"docs\").label)   // log a node's label"] },
                { tag: "tree-select/methods", lines: [
                    "KyTreeSelect { id: picker; width: 260; label: \"Category\"; checkable: true; expandable: true; required: true; nodes: [{value:\"fruit\",label:\"Fruit\",children:[{value:\"apple\",label:\"Apple\"},{value:\"pear\",label:\"Pear\"}]},{value:\"veg\",label:\"Vegetables\",children:[{value:\"kale\",label:\"Kale\"}]}] }",
                    "",
                    "picker.setValue([\"apple\", \"kale\"])   // pick Apple and Kale",
                    "picker.clearValue()                   // empty it",
                    "picker.open()                         // open the tree",
                    "picker.close()                        // close it",
                    "console.log(picker.reportValidity())  // ask whether it is valid (required)"] }
            ]
        }

        function test_methodsCode(data) {
            compare(codeLines(open(data.tag, true)), data.lines)
        }

        function test_eventsCode() {
            const tree = codeLines(open("tree/events", true))
            compare(tree.slice(0, 3), ["KyTree {", "    expandable: true; checkable: true; clickable: true",
                                       "    onItemSelected: (detail) => console.log(\"itemSelected: \" + detail.value)"])
            compare(tree[5], "    onItemAdded: (detail) => console.log(\"itemAdded: \" + detail.childLabel + \" under \" + detail.parentValue)")
            compare(tree.slice(8, 12), ["    nodes: [", "        {", "            value: \"docs\",", "            label: \"Documents\","])
            compare(tree[tree.length - 2], "    ]")
            compare(tree[tree.length - 1], "}")
            const picker = codeLines(open("tree-select/events", true))
            compare(picker.slice(0, 6), ["KyTreeSelect {", "    width: 260", "    label: \"Category\"",
                "    checkable: true; expandable: true; clearable: true",
                "    onChanged: (detail) => console.log(\"changed: \" + detail.selectedItem.map((i) => i.label).join(\", \") + \" (valid \" + detail.isValid + \")\")",
                "    nodes: ["])
        }

        function test_overviewCode() {
            const view = open("tree/overview")
            const text = codeLines(view)
            compare(text.slice(0, 6), ["KyTree {", "    expandable: true", "    clickable: true",
                                       "    onItemSelected: (detail) => console.log(detail.value)", "    nodes: [", "        {"])
            view.story.args.searchTerm = "plan"
            verify(codeLines(view).indexOf("    searchTerm: \"plan\"") > 0)
            view.story.args.searchTerm = ""
            view.story.args.expandable = false
            view.story.args.clickable = false
            compare(codeLines(view)[0], "KyTree { onItemSelected: (detail) => console.log(detail.value); nodes: [")
            compare(codeLines(view).slice(-1)[0], "] }")
            const picker = codeLines(open("tree-select/overview"))
            compare(picker.slice(0, 7), ["KyTreeSelect {", "    width: 260", "    label: \"Category\"",
                "    placeholder: \"Pick a category\"", "    clearable: true", "    expandable: true",
                "    onChanged: (detail) => console.log(detail.selectedItem.map((i) => i.label).join(\", \"))"])
        }

        function test_overviewPick() {
            const view = open("tree/overview")
            const tree = child(view, "subject")
            mouseClick(tree.item("docs-plan").box)
            compare(child(view, "output").lines, ["docs-plan"])
        }

        function test_nodeRoutes_data() {
            return [
                { tag: "tree/nodes", icon: true, web: { editable: false, removable: false }, root: { fixed: false } },
                { tag: "tree/properties/fixed", icon: false, web: { editable: false, removable: true },
                  root: { fixed: true, removable: true } },
                { tag: "tree/properties/manualRemove", icon: false, web: { removable: true },
                  root: { fixed: false, removable: true } }
            ]
        }

        function test_nodeRoutes(data) {
            const view = open(data.tag)
            const tree = child(view, "subject")
            compare(tree.findNode("projects").icon !== "", data.icon)
            for (const name in data.web)
                compare(tree.findNode("projects-web")[name], data.web[name], "web " + name)
            for (const name in data.root)
                compare(tree.findNode("projects-root")[name], data.root[name], "root " + name)
            compare(tree.item("projects-web").tagMessage, "Active")
            compare(tree.item("projects-root").removable, data.root.removable === true && !data.root.fixed)
        }

        // The node controls keep driving the preview and the code once the tree changed its own
        // model, which replaces its binding to the sample: two clicks on a caret, a child added.
        function test_nodeControlsAfterTheTreeChanged_data() {
            const rows = []
            for (const change of ["caret", "child"]) {
                rows.push({ tag: "icon, " + change, id: "tree/nodes", row: "icon", node: "projects", field: "icon", off: "", change: change },
                          { tag: "editable, " + change, id: "tree/properties/editable", row: "editable", node: "projects-web", field: "editable", off: false, change: change },
                          { tag: "removable, " + change, id: "tree/properties/removable", row: "removable", node: "projects-app", field: "removable", off: false, change: change },
                          { tag: "appendable, " + change, id: "tree/properties/appendable", row: "appendable", node: "projects", field: "appendable", off: false, change: change },
                          { tag: "fixed, " + change, id: "tree/properties/fixed", row: "fixed", node: "projects-root", field: "fixed", off: false, change: change })
            }
            return rows
        }

        function test_nodeControlsAfterTheTreeChanged(data) {
            const view = open(data.id)
            const tree = child(view, "subject")
            const sample = tree.nodes
            if (data.change === "caret") {
                tree.toggleExpand("projects")
                tree.toggleExpand("projects")
            } else {
                tree.addChild("projects", "New child")
            }
            verify(tree.nodes !== sample, "the tree wrote its own model")
            const added = tree.findNode("projects-1")
            const on = tree.findNode(data.node)[data.field]
            const printed = data.field === "icon" ? "icon: Icons.treeAdd" : data.field + ": true"
            verify(view.codeText.indexOf(printed) >= 0)
            setRow(view, data.row, false)
            compare(tree.findNode(data.node)[data.field], data.off, "the preview follows")
            verify(view.codeText.indexOf(printed) < 0, "the code follows: " + view.codeText)
            setRow(view, data.row, true)
            compare(tree.findNode(data.node)[data.field], on, "and back")
            verify(view.codeText.indexOf(printed) >= 0)
            compare(tree.findNode("projects").expanded, true, "the tree's own state stays")
            if (added)
                verify(tree.findNode("projects-1"), "a child added stays")
        }

        function test_nodesCode() {
            const view = open("tree/nodes", true)
            const text = codeLines(view)
            compare(text[0], "KyTree { expandable: true; nodes: [")
            compare(text[text.length - 1], "] }")
            verify(text.indexOf("        icon: Icons.treeAdd,") > 0, view.codeText)
            view.story.args.tagMessage = ""
            verify(!child(view, "subject").item("projects-web").tagMessage)
            verify(view.codeText.indexOf("tagMessage: \"\"") > 0)
        }

        function test_eventsRoutes_data() {
            return [
                { tag: "tree/events", lines: ["itemSelected: docs-plan"] },
                { tag: "tree/events/itemChecked", lines: ["itemChecked: docs-plan true"] }
            ]
        }

        function test_eventsRoutes(data) {
            const view = open(data.tag)
            const tree = child(view, "subject")
            const row = tree.item("docs-plan")
            mouseClick(part(row, "checkSlot"))
            mouseClick(part(row, "label"))
            tree.expandNode("design")
            compare(child(view, "output").lines, data.lines)
        }

        function test_treeMethods() {
            const view = open("tree/methods", true)
            const readback = child(view, "readback")
            const tree = child(view, "subject")
            compare(readback.text, "tree.selectedValue === \"\"   tree.rows.length === 2")
            mouseClick(child(view, "method-expandNode"))
            compare(readback.text, "tree.selectedValue === \"\"   tree.rows.length === 4")
            mouseClick(child(view, "method-select"))
            compare(readback.text, "tree.selectedValue === \"docs-plan\"   tree.rows.length === 4")
            mouseClick(child(view, "method-addChild"))
            mouseClick(child(view, "method-addChild"))
            verify(tree.findNode("design-1"))
            verify(tree.findNode("design-2"))
            compare(tree.findNode("design").expanded, true)
            mouseClick(child(view, "method-findNode"))
            compare(child(view, "output").lines, ["Documents"])
        }

        function test_treeSelectMethods() {
            const view = open("tree-select/methods", true)
            const readback = child(view, "readback")
            compare(readback.text, "picker.value === []   picker.isOpen === false")
            mouseClick(child(view, "method-reportValidity"))
            mouseClick(child(view, "method-setValue"))
            compare(readback.text, "picker.value === [\"apple\",\"veg\"]   picker.isOpen === false")
            mouseClick(child(view, "method-reportValidity"))
            compare(child(view, "output").lines, [false, true])
            mouseClick(child(view, "method-open"))
            compare(readback.text, "picker.value === [\"apple\",\"veg\"]   picker.isOpen === true")
            mouseClick(child(view, "method-close"))
            tryCompare(readback, "text", "picker.value === [\"apple\",\"veg\"]   picker.isOpen === false")
        }

        // The sample labels follow a language switch also once the component changed its
        // model (an expansion, a check), which replaces its binding to the sample; a label
        // the user renamed stays, and a single pick shows its node's new label.
        function test_labelsFollowTheLanguage_data() {
            return [
                { tag: "tree/overview" },
                { tag: "tree/events", rename: "docs-plan" },
                { tag: "tree/methods" },
                { tag: "tree/nodes" },
                { tag: "tree-select/overview", pick: "apple" },
                { tag: "tree-select/events", check: "apple" },
                { tag: "tree-select/methods", check: "apple" }
            ]
        }

        function test_labelsFollowTheLanguage(data) {
            // The rows and picks a page shows, but the renamed node's.
            const shown = (view) => {
                const subject = child(view, "subject")
                const tree = subject.tree || subject
                return tree.rows.filter((entry) => entry.node.value !== data.rename)
                        .map((entry) => entry.node.value + "=" + entry.node.label)
                        .concat((subject.selectedItem || []).map((item) => "picked " + item.label)).join()
            }
            const change = (view) => {
                const subject = child(view, "subject")
                const tree = subject.tree || subject
                tree.toggleExpand(tree.rows[0].node.value)
                if (data.pick || data.check)
                    subject.setValue(data.pick || [data.check])
            }
            const view = open(data.tag)
            change(view)
            if (data.rename)
                child(view, "subject").editNode(data.rename, "Mine")
            for (const language of ["ko", "en"]) {
                I18n.forced = language
                const fresh = open(data.tag)
                change(fresh)
                tryVerify(() => shown(view) === shown(fresh), 1000, language + ": " + shown(view) + " / " + shown(fresh))
            }
            if (data.rename)
                compare(child(view, "subject").findNode(data.rename).label, "Mine", "a renamed label stays")
        }

        function test_treeSelectEvents() {
            const view = open("tree-select/events")
            const picker = child(view, "subject")
            picker.open()
            const fruit = picker.tree.item("fruit")
            mouseClick(part(fruit, "checkSlot"))
            mouseClick(part(fruit, "checkSlot"))
            compare(child(view, "output").lines, ["changed: Fruit (valid true)", "changed:  (valid true)"])
            picker.close()
        }
    }
}
