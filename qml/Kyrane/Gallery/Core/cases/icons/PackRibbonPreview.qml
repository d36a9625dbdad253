import QtQuick
import Kyrane.Core

// The glyph properties as existing ribbon code reads them: they follow the active pack.
// Loaded at run time only when the optional ribbon module is installed, so the lint
// cannot resolve its types in a tree built without it.
// qmllint disable import type property unqualified
KyRibbonGroup {
    groupId: "icons"
    title: "Icons.ribbon*"

    KyRibbonButton {
        commandId: "paste"
        text: "Paste"
        icon.source: Icons.ribbonPaste
    }
    KyRibbonButton {
        commandId: "picture"
        text: "Picture"
        icon.source: Icons.ribbonPicture
    }
    KyRibbonButton {
        commandId: "table"
        text: "Table"
        icon.source: Icons.ribbonTable
    }
}
