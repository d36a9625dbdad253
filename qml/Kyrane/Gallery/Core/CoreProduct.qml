import QtQuick
import "FeatureCatalog.js" as FeatureCatalog
import "i18n/Catalog.js" as Catalog
import "private/PageTable.js" as PageTable

// The product "core" as the gallery sees it: constant data and pure functions, no state.
QtObject {
    id: control

    readonly property string id: "core"
    readonly property string moduleName: "Kyrane.Core"
    readonly property var catalogs: Catalog.catalogs
    readonly property string base: String(Qt.resolvedUrl("cases/"))
    readonly property var categories: ["inputs", "pickers", "navigation", "layout", "feedback", "data", "overlays"]
    readonly property var catalogPages: PageTable.pages
    // Built once: readers index it freely, and the route index is the gallery's address of a page.
    readonly property var pages: FeatureCatalog.expand(control.catalogPages)

    // The avatar group lives in the avatar module; the PDF viewer's module is not spelled like its name.
    function componentModule(component) {
        const name = String(component)
        const suffix = name === "Avatar Group" ? "Avatar"
                     : name === "PDF Viewer" ? "PdfViewer"
                     : name.replace(/\s+/g, "")
        return control.moduleName + "." + suffix
    }

    function referenceFor(component, language) {
        return FeatureCatalog.referenceFor(component, language)
    }
}
