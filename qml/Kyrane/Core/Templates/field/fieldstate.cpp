/*
 * Reduces a field's flags to one visual state, finds the four colours for that state by property
 * name in token objects, and makes a focus ring on demand. A setter marks the result dirty; once
 * the object is complete it also recomputes at once and signals what moved. Before that, getters
 * recompute on read, and componentComplete() tells readers whose value has since changed. Getters
 * are const, so the cached state, colours and token connections are changed from const methods.
 */
#include "fieldstate.h"
#include "partdocuments.h"

#include "partmaker.h"

#include <QHash>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

// Indexed by Role in find(), so the order must match that enum.
const QString roleNames[] = {
    QStringLiteral("Background"), QStringLiteral("Border"), QStringLiteral("Text"), QStringLiteral("Icon")
};

// Token families are few and their types fixed, so a name is looked up once per type.
int propertyIndex(const QObject *object, const QString &name)
{
    static QHash<const QMetaObject *, QHash<QString, int>> cache;
    QHash<QString, int> &names = cache[object->metaObject()];
    const auto found = names.constFind(name);
    if (found != names.constEnd())
        return found.value();
    // A missing name is stored as -1, so a failed search isn't repeated either.
    const int index = object->metaObject()->indexOfProperty(name.toUtf8().constData());
    names.insert(name, index);
    return index;
}

// The token word of a state; "Invaild" is the token families' own spelling.
QString stateWord(const QString &state, const QString &focusWord)
{
    static const QHash<QString, QString> words = {
        { QStringLiteral("enabled"), QStringLiteral("Enabled") },
        { QStringLiteral("hover"), QStringLiteral("Hover") },
        { QStringLiteral("disabled"), QStringLiteral("Disabled") },
        { QStringLiteral("readonly"), QStringLiteral("Readonly") },
        { QStringLiteral("invalid"), QStringLiteral("Invaild") },
        { QStringLiteral("warning"), QStringLiteral("Warning") },
        { QStringLiteral("error"), QStringLiteral("Error") },
        { QStringLiteral("success"), QStringLiteral("Success") },
    };
    if (state == QLatin1String("focus"))
        return focusWord;
    // A tone that isn't listed is drawn with the Enabled tokens, though visualState() still
    // reports it by its own name.
    return words.value(state, QStringLiteral("Enabled"));
}

} // namespace

FieldState::FieldState(QObject *parent)
    : QObject(parent)
{
}

QString FieldState::stateOf(bool disabled, bool readonly, bool invalid, const QString &status, bool hasFocus,
                            bool hovered)
{
    if (disabled)
        return QStringLiteral("disabled");
    if (readonly)
        return QStringLiteral("readonly");
    if (invalid)
        return QStringLiteral("invalid");
    // A tone hides focus and hover: a focused field with "warning" stays "warning".
    if (status != QLatin1String("default"))
        return status;
    if (hasFocus)
        return QStringLiteral("focus");
    if (hovered)
        return QStringLiteral("hover");
    return QStringLiteral("enabled");
}

// Each setter stops at an equal value, so writing it again neither recomputes nor signals.
#define KY_FIELD_SETTER(name, member, type)  \
    void FieldState::name(type value)        \
    {                                        \
        if (member == value)                 \
            return;                          \
        member = value;                      \
        changed();                           \
    }

KY_FIELD_SETTER(setDisabled, m_disabled, bool)
KY_FIELD_SETTER(setReadonly, m_readonly, bool)
KY_FIELD_SETTER(setInvalid, m_invalid, bool)
KY_FIELD_SETTER(setStatus, m_status, const QString &)
KY_FIELD_SETTER(setHasFocus, m_hasFocus, bool)
KY_FIELD_SETTER(setHovered, m_hovered, bool)
KY_FIELD_SETTER(setTokens, m_tokens, QObject *)
KY_FIELD_SETTER(setFallbackTokens, m_fallbackTokens, QObject *)
KY_FIELD_SETTER(setPrefix, m_prefix, const QString &)
KY_FIELD_SETTER(setIconPrefix, m_iconPrefix, const QString &)
KY_FIELD_SETTER(setFocusWord, m_focusWord, const QString &)

#undef KY_FIELD_SETTER

void FieldState::setFocusState(const QString &value)
{
    // One value carries both the focus flag and the token word, and an empty one means no focus.
    // Setting both before a single changed() avoids a pass with the new flag and the old word. The
    // guard still lets a focused field switch from one word to another. On blur the old word
    // stays, unused until focus returns.
    const bool focused = !value.isEmpty();
    if (focused == m_hasFocus && (!focused || value == m_focusWord))
        return;
    m_hasFocus = focused;
    if (focused)
        m_focusWord = value;
    changed();
}

void FieldState::changed()
{
    // While the object is being built its inputs arrive one at a time, so they are only marked
    // here. Afterwards inputsChanged() follows every change, even one that moves neither state nor
    // colour.
    m_dirty = true;
    if (m_complete) {
        update(true);
        emit inputsChanged();
    }
}

QString FieldState::visualState() const
{
    // Brings the cached results up to date first, as the colour getters do. After completion there
    // is normally nothing left to do.
    refresh();
    return m_visualState;
}

QColor FieldState::background() const
{
    refresh();
    return m_colors[Background];
}

QColor FieldState::border() const
{
    refresh();
    return m_colors[Border];
}

QColor FieldState::text() const
{
    refresh();
    return m_colors[Text];
}

QColor FieldState::icon() const
{
    refresh();
    return m_colors[Icon];
}

FieldState::Source FieldState::find(Role role, const QString &word) const
{
    // The icon can come from another token family; the other roles keep the main prefix.
    const QString &prefix = role == Icon && !m_iconPrefix.isEmpty() ? m_iconPrefix : m_prefix;
    const QString stem = prefix + roleNames[role];
    // The exact state wins over the preferred object. With prefix "box", a hovered border tries
    // boxBorderHover in the tokens, then in the fallback, and then boxBorderEnabled in the tokens.
    if (m_tokens) {
        const int index = propertyIndex(m_tokens, stem + word);
        if (index >= 0)
            return { m_tokens, index };
    }
    if (m_fallbackTokens) {
        const int index = propertyIndex(m_fallbackTokens, stem + word);
        if (index >= 0)
            return { m_fallbackTokens, index };
    }
    if (m_tokens) {
        const int index = propertyIndex(m_tokens, stem + QStringLiteral("Enabled"));
        if (index >= 0)
            return { m_tokens, index };
    }
    // No token at all: update() reads this as an invalid colour and track() drops the connection.
    return {};
}

// A read before completion may see the inputs half set: whoever read a value
// that later moves is told so at completion.
void FieldState::refresh() const
{
    // update() has to come before the m_handedOut test, or a first read would return stale values.
    // That first read sets no notice, since nobody holds an older value yet.
    if (m_dirty && update(false) != 0 && m_handedOut)
        m_mustNotify = true;
    m_handedOut = true;
}

int FieldState::update(bool notify) const
{
    // Cleared before the signals go out, so a handler that reads a colour gets the cached one
    // without starting another update.
    m_dirty = false;
    const QString state = stateOf(m_disabled, m_readonly, m_invalid, m_status, m_hasFocus, m_hovered);
    const bool stateMoved = state != m_visualState;
    m_visualState = state;

    const QString word = stateWord(state, m_focusWord);
    Source sources[RoleCount];
    bool colorsMoved = false;
    for (int role = 0; role < RoleCount; ++role) {
        sources[role] = find(Role(role), word);
        const Source &source = sources[role];
        const QColor color = source.object ? source.object->metaObject()->property(source.index).read(source.object).value<QColor>()
                                           : QColor();
        if (color != m_colors[role]) {
            m_colors[role] = color;
            colorsMoved = true;
        }
    }
    // Done even for a silent update: a token can change later without any input of the field
    // moving.
    track(sources);

    // Signals wait until the state and all four colours are stored, so a handler never sees a mix
    // of old and new.
    if (notify) {
        FieldState *self = const_cast<FieldState *>(this);
        if (stateMoved)
            emit self->visualStateChanged();
        if (colorsMoved)
            emit self->colorsChanged();
    }
    // Bit 1 is the state and bit 2 the colours; refresh() only asks whether the result is zero.
    return (stateMoved ? 1 : 0) | (colorsMoved ? 2 : 0);
}

// A token follows the scheme: listen to the tokens in use, and only to them.
void FieldState::track(const Source (&sources)[RoleCount]) const
{
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfMethod("tokenChanged()"));
    for (int role = 0; role < RoleCount; ++role) {
        const Source &source = sources[role];
        // A role that keeps its token keeps its connection, so most state changes reconnect
        // little.
        if (source.object == m_sources[role].object && source.index == m_sources[role].index)
            continue;
        QObject::disconnect(m_connections[role]);
        m_connections[role] = {};
        m_sources[role] = source;
        if (!source.object)
            continue;
        const QMetaProperty property = source.object->metaObject()->property(source.index);
        // A constant token has no notify signal and is simply read.
        if (property.hasNotifySignal())
            m_connections[role] = QObject::connect(source.object, property.notifySignal(), this, slot);
    }
}

void FieldState::tokenChanged()
{
    // No input moved, so inputsChanged() stays silent, unlike in changed(). When one object
    // supplies several roles this can run once per role; later runs signal only if something still
    // differs.
    m_dirty = true;
    if (m_complete)
        update(true);
}

QQuickItem *FieldState::ringParent() const
{
    return m_ringParent;
}

void FieldState::setRingParent(QQuickItem *value)
{
    if (m_ringParent == value)
        return;
    m_ringParent = value;
    updateRing();
    emit ringChanged();
}

void FieldState::setRingShown(bool value)
{
    if (m_ringShown == value)
        return;
    m_ringShown = value;
    updateRing();
    emit ringChanged();
}

void FieldState::setRingColor(const QColor &value)
{
    if (m_ringColor == value)
        return;
    m_ringColor = value;
    // A ring not made yet takes the colour from m_ringColor when it is created.
    if (m_ring)
        m_ring->setProperty("outline", m_ringColor);
    emit ringChanged();
}

QQuickItem *FieldState::ring() const
{
    return m_ring;
}

// Most fields are never focused: the ring is made the first time it shows.
void FieldState::updateRing()
{
    // componentComplete() calls this again, so a ring asked for early is made then, with the final
    // parent and colour.
    if (!m_complete)
        return;
    if (!m_ring && m_ringShown && m_ringParent) {
        QQmlEngine *engine = qmlEngine(this);
        if (!engine)
            return;
        QQmlComponent *component = partComponent(engine, PartDocuments::source(this, FocusRingPart));
        if (!component)
            return;
        // Creation is split in two so that the parent, radius and outline are set before the
        // ring's own completion runs.
        QObject *object = component->beginCreate(qmlContext(this));
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            // Covers both a failed creation, where this is null, and a document whose root is not
            // an item.
            delete object;
            return;
        }
        // The QObject parent makes the box delete the ring with itself; the item parent is what
        // puts it on screen.
        item->setParent(m_ringParent);
        item->setParentItem(m_ringParent);
        item->setProperty("boxRadius", m_ringParent->property("radius"));
        item->setProperty("outline", m_ringColor);
        component->completeCreate();
        // Under the box's content, as if declared first.
        const QList<QQuickItem *> children = m_ringParent->childItems();
        // The ring is already among these children, and an item can't be stacked before itself, so
        // a lone ring is left where it is.
        if (!children.isEmpty() && children.first() != item)
            item->stackBefore(children.first());
        m_ring = item;
    }
    // Losing focus hides the ring and keeps it for the next time.
    if (m_ring)
        m_ring->setVisible(m_ringShown);
}

void FieldState::classBegin()
{
    // Holds back updates and the ring while QML assigns the initial properties.
    m_complete = false;
}

void FieldState::componentComplete()
{
    m_complete = true;
    // If nobody has read a value, the first result is computed without signals. Otherwise
    // refresh() compares it with what was handed out; m_mustNotify may also be left from an
    // earlier read. Both signals then go out, since the flag doesn't say which value moved.
    if (!m_handedOut) {
        if (m_dirty)
            update(false);
    } else {
        refresh();
        if (m_mustNotify) {
            m_mustNotify = false;
            emit visualStateChanged();
            emit colorsChanged();
        }
    }
    // Must follow m_complete being set, or updateRing() would return at once.
    updateRing();
}
