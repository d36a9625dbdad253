import QtQuick
import QtTest
import Kyrane.Core.Popup
import Kyrane.Core.Templates

// The shared surface motion on its own: poses at a progress, the per-field
// curves of the layer, turning back in mid-motion, and which fields notify;
// and the shadow layers both popup backgrounds draw.
TestCase {
    id: testCase
    name: "SurfaceMotion"

    Component {
        id: motionComponent

        SurfaceMotion {}
    }

    function makeMotion(properties) {
        return createTemporaryObject(motionComponent, testCase, properties || {})
    }

    function poseOf(motion) {
        return { opacity: motion.opacity, scale: motion.scale, x: motion.x, y: motion.y, rx: motion.rotationX,
                 ry: motion.rotationY, rotation: motion.rotation, reveal: motion.reveal }
    }

    function near(actual, expected, message) {
        verify(Math.abs(actual - expected) < 1e-6, message + ": " + actual + " against " + expected)
    }

    function test_neutralByDefault() {
        compare(poseOf(makeMotion()), { opacity: 1, scale: 1, x: 0, y: 0, rx: 0, ry: 0, rotation: 0, reveal: 1 })
    }

    // Uneased, as the popup uses it: a straight line from `from` to `to`, past
    // 1 as an overshooting progress goes. Missing fields are neutral.
    function test_linearProgress_data() {
        return [
            { tag: "closed", from: { opacity: 0, y: 12 }, progress: 0, expect: { opacity: 0, y: 12 } },
            { tag: "half way", from: { opacity: 0, y: 12 }, progress: 0.5, expect: { opacity: 0.5, y: 6 } },
            { tag: "open", from: { opacity: 0, scale: 0.8, rotation: -180 }, progress: 1,
              expect: { opacity: 1, scale: 1, rotation: 0 } },
            { tag: "overshoot", from: { scale: 0.9 }, progress: 1.1, expect: { scale: 1.01 } },
            { tag: "reveal", from: { reveal: 0 }, progress: 0.25, expect: { reveal: 0.25 } },
        ]
    }

    function test_linearProgress(data) {
        const motion = makeMotion({ from: data.from, progress: data.progress })
        const pose = poseOf(motion)
        for (const key in data.expect)
            near(pose[key], data.expect[key], key)
    }

    // Eased, as the layer uses it: every field eases out cubically, except the
    // scale of "pop" and the y of "bounce" while entering.
    function test_curves_data() {
        return [
            { tag: "cubic", animation: "fade", entering: true, field: "opacity", from: { opacity: 0 },
              progress: 0.5, expect: 1 - Math.pow(0.5, 3) },
            { tag: "pop overshoots entering", animation: "pop", entering: true, field: "scale",
              from: { scale: 0.9 }, progress: 0.6, above: 1 },
            { tag: "pop does not overshoot leaving", animation: "pop", entering: false, field: "scale",
              from: { scale: 1 }, to: { scale: 0.9 }, progress: 0.6, expect: 1 - 0.1 * (1 - Math.pow(0.4, 3)) },
            { tag: "bounce bounces entering", animation: "bounce", entering: true, field: "y",
              from: { y: -24 }, progress: 0.5, expect: -24 + 24 * 0.765625 },
        ]
    }

    function test_curves(data) {
        const motion = makeMotion({ eased: true, animation: data.animation, entering: data.entering,
                                    from: data.from, to: data.to || {}, progress: data.progress })
        const value = motion[data.field]
        if (data.above !== undefined)
            verify(value > data.above, data.field + " " + value)
        else
            near(value, data.expect, data.field)
        motion.progress = 1
        const neutral = data.field === "y" ? 0 : 1
        compare(motion[data.field], (data.to || {})[data.field] ?? neutral, "the end is exact")
    }

    // A run turned back in mid-motion starts from the pose reached, not from
    // the other end, and place() stands still wherever the progress is.
    function test_retargetAndPlace() {
        const motion = makeMotion({ from: { opacity: 0, x: -24 } })
        motion.progress = 0.5
        motion.retarget({ opacity: 0, x: -24 })
        compare(motion.progress, 0)
        near(motion.opacity, 0.5, "no jump at the turn")
        near(motion.x, -12, "no jump at the turn")
        motion.progress = 1
        compare([motion.opacity, motion.x], [0, -24])
        motion.place({ scale: 0.8 })
        compare(poseOf(motion), { opacity: 1, scale: 0.8, x: 0, y: 0, rx: 0, ry: 0, rotation: 0, reveal: 1 })
        motion.progress = 0.3
        compare(motion.scale, 0.8)
    }

    // A field that does not move never notifies, so bindings that read it sleep.
    function test_onlyMovingFieldsNotify() {
        const motion = makeMotion({ from: { opacity: 0 } })
        let opacityChanges = 0
        let others = 0
        motion.opacityChanged.connect(function() { opacityChanges += 1 })
        for (const name of ["scale", "x", "y", "rotationX", "rotationY", "rotation", "reveal"])
            motion[name + "Changed"].connect(function() { others += 1 })
        motion.progress = 0.5
        motion.progress = 1
        compare(opacityChanges, 2)
        compare(others, 0)
    }

    // The base shadow of every popup and the layers of a CSS box shadow.
    function test_shadowLayers_data() {
        return [
            { tag: "base", css: "", layers: [{ left: 1, top: 3, right: -1, bottom: 0, grow: 1 },
                                             { left: 0, top: 1, right: 0, bottom: 0, grow: 0 }], color: false },
            { tag: "box shadow", css: "0 4px 8px #29000000", count: 4, first: { left: 2, top: 6, right: 2, bottom: -2, grow: -2 },
              last: { left: -4, top: 0, right: -4, bottom: -8, grow: 4 }, color: true },
            { tag: "not a shadow", css: "none", count: 0 },
            { tag: "negative blur", css: "0 4px -8px black", count: 0 },
        ]
    }

    function test_shadowLayers(data) {
        const layers = PopupGeometry.shadowLayers(data.css)
        const pick = function(layer) {
            return { left: layer.left, top: layer.top, right: layer.right, bottom: layer.bottom, grow: layer.grow }
        }
        if (data.layers) {
            compare(layers.map(pick), data.layers)
        } else {
            compare(layers.length, data.count)
            if (data.count === 0)
                return
            compare(pick(layers[0]), data.first)
            compare(pick(layers[data.count - 1]), data.last)
            near(layers[0].opacity, 1 / data.count, "opacity")
        }
        compare(layers[0].color !== undefined, data.color, "a box shadow brings its own colour")
    }
}
