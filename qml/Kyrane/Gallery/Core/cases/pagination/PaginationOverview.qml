import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property int totalItems: 100
        property int pageSize: 10
        property int activePage: 1
        property string pageSizeOptions: ""
        property bool jumper: false
        property bool total: false
        property bool disabled: false
        property bool hideonSingle: false
    }
    controls: [
        { name: "totalItems", type: "number" },
        { name: "pageSize", type: "number" },
        { name: "activePage", type: "number" },
        { name: "pageSizeOptions", type: "text" },
        { name: "jumper", type: "bool" },
        { name: "total", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "hideonSingle", type: "bool" }
    ]
    imports: [I18n.t("imports.pagination.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.pagination.overview")
    code: () => Snippet.qml("KyPagination", {
        totalItems: storyArgs.totalItems,
        pageSize: storyArgs.pageSize !== 10 ? storyArgs.pageSize : undefined,
        activePage: storyArgs.activePage !== 1 ? storyArgs.activePage : undefined,
        pageSizeOptions: storyArgs.pageSizeOptions !== "" ? storyArgs.pageSizeOptions : undefined,
        jumper: PageFamily.whenTrue(storyArgs.jumper),
        total: PageFamily.whenTrue(storyArgs.total),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        hideonSingle: PageFamily.whenTrue(storyArgs.hideonSingle),
        onPageChanged: Snippet.raw("(page) => console.log(page)")
    })

    Column {
        spacing: 12

        KyPagination {
            id: subject

            objectName: "subject"
            totalItems: storyArgs.totalItems
            pageSizeOptions: storyArgs.pageSizeOptions
            jumper: storyArgs.jumper
            total: storyArgs.total
            disabled: storyArgs.disabled
            hideonSingle: storyArgs.hideonSingle
            onPageChanged: (page) => output.log(String(page))
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
    // Binding elements outlive the pagination's own writes: the next edit of a control applies again.
    Binding {
        target: subject
        property: "pageSize"
        value: storyArgs.pageSize
    }
    Binding {
        target: subject
        property: "activePage"
        value: storyArgs.activePage
    }
}
