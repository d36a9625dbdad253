#pragma once

#include <QHash>
#include <QJSValue>
#include <QMetaObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

#include "enginetable.h"
#include "themesingleton.h"

// What every frame of an engine shares: the size rows, read once from the
// theme's Foundation (its dimensions are constants), and the theme itself.
class FieldFrameTable : public QObject
{
public:
    static FieldFrameTable *of(QQmlEngine *engine)
    {
        return EngineTable::of<FieldFrameTable>(engine, [engine] { return new FieldFrameTable(engine); });
    }

    QPointer<QObject> theme;
    // Rows: small, medium, large.
    qreal controlHeights[3] = { 24, 32, 40 };
    qreal sidePaddings[3] = { 4, 8, 12 };
    qreal contentGaps[3] = { 2, 4, 4 };
    // The multi-line field's inset around its text, and the gap above its counter.
    qreal areaPaddings[3] = { 4, 6, 8 };
    qreal counterGap = 2;
    qreal cornerRadius = 3;
    qreal borderWidth = 1;
    // The frame's status binding, `validStatus: computeStatus()`, with the
    // field as `this`, so that a field's own rule runs.
    QJSValue statusRule;

private:
    explicit FieldFrameTable(QQmlEngine *engine)
        : QObject(engine)
    {
        statusRule = engine->evaluate(QStringLiteral("(function() { return this.computeStatus() })"));
        theme = themeSingleton(engine, "Theme");
        QObject *foundation = themeSingleton(engine, "Foundation");
        if (!foundation)
            return;
        const auto read = [foundation](const char *name) { return foundation->property(name).toReal(); };
        controlHeights[0] = read("componentSmall");
        controlHeights[1] = read("componentMedium");
        controlHeights[2] = read("componentLarge");
        sidePaddings[0] = read("spacingXsmall");
        sidePaddings[1] = read("spacingSmall");
        sidePaddings[2] = read("spacingMedium");
        contentGaps[0] = read("spacing3xsmall");
        contentGaps[1] = contentGaps[2] = read("spacingXsmall");
        areaPaddings[0] = read("spacing3xsmall");
        areaPaddings[1] = read("spacing2xsmall");
        areaPaddings[2] = read("spacingXsmall");
        counterGap = read("spacing4xsmall");
        cornerRadius = read("borderRadiusMedium");
        if (theme) {
            // The theme's own reading of a CSS length.
            QVariant width;
            if (QMetaObject::invokeMethod(theme, "px", Q_RETURN_ARG(QVariant, width),
                                          Q_ARG(QVariant, foundation->property("borderSmall"))))
                borderWidth = width.toReal();
        }
    }
};
