import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    args: QtObject {
        id: storyArgs

        property string glyph: "emptyInbox"
    }
    controls: [
        { name: "glyph", type: "select", label: "icon",
          options: ["emptyInbox", "inputSearch", "fileUploadFileGeneric", "datepickerCalendar"] }
    ]
    code: () => Snippet.qml("KyEmpty", {
        width: 320,
        text: I18n.t("sample.noResults"),
        icon: storyArgs.glyph === "emptyInbox" ? undefined : Snippet.raw("Icons." + storyArgs.glyph)
    })

    KyEmpty {
        objectName: "subject"
        width: 320
        text: I18n.t("sample.noResults")
        // Looked up by name so the sample follows the control.
        icon: Icons[storyArgs.glyph]
    }
}
