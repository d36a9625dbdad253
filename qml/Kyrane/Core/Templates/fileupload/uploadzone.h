#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

struct UploadMembers;
class FieldFrame;
class QQuickDropArea;
class QQuickText;
class QQuickDragEvent;

// The upload's drop zone: its size, its dashed outline (drawn as its own content), the
// handlers' and its own enabled state, its keys, its focus reports and the
// drop, written from C++ when the upload or the theme changes. It also makes
// the limits line and the file list the first time they have something to show. Bindings and
// handlers in the document would cost every upload some thirty objects; the
// zone finds its parts by object name once, at completion.
class UploadZone : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    // The dashed outline's colour (the upload's `zoneBorder`).
    Q_PROPERTY(QColor border READ border NOTIFY borderChanged FINAL)
    // The URLs of the drag over the zone; empty when none.
    Q_PROPERTY(QVariant urls READ urls NOTIFY urlsChanged FINAL)
    // A drag is over the zone while the upload is not disabled (the upload's `dragActive`).
    Q_PROPERTY(bool dragActive READ dragActive NOTIFY dragActiveChanged FINAL)

public:
    // The parts the upload module's documents make (PartDocuments).
    enum Part { LimitsPart, ListPart, RingPart, BackdropPart, DragContentPart, DialogPart };

    explicit UploadZone(QQuickItem *parent = nullptr);
    ~UploadZone() override;

    QColor border() const { return m_border; }
    QVariant urls() const { return m_urls; }
    bool dragActive() const { return m_dragActive; }

    // Takes a drop: { hasUrls, urls, accepted }, as a drop event or a test gives it.
    Q_INVOKABLE void takeDrop(const QJSValue &event);
    // The upload's file dialog, made on first need (most fields are never browsed)
    // and kept in its `__dialog`.
    Q_INVOKABLE QObject *makeDialog();
    // Browse, or the zone when Browse cannot take it, takes the focus; false when neither can.
    Q_INVOKABLE bool focusBrowse(int reason);
    // Notes what holds the focus as the dialog opens: it gets it back when the dialog closes.
    void dialogOpening();

signals:
    void borderChanged();
    void urlsChanged();
    void dragActiveChanged();

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    Q_SLOT void disabledMoved();
    Q_SLOT void tonesMoved();
    Q_SLOT void borderMoved();
    Q_SLOT void dragMoved();
    void paint();
    Q_SLOT void idleMoved();
    Q_SLOT void tapped();
    Q_SLOT void limitsMoved();
    Q_SLOT void listMoved();
    Q_SLOT void dialogMoved();
    void dragEntered(QQuickDragEvent *drag);
    static QVariantList urlsOf(QQuickDragEvent *event);
    void setUrls(const QVariant &urls);
    void drop(bool hasUrls, const QVariantList &urls, bool *accepted);
    void follow(QObject *source, const char *property, const char *slot);
    bool disabled() const;
    QVariant ownerProperty(const QMetaProperty UploadMembers::*member) const;
    void open();
    QObject *make(Part part, const char *owner, QObject *parent);
    QQuickItem *makePart(Part part);
    void fit();
    void findParts();

    QPointer<FieldFrame> m_upload;
    QPointer<QObject> m_theme;
    QPointer<QObject> m_semantic;
    QPointer<QObject> m_hover;
    QPointer<QObject> m_tap;
    QPointer<QQuickDropArea> m_drop;
    QPointer<QQuickItem> m_idle;
    QPointer<QObject> m_icon;
    QPointer<QQuickText> m_label;
    QPointer<QObject> m_browse;
    QPointer<QQuickItem> m_ring;
    QPointer<QQuickItem> m_limits;
    QPointer<QQuickItem> m_list;
    QPointer<QQuickItem> m_parentItem;
    QPointer<QObject> m_dialog;
    QPointer<QQuickItem> m_focusBeforeDialog;
    Qt::FocusReason m_focusReasonBeforeDialog = Qt::OtherFocusReason;
    QMetaObject::Connection m_semanticConnection;
    QVariant m_urls;
    QColor m_border;
    qreal m_minimumHeight = 96;
    qreal m_padding = 12;
    qreal m_radius = 3;
    bool m_off = false;
    bool m_dragActive = false;
    bool m_dragParts = false;
    bool m_partsFound = false;
    bool m_complete = false;
    const UploadMembers *m_members = nullptr;
};
