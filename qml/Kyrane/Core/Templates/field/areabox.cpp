#include "areabox.h"

#include "fieldframe.h"
#include "fieldframetable.h"
#include "fieldrules.h"
#include "fieldtones.h"
#include "lifetime.h"
#include "wrapbreaks.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>
#include <QtQml/private/qqmlproperty_p.h>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <cmath>

namespace {

const TextFamily areaFamily = { "textarea", "formField", "Focused", "formFieldFocusoutline", QAccessible::EditableText,
                                "input" };

constexpr qreal textPixelSizes[3] = { 14, 16, 20 };
constexpr qreal leastBoxHeight = 32;
constexpr qreal counterPixelSize = 12;

int scaleOf(const QString &size)
{
    if (size == QLatin1String("small"))
        return 0;
    return size == QLatin1String("large") ? 2 : 1;
}

} // namespace

AreaBox::AreaBox(QQuickItem *parent)
    : TextBox(areaFamily, parent, new QQuickTextEdit)
    , m_edit(static_cast<QQuickTextEdit *>(editorItem()))
{
    m_edit->setWrapMode(QQuickTextEdit::Wrap);
    m_edit->setTextFormat(QQuickTextEdit::PlainText);
    m_edit->installEventFilter(this);
    connect(m_edit, &QQuickItem::implicitHeightChanged, this, &AreaBox::contentMoved);
    connect(m_edit, &QQuickTextEdit::cursorRectangleChanged, this, &AreaBox::followCursor);
    connect(m_edit->textDocument()->textDocument(), &QTextDocument::contentsChange, this,
            &AreaBox::editorContentsChange);
}

AreaBox::~AreaBox()
{
    if (FieldFrame *field = owner())
        field->dropTypedValue(this);
}

KY_TEXT_BOX_SETTER(AreaBox, setClearable, m_clearable, bool, clearableChanged, updateShowClear(); makeParts())
KY_TEXT_BOX_SETTER(AreaBox, setCounter, m_counter, bool, counterChanged, makeParts(); updateCounter())
KY_TEXT_BOX_SETTER(AreaBox, setMin, m_min, int, minChanged, updateValidity(); updateContext())
KY_TEXT_BOX_SETTER(AreaBox, setMax, m_max, int, maxChanged, updateValidity(); updateContext(); makeParts(); updateCounter())
KY_TEXT_BOX_SETTER(AreaBox, setClampNext, m_clampNext, bool, clampNextChanged, )
KY_TEXT_BOX_SETTER(AreaBox, setResize, m_resize, const QString &, resizeChanged, makeParts())
KY_TEXT_BOX_SETTER(AreaBox, setAutofocus, m_autofocus, bool, autofocusChanged, )

void AreaBox::setRows(int value)
{
    if (m_rows == value)
        return;
    m_rows = value;
    emit rowsChanged();
    updateBoxHeight();
}

// A written height stays: later rows or sizes no longer move it.
void AreaBox::setBoxHeight(qreal value)
{
    m_boxHeightWritten = true;
    if (m_boxHeight == value)
        return;
    m_boxHeight = value;
    emit boxHeightChanged();
    writeHeight(value);
}

void AreaBox::updateBoxHeight()
{
    if (m_boxHeightWritten)
        return;
    const qreal height = qMax(leastBoxHeight, m_rows * lineHeight() + 2 * textPadding());
    if (height != m_boxHeight) {
        m_boxHeight = height;
        emit boxHeightChanged();
    }
    writeHeight(m_boxHeight);
}

qreal AreaBox::textPixelSize() const
{
    return textPixelSizes[m_scale];
}

const FieldFrameTable *AreaBox::table() const
{
    if (!m_table) {
        if (QQmlEngine *engine = qmlEngine(this))
            m_table = FieldFrameTable::of(engine);
    }
    return m_table;
}

qreal AreaBox::textPadding() const
{
    return table() ? m_table->areaPaddings[m_scale] : 6;
}

qreal AreaBox::lineHeight() const
{
    return std::ceil(textPixelSize() * 1.4);
}

bool AreaBox::canResizeWidth() const
{
    return m_resize == QLatin1String("horizontal") || m_resize == QLatin1String("both");
}

bool AreaBox::canResizeHeight() const
{
    return m_resize == QLatin1String("vertical") || m_resize == QLatin1String("both");
}

void AreaBox::sizeMoved()
{
    const int scale = owner() ? scaleOf(owner()->sizeName()) : 1;
    if (scale != m_scale) {
        m_scale = scale;
        emit scaleChanged();
    }
    updateBoxHeight();
}

void AreaBox::classBegin()
{
    TextBox::classBegin();
    followValue();
}

void AreaBox::beforeEditorComplete()
{
    followValue();
    valueToEditor();
}

// The view, if the start value overflows, once the editor has laid it out.
void AreaBox::afterEditorComplete()
{
    m_editorComplete = true;
    textToEditor();
    layout();
    updateContext();
    if (m_autofocus)
        focusEditor();
}

// Every value is kept as a string; null and undefined read as empty.
void AreaBox::valueToEditor()
{
    // A key's own value step: the value is the editor's text, left unread.
    if (std::exchange(m_typing, false) && owner() && owner()->valueTypedBy(this)) {
        m_textTyped = true;
        emit textChanged();
        updateShowClear();
        updateCounter();
        updateValidity();
        announceValue(true);
        return;
    }
    QString text;
    if (!stringValue(text))
        return;
    const bool moved = owner() && owner()->__takeValue().toBool();
    const bool textMoved = m_textTyped ? text != typedText() : text != m_text;
    m_textTyped = false;
    m_text = text;
    if (textMoved) {
        emit textChanged();
        updateShowClear();
        updateCounter();
    }
    updateValidity();
    textToEditor();
    announceValue(moved);
}

// The editor takes the text once it is complete: one given before is laid out
// by the editor's completion in a way that stops answering past half a million
// characters in a paragraph, where given after it takes a fraction of a second.
void AreaBox::textToEditor()
{
    if (!m_editorComplete)
        return;
    if (!editorHolds(m_text)) {
        const QPointer<AreaBox> self(this);
        // The text is laid out once, in the mode it needs: a mode that wraps
        // anywhere comes before the text that needs it and goes after it, so
        // that a long word is never laid out at word boundaries.
        if (WrapBreaks::hasLongRun(m_text)) {
            setLongRun(true);
            m_edit->setText(m_text);
        } else {
            m_edit->setText(m_text);
            setLongRun(false);
        }
        if (!Lifetime::held(self) || !editorHolds(m_text))
            return;
    }
    adoptValue();
}

void AreaBox::setLongRun(bool longRun)
{
    m_longRun = longRun;
    m_edit->setWrapMode(longRun ? QQuickTextEdit::WrapAnywhere : QQuickTextEdit::Wrap);
}

// A word of thousands of characters wrapped at word boundaries takes time in
// the square of its length (a mebi-character value a minute): the editor then
// wraps anywhere, and at word boundaries again once no such word is left.
void AreaBox::wrapFor(QStringView text)
{
    setLongRun(WrapBreaks::hasLongRun(text));
}

// After a known edit, the words around it: with no long word before, only the
// one through the edit can have grown past the limit; with one, characters
// added that offer no break cannot have shortened it.
void AreaBox::wrapAfterEdit()
{
    if (!m_longRun) {
        if (WrapBreaks::hasLongRunAround(m_editorText, m_editFrom, m_editFrom + m_editAdded))
            setLongRun(true);
        return;
    }
    const QString added = m_editorText.mid(m_editFrom, m_editAdded);
    if (m_editRemoved > 0 || !std::all_of(added.begin(), added.end(), [](QChar c) { return c.isLetterOrNumber(); }))
        wrapFor(m_editorText.toString());
}

// The editor's plain text as its text() gives it, read whole only when the
// document's changes were not followed.
QString AreaBox::editorText()
{
    if (m_edit->textFormat() != QQuickTextEdit::PlainText) {
        m_editorTextKept = false;
        return m_edit->text();
    }
    if (!m_editorTextKept || m_editorText.size() != m_edit->length()) {
        const QString text = m_edit->text();
        m_editorText.assign(text);
        m_editorTextKept = true;
        return text;
    }
    return m_editorText.toString();
}

bool AreaBox::editorHolds(const QString &text)
{
    if (m_editorTextKept && m_editorText.size() == m_edit->length())
        return m_editorText.equals(text);
    return editorText() == text;
}

// The editor holds the value: typing goes on from it with no write, unless a
// binding of the value is to give way at the first key, whose write removes it.
void AreaBox::adoptValue()
{
    static const int index = FieldFrame::staticMetaObject.indexOfProperty("value");
    FieldFrame *field = owner();
    if (!field || QQmlPropertyPrivate::binding(field, QQmlPropertyIndex(index)))
        return;
    const QVariant value = field->value();
    if (value.metaType() == QMetaType::fromType<QString>() && value.toString() == m_text)
        field->adoptTypedValue(this);
}

// The kept text: until a change of the document has reached it, the one the
// value was typed as.
QString AreaBox::typedText() const
{
    return m_editorTextKept ? m_editorText.toString() : m_edit->text();
}

QString AreaBox::text() const
{
    if (m_textTyped) {
        m_textTyped = false;
        FieldFrame *field = owner();
        m_text = field && field->valueTypedBy(this) ? field->value().toString() : typedText();
    }
    return m_text;
}

// The changed span of the document, read from it as QTextDocument::toPlainText
// gives it; a span that does not fit the kept text drops it.
void AreaBox::editorContentsChange(int from, int removed, int added)
{
    if (!m_editorTextKept)
        return;
    QTextDocument *document = m_edit->textDocument()->textDocument();
    const qsizetype length = document->characterCount() - 1;
    if (m_edit->textFormat() != QQuickTextEdit::PlainText || from < 0 || removed < 0 || added < 0
            || from + qsizetype(removed) > m_editorText.size() || from + qsizetype(added) > length
            || m_editorText.size() - removed + added != length) {
        // A typed value is read before its text goes.
        text();
        m_editorTextKept = false;
        m_editKnown = false;
        return;
    }
    QTextCursor span(document);
    span.setPosition(from);
    span.setPosition(from + added, QTextCursor::KeepAnchor);
    QString piece = span.selectedText();
    for (QChar &c : piece) {
        switch (c.unicode()) {
        case 0xfdd0: // a frame's start
        case 0xfdd1: // a frame's end
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    m_editChanged = m_editChanged || removed != added || !m_editorText.holds(from, piece);
    m_editorText.replace(from, removed, piece);
    m_editFrom = from;
    m_editRemoved = removed;
    m_editAdded = added;
    m_editKnown = true;
}

// A paste that overflows `max` keeps what fits of the pasted part. Typing on
// from a value that is the editor's text reads and writes nothing whole: the
// value is read from the kept text when asked for.
void AreaBox::editorTextMoved()
{
    const bool editKnown = std::exchange(m_editKnown, false);
    const bool editChanged = std::exchange(m_editChanged, false);
    if (m_clampNext) {
        setClampNext(false);
        const bool known = std::exchange(m_pasteKnown, false);
        const int length = m_edit->length();
        if (known && m_max > 0 && length > m_max && length > m_pasteText.size() - (m_pasteEnd - m_pasteStart)) {
            const QString text = editorText();
            const QVariantMap fitted = FieldRules::fitPaste(m_pasteText, m_pasteStart, m_pasteEnd, text, m_max);
            const QString cut = fitted.value(QStringLiteral("text")).toString();
            if (cut != text) {
                m_edit->setText(cut);
                m_edit->setCursorPosition(fitted.value(QStringLiteral("cursor")).toInt());
                return;
            }
        }
    }
    const QPointer<AreaBox> self(this);
    if (editKnown && m_editorTextKept && owner() && owner()->valueTypedBy(this)) {
        if (!editChanged)
            return;
        wrapAfterEdit();
        m_typing = true;
        owner()->typeValue(this);
        if (Lifetime::held(self))
            m_typing = false;
        return;
    }
    const QString text = editorText();
    if (text == this->text())
        return;
    if (editKnown && m_editorTextKept)
        wrapAfterEdit();
    else
        wrapFor(text);
    // The write's value step gives the editor the value and adopts it: the
    // keys after this one write nothing.
    writeValue(text);
}

bool AreaBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress && editorKey(static_cast<QKeyEvent *>(event)))
        return true;
    return TextBox::eventFilter(watched, event);
}

// Tab moves the focus; the paste key is noted for the change it brings;
// at `max` a key that would insert text is refused. True when taken.
bool AreaBox::editorKey(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && m_edit->preeditText().isEmpty()) {
        const bool forward = key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        FieldRules::moveTabFocus(m_edit, forward, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        event->accept();
        return true;
    }
    if (!m_pasting && event->matches(QKeySequence::Paste)) {
        // The editor takes the key here and now, so the cut lives exactly as
        // long as the paste: one that brings nothing (an empty clipboard, a
        // read-only area) leaves nothing behind for a later write from code.
        // Unaccepted, the key still goes on to the parents.
        setClampNext(true);
        // Read whole only where the paste may be cut.
        m_pasteText = m_max > 0 ? editorText() : QString();
        m_pasteStart = m_edit->selectionStart();
        m_pasteEnd = m_edit->selectionEnd();
        m_pasteKnown = true;
        m_pasting = true;
        QCoreApplication::sendEvent(m_edit, event);
        m_pasting = false;
        m_pasteKnown = false;
        setClampNext(false);
        return true;
    }
    if (m_max > 0 && m_edit->selectedText().isEmpty() && m_edit->length() >= m_max
            && FieldRules::insertsText(key, event->text(), int(event->modifiers()))) {
        event->accept();
        return true;
    }
    return false;
}

QString AreaBox::computeStatus() const
{
    FieldFrame *field = owner();
    if (!field)
        return QString();
    // A typed value is as long as the editor's text: read whole it would cost a key a copy.
    const qsizetype length = m_textTyped ? m_edit->length() : valueText().size();
    return FieldRules::lengthStatus(field->disabled(), readonly(), field->customError(), field->required(), length,
                                    m_min > 0 ? m_min : -1, m_max > 0 ? m_max : -1, QJSValue(true));
}

// The base fills its error copy from { min, max, type }.
void AreaBox::updateContext()
{
    writeContext(m_min, m_max, QStringLiteral("text"));
}

void AreaBox::rulesMoved()
{
    updateValidity();
    updateShowClear();
}

void AreaBox::focusMoved(bool focused)
{
    announceFocus(focused);
}

// Focused or not, while there is text to clear.
void AreaBox::updateShowClear()
{
    if (!isComplete())
        return;
    const bool show = m_clearable && !ownerDisabled() && !readonly() && length() > 0;
    if (show == m_showClear)
        return;
    m_showClear = show;
    emit showClearChanged();
    layout();
}

// Each part is made the first time the field shows it: an icon costs more
// than the box.
void AreaBox::makeParts()
{
    TextBox::makeParts();
    if (!isComplete() || !owner())
        return;
    if (!m_clearPart && m_clearable)
        m_clearPart = makePart(ClearPart, this);
    if (!m_gripPart && m_resize != QLatin1String("none"))
        m_gripPart = makePart(GripPart, this);
    if (!m_counterText && m_counter && m_max > 0)
        makeCounter();
}

// The text inside the padding, left of the clear icon while it shows. Until
// the text first overflows the editor sits in the box itself.
void AreaBox::layoutParts()
{
    const qreal padding = textPadding();
    const qreal clear = m_showClear ? owner()->iconPixelSize() + owner()->contentGap() : 0;
    const QRectF area(padding, padding, qMax<qreal>(0, width() - 2 * padding - clear),
                      qMax<qreal>(0, height() - 2 * padding));
    m_edit->setWidth(area.width());
    const qreal content = m_edit->implicitHeight();
    if (m_view) {
        m_view->setPosition(area.topLeft());
        m_view->setSize(area.size());
        m_view->setContentWidth(area.width());
        m_view->setContentHeight(content);
        m_view->setInteractive(content > area.height());
        m_edit->setHeight(qMax(content, area.height()));
    } else {
        m_edit->setPosition(area.topLeft());
        m_edit->setHeight(area.height());
    }
    if (m_counterText) {
        const bool shown = m_counter && m_max > 0;
        const qreal gap = shown && table() ? m_table->counterGap : 0;
        m_counterText->setPosition(QPointF(x(), y() + height() + gap));
        m_counterText->setWidth(width());
    }
    if (!m_view && m_editorComplete && content > area.height())
        makeView();
}

void AreaBox::contentMoved()
{
    layout();
}

// Made the first time the text overflows: most areas never scroll.
void AreaBox::makeView()
{
    auto *view = new QQuickFlickable;
    static_cast<QQmlParserStatus *>(view)->classBegin();
    view->setParent(this);
    view->setClip(true);
    view->setBoundsBehavior(QQuickFlickable::StopAtBounds);
    view->setFlickableDirection(QQuickFlickable::VerticalFlick);
    view->setParentItem(this);
    // Under the clear icon and the grip.
    const QList<QQuickItem *> children = childItems();
    if (children.first() != view)
        view->stackBefore(children.first());
    static_cast<QQmlParserStatus *>(view)->componentComplete();
    // The move takes the editor's focus away and gives it back: no event of
    // the field, and the selection stays.
    const bool focused = m_edit->hasActiveFocus();
    const bool persistent = m_edit->persistentSelection();
    m_focusQuiet = true;
    m_edit->setPersistentSelection(true);
    m_edit->setParentItem(view->contentItem());
    if (focused && !m_edit->hasActiveFocus())
        m_edit->forceActiveFocus(Qt::OtherFocusReason);
    m_edit->setPersistentSelection(persistent);
    m_focusQuiet = false;
    m_edit->setPosition(QPointF(0, 0));
    m_view = view;
    layoutParts();
    makePart(ScrollIndicatorPart, this, view);
    followCursor();
}

// Keeps the cursor line inside the view.
void AreaBox::followCursor()
{
    // While the field is made the view is at the top; reading the cursor
    // would lay the text out once more for nothing.
    if (!m_view || !owner() || !owner()->ready())
        return;
    const QRectF cursor = m_edit->cursorRectangle();
    if (m_view->contentY() >= cursor.y())
        m_view->setContentY(cursor.y());
    else if (m_view->contentY() + m_view->height() <= cursor.bottom())
        m_view->setContentY(cursor.bottom() - m_view->height());
}

void AreaBox::makeCounter()
{
    QQuickItem *body = parentItem();
    if (!body)
        return;
    m_counterText = new QQuickText;
    // Laid out once, in its final font and text.
    static_cast<QQmlParserStatus *>(m_counterText.data())->classBegin();
    m_counterText->setParent(this);
    m_counterText->setObjectName(QStringLiteral("counter"));
    m_counterText->setHAlign(QQuickText::AlignRight);
    m_counterText->setParentItem(body);
    if (FieldTones *table = tones()) {
        connect(table, &FieldTones::fontChanged, this, &AreaBox::syncCounterLook);
        if (QObject *tokens = table->tokens()) {
            const QMetaObject *meta = tokens->metaObject();
            const QMetaProperty token = meta->property(meta->indexOfProperty("formCounterTextEnabled"));
            if (token.hasNotifySignal())
                connect(tokens, token.notifySignal(), this,
                        staticMetaObject.method(staticMetaObject.indexOfSlot("syncCounterLook()")));
        }
    }
    syncCounterLook();
    updateCounter();
    static_cast<QQmlParserStatus *>(m_counterText.data())->componentComplete();
}

void AreaBox::syncCounterLook()
{
    FieldTones *table = tones();
    if (!m_counterText || !table)
        return;
    QFont font = m_counterText->font();
    if (!table->fontFamily.isEmpty())
        font.setFamily(table->fontFamily);
    font.setPixelSize(int(counterPixelSize));
    m_counterText->setFont(font);
    if (QObject *tokens = table->tokens())
        m_counterText->setColor(tokens->property("formCounterTextEnabled").value<QColor>());
}

// Hidden, the counter adds nothing to the body's height.
void AreaBox::updateCounter()
{
    if (!m_counterText)
        return;
    const bool shown = m_counter && m_max > 0;
    m_counterText->setVisible(shown);
    if (shown) {
        m_counterText->setText(QString::number(length()) + QLatin1Char('/') + QString::number(m_max));
        m_counterText->resetHeight();
    } else {
        m_counterText->setHeight(0);
    }
    layout();
}
