#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class AnchoredPopupBase;
class QQuickPopup;
class QQuickPopupPositioner;

#include "propertybindings.h"

// Runs a popup's own steps of opening in C++, so a first opening runs no
// JavaScript handler: with `places`, finds the layer sheet its anchor sits on
// and places it on aboutToShow, and again on opened after an entrance. While a placed popup
// shows, a move or resize of its anchor or of the window overlay places it again
// or a change of its size, side or gap. While the popup's anchor sits on a layer
// sheet, the popup's `z` follows just above that sheet, and goes back to its own
// value or binding after. The placing members (anchor, side and gap, flip, and
// the anchor's rectangle and side resolved) are the driver's own, published by
// the popup as aliases. A placed popup follows its anchor at its last offset as an
// ancestor moves or scrolls, and closes once the anchor is out of view; nothing
// opens while the anchor is not shown.
class PopupDriver : public QObject, public QQmlParserStatus, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged)
    Q_PROPERTY(QQuickItem *sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(bool places MEMBER m_places)
    // Whether this driver hands the focus back when a popup that took it
    // closes; one driver per popup does.
    Q_PROPERTY(bool keys MEMBER m_keys)
    Q_PROPERTY(QQuickItem *anchor READ anchor WRITE setAnchor NOTIFY anchorChanged FINAL)
    Q_PROPERTY(QString placement READ placement WRITE setPlacement NOTIFY placementChanged FINAL)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY gapChanged FINAL)
    Q_PROPERTY(bool flipEnabled READ flipEnabled WRITE setFlipEnabled NOTIFY flipEnabledChanged FINAL)
    Q_PROPERTY(QRectF anchorRect READ anchorRect WRITE setAnchorRect NOTIFY anchorRectChanged FINAL)
    Q_PROPERTY(QString resolved READ resolved WRITE setResolved NOTIFY resolvedChanged FINAL)
    // Whether the popup may open: its anchor (or, before it has one, the item it
    // is declared in) is shown. Read afresh, by every way a popup opens.
    Q_PROPERTY(bool anchorShown READ anchorShown FINAL)

public:
    explicit PopupDriver(QObject *parent = nullptr);
    ~PopupDriver() override;

    QObject *popup() const { return m_popup; }
    void setPopup(QObject *popup);
    QQuickItem *sheet() const { return m_sheet; }
    QQuickItem *anchor() const { return m_anchor; }
    void setAnchor(QQuickItem *anchor);
    QString placement() const { return m_placement; }
    void setPlacement(const QString &placement);
    qreal gap() const { return m_gap; }
    void setGap(qreal gap);
    // A derived popup's own rule for its side and gap (a triggered popup's from
    // its position and arrow): taken until a host writes the member.
    void followPlacement(const QString &placement);
    void followGap(qreal gap);
    bool flipEnabled() const { return m_flipEnabled; }
    void setFlipEnabled(bool flipEnabled);
    QRectF anchorRect() const { return m_anchorRect; }
    void setAnchorRect(const QRectF &anchorRect);
    QString resolved() const { return m_resolved; }
    void setResolved(const QString &resolved);
    bool anchorShown() const;
    // The same rule for a caller holding only the popup (a native base opening it).
    static bool mayOpen(const QQuickPopup *popup);

    void classBegin() override {}
    void componentComplete() override;

    // Places the popup next to its anchor in the window overlay: writes
    // anchorRect, resolved, x and y.
    Q_INVOKABLE void reposition(QQuickItem *overlay);

    // The driver that gives the focus back for `popup`, or null.
    static PopupDriver *returnerOf(const QQuickPopup *popup);
    // Gives the focus back to the item that had it when the popup began to
    // show, else to the anchor. True when an item took it.
    bool returnFocus(QQuickWindow *window, int depth = 0);
    // The anchor or one of its ancestors moved while the popup shows.
    void anchorMoved();

signals:
    void popupChanged();
    void sheetChanged();
    void anchorChanged();
    void placementChanged();
    void gapChanged();
    void flipEnabledChanged();
    void anchorRectChanged();
    void resolvedChanged();

private slots:
    // An anchored popup calls these itself, in order with its own steps.
    friend class AnchoredPopupBase;
    void aboutToShow();
    void opened();
    void closed();
    void aboutToHide();
    void anchorDestroyed();
    void surroundingsMoved();
    void openHeld();
    void closeUnshown();

private:
    void tellAnchor();
    void takePlacement(const QString &placement);
    void takeGap(qreal gap);
    QQuickItem *overlay() const;
    QQuickItem *anchorItem() const;
    void takePlacing();
    void leaving();
    void restoreInnerFocus();
    void setSheet(QQuickItem *sheet);
    void followSheet();
    void place(QQuickItem *overlay);
    void watchSize();
    void watchSurroundings();
    void unwatchSurroundings();
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void itemDestroyed(QQuickItem *item) override;

    QPointer<QObject> m_popup;
    // The template under the popup, whose own geometry is read and written directly.
    QQuickPopup *m_template = nullptr;
    QPointer<QQuickItem> m_sheet;
    QPointer<QQuickItem> m_anchor;
    QString m_placement = QStringLiteral("bottom-start");
    qreal m_gap = 0;
    bool m_placementWritten = false;
    // The popup's size is watched from its first opening on.
    bool m_sizeWatched = false;
    // The anchored popup whose own driver this is: it publishes the placing members.
    AnchoredPopupBase *m_base = nullptr;
    bool m_gapWritten = false;
    bool m_flipEnabled = true;
    QRectF m_anchorRect;
    QString m_resolved = QStringLiteral("bottom-start");
    // The focus item when the popup began to show, given the focus back.
    QPointer<QQuickItem> m_previousFocus;
    // The item inside that held the popup's focus as it first opened.
    QPointer<QQuickItem> m_innerFocus;
    bool m_openedOnce = false;
    // While the popup shows: its anchor, watched for its geometry when the
    // popup is placed and for its visibility and life when it gives the focus
    // back, and the overlay, watched for its size. Listeners, not
    // connections: an opening makes no connection object.
    QQuickItem *m_watchedAnchor = nullptr;
    QQuickItem *m_watchedOverlay = nullptr;
    QQuickItemPrivate::ChangeTypes m_anchorTypes;
    // The popup's own z, or its binding, kept while it stands above a sheet.
    QMetaObject::Connection m_sheetZ;
    PropertyBindings::Taken m_ownZBinding;
    qreal m_ownZ = 0;
    bool m_onSheet = false;
    bool m_shown = false;
    bool m_complete = false;
    bool m_places = true;
    bool m_keys = true;
    // A popup declared visible, held shut until its document is complete.
    bool m_heldOpen = false;
    // The positioner put in place of Qt's, owned by the template.
    QQuickPopupPositioner *m_positioner = nullptr;
};
