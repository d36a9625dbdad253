.pragma library

// Size names of the icon scale, in pixels; every other name draws at 16.
var sizes = Object.freeze({
    xxsmall: 10,
    xsmall: 12,
    small: 14,
    medium: 16,
    large: 18,
    xlarge: 20,
    xxlarge: 24,
    xxxlarge: 30,
    xxxxlarge: 40
})

function pixelSize(name) {
    return Object.prototype.hasOwnProperty.call(sizes, name) ? sizes[name] : sizes.medium
}

function implicitWidth(pixels, naturalAspect, ratio) {
    return naturalAspect ? Math.round(pixels * ratio) : pixels
}

// Inline markup becomes a data URL; the markup wins over the source. Markup
// that cannot be encoded (a lone surrogate) becomes an empty picture, which
// fails to load like any other broken markup instead of keeping the old one.
function resolvedSource(markup, source) {
    if (markup === "")
        return source
    try {
        return "data:image/svg+xml," + encodeURIComponent(markup)
    } catch (error) {
        return "data:image/svg+xml,"
    }
}
