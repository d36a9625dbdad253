.pragma library

// The choice lines the radio pages print: `KyRadio { value: "basic"; text: "Basic" }`.
function choiceLine(type, value, text, disabled) {
    return type + " { value: " + JSON.stringify(value) + "; text: " + JSON.stringify(text)
            + (disabled ? "; disabled: true" : "") + " }"
}

// One line per value; `textOf` gives a value's text in the current language and
// `disabledValue` ends its line with "; disabled: true".
function choiceLines(type, values, textOf, disabledValue) {
    return values.map(function(value) {
        return choiceLine(type, value, textOf(value), value === disabledValue)
    }).join("\n")
}
