import QtQuick
import Kyrane.Gallery.Kit

Story {
    code: "KyEmpty {}"

    Item {
        width: 10
        height: 10
    }
}
