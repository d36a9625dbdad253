pragma Singleton
import QtQuick
import Kyrane.Core.Theme

// The badge tokens as flat members of one object: each badge then reads one
// member instead of walking the token tree, and the reads compile to native code.
QtObject {
    readonly property color errorBackground: Theme.badge.errorBackgroundEnabled
    readonly property color errorText: Theme.badge.errorTextEnabled
    readonly property color warningBackground: Theme.badge.warningBackgroundEnabled
    readonly property color warningText: Theme.badge.warningTextEnabled
    readonly property color successBackground: Theme.badge.successBackgroundEnabled
    readonly property color successText: Theme.badge.successTextEnabled
    readonly property color infoBackground: Theme.badge.infoBackgroundEnabled
    readonly property color infoText: Theme.badge.infoTextEnabled
    readonly property color neutralBackground: Theme.badge.neutralBackgroundEnabled
    readonly property color neutralText: Theme.badge.neutralTextEnabled
    readonly property string fontFamily: Theme.fontFamily
}
