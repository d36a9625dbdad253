#pragma once

class QJSEngine;

// Engine internal: whether script is running in `engine`, so that a native
// method called by it can throw an error into it. Qt's public throwError
// leaves the error pending when no script runs, to surface in whatever script
// runs next. Why: the file upload's methods throw as its document's did
// (tst_fileupload). Written against Qt 6.4.2, which the build checks.
namespace ScriptCall {

bool running(QJSEngine *engine);

} // namespace ScriptCall
