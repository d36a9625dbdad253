.pragma library

// One tab of the header code texts, its text in the current language.
function tabLine(tabkey, text, last) {
    return "KyTab { tabkey: " + JSON.stringify(tabkey) + "; text: " + JSON.stringify(text) + " }" + (last ? "" : ",")
}
