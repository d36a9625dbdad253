.pragma library

// Entrance and exit animations of the animated surfaces, each with the pose in
// which the surface is hidden. Surfaces move from that pose to the neutral one.

var names = [
    "none", "fade", "fade-scale", "zoom", "pop", "flip-x", "flip-y", "bounce", "spin",
    "slide", "slide-fade",
    "reveal", "reveal-top", "reveal-bottom", "reveal-left", "reveal-right",
    "slide-top", "slide-bottom", "slide-left", "slide-right",
    "slide-fade-top", "slide-fade-bottom", "slide-fade-left", "slide-fade-right"
]

var edges = ["left", "right", "top", "bottom"]

function supported(name) {
    return names.indexOf(name) !== -1
}

function direction(name, fallback) {
    var pieces = String(name).split("-")
    var last = pieces[pieces.length - 1]
    return edges.indexOf(last) !== -1 ? last : fallback
}

function neutral() {
    return { opacity: 1, scale: 1, x: 0, y: 0, rx: 0, ry: 0, rotation: 0, reveal: 1 }
}

function closed(name, side, distance) {
    var pose = neutral()
    switch (name) {
    case "fade": pose.opacity = 0; return pose
    case "fade-scale": pose.opacity = 0; pose.scale = 0.95; return pose
    case "zoom": pose.opacity = 0; pose.scale = 0.8; return pose
    case "pop": pose.opacity = 0; pose.scale = 0.9; return pose
    case "flip-x": pose.opacity = 0; pose.rx = -90; return pose
    case "flip-y": pose.opacity = 0; pose.ry = -90; return pose
    case "spin": pose.opacity = 0; pose.scale = 0.8; pose.rotation = -180; return pose
    case "bounce": pose.opacity = 0; pose.y = -distance; return pose
    }
    var text = String(name)
    if (text.indexOf("reveal") === 0) {
        pose.reveal = 0
    } else if (text.indexOf("slide") === 0) {
        if (text.indexOf("fade") !== -1)
            pose.opacity = 0
        switch (direction(text, side)) {
        case "left": pose.x = -distance; break
        case "right": pose.x = distance; break
        case "top": pose.y = -distance; break
        default: pose.y = distance
        }
    }
    return pose
}
