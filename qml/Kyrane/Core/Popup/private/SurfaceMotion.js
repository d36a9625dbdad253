.pragma library

// Timing shared by the animated surfaces (layers and triggered popups).

var speeds = { "x-fast": 100, "fast": 150, "medium": 250, "slow": 350, "x-slow": 500 }

function duration(animation, speed, reduced) {
    if (reduced || animation === "none")
        return 0
    return speeds.hasOwnProperty(speed) ? speeds[speed] : 150
}

function neutral() {
    return { opacity: 1, scale: 1, x: 0, y: 0, rx: 0, ry: 0, rotation: 0, reveal: 1 }
}
