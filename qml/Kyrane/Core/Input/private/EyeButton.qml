import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Input

// Shows or hides a password; made for password inputs only.
TrailingIcon {
    id: eye

    required property KyInput owner

    objectName: "eye"
    visible: eye.owner.isPassword
    source: eye.owner.passwordVisible ? Icons.inputEyeSlash : Icons.inputEye
    size: eye.owner.iconSize
    color: eye.owner.iconColor
    selectable: !eye.owner.disabled
    accessibleName: eye.owner.passwordVisible ? "Hide password" : "Show password"
    onSelected: eye.owner.passwordVisible = !eye.owner.passwordVisible
}
