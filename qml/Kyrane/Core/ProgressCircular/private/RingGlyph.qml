import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Icon

// The status glyph in the middle of the ring, made the first time a status shows one.
KyIcon {
    id: glyph

    required property var ring

    objectName: "progress-glyph"
    x: (glyph.ring.width - glyph.width) / 2
    y: (glyph.ring.height - glyph.height) / 2
    width: glyph.ring._diameter * 0.32
    height: glyph.ring._diameter * 0.32
    visible: glyph.ring._glyphShown
    source: glyph.ring._status === "error" ? Icons.progressCircularError : Icons.progressCircularComplete
    color: glyph.ring._status === "error" ? Theme.progressCircular.progressCircluarErrorIconEnabled
                                          : Theme.progressCircular.progressCircluarCompleteIconEnabled
}
