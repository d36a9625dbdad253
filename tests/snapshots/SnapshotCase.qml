import QtQuick
import QtTest

// A scene of tools/snapshots.sh: it draws sheets for a person to look at and
// saves them as PNG images into the folder KYRANE_SNAPSHOT_DIR names.
TestCase {
    readonly property string folder: TestFiles.env("KYRANE_SNAPSHOT_DIR")

    visible: true
    when: windowShown

    // A grab lives only during its callback, so it is written out at once.
    function save(item, file) {
        verify(folder !== "", "KYRANE_SNAPSHOT_DIR names no folder")
        let saved = false
        verify(item.grabToImage(function(result) { saved = result.saveToFile(folder + "/" + file) }))
        tryVerify(function() { return saved }, 5000, file)
    }
}
