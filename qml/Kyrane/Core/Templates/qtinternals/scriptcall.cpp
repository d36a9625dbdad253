/*
 * Tells running script by the engine's current stack frame.
 */
#include "scriptcall.h"

#include <QJSEngine>
#include <private/qv4engine_p.h>

namespace ScriptCall {

bool running(QJSEngine *engine)
{
    // A null engine gives false.
    return engine && engine->handle()->currentStackFrame;
}

} // namespace ScriptCall
