pragma Singleton
import QtQuick
import Kyrane.Core.Theme

// What every avatar shares: the initials rule and the parts made on first need.
QtObject {
    // Only the space separates words; the cut to two comes before upper-casing,
    // which may give more than two letters ("ß" becomes "SS").
    function initials(letter: string, text: string): string {
        // String(...) around a typed parameter: qmllint 6.4 crashes on a method call on it.
        var fixed = String(letter).trim()
        if (fixed !== "")
            return fixed.substring(0, 2).toUpperCase()
        var name = String(text).trim()
        if (name === "")
            return ""
        if (name.indexOf(" ") < 0)
            return name.substring(0, 2).toUpperCase()
        var firsts = ""
        var words = name.split(" ")
        for (var i = 0; i < words.length; ++i) {
            if (words[i] !== "")
                firsts += words[i].charAt(0)
        }
        return firsts.substring(0, 2).toUpperCase()
    }

    // Photo and glyph go inside the disc, under the initials; the pointer part over all.
    // Only once the avatar is complete: a part made earlier reads the avatar's bindings
    // before they have settled, which runs its handlers again and makes the part twice.
    function makeParts(avatar, disc) {
        if (!avatar._ready)
            return
        if (avatar._photo === null && String(avatar.image) !== "")
            avatar._photo = Qt.createComponent("AvatarPhoto.qml").createObject(disc, { avatar: avatar })
        if (avatar._glyph === null && String(avatar.icon) !== "")
            avatar._glyph = Qt.createComponent("AvatarGlyph.qml").createObject(disc, { avatar: avatar })
        if (avatar._input === null && avatar.clickable)
            avatar._input = Qt.createComponent("AvatarInput.qml").createObject(avatar, { avatar: avatar })
    }

    function fade(avatar) {
        var target = avatar.disabled ? 0.5 : 1
        if (Theme.reducedMotion || !avatar._ready) {
            if (avatar._fader !== null)
                avatar._fader.stop()
            avatar.opacity = target
            return
        }
        if (avatar._fader === null)
            avatar._fader = Qt.createComponent("AvatarFade.qml").createObject(avatar, { target: avatar })
        avatar._fader.stop()
        avatar._fader.to = target
        avatar._fader.start()
    }
}
