/*
 * Draws a slider with one or two thumbs and turns mouse, keyboard and focus events into values.
 * The value itself lives elsewhere: a single one in the nearest FieldFrame above, a pair in the
 * rangeValue property. moveTo() writes user moves there, and the change signal leads back to
 * readValues(), which refreshes the clamped copies used for drawing and reports to the field.
 * relayout() and the making of QML parts wait for componentComplete(), so properties may be set in
 * any order before it. Colours come from one table per engine, whose signal repaints the rails
 * that use it.
 */
#include "sliderrail.h"
#include "lifetime.h"
#include "enginetable.h"
#include "fieldframe.h"
#include "outsidedata.h"
#include "partdocuments.h"
#include "slidermath.h"
#include "themesingleton.h"

#include "rectanglenodes.h"

#include <QAccessible>
#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QJSValueIterator>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <cmath>
#include <memory>

namespace {

// The rail's sizes: a 14 px thumb on a 4 px rail; marks take 24 px below a
// horizontal rail and 48 px beside a vertical one; an always-shown bubble
// takes 30 px on its side.
constexpr qreal thumbSize = 14;
constexpr qreal railThickness = 4;
constexpr qreal markRoom = 24;
constexpr qreal verticalMarkRoom = 48;
constexpr qreal bubbleRoom = 30;
// Counted from the near edge of the 14 px thumb band, so a label sits 8 px beyond the band's far
// edge: along x on a vertical rail, along y on a horizontal one.
constexpr qreal labelOffset = 22;
constexpr qreal dotSize = 6;

// Tones by state, first that applies: disabled, readonly, active (dragged), hover, enabled.
enum State { Disabled, Readonly, Active, Hover, Enabled, StateCount };
// In the order of State, which indexes it; the words are the endings of the theme's token names.
const char *const stateWords[StateCount] = { "Disabled", "Readonly", "Active", "Hover", "Enabled" };

// One index for all colours: six single tones, then three runs with a slot for each State. Fill
// starts at 6, Handle at 11, HandleBorder at 16 and ToneCount is 21, so Fill + Hover is 9. A new
// single tone belongs before Fill, with its own case in toneName().
enum Tone {
    Rail, RailHover, MarkBackground, MarkBackgroundReached, MarkBorder, MarkBorderReached,
    Fill, Handle = Fill + StateCount, HandleBorder = Handle + StateCount, ToneCount = HandleBorder + StateCount
};

// Turns an index back into the theme's property name: 14 lies in the Handle run, 14 - 11 is 3,
// which gives "handleBackgroundHover".
QByteArray toneName(int tone)
{
    switch (tone) {
    case Rail: return "railBackgroundEnabled";
    case RailHover: return "railBackgroundHover";
    case MarkBackground: return "markBackgroundEnabled";
    case MarkBackgroundReached: return "markBackgroundActive";
    case MarkBorder: return "markBorderEnabled";
    case MarkBorderReached: return "markBorderActive";
    default: break;
    }
    // The highest run is tested first. A border tone is also >= Handle, and there the subtraction
    // would index past the end of stateWords.
    if (tone >= HandleBorder)
        return QByteArray("handleBorder") + stateWords[tone - HandleBorder];
    if (tone >= Handle)
        return QByteArray("handleBackground") + stateWords[tone - Handle];
    return QByteArray("trackBackground") + stateWords[tone - Fill];
}

// Writes a number as a script would, 50 as "50" and 0.5 as "0.5". Keys of a script object have the
// same form, and labels() needs that to find a mark's text.
QString jsText(double value)
{
    return QJSValue(value).toString();
}


// The rail's nodes under a transform node: the software renderer places a
// child added after the first frame from its nearest transform node's state.
// Dots go between the fill and the thumbs.
struct RailNodes : public QSGTransformNode
{
    // The node tree owns these as children; the pointers only serve to reach them again on the
    // next paint.
    QSGInternalRectangleNode *rail = nullptr;
    QSGInternalRectangleNode *fill = nullptr;
    QSGInternalRectangleNode *thumbs[2] = { nullptr, nullptr };
    // Entry i draws the i-th value of labelValues(); updatePaintNode() keeps both lists equally
    // long.
    QList<QSGInternalRectangleNode *> dots;
};

} // namespace

// The slider tokens of one engine, read once and again when a token changes
// (a scheme switch); every rail of the engine repaints from it.
class SliderTable : public QObject
{
    Q_OBJECT

public:
    // The constructor is private, so this is the way to a table. The engine is its QObject parent
    // and takes the table down with it.
    static SliderTable *of(QQmlEngine *engine)
    {
        return EngineTable::of<SliderTable>(engine, [engine] { return new SliderTable(engine); });
    }

    // Indexed by Tone. A token the theme lacks leaves an invalid QColor here.
    QColor tones[ToneCount];

signals:
    void colorsChanged();

private:
    explicit SliderTable(QQmlEngine *engine)
        : QObject(engine)
    {
        m_theme = themeSingleton(engine, "Theme");
        if (!m_theme)
            return;
        const QMetaObject *meta = m_theme->metaObject();
        const QMetaProperty family = meta->property(meta->indexOfProperty("slider"));
        // The theme may swap its whole slider object, and then the properties must be looked up
        // anew. The connection goes through QMetaMethod because the notify signal is only known at
        // run time, so findTokens() has to stay a Q_SLOT under this exact name.
        if (family.hasNotifySignal())
            connect(m_theme, family.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("findTokens()")));
        findTokens();
    }

    Q_SLOT void findTokens()
    {
        // Without this a replaced token object that is still alive would keep calling
        // readColors().
        if (m_tokens)
            disconnect(m_tokens, nullptr, this, nullptr);
        m_tokens = m_theme ? m_theme->property("slider").value<QObject *>() : nullptr;
        if (m_tokens) {
            const QMetaObject *meta = m_tokens->metaObject();
            const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("readColors()"));
            for (int tone = 0; tone < ToneCount; ++tone) {
                m_properties[tone] = meta->property(meta->indexOfProperty(toneName(tone)));
                // A name the object lacks gives an invalid property, which has no notify signal.
                // UniqueConnection covers properties that share one signal: readColors() reads
                // every tone anyway and need run only once for it.
                if (m_properties[tone].hasNotifySignal())
                    connect(m_tokens, m_properties[tone].notifySignal(), this, slot, Qt::UniqueConnection);
            }
        }
        readColors();
    }

    Q_SLOT void readColors()
    {
        bool moved = false;
        for (int tone = 0; tone < ToneCount; ++tone) {
            // m_tokens is tested first, since m_properties can still hold the entries of an object
            // that has gone.
            const QColor value = m_tokens && m_properties[tone].isValid()
                    ? m_properties[tone].read(m_tokens).value<QColor>() : QColor();
            if (value != tones[tone]) {
                tones[tone] = value;
                moved = true;
            }
        }
        // One signal for the whole pass, and none if no colour differs, so a rail is not repainted
        // for nothing.
        if (moved)
            emit colorsChanged();
    }

    // Both are QPointers because the table does not own these objects; once one is destroyed it
    // reads as null.
    QPointer<QObject> m_theme;
    QPointer<QObject> m_tokens;
    QMetaProperty m_properties[ToneCount];
};

SliderRail::SliderRail(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Qt calls updatePaintNode() only for items with this flag.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
#if QT_CONFIG(cursor)
    setCursor(Qt::PointingHandCursor);
#endif
    // A height to start from; relayout() replaces it once the component is complete.
    setHeight(thumbSize);
}

SliderRail::~SliderRail() = default;

void SliderRail::componentComplete()
{
    // Has to come first: isComponentComplete() turns true in it, and until then relayout() and
    // needParts() make nothing. The owner is then found before readValues(), which takes the value
    // from it.
    QQuickItem::componentComplete();
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_table = SliderTable::of(engine);
        connect(m_table, &SliderTable::colorsChanged, this, &SliderRail::colorsMoved);
    }
    findOwner();
    readMarks();
    readValues();
    relayout();
    needParts();
}

// The field that holds the value: the nearest FieldFrame above the rail.
void SliderRail::findOwner()
{
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (auto *field = qobject_cast<FieldFrame *>(item)) {
            m_owner = field;
            break;
        }
    }
    // A horizontal rail copies its parent's width in relayout(), so it must follow each change of
    // it.
    if (parentItem())
        connect(parentItem(), &QQuickItem::widthChanged, this, &SliderRail::relayout);
    if (!m_owner)
        return;
    connect(m_owner, &FieldFrame::valueChanged, this, &SliderRail::readValues);
    connect(m_owner, &FieldFrame::disabledChanged, this, &SliderRail::readOwnerState);
    connect(m_owner, &FieldFrame::labelChanged, this, &SliderRail::readLabel);
    // The connections only tell of later changes; what the field already holds is read once here.
    readOwnerState();
    readLabel();
}

void SliderRail::readOwnerState()
{
    const bool value = m_owner && m_owner->disabled();
    if (value == m_disabled)
        return;
    m_disabled = value;
    // Off as an item first: a rail that holds the focus hands it to its field
    // and takes it back once enabled, and Qt lets no focus item leave the Tab chain.
    setEnabled(!m_disabled);
    setAcceptedMouseButtons(m_disabled ? Qt::NoButton : Qt::LeftButton);
    setAcceptHoverEvents(!m_disabled);
    setActiveFocusOnTab(!m_disabled);
#if QT_CONFIG(cursor)
    if (m_disabled)
        unsetCursor();
    else
        setCursor(m_readonly ? Qt::ArrowCursor : Qt::PointingHandCursor);
#endif
    // Ends both states now, so that the rail does not come back hovered or in mid-drag when it is
    // enabled again.
    if (m_disabled) {
        setHovered(false);
        setDragging(false);
    }
    emit disabledChanged();
    update();
}

// A slider named by its field's label.
void SliderRail::readLabel()
{
    // The last argument has Qt create the attached Accessible object if the rail has none yet.
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (!accessible)
        return;
    accessible->setRole(QAccessible::Slider);
    accessible->setName(m_owner ? m_owner->label() : QString());
}

void SliderRail::colorsMoved()
{
    update();
}

// ---- Members ----

// A host may handle the change by removing the slider: what is gone goes no further.
#define SLIDER_SETTER(Type, name, member, signal, after) \
    void SliderRail::name(Type value)                      \
    {                                                      \
        if (member == value)                               \
            return;                                        \
        member = value;                                    \
        const QPointer<SliderRail> self(this);             \
        emit signal();                                     \
        if (!Lifetime::held(self))                         \
            return;                                        \
        after;                                             \
    }

// A bound that is no finite number is ignored: the last good one stays.
void SliderRail::setMin(qreal value)
{
    if (m_min == value || !std::isfinite(value))
        return;
    m_min = value;
    emit scaleChanged();
    readMarks();
    readValues();
}

void SliderRail::setMax(qreal value)
{
    if (m_max == value || !std::isfinite(value))
        return;
    m_max = value;
    emit scaleChanged();
    // Marks and values both depend on the bounds. With max going from 100 to 50, marks above 50
    // drop out and a value of 80 is shown and reported as 50, while the field keeps its 80 until
    // something writes it.
    readMarks();
    readValues();
}

// The last argument is what follows from the property. Step and snapToMarks matter only to the
// next move, so nothing runs; whatever alters the size calls relayout(), and whatever can call for
// a label or bubble calls needParts(). The inner parentheses keep a comma expression one macro
// argument.
SLIDER_SETTER(qreal, setStep, m_step, stepChanged, (void)0)
SLIDER_SETTER(bool, setRange, m_range, rangeChanged, (readValues(), needParts()))
SLIDER_SETTER(const QString &, setActiveThumb, m_activeThumb, activeThumbChanged, (needParts(), update()))
SLIDER_SETTER(bool, setSnapToMarks, m_snapToMarks, snapToMarksChanged, (void)0)
SLIDER_SETTER(bool, setHideMarks, m_hideMarks, hideMarksChanged, (relayout(), needParts()))
SLIDER_SETTER(const QString &, setShowTooltip, m_showTooltip, showTooltipChanged, (relayout(), needParts()))
SLIDER_SETTER(const QString &, setTooltipPlacement, m_tooltipPlacement, tooltipPlacementChanged, relayout())
SLIDER_SETTER(bool, setVertical, m_vertical, verticalChanged, relayout())
SLIDER_SETTER(qreal, setLength, m_length, lengthChanged, relayout())
SLIDER_SETTER(bool, setReverse, m_reverse, reverseChanged, geometryMoved())
SLIDER_SETTER(bool, setHideTrackFill, m_hideTrackFill, hideTrackFillChanged, update())

#undef SLIDER_SETTER

void SliderRail::setReadonly(bool value)
{
    if (m_readonly == value)
        return;
    m_readonly = value;
#if QT_CONFIG(cursor)
    // A disabled rail has had its cursor unset; readOwnerState() picks the right one when it is
    // enabled.
    if (!m_disabled)
        setCursor(m_readonly ? Qt::ArrowCursor : Qt::PointingHandCursor);
#endif
    // A drag the rail would refuse now ends, as a disabled rail's does.
    if (m_readonly) {
        setKeepMouseGrab(false);
        setDragging(false);
    }
    emit readonlyChanged();
    update();
}

// Stored as given, without clamping. Readers pass it through SliderMath::range, where a broken
// list stands for the whole scale.
void SliderRail::setRangeValue(const QVariant &value)
{
    // A var notifies equal writes too; so does this, as the document did.
    m_rangeValue = value;
    emit rangeValueChanged();
    readValues();
}

void SliderRail::setMarks(const QVariant &value)
{
    m_marks = value;
    emit marksChanged();
    readMarks();
}

// The marks as a table of key to label text. A host's record is read through
// OutsideData (one level, bounded, getters guarded), never by Qt's conversion of
// a script value, which walks it whole; a list or any other value has no marks.
QVariant SliderRail::markTable() const
{
    // A value that is no script value, such as a QVariantMap set from C++, is passed on as it is.
    if (m_marks.metaType() != QMetaType::fromType<QJSValue>())
        return m_marks;
    const QJSValue given = m_marks.value<QJSValue>();
    QQmlEngine *engine = qmlEngine(this);
    // Arrays, functions, dates and wrapped objects are script objects too, so each kind is ruled
    // out by name until only a plain record is left.
    if (!engine || !given.isObject() || given.isArray() || given.isCallable() || given.isDate()
        || given.isRegExp() || given.isQObject() || given.isVariant())
        return QVariant();
    const QJSValue copy = OutsideData::plain(given, 1, engine);
    if (!copy.isObject())
        return QVariant();
    QVariantMap table;
    QJSValueIterator it(copy);
    while (it.hasNext()) {
        it.next();
        const QJSValue text = it.value();
        // A null or undefined text keeps its key with an empty variant: the mark stays on the rail
        // and labels() writes the number itself.
        table.insert(it.name(), text.isNull() || text.isUndefined() ? QVariant()
                                                                    : QVariant(OutsideData::textOr(text, QString(), engine)));
    }
    return table;
}

void SliderRail::readMarks()
{
    const QList<double> values = SliderMath::markValues(markTable(), m_min, m_max);
    const bool moved = values != m_markValues;
    m_markValues = values;
    if (moved)
        emit markValuesChanged();
    // Runs even if no position moved: new texts under the same keys still need the labelsChanged
    // that relayout() emits.
    if (isComponentComplete()) {
        relayout();
        needParts();
    }
}

QVariantList SliderRail::markValueList() const
{
    QVariantList list;
    for (double v : m_markValues)
        list.append(v);
    return list;
}

// The clamped values, from the field's value and the range list.
void SliderRail::readValues()
{
    // Without a field the value counts as 0 and is clamped like any other, so a scale from 10 to
    // 20 shows 10.
    const double current = SliderMath::clamp(m_owner ? m_owner->value() : QVariant(0), m_min, m_max);
    const QPair<double, double> ends = SliderMath::range(m_rangeValue, m_min, m_max);
    if (current != m_current || ends.first != m_lo || ends.second != m_hi) {
        m_current = current;
        m_lo = ends.first;
        m_hi = ends.second;
        emit valuesChanged();
    }
    // Also needed when the values are the same, as a changed bound moves the thumb: 50 lies
    // halfway on 0 to 100 but at a quarter on 0 to 200.
    geometryMoved();
    report();
}

QString SliderRail::firstText() const
{
    return jsText(m_range ? m_lo : m_current);
}

QString SliderRail::secondText() const
{
    return jsText(m_hi);
}

QVariant SliderRail::getValue() const
{
    // Worked out from the sources, not from m_current, so the result is right even before
    // readValues() has caught up with a change.
    if (!m_range)
        return SliderMath::clamp(m_owner ? m_owner->value() : QVariant(0), m_min, m_max);
    const QPair<double, double> ends = SliderMath::range(m_rangeValue, m_min, m_max);
    QJSEngine *engine = qmlEngine(this);
    // A QVariantMap sorts its keys and would put max before min, so it only stands in where there
    // is no engine to make an object.
    if (!engine)
        return QVariantMap { { QStringLiteral("min"), ends.first }, { QStringLiteral("max"), ends.second } };
    // An object in this key order: min, then max.
    QJSValue object = engine->newObject();
    object.setProperty(QStringLiteral("min"), ends.first);
    object.setProperty(QStringLiteral("max"), ends.second);
    return QVariant::fromValue(object);
}

// The payload of the field's changed signal: { value: 40 } for one thumb, { min: 20, max: 60 } for
// a range.
QVariant SliderRail::detail() const
{
    if (m_range)
        return getValue();
    const double value = getValue().toDouble();
    QJSEngine *engine = qmlEngine(this);
    if (!engine)
        return QVariantMap { { QStringLiteral("value"), value } };
    QJSValue object = engine->newObject();
    object.setProperty(QStringLiteral("value"), value);
    return QVariant::fromValue(object);
}

// Every change after the field is ready, once per distinct detail.
void SliderRail::report()
{
    const double first = m_range ? m_lo : m_current;
    const double second = m_range ? m_hi : 0;
    // The mode is compared as well, because a single 0 and the range [0, 0] both come down to the
    // pair 0, 0.
    if (m_range == m_lastRange && first == m_last[0] && second == m_last[1])
        return;
    // Stored before the signal, so a handler that sets the value again is compared with the new
    // state. It is stored for a field that is not ready too, so starting values are not reported
    // later.
    m_lastRange = m_range;
    m_last[0] = first;
    m_last[1] = second;
    if (m_owner && m_owner->ready())
        emit m_owner->changed(detail());
}

// ---- Geometry ----

qreal SliderRail::room() const
{
    // Only a bubble that is always there gets space; one that comes with hovering must not shift
    // the layout.
    return m_showTooltip == QLatin1String("always") ? bubbleRoom : 0;
}

// Along the rail, from its start to its end.
qreal SliderRail::extent() const
{
    // The travel of a thumb's centre, not the size of the item: a rail 214 px wide has 200 px. A
    // vertical item is made 14 px taller than m_length, so there the length is the travel.
    return m_vertical ? qMax<qreal>(0, m_length) : qMax<qreal>(0, width() - thumbSize);
}

// The top of the 14 px band the thumbs run in.
qreal SliderRail::lineTop() const
{
    // Only a bubble on top pushes the band down, by 30 px if always shown. With "bottom" the band
    // stays at 0 and the room lies under it.
    return !m_vertical && m_tooltipPlacement == QLatin1String("top") ? room() : 0;
}

QRectF SliderRail::band() const
{
    return m_vertical ? QRectF(0, 0, thumbSize, height()) : QRectF(0, lineTop(), width(), thumbSize);
}

// Pixels from the start of the rail to the thumb's centre. On a 0 to 100 scale with 200 px of
// travel, 25 gives 7 + 50 = 57, or 157 reversed. For a vertical rail this counts from the bottom
// up, and callers subtract it from the height.
double SliderRail::position(double value) const
{
    double f = SliderMath::fraction(value, m_min, m_max);
    if (m_reverse)
        f = 1 - f;
    return thumbSize / 2 + f * extent();
}

QRectF SliderRail::thumbRect(double value) const
{
    const double at = position(value);
    // With a height of 214 and a centre at 57 the top edge is 214 - 57 - 7 = 150.
    return m_vertical ? QRectF(0, height() - at - thumbSize / 2, thumbSize, thumbSize)
                      : QRectF(at - thumbSize / 2, lineTop(), thumbSize, thumbSize);
}

// The inverse of position(): with 200 px of travel on 0 to 100, x = 107 gives (107 - 7) / 200 =
// 0.5, hence 50. The result is not snapped; moveTo() does that.
double SliderRail::valueAt(const QPointF &point) const
{
    const double along = m_vertical ? height() - point.y() : point.x();
    const double length = extent();
    // The bounds hold a drag beyond either end at that end. A rail with no travel would divide by
    // zero, so it counts as the start, which is max when reversed.
    double f = length > 0 ? qBound(0.0, (along - thumbSize / 2) / length, 1.0) : 0;
    if (m_reverse)
        f = 1 - f;
    return m_min + f * (m_max - m_min);
}

// Qt asks this for hits, so a press or hover on the marks or in the bubble's room misses the rail.
bool SliderRail::contains(const QPointF &point) const
{
    return band().contains(point);
}

void SliderRail::relayout()
{
    if (!isComponentComplete())
        return;
    const bool marksShown = !m_hideMarks && !m_markValues.isEmpty();
    if (m_vertical) {
        // A length of 200 gives an item of 14 by 214 px, or 62 by 214 with marks.
        setSize(QSizeF(thumbSize + (marksShown ? verticalMarkRoom : 0), m_length + thumbSize));
    } else {
        const bool stacked = m_tooltipPlacement == QLatin1String("top") || m_tooltipPlacement == QLatin1String("bottom");
        // The bubble's room adds height only if it lies above or below: with marks and an
        // always-shown bubble on top it is 14 + 24 + 30 = 68 px.
        setSize(QSizeF(parentItem() ? parentItem()->width() : width(),
                       thumbSize + (marksShown ? markRoom : 0) + (stacked ? room() : 0)));
    }
    // After setSize(), because a vertical rail passes on its new width.
    writeOwnerWidth();
    geometryMoved();
    emit labelsChanged();
}

void SliderRail::geometryMoved()
{
    emit thumbsChanged();
    update();
}

// A vertical field is as wide as its rail; a horizontal one prefers 240 px.
// A preferred width the host wrote wins.
void SliderRail::writeOwnerWidth()
{
    if (!m_owner)
        return;
    const qreal wanted = m_vertical ? width() : 240;
    const qreal now = m_owner->preferredWidth();
    // m_writtenPreferredWidth is the rail's own last write. If the field now holds another number,
    // someone else set it: after a write of 240, a host's 300 survives later layouts.
    if (m_writtenPreferredWidth >= 0 && now != m_writtenPreferredWidth)
        return;
    // Noted before the write, so that a relayout() set off by it finds the rail's own number and
    // not a seeming foreign one.
    m_writtenPreferredWidth = wanted;
    if (now != wanted)
        m_owner->setPreferredWidth(wanted);
}

QVariantList SliderRail::labels() const
{
    QVariantList list;
    if (m_hideMarks)
        return list;
    const QVariantMap marks = markTable().toMap();
    // Marks at 25 and 50 on a 0 to 100 scale give four labels, as 0 and 100 are added; without a
    // text of their own those show their number.
    const QList<double> values = SliderMath::labelValues(m_markValues, m_min, m_max);
    for (double v : values) {
        const QString key = jsText(v);
        const QVariant text = marks.value(key);
        const double at = position(v);
        list.append(QVariantMap {
            { QStringLiteral("value"), v },
            { QStringLiteral("text"), text.isValid() && !text.isNull() ? text.toString() : key },
            { QStringLiteral("x"), m_vertical ? labelOffset : at },
            { QStringLiteral("y"), m_vertical ? height() - at : lineTop() + labelOffset },
        });
    }
    return list;
}

// ---- Parts made on first need ----

bool SliderRail::bubbleShown(Thumb which) const
{
    // Comes before the disabled test, so an always-shown bubble stays on a disabled rail. A word
    // other than "always" or "default" shows none.
    if (m_showTooltip == QLatin1String("always"))
        return true;
    if (m_showTooltip != QLatin1String("default") || m_disabled)
        return false;
    // In a range only the active thumb has a bubble on hover; any thumb but High is matched with
    // "min".
    const bool active = !m_range || m_activeThumb == QLatin1String(which == High ? "max" : "min");
    return active && (m_hovered || m_dragging);
}

void SliderRail::needParts()
{
    // Sent before the completeness test and whether or not a part is made, since this call also
    // has to announce that a bubble should hide.
    emit bubblesChanged();
    if (!isComponentComplete())
        return;
    // Each part is made once and kept. If makePart() fails the pointer stays null, and the next
    // call tries again.
    if (!m_labels && !m_hideMarks && !m_markValues.isEmpty())
        m_labels = makePart(LabelsPart, {});
    for (int i = 0; i < 2; ++i) {
        if (!m_bubbles[i] && (i == 0 ? firstBubble() : secondBubble()))
            m_bubbles[i] = makePart(BubblePart, { { QStringLiteral("second"), i == 1 } });
    }
}

QQuickItem *SliderRail::makePart(Part part, const QVariantMap &properties)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(PartDocuments::source(this, part)));
    QVariantMap initial = properties;
    // Given as an initial property, so the part's bindings can read the rail from their first
    // evaluation.
    initial.insert(QStringLiteral("rail"), QVariant::fromValue(this));
    QObject *object = component.createWithInitialProperties(initial, qmlContext(this));
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qWarning("KySlider: %s", qPrintable(component.errorString()));
        // The document may have loaded but not be an item; then the object is still ours to free.
        // After a failed load this deletes null, which does nothing.
        delete object;
        return nullptr;
    }
    // The visual parent puts the part on the rail, the QObject parent destroys it with the rail.
    item->setParentItem(this);
    item->setParent(this);
    return item;
}

// ---- Input ----

void SliderRail::setHovered(bool value)
{
    if (m_hovered == value)
        return;
    m_hovered = value;
    emit hoveredChanged();
    needParts();
    update();
}

void SliderRail::setDragging(bool value)
{
    if (m_dragging == value)
        return;
    m_dragging = value;
    emit draggingChanged();
    needParts();
    update();
}

SliderRail::Thumb SliderRail::keyThumb() const
{
    if (!m_range)
        return Single;
    // Any word but "max", the empty one included, means the low thumb.
    return m_activeThumb == QLatin1String("max") ? High : Low;
}

// Moves a thumb to `target` as a user would: snapped (unless `exact`), and never
// past the other thumb. Written like a document assigns, so a host's binding gives way.
void SliderRail::moveTo(Thumb which, double target, bool exact)
{
    // Keys, presses and drags all change the value through here, so this one test covers them and
    // the callers may leave it out.
    if (m_disabled || m_readonly)
        return;
    const double v = exact ? SliderMath::clamp(target, m_min, m_max)
                           : SliderMath::snap(target, m_min, m_max, m_step, m_markValues, m_snapToMarks);
    if (!m_range) {
        if (m_owner)
            QQmlProperty(m_owner, QStringLiteral("value")).write(v);
        return;
    }
    const QPair<double, double> ends = SliderMath::range(m_rangeValue, m_min, m_max);
    QQmlProperty(this, QStringLiteral("activeThumb")).write(which == Low ? QStringLiteral("min") : QStringLiteral("max"));
    // The moved end stops at the other one: with [20, 60], a low thumb pulled to 75 gives [60,
    // 60]. The write runs setRangeValue(), and so readValues() and report().
    const QVariantList list = which == Low ? QVariantList { qMin(v, ends.second), ends.second }
                                           : QVariantList { ends.first, qMax(v, ends.first) };
    QQmlProperty(this, QStringLiteral("rangeValue")).write(QVariant(list));
}

void SliderRail::stepBy(int direction, int count)
{
    const Thumb which = keyThumb();
    const double from = which == High ? m_hi : which == Low ? m_lo : m_current;
    // A move that lands on a bound is kept there, off the grid or not.
    const double to = SliderMath::stepFrom(from, m_min, m_max, m_step, m_markValues, m_snapToMarks, direction, count);
    // On 0 to 10 with step 3 a move from 9 stops at 10. Snapping would put it back on 9, and the
    // keys could never reach the end.
    moveTo(which, to, to == m_min || to == m_max);
}

void SliderRail::keyPressEvent(QKeyEvent *event)
{
    // Arrows go by value, not by direction on screen: Right and Up raise it on a vertical or
    // reversed rail too. Handled keys are accepted even if moveTo() refuses the move, so they do
    // not travel on to a parent.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        stepBy(-1, 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        stepBy(1, 1);
        break;
    case Qt::Key_PageDown:
        stepBy(-1, 10);
        break;
    case Qt::Key_PageUp:
        stepBy(1, 10);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        moveTo(keyThumb(), event->key() == Qt::Key_Home ? m_min : m_max, true);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // Both thumbs are Tab stops: Tab goes from the low thumb to the high one,
        // Shift+Tab back, before the focus leaves the slider.
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        // True while there is a thumb left to go to: Tab with the low one active, or Shift+Tab
        // with the high one. The break then accepts the key, which keeps the focus here.
        if (m_range && (m_activeThumb == QLatin1String("max")) == back) {
            QQmlProperty(this, QStringLiteral("activeThumb")).write(back ? QStringLiteral("min") : QStringLiteral("max"));
            break;
        }
        // An ignored Tab goes on to Qt, which moves the focus to the next item.
        event->ignore();
        return;
    }
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void SliderRail::mousePressEvent(QMouseEvent *event)
{
    if (m_disabled) {
        event->ignore();
        return;
    }
    // Before the readonly test, so a click focuses a readonly rail as well.
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
    if (m_readonly)
        return;
    const double v = valueAt(event->position());
    // The nearer thumb is taken, the low one on a tie. The last test is for thumbs that lie
    // together: with both at 50 and a press at 70 the distances are equal, and the low thumb could
    // not pass the high one, so the range would never open.
    if (m_range)
        m_dragged = std::abs(v - m_lo) <= std::abs(v - m_hi) && !(v > m_hi) ? Low : High;
    else
        m_dragged = Single;
    // Keeps a Flickable around the slider from taking over the drag.
    setKeepMouseGrab(true);
    setDragging(true);
    moveTo(m_dragged, v);
}

void SliderRail::mouseMoveEvent(QMouseEvent *event)
{
    // False after a press on a readonly rail and once a drag was ended by a state change. The
    // thumb is the one chosen at the press, even where the other is nearer now.
    if (m_dragging)
        moveTo(m_dragged, valueAt(event->position()));
}

void SliderRail::mouseReleaseEvent(QMouseEvent *)
{
    setKeepMouseGrab(false);
    setDragging(false);
}

// If another item takes the grab no release arrives, so the drag has to end here.
void SliderRail::mouseUngrabEvent()
{
    setKeepMouseGrab(false);
    setDragging(false);
}

void SliderRail::hoverEnterEvent(QHoverEvent *)
{
    setHovered(true);
}

void SliderRail::hoverMoveEvent(QHoverEvent *event)
{
    setHovered(contains(event->position()));
}

void SliderRail::hoverLeaveEvent(QHoverEvent *)
{
    setHovered(false);
}

void SliderRail::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    // Tab arrives at the low thumb, Shift+Tab at the high one.
    if (m_range && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        QQmlProperty(this, QStringLiteral("activeThumb"))
                .write(event->reason() == Qt::TabFocusReason ? QStringLiteral("min") : QStringLiteral("max"));
    }
    m_focused = true;
    update();
}

void SliderRail::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    m_focused = false;
    update();
}

// ---- Drawing ----

QSGNode *SliderRail::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // Qt calls this in the scene graph's sync step with the GUI thread held, which is why it may
    // read the item's members and the shared table.
    if (!m_table)
        return old;
    auto *nodes = static_cast<RailNodes *>(old);
    if (!nodes) {
        nodes = new RailNodes;
        nodes->rail = RectangleNodes::create(this);
        nodes->fill = RectangleNodes::create(this);
        nodes->thumbs[0] = RectangleNodes::create(this);
        nodes->thumbs[1] = RectangleNodes::create(this);
        nodes->appendChildNode(nodes->rail);
        nodes->appendChildNode(nodes->fill);
        nodes->appendChildNode(nodes->thumbs[0]);
        nodes->appendChildNode(nodes->thumbs[1]);
    }
    const QColor *tones = m_table->tones;
    const int state = m_disabled ? Disabled : m_readonly ? Readonly : m_dragging ? Active : m_hovered ? Hover : Enabled;
    const qreal length = extent();
    const qreal top = lineTop();
    const qreal inset = (thumbSize - railThickness) / 2;

    RectangleNodes::paint(nodes->rail, m_vertical ? QRectF(inset, thumbSize / 2, railThickness, length)
                                  : QRectF(thumbSize / 2, top + inset, length, railThickness),
          m_hovered ? tones[RailHover] : tones[Rail], Qt::transparent, 0, railThickness / 2);

    // Both ends as offsets along the travel, 0 to extent(). Reversed, with 25 on 0 to 100 and 200
    // px, from is 200 and to is 150, so the fill starts at the smaller one and is 50 px long.
    const qreal from = position(m_range ? m_lo : m_min) - thumbSize / 2;
    const qreal to = position(m_range ? m_hi : m_current) - thumbSize / 2;
    // Never shorter than its round ends, which the thumb covers: a rounded
    // node first laid out shorter keeps a cut end once it grows (Qt 6.4).
    const qreal span = qMax<qreal>(railThickness, std::abs(to - from));
    RectangleNodes::paint(nodes->fill, m_vertical ? QRectF(inset, thumbSize / 2 + length - qMax(from, to), railThickness, span)
                                  : QRectF(thumbSize / 2 + qMin(from, to), top + inset, span, railThickness),
          m_hideTrackFill ? QColor(Qt::transparent) : tones[Fill + state], Qt::transparent, 0, railThickness / 2);

    const QList<double> dots = m_hideMarks ? QList<double>()
                                           : SliderMath::labelValues(m_markValues, m_min, m_max);
    // Deleting a QSGNode also takes it out of its parent, so the tree needs no further call.
    while (nodes->dots.size() > dots.size())
        delete nodes->dots.takeLast();
    while (nodes->dots.size() < dots.size()) {
        QSGInternalRectangleNode *dot = RectangleNodes::create(this);
        nodes->insertChildNodeBefore(dot, nodes->thumbs[0]);
        nodes->dots.append(dot);
    }
    for (int i = 0; i < dots.size(); ++i) {
        const double v = dots[i];
        const bool reached = m_range ? v >= m_lo && v <= m_hi : v <= m_current;
        const QPointF centre = thumbRect(v).center();
        RectangleNodes::paint(nodes->dots[i], QRectF(centre - QPointF(dotSize / 2, dotSize / 2), QSizeF(dotSize, dotSize)),
              tones[reached ? MarkBackgroundReached : MarkBackground], tones[reached ? MarkBorderReached : MarkBorder],
              1, dotSize / 2);
    }

    for (int i = 0; i < 2; ++i) {
        const bool shown = i == 0 || m_range;
        const Thumb which = !m_range ? Single : i == 0 ? Low : High;
        const bool active = !m_range || m_activeThumb == QLatin1String(which == High ? "max" : "min");
        // Keyboard focus gives the active thumb the border of a dragged one, while its background
        // keeps to the rail's state.
        const int borderState = m_disabled ? Disabled : m_readonly ? Readonly
                : m_dragging || (m_focused && active) ? Active : m_hovered ? Hover : Enabled;
        // The second thumb of a single slider keeps its node but gets an empty, transparent
        // rectangle, so turning range on or off never rebuilds the tree.
        RectangleNodes::paint(nodes->thumbs[i], shown ? (i == 0 ? firstThumb() : secondThumb()) : QRectF(),
              shown ? tones[Handle + state] : QColor(Qt::transparent),
              shown ? tones[HandleBorder + borderState] : QColor(Qt::transparent), 2, thumbSize / 2);
    }
    return nodes;
}

#include "sliderrail.moc"
