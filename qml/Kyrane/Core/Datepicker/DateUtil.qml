pragma Singleton
import QtQml
import "private/DateLib.js" as Lib

// The date library under its public name. Qt 6.4 refuses a module reached
// twice (directly and through the umbrella) when its qmldir lists a script, so
// the script itself is not listed and this singleton passes it on.
// QML property names start in lower case: the month-name lists of the
// library are `monthNames` and `monthLong` here.
QtObject {
    readonly property var monthNames: Lib.MONTH_NAMES
    readonly property var monthLong: Lib.MONTH_LONG

    // A host's records are read once and refused (as no date) when a field is
    // no finite number; a number given as another value is read as Number() of it.
    function pad2(n) { return Lib.pad2(Lib.scalarOf(n)) }
    function daysInMonth(year, month) { return Lib.daysInMonth(Lib.scalarOf(year), Lib.scalarOf(month)) }
    function firstWeekday(year, month) { return Lib.firstWeekday(Lib.scalarOf(year), Lib.scalarOf(month)) }
    function today() { return Lib.today() }
    function isValidDate(d) { return Lib.isValidDate(Lib.recordOf(d)) }
    function sameDay(a, b) { return Lib.sameDay(Lib.recordOf(a), Lib.recordOf(b)) }
    function compare(a, b) { return Lib.compare(Lib.recordOf(a) || {}, Lib.recordOf(b) || {}) }
    function dayKey(d) { return Lib.dayKey(Lib.recordOf(d) || {}) }
    function addMonths(year, month, delta) {
        return Lib.addMonths(Lib.scalarOf(year), Lib.scalarOf(month), Lib.scalarOf(delta))
    }
    function format(fmt, variant, d) { return Lib.format(fmt, variant, d) }
    function parse(fmt, variant, text) { return Lib.parse(fmt, variant, text) }
}
