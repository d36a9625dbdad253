import QtQuick

// The appearance delay, made the first time `delay` is above 0. The wait starts
// then and again whenever `delay` changes: a new interval restarts a running
// timer, and the binding starts a finished one.
Timer {
    id: wait

    required property var spinner

    interval: wait.spinner.delay
    running: wait.spinner.delay > 0
}
