#include "datebox.h"

#include "followmember.h"
#include "iconbase.h"
#include "nativetext.h"
#include "objectgone.h"
#include "popupdriver.h"
#include "themesingleton.h"

#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QStyleHints>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <cmath>

namespace {

// The family's disabled text token carries a suffix, and its invalid border is the input's.
const NamedTone dateTones[] = {
    { FieldTones::Disabled, FieldTones::Text, "datepicker", "dateTimePickerInputFieldTextDisabled4" },
    { FieldTones::Invalid, FieldTones::Border, "input", "formFieldBorderInvaild" },
    { 0, 0, nullptr, nullptr },
};

const TextFamily dateFamily = { "datepicker",
                                "dateTimePickerInputField",
                                "Focus",
                                "dateTimePickerFocusoutline",
                                QAccessible::EditableText,
                                nullptr,
                                dateTones,
                                "dateTimePickerInputPlaceholderTextEnabled" };

// The date library's test of a record, for numbers: a month of the year and a
// day of it. A month between whole numbers has no length, so no day fits it.
bool existingDay(double year, double month, double day)
{
    static const int lengths[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (!(month >= 1 && month <= 12 && day >= 1))
        return false;
    const bool leap = (std::fmod(year, 4) == 0 && std::fmod(year, 100) != 0) || std::fmod(year, 400) == 0;
    if (month == 2 && leap)
        return day <= 29;
    return month == std::floor(month) && day <= lengths[int(month) - 1];
}

void prepareInput(QQuickTextInput *input, const char *name, QObject *filter)
{
    input->setObjectName(QLatin1String(name));
    input->installEventFilter(filter);
}

} // namespace

DateBox::DateBox(QQuickItem *parent)
    : TextBox(dateFamily, parent)
{
    m_start.input = m_editor;
    prepareInput(m_editor, "startInput", this);
}

KY_TEXT_BOX_SETTER(DateBox, setMode, m_mode, const QString &, modeChanged, )
KY_TEXT_BOX_SETTER(DateBox, setFormat, m_format, const QString &, formatChanged, updateDisplayPlaceholder())
KY_TEXT_BOX_SETTER(DateBox, setYear, m_year, const QString &, yearChanged, )
KY_TEXT_BOX_SETTER(DateBox, setMonth, m_month, const QString &, monthChanged, )
KY_TEXT_BOX_SETTER(DateBox, setDay, m_day, const QString &, dayChanged, )
KY_TEXT_BOX_SETTER(DateBox, setHour, m_hour, const QString &, hourChanged, )
KY_TEXT_BOX_SETTER(DateBox, setMinute, m_minute, const QString &, minuteChanged, )
KY_TEXT_BOX_SETTER(DateBox, setSecond, m_second, const QString &, secondChanged, )
KY_TEXT_BOX_SETTER(DateBox, setDateNames, m_dateNames, const QString &, dateNamesChanged, )
KY_TEXT_BOX_SETTER(DateBox, setMondayStart, m_mondayStart, bool, mondayStartChanged, )
KY_TEXT_BOX_SETTER(DateBox, setHideWeekend, m_hideWeekend, bool, hideWeekendChanged, )
KY_TEXT_BOX_SETTER(DateBox, setActive, m_active, const QString &, activeChanged, )

// As a script property: the record itself is kept, and every write notifies.
#define KY_DATE_RECORD_SETTER(name, member, signal) \
    void DateBox::name(const QJSValue &value)       \
    {                                               \
        member = value;                             \
        emit signal();                              \
    }

KY_DATE_RECORD_SETTER(setDatetime, m_datetime, datetimeChanged)
KY_DATE_RECORD_SETTER(setRangestart, m_rangestart, rangestartChanged)
KY_DATE_RECORD_SETTER(setRangeend, m_rangeend, rangeendChanged)

#undef KY_DATE_RECORD_SETTER

void DateBox::setVariant(const QString &value)
{
    if (m_variant == value)
        return;
    const bool wasRange = isRange();
    m_variant = value;
    emit variantChanged();
    updateDisplayPlaceholder();
    if (wasRange != isRange()) {
        emit isRangeChanged();
        if (isComplete())
            rangeMoved();
    }
}

// The inputs show the field's texts whenever those move; typing moves only the input.
void DateBox::setStartText(const QString &value)
{
    if (m_start.text == value)
        return;
    m_start.text = value;
    emit startTextChanged();
    if (isComplete()) {
        if (m_editor->text() != value)
            m_editor->setText(value);
        updateShowClear();
    }
}

void DateBox::setEndText(const QString &value)
{
    if (m_end.text == value)
        return;
    m_end.text = value;
    emit endTextChanged();
    if (isComplete()) {
        if (m_end.input && m_end.input->text() != value)
            m_end.input->setText(value);
        updateShowClear();
    }
}

void DateBox::setPopup(QObject *value)
{
    if (m_popup == value)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = value;
    if (m_popup)
        connect(m_popup, SIGNAL(visibleChanged()), this, SLOT(popupVisibleChanged()));
    emit popupChanged();
    popupVisibleChanged();
}

void DateBox::popupVisibleChanged()
{
    const bool open = m_popup && m_popup->property("visible").toBool();
    if (open == m_open)
        return;
    m_open = open;
    emit openChanged();
    updateState();
}

void DateBox::openCalendar()
{
    if (!isComplete() || ownerDisabled() || readonly() || m_open)
        return;
    if (!m_popup)
        makePart(PopupPart, this);
    // The popup's own opening rule, which its template's open() passes by.
    auto *popup = qobject_cast<QQuickPopup *>(m_popup);
    if (popup && PopupDriver::mayOpen(popup))
        popup->open();
}

void DateBox::closeCalendar()
{
    if (auto *popup = qobject_cast<QQuickPopup *>(m_popup))
        popup->close();
}

// The date part of `format` is the text before its first space; the time
// template the text after its last space, or "hh:mm:ss" when it has no colon.
void DateBox::updateDisplayPlaceholder()
{
    QString hint = placeholder();
    if (hint.isEmpty() && m_variant == QLatin1String("datetime")) {
        hint = m_format;
    } else if (hint.isEmpty() && m_variant == QLatin1String("time")) {
        hint = !m_format.contains(QLatin1Char(':')) ? QStringLiteral("hh:mm:ss")
                                                      : m_format.mid(m_format.lastIndexOf(QLatin1Char(' ')) + 1);
    } else if (hint.isEmpty()) {
        hint = m_format.left(m_format.indexOf(QLatin1Char(' ')));
    }
    if (hint == m_displayPlaceholder)
        return;
    m_displayPlaceholder = hint;
    emit displayPlaceholderChanged();
    syncHints();
}

// The calendar icon: the theme's calendar picture at the field's icon size,
// selectable while the field takes input, and a tap or Enter on it opens or
// closes the calendar through the field. Made natively, it costs no document
// and no binding per field; the clear icon goes before it.
void DateBox::makeCalendarIcon()
{
    QQmlEngine *engine = qmlEngine(this);
    if (m_calendarIcon || !engine || !owner())
        return;
    auto *icon = new IconBase;
    static_cast<QQmlParserStatus *>(icon)->classBegin();
    QQmlEngine::setContextForObject(icon, qmlContext(this));
    icon->setParent(this);
    icon->setObjectName(QStringLiteral("calendarIcon"));
    m_calendarIcon = icon;
    m_icons = themeSingleton(engine, "Icons");
    followMember(m_icons, "datepickerCalendar", this, "syncIconSource()");
    if (QObject *theme = tones() ? tones()->theme() : nullptr)
        followMember(theme, "semantic", this, "followSemantic()");
    connect(icon, &IconBase::selected, this, &DateBox::iconSelected);
    followSemantic();
    syncIconSource();
    sizeMoved();
    addTrailing(icon);
    static_cast<QQmlParserStatus *>(icon)->componentComplete();
}

void DateBox::syncIconSource()
{
    if (!m_calendarIcon)
        return;
    const QUrl source = m_icons ? m_icons->property("datepickerCalendar").toUrl() : QUrl();
    // The icon asks the registry itself whether the glyph is coloured artwork.
    m_calendarIcon->setSource(source);
}

void DateBox::followSemantic()
{
    disconnect(m_iconDefaultConnection);
    QObject *theme = tones() ? tones()->theme() : nullptr;
    m_semantic = theme ? theme->property("semantic").value<QObject *>() : nullptr;
    m_iconDefaultConnection = followMember(m_semantic, "iconDefault", this, "syncIcon()");
    syncIcon();
}

// Disabled, the icon takes the family's disabled text tone; else the theme's icon colour.
void DateBox::syncIcon()
{
    if (!m_calendarIcon)
        return;
    const bool disabled = ownerDisabled();
    m_calendarIcon->setSelectable(!disabled && !readonly());
    const QColor color = disabled ? tone(FieldTones::Disabled, FieldTones::Text)
                                  : (m_semantic ? m_semantic->property("iconDefault").value<QColor>() : QColor());
    m_calendarIcon->setColor(color);
}

void DateBox::sizeMoved()
{
    if (m_calendarIcon && owner())
        m_calendarIcon->setSize(owner()->iconSize());
}

void DateBox::iconSelected()
{
    // The field's public methods, here and below, by name: a field's own version
    // wins, as for DateField's. A signal to the document instead costs an instance
    // a handler (5,000 instructions, 0.8 % of bench_datepicker's creation); the date
    // suites fail on a rename.
    if (FieldFrame *field = owner())
        QMetaObject::invokeMethod(field, m_open ? "closeCalendar" : "openCalendar");
}

// The start input completes with its text and its hint in: it lays its text out once.
void DateBox::beforeEditorComplete()
{
    makeCalendarIcon();
    updateDisplayPlaceholder();
    m_editor->setText(m_start.text);
    connect(m_editor, &QQuickTextInput::preeditTextChanged, this, &DateBox::syncHintShown);
    connect(m_editor, &QQuickTextInput::fontChanged, this, &DateBox::syncLook);
    connect(this, &TextBox::colorsChanged, this, &DateBox::syncLook);
    connect(this, &TextBox::colorsChanged, this, &DateBox::syncIcon);
    updateShowClear();
    syncHints();
}

void DateBox::editorTextMoved()
{
    syncHintShown();
}

void DateBox::focusMoved(bool)
{
    inputFocusMoved(m_start);
}

void DateBox::endFocusChanged()
{
    updateState();
    inputFocusMoved(m_end);
}

// A focused input names itself `active`, tells the field and opens the calendar;
// one that lost the focus commits its text first. A field torn down with its
// focus scope hears nothing more.
void DateBox::inputFocusMoved(const Input &input)
{
    if (!owner() || ObjectGone::gone(owner()))
        return;
    if (input.input->hasActiveFocus()) {
        setActive(whichOf(input));
        announceFocus(true);
        openCalendar();
    } else {
        commit(input);
        announceFocus(false);
    }
}

QString DateBox::whichOf(const Input &input) const
{
    return &input == &m_end ? QStringLiteral("end") : QStringLiteral("start");
}

// Enter commits the input's text; the date picker submits no form.
void DateBox::editorAccepted()
{
    commit(m_start);
}

void DateBox::endAccepted()
{
    commit(m_end);
}

bool DateBox::focusShown() const
{
    return m_editor->hasActiveFocus() || (m_end.input && m_end.input->hasActiveFocus()) || m_open;
}

void DateBox::rulesMoved()
{
    syncIcon();
    if (m_end.input)
        syncFlags(m_end.input);
    updateShowClear();
}

void DateBox::afterEditorComplete()
{
    applyInitialDate();
}

// The initial strings, read once: a number each, today's date for a time of
// day, and nothing at all unless they give an existing date. The field applies
// the record; nothing is announced yet. A range takes it as its start, so text,
// `rangestart` and validity agree.
void DateBox::applyInitialDate()
{
    const bool time = m_variant == QLatin1String("time");
    FieldFrame *field = owner();
    QQmlEngine *engine = qmlEngine(this);
    if ((m_year.isEmpty() && !(time && !m_hour.isEmpty())) || !field || !engine)
        return;
    // As the script's Number(): "" and "0" give the fallback.
    const auto whole = [](const QString &text, double fallback) {
        const double n = QJSValue(text).toNumber();
        return n != 0 && !std::isnan(n) ? n : fallback;
    };
    const QDate today = QDate::currentDate();
    const double year = whole(m_year, today.year());
    const double month = whole(m_month, time ? today.month() : 1);
    const double day = whole(m_day, time ? today.day() : 1);
    if (!existingDay(year, month, day))
        return;
    QJSValue record = engine->newObject();
    record.setProperty(QStringLiteral("year"), year);
    record.setProperty(QStringLiteral("month"), month);
    record.setProperty(QStringLiteral("day"), day);
    record.setProperty(QStringLiteral("hour"), whole(m_hour, 0));
    record.setProperty(QStringLiteral("minute"), whole(m_minute, 0));
    record.setProperty(QStringLiteral("second"), whole(m_second, 0));
    if (isRange()) {
        QMetaObject::invokeMethod(field, "applyRange", Q_ARG(QVariant, QVariant::fromValue(record)),
                                  Q_ARG(QVariant, QVariant::fromValue(QJSValue(QJSValue::NullValue))));
    } else {
        QMetaObject::invokeMethod(field, "applyDate", Q_ARG(QVariant, QVariant::fromValue(record)));
    }
}

// Enabled and read-only as the field is; a disabled input keeps no I-beam. The
// start input is the text box's own.
void DateBox::syncFlags(QQuickTextInput *input)
{
    const bool disabled = ownerDisabled();
    input->setEnabled(!disabled);
    input->setReadOnly(readonly());
    input->setCursor(disabled ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void DateBox::updateShowClear()
{
    const bool show = !ownerDisabled() && !readonly() && (!m_start.text.isEmpty() || !m_end.text.isEmpty());
    if (show == m_showClear)
        return;
    m_showClear = show;
    emit showClearChanged();
    makeParts();
}

// The clear icon the first time there is something to clear; the end input and
// the arrow the first time the field is a range.
void DateBox::makeParts()
{
    if (!isComplete() || !owner())
        return;
    // The text box asks for parts when `placeholder` moves.
    updateDisplayPlaceholder();
    if (isRange() && !m_end.input)
        makeEndInput();
    if (!m_clearIcon && m_showClear)
        m_clearIcon = makePart(ClearPart, this);
}

// Tab goes from the start input to the end input, then to the icons.
void DateBox::makeEndInput()
{
    auto *input = new QQuickTextInput;
    static_cast<QQmlParserStatus *>(input)->classBegin();
    prepareInput(input, "endInput", this);
    input->setParent(this);
    input->setParentItem(this);
    input->stackAfter(m_editor);
    input->setVAlign(QQuickTextInput::AlignVCenter);
    input->setClip(true);
    input->setSelectByMouse(true);
    input->setActiveFocusOnTab(true);
    m_end.input = input;
    syncFlags(input);
    syncLook();
    input->setText(m_end.text);
    m_arrow = makePart(RangeArrowPart, this);
    if (m_arrow)
        m_arrow->stackAfter(input);
    layout();
    syncHints();
    static_cast<QQmlParserStatus *>(input)->componentComplete();
    connect(input, &QQuickItem::activeFocusChanged, this, &DateBox::endFocusChanged);
    connect(input, &QQuickTextInput::accepted, this, &DateBox::endAccepted);
    connect(input, &QQuickTextInput::textChanged, this, &DateBox::syncHintShown);
    connect(input, &QQuickTextInput::preeditTextChanged, this, &DateBox::syncHintShown);
    emit endInputChanged();
}

// The end input and the arrow show while the field is a range.
void DateBox::rangeMoved()
{
    makeParts();
    if (m_end.input)
        m_end.input->setVisible(isRange());
    if (m_arrow)
        m_arrow->setVisible(isRange());
    syncHints();
    layout();
}

// The end input follows the start input's font and colours; the hints follow their input's font.
void DateBox::syncLook()
{
    if (m_end.input) {
        m_end.input->setFont(m_editor->font());
        m_end.input->setColor(m_editor->color());
        m_end.input->setSelectionColor(m_editor->selectionColor());
        m_end.input->setSelectedTextColor(m_editor->selectedTextColor());
    }
    const QColor hint = tones() ? tones()->hint : QColor();
    for (Input *input : { &m_start, &m_end }) {
        if (input->hint) {
            input->hint->setFont(input->input->font());
            input->hint->setColor(hint);
        }
    }
}

// A hint fills its input and is made with the first text it shows: "Start date"
// and "End date" in a range, else the field's own.
void DateBox::syncHints()
{
    if (!isComplete() || !owner())
        return;
    const QString startHint = isRange() ? QStringLiteral("Start date") : m_displayPlaceholder;
    const QString endHint = QStringLiteral("End date");
    for (Input *input : { &m_start, &m_end }) {
        if (!input->input)
            continue;
        const QString &text = input == &m_start ? startHint : endHint;
        if (!input->hint && text.isEmpty())
            continue;
        const bool made = !input->hint;
        if (made) {
            input->hint = NativeText::begin(input->input);
            input->hint->setObjectName(QStringLiteral("placeholder"));
            input->hint->setVAlign(QQuickText::AlignVCenter);
            input->hint->setElideMode(QQuickText::ElideRight);
            input->hint->setFont(input->input->font());
            input->hint->setColor(tones() ? tones()->hint : QColor());
            input->hint->setSize(input->input->size());
        }
        input->hint->setText(text);
        if (made)
            static_cast<QQmlParserStatus *>(input->hint)->componentComplete();
    }
    syncHintShown();
}

void DateBox::syncHintShown()
{
    for (Input *input : { &m_start, &m_end }) {
        if (input->hint)
            input->hint->setVisible(input->input->text().isEmpty() && input->input->preeditText().isEmpty());
    }
}

// A range lays out the start input up to the arrow in the middle, the end input
// from after it to the trailing icons, and the icons at the right; otherwise the
// text box's row serves. The inputs span the box's height and their hints fill them.
void DateBox::layoutParts()
{
    if (!isRange() || !m_end.input) {
        TextBox::layoutParts();
    } else {
        const qreal padding = owner()->sidePadding();
        const qreal gap = owner()->contentGap();
        QList<QQuickItem *> icons;
        qreal iconsWidth = 0;
        const QList<QQuickItem *> children = childItems();
        for (QQuickItem *child : children) {
            if (child == m_editor || child == m_end.input || child == m_arrow)
                continue;
            if (QQuickItemPrivate::get(child)->explicitVisible && child->width() > 0 && child->height() > 0) {
                iconsWidth += (icons.isEmpty() ? 0 : gap) + child->width();
                icons.append(child);
            }
        }
        qreal x = width() - padding - iconsWidth;
        const qreal inputsEnd = icons.isEmpty() ? x : x - gap;
        for (QQuickItem *icon : std::as_const(icons)) {
            icon->setPosition(QPointF(x, (height() - icon->height()) / 2));
            x += icon->width() + gap;
        }
        const qreal arrowWidth = m_arrow ? m_arrow->width() : 0;
        const qreal middle = (width() - arrowWidth) / 2;
        if (m_arrow)
            m_arrow->setPosition(QPointF(middle, (height() - m_arrow->height()) / 2));
        m_editor->setPosition(QPointF(padding, 0));
        m_editor->setSize(QSizeF(qMax<qreal>(0, middle - gap - padding), height()));
        const qreal endX = middle + arrowWidth + gap;
        m_end.input->setPosition(QPointF(endX, 0));
        m_end.input->setSize(QSizeF(qMax<qreal>(0, inputsEnd - endX), height()));
    }
    for (Input *input : { &m_start, &m_end }) {
        if (input->hint)
            input->hint->setSize(input->input->size());
    }
}

DateBox::Input *DateBox::inputOf(const QObject *object)
{
    if (object == m_editor)
        return &m_start;
    return m_end.input && object == m_end.input ? &m_end : nullptr;
}

// The field's `commit(which, text)`, which parses and applies the input's text.
// Only a text the user changed: the one shown was made from the stored record,
// and read back it need not give that record (a two-digit year, a format with
// no seconds or one changed since, a time of day in a date).
void DateBox::commit(const Input &input)
{
    if (input.input->text() == input.text)
        return;
    if (FieldFrame *field = owner())
        QMetaObject::invokeMethod(field, "commit", Q_ARG(QVariant, whichOf(input)), Q_ARG(QVariant, input.input->text()));
}

// Escape closes an open calendar and goes no further; with nothing to close it
// goes on to the layer the field is in. A tap on an input (a press and release
// that did not drag) opens the calendar. The input handles both as well.
bool DateBox::eventFilter(QObject *watched, QEvent *event)
{
    Input *input = inputOf(watched);
    if (!input)
        return TextBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_open) {
            closeCalendar();
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        input->pressed = mouse->button() == Qt::LeftButton;
        input->pressedAt = mouse->scenePosition();
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool tap = input->pressed && mouse->button() == Qt::LeftButton
                && (mouse->scenePosition() - input->pressedAt).manhattanLength()
                        < QGuiApplication::styleHints()->startDragDistance();
        input->pressed = false;
        // A tap opens a calendar that Escape closed while the input kept the focus.
        if (tap && !ownerDisabled() && !readonly()) {
            setActive(whichOf(*input));
            openCalendar();
        }
        break;
    }
    default:
        break;
    }
    return false;
}
