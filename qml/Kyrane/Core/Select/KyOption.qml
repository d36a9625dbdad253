import QtQml

// One row of a select: declared inside a KySelect, or created with the select
// as parent and written into its `options`.
QtObject {
    property string value: ""
    // Empty shows the value.
    property string label: ""
    property bool disabled: false
    readonly property bool kyOption: true
}
