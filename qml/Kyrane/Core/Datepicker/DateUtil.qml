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

    function pad2(n) { return Lib.pad2(n) }
    function daysInMonth(year, month) { return Lib.daysInMonth(year, month) }
    function firstWeekday(year, month) { return Lib.firstWeekday(year, month) }
    function today() { return Lib.today() }
    function isValidDate(d) { return Lib.isValidDate(d) }
    function sameDay(a, b) { return Lib.sameDay(a, b) }
    function compare(a, b) { return Lib.compare(a, b) }
    function dayKey(d) { return Lib.dayKey(d) }
    function addMonths(year, month, delta) { return Lib.addMonths(year, month, delta) }
    function format(fmt, variant, d) { return Lib.format(fmt, variant, d) }
    function parse(fmt, variant, text) { return Lib.parse(fmt, variant, text) }
}
