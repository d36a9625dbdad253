pragma Singleton
import QtQuick
import "private/PageRules.js" as PageRules

// The text rules every example page shares, for pages and their code functions: console calls,
// method lines with their comment column, results, read-back terms and the print rules.
QtObject {
    // logExpr of the pages: the console call that logs the catalog text of `key`, its "%1" and
    // "%2" filled by the expressions that follow; follows the gallery language.
    function logExpr(key) {
        return PageRules.consoleCall(I18n.t(key), Array.prototype.slice.call(arguments, 1))
    }

    function consoleCall(text, expressions) {
        return PageRules.consoleCall(text, expressions)
    }

    function inlineConsoleCall(text, expression) {
        return PageRules.inlineConsoleCall(text, expression)
    }

    function callLine(call, column, comment, effect) {
        return PageRules.callLine(call, column, comment, effect)
    }

    function resultLine(name, result) {
        return PageRules.resultLine(name, result)
    }

    function readBackTerm(expression, value) {
        return PageRules.readBackTerm(expression, value)
    }

    function readBack(terms) {
        return PageRules.readBack(terms)
    }

    function unlessDefault(value, componentDefault) {
        return PageRules.unlessDefault(value, componentDefault)
    }

    function whenTrue(flag) {
        return PageRules.whenTrue(flag)
    }

    function whenFalse(flag) {
        return PageRules.whenFalse(flag)
    }

    function whenText(text) {
        return PageRules.whenText(text)
    }

    function whenAbove(value, limit) {
        return PageRules.whenAbove(value, limit)
    }

    function whenAtLeast(value, limit) {
        return PageRules.whenAtLeast(value, limit)
    }

    function whenOn(flag, expression) {
        return PageRules.whenOn(flag, expression)
    }
}
