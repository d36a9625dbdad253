.pragma library

// `current` kept within the numbers of the steps, one past the last included.
function clamp(current, startIndex, count) {
    if (count === 0)
        return current
    return Math.max(startIndex, Math.min(startIndex + count, current))
}

function statusOf(parentStatus, status, current, index) {
    if (parentStatus === "finish")
        return "finish"
    if (status !== "none")
        return status
    if (current > index)
        return "finish"
    return current === index ? "current" : "wait"
}

// A destroyed step reads as an object without members: it is dropped, never touched.
function alive(step) {
    return step !== null && step !== undefined && typeof step.objectName === "string"
}
