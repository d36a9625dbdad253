import QtQuick
import Kyrane.Core.Theme

// Token families a host declares in a document compiled ahead of time, each
// given its colour a different way.
QtObject {
    id: host
    property color hostColor: "#123456"
    property bool flag: true

    readonly property ModalTokens literal: ModalTokens { semantic: Theme.semantic; headerTextEnabled: "#123456" }
    readonly property ModalTokens hostProperty: ModalTokens { semantic: Theme.semantic; headerTextEnabled: host.hostColor }
    readonly property ModalTokens choice: ModalTokens { semantic: Theme.semantic; headerTextEnabled: host.flag ? "#123456" : "#654321" }
    readonly property ModalTokens role: ModalTokens { semantic: Theme.semantic; headerTextEnabled: Theme.semantic.iconSubtler }
    readonly property ModalTokens made: ModalTokens { semantic: Theme.semantic; headerTextEnabled: Qt.rgba(0, 0.5, 1, 1) }
}
