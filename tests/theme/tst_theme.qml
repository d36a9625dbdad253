import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme

TestCase {
    id: testCase
    name: "Theme"

    // The singleton object itself: a bare type name cannot be enumerated.
    readonly property QtObject foundation: Foundation

    // Reads the member names of a token object: its properties minus the
    // QObject plumbing and the family's `semantic`.
    function tokenNames(object) {
        const names = []
        for (const key in object) {
            if (key === "objectName" || key === "semantic" || typeof object[key] === "function")
                continue
            names.push(key)
        }
        return names
    }

    function text(value) {
        return String(value).toLowerCase()
    }

    function cleanup() {
        Theme.scheme = "light"
    }

    SignalSpy { id: schemeSpy; target: Theme; signalName: "schemeChanged" }
    SignalSpy { id: darkSpy; target: Theme; signalName: "darkChanged" }
    SignalSpy { id: semanticSpy; target: Theme; signalName: "semanticChanged" }

    function test_scheme_data() {
        return [
            { tag: "dark", scheme: "dark", dark: true },
            { tag: "Dark", scheme: "Dark", dark: false },
            { tag: "DARK", scheme: "DARK", dark: false },
            { tag: "empty", scheme: "", dark: false },
            { tag: "light", scheme: "light", dark: false },
            { tag: "other word", scheme: "night", dark: false },
        ]
    }

    function test_scheme(data) {
        Theme.scheme = data.scheme
        compare(Theme.dark, data.dark)
        verify(Theme.semantic === (data.dark ? Theme.darkTokens : Theme.lightTokens))
        compare(text(Theme.semantic.textDefault), data.dark ? "#f0ffffff" : "#db000000")
    }

    function test_switchBackGivesTheSameTables() {
        const light = Theme.lightTokens
        const dark = Theme.darkTokens
        const family = Theme.button
        Theme.scheme = "dark"
        compare(text(Theme.button.primaryBackgroundEnabled), "#7e45af")
        Theme.scheme = "light"
        verify(Theme.semantic === light)
        verify(Theme.darkTokens === dark)
        verify(Theme.button === family)
        compare(text(Theme.button.primaryBackgroundEnabled), "#5a2a82")
    }

    function test_notifications() {
        schemeSpy.clear(); darkSpy.clear(); semanticSpy.clear()
        Theme.scheme = "light"
        compare(schemeSpy.count, 0, "writing the current value notifies nothing")
        Theme.scheme = "Light"
        compare(schemeSpy.count, 1)
        compare(darkSpy.count, 0, "only a move to or from \"dark\" changes the tables")
        compare(semanticSpy.count, 0)
        Theme.scheme = "dark"
        compare(darkSpy.count, 1)
        compare(semanticSpy.count, 1)
    }

    function test_foundationIgnoresScheme() {
        const before = tokenNames(foundation).map(function(name) { return String(foundation[name]) })
        Theme.scheme = "dark"
        const after = tokenNames(foundation).map(function(name) { return String(foundation[name]) })
        compare(after, before)
    }

    function test_foundation_data() {
        return [
            { tag: "ramp", name: "colorRed50", value: "#fcebea" },
            { tag: "brand", name: "colorPurple500", value: "#5a2a82" },
            { tag: "uneven gray", name: "colorLightgray500", value: "#b3b4b3" },
            { tag: "alpha first", name: "colorBlackAlpha58", value: "#94000000" },
            { tag: "halves up, purple", name: "colorPurpleAlpha30", value: "#4d5a2a82" },
            { tag: "halves up, white", name: "colorWhiteAlpha70", value: "#b3ffffff" },
            { tag: "bound colour", name: "backgroundSpinner", value: "#e0ffffff" },
            { tag: "opacity", name: "opacity05", value: 0.3 },
            { tag: "height", name: "componentMedium", value: 32 },
            { tag: "header", name: "headerMedium", value: 44 },
            { tag: "spacing", name: "spacing2xsmall", value: 6 },
            { tag: "irregular rem", name: "spacing2xsmallRem", value: "0.4rem" },
            { tag: "rem", name: "spacingSmallRem", value: "0.75rem" },
            { tag: "full radius", name: "borderRadiusFull", value: 9999 },
            { tag: "full radius rem", name: "borderRadiusFullRem", value: "624.9375rem" },
            { tag: "no radius rem", name: "borderRadiusNoneRem", value: "0rem" },
            { tag: "modeless level", name: "zIndexModeless", value: 500 },
            { tag: "toast level", name: "zIndexToast", value: 900 },
            { tag: "bound duration", name: "collapseTransitionDuration", value: 300 },
            { tag: "timing", name: "collapseTransitionTiming", value: "ease-in-out" },
            { tag: "shorthand", name: "borderSmall", value: "1px solid" },
            { tag: "web spelling", name: "borderTransrate", value: "translate" },
        ]
    }

    function test_foundation(data) {
        const value = Foundation[data.name]
        if (typeof data.value === "number")
            compare(value, data.value)
        else
            compare(text(value), data.value)
    }

    function test_foundationIsReadOnly() {
        let refused = false
        try {
            Foundation.spacingSmall = 99
        } catch (e) {
            refused = true
        }
        verify(refused)
        compare(Foundation.spacingSmall, 12)
        fuzzyCompare(Foundation.colorBlackAlpha58.a, 0x94 / 255, 0.001)
        compare(Foundation.borderTranslate, undefined)
    }

    function test_semantic_data() {
        return [
            { tag: "text", role: "textDefault", light: "#db000000", dark: "#f0ffffff" },
            { tag: "background", role: "backgroundDefault", light: "#ffffff", dark: "#242424" },
            { tag: "bold is opaque", role: "textBold", light: "#000000", dark: "#ffffff" },
            { tag: "focus follows brand border", role: "focusOutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "required follows error text", role: "_required", light: "#c1251b", dark: "#f3b1ad" },
            { tag: "backdrop", role: "backdropBackground", light: "#94000000", dark: "#8fffffff" },
            { tag: "header shadow", role: "headerShadow", light: "0px 1px 2px #3d000000", dark: "0px 1px 2px #6b6b6b" },
            { tag: "box shadow", role: "boxShadow", light: "2px 2px 8px #3d000000", dark: "2px 2px 8px #6b6b6b" },
            { tag: "switch shadow", role: "switchShadow", light: "0px 2px 4px #3d000000", dark: "0px 2px 4px #6b6b6b" },
            { tag: "text shadow", role: "textShadow", light: "0px 0px 2px #ffffff", dark: "0px 0px 2px #000000" },
            { tag: "category keeps its colour", role: "backgroundCategoryBlueDefault", light: "#3d99f5", dark: "#3d99f5" },
            { tag: "warning contrast is yellow", role: "backgroundWarningContrastBold", light: "#e3a002", dark: "#fed476" },
            { tag: "warning default is orange", role: "backgroundWarningDefault", light: "#fcf2e9", dark: "#5c300c" },
            { tag: "yellow icon one step darker", role: "iconExtendedYellowBold", light: "#a67301", dark: "#fee2a3" },
            { tag: "yellow text one step darker", role: "textExtendedYellowBold", light: "#6f4d01", dark: "#fff1d1" },
            { tag: "teal icon", role: "iconExtendedTealBold", light: "#1b6b6b", dark: "#92e3e3" },
            { tag: "gray icon rows", role: "iconExtendedDarkgrayBold", light: "#505867", dark: "#b0b7c4" },
            { tag: "gray text rows", role: "textExtendedLightgrayDefault", light: "#8f8f8f", dark: "#d1d1d1" },
            { tag: "purple border", role: "borderExtendedPurpleDefault", light: "#c9afde", dark: "#4a2a66" },
            { tag: "purple icon", role: "iconExtendedPurpleBold", light: "#4a2a66", dark: "#f5f0f9" },
            { tag: "red icon", role: "iconExtendedRedDefault", light: "#e23b31", dark: "#f3b1ad" },
            { tag: "brand contrast", role: "backgroundBrandContrastDefault", light: "#5a2a82", dark: "#7e45af" },
            { tag: "brand subtlest border", role: "borderBrandSubtlest", light: "#dfd0ec", dark: "#7e45af" },
            { tag: "information contrast", role: "backgroundInformationContrastBold", light: "#064788", dark: "#3d99f5" },
        ]
    }

    function test_semantic(data) {
        compare(text(Theme.semantic[data.role]), data.light)
        compare(text(Theme.darkTokens[data.role]), data.dark, "the dark table reads dark in any scheme")
        Theme.scheme = "dark"
        compare(text(Theme.semantic[data.role]), data.dark)
        compare(text(Theme.lightTokens[data.role]), data.light)
    }

    function test_darkOverridesEveryRoleButSixteen() {
        const same = []
        const roles = tokenNames(Theme.lightTokens)
        compare(roles.length, 182)
        for (const role of roles) {
            if (text(Theme.lightTokens[role]) === text(Theme.darkTokens[role]))
                same.push(role)
        }
        // Only the eleven category backgrounds keep their colour.
        compare(same.length, 11, same.join(", "))
        for (const role of same)
            verify(/^backgroundCategory\w+Default$/.test(role), role)
    }

    function test_family_data() {
        return [
            { tag: "autocomplete.inputBackgroundEnabled", family: "autocomplete", token: "inputBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "autocomplete.inputlistcontainerBackgroundEnabled", family: "autocomplete", token: "inputlistcontainerBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "autocomplete.menuitemDefaultBackgroundSelected", family: "autocomplete", token: "menuitemDefaultBackgroundSelected", light: "#f5f0f9", dark: "#251533" },
            { tag: "avatar.blueBackgroundEnabled", family: "avatar", token: "blueBackgroundEnabled", light: "#3d99f5", dark: "#3d99f5" },
            { tag: "avatar.yellowTextEnabled", family: "avatar", token: "yellowTextEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "avatar.greenIconEnabled", family: "avatar", token: "greenIconEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "backdrop.backgroundEnabled", family: "backdrop", token: "backgroundEnabled", light: "#14161a", dark: "#ffffff" },
            { tag: "backdrop.backgroundEnabled", family: "backdrop", token: "backgroundEnabled", light: "#14161a", dark: "#ffffff" },
            { tag: "badge.errorBackgroundEnabled", family: "badge", token: "errorBackgroundEnabled", light: "#e23b31", dark: "#e8625a" },
            { tag: "badge.warningTextEnabled", family: "badge", token: "warningTextEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "badge.neutralIconEnabled", family: "badge", token: "neutralIconEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "banner.errorBackgroundEnabled", family: "banner", token: "errorBackgroundEnabled", light: "#fcebea", dark: "#300907" },
            { tag: "banner.closeableIconHover", family: "banner", token: "closeableIconHover", light: "#000000", dark: "#ffffff" },
            { tag: "banner.errorIconEnabled", family: "banner", token: "errorIconEnabled", light: "#c1251b", dark: "#f9d8d6" },
            { tag: "breadcrumb.currentDefaultTextEnabled", family: "breadcrumb", token: "currentDefaultTextEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "breadcrumb.previousWithicondropdownIconFocus", family: "breadcrumb", token: "previousWithicondropdownIconFocus", light: "#db000000", dark: "#f0ffffff" },
            { tag: "breadcrumb.currentWithicondropdownFocusoutline", family: "breadcrumb", token: "currentWithicondropdownFocusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "buttonGroup.buttongroupDefaultBorderEnabled", family: "buttonGroup", token: "buttongroupDefaultBorderEnabled", light: "#3d000000", dark: "#6b6b6b" },
            { tag: "buttonGroup.buttongroupSecondaryBorderEnabled", family: "buttonGroup", token: "buttongroupSecondaryBorderEnabled", light: "#dfd0ec", dark: "#7e45af" },
            { tag: "buttonGroup.buttongroupPrimaryBorderEnabled", family: "buttonGroup", token: "buttongroupPrimaryBorderEnabled", light: "#5a2a82", dark: "#c9afde" },
            { tag: "button.borderlessBackgroundHover", family: "button", token: "borderlessBackgroundHover", light: "#f7f7f7", dark: "#484848" },
            { tag: "button.secondaryFocusOutline", family: "button", token: "secondaryFocusOutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "button.primaryIconActive", family: "button", token: "primaryIconActive", light: "#ffffff", dark: "#000000" },
            { tag: "card.bodyBorderEnabled", family: "card", token: "bodyBorderEnabled", light: "#1f000000", dark: "#47ffffff" },
            { tag: "card.headerTextEnabled", family: "card", token: "headerTextEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "card.headerBorderEnabled", family: "card", token: "headerBorderEnabled", light: "#1f000000", dark: "#47ffffff" },
            { tag: "checkbox.checkedBackgroundEnabled", family: "checkbox", token: "checkedBackgroundEnabled", light: "#5a2a82", dark: "#7e45af" },
            { tag: "checkbox.uncheckedFocusoutline", family: "checkbox", token: "uncheckedFocusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "checkbox.checkedBorderEnabled", family: "checkbox", token: "checkedBorderEnabled", light: "#5a2a82", dark: "#c9afde" },
            { tag: "collapse.defaultFocusoutline", family: "collapse", token: "defaultFocusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "collapse.ghostHeaderTextDisabled", family: "collapse", token: "ghostHeaderTextDisabled", light: "#3d000000", dark: "#47ffffff" },
            { tag: "collapse.ghostHeaderTextFocus", family: "collapse", token: "ghostHeaderTextFocus", light: "#db000000", dark: "#f0ffffff" },
            { tag: "colorpicker.colorPickerTriggerContainerBackgroundEnabled", family: "colorpicker", token: "colorPickerTriggerContainerBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "colorpicker.colorPickerFocusoutline", family: "colorpicker", token: "colorPickerFocusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "colorpicker.colorPickerTriggerContainerBorderFocus", family: "colorpicker", token: "colorPickerTriggerContainerBorderFocus", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "datepicker.dateTimePickerInputFieldBackgroundEnabled", family: "datepicker", token: "dateTimePickerInputFieldBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "datepicker.dateTimePickerInputFieldTextDisabled4", family: "datepicker", token: "dateTimePickerInputFieldTextDisabled4", light: "#3d000000", dark: "#47ffffff" },
            { tag: "datepicker.dateTimePickerInputFieldBackgroundDisabled", family: "datepicker", token: "dateTimePickerInputFieldBackgroundDisabled", light: "#08000000", dark: "#24ffffff" },
            { tag: "divider.horizontalBorderEnabled", family: "divider", token: "horizontalBorderEnabled", light: "#1f000000", dark: "#47ffffff" },
            { tag: "divider.verticalBorderEnabled", family: "divider", token: "verticalBorderEnabled", light: "#1f000000", dark: "#47ffffff" },
            { tag: "drawer.contentBackgroundEnabled", family: "drawer", token: "contentBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "drawer.headerTextEnabled", family: "drawer", token: "headerTextEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "drawer.contentTextEnabled", family: "drawer", token: "contentTextEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "dropdown.borderlessBorderFocused", family: "dropdown", token: "borderlessBorderFocused", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "dropdown.defaultTextDisabled", family: "dropdown", token: "defaultTextDisabled", light: "#3d000000", dark: "#47ffffff" },
            { tag: "dropdown.defaultBackgroundActive", family: "dropdown", token: "defaultBackgroundActive", light: "#ffffff", dark: "#242424" },
            { tag: "editor.codeViewerBg", family: "editor", token: "codeViewerBg", light: "#ffffff", dark: "#242424" },
            { tag: "editor.codeScriptTokenIdentifier", family: "editor", token: "codeScriptTokenIdentifier", light: "inherit", dark: "inherit" },
            { tag: "editor.codeScriptLineHighlightBg", family: "editor", token: "codeScriptLineHighlightBg", light: "#f5f0f9", dark: "#251533" },
            { tag: "empty.defaultIconEnabled", family: "empty", token: "defaultIconEnabled", light: "#3d000000", dark: "#47ffffff" },
            { tag: "empty.defaultTextEnabled", family: "empty", token: "defaultTextEnabled", light: "#94000000", dark: "#8fffffff" },
            { tag: "flex.containerBorderEnabled", family: "flex", token: "containerBorderEnabled", light: "#c2c2c2", dark: "#b3b4b3" },
            { tag: "flex.itemBackgroundEnabled", family: "flex", token: "itemBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "globalHeader.globalheaderDefaultAccountContainerBackgroundEnabledEnabled", family: "globalHeader", token: "globalheaderDefaultAccountContainerBackgroundEnabledEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "globalHeader.globalheaderDefaultTitleTextEnabled", family: "globalHeader", token: "globalheaderDefaultTitleTextEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "globalHeader.globalheaderDefaultAccountUseridTextEnabled", family: "globalHeader", token: "globalheaderDefaultAccountUseridTextEnabled", light: "#94000000", dark: "#8fffffff" },
            { tag: "inlineMessage.inlinemessageErrorBackgroundEnabled", family: "inlineMessage", token: "inlinemessageErrorBackgroundEnabled", light: "#fcebea", dark: "#60120e" },
            { tag: "inlineMessage.inlinemessageWarningTextEnabled", family: "inlineMessage", token: "inlinemessageWarningTextEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "inlineMessage.inlinemessageInformationalBackgroundEnabled", family: "inlineMessage", token: "inlinemessageInformationalBackgroundEnabled", light: "#e7f2fe", dark: "#031930" },
            { tag: "inputNumber.inputnumberFormFieldBackgroundEnabled", family: "inputNumber", token: "inputnumberFormFieldBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "inputNumber.inputnumberLabelTitleDisabled", family: "inputNumber", token: "inputnumberLabelTitleDisabled", light: "#70000000", dark: "#6bffffff" },
            { tag: "inputNumber.inputnumberFormFieldBackgroundWarning", family: "inputNumber", token: "inputnumberFormFieldBackgroundWarning", light: "#ffffff", dark: "#242424" },
            { tag: "input.formFieldBackgroundEnabled", family: "input", token: "formFieldBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "input.labelTitleDisabled", family: "input", token: "labelTitleDisabled", light: "#70000000", dark: "#6bffffff" },
            { tag: "input.formFieldTextWarning", family: "input", token: "formFieldTextWarning", light: "#db000000", dark: "#f0ffffff" },
            { tag: "menu.menuitemDefaultBackgroundHover", family: "menu", token: "menuitemDefaultBackgroundHover", light: "#f7f7f7", dark: "#484848" },
            { tag: "menu.menuitemMenuiconIconActive", family: "menu", token: "menuitemMenuiconIconActive", light: "#db000000", dark: "#f0ffffff" },
            { tag: "menu.menuitemIconDisabled", family: "menu", token: "menuitemIconDisabled", light: "#3d000000", dark: "#47ffffff" },
            { tag: "modal.contentBackgroundEnabled", family: "modal", token: "contentBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "modal.headerTextEnabled", family: "modal", token: "headerTextEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "modal.contentTextEnabled", family: "modal", token: "contentTextEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "modeless.containerBorderEnabled", family: "modeless", token: "containerBorderEnabled", light: "#c2c2c2", dark: "#b3b4b3" },
            { tag: "modeless.headerTextEnabled", family: "modeless", token: "headerTextEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "modeless.headerIconHover", family: "modeless", token: "headerIconHover", light: "#7e45af", dark: "#c9afde" },
            { tag: "nav.focusoutline", family: "nav", token: "focusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "nav.submenuTextEnabled", family: "nav", token: "submenuTextEnabled", light: "#70000000", dark: "#6bffffff" },
            { tag: "nav.parentBorderActive", family: "nav", token: "parentBorderActive", light: "#5a2a82", dark: "#c9afde" },
            { tag: "pagination.indexActiveBackgroundEnabled", family: "pagination", token: "indexActiveBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "pagination.totalTextDisabled", family: "pagination", token: "totalTextDisabled", light: "#3d000000", dark: "#47ffffff" },
            { tag: "pagination.indexInactiveTextEnabled", family: "pagination", token: "indexInactiveTextEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "popconfirm.backgroundEnabled", family: "popconfirm", token: "backgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "popconfirm.textEnabled", family: "popconfirm", token: "textEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "popconfirm.iconEnabled", family: "popconfirm", token: "iconEnabled", light: "#e3a002", dark: "#fed476" },
            { tag: "popover.backgroundEnabled", family: "popover", token: "backgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "popover.textEnabled", family: "popover", token: "textEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "progressCircular.progressCircluarCompleteBorderEnabled", family: "progressCircular", token: "progressCircluarCompleteBorderEnabled", light: "#30ab61", dark: "#26874d" },
            { tag: "progressCircular.progressCircluarInprogressBorderEnabled", family: "progressCircular", token: "progressCircluarInprogressBorderEnabled", light: "#3d99f5", dark: "#0081fe" },
            { tag: "progressCircular.progressCircluarInitialInnerTextEnabled", family: "progressCircular", token: "progressCircluarInitialInnerTextEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "progress.lineCompletedBarBackgroundEnabled", family: "progress", token: "lineCompletedBarBackgroundEnabled", light: "#30ab61", dark: "#26874d" },
            { tag: "progress.linePausedInnerTextEnabled", family: "progress", token: "linePausedInnerTextEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "progress.lineInprogressInnerTextEnabled", family: "progress", token: "lineInprogressInnerTextEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "radioButton.radiobuttonOutlinedCheckedBackgroundEnabled", family: "radioButton", token: "radiobuttonOutlinedCheckedBackgroundEnabled", light: "#f5f0f9", dark: "#251533" },
            { tag: "radioButton.radiobuttonSolidUncheckedFocusoutline", family: "radioButton", token: "radiobuttonSolidUncheckedFocusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "radioButton.radiobuttonOutlinedCheckedBorderFocus", family: "radioButton", token: "radiobuttonOutlinedCheckedBorderFocus", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "radio.focusoutline", family: "radio", token: "focusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "radio.solidTextDisabled", family: "radio", token: "solidTextDisabled", light: "#3d000000", dark: "#47ffffff" },
            { tag: "radio.defaultBorderReadonly", family: "radio", token: "defaultBorderReadonly", light: "#1f000000", dark: "#47ffffff" },
            { tag: "select.clearableBackgroundEnabled", family: "select", token: "clearableBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "select.formFocusoutline", family: "select", token: "formFocusoutline", light: "#4a2a66", dark: "#dfd0ec" },
            { tag: "select.clearableBorderHover", family: "select", token: "clearableBorderHover", light: "#7e45af", dark: "#9e72c4" },
            { tag: "skeleton.backgroundEnabled", family: "skeleton", token: "backgroundEnabled", light: "#c2c2c2", dark: "#b3b4b3" },
            { tag: "skeleton.borderDisabled", family: "skeleton", token: "borderDisabled", light: "#1f000000", dark: "#47ffffff" },
            { tag: "skeleton.backgroundDisabled", family: "skeleton", token: "backgroundDisabled", light: "#08000000", dark: "#24ffffff" },
            { tag: "slider.handleBackgroundEnabled", family: "slider", token: "handleBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "slider.trackBackgroundReadonly", family: "slider", token: "trackBackgroundReadonly", light: "#c2c2c2", dark: "#b3b4b3" },
            { tag: "slider.markBackgroundEnabled", family: "slider", token: "markBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "spinner.background", family: "spinner", token: "background", light: "#ffffff", dark: "#242424" },
            { tag: "spinner.text", family: "spinner", token: "text", light: "#94000000", dark: "#8fffffff" },
            { tag: "spinner.icon", family: "spinner", token: "icon", light: "#5a2a82", dark: "#dfd0ec" },
            { tag: "splitPanel.splitpanelBackgroundDisabled", family: "splitPanel", token: "splitpanelBackgroundDisabled", light: "#08000000", dark: "#24ffffff" },
            { tag: "splitPanel.splitpanelTextEnabled", family: "splitPanel", token: "splitpanelTextEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "splitPanel.splitpanelBackgroundEnabled", family: "splitPanel", token: "splitpanelBackgroundEnabled", light: "#e1e1e1", dark: "#6b6b6b" },
            { tag: "steps.currentIconBackgroundEnabled", family: "steps", token: "currentIconBackgroundEnabled", light: "#5a2a82", dark: "#7e45af" },
            { tag: "steps.disabledTailBorderEnabled", family: "steps", token: "disabledTailBorderEnabled", light: "#1f000000", dark: "#47ffffff" },
            { tag: "steps.disabledTitleTextEnabled", family: "steps", token: "disabledTitleTextEnabled", light: "#3d000000", dark: "#47ffffff" },
            { tag: "switchFamily.checkedBackgroundEnabled", family: "switchFamily", token: "checkedBackgroundEnabled", light: "#5a2a82", dark: "#7e45af" },
            { tag: "switchFamily.uncheckedFocusoutline", family: "switchFamily", token: "uncheckedFocusoutline", light: "#4a2a66", dark: "#9e72c4" },
            { tag: "switchFamily.checkedIconEnabled", family: "switchFamily", token: "checkedIconEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "tabs.cardAddBackgroundEnabled", family: "tabs", token: "cardAddBackgroundEnabled", light: "#f7f7f7", dark: "#484848" },
            { tag: "tabs.overflowIconEnabled", family: "tabs", token: "overflowIconEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "tabs.lineListTextEnabled", family: "tabs", token: "lineListTextEnabled", light: "#db000000", dark: "#f0ffffff" },
            { tag: "tag.blueBackgroundEnabled", family: "tag", token: "blueBackgroundEnabled", light: "#e7f2fe", dark: "#031930" },
            { tag: "tag.selectableUnselectedTextHover", family: "tag", token: "selectableUnselectedTextHover", light: "#5a2a82", dark: "#dfd0ec" },
            { tag: "tag.redBackgroundEnabled", family: "tag", token: "redBackgroundEnabled", light: "#fcebea", dark: "#300907" },
            { tag: "textarea.formFieldBackgroundEnabled", family: "textarea", token: "formFieldBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "textarea.labelTitleDisabled", family: "textarea", token: "labelTitleDisabled", light: "#70000000", dark: "#6bffffff" },
            { tag: "textarea.formCursorIconEnabled", family: "textarea", token: "formCursorIconEnabled", light: "#000000", dark: "#ffffff" },
            { tag: "toast.errorBackgroundEnabled", family: "toast", token: "errorBackgroundEnabled", light: "#fcebea", dark: "#300907" },
            { tag: "toast.timestampTextEnabled", family: "toast", token: "timestampTextEnabled", light: "#94000000", dark: "#8fffffff" },
            { tag: "toast.informationalIconEnabled", family: "toast", token: "informationalIconEnabled", light: "#0a66c2", dark: "#9eccfa" },
            { tag: "tooltip.backgroundEnabled", family: "tooltip", token: "backgroundEnabled", light: "#14161a", dark: "#ffffff" },
            { tag: "tooltip.textEnabled", family: "tooltip", token: "textEnabled", light: "#ffffff", dark: "#000000" },
            { tag: "treeSelect.treeselectBackgroundEnabled", family: "treeSelect", token: "treeselectBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "treeSelect.treeselectBackgroundEnabled", family: "treeSelect", token: "treeselectBackgroundEnabled", light: "#ffffff", dark: "#242424" },
            { tag: "tree.itemBackgroundHover", family: "tree", token: "itemBackgroundHover", light: "#f7f7f7", dark: "#484848" },
            { tag: "tree.loadingIconEnabled", family: "tree", token: "loadingIconEnabled", light: "#5a2a82", dark: "#dfd0ec" },
            { tag: "tree.itemIconHover", family: "tree", token: "itemIconHover", light: "#db000000", dark: "#f0ffffff" },
        ]
    }

    function test_family(data) {
        compare(text(Theme[data.family][data.token]), data.light)
        Theme.scheme = "dark"
        compare(text(Theme[data.family][data.token]), data.dark)
    }

    function test_familyCount_data() {
        return [
            { tag: "autocomplete", family: "autocomplete", count: 40 },
            { tag: "avatar", family: "avatar", count: 44 },
            { tag: "backdrop", family: "backdrop", count: 1 },
            { tag: "badge", family: "badge", count: 15 },
            { tag: "banner", family: "banner", count: 22 },
            { tag: "breadcrumb", family: "breadcrumb", count: 34 },
            { tag: "buttonGroup", family: "buttonGroup", count: 3 },
            { tag: "button", family: "button", count: 78 },
            { tag: "card", family: "card", count: 8 },
            { tag: "checkbox", family: "checkbox", count: 54 },
            { tag: "collapse", family: "collapse", count: 35 },
            { tag: "colorpicker", family: "colorpicker", count: 25 },
            { tag: "datepicker", family: "datepicker", count: 44 },
            { tag: "divider", family: "divider", count: 2 },
            { tag: "drawer", family: "drawer", count: 8 },
            { tag: "dropdown", family: "dropdown", count: 31 },
            { tag: "empty", family: "empty", count: 2 },
            { tag: "flex", family: "flex", count: 2 },
            { tag: "globalHeader", family: "globalHeader", count: 6 },
            { tag: "inlineMessage", family: "inlineMessage", count: 16 },
            { tag: "inputNumber", family: "inputNumber", count: 42 },
            { tag: "input", family: "input", count: 61 },
            { tag: "menu", family: "menu", count: 18 },
            { tag: "modal", family: "modal", count: 9 },
            { tag: "modeless", family: "modeless", count: 9 },
            { tag: "nav", family: "nav", count: 18 },
            { tag: "pagination", family: "pagination", count: 61 },
            { tag: "popconfirm", family: "popconfirm", count: 3 },
            { tag: "popover", family: "popover", count: 2 },
            { tag: "progressCircular", family: "progressCircular", count: 7 },
            { tag: "progress", family: "progress", count: 18 },
            { tag: "radioButton", family: "radioButton", count: 84 },
            { tag: "radio", family: "radio", count: 26 },
            { tag: "select", family: "select", count: 45 },
            { tag: "skeleton", family: "skeleton", count: 4 },
            { tag: "slider", family: "slider", count: 25 },
            { tag: "spinner", family: "spinner", count: 3 },
            { tag: "splitPanel", family: "splitPanel", count: 4 },
            { tag: "steps", family: "steps", count: 38 },
            { tag: "switchFamily", family: "switchFamily", count: 46 },
            { tag: "tabs", family: "tabs", count: 45 },
            { tag: "tag", family: "tag", count: 115 },
            { tag: "textarea", family: "textarea", count: 45 },
            { tag: "toast", family: "toast", count: 23 },
            { tag: "tooltip", family: "tooltip", count: 2 },
            { tag: "treeSelect", family: "treeSelect", count: 1 },
            { tag: "tree", family: "tree", count: 20 },
            { tag: "editor", family: "editor", count: 31 },
        ]
    }

    function test_familyCount(data) {
        compare(tokenNames(Theme[data.family]).length, data.count)
        verify(Theme[data.family].semantic === Theme.semantic)
    }

    function test_totals() {
        const families = test_familyCount_data()
        let total = 0
        for (const row of families)
            total += tokenNames(Theme[row.family]).length
        compare(total, 1275)
        compare(tokenNames(foundation).length, 230)
        compare(tokenNames(Theme.lightTokens).length, 182)
        compare(Theme.switch, undefined)
    }

    function test_irregularNames_data() {
        return [
            { tag: "Invaild", family: "input", present: "formFieldBorderInvaild", absent: "formFieldBorderInvalid" },
            { tag: "Vaild", family: "textarea", present: "formMessageTextVaild", absent: "formMessageTextValid" },
            { tag: "Focused", family: "textarea", present: "formFieldBorderFocused", absent: "formFieldBorderFocus" },
            { tag: "Enabeld", family: "radioButton", present: "radiobuttonSolidUncheckedTextEnabeld", absent: "radiobuttonSolidUncheckedTextEnabled" },
            { tag: "radio ring", family: "radio", present: "focusoutline", absent: "focusOutline" },
            { tag: "Focusoutline", family: "button", present: "defaultFocusoutline", absent: "defaultFocusOutline" },
            { tag: "FocusOutline", family: "button", present: "secondaryFocusOutline", absent: "secondaryFocusoutline" },
            { tag: "Disabled4", family: "datepicker", present: "dateTimePickerInputFieldTextDisabled4", absent: "dateTimePickerInputFieldTextDisabled" },
            { tag: "Menuicon", family: "menu", present: "menuitemMenuiconIconActive", absent: "menuitemIconActive" },
            { tag: "card Enabeld", family: "tabs", present: "cardListBorderEnabeld", absent: "cardListBorderEnabled" },
            { tag: "Circluar", family: "progressCircular", present: "progressCircluarCompleteBorderEnabled", absent: "progressCircularCompleteBorderEnabled" },
            { tag: "form field", family: "input", present: "formFieldBorderVaild", absent: "formFieldBorderValid" },
        ]
    }

    function test_irregularNames(data) {
        verify(Theme[data.family][data.present] !== undefined, data.present)
        compare(Theme[data.family][data.absent], undefined)
    }

    function test_editorStrings() {
        for (const name of ["codeScriptTokenOperator", "codeScriptTokenPunctuation", "codeScriptTokenIdentifier"]) {
            compare(Theme.editor[name], "inherit")
            Theme.scheme = "dark"
            compare(Theme.editor[name], "inherit")
            Theme.scheme = "light"
        }
    }

    function test_rebrandToken() {
        const family = Theme.button
        family.primaryBackgroundEnabled = "#123456"
        try {
            Theme.scheme = "dark"
            compare(text(family.primaryBackgroundEnabled), "#123456", "an assigned token keeps its value")
            compare(text(family.primaryBackgroundHover), "#5a2a82", "its siblings follow the scheme")
            Theme.scheme = "light"
            compare(text(family.primaryBackgroundEnabled), "#123456")
            compare(text(family.primaryBackgroundHover), "#7e45af")
        } finally {
            family.primaryBackgroundEnabled = Qt.binding(function() { return family.semantic.backgroundBrandContrastDefault })
        }
    }

    Component {
        id: tokenSpy
        SignalSpy {}
    }

    // A bound token follows a scheme switch and a rebranded role it is built on,
    // in the family's own change signal; an assigned token stays quiet.
    function test_tokenNotifications() {
        const enabled = createTemporaryObject(tokenSpy, testCase, { target: Theme.button, signalName: "primaryBackgroundEnabledChanged" })
        const ring = createTemporaryObject(tokenSpy, testCase, { target: Theme.checkbox, signalName: "uncheckedFocusoutlineChanged" })
        const family = createTemporaryObject(tokenSpy, testCase, { target: Theme.button, signalName: "semanticChanged" })
        Theme.scheme = "dark"
        compare(enabled.count, 1)
        compare(ring.count, 1)
        compare(family.count, 1)
        Theme.scheme = "light"
        compare(enabled.count, 2)

        const light = Theme.lightTokens
        light.borderBrandBold = "#010203"
        compare(ring.count, 3, "focusOutline is built on borderBrandBold")
        compare(enabled.count, 2)
        Theme.darkTokens.backgroundBrandContrastDefault = "#0a0b0c"
        compare(enabled.count, 2, "the other table's roles reach no family")
        Theme.scheme = "dark"
        compare(text(Theme.button.primaryBackgroundEnabled), "#0a0b0c")
        Theme.scheme = "light"
        light.borderBrandBold = Qt.binding(function() { return Foundation.colorPurple600 })
        Theme.darkTokens.backgroundBrandContrastDefault = Qt.binding(function() { return Foundation.colorPurple400 })
        compare(text(Theme.checkbox.uncheckedFocusoutline), "#4a2a66")

        const tag = Theme.tag
        tag.blueBackgroundEnabled = "#123456"
        const assigned = createTemporaryObject(tokenSpy, testCase, { target: tag, signalName: "blueBackgroundEnabledChanged" })
        Theme.scheme = "dark"
        Theme.scheme = "light"
        compare(assigned.count, 0)
        compare(text(tag.blueBackgroundEnabled), "#123456")
        tag.blueBackgroundEnabled = Qt.binding(function() { return tag.semantic.backgroundExtendedBlueDefault })
    }

    Component {
        id: bindingTakeOver
        Binding {
            property bool on: false
            when: on
        }
    }

    // What `object[name]` shows in each scheme.
    function inSchemes(object, name) {
        const seen = {}
        for (const scheme of ["dark", "light"]) {
            Theme.scheme = scheme
            seen[scheme] = text(object[name])
        }
        return seen
    }

    // A token taken over by a Binding or a State and let go follows the scheme again,
    // as a Rectangle's colour bound to it does: its following is a binding.
    function test_releasedTakeOverFollowsTheScheme_data() {
        // Each row its own token, none a test before gave a binding: a token a host once
        // bound follows again after a take-over whatever the token object does.
        return [
            { tag: "modal headerTextEnabled, Binding", way: "Binding", family: "modal", name: "headerTextEnabled", role: "textDefault" },
            { tag: "button primaryBackgroundActive, Binding", way: "Binding", family: "button", name: "primaryBackgroundActive",
              role: "backgroundBrandContrastBold" },
            { tag: "modal headerIconEnabled, State", way: "State", family: "modal", name: "headerIconEnabled", role: "iconSubtler" },
            { tag: "button primaryBackgroundFocus, State", way: "State", family: "button", name: "primaryBackgroundFocus",
              role: "backgroundBrandContrastSubtle" }
        ]
    }

    function test_releasedTakeOverFollowsTheScheme(data) {
        const owner = () => Theme[data.family]
        const expected = inSchemes(owner(), data.name)
        verify(expected.dark !== expected.light, "the token follows the scheme before it is taken over")
        const value = "#123456"
        const taker = data.way === "Binding"
            ? createTemporaryObject(bindingTakeOver, testCase, { target: owner(), property: data.name, value: value })
            : createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Theme; StateGroup { id: g; property bool on: false; "
                                       + "states: State { when: g.on; PropertyChanges { target: Theme." + data.family
                                       + "; " + data.name + ": " + JSON.stringify(value) + " } } }", testCase)
        try {
            taker.on = true
            compare(text(owner()[data.name]), value)
            taker.on = false
            compare(text(owner()[data.name]), expected.light, "let go")
            compare(inSchemes(owner(), data.name), expected, "follows the scheme again")
            // The other way round: taken over in dark, let go in light.
            Theme.scheme = "dark"
            taker.on = true
            Theme.scheme = "light"
            taker.on = false
            compare(inSchemes(owner(), data.name), expected)
        } finally {
            // A token left fixed by a failing row would make the next rows pass.
            taker.on = false
            Theme.scheme = "light"
            const family = owner()
            family[data.name] = Qt.binding(function() { return family.semantic[data.role] })
        }
    }

    // A family a host declares keeps the values given in its declaration, whether its
    // table is given before or after them, and whatever table it is given later; the
    // tokens not given follow the table.
    function test_declaredFamilyKeepsItsValues_data() {
        return [
            { tag: "colour", type: "ModalTokens", name: "headerTextEnabled", value: "\"#123456\"", expected: "#123456",
              other: "headerIconEnabled", role: "iconSubtler" },
            { tag: "text", type: "EditorTokens", name: "codeScriptTokenOperator", value: "\"bold\"", expected: "bold",
              other: "codeViewerBg", role: "backgroundDefault" },
            { tag: "colour, table given first", type: "ModalTokens", name: "headerTextEnabled", value: "\"#123456\"",
              expected: "#123456", other: "headerIconEnabled", role: "iconSubtler", tableFirst: true }
        ]
    }

    function test_declaredFamilyKeepsItsValues(data) {
        const table = "semantic: Theme.semantic; "
        const given = data.name + ": " + data.value + "; "
        const family = createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Theme; " + data.type + " { "
                                                + (data.tableFirst ? table + given : given + table) + "}", testCase)
        compare(text(family[data.name]), data.expected)
        compare(text(family[data.other]), text(Theme.semantic[data.role]), "a token not given follows its table")
        family.semantic = Theme.darkTokens
        compare(text(family[data.name]), data.expected, "kept in another table")
        compare(text(family[data.other]), text(Theme.darkTokens[data.role]))
    }

    // The same declared in a document compiled ahead of time, as an application's are.
    function test_compiledDeclarationGivesItsValues() {
        const host = createTemporaryQmlObject("import KyraneTest.CompiledTokens; DeclaredTokens {}", testCase)
        compare(text(host.literal.headerTextEnabled), "#123456")
        compare(text(host.hostProperty.headerTextEnabled), "#123456")
        compare(text(host.choice.headerTextEnabled), "#123456")
        compare(text(host.role.headerTextEnabled), text(Theme.semantic.iconSubtler))
        compare(text(host.made.headerTextEnabled), "#0080ff")
        host.hostColor = "#654321"
        host.flag = false
        compare(text(host.hostProperty.headerTextEnabled), "#654321")
        compare(text(host.choice.headerTextEnabled), "#654321")
        Theme.scheme = "dark"
        compare(text(host.role.headerTextEnabled), text(Theme.darkTokens.iconSubtler), "a bound role follows the scheme")
    }

    // A role built on another that is taken over and let go follows that role again.
    function test_releasedRoleFollowsItsRole_data() {
        return [{ tag: "Binding", way: "Binding" }, { tag: "State", way: "State" }]
    }

    function test_releasedRoleFollowsItsRole(data) {
        const light = Theme.lightTokens
        const taker = data.way === "Binding"
            ? createTemporaryObject(bindingTakeOver, testCase, { target: light, property: "focusOutline", value: "#123456" })
            : createTemporaryQmlObject("import QtQuick; import Kyrane.Core.Theme; StateGroup { id: g; property bool on: false; states: State { "
                                       + "when: g.on; PropertyChanges { target: Theme.lightTokens; focusOutline: '#123456' } } }",
                                       testCase)
        taker.on = true
        compare(text(Theme.checkbox.uncheckedFocusoutline), "#123456")
        taker.on = false
        try {
            light.borderBrandBold = "#010203"
            compare(text(light.focusOutline), "#010203")
            compare(text(Theme.checkbox.uncheckedFocusoutline), "#010203")
        } finally {
            light.borderBrandBold = Qt.binding(function() { return Foundation.colorPurple600 })
        }
        compare(text(light.focusOutline), "#4a2a66")
    }

    function test_rebrandRole() {
        const light = Theme.lightTokens
        light.borderDefault = "#102030"
        compare(light.headerShadow, "0px 1px 2px #102030")
        compare(light.boxShadow, "2px 2px 8px #102030")
        compare(Theme.darkTokens.headerShadow, "0px 1px 2px #6b6b6b", "the other table keeps its own value")
        light.borderDefault = Qt.binding(function() { return Foundation.colorBlackAlpha24 })
        compare(light.headerShadow, "0px 1px 2px #3d000000")

        light.borderBrandBold = "#010203"
        compare(text(Theme.checkbox.uncheckedFocusoutline), "#010203", "tokens bound to focusOutline follow")
        light.borderBrandBold = Qt.binding(function() { return Foundation.colorPurple600 })
        compare(text(Theme.checkbox.uncheckedFocusoutline), "#4a2a66")

        light.backgroundBrandBold = "#aabbcc"
        compare(text(light.backgroundExtendedPurpleBold), "#dfd0ec", "equal roles stay independent")
        light.backgroundBrandBold = Qt.binding(function() { return Foundation.colorPurple100 })
    }

    function test_px_data() {
        return [
            { tag: "border shorthand", value: "1px solid", result: 1 },
            { tag: "medium border", value: Foundation.borderMedium, result: 2 },
            { tag: "large border", value: Foundation.borderLarge, result: 3 },
            { tag: "rem", value: "0.125rem", result: 0.125 },
            { tag: "leading space", value: "  4px", result: 4 },
            { tag: "number", value: 7.5, result: 7.5 },
            { tag: "negative", value: "-2px", result: -2 },
            { tag: "letter first", value: "solid 1px", result: 0 },
            { tag: "empty", value: "", result: 0 },
            { tag: "undefined", value: undefined, result: 0 },
        ]
    }

    function test_px(data) {
        compare(Theme.px(data.value), data.result)
    }

    function test_message_data() {
        return [
            { tag: "no provider", provider: null, fallback: "Too big", result: "Too big" },
            { tag: "no provider keeps a non-string fallback", provider: null, fallback: 42, result: 42 },
            { tag: "provider text", provider: function(k, c, f) { return "번역 " + k + " " + c.max }, fallback: "x", result: "번역 upload.size 3" },
            { tag: "provider undefined", provider: function() { return undefined }, fallback: "Fallback", result: "Fallback" },
            { tag: "provider null", provider: function() { return null }, fallback: "Fallback", result: "Fallback" },
            { tag: "provider empty string", provider: function() { return "" }, fallback: "Fallback", result: "" },
            { tag: "provider zero", provider: function() { return 0 }, fallback: "Fallback", result: "0" },
            { tag: "provider object with a method", provider: { message: function() { return "no" } }, fallback: "Fallback", result: "Fallback" },
        ]
    }

    function test_message(data) {
        Theme.messageProvider = data.provider
        const result = Theme.message("upload.size", { max: 3 }, data.fallback)
        Theme.messageProvider = null
        compare(result, data.result)
        compare(typeof result, typeof data.result)
    }

    function test_messageProviderArguments() {
        let seen = null
        const context = { max: 5 }
        Theme.messageProvider = function(key, ctx, fallback) { seen = [key, ctx, fallback]; return undefined }
        Theme.message("upload.count", context, "At most 5 files")
        Theme.messageProvider = null
        compare(seen[0], "upload.count")
        verify(seen[1] === context)
        compare(seen[2], "At most 5 files")
    }

    // A text bound to message() asks again on messagesChanged(), even when the
    // provider reads nothing a binding could follow.
    Component {
        id: boundMessage

        QtObject { readonly property string text: Theme.message("upload.drop", {}, "Drop to upload") }
    }

    function test_boundMessageFollowsMessagesChanged() {
        let language = "en"
        Theme.messageProvider = function(key, context, fallback) { return language === "ko" ? "놓아서 올리기" : undefined }
        const bound = createTemporaryObject(boundMessage, testCase)
        let told = 0
        const count = () => told += 1
        Theme.messagesChanged.connect(count)
        compare(bound.text, "Drop to upload")
        language = "ko"
        compare(bound.text, "Drop to upload", "nothing told it yet")
        Theme.messagesChanged()
        compare(bound.text, "놓아서 올리기")
        Theme.messageProvider = null
        compare(bound.text, "Drop to upload")
        Theme.messagesChanged.disconnect(count)
        compare(told, 2, "a new provider tells too")
    }

    function test_messageProviderThrows() {
        Theme.messageProvider = function() { throw new Error("broken translator") }
        let caught = ""
        try {
            Theme.message("upload.type", {}, "x")
        } catch (e) {
            caught = e.message
        }
        Theme.messageProvider = null
        compare(caught, "broken translator")
    }

    function pose(changes) {
        const neutral = { opacity: 1, scale: 1, x: 0, y: 0, rx: 0, ry: 0, rotation: 0, reveal: 1 }
        for (const key in changes)
            neutral[key] = changes[key]
        return neutral
    }

    function test_motionFor_data() {
        return [
            { tag: "none", name: "none", side: "top", distance: 0, pose: pose({}) },
            { tag: "fade", name: "fade", side: "top", distance: 24, pose: pose({ opacity: 0 }) },
            { tag: "fade-scale", name: "fade-scale", side: "top", distance: 24, pose: pose({ opacity: 0, scale: 0.95 }) },
            { tag: "zoom", name: "zoom", side: "top", distance: 24, pose: pose({ opacity: 0, scale: 0.8 }) },
            { tag: "pop", name: "pop", side: "top", distance: 24, pose: pose({ opacity: 0, scale: 0.9 }) },
            { tag: "flip-x", name: "flip-x", side: "top", distance: 24, pose: pose({ opacity: 0, rx: -90 }) },
            { tag: "flip-y", name: "flip-y", side: "top", distance: 24, pose: pose({ opacity: 0, ry: -90 }) },
            { tag: "spin", name: "spin", side: "top", distance: 24, pose: pose({ opacity: 0, scale: 0.8, rotation: -180 }) },
            { tag: "bounce ignores the side", name: "bounce", side: "left", distance: 24, pose: pose({ opacity: 0, y: -24 }) },
            { tag: "slide left", name: "slide", side: "left", distance: 12, pose: pose({ x: -12 }) },
            { tag: "slide right", name: "slide", side: "right", distance: 12, pose: pose({ x: 12 }) },
            { tag: "slide top", name: "slide", side: "top", distance: 12, pose: pose({ y: -12 }) },
            { tag: "slide, no edge word", name: "slide", side: "middle", distance: 12, pose: pose({ y: 12 }) },
            { tag: "slide-fade", name: "slide-fade", side: "bottom", distance: 12, pose: pose({ opacity: 0, y: 12 }) },
            { tag: "name edge wins", name: "slide-fade-left", side: "top", distance: 24, pose: pose({ opacity: 0, x: -24 }) },
            { tag: "slide-right", name: "slide-right", side: "left", distance: 24, pose: pose({ x: 24 }) },
            { tag: "slide-top", name: "slide-top", side: "bottom", distance: 24, pose: pose({ y: -24 }) },
            { tag: "reveal-right", name: "reveal-right", side: "top", distance: 24, pose: pose({ reveal: 0 }) },
            { tag: "reveal", name: "reveal", side: "top", distance: 24, pose: pose({ reveal: 0 }) },
            { tag: "capital Fade", name: "Fade", side: "top", distance: 24, pose: pose({}) },
            { tag: "upper-case edge", name: "slide-LEFT", side: "right", distance: 24, pose: pose({ x: 24 }) },
            { tag: "unknown slide name", name: "slide-away", side: "top", distance: 8, pose: pose({ y: -8 }) },
            { tag: "unknown fade name", name: "slidefade", side: "right", distance: 8, pose: pose({ opacity: 0, x: 8 }) },
        ]
    }

    function test_motionFor(data) {
        compare(Theme.motionFor(data.name, data.side, data.distance), data.pose)
    }

    function test_motionForReturnsFreshRecords() {
        const first = Theme.motionFor("fade", "top", 0)
        const second = Theme.motionFor("fade", "top", 0)
        verify(first !== second)
        first.opacity = 0.5
        compare(second.opacity, 0)
        compare(Theme.motionFor("fade", "top", 0).opacity, 0)
    }

    function test_motionDirection_data() {
        return [
            { tag: "reveal-right", name: "reveal-right", side: "top", result: "right" },
            { tag: "reveal", name: "reveal", side: "bottom", result: "bottom" },
            { tag: "flip-x", name: "flip-x", side: "top", result: "top" },
            { tag: "slide-fade-bottom", name: "slide-fade-bottom", side: "left", result: "bottom" },
            { tag: "case-sensitive", name: "slide-Left", side: "top", result: "top" },
            { tag: "fallback as given", name: "fade", side: 7, result: 7 },
        ]
    }

    function test_motionDirection(data) {
        compare(Theme.motionDirection(data.name, data.side), data.result)
    }

    function test_animationNames() {
        compare(Theme.animationNames.length, 24)
        compare(Theme.animationNames[0], "none")
        compare(Theme.animationNames[23], "slide-fade-right")
        for (const name of ["reveal", "slide", "slide-fade", "spin"])
            verify(Theme.animationSupported(name), name)
        for (const name of ["Fade", "slide-away", "", "reveal-middle"])
            verify(!Theme.animationSupported(name), name)
    }

    // The theme's functions never fail on what a host hands them: a value with
    // no text reads as none, and a provider's answer with no text as no answer.
    function test_hostileArguments_data() {
        return Hostile.rows()
    }

    function test_hostileArguments(data) {
        const value = data.value
        const expected = data.tag === "Infinity" ? Infinity : 0
        compare(Theme.px(value), expected)
        Theme.messageProvider = function() { return value }
        const message = Theme.message("upload.size", { max: 3 }, "Fallback")
        Theme.messageProvider = null
        compare(message, Hostile.hasNoText(data.tag) ? "Fallback" : String(value))
        const fade = Theme.motionFor(value, value, value)
        compare(fade, pose({}))
        const slide = Theme.motionFor("slide-left", "top", value)
        compare(slide.y, 0)
        compare(Theme.motionDirection(value, "top"), "top")
        verify(!Theme.animationSupported(value))
        compare(Motion.closed(value, value, value), pose({}))
        const x = Motion.closed("slide-left", "top", value).x
        verify(data.tag === "Infinity" ? x === -Infinity : isNaN(x), String(x))
        compare(Motion.direction(value, "left"), "left")
    }

    // The members may name other loader objects after a write of bundledFonts.
    function loaders() {
        return [Theme.robotoRegular, Theme.robotoMedium, Theme.robotoBold, Theme.robotoBlack, Theme.robotoMono]
    }

    function test_fonts() {
        for (const loader of loaders())
            tryCompare(loader, "status", FontLoader.Ready)
        compare(Theme.robotoRegular.name, "Roboto")
        compare(Theme.robotoMono.name, "Roboto Mono")
        verify(String(Theme.robotoBold.source).endsWith("/Kyrane/Core/Theme/fonts/Roboto-Bold.ttf"))

        // No loader may report a failed download: the theme reports nothing.
        Theme.bundledFonts = false
        for (const loader of loaders()) {
            compare(String(loader.source), "")
            verify(loader.status !== FontLoader.Error && loader.status !== FontLoader.Loading)
        }
        compare(Theme.fontFamily, "Roboto")
        compare(Theme.monoFontFamily, "Roboto Mono")
        Theme.bundledFonts = true
        for (const loader of loaders())
            tryCompare(loader, "status", FontLoader.Ready)
        verify(String(Theme.robotoBold.source).endsWith("/Kyrane/Core/Theme/fonts/Roboto-Bold.ttf"))
    }
}
