import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit

Story {
    id: featureStory

    code: () => [
        "KyMenu {",
        "    KyMenuItem { text: " + JSON.stringify(I18n.t("sample.menu.selectableItem"))
            + "; value: \"a\"; selectable: true; select: true }",
        "    KyMenuItem { text: " + JSON.stringify(I18n.t("sample.menu.checkableItem"))
            + "; value: \"b\"; checkable: true; checked: true }",
        "    KyMenuItem { text: " + JSON.stringify(I18n.t("sample.menu.disabledItem")) + "; value: \"c\"; disabled: true }",
        "    KyMenuItem { text: " + JSON.stringify(I18n.t("sample.menu.loadingItem")) + "; value: \"d\"; loading: true }",
        "}"
    ].join("\n")

    KyMenu {
        objectName: "menu"

        KyMenuItem {
            id: featureTarget0

            objectName: "selectable"
            text: I18n.t("sample.menu.selectableItem")
            value: "a"
            selectable: true
            select: true
            Component.onCompleted: featureStory.registersFeature(featureTarget0, ["selectable"])
        }
        KyMenuItem {
            id: featureTarget1

            objectName: "checkable"
            text: I18n.t("sample.menu.checkableItem")
            value: "b"
            checkable: true
            checked: true
            Component.onCompleted: featureStory.registersFeature(featureTarget1, ["checkable"])
        }
        KyMenuItem {
            id: featureTarget2

            objectName: "disabled"
            text: I18n.t("sample.menu.disabledItem")
            value: "c"
            disabled: true
            Component.onCompleted: featureStory.registersFeature(featureTarget2, ["disabled"])
        }
        KyMenuItem {
            id: featureTarget3

            objectName: "loading"
            text: I18n.t("sample.menu.loadingItem")
            value: "d"
            loading: true
            Component.onCompleted: featureStory.registersFeature(featureTarget3, ["loading"])
        }
    }
}
