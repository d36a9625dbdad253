#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "popuparrow.h"
#include "surfacemotion.h"

class AnchorWatch;
class PopupDriver;
class QQuickPopup;
class TriggeredPopupBase;

// What opens and closes a triggered popup from its anchor: the anchor's hover,
// its click (its own `clicked`, else a tap on it) or its focus, with the open and
// close delays and the sticky mode; and the motion steps of its showing and
// hiding, run without a JavaScript handler. Watches natively and only what the
// trigger needs, so a popup nobody opens costs no watch item, no connection
// object and no timer: the delay timers, the item that stands for the trigger
// on the anchor and the arrow's place are made the first time they are needed
// or read.
class PopupTrigger : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup FINAL)
    Q_PROPERTY(QString trigger READ trigger WRITE setTrigger NOTIFY triggerChanged FINAL)
    Q_PROPERTY(int opendelay READ opendelay WRITE setOpendelay NOTIFY opendelayChanged FINAL)
    Q_PROPERTY(int closedelay READ closedelay WRITE setClosedelay NOTIFY closedelayChanged FINAL)
    Q_PROPERTY(bool sticky READ sticky WRITE setSticky NOTIFY stickyChanged FINAL)
    // The popup's side and whether it points at its anchor: they give the
    // driver's placement and gap until a host writes those.
    Q_PROPERTY(QString position READ position WRITE setPosition NOTIFY positionChanged FINAL)
    Q_PROPERTY(bool arrowShown READ arrowShown WRITE setArrowShown NOTIFY arrowShownChanged FINAL)
    // A motion name: any but "none" makes the motion's parts, which bind the
    // three below; until then they are those of no motion.
    Q_PROPERTY(QString animation READ animation WRITE setAnimation NOTIFY animationChanged FINAL)
    Q_PROPERTY(bool animationSupported READ animationSupported WRITE setAnimationSupported NOTIFY animationSupportedChanged FINAL)
    Q_PROPERTY(int animationMs READ animationMs WRITE setAnimationMs NOTIFY animationMsChanged FINAL)
    Q_PROPERTY(QVariant closedMotion READ closedMotion WRITE setClosedMotion NOTIFY closedMotionChanged FINAL)
    // An item on the anchor that fills it, made when first read.
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged FINAL)
    // QML Timers, made when first read or first started: every read gives the same.
    Q_PROPERTY(QObject *openTimer READ openTimer CONSTANT FINAL)
    Q_PROPERTY(QObject *closeTimer READ closeTimer CONSTANT FINAL)
    Q_PROPERTY(SurfaceMotion *motion READ motion WRITE setMotion FINAL)
    // Whether the anchor takes input and has a click of its own; followed once read.
    Q_PROPERTY(bool anchorInteractive READ anchorInteractive NOTIFY anchorInteractiveChanged FINAL)
    Q_PROPERTY(bool anchorHasClick READ anchorHasClick NOTIFY anchorHasClickChanged FINAL)
    // The arrow's side, place along it and corner, made when first read.
    Q_PROPERTY(PopupArrow *arrow READ arrow CONSTANT FINAL)
    Q_PROPERTY(QString side READ side NOTIFY sideChanged FINAL)
    Q_PROPERTY(qreal along READ along NOTIFY alongChanged FINAL)
    // The transforms a motion puts on the popup's item: none before the popup makes them.
    Q_PROPERTY(QObject *displacement READ displacement NOTIFY partsChanged FINAL)
    Q_PROPERTY(QObject *flipHorizontal READ flipHorizontal NOTIFY partsChanged FINAL)
    Q_PROPERTY(QObject *flipVertical READ flipVertical NOTIFY partsChanged FINAL)
    // The item the motion moves: the template's own, which holds the content item.
    Q_PROPERTY(QQuickItem *motionItem READ motionItem NOTIFY motionItemChanged FINAL)

public:
    // The parts a popup makes from its module's documents, with the popup as their `owner`.
    enum Part { TransformsPart, TransitionsPart };

    explicit PopupTrigger(QObject *parent = nullptr);
    ~PopupTrigger() override;

    QObject *popup() const { return m_popup; }
    void setPopup(QObject *popup);
    QString trigger() const { return m_trigger; }
    void setTrigger(const QString &trigger);
    int opendelay() const { return m_opendelay; }
    void setOpendelay(int delay);
    int closedelay() const { return m_closedelay; }
    void setClosedelay(int delay);
    bool sticky() const { return m_sticky; }
    void setSticky(bool sticky);
    QString position() const { return m_position; }
    void setPosition(const QString &position);
    bool arrowShown() const { return m_arrowShown; }
    void setArrowShown(bool shown);
    QString animation() const { return m_animation; }
    void setAnimation(const QString &animation);
    bool animationSupported() const { return m_animationSupported; }
    void setAnimationSupported(bool supported);
    int animationMs() const { return m_animationMs; }
    void setAnimationMs(int ms);
    QVariant closedMotion() const;
    void setClosedMotion(const QVariant &pose);
    QQuickItem *item();
    QObject *openTimer() { return timer(Open); }
    QObject *closeTimer() { return timer(Close); }
    SurfaceMotion *motion() const { return m_motion; }
    void setMotion(SurfaceMotion *motion) { m_motion = motion; }
    PopupArrow *arrow();
    bool anchorInteractive();
    bool anchorHasClick() const { return hasClick(m_anchor); }
    QString side();
    qreal along();
    QObject *displacement() const { return part("displacement"); }
    QObject *flipHorizontal() const { return part("flipHorizontal"); }
    QObject *flipVertical() const { return part("flipVertical"); }
    QQuickItem *motionItem() const;
    // What moves a shown popup: its transforms and the bindings that put them
    // on its item, made by the first opening, or once a motion is chosen.
    void makeTransforms();
    // A chosen motion's closed pose and transitions, with the transforms.
    void makeMotion();


    void classBegin() override {}
    void componentComplete() override;
    // Watches the anchor from now on.
    void wire();
    // The close policy from the rule, unless a host wrote one.
    void followClosePolicy();

    // Opens now, or after the open delay, if the anchor takes input.
    Q_INVOKABLE void requestOpen();
    // Closes now, or after the close delay, unless sticky.
    Q_INVOKABLE void requestClose();
    // Opens at once under the rule of every opening; a pending step is dropped.
    Q_INVOKABLE void setOpen();
    Q_INVOKABLE void setClose();
    Q_INVOKABLE void toggle();
    // The anchor walk, run as the popup completes, from its anchor, else from
    // its parent item, else from `start`.
    void resolveAnchor(QQuickItem *start = nullptr);

    // Enabled, neither `disabled` nor `readonly` (read by name: no members of Item).
    static bool interactive(const QQuickItem *item);
    // Has a `clicked` method or signal.
    static bool hasClick(const QObject *item);
    // Holds a `hovered` that is a boolean.
    static bool reportsHover(const QObject *item);

signals:
    void triggerChanged();
    void opendelayChanged();
    void closedelayChanged();
    void stickyChanged();
    void positionChanged();
    void arrowShownChanged();
    void animationChanged();
    void animationSupportedChanged();
    void animationMsChanged();
    void closedMotionChanged();
    void itemChanged();
    void sideChanged();
    void anchorInteractiveChanged();
    void anchorHasClickChanged();
    void alongChanged();
    void partsChanged();
    void motionItemChanged();

private slots:
    void anchorMoved();
    void anchorHoverChanged();
    void surfaceHoverChanged();
    void anchorClicked();
    void anchorFocusChanged();
    void openDue();
    void closeDue();
    // An anchored popup calls these itself, after its driver's.
    friend class AnchoredPopupBase;
    void aboutToShow();
    void closed();
    void aboutToHide();

private:
    enum Which { Open, Close };

    QObject *timer(Which which);
    QObject *part(const char *name) const;
    QObject *makePart(Part part);
    void startTimer(Which which);
    void stopTimer(Which which);
    void rewire();
    void followInteractive();
    void followSurface();
    void openNow();
    void place();
    void setProgress(qreal progress);

    QPointer<QObject> m_popup;
    QQuickPopup *m_template = nullptr;
    // The triggered popup whose members these are, told of their changes.
    TriggeredPopupBase *m_host = nullptr;
    // The anchored popup's own driver, which holds the anchor.
    QPointer<PopupDriver> m_driver;
    QPointer<QQuickItem> m_anchor;
    QString m_trigger = QStringLiteral("hover");
    int m_opendelay = 0;
    int m_closedelay = 0;
    bool m_sticky = false;
    QString m_position = QStringLiteral("top");
    bool m_arrowShown = false;
    // The close policy last written from the trigger and sticky, first the
    // template's own: a host's, which differs, is kept.
    int m_closePolicy;
    QString m_animation = QStringLiteral("none");
    bool m_animationSupported = true;
    int m_animationMs = 0;
    QVariant m_closedMotion;
    bool m_complete = false;
    QPointer<QQuickItem> m_item;
    QPointer<QObject> m_timers[2];
    QPointer<SurfaceMotion> m_motion;
    QPointer<QObject> m_transforms;
    QPointer<QObject> m_transitions;
    PopupArrow *m_arrow = nullptr;
    // Made for a hover or tap trigger only.
    AnchorWatch *m_anchorWatch = nullptr;
    AnchorWatch *m_surfaceWatch = nullptr;
    QMetaObject::Connection m_clicked;
    QMetaObject::Connection m_focus;
    QMetaObject::Connection m_visible;
    // The anchor's flags, followed once anchorInteractive has been read.
    bool m_followsInteractive = false;
    QList<QMetaObject::Connection> m_flags;
};
