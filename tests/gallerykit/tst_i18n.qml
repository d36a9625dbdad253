import QtQuick
import QtTest
import Qt.labs.settings
import Kyrane.Gallery.Kit

TestCase {
    id: testCase
    name: "I18n"

    readonly property var product: ({
        en: { "docs.only": "Docs", "validation.tooShort": "At least {min} characters, {min} or more ({max})",
              "ui.code": "Product code", "empty.en": "" },
        ko: { "docs.ko": "문서", "empty.ko": "" }
    })

    Component {
        id: codeTitleComponent
        Text { text: I18n.t("ui.code") }
    }

    Component {
        id: settingsReader
        Settings { category: "gallery"; property string language: "unset" }
    }

    // The settings store needs the application's identity before I18n first
    // runs, so nothing here touches I18n while the test case is created.
    function initTestCase() {
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
    }

    function cleanup() {
        I18n.forced = ""
        I18n.select("en")
        I18n.productCatalogs = {}
    }

    function test_languages() {
        compare(I18n.languages, [{ code: "en", name: "English" }, { code: "ko", name: "한국어" }])
        compare(I18n.language, "en")
        compare(I18n.settings.category, "gallery")
    }

    function test_catalog() {
        const en = Object.keys(Catalog.catalogs.en)
        const ko = Object.keys(Catalog.catalogs.ko)
        compare(en.length, 33)
        compare(ko.slice().sort(), en.slice().sort())
        compare(Object.keys(Catalog.catalogs), ["en", "ko"])
    }

    function test_catalogTexts_data() {
        return [
            { tag: "search en", key: "ui.search", en: "Search…", ko: "검색…" },
            { tag: "code hint", key: "ui.codeHint", en: "— expand to see the code applied on screen", ko: "— 펼쳐서 화면에 적용된 코드를 바로 확인하세요" },
            { tag: "console", key: "ui.console", en: "console", ko: "console" },
            { tag: "copy", key: "ui.copy", en: "Copy", ko: "복사" },
            { tag: "copied", key: "ui.copied", en: "Copied", ko: "복사됨" },
            { tag: "instance hint", key: "ui.apiInstanceExample",
              en: "Use your component's id in place of `control`; pass the arguments required by the API.",
              ko: "`control`을 사용할 컴포넌트의 id로 바꾸고, API에 필요한 인자를 전달하세요." },
            { tag: "dependencies", key: "ui.feature.dependencies",
              en: "Supporting settings/actions: %1. They remain available to prepare or repeat this test.",
              ko: "함께 사용하는 설정·동작: %1. 이 항목을 준비하거나 반복해서 테스트하는 데 필요합니다." },
            { tag: "invalid json", key: "ui.invalidJson", en: "Enter valid JSON. The last valid value is kept.",
              ko: "올바른 JSON을 입력하세요. 마지막 유효한 값은 유지됩니다." },
            { tag: "usage notes", key: "ui.usageNotes", en: "Usage notes", ko: "상세 설명" },
            { tag: "product", key: "product.core", en: "Core", ko: "Core" },
        ]
    }

    function test_catalogTexts(data) {
        compare(I18n.t(data.key), data.en)
        I18n.select("ko")
        compare(I18n.t(data.key), data.ko)
    }

    function test_lookupOrder_data() {
        return [
            { tag: "product in language", language: "ko", key: "docs.ko", text: "문서" },
            { tag: "kit in language", language: "ko", key: "ui.code", text: "코드" },
            { tag: "product english fills gaps", language: "ko", key: "docs.only", text: "Docs" },
            { tag: "product overrides kit", language: "en", key: "ui.code", text: "Product code" },
            { tag: "empty text counts", language: "ko", key: "empty.ko", text: "" },
            { tag: "empty english text counts", language: "ko", key: "empty.en", text: "" },
            { tag: "missing key", language: "ko", key: "no.such.key", text: "no.such.key" },
            { tag: "unknown language", language: "fr", key: "ui.copy", text: "Copy" },
        ]
    }

    function test_lookupOrder(data) {
        I18n.productCatalogs = product
        I18n.select(data.language)
        compare(I18n.t(data.key), data.text)
    }

    function test_incompleteProductCatalog() {
        I18n.productCatalogs = { ko: null }
        I18n.select("ko")
        compare(I18n.t("ui.copy"), "복사")
        I18n.productCatalogs = undefined
        compare(I18n.t("ui.copy"), "복사")
    }

    function test_forced() {
        I18n.select("en")
        I18n.forced = "ko"
        compare(I18n.language, "ko")
        compare(I18n.t("ui.code"), "코드")
        I18n.forced = ""
        compare(I18n.language, "en")
        compare(I18n.t("ui.code"), "Code")
    }

    function test_selectWhileForced() {
        I18n.forced = "en"
        I18n.select("ko")
        compare(I18n.language, "en")
        compare(I18n.settings.language, "ko")
        I18n.forced = ""
        compare(I18n.language, "ko")
    }

    // The store writes a changed setting shortly after the change; a second
    // Settings object of the group then reads it back.
    function test_selectionIsSaved_data() {
        return [{ tag: "ko", code: "ko" }, { tag: "en", code: "en" }, { tag: "unchecked code", code: "xx" }]
    }

    function test_selectionIsSaved(data) {
        I18n.select(data.code)
        tryVerify(() => I18n.settings.value("language") === data.code, 3000)
        I18n.settings.sync()
        compare(createTemporaryObject(settingsReader, testCase).language, data.code)
    }

    function test_format_data() {
        return [
            { tag: "one value", key: "ui.feature.methods", values: ["`setOpen`"],
              text: "Press the `setOpen` action below the preview and inspect the result." },
            { tag: "no value", key: "ui.feature.methods", values: [],
              text: "Press the %1 action below the preview and inspect the result." },
            { tag: "missing key", key: "no.such.key", values: ["a"], text: "no.such.key" },
        ]
    }

    function test_format(data) {
        compare(I18n.format.apply(I18n, [data.key].concat(data.values)), data.text)
    }

    function test_formatPlaceholders_data() {
        return [
            { tag: "fewer values", text: "%1-%2-%3", values: ["a"], result: "a-%2-%3" },
            { tag: "extra values", text: "%1", values: ["a", "b"], result: "a" },
            { tag: "first occurrence only", text: "%1 %1", values: ["a"], result: "a %1" },
            { tag: "value with a later marker", text: "%1 %2", values: ["%2", "b"], result: "b %2" },
            { tag: "literal dollar", text: "%1", values: ["$&$1"], result: "$&$1" },
            { tag: "number and object", text: "%1/%2", values: [3, null], result: "3/null" },
            { tag: "tenth placeholder", text: "%10", values: ["a"], result: "a0" },
        ]
    }

    function test_formatPlaceholders(data) {
        I18n.productCatalogs = { en: { "k": data.text } }
        compare(I18n.format.apply(I18n, ["k"].concat(data.values)), data.result)
    }

    function test_message_data() {
        return [
            { tag: "named values", key: "validation.tooShort", context: { min: 3, max: 9 },
              fallback: "fb", text: "At least 3 characters, 3 or more (9)" },
            { tag: "missing name stays", key: "validation.tooShort", context: { min: 3 },
              fallback: "fb", text: "At least 3 characters, 3 or more ({max})" },
            { tag: "null context", key: "validation.tooShort", context: null,
              fallback: "fb", text: "At least {min} characters, {min} or more ({max})" },
            { tag: "missing key gives fallback", key: "validation.none", context: { min: 3 },
              fallback: "Need {min}", text: "Need {min}" },
        ]
    }

    function test_message(data) {
        I18n.productCatalogs = product
        compare(I18n.message(data.key, data.context, data.fallback), data.text)
    }

    function selfHolding() {
        const list = [1]
        list.push(list)
        return list
    }

    function longList() {
        const list = []
        list.length = 1e9
        list[0] = "one"
        return list
    }

    function throwing() {
        return { toString() { throw new Error("no text") } }
    }

    function withPlaceholders(values) {
        const context = Object.create(null)
        context.min = values
        return context
    }

    // Values from a host: a value with a text form fills its placeholder (a list
    // that holds itself or is too long as the console prints it, bounded); one
    // with none, as a key, value or context, gets what a missing key gets. Nothing
    // throws or ends the process.
    function test_outsideValues_data() {
        const tooShort = "At least %s characters, %s or more ({max})"
        return [
            { tag: "list holding itself", value: selfHolding(), text: "[1,[Circular]]" },
            { tag: "list of length 1e9", value: longList(), text: "[one" + ",undefined".repeat(999) + ",…]" },
            { tag: "record of length 1e9", value: { length: 1e9 }, text: "[object Object]" },
            { tag: "throwing toString", value: throwing(), text: undefined },
            { tag: "no prototype", value: Object.create(null), text: undefined },
            { tag: "list holding a throwing toString", value: [throwing()], text: "[[object Object]]" },
            { tag: "null", value: null, text: "null" },
            { tag: "undefined", value: undefined, text: "undefined" },
        ].map(row => Object.assign(row, {
            formatted: row.text === undefined ? "k" : "<" + row.text + ">",
            message: row.text === undefined ? "fb" : tooShort.replace(/%s/g, row.text)
        }))
    }

    function test_outsideValues(data) {
        I18n.productCatalogs = { en: Object.assign({ "k": "<%1>" }, product.en) }
        compare(I18n.format("k", data.value), data.formatted)
        compare(I18n.message("validation.tooShort", { min: data.value }, "fb"), data.message)
        compare(I18n.message("validation.tooShort", withPlaceholders(data.value), "fb"), data.message,
                "a context with no prototype")
        verify(I18n.t(data.value) === data.value, "a key with no entry is its own text")
        const formattedKey = I18n.format(data.value)
        verify(data.text === undefined ? formattedKey === data.value : formattedKey === data.text)
        compare(I18n.message(data.value, null, "fb"), "fb")
    }

    // A context that cannot be read, or whose own text throws.
    function test_outsideContexts_data() {
        return [
            { tag: "throwing getter", context: { get min() { throw new Error("no") } }, text: "fb" },
            { tag: "throwing toString", context: { min: 3, toString() { throw new Error("no") } },
              text: "At least 3 characters, 3 or more ({max})" },
            { tag: "list holding itself", context: selfHolding(),
              text: "At least {min} characters, {min} or more ({max})" },
            { tag: "no prototype", context: withPlaceholders(4), text: "At least 4 characters, 4 or more ({max})" },
        ]
    }

    function test_outsideContexts(data) {
        I18n.productCatalogs = product
        compare(I18n.message("validation.tooShort", data.context, "fb"), data.text)
    }

    function test_lookup() {
        compare(I18n.lookup({ a: "x", b: "" }, "a"), "x")
        compare(I18n.lookup({ a: "x", b: "" }, "b"), "")
        compare(I18n.lookup({ a: "x" }, "c"), undefined)
        compare(I18n.lookup(null, "a"), undefined)
        compare(I18n.lookup(undefined, "a"), undefined)
    }

    // Keys every object inherits answer as missing keys do, from t, format,
    // message and lookup alike, with or without a product catalog.
    function test_inheritedNamesAreNoKeys_data() {
        return ["constructor", "toString", "valueOf", "hasOwnProperty", "__proto__", "isPrototypeOf"]
            .map(key => ({ tag: key, key: key }))
    }

    function test_inheritedNamesAreNoKeys(data) {
        for (const catalogs of [{}, product]) {
            I18n.productCatalogs = catalogs
            compare(I18n.t(data.key), data.key)
            compare(I18n.format(data.key, "a"), data.key)
            compare(I18n.message(data.key, { min: 1 }, "fallback"), "fallback")
            compare(I18n.lookup({ a: "x" }, data.key), undefined)
        }
        // A catalog's own entry of that name still answers.
        const own = {}
        Object.defineProperty(own, data.key, { value: "own text", enumerable: true })
        I18n.productCatalogs = { en: own }
        compare(I18n.t(data.key), "own text")
    }

    // A language code is a catalog key too: "constructor" finds no table and
    // falls through to English rather than into the members of a function.
    function test_inheritedNameAsLanguage() {
        I18n.forced = "constructor"
        compare(I18n.t("name"), "name")
        compare(I18n.t("length"), "length")
        compare(I18n.t("ui.code"), "Code")
    }

    function test_bindingsFollowLanguageAndCatalog() {
        const codeTitle = createTemporaryObject(codeTitleComponent, testCase)
        compare(codeTitle.text, "Code")
        I18n.select("ko")
        compare(codeTitle.text, "코드")
        I18n.productCatalogs = { ko: { "ui.code": "제품 코드" } }
        compare(codeTitle.text, "제품 코드")
        I18n.forced = "en"
        compare(codeTitle.text, "Code")
    }
}
