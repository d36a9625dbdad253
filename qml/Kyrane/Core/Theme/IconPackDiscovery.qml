import QtQuick
import QtCore
import Qt.labs.folderlistmodel
import "IconPackFormat.js" as PackFormat

// Lists the icon-pack files of one folder per scan. The only part of the theme
// that needs QtCore and Qt.labs.folderlistmodel: the registry treats a failure
// to load this document as discovery being unavailable.
QtObject {
    id: discovery

    readonly property var defaultPaths: [
        String(StandardPaths.writableLocation(StandardPaths.GenericDataLocation)) + "/Kyrane/icon-packs"
    ]

    // Calls callback exactly once, later, with at most 128 file URLs in name
    // order; a folder that is no local folder lists nothing. Without a
    // callback there is no one to tell: nothing is scanned.
    function scan(folder, callback) {
        if (typeof callback !== "function")
            return
        discovery.scanner.createObject(discovery, { folderUrl: PackFormat.localUrl(folder), complete: callback })
    }

    property Component scanner: Component {
        QtObject {
            id: task

            required property url folderUrl
            required property var complete
            property bool finished: false

            // The listing is handed over once it has been ready and unchanged for
            // 50 ms, and in any case after 1.5 s with whatever it holds by then.
            property FolderListModel model: FolderListModel {
                folder: task.folderUrl
                nameFilters: ["*.kyiconpack"]
                showDirs: false
                showOnlyReadable: true
                sortField: FolderListModel.Name
                onStatusChanged: if (status === FolderListModel.Ready) task.settle.restart()
                onCountChanged: task.settle.restart()
            }
            property Timer settle: Timer {
                interval: 50
                onTriggered: if (task.model.status === FolderListModel.Ready) task.finish()
            }
            property Timer timeout: Timer {
                interval: 1500
                running: true
                onTriggered: task.finish()
            }

            function finish() {
                if (task.finished)
                    return
                task.finished = true
                const files = []
                const rows = Math.min(task.model.count, 128)
                for (let row = 0; row < rows; ++row) {
                    const file = String(task.model.get(row, "fileUrl"))
                    // A resource folder lists its files as "file::/...": hand them
                    // back as the qrc: URLs they are, which the registry reads.
                    files.push(file.indexOf("file::/") === 0 ? "qrc" + file.slice(5) : file)
                }
                task.complete(files)
                task.destroy()
            }

            Component.onCompleted: if (task.model.status === FolderListModel.Ready) task.settle.start()
        }
    }
}
