#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The pose of an animated surface at one progress: eight numbers that move from
// the pose `from` (progress 0) to the pose `to` (progress 1). The layer and the
// triggered popup both move this way and animate nothing but the progress.
// Each field notifies only when its own value changes, so a surface whose motion
// leaves a field alone never wakes the bindings that read it.
class SurfaceMotion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(QVariant to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    // True: the progress runs linearly and each field follows its own curve (the
    // layer). False: the progress comes eased already (the popup's transitions).
    Q_PROPERTY(bool eased READ eased WRITE setEased NOTIFY easedChanged)
    // With `eased`, what picks the curves: "pop" overshoots the scale and
    // "bounce" bounces y while entering; everything else eases out cubically.
    Q_PROPERTY(QString animation READ animation WRITE setAnimation NOTIFY animationChanged)
    Q_PROPERTY(bool entering READ entering WRITE setEntering NOTIFY enteringChanged)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY opacityChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(qreal x READ x NOTIFY xChanged)
    Q_PROPERTY(qreal y READ y NOTIFY yChanged)
    Q_PROPERTY(qreal rotationX READ rotationX NOTIFY rotationXChanged)
    Q_PROPERTY(qreal rotationY READ rotationY NOTIFY rotationYChanged)
    Q_PROPERTY(qreal rotation READ rotation NOTIFY rotationChanged)
    Q_PROPERTY(qreal reveal READ reveal NOTIFY revealChanged)

public:
    enum Field { Opacity, Scale, X, Y, RotationX, RotationY, Rotation, Reveal, FieldCount };

    struct Pose
    {
        qreal field[FieldCount] = { 1, 1, 0, 0, 0, 0, 0, 1 };
    };

    explicit SurfaceMotion(QObject *parent = nullptr);

    QVariant from() const;
    void setFrom(const QVariant &pose);
    QVariant to() const;
    void setTo(const QVariant &pose);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    bool eased() const { return m_eased; }
    void setEased(bool eased);
    QString animation() const { return m_animation; }
    void setAnimation(const QString &animation);
    bool entering() const { return m_entering; }
    void setEntering(bool entering);

    qreal opacity() const { return m_now.field[Opacity]; }
    qreal scale() const { return m_now.field[Scale]; }
    qreal x() const { return m_now.field[X]; }
    qreal y() const { return m_now.field[Y]; }
    qreal rotationX() const { return m_now.field[RotationX]; }
    qreal rotationY() const { return m_now.field[RotationY]; }
    qreal rotation() const { return m_now.field[Rotation]; }
    qreal reveal() const { return m_now.field[Reveal]; }

    // Stands still at `pose`: both ends become it. A pose a host may hand over
    // (KyLayer.applyMotion) is taken as the engine's own value and read field
    // by field: converted whole, a list nested thousands deep would end the
    // process and a sparse one of a billion fill the memory.
    Q_INVOKABLE void place(const QJSValue &pose);
    // A new run towards `pose` from wherever the surface stands, at progress 0.
    Q_INVOKABLE void retarget(const QJSValue &pose);

    // A pose object ({opacity, scale, x, y, rx, ry, rotation, reveal}, a missing
    // field neutral) read from QML, and back.
    static Pose toPose(const QVariant &value);
    Pose toPose(const QJSValue &value) const;
    static QVariantMap toMap(const Pose &pose);

signals:
    void fromChanged();
    void toChanged();
    void progressChanged();
    void easedChanged();
    void animationChanged();
    void enteringChanged();
    void opacityChanged();
    void scaleChanged();
    void xChanged();
    void yChanged();
    void rotationXChanged();
    void rotationYChanged();
    void rotationChanged();
    void revealChanged();

private:
    void update();

    Pose m_from;
    Pose m_to;
    Pose m_now;
    qreal m_progress = 0;
    bool m_eased = false;
    bool m_entering = false;
    QString m_animation;
};
