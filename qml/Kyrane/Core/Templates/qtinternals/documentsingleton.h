#pragma once

class QObject;
class QQmlEngine;
class QUrl;

// Engine internal: the instance of the singleton a QML document at `document`
// declares, from the engine's own type for that address. Qt 6.4 has no public
// lookup of a document singleton from C++; the public path is a small document
// that imports the module and hands the singleton over, compiled once per
// engine and name (themesingleton.h takes it when this answers null). Why:
// an application's first component reads Theme, Foundation and Icons this way;
// bench_colorpicker's cold creation and first opening takes about 1 ms more by
// the public path (medians 20.4 vs 21.6 ms). Written against Qt 6.4.2, which
// the build checks.
namespace DocumentSingleton {

// Null while the engine does not know the document as a singleton type: it
// does once a document has imported the document's module.
QObject *instance(QQmlEngine *engine, const QUrl &document);

} // namespace DocumentSingleton
