pragma Singleton
import QtQuick
import Kyrane.Core.Theme
import "." as Private

// The colours of the four variants once per engine, shared by every button.
// A button reads them as plain members of this singleton, which the compiler
// turns into native code; members read through a palette object would run as
// JavaScript in every button.
QtObject {
    id: palettes

    // Disabled looks the same in every variant: the default variant's tokens.
    readonly property color disabledBackground: Theme.button.defaultBackgroundDisabled
    readonly property color disabledBorder: Theme.button.defaultBorderDisabled
    readonly property color disabledText: Theme.button.defaultTextDisabled
    readonly property color disabledIcon: Theme.button.defaultIconDisabled

    readonly property color defaultBackgroundEnabled: Theme.button.defaultBackgroundEnabled
    readonly property color defaultBackgroundHover: Theme.button.defaultBackgroundEnabled
    readonly property color defaultBackgroundActive: Theme.button.defaultBackgroundEnabled
    readonly property color defaultBackgroundFocus: Theme.button.defaultBackgroundEnabled
    readonly property color defaultBorderEnabled: Theme.button.defaultBorderEnabled
    readonly property color defaultBorderHover: Theme.button.defaultBorderHover
    readonly property color defaultBorderActive: Theme.button.defaultBorderActive
    readonly property color defaultBorderFocus: Theme.button.defaultBorderFocus
    readonly property color defaultTextEnabled: Theme.button.defaultTextEnabled
    readonly property color defaultTextHover: Theme.button.defaultTextHover
    readonly property color defaultTextActive: Theme.button.defaultTextActive
    readonly property color defaultTextFocus: Theme.button.defaultTextFocus
    readonly property color defaultIconEnabled: Theme.button.defaultIconEnabled
    readonly property color defaultIconHover: Theme.button.defaultIconHover
    readonly property color defaultIconActive: Theme.button.defaultIconActive
    readonly property color defaultIconFocus: Theme.button.defaultIconFocus
    readonly property color defaultOutline: Theme.button.defaultTextFocus

    readonly property color primaryBackgroundEnabled: Theme.button.primaryBackgroundEnabled
    readonly property color primaryBackgroundHover: Theme.button.primaryBackgroundHover
    readonly property color primaryBackgroundActive: Theme.button.primaryBackgroundActive
    readonly property color primaryBackgroundFocus: Theme.button.primaryBackgroundFocus
    readonly property color primaryBorderEnabled: Theme.button.primaryBorderEnabled
    readonly property color primaryBorderHover: Theme.button.primaryBorderHover
    readonly property color primaryBorderActive: Theme.button.primaryBorderActive
    readonly property color primaryBorderFocus: Theme.button.primaryBorderFocus
    readonly property color primaryTextEnabled: Theme.button.primaryTextEnabled
    readonly property color primaryTextHover: Theme.button.primaryTextHover
    readonly property color primaryTextActive: Theme.button.primaryTextActive
    readonly property color primaryTextFocus: Theme.button.primaryTextFocus
    readonly property color primaryIconEnabled: Theme.button.primaryIconEnabled
    readonly property color primaryIconHover: Theme.button.primaryIconHover
    readonly property color primaryIconActive: Theme.button.primaryIconActive
    readonly property color primaryIconFocus: Theme.button.primaryIconFocus
    readonly property color primaryOutline: Theme.button.primaryBorderFocus

    readonly property color secondaryBackgroundEnabled: Theme.button.secondaryBackgroundEnabled
    readonly property color secondaryBackgroundHover: Theme.button.secondaryBackgroundEnabled
    readonly property color secondaryBackgroundActive: Theme.button.secondaryBackgroundEnabled
    readonly property color secondaryBackgroundFocus: Theme.button.secondaryBackgroundEnabled
    readonly property color secondaryBorderEnabled: Theme.button.secondaryBorderEnabled
    readonly property color secondaryBorderHover: Theme.button.secondaryBorderHover
    readonly property color secondaryBorderActive: Theme.button.secondaryBorderActive
    readonly property color secondaryBorderFocus: Theme.button.secondaryBorderFocus
    readonly property color secondaryTextEnabled: Theme.button.secondaryTextEnabled
    readonly property color secondaryTextHover: Theme.button.secondaryTextHover
    readonly property color secondaryTextActive: Theme.button.secondaryTextActive
    readonly property color secondaryTextFocus: Theme.button.secondaryTextFocus
    readonly property color secondaryIconEnabled: Theme.button.secondaryIconEnabled
    readonly property color secondaryIconHover: Theme.button.secondaryIconHover
    readonly property color secondaryIconActive: Theme.button.secondaryIconActive
    readonly property color secondaryIconFocus: Theme.button.secondaryIconFocus
    readonly property color secondaryOutline: Theme.button.secondaryBorderFocus

    readonly property color borderlessBackgroundEnabled: "transparent"
    readonly property color borderlessBackgroundHover: Theme.button.borderlessBackgroundHover
    readonly property color borderlessBackgroundActive: Theme.button.borderlessBackgroundActive
    readonly property color borderlessBackgroundFocus: Theme.button.borderlessBackgroundFocus
    readonly property color borderlessBorderEnabled: "transparent"
    readonly property color borderlessBorderHover: Theme.button.borderlessBackgroundHover
    readonly property color borderlessBorderActive: Theme.button.borderlessBackgroundActive
    readonly property color borderlessBorderFocus: Theme.button.borderlessBackgroundFocus
    readonly property color borderlessTextEnabled: Theme.button.borderlessTextEnabled
    readonly property color borderlessTextHover: Theme.button.borderlessTextHover
    readonly property color borderlessTextActive: Theme.button.borderlessTextActive
    readonly property color borderlessTextFocus: Theme.button.borderlessTextFocus
    readonly property color borderlessIconEnabled: Theme.button.borderlessIconEnabled
    readonly property color borderlessIconHover: Theme.button.borderlessIconHover
    readonly property color borderlessIconActive: Theme.button.borderlessIconActive
    readonly property color borderlessIconFocus: Theme.button.borderlessIconFocus
    readonly property color borderlessOutline: Theme.button.borderlessBorderFocus

    readonly property QtObject defaultPalette: Private.Palette {
        backgroundEnabled: palettes.defaultBackgroundEnabled
        backgroundHover: palettes.defaultBackgroundHover
        backgroundActive: palettes.defaultBackgroundActive
        backgroundFocus: palettes.defaultBackgroundFocus
        borderEnabled: palettes.defaultBorderEnabled
        borderHover: palettes.defaultBorderHover
        borderActive: palettes.defaultBorderActive
        borderFocus: palettes.defaultBorderFocus
        textEnabled: palettes.defaultTextEnabled
        textHover: palettes.defaultTextHover
        textActive: palettes.defaultTextActive
        textFocus: palettes.defaultTextFocus
        iconEnabled: palettes.defaultIconEnabled
        iconHover: palettes.defaultIconHover
        iconActive: palettes.defaultIconActive
        iconFocus: palettes.defaultIconFocus
        outlineFocus: palettes.defaultOutline
    }

    readonly property QtObject primaryPalette: Private.Palette {
        backgroundEnabled: palettes.primaryBackgroundEnabled
        backgroundHover: palettes.primaryBackgroundHover
        backgroundActive: palettes.primaryBackgroundActive
        backgroundFocus: palettes.primaryBackgroundFocus
        borderEnabled: palettes.primaryBorderEnabled
        borderHover: palettes.primaryBorderHover
        borderActive: palettes.primaryBorderActive
        borderFocus: palettes.primaryBorderFocus
        textEnabled: palettes.primaryTextEnabled
        textHover: palettes.primaryTextHover
        textActive: palettes.primaryTextActive
        textFocus: palettes.primaryTextFocus
        iconEnabled: palettes.primaryIconEnabled
        iconHover: palettes.primaryIconHover
        iconActive: palettes.primaryIconActive
        iconFocus: palettes.primaryIconFocus
        outlineFocus: palettes.primaryOutline
    }

    readonly property QtObject secondaryPalette: Private.Palette {
        backgroundEnabled: palettes.secondaryBackgroundEnabled
        backgroundHover: palettes.secondaryBackgroundHover
        backgroundActive: palettes.secondaryBackgroundActive
        backgroundFocus: palettes.secondaryBackgroundFocus
        borderEnabled: palettes.secondaryBorderEnabled
        borderHover: palettes.secondaryBorderHover
        borderActive: palettes.secondaryBorderActive
        borderFocus: palettes.secondaryBorderFocus
        textEnabled: palettes.secondaryTextEnabled
        textHover: palettes.secondaryTextHover
        textActive: palettes.secondaryTextActive
        textFocus: palettes.secondaryTextFocus
        iconEnabled: palettes.secondaryIconEnabled
        iconHover: palettes.secondaryIconHover
        iconActive: palettes.secondaryIconActive
        iconFocus: palettes.secondaryIconFocus
        outlineFocus: palettes.secondaryOutline
    }

    readonly property QtObject borderlessPalette: Private.Palette {
        backgroundEnabled: palettes.borderlessBackgroundEnabled
        backgroundHover: palettes.borderlessBackgroundHover
        backgroundActive: palettes.borderlessBackgroundActive
        backgroundFocus: palettes.borderlessBackgroundFocus
        borderEnabled: palettes.borderlessBorderEnabled
        borderHover: palettes.borderlessBorderHover
        borderActive: palettes.borderlessBorderActive
        borderFocus: palettes.borderlessBorderFocus
        textEnabled: palettes.borderlessTextEnabled
        textHover: palettes.borderlessTextHover
        textActive: palettes.borderlessTextActive
        textFocus: palettes.borderlessTextFocus
        iconEnabled: palettes.borderlessIconEnabled
        iconHover: palettes.borderlessIconHover
        iconActive: palettes.borderlessIconActive
        iconFocus: palettes.borderlessIconFocus
        outlineFocus: palettes.borderlessOutline
    }

    readonly property real borderWidth: Theme.px(Foundation.borderSmall)
}
