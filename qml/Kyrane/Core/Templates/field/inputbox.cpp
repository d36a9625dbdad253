/*
 * Keeps a single-line input's value, editor, status and side parts in step. A typed change goes
 * from the editor through `writeValue`, and `valueToEditor` brings a value back into `m_text`, the
 * status and the editor. The syncing flag marks the editor changes made here, so they are not
 * written back as typing. Most updates wait for completion, so setters called earlier just store
 * their value and signal it.
 */
#include "inputbox.h"

#include "fieldframe.h"
#include "fieldrules.h"

#include <QQmlEngine>

namespace {

const TextFamily inputFamily = { "input", "formField", "Focus", nullptr, QAccessible::EditableText };

// These hints guide the input method and do not check the text; the format is tested in
// `computeStatus`. Kinds without a case, such as "search", get no hints.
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

InputBox::InputBox(QQuickItem *parent)
    : TextBox(inputFamily, parent)
{
    m_editor->setPasswordCharacter(QStringLiteral("\u2022"));
}

KY_TEXT_BOX_SETTER(InputBox, setClearable, m_clearable, bool, clearableChanged, updateShowClear())
KY_TEXT_BOX_SETTER(InputBox, setMin, m_min, int, minChanged, updateValidity(); updateContext())
KY_TEXT_BOX_SETTER(InputBox, setAutofocus, m_autofocus, bool, autofocusChanged, )
KY_TEXT_BOX_SETTER(InputBox, setPasswordVisible, m_passwordVisible, bool, passwordVisibleChanged, updateEcho())
KY_TEXT_BOX_SETTER(InputBox, setSyncingEditor, m_syncing, bool, syncingEditorChanged, )

void InputBox::setMax(int value)
{
    if (m_max == value)
        return;
    m_max = value;
    emit maxChanged();
    if (!isComplete())
        return;
    // Before the owner is ready the limit is left alone, because a lower maximum length cuts the
    // text the editor already holds.
    if (owner() && owner()->ready())
        updateMaximumLength();
    updateValidity();
    updateContext();
}

// `variant` and `type` make the kind of field together.
void InputBox::setVariant(const QString &value)
{
    if (m_variant == value)
        return;
    // The kind is read before the member changes, so that `kindMoved` can compare old with new.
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

void InputBox::kindMoved(const QString &before)
{
    // Moving `type` from "text" to "password" while `variant` is already "password" leaves the
    // kind the same, and neither signal is sent.
    if (before != effectiveType()) {
        const bool wasPassword = before == QLatin1String("password");
        emit effectiveTypeChanged();
        if (wasPassword != isPassword())
            emit isPasswordChanged();
    }
    // This runs even when the kind stayed the same, since `variant` alone also decides the search
    // glyph.
    if (isComplete()) {
        updateEcho();
        updateValidity();
        updateContext();
        makeParts();
    }
}

void InputBox::classBegin()
{
    TextBox::classBegin();
    followValue();
}

void InputBox::beforeEditorComplete()
{
    followValue();
    updateEcho();
    valueToEditor();
}

// The limit applies once the value is shown whole, then the autofocus.
void InputBox::afterEditorComplete()
{
    updateContext();
    updateMaximumLength();
    if (m_autofocus)
        focusEditor();
}

void InputBox::updateEcho()
{
    if (!isComplete())
        return;
    const QString kind = effectiveType();
    const bool password = kind == QLatin1String("password");
    // Showing the password changes the echo mode alone; the input method keeps the password hints.
    m_editor->setEchoMode(password && !m_passwordVisible ? QQuickTextInput::Password : QQuickTextInput::Normal);
    m_editor->setInputMethodHints(hintsOf(kind));
    syncAccessible();
}

// Every value is kept as a string; null and undefined read as empty.
void InputBox::valueToEditor()
{
    QString text;
    if (!stringValue(text))
        return;
    if (text != m_text) {
        m_text = text;
        emit textChanged();
        updateShowClear();
    }
    updateValidity();
    // The result is taken before the editor changes and passed on last, when `m_text` and the
    // editor agree.
    const bool moved = owner() && owner()->__takeValue().toBool();
    // After typing, the editor already holds this text; skipping `setText` then leaves the cursor
    // where it is.
    if (m_editor->text() != text) {
        setSyncingEditor(true);
        m_editor->setText(text);
        setSyncingEditor(false);
    }
    announceValue(moved);
}

// `m_text` is not touched here: it moves when the written value comes back through
// `valueToEditor`.
void InputBox::editorTextMoved()
{
    if (!m_syncing && m_text != m_editor->text())
        writeValue(m_editor->text());
}

QString InputBox::computeStatus() const
{
    FieldFrame *field = owner();
    if (!field)
        return QString();
    const QString text = valueText();
    // Empty text passes the format test, so a blank email field is not faulted for its format.
    const bool typeOk = text.isEmpty() || FieldRules::typeMatches(effectiveType(), QJSValue(text));
    return FieldRules::textStatus(field->disabled(), readonly(), field->customError(), field->required(), text, m_min,
                                  m_max, QJSValue(typeOk));
}

// The base fills its error copy from { min, max, type }.
void InputBox::updateContext()
{
    writeContext(m_min, m_max, effectiveType());
}

void InputBox::updateMaximumLength()
{
    setSyncingEditor(true);
    // A negative `m_max` restores Qt's default length, while 0 is a real limit that admits no
    // text. The flag around the call keeps text cut by the limit from being written back as the
    // value.
    m_editor->setMaxLength(m_max >= 0 ? m_max : 32767);
    setSyncingEditor(false);
}

void InputBox::rulesMoved()
{
    updateValidity();
    updateShowClear();
}

void InputBox::focusMoved(bool focused)
{
    updateShowClear();
    announceFocus(focused);
}

// While the user works in a field with text: the editor or the button itself has the focus.
void InputBox::updateShowClear()
{
    if (!isComplete())
        return;
    const bool focus = m_editor->hasActiveFocus() || (m_clearPart && m_clearPart->hasActiveFocus());
    const bool show = m_clearable && !ownerDisabled() && !readonly() && !m_text.isEmpty() && focus;
    if (show == m_showClear)
        return;
    m_showClear = show;
    emit showClearChanged();
    // `makeParts` reads `m_showClear`, so the flag is set first. On hiding, the part is kept for
    // the next time.
    if (show)
        makeParts();
}

bool InputBox::wantsPlaceholder() const
{
    return !placeholder().isEmpty() || m_variant == QLatin1String("search");
}

// Each part is made the first time its kind of field shows it: most fields
// show none, and an icon costs more than the rest of the row.
void InputBox::makeParts()
{
    TextBox::makeParts();
    if (!isComplete() || !owner())
        return;
    if (!m_clearPart && m_showClear) {
        m_clearPart = makePart(ClearPart, this);
        // Focus reaching or leaving the button must rerun the test, as the button's own focus
        // keeps it shown.
        if (m_clearPart)
            connect(m_clearPart, &QQuickItem::activeFocusChanged, this, &InputBox::updateShowClear);
    }
    if (!m_eyePart && isPassword())
        m_eyePart = makePart(EyePart, this);
    // A password field goes without the glyph: variant "search" with type "password" makes the eye
    // instead.
    if (!m_searchPart && m_variant == QLatin1String("search") && !isPassword())
        m_searchPart = makePart(SearchPart, this);
    // Whenever each was made: clear button, eye, search glyph.
    QQuickItem *previous = nullptr;
    for (QQuickItem *part : { m_clearPart.data(), m_eyePart.data(), m_searchPart.data() }) {
        if (!part)
            continue;
        // If the eye was made at start and the clear button at the first key, the eye is moved
        // after the button here.
        if (previous)
            part->stackAfter(previous);
        previous = part;
    }
    layout();
}
