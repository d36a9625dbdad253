.pragma library

// The option lines the select pages print: `KyOption { value: "apple"; label: "Apple" }`.
// `labelOf` gives a value's label in the current language.
function optionLine(value, label, disabled) {
    return "KyOption { value: " + JSON.stringify(value) + "; label: " + JSON.stringify(label)
            + (disabled ? "; disabled: true" : "") + " }"
}

// One line per value, each indented by `indent` blanks; `disabledValue` ends its line with "; disabled: true".
function optionLines(values, labelOf, indent, disabledValue) {
    var pad = new Array((indent || 0) + 1).join(" ")
    return values.map(function(value) {
        return pad + optionLine(value, labelOf(value), value === disabledValue)
    }).join("\n")
}
