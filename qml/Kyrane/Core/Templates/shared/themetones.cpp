/*
 * Gathers theme colours, font and lengths once per engine and token table, and keeps them up to
 * date for the rows that share them. A change of a family object runs hook(), which finds the
 * sources again and reconnects; a change of a token only runs read(), which emits moved() if a
 * value differs. Lengths, Foundation colours and components are instead filled in on first
 * request. The mirror at the end is separate: it copies a document's redeclared property into the
 * native one it covers.
 */
#include "themetones.h"
#include "enginetable.h"
#include "themesingleton.h"
#include "tokenread.h"

#include <QQmlComponent>
#include <QQmlEngine>

ThemeTones *ThemeTones::of(QQmlEngine *engine, const Token *tokens, int tokenCount,
                           const char *const *dimensions, int dimensionCount)
{
    // The address of `tokens` is the key and the set keeps that pointer, so the table must be
    // static and not built per call.
    return EngineTable::of<ThemeTones>(engine, tokens, [&] {
        return new ThemeTones(engine, tokens, tokenCount, dimensions, dimensionCount);
    });
}

ThemeTones::ThemeTones(QQmlEngine *engine, const Token *tokens, int tokenCount,
                       const char *const *dimensions, int dimensionCount)
    : QObject(engine)
    , m_engine(engine)
    , m_tokens(tokens)
    , m_tokenCount(tokenCount)
{
    // Sized before anything else, as hook() and read() index these lists up to the token count.
    m_sources.resize(tokenCount);
    m_properties.resize(tokenCount);
    m_tones.resize(tokenCount);
    m_theme = themeSingleton(engine, "Theme");
    m_foundation = themeSingleton(engine, "Foundation");
    // Foundation's dimensions are constants: read once.
    for (int i = 0; i < dimensionCount; ++i)
        m_dimensions.append(m_foundation ? m_foundation->property(dimensions[i]).toReal() : 0);
    // Without a theme the tones stay invalid colours and px() answers 1.
    if (!m_theme)
        return;
    const QMetaObject *meta = m_theme->metaObject();
    // A notify signal is known only as a QMetaMethod, and connecting one needs the slot in the
    // same form.
    const QMetaMethod rehook = metaObject()->method(metaObject()->indexOfSlot("hook()"));
    const QMetaMethod reread = metaObject()->method(metaObject()->indexOfSlot("read()"));
    QList<QByteArray> families;
    for (int i = 0; i < tokenCount; ++i) {
        if (!families.contains(tokens[i].family))
            families.append(tokens[i].family);
    }
    // A new family object makes the old sources and connections useless, so this runs hook() and
    // not just read(). The list holds a family once, or one change would hook again for every
    // token in it.
    for (const QByteArray &family : std::as_const(families)) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(family));
        if (property.hasNotifySignal())
            connect(m_theme, property.notifySignal(), this, rehook);
    }
    for (const char *name : { "fontFamily", "reducedMotion" }) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(m_theme, property.notifySignal(), this, reread);
    }
    hook();
}

// Foundation is constant: each length is read once.
qreal ThemeTones::px(const char *foundationMember) const
{
    const QByteArray name(foundationMember);
    if (const auto known = m_lengths.constFind(name); known != m_lengths.cend())
        return known.value();
    QVariant width;
    // The theme's px is a script function, so its argument and result travel as QVariant. If the
    // call fails the length is 1, and that answer is kept too.
    const qreal length = m_theme && m_foundation
            && QMetaObject::invokeMethod(m_theme, "px", Q_RETURN_ARG(QVariant, width),
                                         Q_ARG(QVariant, m_foundation->property(foundationMember)))
            ? width.toReal() : 1;
    m_lengths.insert(name, length);
    return length;
}

// Foundation is constant: each colour is read once.
QColor ThemeTones::foundationColor(const char *member) const
{
    const QByteArray name(member);
    if (const auto known = m_colors.constFind(name); known != m_colors.cend())
        return known.value();
    const QColor colour = m_foundation ? m_foundation->property(member).value<QColor>() : QColor();
    m_colors.insert(name, colour);
    return colour;
}

QQmlComponent *ThemeTones::component(const QString &url)
{
    // A new address gets a null entry, and the reference lets the assignment below fill it in
    // place.
    QQmlComponent *&slot = m_components[url];
    if (!slot)
        slot = new QQmlComponent(m_engine, QUrl(url), this);
    return slot;
}

// The families' objects, and a connection to every token read.
void ThemeTones::hook()
{
    // Without this, replaced family objects would go on triggering reads, and each hook would add
    // a second connection to those that stayed.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    const QMetaMethod reread = metaObject()->method(metaObject()->indexOfSlot("read()"));
    QSet<QPair<QObject *, int>> connected;
    for (int i = 0; i < m_tokenCount; ++i) {
        QObject *family = m_theme ? m_theme->property(m_tokens[i].family).value<QObject *>() : nullptr;
        m_sources[i] = family;
        m_properties[i] = QMetaProperty();
        if (!family)
            continue;
        const QMetaObject *meta = family->metaObject();
        m_properties[i] = meta->property(meta->indexOfProperty(m_tokens[i].name));
        const int signal = m_properties[i].notifySignalIndex();
        // Tokens can share a notify signal; one connection per object and signal keeps a single
        // change to a single read. A constant property has no signal and gives -1.
        if (signal >= 0 && !connected.contains(qMakePair(family, signal))) {
            connected.insert(qMakePair(family, signal));
            m_connections.append(connect(family, m_properties[i].notifySignal(), this, reread));
        }
    }
    read();
}

void ThemeTones::read()
{
    // The first read happens inside the constructor, before a row can have connected to moved(),
    // so rows must take their initial values themselves.
    if (readTokenTones(m_sources.constData(), m_properties.constData(), m_tones.data(), m_tokenCount,
                       m_theme, m_fontFamily, m_reducedMotion))
        emit moved();
}

void OverrideMirror::mirror(QObject *object, const QMetaObject &base)
{
    // Members a document adds come after the native class's own.
    const QMetaObject *meta = object->metaObject();
    // propertyCount() includes inherited properties, so the loop starts at the first one declared
    // below `base`.
    for (int i = base.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty over = meta->property(i);
        const int at = base.indexOfProperty(over.name());
        if (at >= 0 && base.property(at).isWritable())
            new OverrideMirror(object, over, base.property(at));
    }
}

OverrideMirror::OverrideMirror(QObject *object, const QMetaProperty &over, const QMetaProperty &own)
    : QObject(object), m_over(over), m_own(own)
{
    // Without a notify signal the value is copied just once, by the call below.
    if (over.hasNotifySignal())
        connect(object, over.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("copy()")));
    copy();
}

void OverrideMirror::copy()
{
    // Writes through the native class's own property entry; a write by name would land on the
    // redeclared member.
    m_own.write(parent(), m_over.read(parent()));
}
