import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit

// A family's page suite: the harness, and the load of every route of the family (or of
// `loadIds`) in both languages and schemes, which a suite may replace with its own checks.
PageSuite {
    id: suite

    // The routes test_loads opens; null is every route of `component`.
    property var loadIds: null
    // The code texts of the Korean rows hold Korean sample texts.
    property bool koreanCode: false

    function test_loads_data() {
        return loadRows(suite.loadIds !== null ? suite.loadIds : routeIds())
    }

    // Every route loads in both languages and schemes with a canvas, a description and
    // a code text of the library alone (in Korean with `koreanCode`), every catalog text
    // found; any warning fails it.
    function test_loads(data) {
        const view = loadedView(data)
        verify(view.canvas.visible)
        verify(view.descriptionText.length > 0 && view.descriptionText.indexOf("case.") !== 0, view.descriptionText)
        verify(view.codeText.indexOf("sample.") < 0, "no catalog key is missing: " + view.codeText)
        if (suite.koreanCode && data.language === "ko")
            verify(/[가-힣]/.test(view.codeText), "Korean sample texts in the code")
        saveSnapshot(view, data)
        // No state to wait on: a short grace so a warning from deferred work is caught here.
        wait(20)
    }
}
