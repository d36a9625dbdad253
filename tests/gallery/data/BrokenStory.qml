import QtQuick
import Kyrane.Gallery.Kit

// A page whose component module is not in the build.
Story {
    KyNoSuchThing {
    }
}
