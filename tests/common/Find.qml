pragma Singleton
import QtQml

// Searches of a visual tree for the suites. Named apart from TestCase.findChild,
// which a suite's own function of that name would shadow.
QtObject {
    // The first item, depth first from `root` itself, that `predicate` accepts; null if none.
    function childWhere(root, predicate) {
        if (!root)
            return null
        if (predicate(root))
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = childWhere(children[i], predicate)
            if (found)
                return found
        }
        return null
    }

    function childNamed(root, objectName) {
        return childWhere(root, function(item) { return item.objectName === objectName })
    }

    // Every item, depth first from `root` itself, that `predicate` accepts.
    function childrenWhere(root, predicate) {
        let found = []
        if (!root)
            return found
        if (predicate(root))
            found.push(root)
        const children = root.children || []
        for (let i = 0; i < children.length; ++i)
            found = found.concat(childrenWhere(children[i], predicate))
        return found
    }

    function childrenNamed(root, objectName) {
        return childrenWhere(root, function(item) { return item.objectName === objectName })
    }
}
