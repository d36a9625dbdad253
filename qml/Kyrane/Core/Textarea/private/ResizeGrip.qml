import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Textarea

// The corner grip of a resizable text area, made for those only.
Canvas {
    id: grip

    required property KyTextarea owner
    readonly property color strokeColor: Theme.textarea.formResizeIconEnabled

    objectName: "resizeGrip"
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: 2
    visible: grip.owner.resize !== "none" && !grip.owner.disabled
    width: 12
    height: 12

    onStrokeColorChanged: grip.requestPaint()
    onPaint: {
        const ctx = grip.getContext("2d")
        ctx.reset()
        ctx.strokeStyle = grip.strokeColor
        ctx.lineWidth = 1
        ctx.beginPath()
        for (let i = 0; i < 3; ++i) {
            ctx.moveTo(grip.width - 1, 2 + 4 * i)
            ctx.lineTo(2 + 4 * i, grip.height - 1)
        }
        ctx.stroke()
    }

    Connections {
        target: Theme
        function onSchemeChanged() { grip.requestPaint() }
    }

    MouseArea {
        id: drag

        property point pressAt
        property real pressWidth
        property real pressHeight

        anchors.fill: parent
        preventStealing: true
        cursorShape: grip.owner.canResizeWidth && grip.owner.canResizeHeight ? Qt.SizeFDiagCursor
                   : grip.owner.canResizeWidth ? Qt.SizeHorCursor
                   : Qt.SizeVerCursor
        onPressed: function(mouse) {
            drag.pressAt = drag.mapToItem(null, mouse.x, mouse.y)
            drag.pressWidth = grip.owner.width
            drag.pressHeight = grip.owner.boxHeight
        }
        onPositionChanged: function(mouse) {
            const at = drag.mapToItem(null, mouse.x, mouse.y)
            if (grip.owner.canResizeWidth)
                grip.owner.width = Math.max(80, drag.pressWidth + at.x - drag.pressAt.x)
            if (grip.owner.canResizeHeight)
                grip.owner.boxHeight = Math.max(32, drag.pressHeight + at.y - drag.pressAt.y)
        }
    }
}
