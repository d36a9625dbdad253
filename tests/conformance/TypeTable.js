.pragma library

// What the conformance suite cannot derive for a public type: the declarations
// every instance needs (`fixed`: an anchor, children), the values it writes
// where neither the type nor the listed options give one (`values`), the
// members read once at completion (`once`, with the reason; declared in every
// way), the members that differ between two instances by design (`unequal`,
// with the reason), the members it compares but does not write (`unwritten`,
// with the reason), the members or methods it leaves alone (`skip`, with the
// reason), the members written first after creation, as a host gives the data
// before what picks from it (`first`), the warnings the type's documentation
// announces (`warns`) and those a hostile row may rightly cause
// (`hostileWarns`). A form field names the members that hold its value
// besides `value` (`valueMembers`) and the cases it is used in as a person
// would, by Tab, keys and pointer (`fieldCases`: each a tag, the members
// declared and those written after creation; else the table's values). An
// address member given a relative name says what else the instance needs to
// show it (`addresses`: `with`, a declaration; `file`, the file it names beside
// the document; `ready`, the member and value that tell a file that is no
// picture was read). Member lists, types, defaults and options come from the
// reference texts and the types themselves. For
// the input rows, a type names the methods that open the surfaces it owns
// (`opens`) and those that hide or close something (`closes`) where the
// method names do not tell, and the members that give it its parts (`input`;
// else the table's values it has).
var day = { year: 2024, month: 5, day: 17, hour: 9, minute: 30, second: 0 }
var later = { year: 2024, month: 6, day: 3, hour: 0, minute: 0, second: 0 }
var tree = [{ value: "a", label: "Alpha", children: [{ value: "a1", label: "One" }, { value: "a2", label: "Two" }] },
            { value: "b", label: "Beta" }]

var types = {
    ArrowCell: { fixed: "direction: 1" },
    PageCell: { fixed: "page: 2" },
    KyAnchoredPopup: { fixed: "anchor: parent" },
    KyTriggeredPopup: { fixed: "anchor: parent" },
    KyTooltip: { fixed: "anchor: parent" },
    KyPopover: { fixed: "anchor: parent" },
    KyAutocomplete: {
        values: { source: ["Seoul", "Busan", "Daegu"], value: "Bu" },
        unequal: { filteredList: "a source assigned after creation refilters at once; a declared one waits for the first focus",
                   activeIndex: "as filteredList: a refilter highlights the first suggestion or clamps the highlight; creation runs none, so a declared highlight stands as given" },
        fieldCases: [{ tag: "a text the list matches", members: { source: ["Seoul", "Busan", "Daegu"], value: "Bu" } },
                     { tag: "a text, refiltered after a wait", members: { source: ["Seoul", "Busan", "Daegu"], value: "S", debounceTime: 50 } }]
    },
    KyAvatarGroup: { fixed: "KyAvatar { text: 'Alex Morgan' }\nKyAvatar { text: 'Sam Lee' }\nKyAvatar { text: 'Jordan Park' }" },
    KyBannerMessage: { addresses: { neutralIcon: { with: "variant: 'neutral'\nshowIcon: true" } } },
    KyBreadcrumb: { fixed: "KyBreadcrumbItem { text: 'Home' }\nKyBreadcrumbItem { text: 'Reports' }" },
    KyButtonGroup: { fixed: "KyButton { text: 'Day' }\nKyButton { text: 'Week' }" },
    KyCalendar: { values: { datetime: day, rangestart: day, rangeend: later } },
    KyCheckbox: {
        values: { value: "yes" },
        valueMembers: ["checked", "indeterminate"],
        fieldCases: [{ tag: "ticked, with a title", members: { value: "yes", checked: true, text: "Agree", title: "Terms" } },
                     { tag: "neither", members: { value: "yes", indeterminate: true, text: "All" } }]
    },
    KyCollapse: { fixed: "KyCollapsePanel { title: 'One' }\nKyCollapsePanel { title: 'Two' }" },
    KyColorpicker: {
        values: { defaultValue: "#993366" },
        unwritten: { value: "the declared defaultValue replaces it at creation" },
        once: { defaultValue: "read at creation only, when it is a colour" }
    },
    KyColorpickerContent: { values: { value: "#336699" } },
    KyDateCalendar: { values: { datetime: day, rangestart: day, rangeend: later, currentYear: 2024, currentMonth: 5 } },
    KyDatepicker: {
        values: { datetime: day, rangestart: day, rangeend: later, year: "2024", month: "5", day: "17", hour: "9", minute: "30", second: "0" },
        valueMembers: ["datetime", "rangestart", "rangeend", "startText", "endText"],
        // Texts that do not read back as the record they show: a two-digit
        // year, a time the text leaves out, a format changed since.
        fieldCases: [{ tag: "a 1985 day shown dd/MM/yy", members: { format: "dd/MM/yy", year: "1985", month: "10", day: "9" } },
                     { tag: "a day at 14:30:45", members: { year: "2024", month: "5", day: "17", hour: "14", minute: "30", second: "45" } },
                     { tag: "a date and time to the second shown to the minute",
                       members: { variant: "datetime", format: "yyyy-MM-dd hh:mm", year: "2024", month: "5", day: "17",
                                  hour: "14", minute: "30", second: "45" } },
                     { tag: "a time of day", members: { variant: "time", hour: "14", minute: "30", second: "45" } },
                     { tag: "a range", members: { variant: "range", rangestart: day, rangeend: later,
                                                  startText: "2024-05-17", endText: "2024-06-03" } },
                     { tag: "1 February shown dd-MM, then the format MM-dd",
                       members: { format: "dd-MM-yyyy", year: "2024", month: "2", day: "1" }, after: { format: "MM-dd-yyyy" } }],
        once: { year: "the initial date, read once at creation", month: "read once at creation", day: "read once at creation",
                hour: "read once at creation", minute: "read once at creation", second: "read once at creation" }
    },
    KyDateTimeCalendar: {
        values: { picked: day },
        unwritten: { datetime: "the field hands it over; a calendar declared alone keeps the picked date it is given" }
    },
    KyFieldFrame: { values: { value: "text", initialValue: "text" } },
    // The folder it lists holds the two files the row writes there.
    KyFileMetadataProbe: { addresses: { folder: { file: ".", with: "fileName: 'picture.svg'", ready: ["model.count", "2"] } } },
    KyFlex: {
        fixed: "KyButton { text: 'Back' }\nKyButton { text: 'Next' }",
        unwritten: { lineCount: "what the last layout measured", naturalWidth: "what the last layout measured",
                     naturalHeight: "what the last layout measured", alive: "turns false as destruction begins" }
    },
    KyForm: { fixed: "KyInput { name: 'name'; value: 'Ada' }" },
    KyGlobalHeader: { fixed: "tabs: [KyTab { tabkey: 'home'; text: 'Home' }, KyTab { tabkey: 'data'; text: 'Data' }]" },
    IconRegistry: { once: { autoDiscover: "read at start-up: a registry that discovers fills its empty search paths with the default folders once, as it completes" } },
    KyIcon: { values: { svgMarkup: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'><rect width='16' height='8'/></svg>" } },
    KyInput: { values: { value: "Hello" } },
    KyInputNumber: {
        // Places that change how the value reads: written after it, they must show at once.
        values: { value: 5, decimalPlaces: 2 },
        fieldCases: [{ tag: "5", members: { value: 5 } },
                     { tag: "2.349 at two places, set after creation", members: { decimalPlaces: 2 }, after: { value: 2.349 } }]
    },
    KyLayer: {
        unwritten: { phaseValue: "the layer's own step, written as it opens and closes" },
        unequal: { stackLevel: "a serial that grows with every opening and is never reset" }
    },
    KyLayout: { fixed: "KyLayoutHeader { size: 'small' }\nKyLayoutContent {}\nKyLayoutFooter { size: 'small' }" },
    KyLayoutHeader: { values: { size: "large" } },
    KyLayoutFooter: { values: { size: "large" } },
    KyLayoutSider: { values: { size: 120 } },
    KyLayoutContent: { values: { size: "large" } },
    KyMenu: { fixed: "KyMenuItem { text: 'Edit'; value: 'edit' }\nKyMenuItem { text: 'Remove'; value: 'remove' }" },
    KyModal: {
        unwritten: { panelX: "opening places the window again: a place written before the opening is replaced, one written after stays",
                     panelY: "as panelX", panelW: "as panelX", panelH: "as panelX" },
        unequal: { stackLevel: "a serial that grows with every opening and is never reset" }
    },
    KyDrawer: { unequal: { stackLevel: "a serial that grows with every opening and is never reset" } },
    KyModeless: { unwritten: { minimum: "maximum and minimum exclude each other: the table writes maximum" } },
    KyNav: { fixed: "KyNavItem { text: 'Home'; value: 'home' }\nKyNavItem { text: 'Files'; value: 'files' }" },
    KyPanel: {
        addresses: { unpinnedIcon: { with: "pinned: false" }, expandIcon: { with: "collapsed: true" } },
        unwritten: { flyoutOpen: "a pin or collapse change closes an open flyout, before completion as after: declared with them it ends closed, written after them it stays open" }
    },
    KyPagination: { input: { totalItems: 200, activePage: 3, jumper: true, total: true, pageSizeOptions: "10,20,50" } },
    KyPanelGroup: { fixed: "KyPanel { panelId: 'left'; title: 'Left' }\nKyPanel { panelId: 'right'; title: 'Right' }" },
    KyPdfViewer: { addresses: { src: { file: "three-pages.pdf", ready: ["status", "ready"] } } },
    KyProgressBar: { values: { segment: [{ percent: 30, status: "success" }, { percent: 60, status: "error" }] } },
    KyProgressCircular: { values: { segment: [{ percent: 30, status: "success" }, { percent: 60, status: "error" }] } },
    KyRadioGroup: { fixed: "KyRadio { value: 'basic'; text: 'Basic' }\nKyRadio { value: 'pro'; text: 'Pro' }",
                    values: { value: "pro" } },
    // The month pair follows every change of the start until the arrows: a host gives
    // the range first and turns the view after, as a declared pair stands at creation.
    KyRangeCalendar: { values: { rangestart: day, rangeend: later, leftYear: 2020, leftMonth: 5 }, first: ["rangestart", "rangeend"] },
    KyRibbon: { fixed: "KyRibbonTab { tabId: 'home'; title: 'Home'; KyRibbonGroup { title: 'Clipboard'; KyRibbonButton { text: 'Paste' } } }" },
    KyRibbonTab: { fixed: "KyRibbonGroup { title: 'Clipboard'; KyRibbonButton { text: 'Paste' } }" },
    KyRibbonGroup: { fixed: "KyRibbonButton { text: 'Paste' }" },
    KySelect: {
        first: ["options"], values: { options: [{ value: "a", label: "Alpha" }, { value: "b", label: "Beta" }], defaultValue: "b" },
        fieldCases: [{ tag: "one of two", members: { options: [{ value: "a", label: "Alpha" }, { value: "b", label: "Beta" }], defaultValue: "b" } },
                     { tag: "several", members: { mode: "multiple", options: [{ value: "a", label: "Alpha" }, { value: "b", label: "Beta" },
                                                                             { value: "c", label: "Gamma" }], defaultValue: ["a", "c"] } }]
    },
    KySlider: {
        values: { value: 30, rangeValue: [20, 60], marks: { 0: "Low", 50: "Mid", 100: "High" } },
        valueMembers: ["rangeValue"],
        fieldCases: [{ tag: "30", members: { value: 30 } },
                     { tag: "a range at quarter steps", members: { range: true, step: 0.25, rangeValue: [20.25, 60.5] } }]
    },
    // The window size is fixed as the stream begins: the values go first.
    KySparklineChart: {
        values: { values: [1, 3, 2, 5, 4] }, first: ["values"],
        once: { streamCap: "the window size is taken from the values as the chart completes (ten with none) and kept once the stream has begun: a value given before completion is replaced" }
    },
    KySteps: { fixed: "KyStep { title: 'Cart' }\nKyStep { title: 'Address' }\nKyStep { title: 'Payment' }" },
    KyToastItem: { values: { duration: 600000 } },
    KySwitch: { values: { value: "yes" }, valueMembers: ["checked"],
                fieldCases: [{ tag: "on", members: { value: "yes", checked: true } }] },
    KyTabGroup: { fixed: "KyTab { tabkey: 'one'; text: 'One' }\nKyTab { tabkey: 'two'; text: 'Two' }\n"
                         + "KyTabContent { name: 'one' }\nKyTabContent { name: 'two' }" },
    KyTable: { values: { columns: [{ key: "name", label: "Name" }, { key: "city", label: "City" }],
                         rows: [{ name: "Ada", city: "London" }, { name: "Alan", city: "Wilmslow" }] } },
    KyTextarea: { values: { value: "Hello" } },
    // expandAll rewrites the model it is given at completion and at each of
    // its own changes, not a model assigned later: the model goes first.
    KyTree: { values: { nodes: tree }, first: ["nodes"] },
    KyTreeSelect: {
        values: { nodes: tree, defaultValue: "a1" }, first: ["nodes"],
        valueMembers: ["selectedItem"],
        fieldCases: [{ tag: "one node", members: { nodes: tree, defaultValue: "a1" } },
                     { tag: "checked nodes", members: { nodes: tree, checkable: true, defaultValue: ["a1", "b"] } },
                     { tag: "a tree under the box", members: { nodes: tree, defaultValue: "a1", appendParent: true, expandAll: true } }],
        once: { checkable: "a change after creation is the host switching modes: it clears the picks and marks the field touched" }
    }
}

// Entries shared by a kind of type, by name.
var kinds = [
    { match: /./, entry: {
        // The animated surfaces name a motion the theme does not play, as their documentation says.
        warns: ["^(KyLayer|KyTriggeredPopup|KyModeless|KyToastItem): unsupported animation( |$)"],
        // A picture at an address a hostile row makes, or markup that is no
        // picture, cannot be read: whatever draws a picture read on the
        // reader's thread says so when the read ends, in its own name, as Qt's
        // Image does (a KyIcon, a document made on one such as the avatar's
        // glyph, a button's or a chevron's icon, the ribbon command's Image).
        // The suite waits for every read before a row ends.
        hostileWarns: ["QML \\w+: (Error decoding|Protocol \"\" is unknown|Cannot open)"],
        values: { animation: "fade" },
        // The calendars' present moment, read when each is made: a second may pass between two.
        unequal: { today: "the clock's present when the instance is made" }
    } }
]

function entryOf(type) {
    const entry = { fixed: "", values: {}, once: {}, unequal: {}, unwritten: {}, skip: {}, first: [], warns: [], hostileWarns: [],
                    valueMembers: ["value", "formValue"], fieldCases: [], addresses: {} }
    const parts = kinds.filter(kind => kind.match.test(type)).map(kind => kind.entry)
    if (type in types)
        parts.push(types[type])
    for (const part of parts) {
        for (const key in part) {
            if (key === "fixed")
                entry.fixed += (entry.fixed ? "\n" : "") + part.fixed
            else if (key === "warns" || key === "hostileWarns" || key === "first" || key === "valueMembers"
                     || key === "fieldCases")
                entry[key] = entry[key].concat(part[key])
            else if (key === "opens" || key === "closes")
                entry[key] = (entry[key] || []).concat(part[key])
            else if (key === "input")
                entry.input = Object.assign(entry.input || {}, part.input)
            else
                Object.assign(entry[key], part[key])
        }
    }
    return entry
}

// A value of the member's type that is not `current`: the first listed
// option that differs, else one made from the type; undefined where the type
// gives none (a record, a list, an item).
function derived(type, current, options, pictureUrl) {
    for (const option of options || []) {
        if (option !== current)
            return option
    }
    switch (type) {
    case "bool":
        return !current
    case "int":
    case "qlonglong":
        return typeof current === "number" && isFinite(current) ? current + 1 : 1
    case "double":
    case "float":
    case "qreal":
        return typeof current === "number" && isFinite(current) ? current + 1.5 : 1.5
    case "QString":
        return current === "Conformance" ? "Other" : "Conformance"
    case "QColor":
        return String(current) === "#336699" ? "#993366" : "#336699"
    case "QUrl":
        return pictureUrl
    }
    return undefined
}

// The teardown stage, by type: what it declares besides, as a host would to
// use what the signal reports (`fixed`: text for every signal under "*" and
// for one signal under its name), the arguments of the methods it calls
// (`calls`: name -> list, or a function of the component giving it, from the
// reference text; none given, none passed) and why none of its actions can
// reach a signal (`unreached`). "@tests@" is the tests folder, "@scratch@" a
// folder of the child's with the files a.txt and b.png.
var teardown = {
    KyAvatar: { fixed: { "*": "clickable: true" } },
    KyAvatarGroup: { fixed: { "*": "clickable: true" } },
    KyCodeScript: { fixed: { "*": "showLineNumbers: true\ncode: 'let a = 1\\nlet b = 2'" } },
    KyColorpicker: { calls: { setColor: ["rgb(10, 20, 30)", "rgb"] } },
    KyDateCalendar: { unreached: { entered: "only the pointer entering a day cell of a range sends it; the stage's pointer lands on the grid's middle only" } },
    KyDrawer: { unreached: { maskClicked: "the drawer's panel covers the press outside the stage makes" } },
    KyFieldFrame: { unreached: { blured: "a bare frame has no editor: the fields built on it send it, each checked on its own",
                                 changed: "as blured", focused: "as blured" } },
    // The scratch folder's name makes the upload read a file's size at once
    // (on the next turn) rather than from a listing on another thread.
    KyFileUpload: {
        fixed: { "*": "multiple: true", rejected: "accept: '.png'",
                 removed: "files: [{ id: 'f0', name: 'a.txt', size: 1, type: 'text/plain', progress: 0, status: 'ready', "
                          + "message: '', url: 'file:///d/a.txt' }]" },
        calls: { addFiles: [["@scratch@/a.txt", "@scratch@/b.png"]] }
    },
    KyForm: { fixed: { invalid: "KyInput { name: 'mail'; required: true }" } },
    KyGlobalHeader: { fixed: { "*": "search: true\ninformation: true\nnotification: true" } },
    KyIcon: { fixed: { "*": "selectable: true" } },
    KyInlineMessage: { fixed: { "*": "btnLabel: 'Undo'" } },
    KyInput: { fixed: { "*": "clearable: true" } },
    KyMenu: {
        fixed: { itemChecked: "checkable: true" },
        unreached: { opened: "a menu of its own rows (no trigger button) has no popup to open" }
    },
    KyModeless: {
        calls: { setOpen: [] },
        fixed: { "*": "maximizable: true\nminimizable: true" },
        unreached: { positionChanged: "a drag or a resize ends it; the stage drags nothing" }
    },
    KyNavItem: { unreached: { activated: "the nav sends it to its rows from its own pointer and keys: a row outside a nav hears nothing",
                              expandRequested: "as activated" } },
    KyPagination: { fixed: { "*": "totalItems: 50" }, calls: { goTo: [3] } },
    KyPanel: {
        calls: { setPin: [false] },
        // Its flyout shows while it stays unpinned and expanded: the header's marks are left out.
        fixed: { shown: "pinned: false\npinnable: false\ncollapsible: false",
                 hidden: "pinned: false\npinnable: false\ncollapsible: false" },
        unreached: { resized: "a group's grip, step or setSizes sends it: a panel alone has none" }
    },
    // The clicks before may have folded or unpinned a panel: a step resizes docked ones.
    KyPanelGroup: { calls: { step: (group) => {
        for (const panel of group.panels) {
            if (panel.pinned !== undefined) {
                panel.pinned = true
                panel.collapsed = false
            }
        }
        return [0, 24]
    }, setSizes: [[150, 250]], restore: (group) => [group.snapshot()] } },
    KyPdfViewer: {
        fixed: { loaded: "src: '@tests@/pdfviewer/fixtures/three-pages.pdf'",
                 printRequested: "src: '@tests@/pdfviewer/fixtures/three-pages.pdf'",
                 downloadRequested: "src: '@tests@/pdfviewer/fixtures/three-pages.pdf'",
                 failed: "src: '@tests@/pdfviewer/fixtures/broken.pdf'" }
    },
    KyProgressBar: { unreached: { changed: "only a host's write of the value changes it: the bar takes no input" } },
    KyProgressCircular: { unreached: { changed: "only a host's write of the value changes it: the ring takes no input" } },
    // A second tab to go to, a command that keeps a checked state, a group with its launcher.
    KyRibbon: { fixed: { "*": "currentTab: 'view'\n"
                              + "KyRibbonTab { tabId: 'view'; title: 'View'; KyRibbonGroup { groupId: 'show'; title: 'Show'; "
                              + "launcherVisible: true; KyRibbonButton { commandId: 'grid'; text: 'Grid'; checkable: true } } }" } },
    KyRibbonButton: { fixed: { "*": "checkable: true" } },
    KyRadioGroup: { unreached: { focused: "the group never sends it: its choices take the focus, not the group",
                                 blured: "as focused" } },
    // Rows a pick can take are KyOption items. A typed text and a tag's mark
    // need the tag mode. The list is opened with the box holding the focus, as
    // a click does, so the keys after it pick.
    KySelect: {
        fixed: { "*": "KyOption { id: teardownAlpha; value: 'a'; label: 'Alpha' }\nKyOption { id: teardownBeta; value: 'b'; label: 'Beta' }\n"
                      + "options: [teardownAlpha, teardownBeta]",
                 inputChanged: "mode: 'tag'", removed: "mode: 'tag'" },
        calls: { setValue: [["a"]], openDropdown: (select) => { select.setFocus(); return [] } },
        unreached: { changed: "the select reports a pick by selected, removed and cleared, and never sends its field's changed" }
    },
    // Without marks under the rail, a click at its middle lands on the track.
    KySlider: { fixed: { "*": "marks: ({})" }, unreached: { blured: "documented as never sent", focused: "documented as never sent" } },
    KySparklineChart: { calls: { addValue: [7], updateValue: [0, 9], removeValue: [0] } },
    KyStep: { fixed: { "*": "clickable: true" } },
    KySteps: { fixed: { "*": "clickable: true" } },
    KyTabGroup: {
        fixed: { "*": "addNewTab: true", closed: "KyTab { tabkey: 'three'; text: 'Three'; closable: true }",
                 tabClosed: "KyTab { tabkey: 'three'; text: 'Three'; closable: true }" },
        calls: { closeTab: ["one"] }
    },
    KyTag: { fixed: { "*": "removable: true\nselectable: true\ntext: 'Tag'" } },
    KyTextarea: { fixed: { "*": "clearable: true" } },
    KyTree: {
        fixed: { "*": "checkable: true" },
        calls: { expandNode: ["a"], collapseNode: ["a"], setChecked: ["a", true], addChild: ["a", "Three"],
                 editNode: ["b", "Bee"], removeNode: ["b"], moveNode: ["b", "a", "into"], toggleExpand: ["a"],
                 select: ["a"] }
    },
    KyTreeItem: {
        fixed: { "*": "label: 'Item'\nclickable: true\nhasChild: true\nexpandable: true\neditable: true\nappendable: true\nremovable: true" },
        unreached: { itemEdited: "a new label typed into the row's field sends it; the stage types no text",
                     itemAdded: "as itemEdited: a child's label typed into the row's field" }
    }
}

function teardownOf(type) {
    const entry = teardown[type] || {}
    return { fixed: entry.fixed || {}, calls: entry.calls || {}, unreached: entry.unreached || {} }
}
