.pragma library
// Texts of the case view that follow from the page entry, the pack and the catalogs.

function titleOf(entry, t) {
    return entry.titleKey ? t(entry.titleKey) : String(entry.title === undefined ? "" : entry.title)
}

function title(entry, t) {
    if (!entry)
        return ""
    if (entry.kind !== "case")
        return titleOf(entry, t)
    return entry.group ? entry.component + " / " + titleOf(entry, t) : String(entry.component)
}

function description(entry, reference, t) {
    if (!entry)
        return ""
    if (entry.feature) {
        const row = reference ? reference[entry.feature.member] : undefined
        return row && row.description ? String(row.description) : ""
    }
    return entry.descriptionKey ? t(entry.descriptionKey) : ""
}

function summary(entry, descriptionText, t) {
    if (entry && entry.feature)
        return descriptionText
    if (!entry || !entry.descriptionKey)
        return ""
    const key = entry.descriptionKey.replace(/\.description$/, ".summary")
    const text = t(key)
    return text === key ? descriptionText : text
}

// Drops a trailing "// comment" and the blanks around the statement.
function cleanImport(line) {
    return String(line).replace(/\s*\/\/.*$/, "").trim()
}

function importLines(entry, pack, storyImports) {
    const isCase = !!entry && entry.kind === "case"
    if (isCase && pack && entry.titleKey !== "case.overview")
        return ["import " + pack.componentModule(entry.component)]
    const lines = []
    const declared = storyImports || []
    for (let i = 0; i < declared.length; ++i) {
        const line = cleanImport(declared[i])
        if (line !== "")
            lines.push(line)
    }
    if (lines.length > 0)
        return lines
    return isCase && pack ? ["import " + pack.moduleName] : []
}

function featureHint(entry, format) {
    const feature = entry ? entry.feature : undefined
    if (!feature)
        return ""
    const deps = feature.dependencies || []
    if (feature.group === "properties" && deps.length === 0)
        return ""
    const first = feature.group === "properties" ? ""
            : format("ui.feature." + feature.group, "`" + feature.member + "`")
    if (deps.length === 0)
        return first
    const names = deps.map(function(name) { return "`" + name + "`" }).join(", ")
    return (first !== "" ? first + "\n\n" : "") + format("ui.feature.dependencies", names)
}
