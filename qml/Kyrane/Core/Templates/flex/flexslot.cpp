/*
 * Places the visible child items in lines along a row or column and reports child changes in
 * batches. Item listeners and the baseline signal lead to schedule(), which queues a single
 * flush(), and that emits settled() while the slot is active. arrange() is a separate, synchronous
 * call: it measures the children, breaks them into lines, positions them, then stores the results
 * and emits arranged(). Both halves meet in the children, since a stretch that resizes a child
 * comes back through the listener as a new request.
 */
#include "flexslot.h"

#include <QQmlProperty>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Adding and removing a listener must use this same mask: Qt matches the entry by its change types
// as well as by its pointer.
constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Geometry | QQuickItemPrivate::Visibility;

} // namespace

FlexSlot::FlexSlot(QQuickItem *parent)
    : QQuickItem(parent)
{
}

FlexSlot::~FlexSlot()
{
    // Done here because children can outlive the slot and would keep a dangling listener, and the
    // base destructor no longer reaches this class's itemChange().
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children)
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, watched);
}

void FlexSlot::setActive(bool active)
{
    if (m_active == active)
        return;
    // Changes made while inactive are not remembered, and turning active requests no report by
    // itself.
    m_active = active;
    emit activeChanged();
}

void FlexSlot::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItemPrivate::get(data.item)->addItemChangeListener(this, watched);
        connect(data.item, &QQuickItem::baselineOffsetChanged, this, &FlexSlot::schedule, Qt::UniqueConnection);
        schedule();
    } else if (change == ItemChildRemovedChange) {
        QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, watched);
        disconnect(data.item, &QQuickItem::baselineOffsetChanged, this, &FlexSlot::schedule);
        schedule();
    }
    QQuickItem::itemChange(change, data);
}

void FlexSlot::itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &)
{
    // The flex's own moves of a child must not lay it out again.
    if (change.sizeChange())
        schedule();
}

void FlexSlot::itemVisibilityChanged(QQuickItem *)
{
    schedule();
}

void FlexSlot::schedule()
{
    // A request already queued covers this one too, so any number of changes costs one event.
    if (!m_active || m_pending)
        return;
    m_pending = true;
    // Queued: every change of this turn lands before the one layout.
    QMetaObject::invokeMethod(this, &FlexSlot::flush, Qt::QueuedConnection);
}

void FlexSlot::flush()
{
    // Cleared before the signal, so a change made by a handler of settled() can queue the next
    // report. The flag is checked again below because the slot may have been deactivated since the
    // call was queued.
    m_pending = false;
    if (m_active)
        emit settled();
}

namespace {

// A child's sizes as read before anything moves: `main` runs along the line, `cross` across it.
struct Entry
{
    QQuickItem *item;
    qreal main;
    qreal cross;
    qreal baseline;
};

// A Repeater stands beside the items it makes and, as in Qt's positioners, takes no place.
bool isRepeater(const QQuickItem *item)
{
    // Recognised by its members rather than by its type. An item that also has a contentItem is
    // laid out like any other child.
    const QMetaObject *meta = item->metaObject();
    return meta->indexOfProperty("delegate") >= 0 && meta->indexOfMethod("itemAt(int)") >= 0
        && meta->indexOfProperty("contentItem") < 0;
}

qreal extent(const QList<Entry> &entries, const QList<int> &indices, bool byBaseline)
{
    // By baseline, a line can be taller than its tallest child: heights 20 and 30 with baselines
    // 15 and 10 give 15 above and 20 below, so 35.
    qreal above = 0;
    qreal below = 0;
    qreal largest = 0;
    for (int index : indices) {
        const Entry &entry = entries[index];
        if (byBaseline) {
            above = qMax(above, entry.baseline);
            below = qMax(below, entry.cross - entry.baseline);
        } else {
            largest = qMax(largest, entry.cross);
        }
    }
    return byBaseline ? above + below : largest;
}

} // namespace

void FlexSlot::arrange(bool row, qreal length, qreal pad, qreal mainGap, qreal crossGap,
                              const QString &justify, const QString &align, const QString &wrap,
                              bool reverse)
{
    QList<Entry> entries;
    const QList<QQuickItem *> children = childItems();
    entries.reserve(children.size());
    for (QQuickItem *child : children) {
        if (!child->isVisible() || isRepeater(child))
            continue;
        // Without a positive baseline offset the bottom edge serves as the baseline.
        const qreal baseline = child->baselineOffset() > 0 ? child->baselineOffset() : child->height();
        entries.append(row ? Entry { child, child->width(), child->height(), baseline }
                           : Entry { child, child->height(), child->width(), baseline });
    }
    const bool byBaseline = row && align == QLatin1String("baseline");
    const int count = entries.size();
    QVariantList items;
    items.reserve(count);
    for (const Entry &entry : std::as_const(entries))
        items.append(QVariant::fromValue<QObject *>(entry.item));
    // With no child to place, the padding alone is the natural size and the line count stays 0.
    qreal naturalMain = 2 * pad;
    qreal naturalCross = 2 * pad;
    int lineCount = 0;

    if (count > 0) {
        const qreal available = qMax<qreal>(0, length - 2 * pad);
        QList<int> all(count);
        qreal sum = 0;
        for (int i = 0; i < count; ++i) {
            all[i] = i;
            sum += entries[i].main;
        }
        // Measured as if all children shared one line, so the natural main size does not depend on
        // `length` or on wrapping.
        naturalMain = sum + (count - 1) * mainGap + 2 * pad;
        naturalCross = extent(entries, all, byBaseline) + 2 * pad;

        // A child that fits exactly stays; a line always keeps its first child.
        const bool wraps = wrap != QLatin1String("nowrap");
        QList<QList<int>> lines;
        QList<int> line;
        qreal used = 0;
        for (int i = 0; i < count; ++i) {
            const qreal size = entries[i].main;
            // With 100 available, a gap of 10 and sizes 40, 50 and 30, the second child ends
            // exactly at 100 and stays; the third would reach 140 and opens a new line.
            if (wraps && !line.isEmpty() && used + mainGap + size > available) {
                lines.append(line);
                line.clear();
                used = 0;
            }
            used += (line.isEmpty() ? 0 : mainGap) + size;
            line.append(i);
        }
        lines.append(line);
        // Only the stacking of the lines turns round; the children inside each keep their order.
        if (wrap == QLatin1String("wrap-reverse"))
            std::reverse(lines.begin(), lines.end());
        lineCount = int(lines.size());
        QList<qreal> extents;
        extents.reserve(lines.size());
        for (const QList<int> &each : std::as_const(lines))
            extents.append(extent(entries, each, byBaseline));
        if (lines.size() > 1) {
            qreal stacked = (lines.size() - 1) * crossGap;
            for (qreal each : std::as_const(extents))
                stacked += each;
            // Once wrapped, the cross size is the sum of the lines and the gaps between them,
            // replacing the single-line value above.
            naturalCross = stacked + 2 * pad;
        }

        const bool alignEnd = align == QLatin1String("end");
        const bool alignCenter = align == QLatin1String("center");
        const bool alignStretch = align == QLatin1String("stretch");
        qreal offset = pad;
        for (int l = 0; l < lines.size(); ++l) {
            QList<int> order = lines[l];
            // Reversed after the line breaks are chosen, so the same children share a line either
            // way.
            if (reverse)
                std::reverse(order.begin(), order.end());
            const qreal lineCross = extents[l];
            const int n = int(order.size());
            qreal lineMain = (n - 1) * mainGap;
            qreal lineBaseline = 0;
            for (int index : std::as_const(order)) {
                lineMain += entries[index].main;
                lineBaseline = qMax(lineBaseline, entries[index].baseline);
            }
            // Start offset and gap by `justify`; an overflowing line packs from the start.
            const qreal free = qMax<qreal>(0, available - lineMain);
            // With 60 free and three children, space-between adds 30 to each gap; space-around
            // starts at 10 and adds 20; space-evenly starts at 15 and adds 15. Any other name
            // packs from the start, as does space-between with a single child.
            qreal start = 0;
            qreal gap = mainGap;
            if (justify == QLatin1String("end")) {
                start = free;
            } else if (justify == QLatin1String("center")) {
                start = free / 2;
            } else if (justify == QLatin1String("space-between")) {
                gap = n > 1 ? mainGap + free / (n - 1) : mainGap;
            } else if (justify == QLatin1String("space-around")) {
                start = free / n / 2;
                gap = mainGap + free / n;
            } else if (justify == QLatin1String("space-evenly")) {
                start = free / (n + 1);
                gap = mainGap + free / (n + 1);
            }
            qreal position = pad + start;
            for (int index : std::as_const(order)) {
                const Entry &entry = entries[index];
                qreal cross = offset;
                // Negative means no stretch, since 0 is a valid line size.
                qreal stretch = -1;
                if (alignEnd)
                    cross += lineCross - entry.cross;
                else if (alignCenter)
                    cross += (lineCross - entry.cross) / 2;
                else if (alignStretch)
                    stretch = lineCross;
                else if (byBaseline)
                    cross += lineBaseline - entry.baseline;
                // The flex owns the position: a host binding on x or y would move the child again.
                entry.item->bindableX().takeBinding();
                entry.item->bindableY().takeBinding();
                entry.item->setPosition(row ? QPointF(position, cross) : QPointF(cross, position));
                // Written as a script would, so a size binding of the child gives way.
                if (stretch >= 0)
                    QQmlProperty::write(entry.item, row ? QStringLiteral("height") : QStringLiteral("width"), stretch);
                // Uses the size measured at the beginning; a stretch changes only the cross size.
                position += entry.main + gap;
            }
            offset += lineCross + crossGap;
        }
    }

    // Everything is stored before the one signal that the four properties share, so a binding
    // never reads a mix of old and new results. The items stay in child order even when `reverse`
    // or wrap-reverse places them otherwise.
    m_items = items;
    m_lineCount = lineCount;
    m_naturalWidth = row ? naturalMain : naturalCross;
    m_naturalHeight = row ? naturalCross : naturalMain;
    emit arranged();
}
