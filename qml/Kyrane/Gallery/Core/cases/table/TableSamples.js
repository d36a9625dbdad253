.pragma library

// The sample people of the table pages: invented names, family name first. The first family
// name is the filter text of the methods page and occurs in no other name.
var persons = ["Kwarel Ditha", "Osen Maru", "Pyeda Lorin", "Tamsu Herin"]
var filterText = "Kwarel"
var scores = [92, 85, 78, 96]

// The first `count` sample rows; the team field holds the given texts of the two teams.
function rows(platform, design, count) {
    var list = []
    for (var i = 0; i < count; ++i)
        list.push({ id: i + 1, name: persons[i], team: i < 2 ? platform : design, score: scores[i] })
    return list
}
