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

// Inline markup becomes a data URL; the markup wins over the source.
function resolvedSource(markup, source) {
    return markup !== "" ? "data:image/svg+xml," + encodeURIComponent(markup) : source
}
