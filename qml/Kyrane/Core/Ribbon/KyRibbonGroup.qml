pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kyrane.Core.Theme
import Kyrane.Core.Button
import Kyrane.Core.Ribbon.impl

// One titled block of commands: a single row in declaration order over a
// footer with the title and an optional launcher. The marker and the walk to
// the owner tab (`ownerTab`) are kept in C++ (RibbonGroupBase).
RibbonGroupBase {
    id: control

    default property alias content: commands.data
    property string groupId
    property string title
    property bool separatorVisible: control.ownerTab ? !control.ownerTab.isLastGroup(control) : false
    property string launcherLabel: control.title
    property real spacing: Foundation.spacing3xsmall
    readonly property real naturalCommandHeight: commands.implicitHeight
    readonly property real commandHeight: control.ownerTab ? control.ownerTab.commandHeight
                                                           : Math.max(72, control.naturalCommandHeight)

    signal launchRequested(var detail)

    implicitWidth: Math.max(commands.implicitWidth,
                            Math.min(176, titleText.implicitWidth) + (control.launcherVisible ? 40 : 0)) + 16
    implicitHeight: control.commandHeight + 20 + 4
    width: control.implicitWidth
    height: control.implicitHeight

    Accessible.role: Accessible.Grouping
    Accessible.name: control.title

    function launch() {
        if (!control.enabled || !control.visible)
            return
        // The walk is followed on every re-parenting, so it holds at call time.
        const tab = control.ownerTab
        const detail = { groupId: control.groupId, tabId: tab ? tab.tabId : "" }
        control.launchRequested(detail)
        if (tab && tab.owner)
            tab.owner.groupRequested(detail)
    }

    // Made by the base in the footer the first time the launcher shows. Declared
    // here rather than loaded by address: a document loaded by address is read
    // again for every ribbon.
    _launcherPart: Component {
        KyButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            visible: control.launcherVisible
            size: "small"
            variant: "borderless"
            iconOnly: true
            icon.source: Icons.ribbonLauncher
            tooltip: control.launcherLabel
            onClicked: control.launch()
        }
    }

    RowLayout {
        id: commands
        objectName: "ribbon-group-commands"
        x: (control.width - commands.implicitWidth) / 2
        y: 4
        width: commands.implicitWidth
        height: control.commandHeight
        spacing: control.spacing
    }

    Item {
        id: footer
        objectName: "ribbon-group-footer"
        anchors.bottom: parent.bottom
        x: 8
        width: control.width - 16
        height: 20

        Text {
            id: titleText
            objectName: "ribbon-group-title"
            anchors.verticalCenter: parent.verticalCenter
            // The title stays centred over the group with or without the launcher.
            x: control.launcherVisible ? 20 : 0
            width: footer.width - (control.launcherVisible ? 40 : 0)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: control.title
            color: Theme.semantic.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }

    }

    Rectangle {
        objectName: "ribbon-group-separator"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 6
        anchors.bottomMargin: 4
        width: 1
        color: Theme.semantic.borderSubtle
        visible: control.separatorVisible
    }
}
