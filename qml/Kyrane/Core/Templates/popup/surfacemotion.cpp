/*
 * Turns a start pose, an end pose and one progress number into the pose a surface shows now. Each
 * setter, and the two calls that place or redirect the surface, stores its input, emits its own
 * signals and then recalculates the current pose, which is written nowhere else. Pose input is
 * read field by field over a neutral default, so a partial record is enough.
 */
#include "surfacemotion.h"
#include "outsidedata.h"

#include <QEasingCurve>
#include <QJSValue>
#include <QQmlEngine>
#include <cmath>

namespace {

// Indexed by Field, like the signal table in update(): a new or moved field must change in the
// enum, the Pose defaults and both tables together.
const char *const fieldNames[SurfaceMotion::FieldCount] = {
    "opacity", "scale", "x", "y", "rx", "ry", "rotation", "reveal",
};

} // namespace

SurfaceMotion::SurfaceMotion(QObject *parent)
    : QObject(parent)
{
}

SurfaceMotion::Pose SurfaceMotion::toPose(const QVariant &value)
{
    // A QML object can arrive still wrapped as a QJSValue, which has to be unwrapped before it can
    // be read as a map.
    const QVariantMap map = value.metaType() == QMetaType::fromType<QJSValue>()
                          ? value.value<QJSValue>().toVariant().toMap()
                          : value.toMap();
    Pose pose;
    for (int i = 0; i < FieldCount; ++i) {
        const auto it = map.constFind(QLatin1String(fieldNames[i]));
        if (it != map.constEnd() && it->isValid())
            pose.field[i] = it->toReal();
    }
    return pose;
}

// Only a record gives fields; a field that is no number is a neutral one.
SurfaceMotion::Pose SurfaceMotion::toPose(const QJSValue &value) const
{
    Pose pose;
    // Without an engine, as for an object that QML did not create, the result is the neutral pose.
    QJSEngine *engine = qjsEngine(this);
    if (!engine || !value.isObject() || value.isArray())
        return pose;
    const QJSValue record = OutsideData::plain(value, 1, engine);
    if (!record.isObject())
        return pose;
    for (int i = 0; i < FieldCount; ++i) {
        const QJSValue field = record.property(QLatin1String(fieldNames[i]));
        if (field.isUndefined() || field.isNull())
            continue;
        const double number = OutsideData::number(field, engine);
        // A NaN from converting something else, such as text, leaves the default; a field that is
        // itself a number is taken as it is.
        if (!std::isnan(number) || field.isNumber())
            pose.field[i] = number;
    }
    return pose;
}

QVariantMap SurfaceMotion::toMap(const Pose &pose)
{
    QVariantMap map;
    for (int i = 0; i < FieldCount; ++i)
        map.insert(QLatin1String(fieldNames[i]), pose.field[i]);
    return map;
}

QVariant SurfaceMotion::from() const
{
    return toMap(m_from);
}

void SurfaceMotion::setFrom(const QVariant &pose)
{
    m_from = toPose(pose);
    emit fromChanged();
    update();
}

QVariant SurfaceMotion::to() const
{
    return toMap(m_to);
}

void SurfaceMotion::setTo(const QVariant &pose)
{
    m_to = toPose(pose);
    emit toChanged();
    update();
}

// The value is not clamped: with eased off, y going from 10 to 0 stands at -1 for progress 1.1.
void SurfaceMotion::setProgress(qreal progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged();
    update();
}

void SurfaceMotion::setEased(bool eased)
{
    if (m_eased == eased)
        return;
    m_eased = eased;
    emit easedChanged();
    update();
}

void SurfaceMotion::setAnimation(const QString &animation)
{
    if (m_animation == animation)
        return;
    m_animation = animation;
    emit animationChanged();
    update();
}

void SurfaceMotion::setEntering(bool entering)
{
    if (m_entering == entering)
        return;
    m_entering = entering;
    emit enteringChanged();
    update();
}

void SurfaceMotion::place(const QJSValue &pose)
{
    // With equal ends the progress has no effect, so it can stay as it is.
    m_from = m_to = toPose(pose);
    emit fromChanged();
    emit toChanged();
    update();
}

// Every field starts again from where it stands, so a turn in mid-motion
// takes the full duration without a jump.
void SurfaceMotion::retarget(const QJSValue &pose)
{
    m_from = m_now;
    m_to = toPose(pose);
    // Set directly, not through setProgress(), so the pose is recalculated once, after both ends
    // and the progress agree.
    m_progress = 0;
    emit fromChanged();
    emit toChanged();
    emit progressChanged();
    update();
}

void SurfaceMotion::update()
{
    static const QEasingCurve outCubic(QEasingCurve::OutCubic);
    static const QEasingCurve outBack(QEasingCurve::OutBack);
    static const QEasingCurve outBounce(QEasingCurve::OutBounce);
    using Signal = void (SurfaceMotion::*)();
    static const Signal changed[FieldCount] = {
        &SurfaceMotion::opacityChanged, &SurfaceMotion::scaleChanged, &SurfaceMotion::xChanged,
        &SurfaceMotion::yChanged, &SurfaceMotion::rotationXChanged, &SurfaceMotion::rotationYChanged,
        &SurfaceMotion::rotationChanged, &SurfaceMotion::revealChanged,
    };

    const bool pop = m_eased && m_entering && m_animation == QLatin1String("pop");
    const bool bounce = m_eased && m_entering && m_animation == QLatin1String("bounce");
    const qreal cubic = m_eased ? outCubic.valueForProgress(m_progress) : m_progress;
    for (int i = 0; i < FieldCount; ++i) {
        const qreal start = m_from.field[i];
        const qreal end = m_to.field[i];
        qreal value = end;
        if (start != end) {
            // For scale 0.5 to 1 at progress 0.5, the cubic curve gives t = 0.875 and scale
            // 0.9375; an entering pop gives t of about 1.088 and scale 1.044, past its end.
            const qreal t = pop && i == Scale ? outBack.valueForProgress(m_progress)
                          : bounce && i == Y ? outBounce.valueForProgress(m_progress)
                          : cubic;
            // The ends are exact, so the settled pose compares equal to its target.
            value = t == 1 ? end : t == 0 ? start : start + (end - start) * t;
        }
        if (value != m_now.field[i]) {
            // Stored before the signal so that a handler reads the new value; fields later in the
            // loop still hold their old ones at that moment.
            m_now.field[i] = value;
            emit (this->*changed[i])();
        }
    }
}
