import QtQuick
import Qt.labs.folderlistmodel
import Kyrane.Core.Templates

// Finds one file's size by listing its folder; the only document that needs
// the folder-listing module, so the upload loads it only for a local file
// when the host installed no size provider. The upload reads a local folder's
// sizes natively and lists with a probe only a folder it cannot read so (a
// resource folder). Answers once, then is destroyed; the upload reads the
// other files of the folder from the same listing.
QtObject {
    id: probe

    required property url folder
    required property string fileName
    property bool done: false

    // The probe reads its own listing: `model` shows it, and a host may write
    // another listing, or none, there.
    property FolderListModel model: FolderListModel {
        id: listing

        folder: Qt.resolvedUrl(probe.folder, probe)
        showDirs: false
        showHidden: true
        showOnlyReadable: true
        onStatusChanged: {
            if (listing.status === FolderListModel.Ready)
                settleTimer.restart()
        }
    }

    // The first look at a finished listing comes a beat later, once it settled.
    // `settle` and `timeout` show the probe's timers; the probe drives its own
    // by id, whatever a host writes there.
    property Timer settle: Timer {
        id: settleTimer

        interval: 25
        repeat: true
        running: true
        onTriggered: probe.look()
    }

    property Timer timeout: Timer {
        id: timeoutTimer

        interval: 10000
        running: true
        onTriggered: probe.finish(-1)
    }

    signal resolved(real bytes)

    function look() {
        const model = listing
        if (probe.done || model.status !== FolderListModel.Ready)
            return
        const size = LocalFiles.sizesIn(model, [probe.fileName])[0]
        probe.finish(size !== null ? size : -1)
    }

    // Every listed file's size by name (the first of a name wins, as in look()),
    // or null while the listing is not ready: one listing serves a whole folder.
    function sizesByName() {
        const model = listing
        if (model.status !== FolderListModel.Ready)
            return null
        const sizes = new Map()
        for (let i = 0; i < model.count; ++i) {
            const name = model.get(i, "fileName")
            if (!sizes.has(name))
                sizes.set(name, Number(model.get(i, "fileSize")))
        }
        return sizes
    }

    // The sizes of `names` (a list of texts), in their order, from the same
    // listing as sizesByName(), null for a name it does not hold or that is no
    // text; null while the listing is not ready. A folder of thousands of files
    // is read natively, in one pass.
    function __sizesOf(names) {
        const model = listing
        if (model.status !== FolderListModel.Ready)
            return null
        return LocalFiles.sizesIn(model, names)
    }

    function finish(bytes) {
        if (probe.done)
            return
        probe.done = true
        settleTimer.stop()
        timeoutTimer.stop()
        // A size that is no number is no size: read once, safely.
        const size = OutsideData.number(bytes)
        probe.resolved(isNaN(size) ? -1 : size)
    }
}
