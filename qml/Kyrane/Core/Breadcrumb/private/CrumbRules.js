.pragma library

// The breadcrumb's items among the children of its row: only the constant
// marker is read, so writing the items cannot make the list depend on its output.
function itemsOf(children) {
    const found = []
    for (let i = 0; i < children.length; ++i) {
        if (children[i].breadcrumbItem === true)
            found.push(children[i])
    }
    return found
}
