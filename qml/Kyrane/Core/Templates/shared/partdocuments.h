#pragma once

#include <QString>
#include <typeinfo>

class QObject;
struct QMetaObject;

// The documents a native base makes its optional parts from (a focus ring, a
// message line, a label) or reads (the theme's singletons, ThemeSingletons). A
// base names its parts with an enum of its own and asks here; the family module
// whose documents show the base gives the document of each part as its plug-in
// loads (the PARTS of kyrane_add_family), so no base holds the address of
// another module's document. A subclass may have documents of its own for the
// parts its base names (each text field its own placeholder). One table for the
// process: a document is the same in every engine.
namespace PartDocuments {

void provide(const QMetaObject *base, const std::type_info &parts, int part, const QString &source);
QString source(const QObject *object, const std::type_info &parts, int part);
QString given(const QMetaObject *base, const std::type_info &parts, int part);

// Gives `source` for `part` of `base` and its subclasses.
template <typename Part>
void provide(const QMetaObject *base, Part part, const QString &source)
{
    provide(base, typeid(Part), int(part), source);
}

// The document of `part` for `object`'s class, or for the nearest base class a
// module gave one for; "" with a warning when none did.
template <typename Part>
QString source(const QObject *object, Part part)
{
    return source(object, typeid(Part), int(part));
}

// The document given for `part` of `base` itself; "" while none is, with no
// warning: for a reader that has another way until the module has loaded.
template <typename Part>
QString given(const QMetaObject *base, Part part)
{
    return given(base, typeid(Part), int(part));
}

} // namespace PartDocuments
