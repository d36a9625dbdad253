import QtQuick
import Kyrane.Gallery.Kit

Story {
    docs: I18n.t("docs.introduction")
}
