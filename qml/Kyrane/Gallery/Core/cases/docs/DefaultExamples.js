.pragma library

// The smallest working declaration of every component, for the defaults guide. The guide
// creates samples only from this table, looked up by name; each text runs exactly as shown.

function _sample(name, lines) {
    return { name: name, qml: lines.join("\r\n") }
}

// Sorted by name in code-point order ("PDF Viewer" before "Pagination").
var samples = [
    _sample("Autocomplete", [
        'KyAutocomplete {',
        '    label: "City"',
        '    source: ["Seoul", "Busan", "Incheon"]',
        '}'
    ]),
    _sample("Avatar", [
        'KyAvatar {',
        '    text: "Alex Morgan"',
        '}'
    ]),
    _sample("Avatar Group", [
        'KyAvatarGroup {',
        '    KyAvatar {',
        '        text: "Alex Morgan"',
        '    }',
        '    KyAvatar {',
        '        text: "Sam Lee"',
        '    }',
        '}'
    ]),
    _sample("Badge", [
        'KyBadge {',
        '    value: 12',
        '}'
    ]),
    _sample("Banner", [
        'KyBannerMessage {',
        '    header: "Saved"',
        '    message: "Your changes are ready."',
        '}'
    ]),
    _sample("Breadcrumb", [
        'KyBreadcrumb {',
        '    KyBreadcrumbItem {',
        '        text: "Home"',
        '    }',
        '    KyBreadcrumbItem {',
        '        text: "Projects"',
        '    }',
        '}'
    ]),
    _sample("Button", [
        'KyButton {',
        '    text: "Save"',
        '}'
    ]),
    _sample("Button Group", [
        'KyButtonGroup {',
        '    vertical: true',
        '    KyButton {',
        '        text: "Copy"',
        '    }',
        '    KyButton {',
        '        text: "Copy formatting"',
        '    }',
        '}'
    ]),
    _sample("Card", [
        'KyCard {',
        '    cardTitle: "Report"',
        '    icon: Icons.inputSearch',
        '    cover: Rectangle {',
        '        color: Theme.semantic.backgroundBrandDefault',
        '        height: 72',
        '        width: parent.width',
        '    }',
        '    KyLabel {',
        '        value: "Quarterly results"',
        '    }',
        '}'
    ]),
    _sample("Checkbox", [
        'KyCheckbox {',
        '    text: "Accept terms"',
        '}'
    ]),
    _sample("Code Viewer", [
        'KyCodeViewer {',
        '    KyCodeScript {',
        '        code: "const ready = true;"',
        '    }',
        '}'
    ]),
    _sample("Collapse", [
        'KyCollapse {',
        '    KyCollapsePanel {',
        '        title: "Details"',
        '        KyLabel {',
        '            value: "Project details"',
        '        }',
        '    }',
        '    KyCollapsePanel {',
        '        title: "History"',
        '        KyLabel {',
        '            value: "Updated today"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Colorpicker", [
        'KyColorpicker {}'
    ]),
    _sample("Datepicker", [
        'KyDatepicker {',
        '    label: "Start date"',
        '}'
    ]),
    _sample("Divider", [
        'KyDivider {}'
    ]),
    _sample("Drawer", [
        'KyButton {',
        '    text: "Open drawer"',
        '    onClicked: drawer.setOpen()',
        '    KyDrawer {',
        '        id: drawer',
        '        title: "Details"',
        '        KyLabel {',
        '            value: "Drawer content"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Dropdown", [
        'KyDropdown {',
        '    title: "Actions"',
        '    KyMenu {',
        '        KyMenuItem {',
        '            text: "Copy"',
        '            value: "copy"',
        '        }',
        '        KyMenuItem {',
        '            text: "Paste"',
        '            value: "paste"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Empty", [
        'KyEmpty {}'
    ]),
    _sample("File Upload", [
        'KyFileUpload {',
        '    label: "Attachments"',
        '}'
    ]),
    _sample("Flex", [
        'KyFlex {',
        '    KyButton {',
        '        text: "Save"',
        '    }',
        '    KyButton {',
        '        text: "Cancel"',
        '    }',
        '}'
    ]),
    _sample("Form", [
        'KyForm {',
        '    id: form',
        '    Column {',
        '        spacing: 12',
        '        KyInput {',
        '            label: "Name"',
        '            name: "name"',
        '            required: true',
        '        }',
        '        KyButton {',
        '            text: "Submit"',
        '            onClicked: form.submit()',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Global Header", [
        'KyGlobalHeader {',
        '    title: "Workspace"',
        '}'
    ]),
    _sample("Icon", [
        'KyIcon {',
        '    source: Icons.inputSearch',
        '}'
    ]),
    _sample("Inline Message", [
        'KyButton {',
        '    text: "Show message"',
        '    KyInlineMessage {',
        '        message: "Your changes were saved."',
        '    }',
        '}'
    ]),
    _sample("Input", [
        'KyInput {',
        '    label: "Name"',
        '    placeholder: "Alex Morgan"',
        '}'
    ]),
    _sample("Input Number", [
        'KyInputNumber {',
        '    label: "Quantity"',
        '    value: 2',
        '}'
    ]),
    _sample("Label", [
        'KyLabel {',
        '    value: "Name"',
        '    KyInput {}',
        '}'
    ]),
    _sample("Layout", [
        'KyLayout {',
        '    KyLayoutHeader {',
        '        KyLabel {',
        '            value: "Header"',
        '        }',
        '    }',
        '    KyLayoutContent {',
        '        KyLabel {',
        '            value: "Content"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Menu", [
        'KyMenu {',
        '    KyMenuItem {',
        '        text: "Copy"',
        '        value: "copy"',
        '    }',
        '    KyMenuItem {',
        '        text: "Paste"',
        '        value: "paste"',
        '    }',
        '}'
    ]),
    _sample("Modal", [
        'KyButton {',
        '    text: "Open dialog"',
        '    onClicked: modal.setOpen()',
        '    KyModal {',
        '        id: modal',
        '        title: "Confirm"',
        '        KyLabel {',
        '            value: "Save your changes?"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Modeless", [
        'KyModeless {',
        '    open: true',
        '    title: "Notes"',
        '    KyLabel {',
        '        value: "Project notes"',
        '    }',
        '}'
    ]),
    _sample("Nav", [
        'KyNav {',
        '    KyNavItem {',
        '        text: "Overview"',
        '        value: "overview"',
        '    }',
        '    KyNavSub {',
        '        title: "Projects"',
        '        KyNavItem {',
        '            text: "Current project"',
        '            value: "current"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("PDF Viewer", [
        'KyPdfViewer {}'
    ]),
    _sample("Pagination", [
        'KyPagination {',
        '    totalItems: 120',
        '}'
    ]),
    _sample("Panel", [
        'KyPanelGroup {',
        '    KyPanel {',
        '        title: "Explorer"',
        '        KyLabel {',
        '            value: "Files"',
        '        }',
        '    }',
        '    KyPanel {',
        '        title: "Editor"',
        '        KyLabel {',
        '            value: "Content"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Popconfirm", [
        'KyButton {',
        '    text: "Delete"',
        '    KyPopconfirm {',
        '        KyLabel {',
        '            value: "Delete this item?"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Popover", [
        'KyButton {',
        '    text: "Details"',
        '    KyPopover {',
        '        KyLabel {',
        '            value: "More information"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Progress Bar", [
        'KyProgressBar {',
        '    percent: 65',
        '}'
    ]),
    _sample("Progress Circular", [
        'KyProgressCircular {',
        '    percent: 65',
        '}'
    ]),
    _sample("Radio", [
        'KyRadioGroup {',
        '    KyRadio {',
        '        text: "Daily"',
        '        value: "daily"',
        '    }',
        '    KyRadio {',
        '        text: "Weekly"',
        '        value: "weekly"',
        '    }',
        '}'
    ]),
    _sample("Ribbon", [
        'KyRibbon {',
        '    KyRibbonTab {',
        '        tabId: "home"',
        '        title: "Home"',
        '        KyRibbonGroup {',
        '            title: "Clipboard"',
        '            KyRibbonButton {',
        '                imageSource: Icons.ribbonPaste',
        '                text: "Paste"',
        '            }',
        '            KyRibbonColumn {',
        '                KyRibbonButton {',
        '                    icon.source: Icons.ribbonCut',
        '                    text: "Cut"',
        '                }',
        '                KyRibbonButton {',
        '                    icon.source: Icons.ribbonCopy',
        '                    text: "Copy"',
        '                }',
        '            }',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Select", [
        'KySelect {',
        '    label: "Country"',
        '    KyOption {',
        '        label: "Korea"',
        '        value: "kr"',
        '    }',
        '    KyOption {',
        '        label: "United States"',
        '        value: "us"',
        '    }',
        '}'
    ]),
    _sample("Skeleton", [
        'KySkeleton {}'
    ]),
    _sample("Slider", [
        'KySlider {',
        '    label: "Volume"',
        '    value: 35',
        '}'
    ]),
    _sample("Sparkline Chart", [
        'KySparklineChart {',
        '    values: [12, 19, 15, 24, 21, 28]',
        '}'
    ]),
    _sample("Spinner", [
        'KySpinner {',
        '    description: "Loading"',
        '}'
    ]),
    _sample("Steps", [
        'KySteps {',
        '    KyStep {',
        '        title: "Details"',
        '    }',
        '    KyStep {',
        '        title: "Confirm"',
        '    }',
        '}'
    ]),
    _sample("Switch", [
        'KySwitch {',
        '    label: "Notifications"',
        '}'
    ]),
    _sample("Table", [
        'KyTable {',
        '    columns: [',
        '        { key: "name", title: "Name" },',
        '        { key: "status", title: "Status" }',
        '    ]',
        '    rows: [',
        '        { id: 1, name: "Project A", status: "Ready" }',
        '    ]',
        '}'
    ]),
    _sample("Tabs", [
        'KyTabGroup {',
        '    KyTab {',
        '        tabkey: "first"',
        '        text: "Overview"',
        '    }',
        '    KyTab {',
        '        tabkey: "second"',
        '        text: "Details"',
        '    }',
        '    KyTabContent {',
        '        name: "first"',
        '        KyLabel {',
        '            value: "Project overview"',
        '        }',
        '    }',
        '    KyTabContent {',
        '        name: "second"',
        '        KyLabel {',
        '            value: "Project details"',
        '        }',
        '    }',
        '}'
    ]),
    _sample("Tag", [
        'KyTag {',
        '    text: "Ready"',
        '}'
    ]),
    _sample("Textarea", [
        'KyTextarea {',
        '    label: "Notes"',
        '    placeholder: "Add a note"',
        '}'
    ]),
    _sample("Toast", [
        'KyButton {',
        '    text: "Show toast"',
        '    onClicked: toast.createSuccessToast({ header: "Saved" })',
        '    KyToast {',
        '        id: toast',
        '    }',
        '}'
    ]),
    _sample("Tooltip", [
        'KyButton {',
        '    text: "Hover for help"',
        '    KyTooltip {',
        '        content: "This tooltip automatically wraps a long explanation so that it stays readable without setting a width for every instance in the application."',
        '    }',
        '}'
    ]),
    _sample("Tree", [
        'KyTree {',
        '    nodes: [',
        '        {',
        '            value: "root",',
        '            label: "Project",',
        '            children: [',
        '                { value: "child", label: "Document" }',
        '            ]',
        '        }',
        '    ]',
        '}'
    ]),
    _sample("Tree Select", [
        'KyTreeSelect {',
        '    label: "Folder"',
        '    nodes: [',
        '        {',
        '            value: "root",',
        '            label: "Project",',
        '            children: [',
        '                { value: "child", label: "Document" }',
        '            ]',
        '        }',
        '    ]',
        '}'
    ])
]
