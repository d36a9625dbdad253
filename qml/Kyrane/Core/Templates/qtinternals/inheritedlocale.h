#pragma once

#include <QHash>
#include <QLocale>
#include <QVariant>
#include <QtCore/private/qobject_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlpropertycache_p.h>
#include <QtQuickTemplates2/private/qquickcontrol_p_p.h>

// A control takes its locale from the nearest ancestor that has one. Qt finds it
// by asking each ancestor for a "locale" property by name, a search through the
// ancestor's whole class chain, when the control gets a parent and again when it
// completes. A command a dozen items deep pays that search a dozen times twice;
// here the same walk asks the type's property table, or the answer kept for a
// C++ class, and Qt's own walk is held off.
// Engine internal: the control's, object's and QML data's private members (Qt's
// public path is its own walk). Justified by bench_button and bench_ribbon
// (callgrind: 1.9% of a button's creation, 1.5% of a ribbon's); written
// against Qt 6.4.2, which the build checks.
namespace InheritedLocale {

inline bool mayHoldLocale(const QObject *object)
{
    static const QByteArray name = QByteArrayLiteral("locale");
    // A dynamic property counts, as it does for QObject::property().
    const QObjectPrivate *d = QObjectPrivate::get(object);
    if (d->extraData && d->extraData->propertyNames.contains(name))
        return true;
    const QMetaObject *meta = object->metaObject();
    // Without a dynamic meta-object the class's own is static: its answer is kept.
    if (!d->metaObject) {
        thread_local QHash<const QMetaObject *, bool> known;
        auto it = known.constFind(meta);
        if (it == known.cend())
            it = known.insert(meta, meta->indexOfProperty(name.constData()) >= 0);
        return *it;
    }
    const QQmlData *data = QQmlData::get(object);
    if (data && data->propertyCache)
        return data->propertyCache->property(QLatin1String("locale"), nullptr, {}) != nullptr;
    return meta->indexOfProperty(name.constData()) >= 0;
}

// What Qt's walk from `item` up finds; from the top item Qt's own walk decides
// (the window's locale, or the default).
inline QLocale from(const QQuickItem *item)
{
    const QQuickItem *top = nullptr;
    for (const QQuickItem *p = item; p; p = p->parentItem()) {
        if (const auto *control = qobject_cast<const QQuickControl *>(p))
            return control->locale();
        if (p->parentItem() && mayHoldLocale(p)) {
            const QVariant value = p->property("locale");
            if (value.isValid() && value.userType() == QMetaType::QLocale)
                return value.value<QLocale>();
        }
        top = p;
    }
    return QQuickControlPrivate::calcLocale(top);
}

// Runs `call`, the control's base-class step that would walk the ancestors
// itself (completion, or a change for which `walks` holds), with Qt's walk held
// off, then does the walk once.
template <typename Call>
void walkOnce(QQuickControl *control, bool walks, Call call)
{
    QQuickControlPrivate *d = QQuickControlPrivate::get(control);
    const bool held = walks && !d->hasLocale;
    if (held)
        d->hasLocale = true;
    call();
    if (!held)
        return;
    d->hasLocale = false;
    d->updateLocale(from(d->parentItem), false);
}

// The changes on which the base class walks.
inline bool walks(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &data)
{
    return (change == QQuickItem::ItemParentHasChanged && data.item)
        || (change == QQuickItem::ItemSceneChange && data.window);
}

} // namespace InheritedLocale
