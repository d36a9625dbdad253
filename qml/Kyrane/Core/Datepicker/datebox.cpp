/*
 * Lays out and runs the editing part of a date field: a start input, an end input for ranges,
 * their hints, an arrow and a trailing item. The box holds no dates; it finds its field among its
 * QObject ancestors, reads the field's properties through the meta-object and reports taps, focus
 * moves and commits by calling the field's methods by name. Work starts in componentComplete(),
 * since the sync functions and layout() do nothing before it. After that, the field's notify
 * signals and the box's own setters rerun just the sync function they concern.
 */
#include "datebox.h"

#include "nativetext.h"

#include <QGuiApplication>
#include <QHash>
#include <QStyleHints>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

namespace {

// One mask serves watch() and unwatch(), so that the entry the first adds is the one the second
// takes away.
constexpr QQuickItemPrivate::ChangeTypes watchedChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;

// A missing name gives an invalid property, which reads as an invalid variant (false, 0 or empty
// once converted) and has no notify signal, so follow() skips it.
QMetaProperty propertyOf(const QMetaObject *meta, const char *name)
{
    const int index = meta->indexOfProperty(name);
    return index >= 0 ? meta->property(index) : QMetaProperty();
}

// The box's slots, by signature, looked up once.
QMetaMethod slotOf(const char *signature)
{
    // Keyed by the address of the literal, not its text, so callers must pass strings that live as
    // long as the program. The same signature at two addresses just gets two equal entries.
    static QHash<const char *, QMetaMethod> methods;
    auto found = methods.constFind(signature);
    if (found == methods.constEnd()) {
        // The signature must match a declared slot exactly. Otherwise indexOfSlot() gives -1, an
        // invalid method is stored, and the connection fails at run time rather than when
        // compiling.
        const QMetaObject &meta = DateBox::staticMetaObject;
        found = methods.insert(signature, meta.method(meta.indexOfSlot(signature)));
    }
    return found.value();
}

} // namespace

DateBox::DateBox(QQuickItem *parent)
    : QQuickRectangle(parent)
{
    // Items get no hover events by default; hoverEnterEvent() and hoverLeaveEvent() depend on
    // this.
    setAcceptHoverEvents(true);
    // The start input completes with the box, in its final font, width and text.
    beginInput(m_start, "startInput");
}

// The two items may outlive the box, and would then go on notifying a listener that is gone.
DateBox::~DateBox()
{
    unwatch(m_trailing);
    unwatch(m_arrow);
}

// The member is written before `after` runs, because the sync function reads it from there. Before
// completion only the value is stored; componentComplete() applies all of them together.
#define KY_BOX_SETTER(name, member, type, after) \
    void DateBox::name(type value)               \
    {                                            \
        if (member == value)                     \
            return;                              \
        member = value;                          \
        emit lookChanged();                      \
        if (m_complete) {                        \
            after;                               \
        }                                        \
    }

KY_BOX_SETTER(setFontFamily, m_fontFamily, const QString &, syncFont())
KY_BOX_SETTER(setPlaceholderColor, m_placeholderColor, const QColor &, syncColors())
KY_BOX_SETTER(setSelectionColor, m_selectionColor, const QColor &, syncColors())
KY_BOX_SETTER(setSelectedTextColor, m_selectedTextColor, const QColor &, syncColors())

#undef KY_BOX_SETTER

void DateBox::watch(QQuickItem *item)
{
    if (item)
        QQuickItemPrivate::get(item)->addItemChangeListener(this, watchedChanges);
}

void DateBox::unwatch(QQuickItem *item)
{
    if (item)
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, watchedChanges);
}

void DateBox::setTrailing(QQuickItem *value)
{
    if (m_trailing == value)
        return;
    // Must come before the pointer is overwritten, or the former item would keep its listener and
    // go on triggering layouts.
    unwatch(m_trailing);
    m_trailing = value;
    watch(m_trailing);
    emit trailingChanged();
    layout();
}

void DateBox::setArrow(QQuickItem *value)
{
    if (m_arrow == value)
        return;
    unwatch(m_arrow);
    m_arrow = value;
    watch(m_arrow);
    emit arrowChanged();
    // Not just layout(): a new arrow must also be shown or hidden to suit the field, and
    // syncRange() ends with a layout.
    syncRange();
}

// Kept on the heap: boxes hold the address while the table grows. A document's
// meta-object lives as long as its type, and a dropped type may hand the address
// to another, told by its name.
const DateBox::Members &DateBox::membersOf(const QMetaObject *meta)
{
    static QHash<const QMetaObject *, Members *> cache;
    // A reference into the table: a new key starts as a null pointer, which the check below takes
    // as not yet read.
    Members *&members = cache[meta];
    if (!members || members->typeName != meta->className()) {
        delete members;
        // Filled by position, so this order must match the fields of Members. The entries after
        // the name are alike in type, so two swapped ones would compile and read the wrong
        // property.
        members = new Members { QByteArray(meta->className()),
                                propertyOf(meta, "disabled"),
                                propertyOf(meta, "readonly"),
                                propertyOf(meta, "textColor"),
                                propertyOf(meta, "fontPixelSize"),
                                propertyOf(meta, "sidePadding"),
                                propertyOf(meta, "contentGap"),
                                propertyOf(meta, "startText"),
                                propertyOf(meta, "endText"),
                                propertyOf(meta, "isRange"),
                                propertyOf(meta, "displayPlaceholder") };
    }
    return *members;
}

void DateBox::beginInput(Input &input, const char *name)
{
    input.input = new QQuickTextInput;
    QQuickTextInput *editor = input.input;
    // Holds back the text layout until completeInput(), while font, size and text are being set.
    // Called through QQmlParserStatus because QQuickItem declares it protected.
    static_cast<QQmlParserStatus *>(editor)->classBegin();
    editor->setObjectName(QLatin1String(name));
    // The QObject parent owns the input and the parent item places it in the scene; in C++ setting
    // one does not set the other.
    editor->setParent(this);
    editor->setParentItem(this);
    editor->setVAlign(QQuickTextInput::AlignVCenter);
    // Text longer than the input would otherwise be painted over the arrow or the trailing item.
    editor->setClip(true);
    editor->setSelectByMouse(true);
    editor->setActiveFocusOnTab(true);
    // Lets eventFilter() see key and mouse events before the input handles them.
    editor->installEventFilter(this);
}

// The input's look, text and hint are in: it lays its text out once, here.
void DateBox::completeInput(Input &input)
{
    QQuickTextInput *editor = input.input;
    static_cast<QQmlParserStatus *>(editor)->componentComplete();
    // Connected last, so that setting the first text does not call back into the box; syncHints()
    // has already settled which hints show.
    connect(editor, &QQuickTextInput::accepted, this, &DateBox::inputAccepted);
    connect(editor, &QQuickItem::activeFocusChanged, this, &DateBox::inputFocusChanged);
    connect(editor, &QQuickTextInput::textChanged, this, &DateBox::syncHintShown);
    connect(editor, &QQuickTextInput::preeditTextChanged, this, &DateBox::syncHintShown);
}

void DateBox::follow(const QMetaProperty &property, const char *slot)
{
    // The signal is known only at run time, hence the connection by meta-method. A property
    // without a notify signal is still read at each sync, but its changes alone trigger none.
    if (m_field && property.hasNotifySignal())
        connect(m_field, property.notifySignal(), this, slotOf(slot));
}

void DateBox::componentComplete()
{
    QQuickRectangle::componentComplete();
    // The field is the document the box is declared in.
    for (QObject *object = parent(); object && !m_field; object = object->parent()) {
        // Having an isRange property is what marks the field. The nearest such ancestor wins, as
        // the loop stops once m_field is set.
        if (object->metaObject()->indexOfProperty("isRange") >= 0)
            m_field = object;
    }
    // Without a field m_complete stays false, so the sync functions and layout() keep returning
    // early and the start input is never completed.
    if (!m_field) {
        qWarning("DateBox: not inside a date picker field");
        return;
    }
    // Both this and the flag below must be set before the first sync: the functions read through
    // m_members and return while m_complete is false.
    m_members = &membersOf(m_field->metaObject());
    m_complete = true;
    syncFlags();
    syncFont();
    syncColors();
    syncTexts();
    // Laid out before the hint is made: it lays its text out once, at its size.
    layout();
    syncHints();
    completeInput(m_start);
    follow(m_members->disabled, "syncFlags()");
    follow(m_members->readonly, "syncFlags()");
    follow(m_members->textColor, "syncColors()");
    follow(m_members->fontPixelSize, "syncFont()");
    follow(m_members->sidePadding, "layout()");
    follow(m_members->contentGap, "layout()");
    follow(m_members->startText, "syncTexts()");
    follow(m_members->endText, "syncTexts()");
    follow(m_members->placeholder, "syncHints()");
    follow(m_members->isRange, "syncRange()");
    // Makes the end input if the field starts out as a range, and otherwise hides the arrow.
    syncRange();
}

// Enabled and read-only as the field is; a disabled input keeps no I-beam.
void DateBox::syncFlags()
{
    if (!m_complete)
        return;
    const bool disabled = m_members->disabled.read(m_field).toBool();
    const bool readonly = m_members->readonly.read(m_field).toBool();
    eachInput([&](Input &input) {
        input.input->setEnabled(!disabled);
        input.input->setReadOnly(readonly);
        input.input->setCursor(disabled ? Qt::ArrowCursor : Qt::IBeamCursor);
    });
}

void DateBox::syncFont()
{
    if (!m_complete)
        return;
    // Fractions are cut off, not rounded: 13.6 becomes 13.
    const int pixelSize = int(m_members->fontPixelSize.read(m_field).toReal());
    eachInput([&](Input &input) {
        QFont font = input.input->font();
        // Leaves this input and its hint alone when nothing differs, saving a new text layout. The
        // hint needs no check of its own, as it takes the input's font when made.
        if (font.family() == m_fontFamily && font.pixelSize() == pixelSize)
            return;
        font.setFamily(m_fontFamily);
        font.setPixelSize(pixelSize);
        input.input->setFont(font);
        if (input.hint)
            input.hint->setFont(font);
    });
}

void DateBox::syncColors()
{
    if (!m_complete)
        return;
    // The text colour comes from the field, the other three from the box's own properties, so both
    // a field signal and a setter end up here.
    const QColor text = m_members->textColor.read(m_field).value<QColor>();
    eachInput([&](Input &input) {
        input.input->setColor(text);
        input.input->setSelectionColor(m_selectionColor);
        input.input->setSelectedTextColor(m_selectedTextColor);
        if (input.hint)
            input.hint->setColor(m_placeholderColor);
    });
}

// The inputs show the field's texts whenever those move; typing moves only the input.
void DateBox::syncTexts()
{
    if (!m_complete)
        return;
    const QString start = m_members->startText.read(m_field).toString();
    if (m_start.input->text() != start)
        m_start.input->setText(start);
    // Null until the field is first a range; syncRange() calls back here once it has made the
    // input, so no end text is missed.
    if (m_end.input) {
        const QString end = m_members->endText.read(m_field).toString();
        if (m_end.input->text() != end)
            m_end.input->setText(end);
    }
}

// The hint fills its input and is made with the first text it shows.
void DateBox::syncHints()
{
    if (!m_complete)
        return;
    // In a range the start hint is a fixed text and the field's own placeholder is not used.
    const bool range = m_members->isRange.read(m_field).toBool();
    const QString startHint = range ? QStringLiteral("Start date") : m_members->placeholder.read(m_field).toString();
    const QString endHint = QStringLiteral("End date");
    eachInput([&](Input &input) {
        const QString &hint = &input == &m_start ? startHint : endHint;
        // An empty text makes no hint, but a hint that already exists does get the empty text.
        if (!input.hint && hint.isEmpty())
            return;
        // Noted before input.hint is filled, since it decides below whether the hint still has to
        // be completed.
        const bool made = !input.hint;
        if (made) {
            input.hint = NativeText::begin(input.input);
            input.hint->setObjectName(QStringLiteral("placeholder"));
            input.hint->setVAlign(QQuickText::AlignVCenter);
            input.hint->setElideMode(QQuickText::ElideRight);
            input.hint->setFont(input.input->font());
            input.hint->setColor(m_placeholderColor);
            input.hint->setSize(input.input->size());
        }
        input.hint->setText(hint);
        if (made)
            static_cast<QQmlParserStatus *>(input.hint)->componentComplete();
    });
    // A new hint is visible by default and would be drawn over a text already in the input.
    syncHintShown();
}

void DateBox::syncHintShown()
{
    eachInput([](Input &input) {
        // Text still being composed with an input method is not yet in text(), so the preedit is
        // checked as well.
        if (input.hint)
            input.hint->setVisible(input.input->text().isEmpty() && input.input->preeditText().isEmpty());
    });
}

// The end input is made the first time the field is a range and hidden, with the
// arrow, while it is none.
void DateBox::syncRange()
{
    if (!m_complete)
        return;
    const bool range = m_members->isRange.read(m_field).toBool();
    // Runs once at most: later switches only show or hide the end input, which keeps its text and
    // connections.
    if (range && !m_end.input) {
        beginInput(m_end, "endInput");
        // Tab goes from the start input to the end input, then to the icons.
        if (m_trailing && m_trailing->parentItem() == this)
            m_end.input->stackBefore(m_trailing);
        // The same order as in componentComplete(): look and text, then size, then hint, and
        // completion last, so that the new input lays its text out once.
        syncFlags();
        syncFont();
        syncColors();
        syncTexts();
        layout();
        syncHints();
        completeInput(m_end);
        // Emitted after completion, so that whoever reads the end input on this signal gets a
        // finished one.
        emit endInputChanged();
    }
    if (m_end.input)
        m_end.input->setVisible(range);
    if (m_arrow)
        m_arrow->setVisible(range);
    // Needed on every switch, as the start hint changes between the fixed text and the field's
    // placeholder.
    syncHints();
    layout();
}

// The start input from the side padding; in a range it ends at the arrow in the
// middle and the end input runs from after the arrow to the trailing row.
void DateBox::layout()
{
    if (!m_complete || m_laying)
        return;
    // Moving and sizing items below can notify the box and lead back here; the flag drops such
    // nested calls. A return added before the reset at the end would block every later layout.
    m_laying = true;
    const qreal padding = m_members->sidePadding.read(m_field).toReal();
    const qreal gap = m_members->contentGap.read(m_field).toReal();
    const bool range = m_members->isRange.read(m_field).toBool();
    // With width 200, padding 12 and a trailing item 20 wide this ends at 168; without a trailing
    // item it stays 188.
    qreal trailingX = width() - padding;
    if (m_trailing) {
        trailingX -= m_trailing->width();
        m_trailing->setPosition(QPointF(trailingX, (height() - m_trailing->height()) / 2));
    }
    const qreal middle = arrowX();
    eachInput([&](Input &input) {
        const bool start = &input == &m_start;
        // Take padding 12, gap 8, trailingX 168, and an arrow 10 wide at 90. In a range the start
        // input runs from 12 with width 90 - 8 - 12 = 70, and the end input from 108 with width
        // 168 - 8 - 108 = 52. Outside a range the start input gets 168 - 8 - 12 = 148.
        const qreal x = start ? padding : middle + (m_arrow ? m_arrow->width() : 0) + gap;
        const qreal right = start && range ? middle : trailingX;
        input.input->setPosition(QPointF(x, 0));
        input.input->setSize(QSizeF(right - gap - x, height()));
        // The hint has no anchors, so it follows its input's size only through this.
        if (input.hint)
            input.hint->setSize(input.input->size());
    });
    if (m_arrow)
        m_arrow->setPosition(QPointF(middle, (height() - m_arrow->height()) / 2));
    m_laying = false;
}

void DateBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        emit arrowXChanged();
    // Children are placed relative to the box, so moving the box alone calls for no layout.
    if (newGeometry.size() != oldGeometry.size())
        layout();
}

void DateBox::itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &)
{
    // The position of a watched item is set by layout() itself, so only a change of its size
    // matters.
    if (!m_laying && change.sizeChange())
        layout();
}

void DateBox::itemDestroyed(QQuickItem *item)
{
    unwatch(item);
}

// Qt delivers hover to a disabled field too: the field tells a disabled box unhovered.
void DateBox::hoverEnterEvent(QHoverEvent *event)
{
    m_pointerIn = true;
    emit pointerInChanged();
    event->accept();
}

void DateBox::hoverLeaveEvent(QHoverEvent *event)
{
    m_pointerIn = false;
    emit pointerInChanged();
    event->accept();
}

const char *DateBox::whichOf(const QObject *input) const
{
    // Whatever is not the end input counts as the start, so callers must pass one of the box's own
    // inputs.
    return input == m_end.input ? "end" : "start";
}

DateBox::Input *DateBox::inputOf(const QObject *object)
{
    // The second test on m_end.input keeps a null object from matching an end input that has not
    // been made.
    return object == m_start.input ? &m_start : object == m_end.input && m_end.input ? &m_end : nullptr;
}

void DateBox::call(const char *method, const QVariant &first, const QVariant &second)
{
    if (!m_field)
        return;
    // The number of valid variants picks the number of arguments. An empty string is still a valid
    // variant, so committing a cleared input passes both arguments. They go as QVariant because
    // that is how untyped QML function parameters are declared to the meta-object.
    if (second.isValid())
        QMetaObject::invokeMethod(m_field, method, Q_ARG(QVariant, first), Q_ARG(QVariant, second));
    else if (first.isValid())
        QMetaObject::invokeMethod(m_field, method, Q_ARG(QVariant, first));
    else
        QMetaObject::invokeMethod(m_field, method);
}

// Escape closes the calendar and goes no further; a tap on an input (a press
// and release that did not drag) opens it. The input handles both as well.
bool DateBox::eventFilter(QObject *watched, QEvent *event)
{
    Input *input = inputOf(watched);
    if (!input)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            call("closeCalendar");
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press of another button clears the flag, so its release cannot count as a tap.
        input->pressed = mouse->button() == Qt::LeftButton;
        // Kept in scene coordinates, so the distance stays right even if the input is moved
        // between press and release.
        input->pressedAt = mouse->scenePosition();
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // With a drag distance of 10, a press at (100, 20) released at (104, 23) is 7 away and
        // counts as a tap; released at (106, 25) it is 11 away and does not.
        const bool tap = input->pressed && mouse->button() == Qt::LeftButton
                && (mouse->scenePosition() - input->pressedAt).manhattanLength()
                        < QGuiApplication::styleHints()->startDragDistance();
        input->pressed = false;
        if (tap)
            call("__tapped", QLatin1String(whichOf(watched)));
        break;
    }
    default:
        break;
    }
    return false;
}

void DateBox::inputAccepted()
{
    // Both inputs share this slot, so sender() tells which one was accepted; called directly
    // rather than by a signal, it does nothing.
    if (auto *input = qobject_cast<QQuickTextInput *>(sender()))
        call("commit", QLatin1String(whichOf(input)), input->text());
}

void DateBox::inputFocusChanged()
{
    // Runs when focus is gained and when it is lost. Only the input's name is passed on, so the
    // field has to look up the focus state itself.
    if (QObject *input = sender())
        call("__focusMoved", QLatin1String(whichOf(input)));
}
