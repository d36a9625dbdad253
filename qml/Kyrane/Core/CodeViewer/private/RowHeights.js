.pragma library

// Heights of the code panel's rows, known or estimated, with their running sums
// in a Fenwick tree: a row that is measured changes one height, and the offset
// of any row or the row at any offset is found in log(n) steps, so the panel
// needs neither a row per line nor a pass over all lines per measurement.

// `estimate(i)` gives the height of row i until it is measured.
function create(count, estimate) {
    const n = Math.max(0, count)
    // Plain arrays: this engine reads typed arrays through a slow generic path.
    const heights = new Array(n).fill(0)
    const tree = new Array(n + 1).fill(0)
    let total = 0
    for (let i = 0; i < n; ++i) {
        const h = estimate(i)
        heights[i] = h
        tree[i + 1] = h
        total += h
    }
    for (let i = 1; i <= n; ++i) {
        const j = i + (i & -i)
        if (j <= n)
            tree[j] += tree[i]
    }
    let top = 1
    while (top * 2 <= n)
        top *= 2

    return {
        count: n,
        total: function() { return total },
        height: function(i) { return heights[i] },
        // The sum of the heights of the rows before row i.
        offset: function(i) {
            let sum = 0
            for (let k = Math.min(i, n); k > 0; k -= k & -k)
                sum += tree[k]
            return sum
        },
        // The row that covers offset y; rows before the first and after the last clamp.
        indexAt: function(y) {
            if (n === 0)
                return -1
            let index = 0
            let rest = y
            for (let step = top; step > 0; step >>= 1) {
                const next = index + step
                if (next <= n && tree[next] <= rest) {
                    index = next
                    rest -= tree[next]
                }
            }
            return Math.min(index, n - 1)
        },
        // Returns the change of the total.
        setHeight: function(i, h) {
            const delta = h - heights[i]
            if (delta === 0 || i < 0 || i >= n)
                return 0
            heights[i] = h
            total += delta
            for (let k = i + 1; k <= n; k += k & -k)
                tree[k] += delta
            return delta
        }
    }
}

// Characters a row shows of a line in rich text: white space other than plain
// spaces collapses there, so it counts for one at most.
function shownLength(line) {
    let length = 0
    let collapsing = true
    for (let i = 0; i < line.length; ++i) {
        const c = line.charCodeAt(i)
        const space = c === 9 || c === 13 || c === 11 || c === 12
        if (space) {
            if (!collapsing)
                ++length
            collapsing = true
        } else {
            ++length
            collapsing = false
        }
    }
    return length
}

// Visual lines of a wrapped line of monospaced text, `perLine` characters to a
// line; breaks at word boundaries make the true count at times larger.
function wrappedLines(line, perLine) {
    const length = shownLength(line)
    return length === 0 ? 1 : Math.ceil(length / Math.max(1, perLine))
}
