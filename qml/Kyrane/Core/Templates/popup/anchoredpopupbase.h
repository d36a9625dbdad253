#pragma once

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

class PopupDriver;
class PopupTrigger;

// The anchored popup itself (public as KyAnchoredPopup): a floating surface in
// the window overlay, attached to its anchor, placed on a side with an
// alignment, flipped when the window lacks room, clamped into it. Its placing
// members are its own driver's, made with it; its calls and steps of
// completion are native, where a document's would cost a script function per
// call on every instance. Without a surface of its document's, it takes the
// module's default surface as it completes. For a triggered popup, a
// PopupTrigger declared by its document opens and closes it.
class AnchoredPopupBase : public QQuickPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnchoredPopupBase)
    // Besides Qt's own: the items a host declares in a pop-confirm's question
    // are made by its first opening, not with every row.
    Q_CLASSINFO("DeferredPropertyNames", "background,contentItem,__kyraneQuestion")
    Q_PROPERTY(QQuickItem *anchor READ anchor WRITE setAnchor NOTIFY anchorChanged FINAL)
    Q_PROPERTY(QString placement READ placement WRITE setPlacement NOTIFY placementChanged FINAL)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY gapChanged FINAL)
    Q_PROPERTY(bool flipEnabled READ flipEnabled WRITE setFlipEnabled NOTIFY flipEnabledChanged FINAL)
    Q_PROPERTY(QString actualPlacement READ resolved NOTIFY resolvedChanged FINAL)
    Q_PROPERTY(QString resolved READ resolved WRITE setResolved NOTIFY resolvedChanged FINAL)
    Q_PROPERTY(QRectF anchorRect READ anchorRect WRITE setAnchorRect NOTIFY anchorRectChanged FINAL)
    // The popup takes its anchor's width; else its width follows its implicit width.
    Q_PROPERTY(bool matchWidth READ matchWidth WRITE setMatchWidth NOTIFY matchWidthChanged FINAL)
    // A document of the popup's content, made by the first opening with the
    // popup as its `owner`; the deferred members, the surface among them, wait
    // for that opening too. A bubble nobody opens pays for none of them.
    Q_PROPERTY(QUrl __kyraneBody READ body WRITE setBody FINAL)

public:
    // The default surface, from the popup module's document.
    enum Part { SurfacePart };

    explicit AnchoredPopupBase(QObject *parent = nullptr);

    // Nothing opens beside an anchor that is not shown.
    Q_INVOKABLE void open();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void reposition();
    Q_INVOKABLE void repositionWhileVisible();
    // The layer sheet its anchor sits on, or null.
    Q_INVOKABLE QQuickItem *hostSheet() const;

    QQuickItem *anchor() const;
    void setAnchor(QQuickItem *anchor);
    QString placement() const;
    void setPlacement(const QString &placement);
    qreal gap() const;
    void setGap(qreal gap);
    bool flipEnabled() const;
    void setFlipEnabled(bool enabled);
    QString resolved() const;
    void setResolved(const QString &resolved);
    QRectF anchorRect() const;
    void setAnchorRect(const QRectF &rect);

    // The driver and the trigger serving it tell it so; the first of each is
    // the base's own (the driver made with it).
    void adopt(PopupDriver *driver);
    void adopt(PopupTrigger *trigger);
    PopupDriver *driver() const;
    PopupTrigger *trigger() const;
    // Its own driver's anchor moved: its trigger, then the popup, follow it.
    void anchorMoved();

    QUrl body() const { return m_body; }
    void setBody(const QUrl &body) { m_body = body; }
    bool matchWidth() const { return m_matchWidth; }
    void setMatchWidth(bool match);

signals:
    void anchorChanged();
    void placementChanged();
    void gapChanged();
    void flipEnabledChanged();
    void resolvedChanged();
    void anchorRectChanged();
    void matchWidthChanged();

public:

protected:
    void componentComplete() override;
    // The default surface, where no document or host gave one.
    virtual void makeSurface();
    // The implicit size is the content's with the padding, until a host writes it.
    void contentSizeChange(const QSizeF &newSize, const QSizeF &oldSize) override;
    void paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding) override;

private:
    // The popup stands on its anchor, by default the item it is declared in.
    void takeAnchor();
    QQuickItem *declaredIn() const;
    void followAnchor();
    void followWidth();
    void followImplicitSize();
    void showing();
    void opened();
    void closed();
    void hiding();
    void makeBody();

    QPointer<PopupDriver> m_driver;
    QPointer<PopupTrigger> m_trigger;
    QUrl m_body;
    bool m_bodyMade = false;
    bool m_matchWidth = false;
    bool m_followsAnchor = false;
    bool m_stepsTold = false;
    bool m_widthSet = false;
    QMetaObject::Connection m_anchorWidth;
    // What the base wrote last: a host's value, which differs, is kept.
    qreal m_implicitWidth = 0;
    qreal m_implicitHeight = 0;
};
