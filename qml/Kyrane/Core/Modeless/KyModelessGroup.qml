pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// The area that holds modeless windows: lists them, raises the one activated
// and drives them by name from code. It never arranges them.
Item {
    id: control

    readonly property bool modelessGroup: true
    default property alias content: area.data
    property var windowList: []
    property int topZ: 0

    signal created(var window)

    function windows() {
        return control.windowList
    }

    function find(id) {
        const list = control.windowList
        for (let i = 0; i < list.length; ++i) {
            if (list[i].name === id)
                return list[i]
        }
        return null
    }

    // An id with no text names no window: nothing is made.
    function create(id, title, content, option) {
        const found = control.find(id)
        if (found) {
            found.setOpen()
            control.raise(found)
            return found
        }
        const name = OutsideData.text(id)
        if (name === undefined)
            return null
        const w = windowComponent.createObject(area, {
            name: name,
            title: title === undefined || title === null ? "" : OutsideData.text(title, ""),
            disposable: true,
            open: true
        })
        control.register(w)
        if (option !== undefined && option !== null)
            control.applyOption(w, option)
        if (content !== undefined && content !== null)
            control.fill(w, content)
        control.raise(w)
        control.created(w)
        return w
    }

    function updateContent(id, content) {
        const w = control.find(id)
        if (w)
            control.fill(w, content)
    }

    // No title shows "", as create() does, rather than the word "undefined".
    function updateTitle(id, title) {
        const w = control.find(id)
        if (w)
            w.title = title === undefined || title === null ? "" : OutsideData.text(title, "")
    }

    function updateOption(id, option) {
        const w = control.find(id)
        if (w && option !== undefined && option !== null)
            control.applyOption(w, option)
    }

    function close(id) {
        const w = control.find(id)
        if (w)
            w.setClose()
    }

    // A copy: a closing without motion leaves the list inside setClose().
    function closeAll() {
        const list = control.windowList.slice()
        for (let i = 0; i < list.length; ++i)
            list[i].setClose()
    }

    // Read in this order, so "isDraggable" wins over "draggable".
    // The record is read once into plain data; each value is read as the kind of
    // its member (a flag, a number, a text), so no host value is converted by an
    // assignment. A value with no text leaves a text member alone.
    function applyOption(w, given) {
        const option = OutsideData.plain(given, 1)
        if (option === null || typeof option !== "object")
            return
        if (option.draggable !== undefined)
            w.isDraggable = option.draggable === true
        for (const key of ["isDraggable", "resizable", "edge", "closable", "maximizable", "minimizable"]) {
            if (option[key] !== undefined)
                w[key] = !!option[key]
        }
        for (const [key, member] of [["top", "y"], ["left", "x"], ["width", "width"], ["height", "height"]]) {
            if (option[key] !== undefined)
                w[member] = OutsideData.number(option[key])
        }
        for (const key of ["animation", "animationSpeed"]) {
            const text = option[key] === undefined ? undefined : OutsideData.text(option[key])
            if (text !== undefined)
                w[key] = text
        }
    }

    // Only what the group made is destroyed; a host's item is handed back
    // detached and hidden. A plain record is no content.
    function fill(w, content) {
        if (w === null || typeof w !== "object" || !("filled" in w))
            return
        let body = null
        const boxes = w.children[0].children
        for (let i = 0; i < boxes.length; ++i) {
            const parts = boxes[i].children
            for (let j = 0; j < parts.length; ++j) {
                if (parts[j].objectName === "body")
                    body = parts[j]
            }
        }
        // The window itself or an item around it cannot go inside it.
        for (let up = body; up; up = up.parent) {
            if (up === content) {
                console.warn("KyModelessGroup: a window cannot hold itself or an item that holds it")
                return
            }
        }
        const old = w.filled
        if (old) {
            w.filled = null
            const index = made.items.indexOf(old)
            // Out of the content area at once; destroy() only takes effect later.
            old.parent = null
            if (index !== -1) {
                made.items.splice(index, 1)
                old.destroy()
            } else {
                old.visible = false
            }
        }
        let item = null
        if (typeof content === "string") {
            item = textComponent.createObject(body, { content: content })
        } else if (content && typeof content === "object" && typeof content.createObject === "function") {
            item = content.createObject(body)
        } else if (content && typeof content === "object" && "childrenRect" in content) {
            content.parent = body
            content.visible = true
            w.filled = content
            return
        }
        if (item)
            made.items.push(item)
        w.filled = item
    }

    // Only a window of this group is raised; the value is compared, never read.
    function raise(w) {
        if (control.windowList.indexOf(w) < 0)
            return
        control.topZ = control.topZ + 1
        w.z = control.topZ
        const list = control.windowList
        for (let i = 0; i < list.length; ++i)
            list[i].isActive = list[i] === w
    }

    function register(w) {
        if (control.windowList.indexOf(w) !== -1)
            return
        if (w.owner !== control) {
            w.owner = control
            w.closed.connect(function() { control.unregister(w) })
            w.openChanged.connect(function() {
                if (w.open)
                    control.register(w)
            })
        }
        control.windowList = control.windowList.concat([w])
    }

    function unregister(w) {
        // Also called by windows destroyed with the group itself.
        if (!control.windowList)
            return
        const index = control.windowList.indexOf(w)
        if (index === -1)
            return
        const list = control.windowList.slice()
        list.splice(index, 1)
        control.windowList = list
    }

    function collect() {
        const children = area.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].modelessWindow === true)
                control.register(children[i])
        }
    }

    Component.onCompleted: control.collect()

    // The content items this group made, the only ones it may destroy.
    QtObject {
        id: made

        property var items: []
    }

    Item {
        id: area

        anchors.fill: parent
        onChildrenChanged: Lifetime.later(control, control.collect)
    }

    Component {
        id: windowComponent

        KyModeless {
            property var filled: null

            isDraggable: true
            closable: true
        }
    }

    Component {
        id: textComponent

        Text {
            id: textItem

            // The string as the host gave it; the text shown breaks its long words.
            property string content: ""

            // Unset without a parent, so the text keeps its natural width.
            Binding on width {
                when: textItem.parent !== null
                value: textItem.parent ? textItem.parent.width : 0
            }
            text: WrapText.breakable(textItem.content)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.modeless.contentTextEnabled
        }
    }
}
