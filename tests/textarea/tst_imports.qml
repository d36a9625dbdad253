import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Core.Textarea

// The module's own import next to the umbrella that passes it on, as its
// documentation shows them; Tab handling is reachable under its public name.
TestCase {
    name: "Imports"

    function test_umbrellaAndModuleTogether() {
        compare(typeof FocusTraversal.move, "function")
        const area = createTemporaryQmlObject("import Kyrane.Core.Textarea; KyTextarea {}", this)
        verify(area !== null)
    }
}
