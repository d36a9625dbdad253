import QtQuick
import QtTest
import Kyrane.Core.PdfViewer
import "../../gallery/private/RenderRun.js" as RenderRun

// The render run's wait on a real PDF viewer: every viewer of a document, the first
// and those whose pages come from the cache, reads drawn once its page shows.
TestCase {
    id: testCase
    name: "RenderRunPdf"
    width: 640
    height: 480
    visible: true
    when: windowShown

    Component {
        id: viewerComponent
        KyPdfViewer {
            width: 480
            height: 240
            src: Qt.resolvedUrl("../pdfviewer/fixtures/three-pages.pdf")
        }
    }

    function test_drawnAgain_data() {
        return [
            { tag: "first page", page: 1 },
            { tag: "later page", page: 2 }
        ]
    }

    function test_drawnAgain(data) {
        for (let round = 0; round < 3; ++round) {
            const viewer = createTemporaryObject(viewerComponent, testCase, { page: data.page })
            tryCompare(viewer, "status", "ready")
            tryVerify(() => !RenderRun.pendingDrawing(viewer, Image.Ready, Image.Null), 3000,
                      "round " + round + ": page " + data.page + " reads drawn")
            const image = RenderRun.pageImage(viewer.document, data.page - 1)
            verify(image !== null && image.implicitWidth > 0, "its picture is in")
            viewer.destroy()
        }
    }
}
