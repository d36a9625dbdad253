#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QQmlComponent>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <private/qquickitemchangelistener_p.h>
#include <vector>

// The tags of a select laid out as a Flow lays out its children, left to right
// and wrapping at the width, then its own children (the fold and the editor).
// A tag wider than the line shows its text cut with an ellipsis, so that it
// stays inside the line.
// A tag's width comes from its text, measured once per text and font, so lines
// are known without items: thousands of picks make tag items only for the lines
// the window and every clipping item around it show. Below `windowFrom` tags,
// every tag has its item.
class TagFlow : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal tagHeight READ tagHeight WRITE setTagHeight NOTIFY tagHeightChanged FINAL)
    // What a tag adds to its text's width: its pads and its remove mark.
    Q_PROPERTY(qreal extraWidth READ extraWidth WRITE setExtraWidth NOTIFY extraWidthChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(int windowFrom READ windowFrom WRITE setWindowFrom NOTIFY windowFromChanged FINAL)
    // How many tags have an item now.
    Q_PROPERTY(int madeCount READ madeCount NOTIFY madeCountChanged FINAL)

public:
    explicit TagFlow(QQuickItem *parent = nullptr);
    ~TagFlow() override;

    QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal tagHeight() const { return m_tagHeight; }
    void setTagHeight(qreal height);
    qreal extraWidth() const { return m_extraWidth; }
    void setExtraWidth(qreal width);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    int windowFrom() const { return m_windowFrom; }
    void setWindowFrom(int count);
    int madeCount() const { return m_made; }

    // The tags to show, by value and text: what both lists begin and end with
    // keeps its items, only the middle is replaced.
    Q_INVOKABLE void setTags(const QStringList &values, const QStringList &texts);
    // The item of a tag, or null while its line does not show.
    Q_INVOKABLE QQuickItem *itemAt(int index) const;
    // Where a tag sits, item or not.
    Q_INVOKABLE QRectF tagRect(int index) const;

signals:
    void delegateChanged();
    void spacingChanged();
    void tagHeightChanged();
    void extraWidthChanged();
    void fontChanged();
    void windowFromChanged();
    void madeCountChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &old) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void itemParentChanged(QQuickItem *item, QQuickItem *parent) override;
    void itemDestroyed(QQuickItem *item) override;

private:
    struct Tag
    {
        QString value;
        QString text;
        // What the tag shows: its text, or the text cut to the line.
        QString shown;
        // Its width with the whole text.
        qreal natural = 0;
        qreal width = 0;
        qreal x = 0;
        qreal y = 0;
        QQuickItem *item = nullptr;
    };

    qreal measure(const QString &text) const;
    void fitShown(Tag &tag, qreal room);
    void remeasure();
    void relayout();
    void layoutNow();
    void makeShown();
    bool shownSpan(qreal *from, qreal *to) const;
    QQuickItem *make(int index);
    void adopt(int index, QQuickItem *item);
    void drop(Tag &tag);
    void clearSpare();
    void placeInOrder(int index);
    bool isTagItem(QQuickItem *item) const;
    void watchAncestors();
    void unwatchAncestors();

    std::vector<Tag> m_tags;
    QPointer<QQmlComponent> m_delegate;
    QFont m_font;
    QHash<QString, qreal> *m_widths = nullptr;
    qreal m_spacing = 0;
    qreal m_tagHeight = 0;
    qreal m_extraWidth = 0;
    int m_windowFrom = 64;
    int m_made = 0;
    bool m_laying = false;
    std::vector<QQuickItem *> m_ancestors;
    QSet<QQuickItem *> m_items;
    // Items of dropped tags, out of the scene and the object tree, for the next tags that show.
    std::vector<QPointer<QQuickItem>> m_spare;
};
