/*
 * Gives a triggered popup its surface and passes its open, close, delay, arrow and motion members
 * on to a PopupTrigger made in the constructor. Little state lives here: the surface, its three
 * theme-following members, the shadow, the animation speed and the pointers to the motion and the
 * theme. Theme values are fetched in classBegin; a theme change runs recolour, and followedChanged
 * carries a changed member to the surface and then to its signal. The surface comes later, from
 * makeSurface, so each setter that touches it must also work while there is none.
 */
#include "triggeredpopupbase.h"
#include "outsidedata.h"
#include "popupgeometry.h"
#include "popupsurface.h"
#include "popuptrigger.h"
#include "surfacemotion.h"
#include "themetones.h"

#include <QQmlEngine>

namespace {

// JavaScript has two ways to say "no item", and both count here, so the checks below can answer
// false before they read a property.
bool isNone(const QJSValue &item)
{
    return item.isNull() || item.isUndefined();
}

// The surface defaults of every triggered popup kind, one set per engine.
const ThemeTones::Token tones[] = {
    { "semantic", "backgroundDefault" },
    { "semantic", "borderSubtle" },
    { "popconfirm", "backgroundEnabled" },
};
// Tones and dimensions are looked up by position, so each row must stand in the order of the
// header's Tone and Dimension enums: index 2 here is SpacingSmall.
const char *const dimensions[] = { "borderRadiusMedium", "borderRadiusSmall", "spacingSmall" };

} // namespace

TriggeredPopupBase::TriggeredPopupBase(QObject *parent)
    : AnchoredPopupBase(parent)
    , m_motion(new SurfaceMotion(this))
{
    // Catches a row or enumerator added on one side only. It compares counts, not order, so two
    // swapped rows would still compile.
    static_assert(std::size(tones) == ToneCount && std::size(dimensions) == DimensionCount);
    // The trigger adopts this popup as it is given it; the motion stands at the
    // open pose, which is also the closed pose of no motion, until a chosen
    // motion gives it its closed pose.
    auto *trigger = new PopupTrigger(this);
    trigger->setMotion(m_motion);
    trigger->setPopup(this);
}

TriggeredPopupBase::~TriggeredPopupBase() = default;

// The engine is known from here: the surface members take the theme's values
// before a host's declaration gives its own.
void TriggeredPopupBase::classBegin()
{
    AnchoredPopupBase::classBegin();
    // Fetched before the members attach, since followedColor and followedValue read m_tones and
    // have only an invalid colour or 0 to give without it.
    m_tones = ThemeTones::of(qmlEngine(this), tones, ToneCount, dimensions, DimensionCount);
    if (m_tones)
        connect(m_tones, &ThemeTones::moved, this, &TriggeredPopupBase::recolour);
    m_surfaceColor.attach(this, SurfaceColor);
    m_surfaceBorderColor.attach(this, SurfaceBorderColor);
    m_surfaceRadius.attach(this, SurfaceRadius);
}

void TriggeredPopupBase::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &data)
{
    // isOpen reads isVisible, so its signal goes out on the same change, after the base class has
    // handled it.
    AnchoredPopupBase::itemChange(change, data);
    if (change == QQuickItem::ItemVisibleHasChanged)
        emit isOpenChanged();
}

qreal TriggeredPopupBase::dimension(int index) const
{
    return m_tones ? m_tones->dimension(index) : 0;
}

// NoTone is tested before the theme, so -1 never reaches the tone lookup. With the defaults of
// this class, the border colour has NoTone and comes out transparent, with or without a theme; a
// member that has a tone but no theme gets an invalid colour.
QColor TriggeredPopupBase::followedColor(int index) const
{
    const SurfaceDefaults defaults = surfaceDefaults();
    const int tone = index == SurfaceColor ? defaults.color : defaults.borderColor;
    return tone == NoTone ? QColor(Qt::transparent) : m_tones ? m_tones->tone(tone) : QColor();
}

QVariant TriggeredPopupBase::followedValue(int index) const
{
    if (index == SurfaceRadius)
        return dimension(surfaceDefaults().radius);
    return followedColor(index);
}

// The surface is updated before the signal, so a handler already finds it in step. Without a
// surface only the signal goes out, and makeSurface reads the current values later.
void TriggeredPopupBase::followedChanged(int index)
{
    if (index == SurfaceColor) {
        if (m_surface)
            m_surface->setColor(surfaceColor());
        emit surfaceColorChanged();
    } else if (index == SurfaceBorderColor) {
        if (m_surface)
            m_surface->setBorderColor(surfaceBorderColor());
        emit surfaceBorderColorChanged();
    } else {
        if (m_surface)
            m_surface->setRadius(surfaceRadius());
        emit surfaceRadiusChanged();
    }
}

void TriggeredPopupBase::makeSurface()
{
    // A background from the document or host wins: m_surface then stays null and the surface
    // members only tell their changes.
    if (background())
        return;
    m_surface = new PopupSurface;
    m_surface->setParent(this);
    // Changes made before now reached no surface, so every member is copied over once; from here
    // on the setters keep it in step.
    m_surface->setColor(surfaceColor());
    m_surface->setBorderColor(surfaceBorderColor());
    m_surface->setRadius(surfaceRadius());
    m_surface->setShadow(m_shadow);
    if (m_tones)
        m_surface->setShadowColor(m_tones->foundationColor("colorBlackAlpha6"));
    // Needs m_surface set, as showArrow does nothing without it.
    showArrow();
    setBackground(m_surface);
}

// The arrow's place is made only for a popup that shows one.
void TriggeredPopupBase::showArrow()
{
    if (m_surface)
        m_surface->setArrow(arrow() ? trigger()->arrow() : nullptr);
}

void TriggeredPopupBase::recolour()
{
    m_surfaceColor.follow();
    m_surfaceBorderColor.follow();
    m_surfaceRadius.follow();
    followedMoved();
}

// Sticky: nothing closes it by itself; a click trigger: Escape or a press
// outside both the popup and its anchor; else Escape.
int TriggeredPopupBase::followedClosePolicy(const QString &trigger, bool sticky) const
{
    // Sticky is tested first and so beats the trigger: a sticky "click" popup gets NoAutoClose, a
    // plain "click" one both close flags, and a "hover" one Escape alone. The casts give the
    // branches one common type.
    return sticky ? int(NoAutoClose)
         : trigger == QLatin1String("click") ? int(CloseOnEscape | CloseOnPressOutsideParent)
         : int(CloseOnEscape);
}

// The trigger's members, published as the popup's.
QString TriggeredPopupBase::position() const { return trigger()->position(); }
void TriggeredPopupBase::setPosition(const QString &position) { trigger()->setPosition(position); }
// The property is called trigger in QML, but trigger() in C++ returns the PopupTrigger object,
// hence the other name for the text.
QString TriggeredPopupBase::triggerName() const { return trigger()->trigger(); }
void TriggeredPopupBase::setTriggerName(const QString &name) { trigger()->setTrigger(name); }
int TriggeredPopupBase::opendelay() const { return trigger()->opendelay(); }
void TriggeredPopupBase::setOpendelay(int delay) { trigger()->setOpendelay(delay); }
int TriggeredPopupBase::closedelay() const { return trigger()->closedelay(); }
void TriggeredPopupBase::setClosedelay(int delay) { trigger()->setClosedelay(delay); }
bool TriggeredPopupBase::sticky() const { return trigger()->sticky(); }
void TriggeredPopupBase::setSticky(bool sticky) { trigger()->setSticky(sticky); }
bool TriggeredPopupBase::arrow() const { return trigger()->arrowShown(); }
void TriggeredPopupBase::setArrow(bool shown)
{
    // The trigger takes the new value first, because showArrow reads it back through arrow().
    trigger()->setArrowShown(shown);
    showArrow();
}
QString TriggeredPopupBase::animation() const { return trigger()->animation(); }
void TriggeredPopupBase::setAnimation(const QString &animation) { trigger()->setAnimation(animation); }
bool TriggeredPopupBase::animationSupported() const { return trigger()->animationSupported(); }
int TriggeredPopupBase::animationMs() const { return trigger()->animationMs(); }
QVariant TriggeredPopupBase::closedMotion() const { return trigger()->closedMotion(); }
QObject *TriggeredPopupBase::displacement() const { return trigger()->displacement(); }
QObject *TriggeredPopupBase::flipHorizontal() const { return trigger()->flipHorizontal(); }
QObject *TriggeredPopupBase::flipVertical() const { return trigger()->flipVertical(); }
// Reads that make what they read on first need.
QString TriggeredPopupBase::side() const { return trigger()->side(); }
qreal TriggeredPopupBase::arrowAlong() const { return trigger()->along(); }
bool TriggeredPopupBase::anchorInteractive() const { return trigger()->anchorInteractive(); }
bool TriggeredPopupBase::anchorHasClickSignal() const { return trigger()->anchorHasClick(); }
QQuickItem *TriggeredPopupBase::anchorTriggers() const { return trigger()->item(); }
QObject *TriggeredPopupBase::openTimer() const { return trigger()->openTimer(); }
QObject *TriggeredPopupBase::closeTimer() const { return trigger()->closeTimer(); }

void TriggeredPopupBase::setAnimationSpeed(const QString &speed)
{
    if (m_animationSpeed == speed)
        return;
    m_animationSpeed = speed;
    emit animationSpeedChanged();
}

qreal TriggeredPopupBase::motionProgress() const
{
    return m_motion->progress();
}

// Every write of the progress comes through here (the transitions animate this
// member, the trigger steps it): told without a connection per popup.
void TriggeredPopupBase::setMotionProgress(qreal progress)
{
    // An exact comparison, so a repeated value sends no signal while even the smallest real step
    // does.
    if (m_motion->progress() == progress)
        return;
    m_motion->setProgress(progress);
    emit motionProgressChanged();
}

void TriggeredPopupBase::setShadow(bool shadow)
{
    if (m_shadow == shadow)
        return;
    m_shadow = shadow;
    // The value is kept even without a surface; makeSurface applies it when it makes one.
    if (m_surface)
        m_surface->setShadow(shadow);
    emit shadowChanged();
}

void TriggeredPopupBase::requestOpen()
{
    trigger()->requestOpen();
}

void TriggeredPopupBase::requestClose()
{
    trigger()->requestClose();
}

void TriggeredPopupBase::setOpen()
{
    trigger()->setOpen();
}

void TriggeredPopupBase::setClose()
{
    trigger()->setClose();
}

bool TriggeredPopupBase::interactiveItem(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    // Strict comparison with true makes a missing property count as not set: an item with only
    // enabled: true passes, enabled: 1 fails, and enabled: true with readonly: true fails.
    const QJSValue yes(true);
    return item.property(QStringLiteral("enabled")).strictlyEquals(yes)
           && !item.property(QStringLiteral("disabled")).strictlyEquals(yes)
           && !item.property(QStringLiteral("readonly")).strictlyEquals(yes);
}

bool TriggeredPopupBase::hasClickSignal(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    // Real QObjects go through the trigger's own static check; a plain script object only needs a
    // callable member named clicked.
    if (item.isQObject())
        return PopupTrigger::hasClick(item.toQObject());
    return item.property(QStringLiteral("clicked")).isCallable();
}

bool TriggeredPopupBase::reportsHover(const QJSValue &item) const
{
    if (isNone(item))
        return false;
    if (item.isQObject())
        return PopupTrigger::reportsHover(item.toQObject());
    // The type counts, not the value: a plain object whose hovered is false still reports hover.
    return item.property(QStringLiteral("hovered")).isBool();
}

QString TriggeredPopupBase::toPlacement(const QJSValue &name) const
{
    QString text;
    // Strings skip the reader. When the reader fails, the text is cleared, so nothing half read
    // reaches PopupGeometry, which turns the text into a placement.
    if (name.isString())
        text = name.toString();
    else if (!OutsideData::text(name, &text, qjsEngine(this)))
        text.clear();
    return PopupGeometry::toPlacement(text);
}
