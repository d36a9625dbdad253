/*
 * Draws the box of a text field and keeps the text editor inside it in step with the field around
 * it. The FieldFrame found by `findOwner` supplies value, size, rules and disabled state. Its
 * signals, the editor's and hover lead into `updateState`, which derives one visual state, then
 * colours, border and ring for `updatePaintNode`. `layout` sets prefix, editor and suffix in a row
 * by stacking order. Until `componentComplete` sets `m_complete`, state, colours, accessibility
 * and validity are left alone, and without an owner the box lays out and paints nothing.
 */
#include "textbox.h"

#include "fieldframe.h"
#include "fieldpart.h"
#include "fieldrules.h"
#include "fieldslots.h"
#include "fieldtones.h"
#include "texteditor.h"

#include <QHash>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSGTransformNode>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

namespace {

// Adding and removing the listener must use this same mask: Qt matches a registration by listener
// and change types together, so a different mask on removal would leave the old one in place.
constexpr QQuickItemPrivate::ChangeTypes partChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Visibility;

// The box's nodes: fill and border, then the ring, made the first time it
// shows. The root is a transform node: Qt 6.4's software renderer places a
// node added after the first frame from its nearest transform node's state.
struct BoxNodes : public QSGTransformNode
{
    QSGInternalRectangleNode *box = nullptr;
    QSGInternalRectangleNode *ring = nullptr;

    // A node deletes the children still attached to it. The ring is detached while hidden, so
    // nobody else would free it then; while it has a parent, deleting it here would be too early
    // for the base destructor.
    ~BoxNodes() override
    {
        if (ring && !ring->parent())
            delete ring;
    }
};

// As a Rectangle paints: no pen while the border is clear, antialiased when rounded.
void paint(QSGInternalRectangleNode *node, const QRectF &rect, const QColor &fill, const QColor &pen, qreal penWidth,
           qreal radius)
{
    node->setRect(rect);
    node->setColor(fill);
    // A clear pen gets width 0 as well as a transparent colour, so the fill reaches the edge
    // instead of stopping at an invisible border.
    const bool stroked = pen.alpha() > 0 && penWidth > 0;
    node->setPenColor(stroked ? pen : QColor(Qt::transparent));
    node->setPenWidth(stroked ? penWidth : 0);
    node->setAligned(true);
    node->setRadius(radius);
    node->setAntialiasing(radius > 0);
    // Last, because the setters only record values; this call rebuilds the node's geometry and
    // material from them.
    node->update();
}

} // namespace

// A passed `multiLine` editor is taken over and `m_editItem` points to it; otherwise a single-line
// editor is made and is held in `m_editor` too. Code for both kinds goes through `m_editItem` or
// `withEditor`, and a null `m_editor` means the multi-line case.
TextBox::TextBox(const TextFamily &family, QQuickItem *parent, QQuickTextEdit *multiLine)
    : QQuickItem(parent)
    , m_family(family)
{
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    // The editor completes with the box, in its final font, width and text:
    // it lays its text out once. It is begun before anything is set on it: a
    // complete line editor measures its default font at a new alignment.
    if (multiLine) {
        m_editItem = multiLine;
    } else {
        m_editor = new QQuickTextInput;
        m_editItem = m_editor;
    }
    // Called through QQmlParserStatus because the item classes declare these hooks protected. It
    // pairs with the `componentComplete` call made in the box's own `componentComplete`.
    static_cast<QQmlParserStatus *>(m_editItem)->classBegin();
    if (m_editor) {
        m_editor->setVAlign(QQuickTextInput::AlignVCenter);
        m_editor->setClip(true);
    }
    withEditor(m_editItem, [](auto *editor) { editor->setSelectByMouse(true); });
    m_editItem->setParent(this);
    m_editItem->setParentItem(this);
    m_editItem->setActiveFocusOnTab(true);
    // Registered here by hand, since `itemChange` skips the editor when it is added as a child.
    // Doing it in both places would report each of its changes twice.
    QQuickItemPrivate::get(m_editItem)->addItemChangeListener(this, partChanges);
}

TextBox::~TextBox()
{
    // Prefix and suffix items can outlive the box, so each must forget this listener before it
    // goes, or a later move would call into a destroyed object.
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children)
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, partChanges);
    if (m_watchedParent)
        QQuickItemPrivate::get(m_watchedParent)->removeItemChangeListener(this, spannedParentChanges);
}

// The last argument of each line is what has to follow the new value. A placeholder may need its
// part made and can also be the accessible name; `readonly` touches the rules, the visual state
// and what is told to accessibility.
KY_TEXT_BOX_SETTER(TextBox, setPlaceholder, m_placeholder, const QString &, placeholderChanged, makeParts(); syncAccessible())
KY_TEXT_BOX_SETTER(TextBox, setStatus, m_status, const QString &, statusChanged, updateState())
KY_TEXT_BOX_SETTER(TextBox, setReadonly, m_readonly, bool, readonlyChanged, rulesMoved(); updateState(); syncAccessible())
KY_TEXT_BOX_SETTER(TextBox, setBorderless, m_borderless, bool, borderlessChanged, updateState())

void TextBox::setEnd(QQuickItem *value)
{
    if (m_end == value)
        return;
    m_end = value;
    // The suffix may be filled before the binding of `end` is in.
    if (m_end && m_end->parentItem() == this) {
        // Each item goes directly below `end` in turn, which keeps their order: with A and B, A is
        // placed before `end`, then B between A and `end`, giving A, B, `end`.
        for (QQuickItem *item : std::as_const(m_trailing))
            item->stackBefore(m_end);
        layout();
    }
    emit endChanged();
}

// The field is the object the box is declared in: known from the start of its
// creation, so the field's own writes reach the box as they happen.
void TextBox::findOwner()
{
    // Runs from `classBegin` and again from `componentComplete`, when a parent may have been set
    // that was absent before. Returning once an owner is known also keeps the connections below
    // from being made twice.
    if (m_owner)
        return;
    // QObject parents are tried first, nearest first; the visual parents are a fallback for a box
    // whose object tree holds no FieldFrame.
    for (QObject *object = parent(); object && !m_owner; object = object->parent())
        m_owner = qobject_cast<FieldFrame *>(object);
    for (QQuickItem *item = parentItem(); item && !m_owner; item = item->parentItem())
        m_owner = qobject_cast<FieldFrame *>(item);
    if (!m_owner)
        return;
    FieldFrame *owner = m_owner;
    connect(owner, &FieldFrame::disabledChanged, this, &TextBox::ownerDisabledChanged);
    connect(owner, &FieldFrame::requiredChanged, this, &TextBox::ownerRulesChanged);
    connect(owner, &FieldFrame::customErrorChanged, this, &TextBox::ownerRulesChanged);
    connect(owner, &FieldFrame::invalidChanged, this, &TextBox::updateState);
    connect(owner, &FieldFrame::invalidChanged, this, &TextBox::syncAccessible);
    connect(owner, &FieldFrame::sizeChanged, this, &TextBox::syncSize);
    connect(owner, &FieldFrame::labelChanged, this, &TextBox::syncAccessible);
    connect(owner, &FieldFrame::nameChanged, this, &TextBox::syncAccessible);
    connect(owner, &FieldFrame::messageChanged, this, &TextBox::syncAccessible);
    connect(owner, &FieldFrame::errorTextChanged, this, &TextBox::syncAccessible);
}

void TextBox::classBegin()
{
    QQuickItem::classBegin();
    // From here to the end of `componentComplete`, property writes only store their values; the
    // work they would cause is done once at the end.
    m_complete = false;
    findOwner();
}

// The order matters: tones come before `syncSize`, whose font needs the family, and `m_complete`
// before `updateState`, which returns without it. The editor is completed only after it has its
// font, width and colours, and the placeholder is made inside the finished editor.
void TextBox::componentComplete()
{
    QQuickItem::componentComplete();
    findOwner();
    watchParent(parentItem());
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_tones = FieldTones::of(engine, m_family.tokens, m_family.prefix, m_family.focusWord, m_family.ringToken,
                                 m_family.fallbackTokens, m_family.namedTones, m_family.hintToken);
        connect(m_tones, &FieldTones::colorsChanged, this, &TextBox::syncColors);
        connect(m_tones, &FieldTones::fontChanged, this, &TextBox::syncFont);
    }
    if (m_editor) {
        connect(m_editor, &QQuickTextInput::textChanged, this, &TextBox::editorTextChanged);
        connect(m_editor, &QQuickTextInput::accepted, this, &TextBox::editorAccepted);
    } else if (auto *edit = qobject_cast<QQuickTextEdit *>(m_editItem)) {
        connect(edit, &QQuickTextEdit::textChanged, this, &TextBox::editorTextChanged);
    }
    connect(m_editItem, &QQuickItem::activeFocusChanged, this, &TextBox::editorFocusChanged);

    m_complete = true;
    syncSize();
    updateState();
    beforeEditorComplete();
    static_cast<QQmlParserStatus *>(m_editItem)->componentComplete();
    makeParts();
    syncAccessible();
    afterEditorComplete();
}

// Looks up the role in the row of the current visual state. Without tones, so before completion or
// with no engine, it gives an invalid colour.
QColor TextBox::color(int role) const
{
    return m_tones ? m_tones->colors[m_state][role] : QColor();
}

QColor TextBox::tone(int state, int role) const
{
    return m_tones ? m_tones->colors[state][role] : QColor();
}

bool TextBox::ownerDisabled() const
{
    return m_owner && m_owner->disabled();
}

// A borderless box still shows its border while the field is invalid or the box has focus.
bool TextBox::showBorder() const
{
    return !m_borderless || (m_owner && m_owner->invalid()) || m_hasFocus;
}

QColor TextBox::strokeColor() const
{
    return showBorder() ? borderColor() : QColor(Qt::transparent);
}

// Uses the stored `m_hasFocus`, not the editor's live focus, so it changes only when `updateState`
// has run. A read-only box can hold focus yet shows no ring.
bool TextBox::ringShown() const
{
    return m_hasFocus && !ownerDisabled() && !m_readonly;
}

QColor TextBox::ringColor() const
{
    return m_tones ? m_tones->ring : QColor();
}

// The visual state, colours, border and ring from every input, read again:
// they are few and cheap to read.
void TextBox::updateState()
{
    if (!m_complete)
        return;
    const bool disabled = ownerDisabled();
    // First: enabling moves the editor's focus, which runs this again inside;
    // what is read below must come after it, or the outer run writes back
    // the focus from before.
    if (m_editItem->isEnabled() == disabled) {
        // Equal flags mean a mismatch: enabled while the field is disabled, or the reverse.
        // Testing first avoids needless writes and the focus moves they bring.
        m_editItem->setEnabled(!disabled);
        // A disabled editor takes no pointer, but must not keep showing the I-beam.
        m_editItem->setCursor(disabled ? Qt::ArrowCursor : Qt::IBeamCursor);
    }
    withEditor(m_editItem, [this](auto *editor) { editor->setReadOnly(m_readonly); });

    const bool invalid = m_owner && m_owner->invalid();
    const bool focus = focusShown();
    // `m_pointerIn` remembers the pointer even while disabled, so a box enabled under a resting
    // pointer becomes hovered without a new enter event.
    const bool hovered = !disabled && m_pointerIn;
    // Taken before `m_hasFocus` is overwritten below, since both answers depend on it.
    const bool borderBefore = showBorder();
    const bool ringBefore = ringShown();

    const QString state = FieldRules::visualState(disabled, m_readonly, invalid, QJSValue(m_status), focus, hovered);
    const bool focusMoved = focus != m_hasFocus;
    const bool hoverMoved = hovered != m_hovered;
    // All members are stored before the first signal goes out, so a handler that reads the box
    // back sees the new state as a whole.
    m_hasFocus = focus;
    m_hovered = hovered;
    const bool stateMoved = state != m_visualState;
    m_visualState = state;
    m_state = FieldTones::stateOf(state);

    syncColors();
    if (stateMoved)
        emit visualStateChanged();
    if (borderBefore != showBorder())
        emit showBorderChanged();
    if (ringBefore != ringShown())
        emit ringChanged();
    if (focusMoved)
        emit hasFocusChanged();
    if (hoverMoved)
        emit hoveredChanged();
}

void TextBox::syncColors()
{
    if (!m_complete)
        return;
    // Editor colours are written directly, while the box's own are picked up at the next paint
    // through `update`. Selection colours keep the editor's defaults while there are no tones.
    withEditor(m_editItem, [this](auto *editor) {
        editor->setColor(textColor());
        if (m_tones) {
            editor->setSelectionColor(m_tones->selection);
            editor->setSelectedTextColor(m_tones->selectedText);
        }
    });
    // Sent on each run, since a change of tones can alter the colours with the visual state
    // staying the same.
    emit colorsChanged();
    emit ringChanged();
    update();
}

void TextBox::syncSize()
{
    if (!m_owner)
        return;
    sizeMoved();
    writeHeight(naturalHeight());
    syncFont();
    // Needed even when the height stays: side padding and gap come from the field too, and a
    // resize is not certain to happen here. The same goes for `update`, as radius and border width
    // may differ.
    layout();
    update();
}

// A height the field gives wins over the box's own.
void TextBox::writeHeight(qreal value)
{
    // The height is the box's own only while it equals the last one written, or is 0 before the
    // first write. If 32 was written and the size now asks for 40, a height of 32 becomes 40, but
    // one set to 100 from outside stays 100.
    if (m_writtenHeight < 0 ? height() == 0 : height() == m_writtenHeight) {
        m_writtenHeight = value;
        setHeight(value);
    }
}

qreal TextBox::naturalHeight() const
{
    return m_owner ? m_owner->controlHeight() : 0;
}

qreal TextBox::editorPixelSize() const
{
    return m_owner ? m_owner->fontPixelSize() : 0;
}

void TextBox::syncFont()
{
    if (!m_owner)
        return;
    const QString family = m_tones ? m_tones->fontFamily : QString();
    const int pixelSize = int(editorPixelSize());
    withEditor(m_editItem, [&](auto *editor) {
        QFont font = editor->font();
        // Setting an equal font is skipped, which spares the editor another layout of its text.
        if (font.family() == family && font.pixelSize() == pixelSize)
            return;
        if (!family.isEmpty())
            font.setFamily(family);
        font.setPixelSize(pixelSize);
        editor->setFont(font);
    });
}

void TextBox::syncAccessible()
{
    if (!m_complete || !m_owner)
        return;
    // The `true` creates the attached object if the editor has none yet. It sits on the editor,
    // not the box, because the editor is the item that takes focus.
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_editItem, true));
    if (!accessible)
        return;
    FieldFrame *owner = m_owner;
    accessible->setRole(m_family.role);
    // The first non-empty of label, name and placeholder wins: with no label and the name "email",
    // the editor is announced as "email".
    QString name = owner->label();
    if (name.isEmpty())
        name = owner->name();
    if (name.isEmpty())
        name = m_placeholder;
    accessible->setName(name);
    // While the field is invalid the error text takes the place of the message.
    accessible->setDescription(owner->invalid() ? owner->errorText() : owner->message());
    accessible->set_readOnly(m_readonly);
    accessible->set_passwordEdit(passwordEdit());
}

// Invokes the owner's signal by its name, without arguments, so `signal` must match one the owner
// declares that can be called that way.
void TextBox::emitDocumentSignal(const char *signal)
{
    if (m_owner)
        QMetaObject::invokeMethod(m_owner, signal);
}

void TextBox::announceFocus(bool focused)
{
    if (!m_owner)
        return;
    if (focused) {
        emit m_owner->focused(m_owner->ownDetail());
    } else {
        // Touched is set before the signal, so a handler of `blured` already finds the field
        // touched.
        m_owner->setTouched(true);
        emit m_owner->blured(m_owner->ownDetail());
    }
}

void TextBox::followValue()
{
    // Connects at most once, however often it is called; with no owner the flag stays clear, so a
    // later call can still succeed.
    if (m_valueFollowed || !m_owner)
        return;
    m_valueFollowed = true;
    static const int slot = staticMetaObject.indexOfSlot("ownerValueChanged()");
    connectOwnerValue(m_owner, this, slot);
}

void TextBox::ownerValueChanged()
{
    // Changes during creation are dropped here, before they reach `valueMoved`.
    if (m_complete)
        valueMoved();
}

void TextBox::writeValue(const QString &value)
{
    if (m_owner)
        QQmlProperty(m_owner, QStringLiteral("value")).write(value);
}

// Converts whatever the value holds to text without writing it back, unlike `stringValue`. Without
// an owner or engine the result is empty.
QString TextBox::valueText() const
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_owner || !engine)
        return QString();
    return FieldRules::textOf(engine->toScriptValue(m_owner->value()));
}

bool TextBox::stringValue(QString &text)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_owner || !engine)
        return false;
    const QJSValue value = engine->toScriptValue(m_owner->value());
    // A value of another type is replaced in the field by its text, and this call gives up with
    // `text` untouched. The caller must stop on false: the write itself is a value change and,
    // once the box follows the value, brings a fresh run with a string.
    if (!value.isString()) {
        writeValue(FieldRules::textOf(value));
        return false;
    }
    text = value.toString();
    return true;
}

void TextBox::announceValue(bool moved)
{
    // Nothing is reported when the value did not move or while the field is not ready, so values
    // set during loading stay silent.
    if (moved && m_owner && m_owner->ready())
        m_owner->__announce(true);
}

void TextBox::updateValidity()
{
    if (m_complete && m_owner)
        m_owner->writeOwnStatus(computeStatus());
}

void TextBox::writeContext(int min, int max, const QString &type)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_complete || !m_owner || !engine)
        return;
    // The three limits travel as one script object, which only an engine can create; hence the
    // early return without one.
    QJSValue context = engine->newObject();
    context.setProperty(QStringLiteral("min"), min);
    context.setProperty(QStringLiteral("max"), max);
    context.setProperty(QStringLiteral("type"), type);
    m_owner->setValidationContext(context);
}

void TextBox::clearByUser()
{
    // The value is emptied before `clear` goes out, so a handler sees the field already empty.
    // Focus then returns to the editor, since the press may have taken it elsewhere.
    writeValue(QString());
    emitDocumentSignal("clear");
    m_editItem->forceActiveFocus(Qt::OtherFocusReason);
}

void TextBox::focusEditor()
{
    if (!ownerDisabled())
        m_editItem->forceActiveFocus(Qt::OtherFocusReason);
}

void TextBox::blurEditor()
{
    m_editItem->setFocus(false);
}

void TextBox::ownerDisabledChanged()
{
    // The rules are refreshed ahead of the visual state, because `updateState` reads whether the
    // field is invalid.
    rulesMoved();
    updateState();
}

void TextBox::ownerRulesChanged()
{
    rulesMoved();
}

void TextBox::editorTextChanged()
{
    editorTextMoved();
}

void TextBox::editorFocusChanged()
{
    // While `m_focusQuiet` is set, a focus change alters neither the visual state nor what is
    // reported.
    if (m_focusQuiet)
        return;
    // Before `focusMoved`, so that call already finds the box's state and ring matching the new
    // focus.
    updateState();
    focusMoved(m_editItem->hasActiveFocus());
}

bool TextBox::focusShown() const
{
    return m_editItem->hasActiveFocus();
}

void TextBox::editorAccepted()
{
    // The form is a plain document with no base to call: its public `submit()`.
    if (QQuickItem *form = m_owner ? m_owner->ownerForm() : nullptr)
        QMetaObject::invokeMethod(form, "submit");
}

QQuickItem *TextBox::makePartFrom(const QString &source, QQuickItem *parentItem, QObject *partOwner)
{
    QObject *owner = partOwner ? partOwner : m_owner.data();
    // Only a direct child of the box takes a place in the row. A part made inside another item,
    // such as the placeholder in the editor, needs no sibling to stand before and no new layout.
    if (parentItem != this)
        return FieldPart::create(this, source, parentItem, owner, nullptr);
    // A part of the box itself goes ahead of the whole suffix: before the first trailing item,
    // else before `end`, else with no sibling named.
    QQuickItem *before = m_trailing.isEmpty() ? m_end.data() : m_trailing.first();
    QQuickItem *part = FieldPart::create(this, source, this, owner, before);
    if (part)
        layout();
    return part;
}

// The placeholder, made the first time the field has one to show.
void TextBox::makeParts()
{
    // Once made, the part is kept and never made again, so this can be called after any change
    // that might call for it.
    if (m_complete && m_owner && !m_placeholderPart && wantsPlaceholder())
        m_placeholderPart = makePart(PlaceholderPart, m_editItem);
}

QQmlListProperty<QQuickItem> TextBox::leading()
{
    return slotList<TextBox, &TextBox::m_leading, &TextBox::addSlotItem, &TextBox::clearSlot>(this);
}

QQmlListProperty<QQuickItem> TextBox::trailing()
{
    return slotList<TextBox, &TextBox::m_trailing, &TextBox::addSlotItem, &TextBox::clearSlot>(this);
}

// A prefix item goes after the prefix items before it, ahead of the editor; a
// suffix item at the end, or before `end`. The stacking order is the row's
// order and the Tab order.
void TextBox::addSlotItem(QList<QQuickItem *> &slot, QQuickItem *item)
{
    if (!item || slot.contains(item))
        return;
    slot.append(item);
    item->setParentItem(this);
    // A new child is stacked last, which already suits a suffix item when there is no `end`; the
    // other cases need moving. `stackBefore` works only between siblings, hence the parent check
    // on `end`.
    if (&slot == &m_leading)
        item->stackBefore(m_editItem);
    else if (m_end && m_end->parentItem() == this && m_end != item)
        item->stackBefore(m_end);
    layout();
}

void TextBox::clearSlot(QList<QQuickItem *> &slot)
{
    // The member is emptied first: unparenting an item runs `itemChange`, which removes it from
    // the slot lists, and the loop must not walk a list that changes under it.
    const QList<QQuickItem *> items = std::exchange(slot, {});
    for (QQuickItem *item : items) {
        if (item->parentItem() == this)
            item->setParentItem(nullptr);
    }
    layout();
}

// The visible parts with a size stand left to right, `contentGap` apart and
// centred, inside the side padding; the editor takes the width they leave and
// the box's full height, so a press above or below the line still lands in it.
void TextBox::layout()
{
    // Resizing the editor or `end` reports back through `itemGeometryChanged`; the flag stops that
    // from starting a second pass inside this one.
    if (m_laying || !m_owner)
        return;
    m_laying = true;
    layoutParts();
    m_laying = false;
}

void TextBox::layoutParts()
{
    const qreal padding = m_owner->sidePadding();
    const qreal spacing = m_owner->contentGap();
    if (m_end && m_end->parentItem() == this)
        m_end->setHeight(height());
    const QList<QQuickItem *> children = childItems();
    const auto counts = [](const QQuickItem *child) {
        // Uses the item's own visible flag, not the effective one, so hiding an ancestor of the
        // box does not collapse the row.
        return QQuickItemPrivate::get(child)->explicitVisible && child->width() > 0 && child->height() > 0;
    };
    qreal others = 0;
    int shown = 0;
    for (const QQuickItem *child : children) {
        if (child != m_editItem && counts(child)) {
            others += child->width();
            ++shown;
        }
    }
    // The editor always takes part, so n other parts leave n gaps. With width 300, padding 12, gap
    // 8 and one 16 px prefix icon, 24 is used and the editor gets 300 - 24 - 24 = 252. The icon
    // stands at 12 and the editor at 36, ending at 288, 12 short of the edge.
    const qreal used = others + shown * spacing;
    // Never below 0, when the parts and padding need more than the box has.
    m_editItem->setWidth(qMax<qreal>(0, width() - 2 * padding - used));
    m_editItem->setHeight(height());
    qreal x = padding;
    for (QQuickItem *child : children) {
        const bool isEditor = child == m_editItem;
        if (!isEditor && !counts(child))
            continue;
        child->setX(x);
        child->setY(isEditor ? 0 : (height() - child->height()) / 2);
        x += child->width() + spacing;
    }
}

void TextBox::watchParent(QQuickItem *parent)
{
    spanParent(this, this, m_watchedParent, parent);
}

void TextBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes neither the row nor the painted rectangle, so only a new size counts.
    if (newGeometry.size() != oldGeometry.size()) {
        layout();
        update();
    }
}

void TextBox::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        if (data.item != m_editItem)
            QQuickItemPrivate::get(data.item)->addItemChangeListener(this, partChanges);
        layout();
    } else if (change == ItemChildRemovedChange) {
        // A child that leaves by any route, reparented or destroyed, is dropped from the slots as
        // well, so neither list keeps an item that is no longer in the box.
        QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, partChanges);
        m_leading.removeOne(data.item);
        m_trailing.removeOne(data.item);
        // Before completion a new parent is ignored, because `componentComplete` starts watching
        // whichever parent is set by then.
        layout();
    } else if (change == ItemParentHasChanged && m_complete) {
        watchParent(data.item);
    }
    QQuickItem::itemChange(change, data);
}

void TextBox::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    // The watched parent shares this listener with the parts. Only its width matters: the box
    // copies it, and `geometryChange` then lays the row out.
    if (item == m_watchedParent) {
        if (change.widthChange())
            setWidth(item->width());
        return;
    }
    // Our own moves of a part must not lay the row out again.
    if (!m_laying && (change.sizeChange() || (item != m_editItem && change.verticalChange())))
        layout();
}

void TextBox::itemVisibilityChanged(QQuickItem *)
{
    layout();
}

void TextBox::itemDestroyed(QQuickItem *item)
{
    // Forgetting the parent keeps the destructor from removing its listener from an item that is
    // gone.
    if (item == m_watchedParent)
        m_watchedParent = nullptr;
}

// Qt delivers hover to a disabled item too; a disabled box is never hovered.
void TextBox::hoverEnterEvent(QHoverEvent *event)
{
    m_pointerIn = true;
    updateState();
    event->accept();
}

void TextBox::hoverLeaveEvent(QHoverEvent *event)
{
    m_pointerIn = false;
    updateState();
    event->accept();
}

// Runs in the scene graph's sync step, with the GUI thread blocked, which is why it may read the
// field and the box's members directly.
QSGNode *TextBox::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *nodes = static_cast<BoxNodes *>(old);
    if (!nodes)
        nodes = new BoxNodes;
    if (!m_owner)
        return nodes;
    QSGContext *context = QQuickItemPrivate::get(this)->sceneGraphContext();
    const qreal radius = m_owner->cornerRadius();
    const qreal penWidth = m_owner->borderWidth();
    const QRectF rect(0, 0, width(), height());
    if (!nodes->box) {
        nodes->box = context->createInternalRectangleNode();
        nodes->appendChildNode(nodes->box);
    }
    paint(nodes->box, rect, backgroundColor(), strokeColor(), penWidth, radius);

    // The ring: 1 px outside the box, over its fill.
    const bool ring = ringShown();
    if (ring && !nodes->ring)
        nodes->ring = context->createInternalRectangleNode();
    // A 200 by 32 box with radius 6 gets a ring rectangle from -1, -1, sized 202 by 34, with
    // radius 7, so the curves stay parallel. A hidden ring is detached but kept for the next
    // focus; appended after the box, it paints over it.
    if (nodes->ring) {
        paint(nodes->ring, rect.adjusted(-1, -1, 1, 1), Qt::transparent, ringColor(), penWidth, radius + 1);
        if (ring && !nodes->ring->parent())
            nodes->appendChildNode(nodes->ring);
        else if (!ring && nodes->ring->parent())
            nodes->removeChildNode(nodes->ring);
    }
    return nodes;
}
