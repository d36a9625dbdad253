import QtQuick

Item {
    property var feature
    property var apiReference
    width: 10
    height: 10
}
