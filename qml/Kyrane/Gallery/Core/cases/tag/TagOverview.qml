import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: story

    args: QtObject {
        id: storyArgs

        property string text: I18n.t("sample.tag.design")
        property string color: "gray"
        property string size: "medium"
        property bool rounded: false
        property bool removable: false
        property bool selectable: false
        property bool disabled: false
        property bool readonly: false
        property bool manualClose: false
    }
    controls: [
        { name: "text", type: "text" },
        { name: "color", type: "select", options: ["gray", "purple", "blue", "green", "cyan", "yellow", "orange", "red"] },
        { name: "size", type: "select", options: ["small", "medium", "large"] },
        { name: "rounded", type: "bool" },
        { name: "removable", type: "bool" },
        { name: "selectable", type: "bool" },
        { name: "disabled", type: "bool" },
        { name: "readonly", type: "bool" },
        { name: "manualClose", type: "bool" }
    ]
    imports: [I18n.t("imports.tag.only"), I18n.t("imports.all")]
    docs: I18n.t("docs.tag.overview")
    code: () => Snippet.qml("KyTag", {
        text: storyArgs.text,
        color: PageFamily.unlessDefault(storyArgs.color, "gray"),
        size: PageFamily.unlessDefault(storyArgs.size, "medium"),
        rounded: PageFamily.whenTrue(storyArgs.rounded),
        removable: PageFamily.whenTrue(storyArgs.removable),
        selectable: PageFamily.whenTrue(storyArgs.selectable),
        disabled: PageFamily.whenTrue(storyArgs.disabled),
        readonly: PageFamily.whenTrue(storyArgs.readonly),
        manualClose: PageFamily.whenTrue(storyArgs.manualClose)
    })

    KyTag {
        id: subject

        objectName: "subject"
        text: storyArgs.text
        color: storyArgs.color
        size: storyArgs.size
        rounded: storyArgs.rounded
        removable: storyArgs.removable
        selectable: storyArgs.selectable
        disabled: storyArgs.disabled
        readonly: storyArgs.readonly
        manualClose: storyArgs.manualClose
        // The playground keeps its tag: shown again once it has hidden itself.
        onRemoved: (isManualRemove) => {
            if (!isManualRemove)
                Qt.callLater(() => { subject.visible = true })
        }
    }
}
