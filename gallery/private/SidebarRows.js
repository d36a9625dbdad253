.pragma library
.import Kyrane.Core.Templates 6.0 as Impl
// The sidebar's navigation rows, built from a pack's route list.

var rowHeights = { section: 36, category: 30, group: 24, guide: 30, component: 30, "case": 30 }
var groupRank = { "": 0, properties: 1, events: 2, methods: 3 }

function rowHeight(kind) {
    return Object.prototype.hasOwnProperty.call(rowHeights, kind) ? rowHeights[kind] : 30
}

function isOverview(entry) {
    return !!entry && (entry.titleKey === "case.overview" || /\/overview$/.test(String(entry.id)))
}

// Empty for no entry, and for a title with no text form (no prototype, a throwing toString).
function titleOf(entry, t) {
    if (entry === null || entry === undefined)
        return ""
    const title = entry.titleKey ? t(entry.titleKey) : entry.title
    return title === undefined ? "" : Impl.OutsideData.text(title, "")
}

function firstCaseOf(pages, component) {
    let first = -1
    for (let i = 0; i < pages.length; ++i) {
        const entry = pages[i]
        if (entry.kind !== "case" || entry.component !== component)
            continue
        if (isOverview(entry))
            return i
        if (first < 0)
            first = i
    }
    return first
}

function compareText(a, b) {
    return a.toLowerCase().localeCompare(b.toLowerCase())
}

// Group names come from product page tables: "constructor" must not find Object's member.
function rankOf(group) {
    const key = String(group || "")
    return Object.prototype.hasOwnProperty.call(groupRank, key) ? groupRank[key] : 4
}

function build(pages, categories, query, expanded, t) {
    const rows = []
    const q = String(query || "").trim().toLowerCase()
    const matches = function(text) { return q === "" || String(text).toLowerCase().indexOf(q) >= 0 }
    // Titles are looked up only where a row or a search needs them: a closed tree shows
    // none of the 650 route titles.
    const titleCache = []
    const titles = { at: function(i) {
        if (titleCache[i] === undefined)
            titleCache[i] = titleOf(pages[i], t)
        return titleCache[i]
    } }

    const guides = []
    pages.forEach(function(entry, i) {
        if (entry.kind === "guide" && matches(titles.at(i)))
            guides.push({ kind: "guide", label: titles.at(i), index: i })
    })
    if (guides.length > 0)
        rows.push({ kind: "section", label: t("ui.guides"), index: -1 })
    Array.prototype.push.apply(rows, guides)
    rows.push({ kind: "section", label: t("ui.components"), index: -1 })

    categories.forEach(function(code) {
        const cases = []
        pages.forEach(function(entry, i) {
            if (entry.kind === "case" && entry.category === code)
                cases.push(i)
        })
        if (cases.length === 0)
            return
        const names = []
        cases.forEach(function(i) {
            if (names.indexOf(pages[i].component) < 0)
                names.push(pages[i].component)
        })
        names.sort(compareText)
        const listed = names.filter(function(name) {
            return matches(name) || (q !== "" && cases.some(function(i) {
                return pages[i].component === name && matches(titles.at(i))
            }))
        })
        if (listed.length === 0)
            return
        rows.push({ kind: "category", label: t("category." + code), index: -1 })
        listed.forEach(function(name) {
            const open = q !== "" || (expanded && expanded[name] === true)
            rows.push({ kind: "component", label: name, index: firstCaseOf(pages, name), component: name, open: open })
            if (!open)
                return
            const own = cases.filter(function(i) { return pages[i].component === name })
            own.sort(function(a, b) {
                const oa = isOverview(pages[a]) ? 0 : 1
                const ob = isOverview(pages[b]) ? 0 : 1
                if (oa !== ob)
                    return oa - ob
                const ga = rankOf(pages[a].group), gb = rankOf(pages[b].group)
                if (ga !== gb)
                    return ga - gb
                const byTitle = compareText(titles.at(a), titles.at(b))
                return byTitle !== 0 ? byTitle : a - b
            })
            const nameMatches = matches(name)
            let previous = ""
            own.forEach(function(i) {
                const overview = isOverview(pages[i])
                if (q !== "" && !overview && !nameMatches && !matches(titles.at(i)))
                    return
                const heading = overview ? "" : String(pages[i].group || "")
                if (heading !== previous && heading !== "")
                    rows.push({ kind: "group", label: t("group." + heading), index: -1 })
                previous = heading
                rows.push({ kind: "case", label: titles.at(i), index: i })
            })
        })
    })
    return rows
}
