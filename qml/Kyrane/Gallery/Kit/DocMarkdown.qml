pragma Singleton
import QtQml
import "DocMarkdown.js" as Script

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
}
