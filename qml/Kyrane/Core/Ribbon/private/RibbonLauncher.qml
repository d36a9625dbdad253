import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Button

// The group's dialog launcher, made the first time the group shows one.
KyButton {
    id: launcher

    // The KyRibbonGroup the launcher belongs to.
    required property var group

    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    width: 18
    height: 18
    visible: launcher.group.launcherVisible
    size: "small"
    variant: "borderless"
    iconOnly: true
    icon.source: Icons.ribbonLauncher
    tooltip: launcher.group.launcherLabel
    onClicked: launcher.group.launch()
}
