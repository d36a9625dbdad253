pragma Singleton
import QtQuick
import Kyrane.Core.Theme
import "." as Private

// The four palettes once per engine, shared by every button: 68 colour
// bindings per button would cost more than the rest of the button together.
QtObject {
    readonly property Private.Palette defaultPalette: Private.Palette {
        backgroundEnabled: Theme.button.defaultBackgroundEnabled
        backgroundHover: Theme.button.defaultBackgroundEnabled
        backgroundActive: Theme.button.defaultBackgroundEnabled
        backgroundFocus: Theme.button.defaultBackgroundEnabled
        borderEnabled: Theme.button.defaultBorderEnabled
        borderHover: Theme.button.defaultBorderHover
        borderActive: Theme.button.defaultBorderActive
        borderFocus: Theme.button.defaultBorderFocus
        textEnabled: Theme.button.defaultTextEnabled
        textHover: Theme.button.defaultTextHover
        textActive: Theme.button.defaultTextActive
        textFocus: Theme.button.defaultTextFocus
        iconEnabled: Theme.button.defaultIconEnabled
        iconHover: Theme.button.defaultIconHover
        iconActive: Theme.button.defaultIconActive
        iconFocus: Theme.button.defaultIconFocus
        outlineFocus: Theme.button.defaultTextFocus
    }

    readonly property Private.Palette primaryPalette: Private.Palette {
        backgroundEnabled: Theme.button.primaryBackgroundEnabled
        backgroundHover: Theme.button.primaryBackgroundHover
        backgroundActive: Theme.button.primaryBackgroundActive
        backgroundFocus: Theme.button.primaryBackgroundFocus
        borderEnabled: Theme.button.primaryBorderEnabled
        borderHover: Theme.button.primaryBorderHover
        borderActive: Theme.button.primaryBorderActive
        borderFocus: Theme.button.primaryBorderFocus
        textEnabled: Theme.button.primaryTextEnabled
        textHover: Theme.button.primaryTextHover
        textActive: Theme.button.primaryTextActive
        textFocus: Theme.button.primaryTextFocus
        iconEnabled: Theme.button.primaryIconEnabled
        iconHover: Theme.button.primaryIconHover
        iconActive: Theme.button.primaryIconActive
        iconFocus: Theme.button.primaryIconFocus
        outlineFocus: Theme.button.primaryBorderFocus
    }

    readonly property Private.Palette secondaryPalette: Private.Palette {
        backgroundEnabled: Theme.button.secondaryBackgroundEnabled
        backgroundHover: Theme.button.secondaryBackgroundEnabled
        backgroundActive: Theme.button.secondaryBackgroundEnabled
        backgroundFocus: Theme.button.secondaryBackgroundEnabled
        borderEnabled: Theme.button.secondaryBorderEnabled
        borderHover: Theme.button.secondaryBorderHover
        borderActive: Theme.button.secondaryBorderActive
        borderFocus: Theme.button.secondaryBorderFocus
        textEnabled: Theme.button.secondaryTextEnabled
        textHover: Theme.button.secondaryTextHover
        textActive: Theme.button.secondaryTextActive
        textFocus: Theme.button.secondaryTextFocus
        iconEnabled: Theme.button.secondaryIconEnabled
        iconHover: Theme.button.secondaryIconHover
        iconActive: Theme.button.secondaryIconActive
        iconFocus: Theme.button.secondaryIconFocus
        outlineFocus: Theme.button.secondaryBorderFocus
    }

    readonly property Private.Palette borderlessPalette: Private.Palette {
        backgroundEnabled: "transparent"
        backgroundHover: Theme.button.borderlessBackgroundHover
        backgroundActive: Theme.button.borderlessBackgroundActive
        backgroundFocus: Theme.button.borderlessBackgroundFocus
        borderEnabled: "transparent"
        borderHover: Theme.button.borderlessBackgroundHover
        borderActive: Theme.button.borderlessBackgroundActive
        borderFocus: Theme.button.borderlessBackgroundFocus
        textEnabled: Theme.button.borderlessTextEnabled
        textHover: Theme.button.borderlessTextHover
        textActive: Theme.button.borderlessTextActive
        textFocus: Theme.button.borderlessTextFocus
        iconEnabled: Theme.button.borderlessIconEnabled
        iconHover: Theme.button.borderlessIconHover
        iconActive: Theme.button.borderlessIconActive
        iconFocus: Theme.button.borderlessIconFocus
        outlineFocus: Theme.button.borderlessBorderFocus
    }
}
