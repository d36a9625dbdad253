import QtQuick
import Kyrane.Core.Button

KyButton {
    text: "Later"
}
