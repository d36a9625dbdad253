import QtQuick

// The panel in place of the swatch, made the first time the picker is inline.
PanelOfPicker {
    id: panel

    objectName: "inlinePanel"
    visible: panel.owner.inline

    Binding {
        target: panel.owner
        property: "__inlineHeight"
        value: panel.implicitHeight
    }
}
