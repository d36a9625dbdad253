import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string text: I18n.t("sample.person")
        property string letter: ""
        // The page's own choice of what the disc shows.
        property string content: "text"
        property string variant: "lightgray"
        property string size: "medium"
        property bool clickable: false
        property bool disabled: false
    }
    controls: [
        { name: "text", type: "text" },
        { name: "letter", type: "text" },
        { name: "content", type: "select", options: ["text", "icon", "image"] },
        { name: "variant", type: "select", options: ["lightgray", "red", "orange", "yellow", "lime", "green", "teal",
                                                     "blue", "purple", "magenta", "darkgray"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "clickable", type: "bool" },
        { name: "disabled", type: "bool" }
    ]
    imports: [I18n.t("imports.avatar.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.avatar.overview")
    code: () => Snippet.qml("KyAvatar", {
        text: storyArgs.text,
        letter: PageFamily.whenText(storyArgs.letter),
        icon: storyArgs.content === "icon" ? Snippet.raw("Icons.globalHeaderBell") : undefined,
        image: storyArgs.content === "image" ? Snippet.raw("Qt.resolvedUrl(\"portrait.svg\")") : undefined,
        variant: PageFamily.unlessDefault(storyArgs.variant, "lightgray"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        clickable: PageFamily.whenTrue(storyArgs.clickable),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        onSelected: storyArgs.clickable
                    ? Snippet.raw("(detail) => " + PageFamily.inlineConsoleCall(I18n.t("sample.avatarSelectedLog"), "detail.text"))
                    : undefined
    })

    Column {
        spacing: 12

        KyAvatar {
            objectName: "subject"
            text: storyArgs.text
            letter: storyArgs.letter
            icon: storyArgs.content === "icon" ? Icons.globalHeaderBell : ""
            image: storyArgs.content === "image" ? Qt.resolvedUrl("portrait.svg") : ""
            variant: storyArgs.variant
            size: storyArgs.size
            clickable: storyArgs.clickable
            disabled: storyArgs.disabled
            onSelected: (detail) => output.log(I18n.format("sample.avatarSelectedLog", detail.text))
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
