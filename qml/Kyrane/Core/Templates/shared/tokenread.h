#pragma once

#include <QColor>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>

// One read of a table of token colours and the theme's font family and motion
// setting, shared by the native bases of several families. Returns whether
// anything moved.
inline bool readTokenTones(const QPointer<QObject> *sources, const QMetaProperty *properties,
                           QColor *tones, int count, const QObject *theme,
                           QString &fontFamily, bool &reducedMotion)
{
    bool moved = false;
    for (int i = 0; i < count; ++i) {
        const QColor value = sources[i] && properties[i].isValid()
                ? properties[i].read(sources[i]).value<QColor>() : QColor();
        if (value != tones[i]) {
            tones[i] = value;
            moved = true;
        }
    }
    const QString family = theme ? theme->property("fontFamily").toString() : QString();
    const bool reduced = theme && theme->property("reducedMotion").toBool();
    if (family != fontFamily || reduced != reducedMotion) {
        fontFamily = family;
        reducedMotion = reduced;
        moved = true;
    }
    return moved;
}
