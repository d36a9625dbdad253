import QtQuick
import QtTest
import Kyrane.Gallery.Core

TestCase {
    name: "FeatureCatalog"

    CoreProduct { id: product }

    function records() {
        let all = []
        for (const id in FeatureCatalog.groups)
            all = all.concat(FeatureCatalog.groups[id])
        return all
    }

    function record(id) {
        return records().find(r => r.id === id)
    }

    function entry(id) {
        return product.catalogPages.find(e => e.id === id)
    }

    function test_sizes() {
        const keys = Object.keys(FeatureCatalog.groups)
        compare(keys.length, 127)
        const all = records()
        compare(all.length, 478)
        compare(all.filter(r => r.group === "properties").length, 207)
        compare(all.filter(r => r.group === "events").length, 101)
        compare(all.filter(r => r.group === "methods").length, 170)
        compare(all.filter(r => r.dependencies.length > 0).length, 72)
        compare(all.filter(r => Object.keys(r.setup).length > 0).length, 13)
        compare(all.filter(r => r.contextProperties.length > 0).length, 5)
        for (const key of keys)
            verify(entry(key) !== undefined, key + " is an authored page")
        compare(keys.filter(k => entry(k).group === "").length, 1)
    }

    function test_recordsPerComponent_data() {
        return [
            { tag: "Ribbon", component: "Ribbon", count: 5 },
            { tag: "Input", component: "Input", count: 21 },
            { tag: "Panel", component: "Panel", count: 36 },
            { tag: "Sparkline Chart", component: "Sparkline Chart", count: 35 },
            { tag: "Tree", component: "Tree", count: 22 },
            { tag: "Label", component: "Label", count: 4 },
            { tag: "Button Group", component: "Button Group", count: 0 },
            { tag: "Icon", component: "Icon", count: 0 }
        ]
    }

    function test_recordsPerComponent(data) {
        const focused = product.pages.filter(r => r.component === data.component && r.feature !== undefined)
        compare(focused.length, data.count)
    }

    function test_recordIds() {
        const ids = new Set()
        for (const id in FeatureCatalog.groups) {
            const list = FeatureCatalog.groups[id]
            const page = entry(id)
            const slug = id.split("/")[0]
            for (let i = 0; i < list.length; ++i) {
                const r = list[i]
                verify(!ids.has(r.id), r.id + " is unique")
                ids.add(r.id)
                if (i === 0 && page.group !== "")
                    compare(r.id, id)
                else
                    compare(r.id, slug + "/" + r.group + "/" + r.member)
                // Every record of a page shares one peers array.
                verify(r.peers === list[0].peers, r.id)
                verify(r.peers.indexOf(r.member) >= 0, r.id)
            }
        }
    }

    function test_records_data() {
        return [
            { tag: "radio size", id: "radio/properties/size", member: "size", group: "properties", title: "KyRadioButton.size", dependencies: [] },
            { tag: "progress getValue", id: "progress-bar/methods/getValue", member: "getValue", group: "methods", title: "getValue", dependencies: [] },
            { tag: "input setBlur", id: "input/methods/setBlur", member: "setBlur", group: "methods", title: "setBlur", dependencies: ["setFocus"] },
            { tag: "modeless setRestore", id: "modeless/methods/setRestore", member: "setRestore", group: "methods", title: "setRestore", dependencies: ["setMinimum", "setMaximum", "setOpen"] },
            { tag: "textarea counter", id: "textarea/counter", member: "counter", group: "properties", title: "counter", dependencies: ["max"] },
            { tag: "skeleton methods", id: "skeleton/methods", member: "stopAnimation", group: "methods", title: "stopAnimation", dependencies: ["resetAnimation"] },
            { tag: "global header tabs", id: "global-header/properties/tabs", member: "tabs", group: "properties", title: "tabs", dependencies: ["width"] },
            { tag: "sparkline values", id: "sparkline-chart/properties/values", member: "values", group: "properties", title: "values", dependencies: [] }
        ]
    }

    function test_records(data) {
        const r = record(data.id)
        verify(r !== undefined, data.id)
        compare(r.member, data.member)
        compare(r.group, data.group)
        compare(r.title, data.title)
        compare(r.dependencies, data.dependencies)
    }

    function test_peers() {
        compare(record("sparkline-chart/properties/values").peers.slice(-4), ["type", "stream", "animated", "streamDuration"])
        compare(record("sparkline-chart/properties/values").peers.length, 24)
        compare(record("input-number/range").peers, ["min", "max", "step"])
        compare(record("file-upload/methods").peers, ["open", "addFiles", "removeFile", "clear", "getFiles", "getFile", "reportValidity"])
    }

    function test_setup_data() {
        return [
            { tag: "emptyText", id: "sparkline-chart/properties/emptyText", setup: { values: "[]" }, keys: ["values"] },
            { tag: "unpinnedIcon", id: "panel/properties/unpinnedIcon", setup: { pinned: false }, keys: ["pinned"] },
            { tag: "stream", id: "sparkline-chart/stream", setup: { stream: true, animated: false }, keys: ["stream", "animated"] },
            { tag: "timeInterval", id: "sparkline-chart/properties/timeInterval",
              setup: { stream: true, animated: true, streamDuration: 1000, timeInterval: 1500 },
              keys: ["stream", "animated", "streamDuration", "timeInterval"] },
            { tag: "none", id: "button/methods/setClick", setup: {}, keys: [] }
        ]
    }

    function test_setup(data) {
        const r = record(data.id)
        compare(r.setup, data.setup)
        compare(Object.keys(r.setup), data.keys, "written in this key order")
    }

    function test_contextProperties() {
        for (const id of ["ribbon/images", "ribbon/properties/imageWidth", "ribbon/properties/imageHeight",
                          "ribbon/properties/imageFillMode", "ribbon/properties/disabled"])
            compare(record(id).contextProperties, ["imageSource", "imageWidth", "imageHeight", "imageFillMode"], id)
        compare(record("button/methods").contextProperties, [])
    }

    function test_expandKeepsEntriesWithoutRecords() {
        const input = [entry("button/overview"), entry("guide/usage"), entry("tooltip/position")]
        const routes = FeatureCatalog.expand(input)
        compare(routes.length, 3)
        for (let i = 0; i < 3; ++i)
            verify(routes[i] === input[i], "the very entry object")
    }

    function test_expandMethodsPage() {
        const page = entry("button/methods")
        const routes = FeatureCatalog.expand([page])
        compare(routes.map(r => r.id), ["button/methods", "button/methods/setBlur", "button/methods/setClick"])
        compare(routes.map(r => r.feature.member), ["setFocus", "setBlur", "setClick"])
        for (const route of routes) {
            compare(route.source, "button/ButtonMethods.qml")
            compare(route.descriptionKey, "case.button.methods.description")
            compare(route.kind, "case")
            compare(route.category, "inputs")
            compare(route.component, "Button")
            compare(route.group, "methods")
            compare(route.golden, false)
            verify("titleKey" in route)
            compare(route.titleKey, undefined)
            verify(route.feature === FeatureCatalog.groups["button/methods"][routes.indexOf(route)], "record shared")
        }
        compare(routes[1].dependencies, undefined)
        compare(routes[1].feature.dependencies, ["setFocus"])
        compare(routes[2].title, "setClick")
        // The authored entry is untouched.
        compare(page.id, "button/methods")
        verify(page.feature === undefined)
        compare(page.title, "setFocus · setBlur · setClick")
    }

    function test_expandPageWithTitleKey() {
        const routes = FeatureCatalog.expand([entry("ribbon/images")])
        compare(routes.length, 5)
        compare(routes[0].title, "imageSource")
        compare(routes[0].titleKey, undefined)
        compare(routes[4].id, "ribbon/properties/disabled")
    }

    function test_expandSparklineOverview() {
        const overview = entry("sparkline-chart/overview")
        const routes = FeatureCatalog.expand([overview])
        compare(routes.length, 21)
        verify(routes[0] === overview)
        compare(routes[1].id, "sparkline-chart/properties/values")
        compare(routes[1].group, "properties")
        compare(routes[20].id, "sparkline-chart/properties/showTooltip")
    }

    function test_expandProgressEvents() {
        const routes = FeatureCatalog.expand([entry("progress-bar/events")])
        compare(routes.map(r => r.id), ["progress-bar/events", "progress-bar/methods/getValue"])
        compare(routes.map(r => r.group), ["events", "methods"])
    }

    function test_expandWholeTable() {
        const routes = FeatureCatalog.expand(product.catalogPages)
        compare(routes.length, 650)
        compare(routes.filter(r => r.feature !== undefined).length, 478)
        compare(routes.filter(r => r.feature === undefined && r.kind === "case").length, 165)
        compare(product.catalogPages.length, 298, "the argument is not changed")
    }

    function test_referenceFallbacks_data() {
        return [
            { tag: "fr falls back to en", language: "fr", expected: "en" },
            { tag: "empty language", language: "", expected: "en" },
            { tag: "ko", language: "ko", expected: "ko" }
        ]
    }

    function test_referenceFallbacks(data) {
        verify(FeatureCatalog.referenceFor("Button", data.language) === FeatureCatalog.references.Button[data.expected])
    }

    function test_buttonReference() {
        const rows = FeatureCatalog.referenceFor("Button", "en")
        compare(rows.source.type, "url")
        compare(rows.source.signature, "`icon.source`")
        verify(rows.icon !== undefined)
        verify(!("signature" in rows.icon))
        compare(rows.icon.description, "Selects a bundled glyph for icon.source; none removes it.")
        compare(rows.size.options, ["small", "medium", "large"])
        compare(rows.size.defaultValue, "`\"medium\"`")
        compare(rows.clicked.type, "")
        compare(rows.clicked.defaultValue, "")
        compare(rows.setFocus.signature, "`setFocus()`")
        compare(Object.keys(FeatureCatalog.referenceFor("Button", "ko")), Object.keys(rows))
    }
}
