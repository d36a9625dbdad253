#pragma once

#include <QMetaType>

class QUntypedPropertyBinding;

// Engine internal: Qt 6.4 compiles a binding whose value it can only type as a
// QVariant (a colour read from another object, Qt.rgba()) to code that returns
// a QVariant, and a bindable member evaluating it takes that QVariant's bytes
// for a value of its own type: a colour nobody computed, written past the
// value's place. Such a binding runs as script instead, which converts its
// value. Why, by user: a host's compiled declaration binding a theme token
// (tst_theme, test_compiledDeclarationGivesItsValues). Written against Qt 6.4.2.
namespace CompiledBindings {

// Makes `binding`, about to be set on a bindable member of type `type`, give
// a value of that type.
void typeResult(const QUntypedPropertyBinding &binding, QMetaType type);

} // namespace CompiledBindings
