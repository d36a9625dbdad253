pragma Singleton
import QtQml
import "DocMarkdown.js" as Script
import "private/Links.js" as Links

// The documentation dialect under its public name; see QmlSource.qml for why
// the script is not listed itself.
QtObject {
    function parse(source) {
        return Script.parse(source)
    }

    function cells(line) {
        return Script.cells(line)
    }

    function tableKind(header) {
        return Script.tableKind(header)
    }

    function memberNames(cell) {
        return Script.memberNames(cell)
    }

    function memberName(signature) {
        return Script.memberName(signature)
    }

    function parameters(signature) {
        return Script.parameters(signature)
    }

    function apiExample(kind, row, codeBlocks) {
        return Script.apiExample(kind, row, codeBlocks)
    }

    // Links in catalog texts may name any scheme: only web and mail links leave the
    // gallery. True when the link was handed on.
    function openLink(link) {
        if (!Links.openable(link))
            return false
        Qt.openUrlExternally(link)
        return true
    }
}
