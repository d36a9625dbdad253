#include "compiledbindings.h"

#include <QtCore/private/qproperty_p.h>
#include <QtQml/private/qqmlpropertybinding_p.h>
#include <QtQml/private/qv4function_p.h>

namespace CompiledBindings {

void typeResult(const QUntypedPropertyBinding &binding, QMetaType type)
{
    QPropertyBindingPrivate *bound = QPropertyBindingPrivate::get(binding);
    // A binding of a custom kind is one the engine made from a document.
    if (!bound || !bound->hasCustomVTable() || type == QMetaType::fromType<QVariant>())
        return;
    QV4::Function *function = static_cast<QQmlPropertyBinding *>(bound)->jsExpression()->function();
    if (function && function->aotFunction && function->aotFunction->returnType != type)
        function->aotFunction = nullptr;
}

} // namespace CompiledBindings
