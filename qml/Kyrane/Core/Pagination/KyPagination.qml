pragma ComponentBehavior: Bound
import QtQuick
import Kyrane.Core.Theme
import Kyrane.Core.Templates
import Kyrane.Core.Select
import "private/PageRules.js" as PageRules

// Pages through a data set: arrows, the first page, a window around the
// current one, the last page; optionally a size select, a Go-to field and a
// total line. Showing the page's data is the host's job.
Column {
    id: control

    property int activePage: 1
    property bool disabled: false
    property bool hideonSingle: false
    property bool jumper: false
    property int pageSize: 10
    property string pageSizeOptions: ""
    property bool total: false
    property int totalItems: 0

    readonly property int totalPages: PageRules.totalPages(control.totalItems, control.pageSize)
    readonly property var sizeOptions: PageRules.sizeOptions(control.pageSizeOptions)
    readonly property int landingPages: 5
    readonly property int activeSidePages: 1
    readonly property var middle: PageRules.middleCells(control.totalPages, control.activePage,
                                                        control.landingPages, control.activeSidePages)
    // Made when first shown or first read: most paginations show neither.
    readonly property alias sizeSelect: selectPart.item
    readonly property alias jumperField: fieldPart.item

    // Values given at creation settle without a pull-back or a report.
    property bool __started: false

    signal pageChanged(int page)

    function goTo(page) {
        if (control.disabled)
            return
        const next = PageRules.whole(control.clampPage(typeof page === "number" ? page : OutsideData.number(page)))
        if (isNaN(next) || next === control.activePage)
            return
        control.activePage = next
        control.pageChanged(next)
    }

    function clampPage(p) {
        return PageRules.clamp(p, control.totalPages)
    }

    function middleCells() {
        return PageRules.middleCells(control.totalPages, control.activePage, control.landingPages,
                                     control.activeSidePages)
    }

    function rebuildSizeOptions() {
        const select = control.sizeSelect
        const made = []
        const sizes = control.sizeOptions
        for (let i = 0; i < sizes.length; ++i)
            made.push(option.createObject(select, { value: String(sizes[i]), label: sizes[i] + " / page" }))
        const old = select.options
        select.options = made
        select.setValue(String(control.pageSize))
        // Rows of an earlier rebuild are never shown again.
        for (let j = 0; j < old.length; ++j) {
            if (old[j] && made.indexOf(old[j]) < 0)
                old[j].destroy()
        }
    }

    spacing: Foundation.spacing3xsmall
    visible: !(control.hideonSingle && control.totalPages <= 1)

    onTotalPagesChanged: {
        if (control.__started && control.activePage > control.totalPages) {
            control.activePage = control.totalPages
            control.pageChanged(control.totalPages)
        }
    }
    Component.onCompleted: control.__started = true
    onSizeOptionsChanged: {
        const select = selectPart.made as KySelect
        if (select !== null && select.ready)
            control.rebuildSizeOptions()
    }
    onPageSizeChanged: {
        const select = selectPart.made as KySelect
        if (select !== null && select.ready)
            select.setValue(String(control.pageSize))
    }

    Component {
        id: option

        KyOption {}
    }

    Row {
        objectName: "bar"
        spacing: Foundation.spacingXsmall

        Row {
            objectName: "cells"
            spacing: Foundation.spacing3xsmall

            ArrowCell {
                objectName: "arrow-back"
                direction: -1
                pagination: control
            }
            PageCell {
                objectName: "page-first"
                page: 1
                pagination: control
            }
            Repeater {
                model: control.middle

                PageCell {
                    required property var modelData
                    required property int index

                    objectName: "page-middle-" + index
                    page: modelData
                    pagination: control
                }
            }
            PageCell {
                objectName: "page-last"
                visible: control.totalPages > 1
                page: control.totalPages
                pagination: control
            }
            ArrowCell {
                objectName: "arrow-forward"
                direction: 1
                pagination: control
            }
        }

        PartOnRead {
            id: selectPart

            source: "qrc:/qt/qml/Kyrane/Core/Pagination/private/SizeSelect.qml"
            owner: control
            before: jumperRow
            active: control.sizeOptions.length > 0
        }

        Row {
            id: jumperRow

            objectName: "jumper"
            spacing: Foundation.spacing3xsmall
            visible: control.jumper

            // Centred on the field's small box, with the cells: the line the
            // field shows under its box for an entry out of range hangs below.
            Text {
                y: (Foundation.componentSmall - height) / 2
                text: "Go to"
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: control.disabled ? Theme.pagination.jumperTextDisabled : Theme.pagination.jumperTextEnabled
            }
            PartOnRead {
                id: fieldPart

                source: "qrc:/qt/qml/Kyrane/Core/Pagination/private/JumperField.qml"
                owner: control
                active: control.jumper
            }
        }
    }

    Text {
        objectName: "total"
        visible: control.total
        text: "Total " + control.totalItems + " Items"
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: control.disabled ? Theme.pagination.totalTextDisabled : Theme.pagination.totalTextEnabled
    }
}
