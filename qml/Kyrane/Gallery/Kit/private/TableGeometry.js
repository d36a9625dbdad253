.pragma library

var fractions = {
    4: [0.22, 0.17, 0.16, 0.45],
    3: [0.24, 0.26, 0.5],
    2: [0.34, 0.66]
}

// Share of the table width for column `index` of a table with `count` headers.
// A cell past the header count gets the equal share and so stands past the
// right edge; with no width at all the row would stack it over the first cell.
function fraction(count, index) {
    var table = fractions[count]
    if (table && index < table.length)
        return table[index]
    return count > 0 ? 1 / count : 1
}

// Cells of dashes or blanks name no member.
function namesMember(text) {
    return !/^[\s\u2014\u2013\-]*$/.test(String(text))
}
