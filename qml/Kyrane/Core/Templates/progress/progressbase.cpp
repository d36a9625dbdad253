/*
 * Draws progress bars and rings as native Qt Quick items, with colours, font and motion setting
 * taken from one table per QML engine. A setter stores its value and notifies; once the component
 * is complete it also updates the drawn items, mainly through refresh(), which pushes size,
 * colour, text and visibility into them. A theme change reaches the table through notify signals,
 * and its moved() signal leads to the same refresh(). Rarer visuals (segments, runner, glyph,
 * inverse label) come from QML documents through makePart() at first need and are then kept.
 */
#include "progressbase.h"
#include "partdocuments.h"

#include "arcitem.h"
#include "enginetable.h"
#include "nativetext.h"
#include "themesingleton.h"
#include "tokenread.h"

#include <QHash>
#include <QMetaProperty>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <cmath>
#include <memory>

namespace {

// Indexes toneSources and the table's tones, m_sources and m_properties alike, so a new tone needs
// its row in toneSources at the same position, before ToneCount, which sizes all four arrays.
enum Tone {
    BarTrack, BarFill, BarFillError, BarFillComplete, BarLabel,
    RingTrack, RingArc, RingArcError, RingArcComplete, RingNumber,
    ToneCount
};

// Where a tone is found: `family` names a property of the Theme object that holds another object,
// and `token` names the colour property on that object.
struct ToneSource
{
    const char *family;
    const char *token;
};

const ToneSource toneSources[ToneCount] = {
    { "progress", "lineInitialInnerBackgroundEnabled" },
    { "progress", "lineInprogressBarBackgroundEnabled" },
    { "progress", "lineErrorBarBackgroundEnabled" },
    { "progress", "lineCompletedBarBackgroundEnabled" },
    { "semantic", "textDefault" },
    { "progressCircular", "progressCircluarInitialInnerBackgroundEnabled" },
    { "progressCircular", "progressCircluarInprogressBorderEnabled" },
    { "progressCircular", "progressCircluarErrorBorderEnabled" },
    { "progressCircular", "progressCircluarCompleteBorderEnabled" },
    { "progressCircular", "progressCircluarInitialInnerTextEnabled" },
};

// The Theme properties whose change makes the table hook up again. Each family used in toneSources
// has to be here too, or a replaced family object would go unnoticed.
const char *const families[] = { "progress", "progressCircular", "semantic" };

// Turns whatever QML wrote into 0 to 100: 130 gives 100, -5 gives 0, and a string, undefined or
// NaN gives 0. NaN passes isNumber(), hence its own test.
qreal clampPercent(const QJSValue &percent)
{
    if (!percent.isNumber())
        return 0;
    const double value = percent.toNumber();
    if (std::isnan(value))
        return 0;
    return std::min(100.0, std::max(0.0, value));
}

QString percentText(qreal value)
{
    // Math.round: halves go up.
    return QString::number(std::floor(value + 0.5)) + QLatin1Char('%');
}

} // namespace

// The progress tokens, font and motion switch of one engine, read once and
// again when the theme moves (a scheme switch); every bar and ring of the
// engine repaints from it.
class ProgressTable : public QObject
{
    Q_OBJECT

public:
    // The constructor is private, so the lambda made here, inside the class, is what lets
    // EngineTable create the table.
    static ProgressTable *of(QQmlEngine *engine)
    {
        return EngineTable::of<ProgressTable>(engine, [engine] { return new ProgressTable(engine); });
    }

    // Indexed by Tone. Without a Theme object these stay invalid colours and the font family stays
    // empty.
    QColor tones[ToneCount];
    QString fontFamily;
    // Used as it stands when there is no Foundation object. It is read once in the constructor
    // and, unlike the tones, does not follow later changes.
    qreal padding = 8;
    bool reducedMotion = false;

    // Both "complete" and "success" give the completed colour here; any other status but "error"
    // gives the in-progress one.
    QColor fill(const QString &status) const
    {
        return status == QLatin1String("error") ? tones[BarFillError]
             : status == QLatin1String("complete") || status == QLatin1String("success") ? tones[BarFillComplete]
             : tones[BarFill];
    }

    // Expects the result of RingBase::ringStatus(), which has already turned every status but
    // "error" and "complete" into "default".
    QColor arc(const QString &ringStatus) const
    {
        return ringStatus == QLatin1String("error") ? tones[RingArcError]
             : ringStatus == QLatin1String("complete") ? tones[RingArcComplete]
             : tones[RingArc];
    }

    // One component per private document and engine.
    QQmlComponent *component(const QString &url)
    {
        // A reference into the hash: a url asked for the first time inserts a null entry, which
        // the next lines fill. The table is the component's parent and so deletes it.
        QQmlComponent *&slot = m_components[url];
        if (!slot)
            slot = new QQmlComponent(m_engine, QUrl(url), this);
        return slot;
    }

signals:
    void moved();

private:
    // The engine is the parent, so the table goes with it and the raw m_engine pointer needs no
    // guard.
    explicit ProgressTable(QQmlEngine *engine)
        : QObject(engine), m_engine(engine)
    {
        QObject *foundation = themeSingleton(engine, "Foundation");
        if (foundation)
            padding = foundation->property("spacingXsmall").toReal();
        m_theme = themeSingleton(engine, "Theme");
        if (!m_theme)
            return;
        const QMetaObject *meta = m_theme->metaObject();
        // The theme's properties are known only by name, so signals and slots are joined through
        // their meta methods. The names in these strings must match the slots hook() and read(); a
        // renamed slot would still compile but no longer connect.
        const QMetaMethod rehook = metaObject()->method(metaObject()->indexOfSlot("hook()"));
        const QMetaMethod reread = metaObject()->method(metaObject()->indexOfSlot("read()"));
        // A family change may put a different object in the property, so the token connections
        // have to be remade, not just the values read again.
        for (const char *family : families) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(family));
            if (property.hasNotifySignal())
                connect(m_theme, property.notifySignal(), this, rehook);
        }
        // These two are plain values on the theme itself, so reading again is enough.
        for (const char *name : { "fontFamily", "reducedMotion" }) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            if (property.hasNotifySignal())
                connect(m_theme, property.notifySignal(), this, reread);
        }
        // Ends in read(), so the values are there before the first bar or ring uses the table.
        hook();
    }

    // The families' objects, and a connection to every token read.
    Q_SLOT void hook()
    {
        // The old connections go first: a family that stayed the same would otherwise be connected
        // twice, and one that was replaced would still trigger reads.
        for (const QMetaObject::Connection &connection : std::as_const(m_tokenConnections))
            disconnect(connection);
        m_tokenConnections.clear();
        const QMetaMethod reread = metaObject()->method(metaObject()->indexOfSlot("read()"));
        for (int tone = 0; tone < ToneCount; ++tone) {
            QObject *family = m_theme ? m_theme->property(toneSources[tone].family).value<QObject *>() : nullptr;
            m_sources[tone] = family;
            // Cleared before the null check, so a missing family leaves no property of an earlier
            // object behind. An unknown token name gives an invalid property, which has no notify
            // signal and is not connected.
            m_properties[tone] = QMetaProperty();
            if (!family)
                continue;
            const QMetaObject *meta = family->metaObject();
            m_properties[tone] = meta->property(meta->indexOfProperty(toneSources[tone].token));
            if (m_properties[tone].hasNotifySignal())
                m_tokenConnections.append(connect(family, m_properties[tone].notifySignal(), this, reread));
        }
        read();
    }

    Q_SLOT void read()
    {
        // m_sources, m_properties and tones are parallel arrays in Tone order. Bars and rings
        // repaint only when this call returns true.
        if (readTokenTones(m_sources, m_properties, tones, ToneCount, m_theme, fontFamily, reducedMotion))
            emit moved();
    }

    QQmlEngine *m_engine;
    QPointer<QObject> m_theme;
    QPointer<QObject> m_sources[ToneCount];
    QMetaProperty m_properties[ToneCount];
    QList<QMetaObject::Connection> m_tokenConnections;
    QHash<QString, QQmlComponent *> m_components;
};

ProgressBase::ProgressBase(QQuickItem *parent)
    : QQuickItem(parent), m_percent(0)
{
}

ProgressBase::~ProgressBase() = default;

// Keeps the raw value for `percent` and announces each write, even of an equal one; everything
// after works on the clamped value. Writing 150 over 100 emits percentChanged() and stops there,
// since the value is still 100.
void ProgressBase::setPercent(const QJSValue &percent)
{
    m_percent = percent;
    emit percentChanged();
    const qreal value = clampPercent(percent);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
    // Until completion there are no child items to update; componentComplete() draws the value
    // then set, without emitting changed().
    if (!isComponentComplete())
        return;
    refresh();
    updateAccessibleName();
    emit changed(m_value);
}

void ProgressBase::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
    if (isComponentComplete())
        refresh();
}

void ProgressBase::setIndeterminate(bool indeterminate)
{
    if (indeterminate == m_indeterminate)
        return;
    m_indeterminate = indeterminate;
    emit indeterminateChanged();
    if (!isComponentComplete())
        return;
    // Makes the runner before refresh() hides the ordinary fill or arc in its favour.
    indeterminateSet();
    refresh();
    updateAccessibleName();
}

// Unwritten, the segment reads as an empty list, as a declared `[]` would.
QJSValue ProgressBase::segment() const
{
    if (m_segment.isUndefined()) {
        if (QQmlEngine *engine = qmlEngine(this))
            return engine->newArray();
    }
    return m_segment;
}

// Arrays are not compared, so each write notifies. The part is made by segmentSet() when the list
// first has entries.
void ProgressBase::setSegment(const QJSValue &segment)
{
    m_segment = segment;
    emit segmentChanged();
    if (isComponentComplete())
        segmentSet();
}

void ProgressBase::setParts(const QJSValue &parts)
{
    m_parts = parts;
    // Only whether there are parts matters to the drawing here, so going from two parts to three
    // notifies without a refresh, while going from none to one hides the fill or arc. A value that
    // is no array counts as none.
    const bool has = parts.isArray() && parts.property(QStringLiteral("length")).toInt() > 0;
    emit partsChanged();
    if (has == m_hasParts)
        return;
    m_hasParts = has;
    if (isComponentComplete())
        refresh();
}

// The order matters: the table comes first because build() and makePart() read it, build()
// precedes the optional parts because a bar parents them to its track, and refresh() comes last to
// bring everything up to date.
void ProgressBase::componentComplete()
{
    QQuickItem::componentComplete();
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_table = ProgressTable::of(engine);
        connect(m_table, &ProgressTable::moved, this, &ProgressBase::refresh);
    }
    // Creates the attached object if QML did not; updateAccessibleName() only looks it up, so this
    // has to run before it.
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (accessible)
        accessible->setRole(QAccessible::ProgressBar);
    updateAccessibleName();
    build();
    if (m_indeterminate)
        indeterminateSet();
    segmentSet();
    refresh();
}

void ProgressBase::updateAccessibleName()
{
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, false));
    if (accessible)
        accessible->setName(m_indeterminate ? QStringLiteral("Loading") : percentText(m_value));
}

// Creates a part from its QML document, owned by and drawn in `parent`. Returns null without a
// table or when creation fails; the caller's pointer then stays null, so the next call tries
// again.
QQuickItem *ProgressBase::makePart(Part part, QQuickItem *parent, const QVariantMap &properties)
{
    if (!m_table)
        return nullptr;
    QQmlComponent *component = m_table->component(PartDocuments::source(this, part));
    QObject *object = component->beginCreate(qmlContext(this));
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        qWarning("Progress: %s", qPrintable(component->errorString()));
        return nullptr;
    }
    // Properties and parents are set between beginCreate() and completeCreate(), so the part's
    // bindings already find its bar or ring when they are first evaluated.
    component->setInitialProperties(item, properties);
    item->setParent(parent);
    item->setParentItem(parent);
    component->completeCreate();
    return item;
}

namespace {

// Undefined and a zero-length array are empty; any other value, null included, is not.
bool emptyList(const QJSValue &segment)
{
    return segment.isUndefined() || (segment.isArray() && segment.property(QStringLiteral("length")).toInt() == 0);
}

} // namespace

BarBase::BarBase(QQuickItem *parent)
    : ProgressBase(parent)
{
    setImplicitSize(240, 20);
}

void BarBase::setValuePosition(const QString &position)
{
    if (position == m_valuePosition)
        return;
    m_valuePosition = position;
    emit valuePositionChanged();
    if (isComponentComplete())
        place();
}

void BarBase::setHidePercent(bool hide)
{
    if (hide == m_hidePercent)
        return;
    m_hidePercent = hide;
    emit hidePercentChanged();
    if (isComponentComplete())
        place();
}

qreal BarBase::fillWidth() const
{
    return width() * value() / 100;
}

void BarBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ProgressBase::geometryChange(newGeometry, oldGeometry);
    // Emitted before completion too, since fillWidth() depends on the width alone and the value,
    // not on the child items.
    if (newGeometry.width() != oldGeometry.width())
        emit fillWidthChanged();
    if (isComponentComplete() && newGeometry.size() != oldGeometry.size())
        refresh();
}

// The track clips, so the fill and the parts placed in it stay inside its rectangle. The label is
// given the bar itself, not the track, so it is outside that clip.
void BarBase::build()
{
    m_track = new QQuickRectangle(this);
    m_track->setClip(true);
    m_fill = new QQuickRectangle(m_track);
    m_fill->setObjectName(QStringLiteral("progress-fill"));
    m_label = NativeText::begin(this, QStringLiteral("progress-label"));
    m_label->setText(percentText(value()));
    if (m_table) {
        m_label->setColor(m_table->tones[BarLabel]);
        NativeText::setFont(m_label, m_table->fontFamily, 12);
    }
    NativeText::complete(m_label);
}

void BarBase::refresh()
{
    // QQuickItem already counts as complete while componentComplete() is still on its way to
    // build(), so a change in between can arrive here with no items yet.
    if (!m_track)
        return;
    const qreal w = width();
    const qreal h = height();
    m_track->setSize(QSizeF(w, h));
    m_track->setRadius(h / 2);
    m_fill->setVisible(!indeterminate() && !hasParts());
    m_fill->setSize(QSizeF(fillWidth(), h));
    m_fill->setRadius(h / 2);
    if (m_table) {
        m_track->setColor(m_table->tones[BarTrack]);
        m_fill->setColor(m_table->fill(status()));
        m_label->setColor(m_table->tones[BarLabel]);
        NativeText::setFont(m_label, m_table->fontFamily, 12);
    }
    // The text and font must be set before place(), which measures the label's implicit width.
    m_label->setText(percentText(value()));
    emit fillWidthChanged();
    place();
}

// The "progress-" positions sit in the fill, and fall back to its left end while it is short.
void BarBase::place()
{
    if (!m_label)
        return;
    const qreal pad = m_table ? m_table->padding : 8;
    const qreal w = m_label->implicitWidth();
    const qreal fill = fillWidth();
    const bool narrow = fill <= 50;
    // Centred unless a known name says otherwise. With a width of 240, a label of 30 and padding
    // 8: "right" gives 202, and at 50 percent (fill 120) "progress-center" gives 45 and
    // "progress-right" 82. At 20 percent the fill is 48, so both fall back to 8.
    qreal x = (width() - w) / 2;
    if (m_valuePosition == QLatin1String("left") || m_valuePosition == QLatin1String("progress-left"))
        x = pad;
    else if (m_valuePosition == QLatin1String("right"))
        x = width() - w - pad;
    else if (m_valuePosition == QLatin1String("progress-center"))
        x = narrow ? pad : (fill - w) / 2;
    else if (m_valuePosition == QLatin1String("progress-right"))
        x = narrow ? pad : fill - w - pad;
    // The inverse label is needed once the fill's right edge passes the label's left edge: a
    // centred label of 30 in a bar of 240 starts at 105, so above 43.75 percent.
    const bool shown = !m_hidePercent && !indeterminate();
    m_label->setVisible(shown);
    m_label->setPosition(QPointF(x, (height() - m_label->height()) / 2));
    // The label again in the inverse colour, over the fill: made the first time the two meet.
    if (shown && fill > x && !m_inverse)
        m_inverse = makePart(BarInverseLabelPart, this,
                             { { QStringLiteral("bar"), QVariant::fromValue<QObject *>(this) },
                               { QStringLiteral("label"), QVariant::fromValue<QObject *>(m_label) } });
}

// Made once and kept, even if the list becomes empty again; as a child of the track it is clipped
// with the fill.
void BarBase::segmentSet()
{
    if (!m_segments && !emptyList(segment()))
        m_segments = makePart(BarSegmentsPart, m_track,
                              { { QStringLiteral("bar"), QVariant::fromValue<QObject *>(this) } });
}

void BarBase::indeterminateSet()
{
    if (indeterminate() && !m_runner)
        m_runner = makePart(BarRunnerPart, m_track,
                            { { QStringLiteral("bar"), QVariant::fromValue<QObject *>(this) } });
}

RingBase::RingBase(QQuickItem *parent)
    : ProgressBase(parent)
{
    setImplicitSize(diameter(), diameter());
}

void RingBase::setSize(const QString &size)
{
    if (size == m_size)
        return;
    m_size = size;
    setImplicitSize(diameter(), diameter());
    emit sizeChanged();
    if (isComponentComplete())
        refresh();
}

void RingBase::setHideText(bool hide)
{
    if (hide == m_hideText)
        return;
    m_hideText = hide;
    emit hideTextChanged();
    if (isComponentComplete())
        refresh();
}

// Any name but "small" and "large" gives the middle size. This sets only the implicit size; the
// arc is drawn to the item's actual width and height.
int RingBase::diameter() const
{
    return m_size == QLatin1String("small") ? 56 : m_size == QLatin1String("large") ? 128 : 92;
}

// Follows the named size, not the actual width, so a ring stretched by its host keeps its font
// size.
int RingBase::numberHeight() const
{
    return m_size == QLatin1String("small") ? 12 : m_size == QLatin1String("large") ? 30 : 20;
}

QString RingBase::ringStatus() const
{
    const QString given = status();
    return given == QLatin1String("error") || given == QLatin1String("complete") ? given
                                                                                : QStringLiteral("default");
}

// The counterpart of the number's visibility in refresh(): both need the text allowed and a known
// progress, but the number needs the "default" status and the glyph any other, so the two never
// show together.
bool RingBase::glyphShown() const
{
    return !m_hideText && !indeterminate() && ringStatus() != QLatin1String("default");
}

void RingBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ProgressBase::geometryChange(newGeometry, oldGeometry);
    if (isComponentComplete() && newGeometry.size() != oldGeometry.size())
        refresh();
}

void RingBase::build()
{
    m_arc = new ArcItem;
    // The arc is made in C++, so the calls the QML engine would make are made by hand, through
    // QQmlParserStatus because QQuickItem declares them protected. The refresh() in between gives
    // the arc its size, colours and sweep before it completes.
    static_cast<QQmlParserStatus *>(m_arc)->classBegin();
    m_arc->setObjectName(QStringLiteral("progress-fill"));
    m_arc->setParent(this);
    m_arc->setParentItem(this);
    m_number = NativeText::begin(this, QStringLiteral("progress-number"));
    m_number->setText(percentText(value()));
    if (m_table) {
        m_number->setColor(m_table->tones[RingNumber]);
        NativeText::setFont(m_number, m_table->fontFamily, numberHeight());
    }
    NativeText::complete(m_number);
    refresh();
    static_cast<QQmlParserStatus *>(m_arc)->componentComplete();
}

void RingBase::refresh()
{
    if (!m_arc)
        return;
    m_arc->setSize(QSizeF(width(), height()));
    m_arc->setStroke(stroke());
    m_arc->setRadius(arcRadius());
    if (m_table) {
        m_arc->setTrackColor(m_table->tones[RingTrack]);
        // Eases to a new value, like a Behavior.
        m_arc->setEasing(m_table->reducedMotion ? 0 : 500);
        // Made transparent rather than hidden, because the same item also draws the track, which
        // stays visible.
        m_arc->setColor(indeterminate() || hasParts() ? QColor(Qt::transparent) : m_table->arc(ringStatus()));
        setNumberColor(m_table->tones[RingNumber]);
        NativeText::setFont(m_number, m_table->fontFamily, numberHeight());
    }
    // Percent to degrees: 25 becomes 90, and 100 the full 360.
    m_arc->setSweep(value() * 3.6);
    m_number->setText(percentText(value()));
    m_number->setVisible(!m_hideText && !indeterminate() && ringStatus() == QLatin1String("default"));
    place();
    checkGlyph();
}

// The number eases to a new colour (a scheme switch) over 0.3 s; the
// animation is made the first time the colour changes.
void RingBase::setNumberColor(const QColor &colour)
{
    // While the colour eases, the number's current colour is an in-between one, so the comparison
    // is with the end value; otherwise each refresh() during the ease would restart it. As build()
    // sets the colour beforehand, the first refresh() returns here without animating.
    const bool easing = m_numberEase && m_numberEase->state() == QAbstractAnimation::Running;
    if (easing ? m_numberEase->endValue().value<QColor>() == colour : m_number->color() == colour)
        return;
    if (m_table->reducedMotion) {
        // A running ease would overwrite the colour set next.
        if (m_numberEase)
            m_numberEase->stop();
        m_number->setColor(colour);
        return;
    }
    if (!m_numberEase) {
        m_numberEase = new QPropertyAnimation(m_number, "color", this);
        m_numberEase->setDuration(300);
    }
    m_numberEase->stop();
    // Starts from the colour now on screen, so a change in mid-ease goes on from there without a
    // jump.
    m_numberEase->setStartValue(m_number->color());
    m_numberEase->setEndValue(colour);
    m_numberEase->start();
}

// Centred as anchors would (an odd whole width takes the extra half pixel on the left).
void RingBase::place()
{
    // In a ring 92 wide, a number 24 wide goes to 46 - 12 = 34, and one 25 wide to 46 - 13 = 33
    // instead of 33.5.
    const qreal w = m_number->width();
    const qreal h = m_number->height();
    m_number->setPosition(QPointF(width() / 2 - (int(std::floor(w)) % 2 == 1 ? w + 1 : w) / 2,
                                  height() / 2 - (int(std::floor(h)) % 2 == 1 ? h + 1 : h) / 2));
}

// glyphShown() is computed from several properties and has no setter, so refresh() ends here to
// compare it with the last result and notify only when it flips.
void RingBase::checkGlyph()
{
    const bool shown = glyphShown();
    if (shown != m_glyphWas) {
        m_glyphWas = shown;
        emit glyphShownChanged();
    }
    if (shown && !m_glyph)
        m_glyph = makePart(RingGlyphPart, this,
                           { { QStringLiteral("ring"), QVariant::fromValue<QObject *>(this) } });
}

// Made once, like a bar's, but placed in the ring itself, which has no clipping track.
void RingBase::segmentSet()
{
    if (!m_segments && !emptyList(segment()))
        m_segments = makePart(RingSegmentsPart, this,
                              { { QStringLiteral("ring"), QVariant::fromValue<QObject *>(this) } });
}

void RingBase::indeterminateSet()
{
    if (indeterminate() && !m_runner)
        m_runner = makePart(RingRunnerPart, this,
                            { { QStringLiteral("ring"), QVariant::fromValue<QObject *>(this) } });
}

#include "progressbase.moc"
