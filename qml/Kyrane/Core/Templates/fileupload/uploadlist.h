#pragma once

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class QQmlComponent;
class UploadList;

// One queued file of the list: the file's fields, read from the queue's record,
// and what the row draws, made from the list's `row` document only while the
// row is near the window's view, shows a bar or message, or takes the focus. A
// long queue costs a native item per file, not a document per file.
class UploadRow : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QObject *upload READ upload CONSTANT FINAL)
    Q_PROPERTY(QString fileId READ fileId NOTIFY fileIdChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged FINAL)
    Q_PROPERTY(qreal size READ size NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QString type READ type NOTIFY typeChanged FINAL)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged FINAL)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged FINAL)
    // The remove glyph; read, it draws the row.
    Q_PROPERTY(QQuickItem *remover READ remover NOTIFY removerChanged FINAL)

public:
    UploadRow(UploadList *list, QObject *upload);

    QObject *upload() const { return m_upload; }
    QString fileId() const { return m_fileId; }
    QString name() const { return m_name; }
    qreal size() const { return m_size; }
    QString type() const { return m_type; }
    qreal progress() const { return m_progress; }
    QString status() const { return m_status; }
    QString message() const { return m_message; }
    QQuickItem *remover() const;
    QQuickItem *content() const { return m_content; }

    // Takes the fields of `file`, a record of the queue.
    void read(const QJSValue &file, QJSEngine *engine);
    const QJSValue &file() const { return m_file; }
    // Whether the row shows more than its name line.
    bool detailed() const { return m_status != QLatin1String("ready") || !m_message.isEmpty(); }
    // Makes what the row draws; false when it cannot.
    bool draw();

signals:
    void fileIdChanged();
    void nameChanged();
    void sizeChanged();
    void typeChanged();
    void progressChanged();
    void statusChanged();
    void messageChanged();
    void removerChanged();

protected:
    // Not drawn yet, the row stands in the Tab chain for its remove glyph.
    void focusInEvent(QFocusEvent *event) override;

private:
    UploadList *m_list;
    QPointer<QObject> m_upload;
    QPointer<QQuickItem> m_content;
    QJSValue m_file;
    QString m_fileId;
    QString m_name;
    qreal m_size = 0;
    QString m_type;
    qreal m_progress = 0;
    QString m_status;
    QString m_message;
};

// The upload's file list: a column of one row per queued file, in queue order.
// It follows the queue by identity: the queue is replaced on every change, but
// the files a change leaves alone keep their records, so only the rows between
// the unchanged head and tail are set, removed or inserted, natively. A long
// queue's rows come over a few turns; each row is drawn once it nears the view.
class UploadList : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    // The upload.
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged FINAL)
    // The upload's zone, which offers Browse the focus.
    Q_PROPERTY(QObject *zone READ zone WRITE setZone NOTIFY zoneChanged FINAL)
    // What draws a row, made with `row` (the UploadRow) as its required property.
    Q_PROPERTY(QQmlComponent *row READ rowComponent WRITE setRowComponent NOTIFY rowChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged FINAL)

public:
    explicit UploadList(QQuickItem *parent = nullptr);
    ~UploadList() override;

    QObject *owner() const { return m_owner; }
    void setOwner(QObject *value);
    QObject *zone() const { return m_zone; }
    void setZone(QObject *value);
    QQmlComponent *rowComponent() const { return m_rowComponent; }
    void setRowComponent(QQmlComponent *value);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal value);
    int shownCount() const { return m_shownCount; }

    // Makes what `row` draws under it; null when it cannot.
    QQuickItem *drawRow(UploadRow *row);
    void rowMoved() { polish(); }

    // The rows a turn makes at most while it reads the queue; later turns make
    // the rest, so the turn that commits a long batch stays short.
    static constexpr int firstRows = 200;

signals:
    void ownerChanged();
    void zoneChanged();
    void rowChanged();
    void spacingChanged();
    void shownCountChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemParentChanged(QQuickItem *item, QQuickItem *parent) override;
    void itemDestroyed(QQuickItem *item) override;

private:
    Q_SLOT void sync();
    Q_SLOT void more();
    UploadRow *heldRow() const;
    UploadRow *makeRow(const QJSValue &file, QJSEngine *engine);
    void insertRows(int at, int from, int to, QJSEngine *engine);
    void dropRow(UploadRow *row);
    void place();
    bool drawInView();
    void layout();
    QRectF view() const;
    void watchAncestors();
    void unwatchAncestors();
    void countShown();

    QPointer<QObject> m_owner;
    QPointer<QObject> m_zone;
    QPointer<QQmlComponent> m_rowComponent;
    qreal m_spacing = 0;
    int m_shownCount = 0;
    // The rows made, in queue order; the files from `m_pendingFrom` of
    // `m_pending` are still to be made, at `m_pendingAt` among them.
    QList<UploadRow *> m_rows;
    QJSValue m_pending;
    int m_pendingFrom = 0;
    int m_pendingTo = 0;
    int m_pendingAt = 0;
    // The height of a row that shows its name line only, as the last one drawn measured.
    qreal m_plainHeight = 32;
    bool m_plainMeasured = false;
    bool m_complete = false;
    bool m_moreQueued = false;
    QList<QPointer<QQuickItem>> m_ancestors;
    QPointer<QQuickWindow> m_window;
};
