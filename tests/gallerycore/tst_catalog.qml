import QtQuick
import QtTest
import Kyrane.Gallery.Kit as Kit
import Kyrane.Gallery.Core

TestCase {
    name: "Catalog"

    CoreProduct { id: product }

    // Through the pack: the kit registers a script of the same name, Catalog.
    readonly property var en: product.catalogs.en
    readonly property var ko: product.catalogs.ko

    function initTestCase() {
        // The translator keeps the language in the platform settings store, which needs these.
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
    }

    function placeholders(text) {
        return {
            numbered: (text.match(/%[1-9]/g) || []).sort(),
            named: (text.match(/\{[A-Za-z]+\}/g) || []).sort()
        }
    }

    function test_languages() {
        compare(Object.keys(product.catalogs), ["en", "ko"])
    }

    function test_sameKeysSameOrder() {
        const keys = Object.keys(en)
        compare(Object.keys(ko), keys)
        verify(keys.length > 0)
        for (const key of keys) {
            compare(typeof en[key], "string", key)
            compare(typeof ko[key], "string", key)
            verify(/^[a-z][A-Za-z0-9]*(\.[a-z][A-Za-z0-9]*)+$/.test(key), key)
        }
    }

    function test_samePlaceholders() {
        for (const key in en) {
            const english = placeholders(en[key])
            compare(placeholders(ko[key]), english, key)
            // Kit.I18n.format replaces the first occurrence only: numbers run from 1, each once.
            const expected = english.numbered.map((_, i) => "%" + (i + 1))
            compare(english.numbered, expected, key)
        }
    }

    function test_families_data() {
        return [
            { tag: "category", prefix: "category.", count: 7 },
            { tag: "guide", prefix: "guide.", count: 7 },
            { tag: "defaults", prefix: "defaults.", count: 2 },
            { tag: "validation", prefix: "validation.", count: 9 },
            { tag: "upload", prefix: "upload.", count: 8 },
            { tag: "imports", prefix: "imports.", count: 57 },
            { tag: "topic titles", prefix: "case.", suffix: ".title", count: 12 },
            { tag: "descriptions", prefix: "case.", suffix: ".description", count: 291 },
            { tag: "summaries", prefix: "case.", suffix: ".summary", count: 286 },
            { tag: "samples", prefix: "sample.", count: 585 },
            { tag: "method comments", prefix: "sample.methods.", count: 21 },
            { tag: "modeless samples", prefix: "sample.modeless.", count: 20 },
            { tag: "documents", prefix: "docs.", count: 68 },
            { tag: "every key", prefix: "", count: 1374 }
        ]
    }

    function test_families(data) {
        const keys = Object.keys(en).filter(k => k.startsWith(data.prefix) && k.endsWith(data.suffix || ""))
        compare(keys.length, data.count)
    }

    function test_texts_data() {
        return [
            { tag: "category.overlays", key: "category.overlays", en: "Overlays", ko: "오버레이" },
            { tag: "guide.usage", key: "guide.usage", en: "Basic usage", ko: "기본 사용법" },
            { tag: "guide.defaults", key: "guide.defaults", en: "Default composition", ko: "기본 구성" },
            { tag: "defaults.next", key: "defaults.next", en: "Next", ko: "다음" },
            { tag: "validation.tooShort", key: "validation.tooShort", en: "Value must be at least {min} characters long", ko: "{min}자 이상 입력하세요" },
            { tag: "validation.custom", key: "validation.custom", en: "Invalid value", ko: "올바르지 않은 값입니다" },
            { tag: "upload.size", key: "upload.size", en: "File exceeds {max}", ko: "파일 크기가 {max}를 초과합니다" },
            { tag: "case.panel.events.title", key: "case.panel.events.title", en: "state · resize lifecycle · payload", ko: "상태 · 리사이즈 단계 · payload" },
            { tag: "docs.components.icon", key: "docs.components.icon", en: "Icon ✓", ko: "Icon ✓" },
            { tag: "sample.modeless.chat", key: "sample.modeless.chat", en: "Chat", ko: "채팅" },
            { tag: "sample.modeless.chatBody", key: "sample.modeless.chatBody", en: "Drag me by the header.", ko: "헤더를 잡고 끌어 보세요." },
            { tag: "imports.all", key: "imports.all", en: "import Kyrane.Core           // every component — ship qml/Kyrane/Core/**", ko: "import Kyrane.Core           // 모든 컴포넌트 — qml/Kyrane/Core/** 배포" },
            { tag: "imports.button.only", key: "imports.button.only", en: "import Kyrane.Core.Button    // button only — ship qml/Kyrane/Core/Theme + Templates + qml/Kyrane/Core/Button", ko: "import Kyrane.Core.Button    // 버튼만 — qml/Kyrane/Core/Theme + Templates + qml/Kyrane/Core/Button 배포" }
        ]
    }

    function test_texts(data) {
        compare(en[data.key], data.en)
        compare(ko[data.key], data.ko)
    }

    // Every title key of the page table, other than the kit's "case.overview", is a product key.
    function test_titleKeys() {
        for (const entry of product.catalogPages) {
            if (entry.titleKey !== undefined && entry.titleKey !== "case.overview")
                verify(en[entry.titleKey] !== undefined, entry.titleKey)
        }
    }

    // The short text under a page's title: every case page has one but these five, so the case view
    // shows it above the usage notes instead of repeating the whole description.
    function test_pageSummaries() {
        const without = []
        const pageKeys = new Set()
        for (const entry of product.catalogPages) {
            if (entry.kind !== "case")
                continue
            const key = entry.descriptionKey.replace(/\.description$/, ".summary")
            pageKeys.add(key)
            if (en[key] === undefined) {
                without.push(entry.id)
                verify(ko[key] === undefined, key)
                continue
            }
            for (const language of ["en", "ko"]) {
                const summary = product.catalogs[language][key]
                const description = product.catalogs[language][entry.descriptionKey]
                const where = entry.id + " (" + language + "): " + summary
                verify(summary.length > 0 && summary.length < description.length, where)
                // One to three sentences in one paragraph of inline Markdown.
                verify(summary.indexOf("\n") < 0, where)
                verify(!/^(#|\||```|- |\+ |\d+\. )/.test(summary), where)
                const sentences = (summary.match(/[.!?](?=\s|$)/g) || []).length
                verify(sentences >= 1 && sentences <= 3 && /[.!?]$/.test(summary), where)
                verify((summary.match(/`/g) || []).length % 2 === 0, where)
            }
        }
        compare(without, ["ribbon/columns", "nav/sub", "nav/group", "sparkline-chart/stream", "icon/packs"])
        for (const key in en) {
            if (key.startsWith("case.") && key.endsWith(".summary"))
                verify(pageKeys.has(key), key + " belongs to a page")
        }
    }

    // An import line names the module that componentModule gives, and ships the theme first;
    // the blanks before the comment line the comments up and vary.
    function test_importLines() {
        const names = {}
        for (const entry of product.catalogPages) {
            if (entry.kind === "case")
                names[entry.descriptionKey.split(".")[1]] = entry.component
        }
        compare(en["imports.button.all"], en["imports.all"])
        compare(en["imports.icon.all"], en["imports.all"])
        for (const key in en) {
            const m = /^imports\.(\w+)\.only$/.exec(key)
            if (!m)
                continue
            verify(names[m[1]] !== undefined, key)
            for (const text of [en[key], ko[key]]) {
                const parts = text.split(/ +\/\/ /)
                compare(parts.length, 2, key)
                compare(parts[0], "import " + product.componentModule(names[m[1]]), key)
                verify(text.indexOf("qml/Kyrane/Core/Theme + ") > 0, key)
                verify(text.indexOf("qml/Kyrane/Core/" + product.componentModule(names[m[1]]).split(".")[2]) > 0, key)
            }
        }
        verify(en["imports.ribbon.only"] === undefined)
        verify(en["imports.avatarGroup.only"] === undefined)
    }

    function overviewKeys() {
        return Object.keys(en).filter(k => /^docs\.\w+\.overview$/.test(k))
    }

    function displayName(componentKey) {
        const entry = product.catalogPages.find(e => e.kind === "case" && e.descriptionKey.split(".")[1] === componentKey)
        return entry ? entry.component : undefined
    }

    // The panel, PDF viewer and ribbon texts have outlines of their own.
    function test_referenceOutline() {
        const english = ["## Definition", "## Imports", "## Usage", "## Behavior", "## Properties", "## Signals", "## Methods", "## Related"]
        const korean = ["## 정의", "## 임포트", "## 사용법", "## 동작", "## 속성", "## 시그널", "## 메서드", "## 관련"]
        const keys = overviewKeys().filter(k => ["docs.panel.overview", "docs.pdfViewer.overview", "docs.ribbon.overview"].indexOf(k) < 0)
        verify(keys.length >= 12, keys.join())
        for (const key of keys) {
            compare(en[key].split("\n").filter(l => l.startsWith("## ")), english, key)
            const headings = ko[key].split("\n").filter(l => l.startsWith("## "))
            if (headings[7] === "## 관련 항목")
                headings[7] = "## 관련"
            compare(headings, korean, key)
        }
    }

    // Every reference text feeds the reference rows, and every focused member has a row in both languages.
    function test_referenceRows() {
        for (const key of overviewKeys()) {
            const name = displayName(key.split(".")[1])
            verify(name !== undefined, key)
            const rows = FeatureCatalog.references[name]
            verify(rows !== undefined, name)
            if (name !== "Panel")
                compare(Object.keys(rows.ko), Object.keys(rows.en), name)
            for (const route of product.pages.filter(r => r.component === name && r.feature)) {
                verify(rows.en[route.feature.member] !== undefined, route.id + " (en)")
                verify(rows.ko[route.feature.member] !== undefined, route.id + " (ko)")
            }
        }
    }

    // Members a host reaches for from code have a reference row in both languages, also when
    // they sit on a part type (a calendar, a row, a header tab) or are outputs of the component.
    function test_hostMembersHaveRows_data() {
        return [
            { tag: "date from code", component: "Datepicker", members: ["applyDate", "applyRange", "commit", "startText", "endText", "setBlur"] },
            { tag: "calendars", component: "Datepicker", members: ["pickerMode", "goMonths", "pickToday", "closed", "timeSeparator", "daysInMonth"] },
            { tag: "menu rows", component: "Menu", members: ["text", "value", "selectable", "select", "checked", "loading", "title"] },
            { tag: "tree rows", component: "Tree", members: ["nodesChanged", "toggleExpand", "navigate", "checkChanged", "dragState"] },
            { tag: "tab contract", component: "Tabs", members: ["tabList", "overflowTabs", "activate", "step", "click"] },
            { tag: "table columns", component: "Table", members: ["key", "sortable", "filterable", "render", "getColumnFilters", "scrollToTop"] },
            { tag: "toast factory", component: "Toast", members: ["createErrorToast", "createInfoToast", "createWarningToast", "createNeutralToast"] },
            { tag: "ribbon methods", component: "Ribbon", members: ["selectTab", "setCollapsed", "commandInteraction", "tabs"] },
            { tag: "field outputs", component: "Input", members: ["backgroundColor", "validStatus", "computeStatus"] },
            { tag: "steps numbers", component: "Steps", members: ["items", "clampedCurrent", "index", "currentStatus"] }
        ]
    }

    function test_hostMembersHaveRows(data) {
        const rows = FeatureCatalog.references[data.component]
        verify(rows !== undefined, data.component)
        for (const member of data.members) {
            verify(rows.en[member] !== undefined, data.component + "." + member + " (en)")
            verify(rows.ko[member] !== undefined, data.component + "." + member + " (ko)")
        }
    }

    // Only the constructs the documentation renderer knows.
    function test_markdownDialect() {
        for (const key in en) {
            if (!key.startsWith("docs."))
                continue
            for (const text of [en[key], ko[key]]) {
                let fenced = false
                for (const line of text.split("\n")) {
                    if (line.startsWith("```")) {
                        if (!fenced)
                            verify(["qml", "cpp", "python", "text"].indexOf(line.slice(3)) >= 0, key + ": " + line)
                        fenced = !fenced
                        continue
                    }
                    if (fenced)
                        continue
                    verify(!line.startsWith("####"), key + ": " + line)
                    verify(!line.startsWith(">"), key + ": " + line)
                    verify(!/^(-{3,}|\*{3,})$/.test(line.trim()), key + ": " + line)
                    verify(line.indexOf("](") < 0, key + ": " + line)
                }
                verify(!fenced, key + " closes its code blocks")
            }
        }
    }

    // Lookups through the gallery's translator, with the pack's catalogs bound as the window binds them.
    function test_lookups_data() {
        return [
            { tag: "t en", language: "en", call: () => Kit.I18n.t("category.pickers"), expected: "Pickers" },
            { tag: "t ko", language: "ko", call: () => Kit.I18n.t("category.pickers"), expected: "피커" },
            { tag: "title key ko", language: "ko", call: () => Kit.I18n.t("case.ribbon.images.title"), expected: "이미지와 아이콘" },
            { tag: "kit key ko", language: "ko", call: () => Kit.I18n.t("case.overview"), expected: "개요" },
            { tag: "message en", language: "en", call: () => Kit.I18n.message("validation.tooShort", { min: 3 }, "fallback"),
              expected: "Value must be at least 3 characters long" },
            { tag: "message ko", language: "ko", call: () => Kit.I18n.message("validation.tooShort", { min: 3 }, "fallback"),
              expected: "3자 이상 입력하세요" },
            { tag: "upload ko", language: "ko", call: () => Kit.I18n.message("upload.helperCount", { max: 5 }, "fallback"),
              expected: "최대 5개 파일" },
            { tag: "message without context", language: "en", call: () => Kit.I18n.message("validation.rangeOverflow", null, "fallback"),
              expected: "Value cannot exceed {max}" },
            { tag: "missing key message", language: "ko", call: () => Kit.I18n.message("validation.nothing", { min: 1 }, "Fallback {min}"),
              expected: "Fallback {min}" },
            { tag: "missing summary", language: "en", call: () => Kit.I18n.t("case.ribbon.columns.summary"),
              expected: "case.ribbon.columns.summary" },
            { tag: "unknown language", language: "fr", call: () => Kit.I18n.t("defaults.previous"), expected: "Previous" }
        ]
    }

    function test_lookups(data) {
        const savedCatalogs = Kit.I18n.productCatalogs
        const savedForced = Kit.I18n.forced
        Kit.I18n.productCatalogs = product.catalogs
        Kit.I18n.forced = data.language
        try {
            compare(data.call(), data.expected)
        } finally {
            Kit.I18n.productCatalogs = savedCatalogs
            Kit.I18n.forced = savedForced
        }
    }

    function test_guideDocuments_data() {
        return ["introduction", "installation", "usage", "useCases", "theming", "defaults",
                "components.intro", "components.order"].map(name => ({ tag: name, key: "docs." + name }))
    }

    function test_guideDocuments(data) {
        verify(en[data.key] && en[data.key].length > 0, data.key)
        verify(ko[data.key] && ko[data.key].length > 0, data.key)
    }
}
