import QtQuick
import Kyrane.Gallery.Kit

Story {
    imports: ["import Kyrane.Core.Ignored"]
    docs: "# A guide\n\nOnly text."
}
