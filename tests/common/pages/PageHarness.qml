import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core
import "../../../gallery"

// One page of the Icon component in the gallery's case view, as the gallery opens it.
Item {
    id: harness

    property alias view: caseView
    readonly property Story story: caseView.story
    readonly property alias pack: product

    width: 1000
    height: 1400

    function entryOf(id) {
        return product.pages.find(route => route.id === id)
    }

    function open(id) {
        caseView.entry = harness.entryOf(id)
        return caseView.story
    }

    CoreProduct { id: product }

    Flickable {
        anchors.fill: parent
        contentHeight: caseView.height

        CaseView {
            id: caseView

            width: 968
            pack: product
        }
    }
}
