import QtQuick
import Kyrane.Core.Templates

// The wait after the last keystroke, made the first time a field debounces.
Timer {
    id: timer

    // The autocomplete.
    required property var owner

    interval: timer.owner.debounceTime
    // A field a host removed while the wait ran lists nothing more.
    onTriggered: {
        if (Lifetime.alive(timer.owner))
            timer.owner.refilter()
    }
}
