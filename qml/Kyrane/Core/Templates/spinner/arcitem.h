#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// One stroked circular arc, clockwise from `from` degrees past the top, centred in
// the item, over an optional full track ring. It can ease towards a newly written sweep (like a Behavior), turn
// (`spinDuration` ms per `spinAngle` degrees) and breathe its sweep between 2 and
// its written value. It moves on the frames of its window, with no animation object.
class ArcItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged FINAL)
    Q_PROPERTY(qreal stroke READ stroke WRITE setStroke NOTIFY strokeChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(qreal from READ from WRITE setFrom NOTIFY fromChanged FINAL)
    Q_PROPERTY(qreal sweep READ sweep WRITE setSweep NOTIFY sweepChanged FINAL)
    Q_PROPERTY(bool roundCap READ roundCap WRITE setRoundCap NOTIFY roundCapChanged FINAL)
    Q_PROPERTY(int easing READ easing WRITE setEasing NOTIFY easingChanged FINAL)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)
    Q_PROPERTY(int spinDuration READ spinDuration WRITE setSpinDuration NOTIFY spinChanged FINAL)
    Q_PROPERTY(qreal spinAngle READ spinAngle WRITE setSpinAngle NOTIFY spinChanged FINAL)
    Q_PROPERTY(int breathDuration READ breathDuration WRITE setBreathDuration NOTIFY spinChanged FINAL)

public:
    explicit ArcItem(QQuickItem *parent = nullptr);
    ~ArcItem() override;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    qreal stroke() const { return m_stroke; }
    void setStroke(qreal stroke);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    qreal from() const { return m_from; }
    void setFrom(qreal from);
    qreal sweep() const { return m_shown; }
    void setSweep(qreal sweep);
    bool roundCap() const { return m_roundCap; }
    void setRoundCap(bool round);
    int easing() const { return m_easing; }
    void setEasing(int duration);
    bool running() const { return m_running; }
    void setRunning(bool running);
    int spinDuration() const { return m_spinDuration; }
    void setSpinDuration(int duration);
    qreal spinAngle() const { return m_spinAngle; }
    void setSpinAngle(qreal angle);
    int breathDuration() const { return m_breathDuration; }
    void setBreathDuration(int duration);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void trackColorChanged();
    void strokeChanged();
    void radiusChanged();
    void fromChanged();
    void sweepChanged();
    void roundCapChanged();
    void easingChanged();
    void runningChanged();
    void spinChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    bool moving() const;
    bool easingNow() const { return m_easeFrom != m_easeTo; }
    void show(qreal sweep);
    void updateClock();
    void tick();

    QColor m_color;
    QColor m_trackColor;
    qreal m_stroke = 2;
    qreal m_radius = 0;
    qreal m_from = 0;
    qreal m_sweep = 0;
    qreal m_shown = 0;
    bool m_roundCap = false;
    bool m_running = false;
    int m_easing = 0;
    int m_spinDuration = 0;
    qreal m_spinAngle = 360;
    int m_breathDuration = 0;
    // The motion's clock and the ease in progress, in its milliseconds.
    QElapsedTimer m_clock;
    qint64 m_motionStart = -1;
    qint64 m_easeStart = 0;
    qreal m_easeFrom = 0;
    qreal m_easeTo = 0;
    QMetaObject::Connection m_frames;
};
