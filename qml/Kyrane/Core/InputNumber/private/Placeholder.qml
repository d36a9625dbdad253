import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.InputNumber

// The number field's placeholder, made the first time it has one.
Text {
    id: hint

    required property KyInputNumber owner

    objectName: "placeholder"
    anchors.fill: parent
    visible: hint.owner.__editor.text === "" && hint.owner.__editor.preeditText === "" && hint.owner.placeholder !== ""
    text: hint.owner.placeholder
    textFormat: Text.PlainText
    font: hint.owner.__editor.font
    color: Theme.inputNumber.inputnumberFormPlaceholderTextEnabled
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
