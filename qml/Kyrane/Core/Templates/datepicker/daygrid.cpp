/*
 * Draws a month of day cells and turns pointer moves and clicks into cell indexes. The arrays
 * written from script are read into a native cell list, which the texts, the colours, the range
 * band and the painted rectangles all work from by index. Property writes before completion are
 * only stored; completion then builds the names and the cells, and later writes refresh just what
 * depends on them. The texts are child items that are reused from month to month, while chips and
 * bands are scene graph rectangles rebuilt in order at each repaint.
 */
#include "daygrid.h"
#include "lifetime.h"

#include "nativetext.h"
#include "rectanglenodes.h"

#include <QSGTransformNode>
#include <QVariantAnimation>

namespace {

// The cells' rectangles in drawing order: a cell's band, then its chip. The
// root is a transform node: Qt 6.4's software renderer places a node added
// after the first frame from its nearest transform node's state.
struct GridNodes : public QSGTransformNode
{
    // Kept in step with the child nodes, so that a rectangle can be reused by its position in the
    // list.
    QList<QSGInternalRectangleNode *> rects;
};

// As a Rectangle paints: no pen while the border is clear.
void paintRect(QSGInternalRectangleNode *node, const QRectF &rect, const QColor &fill, const QColor &pen,
               qreal penWidth, qreal radius)
{
    const bool stroked = pen.alpha() > 0 && penWidth > 0;
    RectangleNodes::paint(node, rect, fill, stroked ? pen : QColor(Qt::transparent), stroked ? penWidth : 0, radius);
}

} // namespace

DayGrid::DayGrid(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not ask the item for a node, and no chip or band
    // would be painted.
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

DayGrid::~DayGrid() = default;

// A host may handle the change by removing the calendar: what is gone goes no further.
#define KY_GRID_SETTER(name, member, type, signal, after) \
    void DayGrid::name(type value)                        \
    {                                                     \
        if (member == value)                              \
            return;                                       \
        member = value;                                   \
        const QPointer<DayGrid> self(this);               \
        emit signal();                                    \
        if (m_complete && Lifetime::held(self)) {         \
            after;                                        \
        }                                                 \
    }

// The last argument is the refresh a changed value needs, from a plain repaint to a new pass over
// the texts. It is empty for the animated flag, which is read only when the bands or cells next
// change. Writing both band ends in turn starts two passes, the second going on from the strengths
// the first had reached.
KY_GRID_SETTER(setColumns, m_columns, int, columnsChanged, syncTexts())
KY_GRID_SETTER(setFirstKey, m_firstKey, int, keysChanged, syncColors())
KY_GRID_SETTER(setSecondKey, m_secondKey, int, keysChanged, syncColors())
KY_GRID_SETTER(setTodayKey, m_todayKey, int, keysChanged, syncColors())
KY_GRID_SETTER(setBandLow, m_bandLow, int, keysChanged, syncBands(m_animated))
KY_GRID_SETTER(setBandHigh, m_bandHigh, int, keysChanged, syncBands(m_animated))
KY_GRID_SETTER(setAnimated, m_animated, bool, animatedChanged, )
KY_GRID_SETTER(setFontFamily, m_fontFamily, const QString &, colorsChanged, syncNames(); syncTexts())
KY_GRID_SETTER(setChipRadius, m_chipRadius, qreal, colorsChanged, update())
KY_GRID_SETTER(setNameColor, m_nameColor, const QColor &, colorsChanged, syncNames())
KY_GRID_SETTER(setSelectedFill, m_selectedFill, const QColor &, colorsChanged, update())
KY_GRID_SETTER(setHoverFill, m_hoverFill, const QColor &, colorsChanged, update())
KY_GRID_SETTER(setTodayBorder, m_todayBorder, const QColor &, colorsChanged, update())
KY_GRID_SETTER(setBandFill, m_bandFill, const QColor &, colorsChanged, update())
KY_GRID_SETTER(setSelectedText, m_selectedText, const QColor &, colorsChanged, syncColors())
KY_GRID_SETTER(setOutsideText, m_outsideText, const QColor &, colorsChanged, syncColors())
KY_GRID_SETTER(setTodayText, m_todayText, const QColor &, colorsChanged, syncColors())
KY_GRID_SETTER(setHoverText, m_hoverText, const QColor &, colorsChanged, syncColors())
KY_GRID_SETTER(setTextColor, m_text, const QColor &, colorsChanged, syncColors())

#undef KY_GRID_SETTER

void DayGrid::setNames(const QJSValue &value)
{
    // The array is not compared with the old one, so writing the same array again after changing
    // its contents still refreshes the names.
    m_names = value;
    emit namesChanged();
    if (m_complete)
        syncNames();
}

void DayGrid::setWeekdays(const QJSValue &value)
{
    m_weekdays = value;
    emit weekdaysChanged();
    if (m_complete)
        syncNames();
}

void DayGrid::setCells(const QJSValue &value)
{
    m_cells = value;
    emit cellsChanged();
    if (m_complete)
        readCells(m_animated);
}

// The range flag swaps the kind of cell: the band shows or goes at once.
void DayGrid::setRanged(bool value)
{
    if (m_ranged == value)
        return;
    m_ranged = value;
    emit rangedChanged();
    if (!m_complete)
        return;
    // The colour pass also asks for a repaint, which is needed even when no cell's band strength
    // changes and the band pass returns early.
    syncColors();
    syncBands(false);
}

void DayGrid::classBegin()
{
    QQuickItem::classBegin();
    m_complete = false;
}

void DayGrid::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    syncNames();
    // The band starts where it stands; it fades only from then on.
    readCells(false);
}

// A text made with the grid's font and laid out once, at completion.
QQuickText *DayGrid::makeText(qreal x, qreal y, qreal size)
{
    // The text is handed back before its completion: the caller sets its string and colour first
    // and then completes it, so the first layout already has the final content.
    QQuickText *text = NativeText::begin(this);
    text->setPosition(QPointF(x, y));
    text->setSize(QSizeF(size, size));
    text->setHAlign(QQuickText::AlignHCenter);
    text->setVAlign(QQuickText::AlignVCenter);
    QFont font;
    font.setFamily(m_fontFamily);
    font.setPixelSize(12);
    text->setFont(font);
    return text;
}

QPointF DayGrid::chipPosition(int index) const
{
    // At least one column is assumed, as zero would divide by zero below. With 7 columns, index 9
    // lands in column 2 of row 1, both counted from 0.
    const int columns = qMax(1, m_columns);
    const qreal inset = (cellSize - chipSize) / 2;
    return QPointF(inset + (index % columns) * cellSize, inset + (index / columns) * cellSize);
}

void DayGrid::readCells(bool animated)
{
    // Anything but an array gives an empty grid, and cells past the 42nd are ignored. Cells that
    // survive the resize keep their band strength, so a new month fades from what the same
    // position showed before.
    const int count = m_cells.isArray() ? qMin(m_cells.property(QStringLiteral("length")).toInt(), 42) : 0;
    m_cellList.resize(count);
    for (int i = 0; i < count; ++i) {
        const QJSValue source = m_cells.property(quint32(i));
        Cell &cell = m_cellList[i];
        const int year = source.property(QStringLiteral("year")).toInt();
        const int month = source.property(QStringLiteral("month")).toInt();
        cell.day = source.property(QStringLiteral("day")).toInt();
        // One number that sorts as the dates do: year 2024, month 3, day 9 gives 20240309. The
        // picked, today and band keys must be built the same way, as they are compared with it
        // directly.
        cell.key = year * 10000 + month * 100 + cell.day;
        cell.current = source.property(QStringLiteral("current")).toBool();
    }
    setCursor(count > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Going from 42 cells to 35 with the pointer on index 38 would leave a hover on a cell that is
    // gone.
    if (m_hoverIndex >= count)
        setHoverIndex(-1);
    syncTexts();
    syncBands(animated);
}

// Each cell's number in its chip; texts past the cells stay hidden for a later month.
void DayGrid::syncTexts()
{
    const int count = int(m_cellList.size());
    for (int i = 0; i < count; ++i) {
        const QPointF at = chipPosition(i);
        QQuickText *text = i < m_texts.size() ? m_texts.at(i) : nullptr;
        if (!text) {
            text = makeText(at.x(), at.y(), chipSize);
            text->setText(QString::number(m_cellList.at(i).day));
            m_texts.append(text);
        } else {
            text->setPosition(at);
            text->setText(QString::number(m_cellList.at(i).day));
            text->setVisible(true);
            QFont font = text->font();
            if (font.family() != m_fontFamily) {
                font.setFamily(m_fontFamily);
                text->setFont(font);
            }
        }
    }
    for (int i = count; i < m_texts.size(); ++i)
        m_texts.at(i)->setVisible(false);
    // Colours come before the completion loop, so that a new text has its colour when it is laid
    // out.
    syncColors();
    for (int i = 0; i < count; ++i) {
        QQuickText *text = m_texts.at(i);
        if (!QQuickItemPrivate::get(text)->componentComplete)
            static_cast<QQmlParserStatus *>(text)->componentComplete();
    }
}

// The day names over the columns, in the row above the cells.
void DayGrid::syncNames()
{
    // The weekdays are indexes into the names, in column order: a list that begins with 1 puts the
    // second name over the first column. An index outside the names gives an empty heading.
    const int count = m_weekdays.isArray() ? qMin(m_weekdays.property(QStringLiteral("length")).toInt(), 7) : 0;
    const int named = m_names.isArray() ? m_names.property(QStringLiteral("length")).toInt() : 0;
    for (int i = 0; i < count; ++i) {
        const int weekday = m_weekdays.property(quint32(i)).toInt();
        const QString name = weekday >= 0 && weekday < named ? m_names.property(quint32(weekday)).toString() : QString();
        QQuickText *text = i < m_nameTexts.size() ? m_nameTexts.at(i) : nullptr;
        const bool made = !text;
        if (made) {
            // The negative y puts the names above the item's own area, so the hit test, which
            // rejects y below 0, does not take them for cells.
            text = makeText(i * cellSize, -cellSize, cellSize);
            m_nameTexts.append(text);
        } else {
            text->setVisible(true);
            QFont font = text->font();
            if (font.family() != m_fontFamily) {
                font.setFamily(m_fontFamily);
                text->setFont(font);
            }
        }
        text->setText(name);
        text->setColor(m_nameColor);
        if (made)
            static_cast<QQmlParserStatus *>(text)->componentComplete();
    }
    for (int i = count; i < m_nameTexts.size(); ++i)
        m_nameTexts.at(i)->setVisible(false);
}

// Text colours by state, the first that holds: picked, another month, today, hovered.
void DayGrid::syncColors()
{
    // After a shorter month there are more texts than cells, and the smaller count keeps both
    // lists in range.
    const int count = qMin(int(m_cellList.size()), int(m_texts.size()));
    for (int i = 0; i < count; ++i) {
        const Cell &cell = m_cellList.at(i);
        const bool picked = cell.key == m_firstKey || cell.key == m_secondKey;
        m_texts.at(i)->setColor(picked ? m_selectedText
                                : !cell.current ? m_outsideText
                                : cell.key == m_todayKey ? m_todayText
                                : i == m_hoverIndex ? m_hoverText
                                : m_text);
    }
    // The keys and the hovered cell also decide the chips' fills and borders, which are painted
    // and not part of the texts.
    update();
}

// A cell shows the band strictly between the ends, in range mode; it fades over 300 ms.
void DayGrid::syncBands(bool animated)
{
    bool moving = false;
    for (Cell &cell : m_cellList) {
        // With ends 20240310 and 20240313 only the 11th and 12th are banded. A negative end means
        // that it is not set, and then no cell is.
        cell.banded = m_ranged && m_bandLow >= 0 && m_bandHigh >= 0 && cell.key > m_bandLow && cell.key < m_bandHigh;
        // The fade starts from the strength shown now, so a change in the middle of a fade turns
        // round without a jump.
        cell.bandFrom = cell.band;
        if (cell.band != (cell.banded ? 1 : 0))
            moving = true;
    }
    if (!moving)
        return;
    if (!animated) {
        // A fade still running would go on sending steps after the jump to the final state.
        if (m_fade)
            m_fade->stop();
        bandStep(1.0);
        return;
    }
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        m_fade->setDuration(300);
        connect(m_fade, &QVariantAnimation::valueChanged, this, &DayGrid::bandStep);
    }
    // Starting a running animation does nothing, so it is stopped first to begin again from 0.
    m_fade->stop();
    m_fade->start();
}

void DayGrid::bandStep(const QVariant &progress)
{
    // A cell leaving the band at strength 0.5 is at 0.5 + (0 - 0.5) * 0.5 = 0.25 halfway through.
    const qreal t = progress.toReal();
    for (Cell &cell : m_cellList)
        cell.band = cell.bandFrom + ((cell.banded ? 1 : 0) - cell.bandFrom) * t;
    update();
}

int DayGrid::indexAt(qreal x, qreal y) const
{
    // Negative positions are refused before the division, because -0.4 would be cut to 0 and hit
    // the first row or column.
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return -1;
    // Row 2, column 3 of a 7-column grid gives 2 * 7 + 3 = 17. The whole cell counts, with the
    // margin around its chip.
    const int index = int(y / cellSize) * m_columns + int(x / cellSize);
    return index < m_cellList.size() ? index : -1;
}

qreal DayGrid::bandOpacity(int index) const
{
    return index >= 0 && index < m_cellList.size() ? m_cellList.at(index).band : 0;
}

QString DayGrid::label(int index) const
{
    // Hidden texts still hold the day of an earlier month, so only a visible one is reported.
    // Visibility includes the parents', so a hidden grid gives an empty label for every index.
    return index >= 0 && index < m_texts.size() && m_texts.at(index)->isVisible() ? m_texts.at(index)->text()
                                                                                : QString();
}

void DayGrid::setHoverIndex(int index)
{
    // Moves inside one cell end here, so `entered` is sent once for each entry into a cell.
    if (m_hoverIndex == index)
        return;
    m_hoverIndex = index;
    emit hoverIndexChanged();
    syncColors();
    // As the pointer enters a cell; nothing when it leaves.
    if (index >= 0 && m_ranged)
        emit entered(index);
}

void DayGrid::track(const QPointF &position)
{
    setHoverIndex(indexAt(position.x(), position.y()));
}

void DayGrid::hoverEnterEvent(QHoverEvent *event)
{
    track(event->position());
    event->accept();
}

void DayGrid::hoverMoveEvent(QHoverEvent *event)
{
    track(event->position());
    event->accept();
}

void DayGrid::hoverLeaveEvent(QHoverEvent *event)
{
    setHoverIndex(-1);
    event->accept();
}

void DayGrid::mousePressEvent(QMouseEvent *event)
{
    m_pressIndex = indexAt(event->position().x(), event->position().y());
    // Accepting the press makes the grid the mouse grabber, which is what brings the release here.
    event->accept();
}

// A click picks the cell that was pressed, released on that same cell: sliding
// off cancels it, as on any button.
void DayGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = std::exchange(m_pressIndex, -1);
    const int index = indexAt(event->position().x(), event->position().y());
    event->accept();
    // Both being -1 is no click, hence the check on the pressed index: a press and a release off
    // the cells would otherwise match.
    if (pressed >= 0 && index == pressed)
        emit clicked(index);
}

void DayGrid::mouseUngrabEvent()
{
    // When the grab is taken away, no release follows to clear the pressed cell.
    m_pressIndex = -1;
}

QSGNode *DayGrid::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *nodes = static_cast<GridNodes *>(old);
    if (!nodes)
        nodes = new GridNodes;
    int used = 0;
    // Hands out the rectangles from the front of the list and makes one only when they run out.
    // The order of the calls is thus the drawing order, and a band must be asked for before its
    // chip.
    const auto next = [&]() {
        if (used == nodes->rects.size()) {
            QSGInternalRectangleNode *rect = RectangleNodes::create(this);
            nodes->rects.append(rect);
            nodes->appendChildNode(rect);
        }
        return nodes->rects.at(used++);
    };
    const qreal inset = (cellSize - chipSize) / 2;
    for (int i = 0; i < m_cellList.size(); ++i) {
        const Cell &cell = m_cellList.at(i);
        const QPointF at = chipPosition(i);
        if (m_ranged && cell.band > 0) {
            QColor fill = m_bandFill;
            // The fade scales the colour's own alpha: 0.5 at strength 0.4 paints at 0.2.
            fill.setAlphaF(fill.alphaF() * cell.band);
            // The band is as wide as the cell, not the chip, so the bands of neighbouring cells
            // meet without a gap.
            paintRect(next(), QRectF(at.x() - inset, at.y(), cellSize, chipSize), fill, Qt::transparent, 0, 0);
        }
        const bool picked = cell.key == m_firstKey || cell.key == m_secondKey;
        // A picked today loses its border. Otherwise today keeps it even under the hover fill or
        // in a cell of another month, where the text takes the outside colour.
        const bool today = cell.key == m_todayKey && !picked;
        const QColor fill = picked ? m_selectedFill : i == m_hoverIndex ? m_hoverFill : QColor(Qt::transparent);
        // A plain cell takes no rectangle at all, so the number in use follows the picked,
        // hovered, today and banded cells.
        if (fill.alpha() == 0 && !today)
            continue;
        paintRect(next(), QRectF(at, QSizeF(chipSize, chipSize)), fill, today ? m_todayBorder : QColor(Qt::transparent),
                  today ? 1 : 0, m_chipRadius);
    }
    // Rectangles no cell needs now go.
    while (nodes->rects.size() > used) {
        QSGInternalRectangleNode *rect = nodes->rects.takeLast();
        nodes->removeChildNode(rect);
        delete rect;
    }
    return nodes;
}
