import QtQuick
import Kyrane.Core
import Kyrane.Gallery.Kit
import "StepsCode.js" as StepsCode

Story {
    code: () => [
        "KySteps {",
        "    id: checkout",
        "    width: 560; current: 0; clickable: true",
        "    onSelected: (index) => { current = index; "
            + PageFamily.inlineConsoleCall(I18n.t("sample.stepSelectedLog"), "index") + " }",
        "    " + StepsCode.stepLine(I18n.t("sample.steps.cart")),
        "    " + StepsCode.stepLine(I18n.t("sample.steps.address")),
        "    " + StepsCode.stepLine(I18n.t("sample.steps.payment")),
        "}"
    ].join("\n")

    Column {
        spacing: 12

        KySteps {
            id: checkout

            objectName: "subject"
            width: 560
            current: 0
            clickable: true
            onSelected: (index) => {
                checkout.current = index
                output.log(I18n.format("sample.stepSelectedLog", index))
            }

            KyStep { objectName: "cart"; title: I18n.t("sample.steps.cart") }
            KyStep { objectName: "address"; title: I18n.t("sample.steps.address") }
            KyStep { objectName: "payment"; title: I18n.t("sample.steps.payment") }
        }
        ConsoleBox {
            id: output

            objectName: "output"
        }
    }
}
