import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates

// A Qt Quick Templates button whose flags, visual state, size table, palettes
// and state colours are worked out in C++ (ButtonBase); this document adds the
// look and the parts made on first need.
ButtonBase {
    id: control

    // A binding, so that a container that bound the width and let go gives the
    // natural width back. The implicit size, paddings, spacing, font and icon
    // size and colour are the base's, kept until a caller sets them.
    width: control.implicitWidth

    // The accessible name (the text, or the tooltip while the icon shows
    // alone) is the base's.

    // The parts that most buttons never show, the attached Layout and ToolTip
    // objects among them, are made only for the buttons that need them, from
    // signal handlers: a binding, property or Loader for each would cost every
    // button, and the attached objects' modules would load with the first one.
    // A part follows its members itself once made.
    onFullWidthChanged: {
        if (control.fullWidth)
            control._makePart(control, "button-fill")
    }
    onHoveredChanged: {
        // An inert button is never hovered: the first hover makes the hand cursor.
        if (control.hovered)
            control._makePart(control, "button-cursor")
        if (control.hovered && control.tooltip !== "")
            control._makePart(control, "button-tip")
    }
    onTooltipChanged: {
        if (control.hovered && control.tooltip !== "")
            control._makePart(control, "button-tip")
    }
    onLoadingChanged: {
        if (control.loading)
            control._makePart(control.contentItem, "button-spinner")
    }
    // The base makes the icon part for a new icon source, and draws the ring itself.
    onVisualStateChanged: {
        if (control.visualState === "focus")
            control._makePart(control.background, "button-focus-ring")
    }
    // Reads the position itself: squareStart and squareEnd may not have followed yet.
    onGroupPositionChanged: {
        if (control.groupPosition === "first" || control.groupPosition === "middle"
                || control.groupPosition === "last")
            control._makePart(control.background, "button-joined-background")
    }

    // Follows the button's height, corner radius, fill and border natively;
    // a joined button squares the corners facing its neighbours.
    background: ButtonBackground {}

    // Sized by its first child: the label, or the row that took the label in
    // with whatever joined it.
    contentItem: ButtonContent {
        ButtonLabel {}
    }
}
