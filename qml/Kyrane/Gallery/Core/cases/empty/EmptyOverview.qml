import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string text: I18n.t("sample.noResults")
        property bool showText: true
        // The page's own switch: the search glyph in place of the inbox.
        property bool customIcon: false
    }
    controls: [
        { name: "text", type: "text" },
        { name: "showText", type: "bool" },
        { name: "customIcon", type: "bool", label: "icon" }
    ]
    imports: [I18n.t("imports.empty.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.empty.overview")
    code: () => Snippet.qml("KyEmpty", {
        width: 320,
        text: storyArgs.text,
        showText: PageFamily.whenFalse(storyArgs.showText),
        icon: storyArgs.customIcon ? Snippet.raw("Icons.inputSearch") : undefined
    })

    KyEmpty {
        objectName: "subject"
        width: 320
        text: storyArgs.text
        showText: storyArgs.showText
        icon: storyArgs.customIcon ? Icons.inputSearch : Icons.emptyInbox
    }
}
