.pragma library
.import Kyrane.Core.Templates 6.0 as Impl
.import "SnippetText.js" as SnippetText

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
// when nothing has it, or when it has no text to look up. An empty text counts
// as found.
function translate(key, language, productCatalogs, kitCatalogs) {
    var name = typeof key === "string" ? key : Impl.OutsideData.text(key)
    if (name === undefined)
        return key
    var order = [tableOf(productCatalogs, language), tableOf(kitCatalogs, language),
                 tableOf(productCatalogs, "en"), tableOf(kitCatalogs, "en")]
    for (var i = 0; i < order.length; ++i) {
        var value = lookup(order[i], name)
        if (value !== undefined)
            return value
    }
    return key
}

// Each "%i" is replaced once, at its first occurrence, by the i-th value as
// plain text; the search sees the text as changed by the earlier values.
// Undefined where the text or a value has no text form.
function fillNumbered(text, values) {
    var result = SnippetText.textOf(text)
    for (var i = 0; result !== undefined && i < values.length; ++i) {
        var marker = "%" + (i + 1)
        var at = result.indexOf(marker)
        if (at < 0)
            continue
        var value = SnippetText.textOf(values[i])
        result = value === undefined ? undefined
                                     : result.slice(0, at) + value + result.slice(at + marker.length)
    }
    return result
}

// Undefined where the text, the context or one of its values has no text form.
function fillNamed(text, context) {
    var result = SnippetText.textOf(text)
    if (result === undefined || context === undefined || context === null)
        return result
    // The context's own members, read once: a getter or proxy that throws reads as none.
    var members = Impl.OutsideData.plain(context, 1)
    if (members === undefined)
        return undefined
    for (var name in members) {
        if (!Object.prototype.hasOwnProperty.call(members, name))
            continue
        var marker = "{" + name + "}"
        if (result.indexOf(marker) < 0)
            continue
        var value = SnippetText.textOf(members[name])
        if (value === undefined)
            return undefined
        result = result.split(marker).join(value)
    }
    return result
}
