/*
 * Ties the box of a form field to the FieldFrame found above it: the frame's flags, the editor's
 * focus and the pointer go into a FieldState, and the colours it gives back are painted on the box
 * and its editor. Setup goes in steps: attach() finds the frame, prime() fills the state at the
 * first colour read or at completion, and componentComplete() turns on the sync functions before
 * connecting the field's signals. After that, sync() rereads the inputs whenever one changes.
 * FieldBoxTheme keeps the font family and selection colours read from a theme, and pushes changes
 * to its boxes through a list linked by pointers inside the boxes themselves.
 */
#include "fieldbox.h"

#include "enginetable.h"
#include "fieldframe.h"
#include "fieldpart.h"
#include "fieldrow.h"
#include "fieldslots.h"
#include "fieldstate.h"
#include "texteditor.h"

#include <QAccessible>
#include <QHash>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// A name the type lacks gives an invalid property, whose isValid() and hasNotifySignal() are both
// false, so callers can treat optional properties without a separate lookup.
QMetaProperty propertyOf(const QMetaObject *meta, const char *name)
{
    const int index = meta->indexOfProperty(name);
    return index >= 0 ? meta->property(index) : QMetaProperty();
}

QObject *objectProperty(const QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// The box's slots, by signature, looked up once.
QMetaMethod slotOf(const char *signature)
{
    // Keyed by the address of the literal, not its characters: the same text at another address
    // costs a second entry, nothing more. Signatures must therefore be literals, never a reused
    // buffer.
    static QHash<const char *, QMetaMethod> methods;
    auto found = methods.constFind(signature);
    if (found == methods.constEnd()) {
        const QMetaObject &meta = FieldBox::staticMetaObject;
        found = methods.insert(signature, meta.method(meta.indexOfSlot(signature)));
    }
    return found.value();
}

// Connects `object`'s notify signal of `property` to `slot` of `box`.
void follow(QObject *object, const QMetaProperty &property, FieldBox *box, const char *slot)
{
    if (object && property.hasNotifySignal())
        QObject::connect(object, property.notifySignal(), box, slotOf(slot));
}

} // namespace

FieldBox::FieldBox(QQuickItem *parent)
    : QQuickRectangle(parent)
    , m_state(new FieldState(this))
{
    // The state settles once, at completion, with all its inputs in.
    m_state->classBegin();
    // Colour changes that arrive before completion paint nothing, as applyColors() returns until
    // then; componentComplete() paints once itself.
    connect(m_state, &FieldState::visualStateChanged, this, &FieldBox::visualStateChanged);
    connect(m_state, &FieldState::colorsChanged, this, &FieldBox::applyColors);

    // The box's own hover events, not a handler object per box: the parts in
    // it (mouse areas, hover handlers) leave hover unaccepted, so the box
    // stays hovered under them.
    setAcceptHoverEvents(true);
}

FieldBox::~FieldBox()
{
    // The list holds bare pointers, so a box left in it would be called after its death at the
    // next theme change.
    if (m_shared)
        m_shared->remove(this);
    if (m_watchedParent)
        QQuickItemPrivate::get(m_watchedParent)->removeItemChangeListener(this, spannedParentChanges);
}

#define KY_BOX_SETTER(name, member, type)    \
    void FieldBox::name(type value)          \
    {                                        \
        if (member == value)                 \
            return;                          \
        member = value;                      \
        emit configChanged();                \
    }

// An equal value is dropped without a signal. The family, fallback, prefix and focus word are
// handed to the state by prime(), which does its work once, so they belong before the first colour
// read.
KY_BOX_SETTER(setFamily, m_family, const QString &)
KY_BOX_SETTER(setFallbackFamily, m_fallbackFamily, const QString &)
KY_BOX_SETTER(setPrefix, m_prefix, const QString &)
KY_BOX_SETTER(setFocusWord, m_focusWord, const QString &)
KY_BOX_SETTER(setRingToken, m_ringToken, const QString &)
KY_BOX_SETTER(setSpinBox, m_spinBox, bool)

#undef KY_BOX_SETTER

void FieldBox::setTextPixelSize(qreal value)
{
    if (m_textPixelSize == value)
        return;
    m_textPixelSize = value;
    emit configChanged();
    syncFont();
}

QString FieldBox::visualState() const
{
    // With no frame yet this does nothing, and the state answers with what it holds so far.
    prime();
    return m_state->visualState();
}

QColor FieldBox::backgroundColor() const
{
    prime();
    return m_state->background();
}

QColor FieldBox::borderColor() const
{
    prime();
    return m_state->border();
}

QColor FieldBox::textColor() const
{
    prime();
    return m_state->text();
}

QColor FieldBox::iconColor() const
{
    prime();
    return m_state->icon();
}

// Kept on the heap: boxes hold the address while the table grows. A document's
// meta-object lives as long as its type in the engine, and a dropped component
// cache may hand the address to another type, told by its name.
const FieldBox::Members &FieldBox::membersOf(const QMetaObject *meta)
{
    static QHash<const QMetaObject *, Members *> cache;
    // A reference into the hash: a new key starts as null and the assignment below fills the slot
    // in place. It must not be used after another insertion, which may move the slots.
    Members *&members = cache[meta];
    if (!members || members->typeName != meta->className()) {
        delete members;
        // The values stand in the order Members declares its fields. A property the field lacks is
        // stored invalid; reading an invalid `__editor` later gives a null editor, which the box
        // tolerates.
        members = new Members {
            QByteArray(meta->className()),
            propertyOf(meta, "readonly"), propertyOf(meta, "status"), propertyOf(meta, "borderless"),
            propertyOf(meta, "placeholder"), propertyOf(meta, "isPassword"), propertyOf(meta, "__editor") };
    }
    return *members;
}

// As soon as the box is in its field, which is before the editor completes:
// the editor then lays its text out once, in its final font and width.
void FieldBox::attach()
{
    // The nearest frame upwards wins. If there is none yet, the box stays unattached and tries
    // again at its next parent change, and a last time at completion.
    for (QQuickItem *item = parentItem(); item && !m_frame; item = item->parentItem())
        m_frame = qobject_cast<FieldFrame *>(item);
    if (!m_frame)
        return;
    m_members = &membersOf(m_frame->metaObject());
    m_editor = m_members->editor.read(m_frame).value<QQuickItem *>();
    m_theme = m_frame->theme();
    if (m_theme) {
        // add() expects a box that is not in a list yet. Both callers of attach() first check that
        // no frame is set, which keeps a box from being linked twice.
        m_shared = FieldBoxTheme::of(m_theme);
        m_shared->add(this);
    }
    connect(m_frame, &FieldFrame::sizeChanged, this, &FieldBox::syncSize);
    watchParent(parentItem());
    syncSize();
}

// Parts made during the field's creation (an icon, a step cell) read the
// colours before the box completes: the state then takes the field's inputs
// as they stand, so those parts start in their colour rather than animate to it.
void FieldBox::prime() const
{
    // Without a frame the flag stays unset, so a later read can still prime the state.
    if (m_primed || !m_frame)
        return;
    // Set before the state is filled: a colour read set off by one of the setters below then
    // returns at once instead of starting over.
    m_primed = true;
    auto *self = const_cast<FieldBox *>(this);
    // `m_family` is the name of a theme property that holds the token object, and a theme without
    // it leaves the tokens null.
    self->m_tokens = objectProperty(m_theme, m_family.toUtf8().constData());
    m_state->setTokens(m_tokens);
    if (!m_fallbackFamily.isEmpty())
        m_state->setFallbackTokens(objectProperty(m_theme, m_fallbackFamily.toUtf8().constData()));
    m_state->setPrefix(m_prefix);
    m_state->setFocusWord(m_focusWord);
    FieldFrame *frame = m_frame;
    m_state->setDisabled(frame->disabled());
    m_state->setReadonly(m_members->readonly.isValid() && m_members->readonly.read(frame).toBool());
    m_state->setInvalid(frame->invalid());
    if (m_members->status.isValid())
        m_state->setStatus(m_members->status.read(frame).toString());
}

void FieldBox::componentComplete()
{
    QQuickRectangle::componentComplete();
    if (!m_frame)
        attach();
    if (!m_frame) {
        qWarning("FieldBox: not inside a form field");
        return;
    }
    prime();
    m_state->setRingParent(this);
    // The state is made in C++ and so has no QML context of its own; it takes the box's unless one
    // was given.
    if (!qmlContext(m_state))
        QQmlEngine::setContextForObject(m_state, qmlContext(this));
    border()->setWidth(m_frame->borderWidth());

    // Must come before the calls below, since syncSelection(), sync(), applyColors() and
    // syncAccessible() all return early while it is false.
    m_complete = true;
    syncSelection();
    sync();
    // Comes after sync(), so that the state settles with focus, hover and status already in.
    m_state->componentComplete();
    applyColors();
    syncAccessible();
    connectField();
}

void FieldBox::connectField()
{
    FieldFrame *frame = m_frame;
    connect(frame, &FieldFrame::disabledChanged, this, &FieldBox::sync);
    connect(frame, &FieldFrame::invalidChanged, this, &FieldBox::sync);
    connect(frame, &FieldFrame::labelChanged, this, &FieldBox::syncAccessible);
    connect(frame, &FieldFrame::nameChanged, this, &FieldBox::syncAccessible);
    connect(frame, &FieldFrame::messageChanged, this, &FieldBox::syncAccessible);
    connect(frame, &FieldFrame::errorTextChanged, this, &FieldBox::syncAccessible);
    // These properties are known by name alone, so the slots are too. A slot renamed in the class
    // still compiles here but is no longer found at run time.
    follow(frame, m_members->readonly, this, "sync()");
    follow(frame, m_members->status, this, "sync()");
    follow(frame, m_members->borderless, this, "sync()");
    follow(frame, m_members->placeholder, this, "syncAccessible()");
    follow(frame, m_members->isPassword, this, "syncAccessible()");
    if (m_editor)
        connect(m_editor, &QQuickItem::activeFocusChanged, this, &FieldBox::sync);
}

// Every input of the state, read again: they are few and cheap to read.
void FieldBox::sync()
{
    if (!m_complete || !m_frame)
        return;
    FieldFrame *frame = m_frame;
    const bool disabled = frame->disabled();
    const bool readonly = m_members->readonly.isValid() && m_members->readonly.read(frame).toBool();

    // First: enabling or disabling moves the editor's focus, which runs this
    // again inside; what is read below must come after it, or the outer run
    // writes back the focus from before.
    if (m_editor) {
        // Equal means out of step: with `disabled` true and the editor still enabled, both sides
        // are true and the editor is switched off. Skipping the matching case avoids needless
        // focus moves.
        if (m_editor->isEnabled() == disabled) {
            m_editor->setEnabled(!disabled);
            // A disabled editor takes no pointer, but must not keep showing the I-beam.
            m_editor->setCursor(disabled ? Qt::ArrowCursor : Qt::IBeamCursor);
        }
        withEditor(m_editor, [readonly](auto *editor) { editor->setReadOnly(readonly); });
    }

    const QString status = m_members->status.isValid() ? m_members->status.read(frame).toString()
                                                       : QStringLiteral("default");
    const bool borderless = m_members->borderless.isValid() && m_members->borderless.read(frame).toBool();
    const bool focus = m_editor && m_editor->hasActiveFocus();
    // `m_pointerIn` keeps the raw fact, so a field enabled again under a resting pointer turns
    // hovered without a new enter event.
    const bool hovered = !disabled && m_pointerIn;

    // Compared before the members are overwritten. The signals wait until the members and the
    // state are both updated, so a handler sees values that agree.
    const bool focusMoved = focus != m_hasFocus;
    const bool hoverMoved = hovered != m_hovered;
    // A borderless field still shows its border while invalid or focused. Gaining focus turns this
    // from false to true, which counts as a border move below.
    const bool showBorder = !borderless || frame->invalid() || focus;
    const bool borderMoved = showBorder != m_showBorder;
    m_hasFocus = focus;
    m_hovered = hovered;
    m_showBorder = showBorder;

    m_state->setDisabled(disabled);
    m_state->setReadonly(readonly);
    m_state->setInvalid(frame->invalid());
    m_state->setStatus(status);
    m_state->setHasFocus(focus);
    m_state->setHovered(hovered);
    const bool ringShown = focus && !disabled && !readonly;
    // The colour is fetched before the ring is first shown; boxes that never show one skip the
    // token lookup and its connection.
    if (ringShown && !m_ringColorKnown)
        syncRingColor();
    m_state->setRingShown(ringShown);

    // Border visibility is no input of the state, so the state would not ask for this repaint.
    if (borderMoved) {
        applyColors();
        emit showBorderChanged();
    }
    if (focusMoved)
        emit hasFocusChanged();
    if (hoverMoved)
        emit hoveredChanged();
    syncAccessible();
}

void FieldBox::syncSize()
{
    if (!m_frame)
        return;
    setRadius(m_frame->cornerRadius());
    // A height the field gives wins; else the box is the field's control height.
    if (m_writtenHeight < 0 ? height() == 0 : height() == m_writtenHeight) {
        // The last height written here tells the box's own height from a given one. If 36 was
        // written and the height is still 36, a new control height of 40 replaces it; if the field
        // has set 50, that stays. While the remembered value is negative, a height of 0 counts as
        // not given.
        m_writtenHeight = m_frame->controlHeight();
        setHeight(m_writtenHeight);
    }
    // Runs even when the height stands, because the side padding and the gap may have changed with
    // the frame's size.
    layoutRows();
    syncFont();
}

void FieldBox::syncFont()
{
    if (!m_frame || !m_editor)
        return;
    const QString family = m_shared ? m_shared->fontFamily : QString();
    // A negative `m_textPixelSize` means the frame's font size is followed.
    const qreal pixelSize = m_textPixelSize >= 0 ? m_textPixelSize : m_frame->fontPixelSize();
    withEditor(m_editor, [&](auto *editor) {
        QFont font = editor->font();
        // Compared as whole pixels, because that is what the font stores: 14.5 becomes 14 and
        // would otherwise differ on each call. Setting an equal font is avoided, as it can make
        // the editor lay out its text again.
        if (font.family() == family && font.pixelSize() == int(pixelSize))
            return;
        if (!family.isEmpty())
            font.setFamily(family);
        font.setPixelSize(int(pixelSize));
        editor->setFont(font);
    });
}

void FieldBox::syncSelection()
{
    if (!m_complete || !m_editor || !m_shared)
        return;
    const QColor &selection = m_shared->selection;
    const QColor &selected = m_shared->selectedText;
    withEditor(m_editor, [&](auto *editor) {
        editor->setSelectionColor(selection);
        editor->setSelectedTextColor(selected);
    });
}

// Read the first time the ring shows, then followed: a family token here, the
// semantic outline through the shared theme object.
void FieldBox::syncRingColor()
{
    if (m_ringToken.isEmpty()) {
        // Also marks the box for FieldBoxTheme::selectionChanged(), which refreshes the outline of
        // boxes that have already taken it.
        m_ringColorKnown = true;
        if (m_shared)
            m_state->setRingColor(m_shared->focusOutline);
        return;
    }
    // The known flag stays false here, so the next sync() with the ring showing tries again.
    if (!m_tokens)
        return;
    const QByteArray name = m_ringToken.toUtf8();
    // The token's own signal leads back into this function; the flag keeps it from connecting a
    // second time.
    if (!m_ringColorKnown) {
        m_ringColorKnown = true;
        follow(m_tokens, propertyOf(m_tokens->metaObject(), name.constData()), this, "syncRingColor()");
    }
    m_state->setRingColor(m_tokens->property(name.constData()).value<QColor>());
}

void FieldBox::syncAccessible()
{
    if (!m_complete || !m_frame || !m_editor)
        return;
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_editor, true));
    if (!accessible)
        return;
    FieldFrame *frame = m_frame;
    accessible->setRole(m_spinBox ? QAccessible::SpinBox : QAccessible::EditableText);
    // The first non-empty one of label, name and placeholder is announced: with no label and the
    // name "email", a screen reader gets "email".
    QString name = frame->label();
    if (name.isEmpty())
        name = frame->name();
    if (name.isEmpty() && m_members->placeholder.isValid())
        name = m_members->placeholder.read(frame).toString();
    accessible->setName(name);
    // While the field is invalid the error text takes the place of the message; the two are not
    // joined.
    accessible->setDescription(frame->invalid() ? frame->errorText() : frame->message());
    accessible->set_readOnly(m_members->readonly.isValid() && m_members->readonly.read(frame).toBool());
    if (m_members->isPassword.isValid())
        accessible->set_passwordEdit(m_members->isPassword.read(frame).toBool());
}

void FieldBox::applyColors()
{
    if (!m_complete)
        return;
    setColor(m_state->background());
    // A hidden border is painted transparent and keeps its width.
    border()->setColor(m_showBorder ? m_state->border() : QColor(Qt::transparent));
    if (m_editor) {
        const QColor text = m_state->text();
        withEditor(m_editor, [&text](auto *editor) { editor->setColor(text); });
    }
    // Sent even when just the border's visibility moved, so listeners may find the colours
    // unchanged.
    emit colorsChanged();
}

// Qt delivers hover to a disabled field too; `sync` keeps a disabled box unhovered.
void FieldBox::hoverEnterEvent(QHoverEvent *event)
{
    m_pointerIn = true;
    sync();
    event->accept();
}

void FieldBox::hoverLeaveEvent(QHoverEvent *event)
{
    m_pointerIn = false;
    sync();
    event->accept();
}

void FieldBox::watchParent(QQuickItem *parent)
{
    spanParent(this, this, m_watchedParent, parent);
}

// The box's rows span it, inset by the field's side padding, their parts the field's gap apart.
void FieldBox::layoutRows()
{
    if (!m_frame)
        return;
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children) {
        auto *row = qobject_cast<FieldRow *>(child);
        if (!row)
            continue;
        row->setLeftPadding(m_frame->sidePadding());
        row->setRightPadding(m_frame->sidePadding());
        row->setSpacing(m_frame->contentGap());
        // The editor becomes the stretching item only when it sits directly in this row and the
        // row has no `fill` yet, so a row's own choice is kept.
        if (!row->fill() && m_editor && m_editor->parentItem() == row)
            row->setFill(m_editor);
        row->setSize(size());
    }
}

void FieldBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    // A pure move leaves the rows as they are, since their sizes depend on the box's size and not
    // its position.
    if (newGeometry.size() != oldGeometry.size())
        layoutRows();
}

void FieldBox::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemParentHasChanged) {
        // Once found, the frame is kept: a later parent change moves the width tracking to the new
        // parent but does not look for another frame.
        if (m_frame)
            watchParent(data.item);
        else
            attach();
    }
    QQuickRectangle::itemChange(change, data);
}

void FieldBox::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    // The width alone follows the parent; the height is settled in syncSize().
    if (item == m_watchedParent && change.widthChange())
        setWidth(item->width());
}

void FieldBox::itemDestroyed(QQuickItem *item)
{
    // Clears the pointer so that the destructor does not reach into a parent that went first.
    if (item == m_watchedParent)
        m_watchedParent = nullptr;
}

FieldBoxTheme *FieldBoxTheme::of(QObject *theme)
{
    // The new object is a QObject child of the theme and is deleted with it.
    return EngineTable::of<FieldBoxTheme>(theme, [theme] { return new FieldBoxTheme(theme); });
}

FieldBoxTheme::FieldBoxTheme(QObject *theme)
    : QObject(theme)
    , m_theme(theme)
{
    const QMetaObject &meta = staticMetaObject;
    const QMetaProperty family = propertyOf(theme->metaObject(), "fontFamily");
    if (family.hasNotifySignal())
        connect(theme, family.notifySignal(), this, meta.method(meta.indexOfSlot("fontChanged()")));
    // A scheme switch puts another semantic table in place.
    const QMetaProperty semantic = propertyOf(theme->metaObject(), "semantic");
    if (semantic.hasNotifySignal())
        connect(theme, semantic.notifySignal(), this, meta.method(meta.indexOfSlot("semanticChanged()")));
    // Read directly once, as the signals connected above report later changes and not the present
    // value.
    fontFamily = theme->property("fontFamily").toString();
    semanticChanged();
}

void FieldBoxTheme::semanticChanged()
{
    // Without this, tokens of the replaced table would go on calling selectionChanged() if that
    // table lives on.
    for (const QMetaObject::Connection &connection : std::as_const(m_semanticConnections))
        disconnect(connection);
    m_semanticConnections.clear();
    m_semantic = objectProperty(m_theme, "semantic");
    if (m_semantic) {
        const QMetaObject &meta = staticMetaObject;
        const QMetaMethod slot = meta.method(meta.indexOfSlot("selectionChanged()"));
        // The three tokens share one slot, which reads all of them again whichever changed.
        for (const char *name : { "backgroundBrandBold", "textDefault", "focusOutline" }) {
            const QMetaProperty token = propertyOf(m_semantic->metaObject(), name);
            if (token.hasNotifySignal())
                m_semanticConnections.append(connect(m_semantic, token.notifySignal(), this, slot));
        }
    }
    selectionChanged();
}

void FieldBoxTheme::add(FieldBox *box)
{
    // Goes in at the head, so joining takes the same few steps however many boxes there are. The
    // links live in the box, which can thus be in one list at a time.
    box->m_previous = nullptr;
    box->m_next = m_first;
    if (m_first)
        m_first->m_previous = box;
    m_first = box;
}

void FieldBoxTheme::remove(FieldBox *box)
{
    // With no previous box, the head is moved only if it is this box, so removing one that was
    // never linked changes nothing. Taking B out of A, B, C joins A to C in both directions.
    if (box->m_previous)
        box->m_previous->m_next = box->m_next;
    else if (m_first == box)
        m_first = box->m_next;
    if (box->m_next)
        box->m_next->m_previous = box->m_previous;
    box->m_previous = box->m_next = nullptr;
}

void FieldBoxTheme::fontChanged()
{
    fontFamily = m_theme ? m_theme->property("fontFamily").toString() : QString();
    // The step to `m_next` comes after the call, so a box must not leave the list while its font
    // is being set.
    for (FieldBox *box = m_first; box; box = box->m_next)
        box->syncFont();
}

void FieldBoxTheme::selectionChanged()
{
    // With no semantic table the last colours stay in use.
    if (!m_semantic)
        return;
    selection = m_semantic->property("backgroundBrandBold").value<QColor>();
    selectedText = m_semantic->property("textDefault").value<QColor>();
    focusOutline = m_semantic->property("focusOutline").value<QColor>();
    for (FieldBox *box = m_first; box; box = box->m_next) {
        box->syncSelection();
        // Boxes with a ring token of their own follow that token instead, and those that have not
        // shown a ring yet will read the fresh outline when they do.
        if (box->m_ringToken.isEmpty() && box->m_ringColorKnown)
            box->syncRingColor();
    }
}

QQuickItem *FieldBox::part(const QString &source, QObject *owner, QQuickItem *parentItem)
{
    // A null `parentItem` puts the part in the box itself; `owner` is passed on separately from
    // the visual parent.
    return FieldPart::create(this, source, parentItem ? parentItem : this, owner, nullptr);
}
