import QtQuick

// A row of host items, each centred on the row's height.
Row {
    id: control

    onPositioningComplete: {
        for (let i = 0; i < control.children.length; ++i) {
            const child = control.children[i]
            child.y = Math.round((control.height - child.height) / 2)
        }
    }
}
