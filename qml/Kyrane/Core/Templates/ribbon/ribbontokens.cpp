/*
 * Resolves the ribbon's colours, font, motion setting and sizes from the theme singletons and
 * announces when they move. The constructor takes the two sizes once, then hands over to follow(),
 * which finds the object and property behind each tone, subscribes to it and ends in read(). From
 * there a token's own signal runs only read(), while a change of the watched theme members runs
 * follow() again. Everything goes through the meta-object system by name, so a missing family or
 * token gives a transparent tone.
 */
#include "ribbontokens.h"
#include "enginetable.h"
#include "themesingleton.h"

#include <QQmlEngine>

RibbonTokens *RibbonTokens::of(QQmlEngine *engine)
{
    return EngineTable::of<RibbonTokens>(engine, [engine] { return new RibbonTokens(engine); });
}

RibbonTokens::RibbonTokens(QQmlEngine *engine)
    : QObject(engine)
{
    QObject *foundation = themeSingleton(engine, "Foundation");
    // Without the singleton the default gap of 4 from the class stays.
    if (foundation)
        groupSpacing = foundation->property("spacing3xsmall").toReal();
    m_theme = themeSingleton(engine, "Theme");
    if (!m_theme)
        return;
    // The theme's own reading of a CSS length, as the buttons take it.
    QVariant width;
    // The call is made by name with variants in and out; if it fails, the default border width of
    // 1 stays.
    if (foundation && QMetaObject::invokeMethod(m_theme, "px", Q_RETURN_ARG(QVariant, width),
                                                Q_ARG(QVariant, foundation->property("borderSmall"))))
        borderWidth = width.toReal();
    const QMetaObject *meta = m_theme->metaObject();
    // These go through follow() rather than read(), as a new "semantic" object means the token
    // connections must move too.
    for (const char *name : { "semantic", "fontFamily", "reducedMotion" }) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(m_theme, property.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("follow()")));
    }
    follow();
}

// A scheme switch may put another token family in place: follow the new one.
void RibbonTokens::follow()
{
    // The rows stand in the order of the Tone enum, which indexes them: row 0 is FillActive, row
    // 15 is TabRing. A tone added to or moved in one must be added to or moved in the other.
    static const char *const tokens[ToneCount][2] = {
        { "button", "borderlessBackgroundActive" }, { "button", "borderlessBackgroundHover" },
        { "semantic", "backgroundBrandDefault" },   { "semantic", "focusOutline" },
        { "semantic", "borderBrandBold" },          { "semantic", "borderSubtle" },
        { "button", "borderlessTextEnabled" },      { "button", "defaultTextDisabled" },
        { "button", "borderlessIconEnabled" },      { "button", "defaultIconDisabled" },
        { "semantic", "textSubtle" },               { "semantic", "backgroundBolder" },
        { "button", "borderlessTextHover" },        { "button", "borderlessTextActive" },
        { "button", "borderlessTextFocus" },        { "button", "borderlessBorderFocus" },
    };
    // Connections to the previous families go first, or a family no longer shown would keep
    // causing rereads.
    for (const QMetaObject::Connection &connection : std::as_const(m_tokenWatch))
        disconnect(connection);
    m_tokenWatch.clear();
    const QMetaMethod reread = metaObject()->method(metaObject()->indexOfSlot("read()"));
    for (int tone = 0; tone < ToneCount; ++tone) {
        QObject *family = m_theme->property(tokens[tone][0]).value<QObject *>();
        m_families[tone] = family;
        m_properties[tone] = QMetaProperty();
        if (!family)
            continue;
        const QMetaObject *meta = family->metaObject();
        m_properties[tone] = meta->property(meta->indexOfProperty(tokens[tone][1]));
        // Two tokens of one family may share a notify signal; the unique connection makes that
        // signal run read() once.
        if (m_properties[tone].hasNotifySignal())
            m_tokenWatch.append(connect(family, m_properties[tone].notifySignal(), this, reread,
                                        Qt::UniqueConnection));
    }
    read();
}

void RibbonTokens::read()
{
    // However many tones move in one pass, changed() goes out once, after all of them are stored,
    // so a listener never sees a half-updated set. The font has a signal of its own.
    bool moved = false;
    for (int tone = 0; tone < ToneCount; ++tone) {
        const QColor color = m_families[tone] && m_properties[tone].isValid()
                ? m_properties[tone].read(m_families[tone]).value<QColor>() : QColor(Qt::transparent);
        if (color != tones[tone]) {
            tones[tone] = color;
            moved = true;
        }
    }
    const bool reduced = m_theme->property("reducedMotion").toBool();
    if (reduced != reducedMotion) {
        reducedMotion = reduced;
        moved = true;
    }
    const QString family = m_theme->property("fontFamily").toString();
    if (family != fontFamily) {
        fontFamily = family;
        Q_EMIT fontChanged();
    }
    if (moved)
        Q_EMIT changed();
}
