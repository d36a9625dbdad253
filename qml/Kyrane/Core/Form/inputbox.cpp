/*
 * Runs a single-line text field: it owns the text editor, paints the background, border and focus
 * ring, and sets the editor and the parts around it in a row. Text goes round through the owning
 * field's `value`: typing writes `value`, and its change signal brings the text back to the cached
 * copy, the validity and the editor. Disabled, read-only, invalid, status, focus and hover meet in
 * updateState, which works out one visual state and its colours. Until componentComplete sets
 * m_complete, most setters only store and signal; it then runs the syncs in order. m_syncing keeps
 * text set by code from being taken for typing, and m_laying keeps layout from starting itself
 * again.
 */
#include "inputbox.h"

#include "fieldframe.h"
#include "fieldpart.h"
#include "fieldrules.h"
#include "fieldtones.h"

#include <QAccessible>
#include <QHash>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSGTransformNode>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>

namespace {

// Adding and removing a listener must use the same mask: Qt finds the entry to remove by the
// listener and its change types together.
constexpr QQuickItemPrivate::ChangeTypes partChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Visibility;
constexpr QQuickItemPrivate::ChangeTypes parentChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;

const char partDirectory[] = "qrc:/qt/qml/Kyrane/Core/Input/private/";

// The box's nodes: fill and border, then the ring, made the first time it
// shows. The root is a transform node: Qt 6.4's software renderer places a
// node added after the first frame from its nearest transform node's state.
struct BoxNodes : public QSGTransformNode
{
    QSGInternalRectangleNode *box = nullptr;
    // Kept once made. While the ring is hidden the node is outside the tree and has no parent.
    QSGInternalRectangleNode *ring = nullptr;

    ~BoxNodes() override
    {
        // A ring in the tree is deleted with its parent node; a detached one has no other owner
        // and would leak.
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
    // Either a clear colour or a zero width means no stroke, and then both pen values are reset,
    // so a reused node keeps nothing of its last border.
    const bool stroked = pen.alpha() > 0 && penWidth > 0;
    node->setPenColor(stroked ? pen : QColor(Qt::transparent));
    node->setPenWidth(stroked ? penWidth : 0);
    node->setAligned(true);
    node->setRadius(radius);
    node->setAntialiasing(radius > 0);
    // Goes last: the setters only record values, and this call builds what is drawn from them.
    node->update();
}

// The hints only steer the input method, such as the layout of an on-screen keyboard. Whether the
// text fits its type is judged in computeStatus.
Qt::InputMethodHints hintsOf(const QString &type)
{
    if (type == QLatin1String("email"))
        return Qt::ImhEmailCharactersOnly;
    if (type == QLatin1String("url"))
        return Qt::ImhUrlCharactersOnly;
    if (type == QLatin1String("tel"))
        return Qt::ImhDialableCharactersOnly;
    if (type == QLatin1String("number"))
        return Qt::ImhFormattedNumbersOnly;
    if (type == QLatin1String("password"))
        return Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    return Qt::ImhNone;
}

} // namespace

// The box is usable as a parent from here on, but has no owner yet, so each layout() that the
// set-up below causes returns at once.
InputBox::InputBox(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    // The editor completes with the box, in its final font, width and text:
    // it lays its text out once.
    m_editor = new QQuickTextInput;
    static_cast<QQmlParserStatus *>(m_editor)->classBegin();
    // The object parent owns the editor and deletes it; the item parent on the next line is what
    // puts it in the scene.
    m_editor->setParent(this);
    m_editor->setParentItem(this);
    m_editor->setVAlign(QQuickTextInput::AlignVCenter);
    m_editor->setClip(true);
    m_editor->setSelectByMouse(true);
    m_editor->setActiveFocusOnTab(true);
    m_editor->setPasswordCharacter(QStringLiteral("\u2022"));
    // itemChange leaves the editor out when it is added as a child, so this is the one place its
    // listener is registered.
    QQuickItemPrivate::get(m_editor)->addItemChangeListener(this, partChanges);
}

InputBox::~InputBox()
{
    // The children are deleted only after this body, in the base destructors. Still registered,
    // they would call a listener that no longer exists.
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children)
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, partChanges);
    if (m_watchedParent)
        QQuickItemPrivate::get(m_watchedParent)->removeItemChangeListener(this, parentChanges);
}

// An unchanged value does nothing, which also ends binding loops. `after` may be several
// statements; it is skipped before completion because componentComplete does the same work once
// for all the values set by then.
#define KY_INPUT_SETTER(name, member, type, signal, after) \
    void InputBox::name(type value)                        \
    {                                                      \
        if (member == value)                               \
            return;                                        \
        member = value;                                    \
        emit signal();                                     \
        if (m_complete) {                                  \
            after;                                         \
        }                                                  \
    }

// The follow-ups name what reads each value: the placeholder is also the last choice for the
// accessible name, and `min` is part of both the status and the error copy. Autofocus has none, as
// it is read once in componentComplete, so a later change moves no focus.
KY_INPUT_SETTER(setPlaceholder, m_placeholder, const QString &, placeholderChanged, makeParts(); syncAccessible())
KY_INPUT_SETTER(setStatus, m_status, const QString &, statusChanged, updateState())
KY_INPUT_SETTER(setReadonly, m_readonly, bool, readonlyChanged,
                updateValidity(); updateShowClear(); updateState(); syncAccessible())
KY_INPUT_SETTER(setClearable, m_clearable, bool, clearableChanged, updateShowClear())
KY_INPUT_SETTER(setBorderless, m_borderless, bool, borderlessChanged, updateState())
KY_INPUT_SETTER(setMin, m_min, int, minChanged, updateValidity(); updateContext())
KY_INPUT_SETTER(setAutofocus, m_autofocus, bool, autofocusChanged, )
KY_INPUT_SETTER(setPasswordVisible, m_passwordVisible, bool, passwordVisibleChanged, updateEcho())
KY_INPUT_SETTER(setSyncingEditor, m_syncing, bool, syncingEditorChanged, )

#undef KY_INPUT_SETTER

void InputBox::setMax(int value)
{
    if (m_max == value)
        return;
    m_max = value;
    emit maxChanged();
    if (!m_complete)
        return;
    if (m_owner && m_owner->ready())
        updateMaximumLength();
    updateValidity();
    updateContext();
}

// `variant` and `type` make the kind of field together.
void InputBox::setVariant(const QString &value)
{
    if (m_variant == value)
        return;
    // Taken before the member changes, so kindMoved can tell whether the kind really moved.
    const QString kind = effectiveType();
    m_variant = value;
    emit variantChanged();
    kindMoved(kind);
}

void InputBox::setType(const QString &value)
{
    if (m_type == value)
        return;
    const QString kind = effectiveType();
    m_type = value;
    emit typeChanged();
    kindMoved(kind);
}

// `before` is the effective type from before the write. The signals go out only for a real change,
// but the syncs run either way, since makeParts also looks at the variant itself.
void InputBox::kindMoved(const QString &before)
{
    if (before != effectiveType()) {
        const bool wasPassword = before == QLatin1String("password");
        emit effectiveTypeChanged();
        if (wasPassword != isPassword())
            emit isPasswordChanged();
    }
    if (m_complete) {
        updateEcho();
        updateValidity();
        updateContext();
        makeParts();
    }
}

// The field is the object the box is declared in: known from the start of its
// creation, so the field's own writes reach the box as they happen.
void InputBox::findOwner()
{
    // Called at classBegin and again at completion; once an owner is found the second call must
    // stop here, or every connection below would be made twice.
    if (m_owner)
        return;
    // The nearest field frame wins, looked for among the object parents first and then, if there
    // is none, among the visual parents.
    for (QObject *object = parent(); object && !m_owner; object = object->parent())
        m_owner = qobject_cast<FieldFrame *>(object);
    for (QQuickItem *item = parentItem(); item && !m_owner; item = item->parentItem())
        m_owner = qobject_cast<FieldFrame *>(item);
    if (!m_owner)
        return;
    FieldFrame *owner = m_owner;
    connect(owner, &FieldFrame::disabledChanged, this, &InputBox::ownerDisabledChanged);
    connect(owner, &FieldFrame::requiredChanged, this, &InputBox::ownerRulesChanged);
    connect(owner, &FieldFrame::customErrorChanged, this, &InputBox::ownerRulesChanged);
    connect(owner, &FieldFrame::invalidChanged, this, &InputBox::updateState);
    connect(owner, &FieldFrame::invalidChanged, this, &InputBox::syncAccessible);
    connect(owner, &FieldFrame::sizeChanged, this, &InputBox::syncSize);
    connect(owner, &FieldFrame::labelChanged, this, &InputBox::syncAccessible);
    connect(owner, &FieldFrame::nameChanged, this, &InputBox::syncAccessible);
    connect(owner, &FieldFrame::messageChanged, this, &InputBox::syncAccessible);
    connect(owner, &FieldFrame::errorTextChanged, this, &InputBox::syncAccessible);
    // `value` is the field document's own member.
    static QHash<const QMetaObject *, int> valueSignals;
    // The signal's index is looked up once for each meta object and then reused. A missing signal
    // is remembered too, as -1, and leaves the box unconnected to `value`.
    const QMetaObject *meta = owner->metaObject();
    auto found = valueSignals.find(meta);
    if (found == valueSignals.end())
        found = valueSignals.insert(meta, meta->indexOfSignal("valueChanged()"));
    if (found.value() >= 0) {
        static const int slot = staticMetaObject.indexOfSlot("ownerValueChanged()");
        // Connected by index because FieldFrame itself declares no such signal for a typed connect
        // to name.
        QMetaObject::connect(owner, found.value(), this, slot);
    }
}

void InputBox::classBegin()
{
    QQuickItem::classBegin();
    m_complete = false;
    findOwner();
}

void InputBox::componentComplete()
{
    QQuickItem::componentComplete();
    // Another try, for a box that had no field above it at classBegin.
    findOwner();
    watchParent(parentItem());
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_tones = FieldTones::of(engine, "input", "formField", "Focus");
        connect(m_tones, &FieldTones::colorsChanged, this, &InputBox::syncColors);
        connect(m_tones, &FieldTones::fontChanged, this, &InputBox::syncFont);
    }
    // Connected only now, so nothing done to the editor during creation comes back as typing or a
    // focus change.
    connect(m_editor, &QQuickTextInput::textChanged, this, &InputBox::editorTextChanged);
    connect(m_editor, &QQuickItem::activeFocusChanged, this, &InputBox::editorFocusChanged);
    connect(m_editor, &QQuickTextInput::accepted, this, &InputBox::editorAccepted);

    // Must come before the calls below: many of them return at once while it is false.
    m_complete = true;
    syncSize();
    updateEcho();
    updateState();
    m_editor->setSelectionColor(m_tones ? m_tones->selection : QColor());
    m_editor->setSelectedTextColor(m_tones ? m_tones->selectedText : QColor());
    // The text goes in before the editor completes on the next line, so its first text layout
    // already has the final text.
    valueToEditor();
    static_cast<QQmlParserStatus *>(m_editor)->componentComplete();
    updateContext();
    makeParts();
    syncAccessible();
    updateMaximumLength();
    if (m_autofocus)
        focusEditor();
}

QColor InputBox::color(int role) const
{
    // m_state picks the row and was set by the last updateState; `role` must be a FieldTones::Role
    // below RoleCount.
    return m_tones ? m_tones->colors[m_state][role] : QColor();
}

QString InputBox::visualState() const
{
    return m_visualState;
}

bool InputBox::showBorder() const
{
    // A borderless box still gets its border while it is invalid or focused.
    return !m_borderless || (m_owner && m_owner->invalid()) || m_hasFocus;
}

QColor InputBox::strokeColor() const
{
    return showBorder() ? borderColor() : QColor(Qt::transparent);
}

bool InputBox::ringShown() const
{
    // Uses the focus cached by updateState rather than asking the editor, which lets updateState
    // compare the ring before and after a focus change.
    return m_hasFocus && !(m_owner && m_owner->disabled()) && !m_readonly;
}

QColor InputBox::ringColor() const
{
    return m_tones ? m_tones->focusOutline : QColor();
}

// The visual state, colours, border and ring from every input, read again:
// they are few and cheap to read.
void InputBox::updateState()
{
    if (!m_complete)
        return;
    const bool disabled = m_owner && m_owner->disabled();
    const bool invalid = m_owner && m_owner->invalid();
    const bool focus = m_editor->hasActiveFocus();
    const bool hovered = !disabled && m_pointerIn;
    // Both answers depend on m_hasFocus, so they are taken before it is overwritten below.
    const bool borderBefore = showBorder();
    const bool ringBefore = ringShown();

    // True just when the editor's enabled state and the field's disagree, so the state and the
    // cursor are written only on a change.
    if (m_editor->isEnabled() == disabled) {
        m_editor->setEnabled(!disabled);
        // A disabled editor takes no pointer, but must not keep showing the I-beam.
        m_editor->setCursor(disabled ? Qt::ArrowCursor : Qt::IBeamCursor);
    }
    m_editor->setReadOnly(m_readonly);

    const QString state = FieldRules::visualState(disabled, m_readonly, invalid, QJSValue(m_status), focus, hovered);
    const bool focusMoved = focus != m_hasFocus;
    const bool hoverMoved = hovered != m_hovered;
    // All the cached members are stored before the first signal goes out, so a handler that reads
    // several properties gets them from the same pass.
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

// Runs from updateState and also on a theme change, when the state stays the same but its colours
// are new. The signals reach whatever is bound to the colours, and update() asks for a repaint of
// the box's own nodes.
void InputBox::syncColors()
{
    if (!m_complete)
        return;
    m_editor->setColor(textColor());
    if (m_tones) {
        m_editor->setSelectionColor(m_tones->selection);
        m_editor->setSelectedTextColor(m_tones->selectedText);
    }
    emit colorsChanged();
    emit ringChanged();
    update();
}

void InputBox::syncSize()
{
    if (!m_owner)
        return;
    // A height the field gives wins; else the box is the field's control height.
    if (m_writtenHeight < 0 ? height() == 0 : height() == m_writtenHeight) {
        // m_writtenHeight is the last height written here, negative before the first. If 36 was
        // written and the height is still 36, a new control height of 44 is taken over; if the
        // height is now 50, someone else set it and it stays.
        m_writtenHeight = m_owner->controlHeight();
        setHeight(m_writtenHeight);
    }
    syncFont();
    // Needed even when the height did not move, because the padding and the gap also come from the
    // field. The repaint after it picks up the field's corner radius and border width.
    layout();
    update();
}

void InputBox::syncFont()
{
    if (!m_owner)
        return;
    const QString family = m_tones ? m_tones->fontFamily : QString();
    // The fraction is dropped: 13.6 gives 13 pixels.
    const int pixelSize = int(m_owner->fontPixelSize());
    QFont font = m_editor->font();
    if (font.family() == family && font.pixelSize() == pixelSize)
        return;
    // Without a family from the theme the editor keeps the one it has.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixelSize);
    m_editor->setFont(font);
}

void InputBox::syncAccessible()
{
    if (!m_complete || !m_owner)
        return;
    // The `true` creates the attached object if the editor has none yet.
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_editor, true));
    if (!accessible)
        return;
    FieldFrame *owner = m_owner;
    accessible->setRole(QAccessible::EditableText);
    // The spoken name is the first of label, name and placeholder that is not empty: with no label
    // and the name `email`, it is `email` whatever the placeholder says.
    QString name = owner->label();
    if (name.isEmpty())
        name = owner->name();
    if (name.isEmpty())
        name = m_placeholder;
    accessible->setName(name);
    // While the field is invalid its error text takes the place of the message.
    accessible->setDescription(owner->invalid() ? owner->errorText() : owner->message());
    accessible->set_readOnly(m_readonly);
    accessible->set_passwordEdit(isPassword());
}

void InputBox::updateEcho()
{
    if (!m_complete)
        return;
    const QString kind = effectiveType();
    const bool password = kind == QLatin1String("password");
    // Only a password is masked, and only until it is made visible; m_passwordVisible has no
    // effect on other kinds.
    m_editor->setEchoMode(password && !m_passwordVisible ? QQuickTextInput::Password : QQuickTextInput::Normal);
    m_editor->setInputMethodHints(hintsOf(kind));
    syncAccessible();
}

// Calls a function of the field's document by name. Functions written in QML take and return
// QVariant, so the argument and the result must be exactly that type. With no owner, or if the
// call fails, the result is an invalid QVariant, which reads as false in toBool().
QVariant InputBox::ownerCall(const char *method, const QVariant &argument, bool withArgument)
{
    QVariant result;
    if (!m_owner)
        return result;
    if (withArgument)
        QMetaObject::invokeMethod(m_owner, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    else
        QMetaObject::invokeMethod(m_owner, method, Q_RETURN_ARG(QVariant, result));
    return result;
}

// As an assignment in the document would: a binding the host put on `value` is replaced.
void InputBox::writeValue(const QString &value)
{
    // m_text is left alone here: the change signal of `value` brings the new text back through
    // valueToEditor, the one place that stores it.
    if (m_owner)
        QQmlProperty(m_owner, QStringLiteral("value")).write(value);
}

void InputBox::ownerValueChanged()
{
    // Earlier changes can be passed over, because componentComplete reads `value` itself.
    if (m_complete)
        valueToEditor();
}

// Every value is kept as a string; null and undefined read as empty. A value
// that is not a string is replaced by its text, which comes back here.
void InputBox::valueToEditor()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_owner || !engine)
        return;
    const QJSValue value = engine->toScriptValue(m_owner->property("value"));
    if (!value.isString()) {
        writeValue(FieldRules::textOf(value));
        // The write's change signal runs this method again with the string. A value of 42 comes
        // back as `42`, and that inner pass does the rest.
        return;
    }
    const QString text = value.toString();
    if (text != m_text) {
        // Stored before updateShowClear, which decides by m_text whether there is anything to
        // clear.
        m_text = text;
        emit textChanged();
        updateShowClear();
    }
    // The status is brought up to date before the field takes the value and may announce it.
    updateValidity();
    const bool moved = ownerCall("__takeValue").toBool();
    // After typing, the editor already holds the text and is not touched, so the cursor and the
    // selection stay where they are.
    if (m_editor->text() != text) {
        setSyncingEditor(true);
        m_editor->setText(text);
        setSyncingEditor(false);
    }
    // A value taken before the field is ready, such as the initial one, is not announced.
    if (m_owner->ready() && moved)
        QMetaObject::invokeMethod(m_owner, "__announce", Q_ARG(QVariant, true));
}

// Typing `b` after `a` makes the editor `ab` while m_text is `a`, so `ab` is written to `value`.
// valueToEditor then stores `ab`, finds the editor equal and the round ends.
void InputBox::editorTextChanged()
{
    if (m_syncing || !m_owner)
        return;
    const QString text = m_editor->text();
    if (m_text != text)
        writeValue(text);
}

QString InputBox::computeStatus() const
{
    if (!m_owner)
        return QString();
    // m_text serves only when there is no engine; otherwise `value` is read afresh, so the status
    // does not depend on m_text having caught up.
    QString text = m_text;
    if (QQmlEngine *engine = qmlEngine(this))
        text = FieldRules::textOf(engine->toScriptValue(m_owner->property("value")));
    const QString kind = effectiveType();
    // Empty text passes the type check, so an empty email field is not faulted for its type.
    // Whether it may be empty is left to the `required` argument.
    const bool typeOk = text.isEmpty() || FieldRules::typeMatches(kind, QJSValue(text));
    return FieldRules::textStatus(m_owner->disabled(), m_readonly, m_owner->customError(), m_owner->required(), text,
                                  m_min, m_max, QJSValue(typeOk));
}

void InputBox::updateValidity()
{
    if (m_complete && m_owner)
        m_owner->setValidStatus(computeStatus());
}

// The base fills its error copy from { min, max, type }.
void InputBox::updateContext()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_complete || !m_owner || !engine)
        return;
    QJSValue context = engine->newObject();
    context.setProperty(QStringLiteral("min"), m_min);
    context.setProperty(QStringLiteral("max"), m_max);
    context.setProperty(QStringLiteral("type"), effectiveType());
    m_owner->setValidationContext(context);
}

// A lower limit makes the editor cut its own text. The flag keeps the cut text from being written
// to `value` as if it had been typed.
void InputBox::updateMaximumLength()
{
    setSyncingEditor(true);
    // A negative max means no limit and gives QQuickTextInput's default of 32767; a max of 0 does
    // count as a limit.
    m_editor->setMaxLength(m_max >= 0 ? m_max : 32767);
    setSyncingEditor(false);
}

void InputBox::focusEditor()
{
    if (!(m_owner && m_owner->disabled()))
        m_editor->forceActiveFocus(Qt::OtherFocusReason);
}

void InputBox::blurEditor()
{
    m_editor->setFocus(false);
}

void InputBox::clearByUser()
{
    // The value is emptied before the field's `clear` is called, so whatever that runs finds it
    // empty already.
    writeValue(QString());
    if (m_owner)
        QMetaObject::invokeMethod(m_owner, "clear");
    // Empty text hides the clear button, so the focus goes back to the editor and the user can
    // type on.
    m_editor->forceActiveFocus(Qt::OtherFocusReason);
}

void InputBox::ownerDisabledChanged()
{
    // `disabled` is an input of the status as well as of the look, so both are worked out again.
    updateValidity();
    updateShowClear();
    updateState();
}

void InputBox::ownerRulesChanged()
{
    updateValidity();
}

void InputBox::editorFocusChanged()
{
    // Comes first, so handlers of the field's focus calls below already see the new visual state.
    updateState();
    updateShowClear();
    if (!m_owner)
        return;
    if (m_editor->hasActiveFocus()) {
        QMetaObject::invokeMethod(m_owner, "focused", Q_ARG(QVariant, ownerCall("detail")));
    } else {
        // Set before the detail is asked for, so the detail given to `blured` is made with the
        // field already touched. A move to the clear button counts as leaving the editor too.
        m_owner->setTouched(true);
        QMetaObject::invokeMethod(m_owner, "blured", Q_ARG(QVariant, ownerCall("detail")));
    }
}

// Return or Enter submits the form the field is in.
void InputBox::editorAccepted()
{
    // Outside a form, Return or Enter does nothing here.
    if (QQuickItem *form = m_owner ? m_owner->ownerForm() : nullptr)
        QMetaObject::invokeMethod(form, "submit");
}

void InputBox::clearFocusChanged()
{
    updateShowClear();
}

// While the user works in a field with text: the editor or the button itself has the focus.
void InputBox::updateShowClear()
{
    if (!m_complete)
        return;
    const bool disabled = m_owner && m_owner->disabled();
    const bool focus = m_editor->hasActiveFocus() || (m_clearPart && m_clearPart->hasActiveFocus());
    const bool show = m_clearable && !disabled && !m_readonly && !m_text.isEmpty() && focus;
    if (show == m_showClear)
        return;
    // Stored before the signal and before makeParts, which makes the clear button only when this
    // is true. The button is made once and kept from then on.
    m_showClear = show;
    emit showClearChanged();
    if (show)
        makeParts();
}

QQuickItem *InputBox::makePart(const char *document, QQuickItem *parentItem)
{
    const QString source = QLatin1String(partDirectory) + QLatin1String(document);
    if (parentItem != this)
        return FieldPart::create(this, source, parentItem, m_owner, nullptr);
    // Built-in parts go after the editor and the parts before them, ahead of the suffix items.
    QQuickItem *part = FieldPart::create(this, source, this, m_owner, m_trailing.value(0));
    // Setting the part in the row can only follow a successful creation; a null part is handed
    // back as it is, and makeParts will try again on its next run.
    if (part)
        layout();
    return part;
}

// Each part is made the first time its kind of field shows it: most fields
// show none, and an icon costs more than the rest of the row.
void InputBox::makeParts()
{
    if (!m_complete || !m_owner)
        return;
    const bool search = m_variant == QLatin1String("search");
    // A search field gets this part even with an empty placeholder. It is a child of the editor,
    // not of the box, so it takes no room in the row.
    if (!m_placeholderPart && (!m_placeholder.isEmpty() || search))
        m_placeholderPart = makePart("Placeholder.qml", m_editor);
    if (!m_clearPart && m_showClear) {
        m_clearPart = makePart("ClearButton.qml", this);
        if (m_clearPart)
            connect(m_clearPart, &QQuickItem::activeFocusChanged, this, &InputBox::clearFocusChanged);
    }
    if (!m_eyePart && isPassword())
        m_eyePart = makePart("EyeButton.qml", this);
    // A search field whose type is password gets the eye and no search glyph.
    if (!m_searchPart && search && !isPassword())
        m_searchPart = makePart("SearchGlyph.qml", this);
    // Whenever each was made: clear button, eye, search glyph.
    QQuickItem *previous = nullptr;
    // If the eye was made first and the clear button later, the eye is stacked after the button,
    // which gives button, then eye.
    for (QQuickItem *part : { m_clearPart.data(), m_eyePart.data(), m_searchPart.data() }) {
        if (!part)
            continue;
        if (previous)
            part->stackAfter(previous);
        previous = part;
    }
    // Restacking reports neither a geometry nor a visibility change, so no listener would lay the
    // row out again.
    layout();
}

// The list has no storage of its own: the callbacks get the box from the list's object and work on
// its m_leading.
QQmlListProperty<QQuickItem> InputBox::leading()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &appendLeading, &countLeading, &atLeading, &clearLeading);
}

QQmlListProperty<QQuickItem> InputBox::trailing()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &appendTrailing, &countTrailing, &atTrailing, &clearTrailing);
}

// A prefix item goes after the prefix items before it, ahead of the editor; a
// suffix item at the end. The stacking order is the row's order and the Tab order.
void InputBox::addSlotItem(QList<QQuickItem *> &slot, QQuickItem *item)
{
    // A null item and one already in the slot are ignored, so an item never stands in a slot
    // twice.
    if (!item || slot.contains(item))
        return;
    slot.append(item);
    item->setParentItem(this);
    // A new child lands last. Adding A and then B moves each to just before the editor, which
    // gives A, B, editor.
    if (&slot == &m_leading)
        item->stackBefore(m_editor);
    layout();
}

void InputBox::clearSlot(QList<QQuickItem *> &slot)
{
    // The slot is emptied first and the loop runs over its own copy, because taking an item out
    // calls itemChange, which removes it from the slots too.
    const QList<QQuickItem *> items = std::exchange(slot, {});
    for (QQuickItem *item : items) {
        // Only an item still in this box is taken out, and it is not deleted.
        if (item->parentItem() == this)
            item->setParentItem(nullptr);
    }
    layout();
}

void InputBox::appendLeading(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto *box = static_cast<InputBox *>(list->object);
    box->addSlotItem(box->m_leading, item);
}

void InputBox::appendTrailing(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto *box = static_cast<InputBox *>(list->object);
    box->addSlotItem(box->m_trailing, item);
}

qsizetype InputBox::countLeading(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<InputBox *>(list->object)->m_leading.size();
}

qsizetype InputBox::countTrailing(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<InputBox *>(list->object)->m_trailing.size();
}

QQuickItem *InputBox::atLeading(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    // An index out of range gives null.
    return static_cast<InputBox *>(list->object)->m_leading.value(index);
}

QQuickItem *InputBox::atTrailing(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    return static_cast<InputBox *>(list->object)->m_trailing.value(index);
}

void InputBox::clearLeading(QQmlListProperty<QQuickItem> *list)
{
    auto *box = static_cast<InputBox *>(list->object);
    box->clearSlot(box->m_leading);
}

void InputBox::clearTrailing(QQmlListProperty<QQuickItem> *list)
{
    auto *box = static_cast<InputBox *>(list->object);
    box->clearSlot(box->m_trailing);
}

// The visible parts with a size stand left to right, `contentGap` apart and
// centred, inside the side padding; the editor takes the width they leave and
// the box's full height, so a press above or below the line still lands in it.
void InputBox::layout()
{
    if (m_laying || !m_owner)
        return;
    // Each size or place set below is reported back to itemGeometryChanged; this flag keeps that
    // from starting another layout.
    m_laying = true;
    const qreal padding = m_owner->sidePadding();
    const qreal spacing = m_owner->contentGap();
    const QList<QQuickItem *> children = childItems();
    const auto counts = [](const QQuickItem *child) {
        // explicitVisible is the child's own setting. The effective visibility would be false for
        // every child while an ancestor is hidden, and the row would lose its parts.
        return QQuickItemPrivate::get(child)->explicitVisible && child->width() > 0 && child->height() > 0;
    };
    qreal others = 0;
    int shown = 0;
    for (const QQuickItem *child : children) {
        if (child != m_editor && counts(child)) {
            others += child->width();
            ++shown;
        }
    }
    // One gap for each shown part is enough, since the editor is the extra item. In a box 200 wide
    // with padding 12, gap 8 and two parts of 16, this is 32 + 16 = 48 and the editor gets 200 -
    // 24 - 48 = 128.
    const qreal used = others + shown * spacing;
    // In a box too narrow for its parts the width stops at 0 instead of turning negative.
    m_editor->setWidth(qMax<qreal>(0, width() - 2 * padding - used));
    m_editor->setHeight(height());
    qreal x = padding;
    for (QQuickItem *child : children) {
        // The editor is placed whatever its size, while a part that does not count is skipped and
        // leaves no gap.
        const bool isEditor = child == m_editor;
        if (!isEditor && !counts(child))
            continue;
        child->setX(x);
        child->setY(isEditor ? 0 : (height() - child->height()) / 2);
        x += child->width() + spacing;
    }
    m_laying = false;
}

// The box is always as wide as its parent: the width is taken here at once, and later changes come
// through itemGeometryChanged. With no parent the last width stays.
void InputBox::watchParent(QQuickItem *parent)
{
    if (parent == m_watchedParent)
        return;
    if (m_watchedParent)
        QQuickItemPrivate::get(m_watchedParent)->removeItemChangeListener(this, parentChanges);
    m_watchedParent = parent;
    if (!parent)
        return;
    QQuickItemPrivate::get(parent)->addItemChangeListener(this, parentChanges);
    setWidth(parent->width());
}

void InputBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A box that only moves needs no new layout, as its parts are placed relative to it.
    if (newGeometry.size() != oldGeometry.size()) {
        layout();
        update();
    }
}

void InputBox::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        // The editor got its listener in the constructor; a second one would report each of its
        // changes twice.
        if (data.item != m_editor)
            QQuickItemPrivate::get(data.item)->addItemChangeListener(this, partChanges);
        layout();
    } else if (change == ItemChildRemovedChange) {
        QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, partChanges);
        // A removed item leaves its slot as well, so makePart never places a new part by a suffix
        // item that is gone.
        m_leading.removeOne(data.item);
        m_trailing.removeOne(data.item);
        layout();
    } else if (change == ItemParentHasChanged && m_complete) {
        // Before completion this is skipped, because componentComplete starts the watch with the
        // final parent.
        watchParent(data.item);
    }
    QQuickItem::itemChange(change, data);
}

// Serves both the watched parent and the row's parts. A part that changes its size or its vertical
// place is laid out again and so centred; a sideways move alone is not acted on.
void InputBox::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    if (item == m_watchedParent) {
        if (change.widthChange())
            setWidth(item->width());
        return;
    }
    // Our own moves of a part must not lay the row out again.
    if (!m_laying && (change.sizeChange() || (item != m_editor && change.verticalChange())))
        layout();
}

// A part that hides gives its width and gap back to the editor, and takes them again when it
// shows.
void InputBox::itemVisibilityChanged(QQuickItem *)
{
    layout();
}

void InputBox::itemDestroyed(QQuickItem *item)
{
    // Forgotten here because watchParent and the destructor would otherwise reach into a deleted
    // item.
    if (item == m_watchedParent)
        m_watchedParent = nullptr;
}

// Qt delivers hover to a disabled item too; a disabled box is never hovered.
void InputBox::hoverEnterEvent(QHoverEvent *event)
{
    // Kept even while the box is disabled, where updateState masks it, so a box enabled under a
    // resting pointer is hovered at once.
    m_pointerIn = true;
    updateState();
    event->accept();
}

void InputBox::hoverLeaveEvent(QHoverEvent *event)
{
    m_pointerIn = false;
    updateState();
    event->accept();
}

// Called while the scene graph syncs with the items, which is why it may read the field and the
// colours directly. `old` is what the last call returned, so it is null or a BoxNodes.
QSGNode *InputBox::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *nodes = static_cast<BoxNodes *>(old);
    if (!nodes)
        nodes = new BoxNodes;
    // Without a field there is no radius or border width to paint with, so the root stays as it
    // is.
    if (!m_owner)
        return nodes;
    QSGContext *context = QQuickItemPrivate::get(this)->sceneGraphContext();
    const qreal radius = m_owner->cornerRadius();
    const qreal penWidth = m_owner->borderWidth();
    const QRectF rect(0, 0, width(), height());
    if (!nodes->box) {
        // Made through the context so that the node fits the renderer in use.
        nodes->box = context->createInternalRectangleNode();
        nodes->appendChildNode(nodes->box);
    }
    paint(nodes->box, rect, backgroundColor(), strokeColor(), penWidth, radius);

    // The ring: 1 px outside the box, over its fill.
    const bool ring = ringShown();
    // The first focus makes the ring; later ones put the same node back into the tree.
    if (ring && !nodes->ring)
        nodes->ring = context->createInternalRectangleNode();
    if (nodes->ring) {
        // The corner grows with the rectangle to stay parallel to the box: 200 by 36 with radius 6
        // gives a ring of 202 by 38 with radius 7. The clear fill lets the box show through.
        paint(nodes->ring, rect.adjusted(-1, -1, 1, 1), Qt::transparent, ringColor(), penWidth, radius + 1);
        if (ring && !nodes->ring->parent())
            nodes->appendChildNode(nodes->ring);
        else if (!ring && nodes->ring->parent())
            nodes->removeChildNode(nodes->ring);
    }
    return nodes;
}
