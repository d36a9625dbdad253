/*
 * Looks up where each colour of a text field family is stored, keeps those property indexes, and
 * re-reads the values when a token notifies. `of` hands out a table by engine and family; the
 * constructor resolves and follows the tokens, then calls the three slots once to fill in the
 * values. Later the same slots run on notify signals, compare with what is stored and emit on a
 * difference. Family colours and semantic colours come through separate slots that share `ring`,
 * and `m_ringIndex` decides which of them writes it.
 */
#include "fieldtones.h"

#include "enginetable.h"
#include "fieldframetable.h"

#include <QHash>
#include <QMetaProperty>
#include <QQmlEngine>

namespace {

const char *const roleWords[FieldTones::RoleCount] = { "Background", "Border", "Text", "Icon" };
// "Invaild" is the token families' own spelling; the focus word is the family's.
const char *const stateWords[FieldTones::StateCount] = { "Enabled", "Hover", nullptr, "Disabled", "Readonly",
                                                         "Invaild", "Warning", "Error", "Success" };

} // namespace

// The lookup key is the engine and `family`; the other arguments reach the constructor through the
// lambda and are no part of the key, so callers of one family should agree on them.
FieldTones *FieldTones::of(QQmlEngine *engine, const char *family, const char *prefix, const char *focusWord,
                           const char *ringToken, const char *fallback, const NamedTone *named, const char *hintToken)
{
    return EngineTable::of<FieldTones>(engine, family, [&] {
        return new FieldTones(engine, family, prefix, focusWord, ringToken, fallback, named, hintToken);
    });
}

// A name outside the table, such as a tone the family does not list, gives Enabled.
FieldTones::State FieldTones::stateOf(const QString &visualState)
{
    static const QHash<QString, State> states = {
        { QStringLiteral("enabled"), Enabled },   { QStringLiteral("hover"), Hover },
        { QStringLiteral("focus"), Focus },       { QStringLiteral("disabled"), Disabled },
        { QStringLiteral("readonly"), Readonly }, { QStringLiteral("invalid"), Invalid },
        { QStringLiteral("warning"), Warning },   { QStringLiteral("error"), Error },
        { QStringLiteral("success"), Success },
    };
    return states.value(visualState, Enabled);
}

FieldTones::FieldTones(QQmlEngine *engine, const char *family, const char *prefix, const char *focusWord,
                       const char *ringToken, const char *fallback, const NamedTone *named, const char *hintToken)
    : QObject(engine)
{
    const FieldFrameTable *frame = FieldFrameTable::of(engine);
    m_theme = frame->theme;
    // The index array has no initialiser and 0 is a valid property index, so -1 has to be filled
    // in before the early return below.
    for (auto &row : m_indexes)
        std::fill(std::begin(row), std::end(row), -1);
    if (!m_theme)
        return;
    const QMetaObject *themeMeta = m_theme->metaObject();
    // A property the theme lacks has index -1, which yields an invalid QMetaProperty without a
    // notify signal; `follow` then does nothing.
    follow(m_theme, themeMeta->property(themeMeta->indexOfProperty("fontFamily")), "readFont()");
    // A scheme switch puts another semantic table in place.
    follow(m_theme, themeMeta->property(themeMeta->indexOfProperty("semantic")), "semanticChanged()");
    m_tokens = m_theme->property(family).value<QObject *>();
    QObject *lender = fallback ? m_theme->property(fallback).value<QObject *>() : nullptr;
    if (m_tokens) {
        const QMetaObject *meta = m_tokens->metaObject();
        // Enabled is state 0 and so is resolved first: the test at the end of the inner loop
        // compares the later states with its indexes.
        for (int state = 0; state < StateCount; ++state) {
            const QByteArray word = state == Focus ? QByteArray(focusWord) : QByteArray(stateWords[state]);
            for (int role = 0; role < RoleCount; ++role) {
                const QByteArray stem = QByteArray(prefix) + roleWords[role];
                QObject *source = m_tokens;
                int index = meta->indexOfProperty(stem + word);
                // The fallback family is asked before the family's own Enabled token. With prefix
                // "formField", Border and Hover, the order is formFieldBorderHover in the family,
                // the same name in the lender, then formFieldBorderEnabled in the family.
                if (index < 0 && lender) {
                    index = lender->metaObject()->indexOfProperty(stem + word);
                    source = index >= 0 ? lender : m_tokens.data();
                }
                if (index < 0)
                    index = meta->indexOfProperty(stem + "Enabled");
                m_sources[state][role] = source;
                m_indexes[state][role] = index;
                // A state that fell back to the Enabled token shares a property already followed,
                // so it is skipped. The source is compared too, since equal indexes in two objects
                // can mean different properties.
                if (index >= 0 && (state == Enabled || source != m_tokens || index != m_indexes[Enabled][role]))
                    follow(source, source->metaObject()->property(index), "readColors()");
            }
        }
        // Named tones come after the pattern and overwrite its result; one whose family or token
        // is not found leaves the pattern's choice in place.
        for (const NamedTone *tone = named; tone && tone->token; ++tone) {
            QObject *source = m_theme->property(tone->family).value<QObject *>();
            const int index = source ? source->metaObject()->indexOfProperty(tone->token) : -1;
            if (index < 0)
                continue;
            m_sources[tone->state][tone->role] = source;
            m_indexes[tone->state][tone->role] = index;
            follow(source, source->metaObject()->property(index), "readColors()");
        }
        if (ringToken) {
            m_ringIndex = meta->indexOfProperty(ringToken);
            if (m_ringIndex >= 0)
                follow(m_tokens, meta->property(m_ringIndex), "readColors()");
        }
        if (hintToken) {
            m_hintIndex = meta->indexOfProperty(hintToken);
            if (m_hintIndex >= 0)
                follow(m_tokens, meta->property(m_hintIndex), "readColors()");
        }
    }
    // The first fill needs all indexes settled: `semanticChanged` looks at `m_ringIndex` to tell
    // whether the outline is also the ring colour.
    readFont();
    semanticChanged();
    readColors();
}

// `slot` is a plain normalised signature such as "readFont()", without the SLOT macro, because it
// is looked up by `indexOfSlot`. A unique connection keeps tokens that share a notify signal from
// running the slot several times. Connections gathered in `into` can be dropped later.
void FieldTones::follow(QObject *object, const QMetaProperty &property, const char *slot,
                        QList<QMetaObject::Connection> *into)
{
    if (!object || !property.hasNotifySignal())
        return;
    const QMetaMethod method = metaObject()->method(metaObject()->indexOfSlot(slot));
    const QMetaObject::Connection connection = connect(object, property.notifySignal(), this, method,
                                                       Qt::UniqueConnection);
    if (into && connection)
        into->append(connection);
}

// A scheme switch notifies token by token: the fields hear only of a real move.
void FieldTones::readColors()
{
    if (!m_tokens)
        return;
    const QMetaObject *meta = m_tokens->metaObject();
    bool moved = false;
    for (int state = 0; state < StateCount; ++state) {
        for (int role = 0; role < RoleCount; ++role) {
            const int index = m_indexes[state][role];
            QObject *source = m_sources[state][role];
            // A tone found nowhere keeps index -1 and reads as an invalid QColor.
            const QColor color = index >= 0 && source
                    ? source->metaObject()->property(index).read(source).value<QColor>() : QColor();
            if (color != colors[state][role]) {
                colors[state][role] = color;
                moved = true;
            }
        }
    }
    // With index -1 the ring is left to `semanticChanged`, and the hint keeps the invalid colour
    // it started with.
    for (auto [index, into] : { std::pair<int, QColor *>(m_ringIndex, &ring), std::pair<int, QColor *>(m_hintIndex, &hint) }) {
        if (index < 0)
            continue;
        const QColor color = meta->property(index).read(m_tokens).value<QColor>();
        if (color != *into) {
            *into = color;
            moved = true;
        }
    }
    // One signal covers the whole pass, sent after every colour is stored, so a listener does not
    // see a half-updated table.
    if (moved)
        emit colorsChanged();
}

void FieldTones::readFont()
{
    const QString family = m_theme ? m_theme->property("fontFamily").toString() : QString();
    if (family == fontFamily)
        return;
    fontFamily = family;
    emit fontChanged();
}

void FieldTones::semanticChanged()
{
    // The semantic object may have been replaced, so the old object's connections go before the
    // new one is followed. The theme's own "semantic" connection is not in this list and survives.
    for (const QMetaObject::Connection &connection : std::as_const(m_semanticConnections))
        disconnect(connection);
    m_semanticConnections.clear();
    m_semantic = m_theme ? m_theme->property("semantic").value<QObject *>() : nullptr;
    if (m_semantic) {
        const QMetaObject *meta = m_semantic->metaObject();
        for (const char *name : { "backgroundBrandBold", "textDefault", "focusOutline" })
            follow(m_semantic, meta->property(meta->indexOfProperty(name)), "semanticChanged()",
                   &m_semanticConnections);
        const QColor brand = m_semantic->property("backgroundBrandBold").value<QColor>();
        const QColor text = m_semantic->property("textDefault").value<QColor>();
        const QColor outline = m_semantic->property("focusOutline").value<QColor>();
        if (brand != selection || text != selectedText || outline != focusOutline) {
            selection = brand;
            selectedText = text;
            focusOutline = outline;
            // Without a ring token of its own the family follows the semantic outline; otherwise
            // `readColors` owns `ring` and this must not overwrite it.
            if (m_ringIndex < 0)
                ring = outline;
            emit colorsChanged();
        }
    }
}
