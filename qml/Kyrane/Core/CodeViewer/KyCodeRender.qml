import QtQuick
import Kyrane.Core.Theme

Item {
    id: control

    readonly property bool codeRender: true
    default property alias content: stage.data
    property string source: ""
    property QtObject owner: null

    width: control.parent ? control.parent.width : control.implicitWidth
    implicitWidth: stage.childrenRect.x + stage.childrenRect.width + 2 * Foundation.spacingSmall
    implicitHeight: stage.childrenRect.y + stage.childrenRect.height + 2 * Foundation.spacingSmall

    Rectangle {
        anchors.fill: parent
        color: Theme.editor.codeViewerRenderedBg
    }

    Item {
        id: stage

        objectName: "code-render-stage"
        x: Foundation.spacingSmall
        y: Foundation.spacingSmall
        width: control.width - 2 * Foundation.spacingSmall
        height: control.height - 2 * Foundation.spacingSmall
    }
}
