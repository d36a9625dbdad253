import QtQuick
import Kyrane.Gallery.Kit

Story {
    code: "KyWide {}"

    Rectangle {
        width: 2000
        height: 50
        color: "teal"
    }
}
