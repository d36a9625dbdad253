#pragma once

#include "anchoredpopupbase.h"
#include "followed.h"

#include <QColor>
#include <QJSValue>
#include <QtQml/qqmlregistration.h>

class PopupArrow;
class PopupSurface;
class SurfaceMotion;
class ThemeTones;

// The triggered popup itself (public as KyTriggeredPopup): an anchored popup
// that opens and closes itself from its anchor's hover, click or focus, with
// delays, a sticky mode, an arrow and a motion from the theme. Its trigger and
// motion are made with it and its members are theirs, published natively: a
// document level would cost a context, a metaobject and a binding per default
// on every instance, and most triggered popups are never opened. Without a
// surface from its document or host it makes its own, drawn in its surface
// members, which follow the theme until a host sets them.
class TriggeredPopupBase : public AnchoredPopupBase, public FollowOwner
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TriggeredPopupBase)
    Q_PROPERTY(QString position READ position WRITE setPosition NOTIFY positionChanged FINAL)
    Q_PROPERTY(QString trigger READ triggerName WRITE setTriggerName NOTIFY triggerChanged FINAL)
    Q_PROPERTY(int opendelay READ opendelay WRITE setOpendelay NOTIFY opendelayChanged FINAL)
    Q_PROPERTY(int closedelay READ closedelay WRITE setClosedelay NOTIFY closedelayChanged FINAL)
    Q_PROPERTY(bool sticky READ sticky WRITE setSticky NOTIFY stickyChanged FINAL)
    Q_PROPERTY(bool arrow READ arrow WRITE setArrow NOTIFY arrowChanged FINAL)
    // Chosen, the motion's part is made and binds what follows from it.
    Q_PROPERTY(QString animation READ animation WRITE setAnimation NOTIFY animationChanged FINAL)
    Q_PROPERTY(QString animationSpeed READ animationSpeed WRITE setAnimationSpeed NOTIFY animationSpeedChanged FINAL)
    Q_PROPERTY(qreal motionProgress READ motionProgress WRITE setMotionProgress NOTIFY motionProgressChanged FINAL)
    Q_PROPERTY(QColor surfaceColor READ surfaceColor WRITE setSurfaceColor NOTIFY surfaceColorChanged
               BINDABLE bindableSurfaceColor FINAL)
    Q_PROPERTY(QColor surfaceBorderColor READ surfaceBorderColor WRITE setSurfaceBorderColor
               NOTIFY surfaceBorderColorChanged BINDABLE bindableSurfaceBorderColor FINAL)
    Q_PROPERTY(qreal surfaceRadius READ surfaceRadius WRITE setSurfaceRadius NOTIFY surfaceRadiusChanged
               BINDABLE bindableSurfaceRadius FINAL)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY shadowChanged FINAL)

    Q_PROPERTY(bool isOpen READ isVisible NOTIFY isOpenChanged FINAL)
    // Those of no motion until a motion is chosen; its part then binds them.
    Q_PROPERTY(bool animationSupported READ animationSupported NOTIFY animationSupportedChanged FINAL)
    Q_PROPERTY(int animationMs READ animationMs NOTIFY animationMsChanged FINAL)
    Q_PROPERTY(QVariant closedMotion READ closedMotion NOTIFY closedMotionChanged FINAL)
    // The template's own item, which holds the content item.
    Q_PROPERTY(QQuickItem *motionItem READ motionItem NOTIFY motionItemChanged FINAL)
    // Made with the motion's parts; none before.
    Q_PROPERTY(QObject *displacement READ displacement NOTIFY partsChanged FINAL)
    Q_PROPERTY(QObject *flipHorizontal READ flipHorizontal NOTIFY partsChanged FINAL)
    Q_PROPERTY(QObject *flipVertical READ flipVertical NOTIFY partsChanged FINAL)
    Q_PROPERTY(qreal arrowSize READ arrowSize CONSTANT FINAL)
    // Side, anchor middle and arrow corner, kept in step with the placement once first read.
    Q_PROPERTY(QString side READ side NOTIFY sideChanged FINAL)
    Q_PROPERTY(qreal arrowAlong READ arrowAlong NOTIFY arrowAlongChanged FINAL)
    Q_PROPERTY(bool anchorInteractive READ anchorInteractive NOTIFY anchorInteractiveChanged FINAL)
    Q_PROPERTY(bool anchorHasClickSignal READ anchorHasClickSignal NOTIFY anchorHasClickSignalChanged FINAL)
    // An item on the anchor that fills it, and the delay timers: made when
    // first read or needed, so a popup nobody opens has none of them.
    Q_PROPERTY(QQuickItem *anchorTriggers READ anchorTriggers NOTIFY anchorTriggersChanged FINAL)
    Q_PROPERTY(QObject *openTimer READ openTimer CONSTANT FINAL)
    Q_PROPERTY(QObject *closeTimer READ closeTimer CONSTANT FINAL)
    // For the module's part documents.
    Q_PROPERTY(PopupTrigger *__kyraneTrigger READ trigger CONSTANT FINAL)
    Q_PROPERTY(SurfaceMotion *__kyraneMotion READ motion CONSTANT FINAL)

public:
    explicit TriggeredPopupBase(QObject *parent = nullptr);
    ~TriggeredPopupBase() override;

    Q_INVOKABLE void requestOpen();
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void setOpen();
    Q_INVOKABLE void setClose();

    // Checks on what a host hands over: no item (null, undefined) is none of these.
    // Enabled, neither `disabled` nor `readonly` (read by name: no members of Item).
    Q_INVOKABLE bool interactiveItem(const QJSValue &item) const;
    Q_INVOKABLE bool hasClickSignal(const QJSValue &item) const;
    Q_INVOKABLE bool reportsHover(const QJSValue &item) const;
    // A host's position read as text once, through the one reader.
    Q_INVOKABLE QString toPlacement(const QJSValue &name) const;

    QString position() const;
    void setPosition(const QString &position);
    QString triggerName() const;
    void setTriggerName(const QString &trigger);
    int opendelay() const;
    void setOpendelay(int delay);
    int closedelay() const;
    void setClosedelay(int delay);
    bool sticky() const;
    void setSticky(bool sticky);
    bool arrow() const;
    void setArrow(bool shown);
    QString animation() const;
    void setAnimation(const QString &animation);
    QString animationSpeed() const { return m_animationSpeed; }
    void setAnimationSpeed(const QString &speed);
    qreal motionProgress() const;
    void setMotionProgress(qreal progress);
    QColor surfaceColor() const { return m_surfaceColor.value(); }
    void setSurfaceColor(const QColor &color) { m_surfaceColor.setValue(color); }
    QBindable<QColor> bindableSurfaceColor() { return QBindable<QColor>(&m_surfaceColor); }
    QColor surfaceBorderColor() const { return m_surfaceBorderColor.value(); }
    void setSurfaceBorderColor(const QColor &color) { m_surfaceBorderColor.setValue(color); }
    QBindable<QColor> bindableSurfaceBorderColor() { return QBindable<QColor>(&m_surfaceBorderColor); }
    qreal surfaceRadius() const { return m_surfaceRadius.value(); }
    void setSurfaceRadius(qreal radius) { m_surfaceRadius.setValue(radius); }
    QBindable<qreal> bindableSurfaceRadius() { return QBindable<qreal>(&m_surfaceRadius); }
    bool shadow() const { return m_shadow; }
    void setShadow(bool shadow);

    bool animationSupported() const;
    int animationMs() const;
    QVariant closedMotion() const;
    QQuickItem *motionItem() const { return popupItem(); }
    QObject *displacement() const;
    QObject *flipHorizontal() const;
    QObject *flipVertical() const;
    qreal arrowSize() const { return 8; }
    QString side() const;
    qreal arrowAlong() const;
    bool anchorInteractive() const;
    bool anchorHasClickSignal() const;
    QQuickItem *anchorTriggers() const;
    QObject *openTimer() const;
    QObject *closeTimer() const;
    SurfaceMotion *motion() const { return m_motion; }

    QVariant followedValue(int index) const override;
    QColor followedColor(int index) const override;
    void followedChanged(int index) override;

signals:
    void positionChanged();
    void triggerChanged();
    void opendelayChanged();
    void closedelayChanged();
    void stickyChanged();
    void arrowChanged();
    void animationChanged();
    void animationSpeedChanged();
    void motionProgressChanged();
    void surfaceColorChanged();
    void surfaceBorderColorChanged();
    void surfaceRadiusChanged();
    void shadowChanged();
    void isOpenChanged();
    void animationSupportedChanged();
    void animationMsChanged();
    void closedMotionChanged();
    void motionItemChanged();
    void partsChanged();
    void sideChanged();
    void arrowAlongChanged();
    void anchorInteractiveChanged();
    void anchorHasClickSignalChanged();
    void anchorTriggersChanged();

protected:
    // The surface members' theme defaults: a token of the popup family's set
    // for each colour (transparent where none), a Foundation dimension for the
    // radius. A pop-confirm has its own.
    enum Tone { BackgroundDefault, BorderSubtle, PopconfirmBackground, ToneCount, NoTone = -1 };
    enum Dimension { RadiusMedium, RadiusSmall, SpacingSmall, DimensionCount };
    struct SurfaceDefaults
    {
        int color;
        int borderColor;
        int radius;
    };
    virtual SurfaceDefaults surfaceDefaults() const { return { BackgroundDefault, NoTone, RadiusMedium }; }
    qreal dimension(int index) const;
    // The close policy the trigger keeps until a host writes one; a
    // pop-confirm's follows its own rule.
    friend class PopupTrigger;
    virtual int followedClosePolicy(const QString &trigger, bool sticky) const;

    void classBegin() override;
    // One native item, kept in step with the members by the setters: no
    // document, context or binding per popup.
    void makeSurface() override;
    // Told where the template tells its visibleChanged: no connection per popup.
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &data) override;

private:
    void recolour();
    void showArrow();

    SurfaceMotion *m_motion;
    ThemeTones *m_tones = nullptr;
    QPointer<PopupSurface> m_surface;
    QString m_animationSpeed = QStringLiteral("fast");
    bool m_shadow = true;
    enum Member { SurfaceColor, SurfaceBorderColor, SurfaceRadius };
    Followed<QColor> m_surfaceColor;
    Followed<QColor> m_surfaceBorderColor;
    Followed<qreal> m_surfaceRadius;
};
