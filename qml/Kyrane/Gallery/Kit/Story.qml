import QtQuick
import "FeatureSnippet.js" as CodeFocus
import "private/StoryRules.js" as StoryRules

// The base of every gallery page: the samples it places, the arguments and
// control rows that drive them, the code text and the documentation. On a
// focused route it narrows all of these to one member.
Item {
    id: control

    property QtObject args: null
    property var controls: []
    property var code: null
    property var imports: []
    property string docs: ""
    property var feature: ({})
    property var apiReference: ({})
    readonly property string focusMember: control.feature && control.feature.member
                                          ? String(control.feature.member) : ""
    readonly property string focusGroup: control.feature && control.feature.group
                                         ? String(control.feature.group) : ""
    readonly property var focusDependencies: control.feature && control.feature.dependencies
                                             ? control.feature.dependencies : []
    property var featureTargets: []
    property var directValues: ({})
    property var controlErrors: ({})
    readonly property var visibleControls: control.routeControls()
    readonly property bool hasCanvas: contentArea.children.length > 0
    default property alias content: contentArea.data

    implicitWidth: contentArea.childrenRect.width
    implicitHeight: contentArea.childrenRect.height

    function includesFeature(member) {
        return StoryRules.includes(control.focusMember, control.focusDependencies, member)
    }

    function controlInfo(name) {
        const reference = control.apiReference
        return reference && reference[name] ? reference[name] : {}
    }

    function registersFeature(item, names) {
        const slots = {}
        const initialValues = {}
        const working = Object.assign({}, control.directValues)
        const onProperties = control.focusGroup === "properties"
        const context = control.feature && control.feature.contextProperties ? control.feature.contextProperties : []
        for (const name of names) {
            const value = item[name]
            initialValues[name] = value
            if (StoryRules.isSlotList(value)) {
                slots[name] = StoryRules.copyList(value)
                if (onProperties && !control.includesFeature(name)) {
                    item[name] = []
                    working[name] = { gallerySlot: false }
                }
            } else if (onProperties && !control.includesFeature(name) && context.indexOf(name) < 0) {
                const fallback = StoryRules.documentedDefault(control.controlInfo(name))
                if (fallback.ok) {
                    item[name] = fallback.value
                    working[name] = fallback.value
                }
            }
        }
        control.featureTargets = control.featureTargets.concat([
            { item: item, names: names, slots: slots, initialValues: initialValues }
        ])
        control.directValues = working
    }

    function routeControls() {
        const member = control.focusMember
        const source = StoryRules.orderedRows(control.controls, member, control.focusDependencies)
        if (member === "" || control.focusGroup !== "properties" || source.some(row => row.name === member))
            return source
        const target = StoryRules.firstTarget(control.featureTargets, member)
        if (!target)
            return source
        const info = control.controlInfo(member)
        const isSlot = Object.prototype.hasOwnProperty.call(target.slots, member)
        const type = StoryRules.directType(target.initialValues[member], info, isSlot)
        if (type === "")
            return source
        return [{
            name: member,
            label: isSlot ? member + " · " + I18n.t("ui.sampleSlot") : member,
            type: type,
            options: info.options ? info.options : [],
            direct: true,
            slot: isSlot
        }].concat(source)
    }

    function controlValue(row) {
        if (!row.direct)
            return control.args ? control.args[row.name] : undefined
        const target = StoryRules.firstTarget(control.featureTargets, row.name)
        if (!target)
            return undefined
        const value = target.item[row.name]
        if (row.slot)
            return !!value && value.length > 0
        return row.type === "json" ? StoryRules.jsonText(value) : value
    }

    function setControlValue(row, value) {
        let written = value
        if (row.type === "json") {
            const errors = Object.assign({}, control.controlErrors)
            // Edited text is data: parsed as JSON only, never evaluated.
            try {
                written = JSON.parse(String(value))
            } catch (error) {
                errors[row.name] = I18n.t("ui.invalidJson")
                control.controlErrors = errors
                return
            }
            delete errors[row.name]
            control.controlErrors = errors
        }
        if (!row.direct) {
            if (control.args)
                control.args[row.name] = written
            return
        }
        for (const target of control.featureTargets) {
            if (target.names.indexOf(row.name) < 0)
                continue
            target.item[row.name] = row.slot ? (written ? target.slots[row.name] : []) : written
        }
        const values = Object.assign({}, control.directValues)
        values[row.name] = row.slot ? { gallerySlot: !!written } : written
        control.directValues = values
    }

    function snippet() {
        const source = control.code
        let text = ""
        if (typeof source === "function") {
            const result = source()
            text = result === undefined || result === null ? "" : String(result)
        } else if (source !== undefined && source !== null && String(source) !== "") {
            text = String(source)
        }
        return CodeFocus.focus(text, control.feature, control.directValues)
    }

    // A shown JSON error reads in the gallery's language, as a page opened afresh would show it.
    Connections {
        id: errorTexts

        target: I18n

        function retext() {
            const errors = StoryRules.retexted(control.controlErrors, I18n.t("ui.invalidJson"))
            if (errors !== null)
                control.controlErrors = errors
        }
        function onLanguageChanged() { errorTexts.retext() }
        function onProductCatalogsChanged() { errorTexts.retext() }
    }

    Item {
        id: contentArea

        anchors.fill: parent
    }
}
