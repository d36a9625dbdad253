.pragma library
.import "i18n/References.js" as Generated

// Feature records turn a page about several API members into one focused route per member.
// Pages are listed with their members in record order; the records are built once, at import.

// page id, page group, members in record order, then the few deviations of a page:
// group (records of a page without a group), morePeers (peers shown but documented elsewhere),
// titlePrefix (routes about a child type), memberGroups (a member of another kind than its page)
var _pages = [
    ["ribbon/images", "properties", "imageSource imageWidth imageHeight imageFillMode disabled"],
    ["button/methods", "methods", "setFocus setBlur setClick"],
    ["form/events", "events", "submitted invalid didReset"],
    ["form/methods", "methods", "values field fields reset"],
    ["input/state", "properties", "disabled readonly borderless"],
    ["input/affix", "properties", "prefix suffix"],
    ["input/validation", "properties", "required min max type error"],
    ["input/events", "events", "changed focused blured clear"],
    ["input/methods", "methods", "setFocus checkValidity reportValidity setBlur setCustomError clearCustomError getStatus"],
    ["textarea/counter", "properties", "counter max"],
    ["textarea/state", "properties", "disabled readonly status"],
    ["textarea/events", "events", "changed focused blured"],
    ["textarea/methods", "methods", "setFocus checkValidity reportValidity setBlur setCustomError clearCustomError getStatus"],
    ["input-number/range", "properties", "min max step"],
    ["input-number/decimal", "properties", "decimalPlaces rounding"],
    ["input-number/state", "properties", "size disabled readonly status"],
    ["input-number/events", "events", "changed focused blured"],
    ["input-number/methods", "methods", "stepUp stepDown setClear setFocus"],
    ["checkbox/state", "properties", "disabled readonly"],
    ["checkbox/events", "events", "changed focused blured"],
    ["checkbox/methods", "methods", "toggle setFocus checkValidity reportValidity getValidStatus setCustomError clearCustomError"],
    ["radio/buttons", "properties", "variant size position", { titlePrefix: "KyRadioButton." }],
    ["radio/state", "properties", "disabled readonly"],
    ["radio/events", "events", "changed selected"],
    ["radio/methods", "methods", "select reset checkValidity reportValidity getStatus"],
    ["switch/state", "properties", "disabled readonly"],
    ["switch/methods", "methods", "toggle setFocus checkValidity reportValidity getValidStatus"],
    ["slider/range", "properties", "range rangeValue"],
    ["slider/marks", "properties", "marks snapToMarks hideMarks"],
    ["slider/tooltip", "properties", "showTooltip tooltipPlacement"],
    ["slider/vertical", "properties", "vertical length"],
    ["slider/state", "properties", "disabled readonly reverse hideTrackFill"],
    ["select/state", "properties", "disabled readonly status required"],
    ["select/list-state", "properties", "loading empty"],
    ["select/tags", "properties", "maxTagCount hide"],
    ["select/events", "events", "opened selected removed cleared inputChanged"],
    ["select/methods", "methods", "setValue clearValue openDropdown closeDropdown getStatus"],
    ["autocomplete/trigger", "properties", "trigger min"],
    ["autocomplete/highlight", "properties", "highlightMatches caseSensitive"],
    ["autocomplete/state", "properties", "disabled readonly status loading"],
    ["autocomplete/events", "events", "changed selected"],
    ["autocomplete/methods", "methods", "setFocus checkValidity reportValidity setBlur getValidStatus setCustomError clearCustomError"],
    ["datepicker/calendar", "properties", "dateNames mondayStart hideWeekend"],
    ["datepicker/state", "properties", "disabled readonly required"],
    ["datepicker/events", "events", "changed selected"],
    ["datepicker/methods", "methods", "openCalendar closeCalendar checkValidity setFocus reportValidity getStatus"],
    ["colorpicker/state", "properties", "disabled readonly hideOpacity trigger"],
    ["colorpicker/events", "events", "changed opened closed formatChange"],
    ["colorpicker/methods", "methods", "open close setColor"],
    ["file-upload/limits", "properties", "accept maxSize maxFiles"],
    ["file-upload/state", "properties", "fieldState disabled"],
    ["file-upload/events", "events", "selected rejected changed removed"],
    ["file-upload/methods", "methods", "open addFiles removeFile clear getFiles getFile reportValidity"],
    ["tooltip/delay", "properties", "opendelay closedelay maxWidth hideArrow animation"],
    ["tooltip/methods", "methods", "setOpen setClose close"],
    ["popover/position", "properties", "position arrow"],
    ["popover/methods", "methods", "setOpen setClose"],
    ["popconfirm/position", "properties", "position arrow"],
    ["popconfirm/text", "properties", "confirmText cancelText"],
    ["popconfirm/events", "events", "selected visibleChanged"],
    ["popconfirm/methods", "methods", "setOpen setClose okClick cancelClick"],
    ["dropdown/size", "properties", "size borderless"],
    ["dropdown/position", "properties", "position trigger"],
    ["dropdown/methods", "methods", "open close select"],
    ["menu/popup", "properties", "trigger position"],
    ["menu/items", "properties", "selectable checkable disabled loading"],
    ["menu/events", "events", "opened itemSelected itemChecked"],
    ["menu/methods", "methods", "setOpen setClose toggle setSelectableAllItems clearSelectedItem"],
    ["nav/methods", "methods", "setActive setOpen setClose setTrigger"],
    ["tabs/closable", "properties", "closable manualClose disabled"],
    ["tabs/events", "events", "selected tabSelected closed tabClosed tabAdded"],
    ["tabs/methods", "methods", "setActiveTab getActiveTab closeTab"],
    ["collapse/panel", "properties", "active arrow disabled ghost"],
    ["collapse/methods", "methods", "openAll closeAll openPanel closePanel toggle"],
    ["pagination/extras", "properties", "pageSizeOptions jumper total"],
    ["pagination/events", "events", "pageChanged pageSizeChanged"],
    ["modal/window", "properties", "variant enableModalMaximize windowWidth windowHeight"],
    ["modal/methods", "methods", "setOpen setClose setCancel setOk setMaximum"],
    ["drawer/slots", "properties", "header footer"],
    ["drawer/events", "events", "opened closed"],
    ["drawer/methods", "methods", "setOpen setClose"],
    ["modeless/status", "properties", "minimum maximum"],
    ["modeless/events", "events", "closed statusChanged positionChanged"],
    ["modeless/methods", "methods", "create updateTitle updateContent close closeAll setMinimum setMaximum setRestore setOpen"],
    ["toast/item", "properties", "variant closable footer icon"],
    ["toast/events", "events", "created closed"],
    ["toast/methods", "methods", "createToast closeToast closeAll"],
    ["inline-message/events", "events", "actionClick dismiss"],
    ["inline-message/methods", "methods", "show hide"],
    ["banner/slots", "properties", "content footer"],
    ["global-header/slots", "properties", "logo tabs actions"],
    ["global-header/events", "events", "selected actionClick changed"],
    ["global-header/methods", "methods", "setActiveTab updateOverflowTabs"],
    ["panel/pin", "properties", "pinned collapsed closable pinnable collapsible orientation collapseDirection headerVisible pinVisible collapseVisible closeVisible resizeHandleVisible pinnedIcon unpinnedIcon collapseIcon expandIcon"],
    ["panel/events", "events", "resizeStarted resizing resizeFinished resized pinToggled collapseToggled pinnedChanged collapsedChanged shown hidden closed"],
    ["panel/methods", "methods", "setPin setCollapse setSizes show toggle step setClose snapshot restore"],
    ["tree/nodes", "properties", "icon tagMessage editable appendable removable fixed manualAdd manualRemove"],
    ["tree/events", "events", "itemSelected itemChecked expandChanged itemAdded itemEdited itemRemoved"],
    ["tree/methods", "methods", "expandNode collapseNode setChecked select addChild editNode removeNode findNode"],
    ["table/merge", "properties", "autoMerge rowspan colspan"],
    ["table/events", "events", "sortChanged filterChanged selectionChanged rowClicked columnResized"],
    ["table/methods", "methods", "setSort setColumnFilter clearFilters setSelectedKeys clearSelection setColumnWidth setLoading getSelectedRows"],
    ["tree-select/methods", "methods", "setValue clearValue open close reportValidity"],
    ["sparkline-chart/overview", "", "values width height min max smooth showPoints showValue textPosition interactive label emptyText formatter color fontColor fontSize referenceLine thickness stockColorScheme showTooltip", { group: "properties", morePeers: "type stream animated streamDuration" }],
    ["sparkline-chart/stream", "properties", "stream animated streamDuration timeInterval"],
    ["sparkline-chart/events", "events", "pointFocused pointSelected valueAdded valueUpdated valueRemoved"],
    ["sparkline-chart/methods", "methods", "addValue updateValue removeValue setActiveIndex getValues setStockColorScheme"],
    ["code-viewer/script", "properties", "language"],
    ["code-viewer/events", "events", "ready expandedChanged lineClick copied"],
    ["pdf-viewer/events", "events", "loaded failed pageChanged zoomChanged fullscreenChanged printRequested downloadRequested"],
    ["pdf-viewer/methods", "methods", "setPage setZoom reload setToggle printPdf"],
    ["label/required", "properties", "required requiredPosition"],
    ["label/value-position", "properties", "valuePosition labelWidth"],
    ["breadcrumb/state", "properties", "active disabled"],
    ["steps/status", "properties", "status loading disabled"],
    ["steps/type", "properties", "type size"],
    ["divider/thickness", "properties", "thickness color"],
    ["skeleton/methods", "methods", "stopAnimation resetAnimation"],
    ["progress-bar/events", "events", "changed getValue", { memberGroups: { getValue: "methods" } }],
    ["progress-circular/events", "events", "changed getValue", { memberGroups: { getValue: "methods" } }],
    ["avatar/content", "properties", "image icon letter text"],
    ["card/collapsible", "properties", "collapsible active"],
    ["card/cover", "properties", "cover showCover"],
    ["card/header", "properties", "header headerActions"],
    ["card/methods", "methods", "toggle expand collapse"],
    ["tag/state", "properties", "disabled readonly"],
    ["tag/events", "events", "selected removed"]
]

// route id -> members that stay usable with the focused one
var _dependencies = {
    "button/methods/setBlur": ["setFocus"],
    "input/methods/setBlur": ["setFocus"],
    "input/methods/clearCustomError": ["setCustomError"],
    "textarea/counter": ["max"],
    "textarea/methods/setBlur": ["setFocus"],
    "textarea/methods/clearCustomError": ["setCustomError"],
    "input-number/properties/rounding": ["decimalPlaces"],
    "checkbox/methods/clearCustomError": ["setCustomError"],
    "slider/properties/rangeValue": ["range"],
    "slider/properties/snapToMarks": ["marks"],
    "slider/properties/hideMarks": ["marks"],
    "slider/properties/tooltipPlacement": ["showTooltip"],
    "select/methods/closeDropdown": ["openDropdown"],
    "autocomplete/methods/setBlur": ["setFocus"],
    "autocomplete/methods/clearCustomError": ["setCustomError"],
    "datepicker/methods/closeCalendar": ["openCalendar"],
    "colorpicker/methods/close": ["open"],
    "tooltip/methods/setClose": ["setOpen"],
    "tooltip/methods/close": ["setOpen"],
    "popover/methods/setClose": ["setOpen"],
    "popconfirm/methods/setClose": ["setOpen"],
    "popconfirm/methods/okClick": ["setOpen"],
    "popconfirm/methods/cancelClick": ["setOpen"],
    "dropdown/methods/close": ["open"],
    "menu/methods/setClose": ["setOpen"],
    "menu/methods/clearSelectedItem": ["setSelectableAllItems"],
    "nav/methods/setClose": ["setOpen"],
    "collapse/methods/closePanel": ["openPanel"],
    "modal/methods/setClose": ["setOpen"],
    "modal/methods/setCancel": ["setOpen"],
    "modal/methods/setOk": ["setOpen"],
    "modal/methods/setMaximum": ["setOpen"],
    "drawer/methods/setClose": ["setOpen"],
    "modeless/methods/updateTitle": ["create"],
    "modeless/methods/updateContent": ["create"],
    "modeless/methods/close": ["create", "setOpen"],
    "modeless/methods/closeAll": ["create", "setOpen"],
    "modeless/methods/setMaximum": ["setOpen"],
    "modeless/methods/setRestore": ["setMinimum", "setMaximum", "setOpen"],
    "toast/methods/closeToast": ["createToast"],
    "toast/methods/closeAll": ["createToast"],
    "inline-message/methods/hide": ["show"],
    "global-header/properties/tabs": ["width"],
    "panel/properties/closeVisible": ["closable"],
    "panel/properties/pinnedIcon": ["pinned"],
    "panel/properties/unpinnedIcon": ["pinned"],
    "panel/properties/collapseIcon": ["collapsed"],
    "panel/properties/expandIcon": ["collapsed"],
    "panel/methods/setCollapse": ["toggle"],
    "panel/methods/show": ["setPin"],
    "panel/methods/snapshot": ["restore", "setSizes"],
    "panel/methods/restore": ["snapshot", "setSizes"],
    "tree/properties/fixed": ["removable"],
    "tree/properties/manualAdd": ["appendable"],
    "tree/properties/manualRemove": ["removable"],
    "table/methods/clearFilters": ["setColumnFilter"],
    "table/methods/clearSelection": ["setSelectedKeys"],
    "tree-select/methods/close": ["open"],
    "sparkline-chart/properties/textPosition": ["showValue"],
    "sparkline-chart/properties/formatter": ["showValue"],
    "sparkline-chart/properties/fontColor": ["showValue"],
    "sparkline-chart/properties/fontSize": ["showValue"],
    "sparkline-chart/properties/stockColorScheme": ["type"],
    "sparkline-chart/properties/showTooltip": ["interactive"],
    "sparkline-chart/properties/animated": ["stream"],
    "sparkline-chart/properties/streamDuration": ["stream", "animated"],
    "sparkline-chart/properties/timeInterval": ["stream", "animated", "streamDuration"],
    "label/properties/requiredPosition": ["required"],
    "label/properties/labelWidth": ["valuePosition"],
    "skeleton/methods": ["resetAnimation"],
    "card/cover": ["showCover"],
    "card/properties/showCover": ["cover"]
}

// route id -> page arguments written when the route opens, in this key order
var _setup = {
    "panel/properties/unpinnedIcon": {"pinned": false},
    "panel/properties/expandIcon": {"collapsed": true},
    "sparkline-chart/properties/textPosition": {"showValue": true},
    "sparkline-chart/properties/emptyText": {"values": "[]"},
    "sparkline-chart/properties/formatter": {"showValue": true},
    "sparkline-chart/properties/fontColor": {"showValue": true},
    "sparkline-chart/properties/fontSize": {"showValue": true},
    "sparkline-chart/properties/stockColorScheme": {"type": "stock"},
    "sparkline-chart/properties/showTooltip": {"interactive": true},
    "sparkline-chart/stream": {"stream": true, "animated": false},
    "sparkline-chart/properties/animated": {"stream": true, "animated": true, "streamDuration": 600},
    "sparkline-chart/properties/streamDuration": {"stream": true, "animated": true, "streamDuration": 1000, "timeInterval": 1500},
    "sparkline-chart/properties/timeInterval": {"stream": true, "animated": true, "streamDuration": 1000, "timeInterval": 1500}
}

// Ribbon image routes keep the sample's image settings while one of them, or disabled, is focused.
var _imageContext = ["imageSource", "imageWidth", "imageHeight", "imageFillMode"]
var _contextProperties = {
    "ribbon/images": _imageContext,
    "ribbon/properties/imageWidth": _imageContext,
    "ribbon/properties/imageHeight": _imageContext,
    "ribbon/properties/imageFillMode": _imageContext,
    "ribbon/properties/disabled": _imageContext
}

function _own(table, key) {
    return Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined
}

function _buildGroups() {
    var result = {}
    for (var i = 0; i < _pages.length; ++i) {
        var row = _pages[i]
        var pageId = row[0]
        var pageGroup = row[1]
        var members = row[2].split(" ")
        var extra = row[3] || {}
        var slug = pageId.slice(0, pageId.indexOf("/"))
        // One peers array per page: every record of the page shares it.
        var peers = extra.morePeers ? members.concat(extra.morePeers.split(" ")) : members.slice()
        var records = []
        for (var m = 0; m < members.length; ++m) {
            var member = members[m]
            var group = (extra.memberGroups && extra.memberGroups[member]) || pageGroup || extra.group
            var id = (m === 0 && pageGroup !== "") ? pageId : slug + "/" + group + "/" + member
            records.push({
                id: id,
                member: member,
                group: group,
                title: (extra.titlePrefix || "") + member,
                peers: peers,
                dependencies: _own(_dependencies, id) || [],
                contextProperties: _own(_contextProperties, id) || [],
                setup: _own(_setup, id) || {}
            })
        }
        result[pageId] = records
    }
    return result
}

var groups = _buildGroups()
var references = Generated.references

// Pages become routes: a page about members is replaced by one focused route per record; a page
// without a group (the sparkline overview) stays and is followed by them. Entries are not copied
// unless they become routes.
function expand(pages) {
    var routes = []
    for (var i = 0; i < pages.length; ++i) {
        var entry = pages[i]
        var records = _own(groups, entry.id) || []
        if (records.length === 0 || !entry.group)
            routes.push(entry)
        for (var r = 0; r < records.length; ++r) {
            var record = records[r]
            var route = {}
            for (var key in entry)
                route[key] = entry[key]
            route.id = record.id
            route.group = record.group
            route.title = record.title
            route.titleKey = undefined
            route.feature = record
            route.golden = false
            routes.push(route)
        }
    }
    return routes
}

// The fallback is per component, never per member: a row missing in one language stays missing.
function referenceFor(component, language) {
    var tables = _own(references, component)
    if (!tables)
        return {}
    return _own(tables, language) || _own(tables, "en") || {}
}
