.pragma library

// One tab of the header code texts, its text in the current language.
function tabLine(tabkey, text, last) {
    return "KyTab { tabkey: " + JSON.stringify(tabkey) + "; text: " + JSON.stringify(text) + " }" + (last ? "" : ",")
}

// Shows exactly `tabs` in `header`: a tab it holds that is not among them leaves it, and one it
// does not hold yet is handed to it, as a host adds and removes tabs at run time.
function showTabs(header, tabs) {
    const wanted = Array.prototype.slice.call(tabs)
    for (const tab of header.tabList.slice()) {
        if (wanted.indexOf(tab) < 0)
            header.remove(tab)
    }
    header.tabs = wanted.filter(tab => header.tabList.indexOf(tab) < 0)
}
