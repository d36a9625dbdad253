#pragma once

#include <QHash>
#include <QJSValue>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <memory>
#include <set>
#include <unordered_map>

// The slot of a button group: holds what is declared inside it, knows which children
// are buttons (a string `groupPosition`), keeps the group's natural size as they
// change, sizes them while the group is a column or justified, and lays them out in
// one pass per turn. Each child is looked at when it arrives and followed with
// item-change listeners, so a button added, resized or hidden costs its own update:
// a script pass that derives the list and re-tracks every member on each change
// costs the cube of the count when a Repeater adds many.
class GroupSlot : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    // Writes only while active: from the group's completion until its destruction.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY verticalChanged FINAL)
    Q_PROPERTY(bool justified READ justified WRITE setJustified NOTIFY justifiedChanged FINAL)
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    // The buttons among the children, in their order, hidden ones included.
    Q_PROPERTY(QJSValue buttons READ buttons NOTIFY buttonsChanged FINAL)
    // The natural size over the shown buttons, borders overlapped.
    Q_PROPERTY(qreal naturalWidth READ naturalWidth NOTIFY naturalSizeChanged FINAL)
    Q_PROPERTY(qreal naturalHeight READ naturalHeight NOTIFY naturalSizeChanged FINAL)

public:
    explicit GroupSlot(QQuickItem *parent = nullptr);
    ~GroupSlot() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical);
    bool justified() const { return m_justified; }
    void setJustified(bool justified);
    QString variant() const { return m_variant; }
    void setVariant(const QString &variant);
    QString size() const { return m_size; }
    void setSize(const QString &size);
    QJSValue buttons();
    qreal naturalWidth() const { return m_naturalWidth; }
    qreal naturalHeight() const { return m_naturalHeight; }

    // One layout pass, now.
    Q_INVOKABLE void layout();
    // One layout pass on the next turn, however often asked for in this one.
    Q_INVOKABLE void schedule();

signals:
    void activeChanged();
    void verticalChanged();
    void justifiedChanged();
    void variantChanged();
    void sizeChanged();
    void buttonsChanged();
    void naturalSizeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void itemImplicitWidthChanged(QQuickItem *item) override;
    void itemSiblingOrderChanged(QQuickItem *item) override;

private:
    struct Member;

    static bool isButton(QQuickItem *child);
    void join(QQuickItem *button);
    void leave(QQuickItem *button);
    void listChanged();
    // The member's share of the natural size in or out, as it stands.
    void count(const Member &member, int sign);
    void updateNaturalSize();
    // The natural size summed again in order, so no rounding builds up over changes.
    void recount();
    bool sizing() const { return m_vertical || m_justified; }
    qreal sizedWidth() const;
    void sizeMember(QQuickItem *button, Member &member);
    // The button's own width back: its binding, or the value it had.
    void unsizeMember(QQuickItem *button, Member &member);
    // Every member sized (or released) as the mode and the group's width ask.
    void sizeAll();
    QList<QQuickItem *> orderedButtons() const;
    void flush();

    bool m_active = false;
    bool m_vertical = false;
    bool m_justified = false;
    QString m_variant = QStringLiteral("default");
    QString m_size = QStringLiteral("medium");
    bool m_pending = false;
    bool m_resize = false;
    std::unordered_map<QQuickItem *, std::unique_ptr<Member>> m_members;
    bool m_listDirty = true;
    QJSValue m_list;
    int m_shown = 0;
    qreal m_widthSum = 0;
    qreal m_heightSum = 0;
    std::multiset<qreal> m_widths;
    std::multiset<qreal> m_heights;
    qreal m_naturalWidth = 1;
    qreal m_naturalHeight = 0;
};
