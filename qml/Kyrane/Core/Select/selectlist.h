#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

class QQuickScale;
class QQuickTransition;
class SelectGrow;
class SelectRows;

// The list under a select's box, made the first time it opens: the anchored
// popup, its body, the rows and the grow-in motion are put together natively,
// with the theme's values read once per change instead of a binding per list.
// Keyboard focus stays in the box; one hover watcher and one tap handler serve
// every row; the loading and empty rows are made on first need.
// `support` is the select family's shared rules (hover, press, closing).
class SelectListPart : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY ownerChanged FINAL)
    Q_PROPERTY(QObject *support READ support WRITE setSupport NOTIFY supportChanged FINAL)
    // The KyOption rows shown: hidden picks leave, typed text filters by label.
    Q_PROPERTY(QVariant rows READ rows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY showEmptyChanged FINAL)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY rowHeightChanged FINAL)
    Q_PROPERTY(qreal pad READ pad CONSTANT FINAL)
    Q_PROPERTY(QObject *popup READ popup CONSTANT FINAL)
    Q_PROPERTY(QQuickItem *view READ view CONSTANT FINAL)
    Q_PROPERTY(qreal grow READ grow WRITE setGrow NOTIFY growChanged FINAL)
    Q_PROPERTY(QQuickScale *growScale READ growScale CONSTANT FINAL)

public:
    explicit SelectListPart(QQuickItem *parent = nullptr);
    ~SelectListPart() override;

    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner);
    QObject *support() const { return m_support; }
    void setSupport(QObject *support);
    QVariant rows() const;
    bool showEmpty() const { return m_showEmpty; }
    qreal rowHeight() const { return m_rowHeight; }
    qreal pad() const { return m_pad; }
    QObject *popup() const;
    QQuickItem *view() const;
    qreal grow() const;
    void setGrow(qreal grow);
    QQuickScale *growScale() const;

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void showRow(int index);

signals:
    void ownerChanged();
    void supportChanged();
    void rowsChanged();
    void showEmptyChanged();
    void rowHeightChanged();
    void growChanged();

protected:
    void componentComplete() override;

private:
    Q_SLOT void refilter();
    Q_SLOT void restate();
    Q_SLOT void readTheme();
    Q_SLOT void readOwner();
    Q_SLOT void popupShown();
    Q_SLOT void hoverAt(const QPointF &position);
    Q_SLOT void resizeBody();
    void build();
    void watchOwner(const char *property, const char *slot);
    void makeParts();
    bool picked(const QString &value) const;

    QPointer<QObject> m_owner;
    QPointer<QObject> m_support;
    QPointer<QObject> m_theme;
    QPointer<QObject> m_semantic;
    QList<QMetaObject::Connection> m_semanticWatches;
    QPointer<QQuickItem> m_box;
    QObject *m_popup = nullptr;
    QQuickItem *m_body = nullptr;
    SelectRows *m_view = nullptr;
    SelectGrow *m_grow = nullptr;
    QQuickTransition *m_growIn = nullptr;
    QPointer<QQuickItem> m_loadingRow;
    QPointer<QQuickItem> m_emptyRow;
    std::vector<QPointer<QObject>> m_rows;
    QList<QMetaObject::Connection> m_rowWatches;
    qreal m_rowHeight = 0;
    qreal m_pad = 0;
    bool m_showEmpty = false;
    bool m_loading = false;
    bool m_built = false;
};
