#include "tagflow.h"

#include <QFontMetricsF>
#include <QHash>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTextLayout>
#include <private/qquickitem_p.h>
#include <algorithm>
#include <unordered_map>

namespace {

// Enough for the lines a tall window shows: a new list of picks or a scroll
// reuses items instead of making them again.
constexpr std::size_t spareLimit = 256;
constexpr QQuickItemPrivate::ChangeTypes trailingChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Visibility;
// A line as wide as no text is: a text without wrapping is laid out whole.
constexpr qreal unbounded = 1e6;
constexpr QQuickItemPrivate::ChangeTypes ancestorChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Parent
                                                          | QQuickItemPrivate::Destroyed;

// Widths of texts per font, shared by every flow of the process: a select made
// again with the same picks measures nothing.
QHash<QString, qreal> &widthsFor(const QFont &font)
{
    // Node-based, so a flow may keep its font's table across inserts of others.
    static std::unordered_map<QString, QHash<QString, qreal>> fonts;
    return fonts[font.key()];
}

} // namespace

TagFlow::TagFlow(QQuickItem *parent)
    : QQuickItem(parent)
    , m_widths(&widthsFor(m_font))
{
}

TagFlow::~TagFlow()
{
    unwatchAncestors();
    for (QQuickItem *child : childItems()) {
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, isTagItem(child) ? QQuickItemPrivate::Geometry
                                                                                       : trailingChanges);
    }
    clearSpare();
}

void TagFlow::clearSpare()
{
    for (const QPointer<QQuickItem> &item : m_spare)
        delete item.data();
    m_spare.clear();
}

void TagFlow::setDelegate(QQmlComponent *delegate)
{
    if (m_delegate == delegate)
        return;
    for (Tag &tag : m_tags)
        drop(tag);
    // Items of the old delegate: deleted later, as a dropped tag may be handling its remove mark.
    for (const QPointer<QQuickItem> &item : m_spare) {
        if (item)
            item->deleteLater();
    }
    m_spare.clear();
    m_delegate = delegate;
    relayout();
    emit delegateChanged();
}

void TagFlow::setSpacing(qreal spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    relayout();
    emit spacingChanged();
}

void TagFlow::setTagHeight(qreal height)
{
    if (m_tagHeight == height)
        return;
    m_tagHeight = height;
    relayout();
    emit tagHeightChanged();
}

void TagFlow::setExtraWidth(qreal width)
{
    if (m_extraWidth == width)
        return;
    m_extraWidth = width;
    remeasure();
    emit extraWidthChanged();
}

void TagFlow::setFont(const QFont &font)
{
    if (m_font == font)
        return;
    m_font = font;
    m_widths = &widthsFor(font);
    remeasure();
    emit fontChanged();
}

void TagFlow::setWindowFrom(int count)
{
    if (m_windowFrom == count)
        return;
    m_windowFrom = count;
    relayout();
    emit windowFromChanged();
}

qreal TagFlow::measure(const QString &text) const
{
    QHash<QString, qreal> &known = *m_widths;
    const auto found = known.constFind(text);
    if (found != known.cend())
        return *found;
    if (known.size() > 200000)
        known.clear();
    // As a plain Text lays its text out: design metrics, a line per line break.
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, m_font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(unbounded);
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    known.insert(text, width);
    return width;
}

void TagFlow::remeasure()
{
    for (Tag &tag : m_tags) {
        tag.natural = measure(tag.text) + m_extraWidth;
        tag.width = tag.item ? tag.item->width() : measure(tag.shown) + m_extraWidth;
    }
    relayout();
}

// The whole text when the tag fits in `room`, else the text cut with an ellipsis
// to the room its pads and mark leave; the item, if any, shows it at once.
void TagFlow::fitShown(Tag &tag, qreal room)
{
    const QString shown = tag.natural <= room
            ? tag.text
            : QFontMetricsF(m_font).elidedText(tag.text, Qt::ElideRight, std::max<qreal>(0, room - m_extraWidth));
    if (shown == tag.shown)
        return;
    tag.shown = shown;
    tag.width = measure(shown) + m_extraWidth;
    if (tag.item) {
        tag.item->setProperty("text", shown);
        tag.width = tag.item->width();
    }
}

void TagFlow::setTags(const QStringList &values, const QStringList &texts)
{
    const qsizetype count = std::min(values.size(), texts.size());
    const auto same = [&](const Tag &tag, qsizetype i) { return tag.value == values.at(i) && tag.text == texts.at(i); };
    qsizetype start = 0;
    const qsizetype before = qsizetype(m_tags.size());
    while (start < before && start < count && same(m_tags[start], start))
        ++start;
    qsizetype endBefore = before;
    qsizetype endAfter = count;
    while (endBefore > start && endAfter > start && same(m_tags[endBefore - 1], endAfter - 1)) {
        --endBefore;
        --endAfter;
    }
    if (start == endBefore && start == endAfter)
        return;
    for (qsizetype i = start; i < endBefore; ++i)
        drop(m_tags[i]);
    std::vector<Tag> middle(endAfter - start);
    for (qsizetype i = start; i < endAfter; ++i) {
        Tag &tag = middle[i - start];
        tag.value = values.at(i);
        tag.text = texts.at(i);
        tag.shown = tag.text;
        tag.natural = measure(tag.text) + m_extraWidth;
        tag.width = tag.natural;
    }
    m_tags.erase(m_tags.begin() + start, m_tags.begin() + endBefore);
    m_tags.insert(m_tags.begin() + start, std::make_move_iterator(middle.begin()), std::make_move_iterator(middle.end()));
    // At once, as a Repeater makes its items: a host reads the tags right after a change.
    if (isComponentComplete()) {
        layoutNow();
        makeShown();
    }
}

QQuickItem *TagFlow::itemAt(int index) const
{
    return index >= 0 && index < int(m_tags.size()) ? m_tags[index].item : nullptr;
}

QRectF TagFlow::tagRect(int index) const
{
    if (index < 0 || index >= int(m_tags.size()))
        return {};
    const Tag &tag = m_tags[index];
    return { tag.x, tag.y, tag.width, m_tagHeight };
}

void TagFlow::componentComplete()
{
    QQuickItem::componentComplete();
    layoutNow();
    makeShown();
}

void TagFlow::relayout()
{
    if (isComponentComplete())
        polish();
}

void TagFlow::updatePolish()
{
    layoutNow();
    makeShown();
}

void TagFlow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        relayout();
    else if (newGeometry.topLeft() != oldGeometry.topLeft() && int(m_tags.size()) >= m_windowFrom)
        relayout();
}

bool TagFlow::isTagItem(QQuickItem *item) const
{
    return m_items.contains(item);
}

void TagFlow::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    switch (change) {
    case ItemChildAddedChange:
        if (!isTagItem(data.item)) {
            QQuickItemPrivate::get(data.item)->addItemChangeListener(this, trailingChanges);
            relayout();
        }
        break;
    case ItemChildRemovedChange:
        if (!isTagItem(data.item)) {
            QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, trailingChanges);
            relayout();
        }
        break;
    case ItemSceneChange:
    case ItemParentHasChanged:
        unwatchAncestors();
        relayout();
        break;
    default:
        break;
    }
}

void TagFlow::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    if (m_laying)
        return;
    if (item->parentItem() == this) {
        // The flow places its children itself: only a new size moves the others.
        if (!change.sizeChange())
            return;
        if (isTagItem(item)) {
            for (Tag &tag : m_tags) {
                if (tag.item == item)
                    tag.width = item->width();
            }
        }
    }
    relayout();
}

void TagFlow::itemVisibilityChanged(QQuickItem *)
{
    relayout();
}

void TagFlow::itemParentChanged(QQuickItem *, QQuickItem *)
{
    unwatchAncestors();
    relayout();
}

void TagFlow::itemDestroyed(QQuickItem *item)
{
    m_ancestors.erase(std::remove(m_ancestors.begin(), m_ancestors.end(), item), m_ancestors.end());
    unwatchAncestors();
}

void TagFlow::watchAncestors()
{
    if (!m_ancestors.empty())
        return;
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        QQuickItemPrivate::get(item)->addItemChangeListener(this, ancestorChanges);
        m_ancestors.push_back(item);
    }
}

void TagFlow::unwatchAncestors()
{
    for (QQuickItem *item : m_ancestors)
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, ancestorChanges);
    m_ancestors.clear();
}

// As a Flow places its children: a child that would cross the width starts a
// line, unless it is the first of its line.
void TagFlow::layoutNow()
{
    const qreal limit = width();
    const bool wraps = widthValid();
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    qreal right = 0;
    qreal bottom = 0;
    const auto place = [&](qreal w, qreal h) {
        if (wraps && x != 0 && x + w > limit) {
            x = 0;
            y += lineHeight + m_spacing;
            lineHeight = 0;
        }
        const QPointF at(x, y);
        right = std::max(right, x + w);
        bottom = std::max(bottom, y + h);
        x += w + m_spacing;
        lineHeight = std::max(lineHeight, h);
        return at;
    };
    m_laying = true;
    const qreal room = wraps && limit > 0 ? limit : unbounded;
    for (Tag &tag : m_tags)
        fitShown(tag, room);
    for (Tag &tag : m_tags) {
        const QPointF at = place(tag.width, tag.item ? tag.item->height() : m_tagHeight);
        tag.x = at.x();
        tag.y = at.y();
        if (tag.item)
            tag.item->setPosition(at);
    }
    for (QQuickItem *child : childItems()) {
        if (isTagItem(child) || !QQuickItemPrivate::get(child)->explicitVisible)
            continue;
        child->setPosition(place(child->width(), child->height()));
    }
    m_laying = false;
    setImplicitSize(right, bottom);
}

bool TagFlow::shownSpan(qreal *from, qreal *to) const
{
    const QQuickWindow *shownIn = window();
    if (!shownIn)
        return false;
    const QRectF area = mapRectFromScene(QRectF(0, 0, shownIn->width(), shownIn->height()));
    qreal top = area.top();
    qreal end = area.bottom();
    for (QQuickItem *item = parentItem(); item && end > top; item = item->parentItem()) {
        if (!item->clip())
            continue;
        const QRectF clipped = mapRectFromItem(item, item->clipRect());
        top = std::max(top, clipped.top());
        end = std::min(end, clipped.bottom());
    }
    *from = top;
    *to = end;
    return true;
}

// Items for the tags whose line shows, with a margin of two lines; the rest
// lose theirs. Predicted widths that an item contradicts are corrected and the
// lines laid out again.
void TagFlow::makeShown()
{
    if (!m_delegate || !isComponentComplete())
        return;
    const int made = m_made;
    for (int round = 0; round < 3; ++round) {
        const bool windowed = int(m_tags.size()) >= m_windowFrom;
        qreal from = 0;
        qreal to = 0;
        bool any = true;
        if (windowed) {
            watchAncestors();
            any = shownSpan(&from, &to);
            const qreal margin = 2 * (m_tagHeight + m_spacing);
            from -= margin;
            to += margin;
        } else {
            unwatchAncestors();
        }
        bool moved = false;
        for (int i = 0; i < int(m_tags.size()); ++i) {
            Tag &tag = m_tags[i];
            const bool shown = !windowed || (any && tag.y + m_tagHeight > from && tag.y < to);
            if (!shown) {
                drop(tag);
                continue;
            }
            if (tag.item)
                continue;
            QQuickItem *item = make(i);
            if (item && item->width() != tag.width) {
                tag.width = item->width();
                moved = true;
            }
        }
        if (!moved)
            break;
        layoutNow();
    }
    if (made != m_made)
        emit madeCountChanged();
}

QQuickItem *TagFlow::make(int index)
{
    const Tag &tag = m_tags[index];
    QQuickItem *item = nullptr;
    while (!item && !m_spare.empty()) {
        item = m_spare.back().data();
        m_spare.pop_back();
    }
    if (item) {
        item->setProperty("value", tag.value);
        item->setProperty("text", tag.shown);
        adopt(index, item);
        item->setVisible(true);
    } else {
        QQmlContext *context = m_delegate->creationContext();
        if (!context)
            context = qmlContext(this);
        QObject *object = m_delegate->beginCreate(context);
        item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            delete object;
            return nullptr;
        }
        m_delegate->setInitialProperties(item, { { QStringLiteral("value"), tag.value }, { QStringLiteral("text"), tag.shown } });
        adopt(index, item);
        m_delegate->completeCreate();
    }
    QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::Geometry);
    ++m_made;
    return item;
}

// A new or kept item as the tag's, in place and in order.
void TagFlow::adopt(int index, QQuickItem *item)
{
    Tag &tag = m_tags[index];
    m_items.insert(item);
    item->setParent(this);
    item->setParentItem(this);
    item->setPosition(QPointF(tag.x, tag.y));
    tag.item = item;
    placeInOrder(index);
}

// Children keep the order of the tags, before the flow's own children: the
// order of the focus chain and of drawing.
void TagFlow::placeInOrder(int index)
{
    for (int i = index + 1; i < int(m_tags.size()); ++i) {
        if (m_tags[i].item) {
            m_tags[index].item->stackBefore(m_tags[i].item);
            return;
        }
    }
    for (QQuickItem *child : childItems()) {
        if (!isTagItem(child)) {
            m_tags[index].item->stackBefore(child);
            return;
        }
    }
}

void TagFlow::drop(Tag &tag)
{
    QQuickItem *item = tag.item;
    if (!item)
        return;
    tag.item = nullptr;
    --m_made;
    QQuickItemPrivate::get(item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry);
    item->setVisible(false);
    item->setParentItem(nullptr);
    m_items.remove(item);
    // Never deleted at once: the tag may be the one whose remove mark is being handled.
    if (m_spare.size() < spareLimit) {
        item->setParent(nullptr);
        m_spare.emplace_back(item);
        return;
    }
    item->deleteLater();
}
