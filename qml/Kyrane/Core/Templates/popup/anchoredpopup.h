#pragma once

#include <QJSValue>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

class PopupDriver;
class PopupTrigger;

// The root of the anchored popups: their calls live here rather than in their
// documents, where Qt 6.4 makes a script function for each call on every
// instance. The placing is done by the document's PopupDriver and, for a
// triggered popup, the opening and closing by its PopupTrigger; both are found
// among the popup's own children as its document completes.
class AnchoredPopupBase : public QQuickPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AnchoredPopupBase)
    // Besides Qt's own: the items a host declares in a pop-confirm's question
    // are made by its first opening, not with every row.
    Q_CLASSINFO("DeferredPropertyNames", "background,contentItem,__kyraneQuestion")
    // A document of the popup's content, made by the first opening with the
    // popup as its `owner`; the deferred members, the surface among them, wait
    // for that opening too. A bubble nobody opens pays for none of them.
    Q_PROPERTY(QUrl __kyraneBody READ body WRITE setBody FINAL)
    // The popup takes its anchor's width; else its width follows its implicit width.
    Q_PROPERTY(bool matchWidth READ matchWidth WRITE setMatchWidth NOTIFY matchWidthChanged FINAL)

public:
    explicit AnchoredPopupBase(QObject *parent = nullptr);

    // Nothing opens beside an anchor that is not shown.
    Q_INVOKABLE void open();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void reposition();
    Q_INVOKABLE void repositionWhileVisible();
    // Idempotent: the popup stands on its anchor, by default the item it is declared in.
    Q_INVOKABLE void __kyraneResolveAnchor();
    // The layer sheet its anchor sits on, or null.
    Q_INVOKABLE QQuickItem *hostSheet() const;

    // A triggered popup's calls, worked by its trigger; its document offers them
    // under their own names, so an anchored popup has none of them.
    Q_INVOKABLE void __kyraneRequestOpen();
    Q_INVOKABLE void __kyraneRequestClose();
    Q_INVOKABLE void __kyraneSetOpen();
    Q_INVOKABLE void __kyraneSetClose();

    // Checks on what a host hands over: no item (null, undefined) is none of these.
    // Enabled, neither `disabled` nor `readonly` (read by name: no members of Item).
    Q_INVOKABLE bool __kyraneInteractiveItem(const QJSValue &item) const;
    Q_INVOKABLE bool __kyraneHasClickSignal(const QJSValue &item) const;
    Q_INVOKABLE bool __kyraneReportsHover(const QJSValue &item) const;
    // A host's position read as text once, through the one reader.
    Q_INVOKABLE QString __kyraneToPlacement(const QJSValue &name) const;

    // The driver and the trigger its document declares tell it they serve it;
    // the first of each is the base's own.
    void adopt(PopupDriver *driver);
    void adopt(PopupTrigger *trigger);
    PopupDriver *driver() const { return m_driver; }
    PopupTrigger *trigger() const;

    QUrl body() const { return m_body; }
    void setBody(const QUrl &body) { m_body = body; }
    bool matchWidth() const { return m_matchWidth; }
    void setMatchWidth(bool match);

signals:
    void matchWidthChanged();

public:

protected:
    void componentComplete() override;
    // The implicit size is the content's with the padding, until a host writes it.
    void contentSizeChange(const QSizeF &newSize, const QSizeF &oldSize) override;
    void paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding) override;

private:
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
    bool m_widthSet = false;
    QMetaObject::Connection m_anchorWidth;
    // What the base wrote last: a host's value, which differs, is kept.
    qreal m_implicitWidth = 0;
    qreal m_implicitHeight = 0;
};
