.pragma library

// A catalog's own entry only: a key such as "constructor" or "__proto__" must
// not answer with what every object inherits.
function own(table, key) {
    return table !== undefined && table !== null && Object.prototype.hasOwnProperty.call(table, key)
}

// `table[key]` when the table exists and holds a defined entry of its own.
function lookup(table, key) {
    return own(table, key) ? table[key] : undefined
}

function tableOf(catalogs, language) {
    return lookup(catalogs, language)
}

// Product first, then kit, in the language and then in English; the key itself
// when nothing has it. An empty text counts as found.
function translate(key, language, productCatalogs, kitCatalogs) {
    var order = [tableOf(productCatalogs, language), tableOf(kitCatalogs, language),
                 tableOf(productCatalogs, "en"), tableOf(kitCatalogs, "en")]
    for (var i = 0; i < order.length; ++i) {
        var value = lookup(order[i], key)
        if (value !== undefined)
            return value
    }
    return key
}

// Each "%i" is replaced once, at its first occurrence, by the i-th value as
// plain text; the search sees the text as changed by the earlier values.
function fillNumbered(text, values) {
    var result = String(text)
    for (var i = 0; i < values.length; ++i) {
        var marker = "%" + (i + 1)
        var at = result.indexOf(marker)
        if (at >= 0)
            result = result.slice(0, at) + String(values[i]) + result.slice(at + marker.length)
    }
    return result
}

function fillNamed(text, context) {
    var result = String(text)
    if (context === undefined || context === null)
        return result
    for (var name in context) {
        if (!Object.prototype.hasOwnProperty.call(context, name))
            continue
        result = result.split("{" + name + "}").join(String(context[name]))
    }
    return result
}
