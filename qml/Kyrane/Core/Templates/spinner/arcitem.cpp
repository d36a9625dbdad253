/*
 * Paints the arc and moves it by the frames of the window it is in. Setters store a value and
 * repaint, or call updateClock, which decides whether the item has to listen to its window's
 * afterAnimating signal. While it listens, tick works out rotation and sweep from the elapsed
 * time, so late frames do not slow the motion down. The written sweep (m_sweep) and the shown one
 * (m_shown) are kept apart: show is what changes the latter, emits sweepChanged and repaints.
 */
#include "arcitem.h"

#include <QEasingCurve>
#include <QPainter>
#include <QQuickWindow>
#include <cmath>

ArcItem::ArcItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

ArcItem::~ArcItem() = default;

void ArcItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void ArcItem::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    emit trackColorChanged();
    update();
}

void ArcItem::setStroke(qreal stroke)
{
    if (stroke == m_stroke)
        return;
    m_stroke = stroke;
    emit strokeChanged();
    update();
}

void ArcItem::setRadius(qreal radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void ArcItem::setFrom(qreal from)
{
    if (from == m_from)
        return;
    m_from = from;
    emit fromChanged();
    update();
}

// Like a Behavior: a write eases from what is shown while `easing` is above 0
// and the arc is on screen.
void ArcItem::setSweep(qreal sweep)
{
    // Compared with the written sweep, not the shown one, so writing the same target again during
    // an ease does not restart it.
    if (sweep == m_sweep)
        return;
    m_sweep = sweep;
    // Equal ends mean that no ease is running; easingNow tests just that.
    m_easeFrom = m_easeTo = 0;
    // While breathing, the next tick reads m_sweep itself, so nothing has to be shown or eased
    // here.
    if (m_running && m_breathDuration > 0)
        return;
    if (m_easing > 0 && isComponentComplete() && window() && isVisible()) {
        if (!m_clock.isValid())
            m_clock.start();
        // A write during an ease starts a new one from the sweep now shown, with the full
        // duration, so the arc does not jump.
        m_easeStart = m_clock.elapsed();
        m_easeFrom = m_shown;
        m_easeTo = sweep;
        updateClock();
        return;
    }
    show(sweep);
    updateClock();
}

void ArcItem::setRoundCap(bool round)
{
    if (round == m_roundCap)
        return;
    m_roundCap = round;
    emit roundCapChanged();
    update();
}

void ArcItem::setEasing(int duration)
{
    if (duration == m_easing)
        return;
    m_easing = duration;
    emit easingChanged();
}

void ArcItem::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
    updateClock();
}

void ArcItem::setSpinDuration(int duration)
{
    if (duration == m_spinDuration)
        return;
    m_spinDuration = duration;
    emit spinChanged();
    updateClock();
}

void ArcItem::setSpinAngle(qreal angle)
{
    if (angle == m_spinAngle)
        return;
    // No clock update is needed: the angle does not decide whether the arc moves, and tick reads
    // it on the next frame.
    m_spinAngle = angle;
    emit spinChanged();
}

void ArcItem::setBreathDuration(int duration)
{
    if (duration == m_breathDuration)
        return;
    m_breathDuration = duration;
    emit spinChanged();
    updateClock();
}

void ArcItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    updateClock();
}

void ArcItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // The connection belongs to the window just left. Once it is cut, m_frames tests false and
        // updateClock can connect to the new window, if there is one.
        QObject::disconnect(m_frames);
        updateClock();
    }
}

bool ArcItem::moving() const
{
    return m_running && (m_spinDuration > 0 || m_breathDuration > 0);
}

void ArcItem::show(qreal sweep)
{
    if (sweep == m_shown)
        return;
    m_shown = sweep;
    emit sweepChanged();
    update();
}

// The arc follows the frames of its window while it turns or eases; stopped,
// it rests square to the top at its written sweep.
void ArcItem::updateClock()
{
    if (!isComponentComplete())
        return;
    // Motion needs a window, as its frames are the only thing that drives tick.
    const bool moves = moving() && window();
    if (moves && m_motionStart < 0) {
        if (!m_clock.isValid())
            m_clock.start();
        // The clock is started once and shared, so a motion or an ease remembers its own starting
        // time on it; -1 stands for no motion.
        m_motionStart = m_clock.elapsed();
    } else if (!moves && m_motionStart >= 0) {
        m_motionStart = -1;
        setRotation(0);
        if (!easingNow())
            show(m_sweep);
    }
    // Without a window no frame would finish the ease, so it ends at its target at once.
    if (easingNow() && !window()) {
        m_easeFrom = m_easeTo = 0;
        show(m_sweep);
    }
    const bool needed = moves || easingNow();
    if (needed && !m_frames) {
        m_frames = connect(window(), &QQuickWindow::afterAnimating, this, &ArcItem::tick);
        // Connecting does not cause a frame, so the first one has to be asked for.
        window()->update();
    } else if (!needed && m_frames) {
        QObject::disconnect(m_frames);
    }
}

void ArcItem::tick()
{
    const qint64 now = m_clock.elapsed();
    if (easingNow()) {
        // The ease may have been set to 0 after this one began; the lower bound of 1 avoids
        // dividing by zero.
        const qreal progress = std::min<qreal>(1, qreal(now - m_easeStart) / std::max(1, m_easing));
        static const QEasingCurve out(QEasingCurve::OutCubic);
        show(m_easeFrom + (m_easeTo - m_easeFrom) * out.valueForProgress(progress));
        if (progress >= 1)
            m_easeFrom = m_easeTo = 0;
    }
    if (m_motionStart >= 0) {
        const qreal elapsed = now - m_motionStart;
        // With 1000 ms per 360 degrees, 2500 ms gives 500 / 1000 * 360, a rotation of 180.
        if (m_spinDuration > 0)
            setRotation(std::fmod(elapsed, m_spinDuration) / m_spinDuration * m_spinAngle);
        if (m_breathDuration > 0) {
            // Out from 2 degrees to the written sweep and back, each half eased in and out.
            static const QEasingCurve curve(QEasingCurve::InOutQuad);
            // Phase runs from 0 to 2. With 1000 ms and a written sweep of 270, 1500 ms gives phase
            // 1.5, grown 0.5 and a shown sweep of 2 + 268 * 0.5 = 136.
            const qreal phase = std::fmod(elapsed, 2.0 * m_breathDuration) / m_breathDuration;
            const qreal grown = phase < 1 ? curve.valueForProgress(phase) : 1 - curve.valueForProgress(phase - 1);
            show(2 + (m_sweep - 2) * grown);
        }
    }
    if (m_motionStart >= 0 || easingNow()) {
        // Ask for the next frame even when nothing else moves.
        window()->update();
    } else {
        QObject::disconnect(m_frames);
    }
}

void ArcItem::paint(QPainter *painter)
{
    const bool track = m_trackColor.isValid() && m_trackColor.alpha() > 0;
    const bool arc = m_shown != 0 && m_color.isValid() && m_color.alpha() > 0;
    if (!(track || arc) || m_stroke <= 0)
        return;
    // The pen is centred on the radius, so half a stroke is taken off to keep the ring inside the
    // item: 40 by 40 with a stroke of 4 gives 18.
    const qreal radius = m_radius > 0 ? m_radius : std::min(width(), height()) / 2 - m_stroke / 2;
    if (radius <= 0)
        return;
    const QPointF centre(width() / 2, height() / 2);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter->setRenderHint(QPainter::Antialiasing);
    if (track) {
        painter->setPen(QPen(m_trackColor, m_stroke));
        painter->drawEllipse(box);
    }
    if (!arc)
        return;
    QPen pen(m_color, m_stroke);
    pen.setCapStyle(m_roundCap ? Qt::RoundCap : Qt::FlatCap);
    painter->setPen(pen);
    // Qt counts from three o'clock, anticlockwise, in sixteenths of a degree.
    if (std::abs(m_shown) >= 360)
        painter->drawEllipse(box);
    else
        painter->drawArc(box, qRound((90 - m_from) * 16), qRound(-m_shown * 16));
}
