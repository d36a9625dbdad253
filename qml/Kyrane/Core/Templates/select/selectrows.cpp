/*
 * Keeps a small window of row items over a longer list of options and recycles them as the view
 * scrolls. Scrolling, resizing and new rows lead to refill(), which works out the visible range,
 * moves items between the made and spare lists, then places, binds and writes the ones it adds.
 * Notify signals of the owner and of the shown options lead to restyle() and rowChanged(), which
 * rewrite items in place. m_first and m_made belong together: the item at position i of m_made
 * shows option m_first + i, and every pass relies on that.
 */
#include "selectrows.h"

#include "nativetext.h"
#include "selectindex.h"
#include <QJSValue>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QSequentialIterable>
#include <QSet>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <algorithm>
#include <cmath>

// What the picks are, read once per pass over the rows: the select's index of
// picked values when it keeps one, else its few picks.
struct SelectRows::Picks
{
    // Borrowed from the owner; when it is set, `values` stays empty and is not consulted.
    ValueIndex *index = nullptr;
    QSet<QString> values;

    // Without an owner both members stay empty, so has() is false for every value.
    explicit Picks(QObject *owner)
    {
        if (!owner)
            return;
        index = qobject_cast<ValueIndex *>(owner->property("__pickIndex").value<QObject *>());
        if (index)
            return;
        // The selection may arrive as a script array or as a plain variant list, so both forms are
        // tried, the script array first.
        const QJSValue selection = owner->property("__selection").value<QJSValue>();
        if (selection.isArray()) {
            const int length = selection.property(QStringLiteral("length")).toInt();
            for (int i = 0; i < length; ++i)
                values.insert(selection.property(quint32(i)).property(QStringLiteral("value")).toString());
            return;
        }
        const QVariantList list = owner->property("__selection").toList();
        for (const QVariant &entry : list)
            values.insert(entry.toMap().value(QStringLiteral("value")).toString());
    }

    bool has(const QString &value) const { return index ? index->indexOf(value) >= 0 : values.contains(value); }
};

namespace {

// Passing true creates the attached object when the item has none yet.
QQuickAccessibleAttached *accessibleOf(QQuickItem *item)
{
    return qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, true));
}

// By index: a connection by QMetaMethod checks both signatures each time.
void watchNotify(QObject *source, const char *property, QObject *target, int slot,
                 QList<QMetaObject::Connection> *into)
{
    // A property that is missing or has no notify signal is skipped silently: its changes then
    // reach nobody.
    const QMetaObject *meta = source->metaObject();
    const int at = meta->indexOfProperty(property);
    if (at < 0)
        return;
    const int signal = meta->property(at).notifySignalIndex();
    if (signal >= 0)
        into->append(QMetaObject::connect(source, signal, target, slot));
}

int slotOf(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfSlot(signature);
}

} // namespace

SelectRows::SelectRows(QQuickItem *parent)
    : QQuickFlickable(parent)
{
    setFlickableDirection(QQuickFlickable::VerticalFlick);
}

SelectRows::~SelectRows()
{
    // Deletes the bookkeeping alone; the boxes and their texts are children of the content item
    // and go with it.
    for (Row *row : m_made)
        delete row;
    for (Row *row : m_spare)
        delete row;
}

void SelectRows::setOwner(QObject *owner)
{
    if (m_owner == owner)
        return;
    // The old owner's connections go first, or its changes would still restyle rows that now
    // follow another owner.
    for (const auto &connection : std::as_const(m_ownerWatches))
        disconnect(connection);
    m_ownerWatches.clear();
    m_owner = owner;
    if (m_owner) {
        const int slot = slotOf(this, "restyle()");
        for (const char *name : { "__highlight", "__selection", "__pickIndex" })
            watchNotify(m_owner, name, this, slot, &m_ownerWatches);
    }
    restyle();
    emit ownerChanged();
}

// An option destroyed since setRows() comes back as a null entry, so the positions of the others
// hold.
QVariant SelectRows::rows() const
{
    QList<QObject *> result;
    result.reserve(qsizetype(m_options.size()));
    for (const auto &option : m_options)
        result.append(option.data());
    return QVariant::fromValue(result);
}

void SelectRows::setRows(const QVariant &rows)
{
    // Every made row may now show another option: all are written again.
    for (Row *row : m_made) {
        unbind(row);
        row->box->setVisible(false);
        m_spare.push_back(row);
    }
    m_made.clear();
    m_options.clear();
    // Entries that are not objects are kept as null in both branches, so a row's index stays its
    // index in the given list.
    if (rows.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue list = rows.value<QJSValue>();
        const int length = list.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i)
            m_options.emplace_back(list.property(quint32(i)).toQObject());
    } else if (rows.canConvert<QSequentialIterable>()) {
        for (const QVariant &row : rows.value<QSequentialIterable>())
            m_options.emplace_back(row.value<QObject *>());
    }
    resize();
    refill();
    emit rowsChanged();
}

void SelectRows::setRowHeight(qreal height)
{
    if (qFuzzyCompare(m_rowHeight, height))
        return;
    m_rowHeight = height;
    resize();
    // refill() places just the rows it adds, so those already made have to be moved here.
    placeAll();
    refill();
    emit rowHeightChanged();
}

void SelectRows::setRowRadius(qreal radius)
{
    if (qFuzzyCompare(m_rowRadius, radius))
        return;
    m_rowRadius = radius;
    placeAll();
    emit rowRadiusChanged();
}

void SelectRows::setTextPadding(qreal padding)
{
    if (qFuzzyCompare(m_textPadding, padding))
        return;
    m_textPadding = padding;
    placeAll();
    emit textPaddingChanged();
}

void SelectRows::setFont(const QFont &font)
{
    // Font equality ignores which attributes were set explicitly, so the resolve mask is compared
    // as well.
    if (m_font == font && m_font.resolveMask() == font.resolveMask())
        return;
    m_font = font;
    for (Row *row : m_made)
        row->text->setFont(font);
    // Spare rows need the font too: refill() reuses them without setting it again.
    for (Row *row : m_spare)
        row->text->setFont(font);
    emit fontChanged();
}

// The shared setter of the four colours; `member` is the field to change. It runs writeAll()
// rather than restyle() because the latter leaves text colours alone. Spare rows can wait, as they
// are written when reused.
void SelectRows::setTone(QColor &member, const QColor &color)
{
    if (member == color)
        return;
    member = color;
    writeAll();
    emit colorsChanged();
}

void SelectRows::setHighlightColor(const QColor &color)
{
    setTone(m_highlightColor, color);
}

void SelectRows::setPickedColor(const QColor &color)
{
    setTone(m_pickedColor, color);
}

void SelectRows::setTextColor(const QColor &color)
{
    setTone(m_textColor, color);
}

void SelectRows::setDisabledTextColor(const QColor &color)
{
    setTone(m_disabledTextColor, color);
}

QQuickItem *SelectRows::itemAtIndex(int index)
{
    // Brings the window up to date first, so a row just scrolled into view is found. The item is
    // recycled later for other rows, so a caller should not hold on to it as this row's.
    refill();
    const int at = index - m_first;
    return at >= 0 && at < int(m_made.size()) ? m_made[size_t(at)]->box : nullptr;
}

int SelectRows::indexAt(qreal x, qreal y) const
{
    if (m_rowHeight <= 0 || x < 0 || x > width() || y < 0)
        return -1;
    // With rows 30 high, y = 95 gives 3. This is plain arithmetic, so it also answers for rows
    // that have no item.
    const int index = int(std::floor(y / m_rowHeight));
    return index < count() ? index : -1;
}

void SelectRows::showRow(int index)
{
    if (index < 0 || index >= count() || m_rowHeight <= 0)
        return;
    // A flick still running would carry the content away from the position set below.
    cancelFlick();
    const qreal top = index * m_rowHeight;
    qreal y = contentY();
    // A row above the view, or one taller than the view, is aligned to the top. One below is
    // aligned to the bottom: row 5 at height 30 in a view of 100 spans 150 to 180, so y becomes
    // 80.
    if (top < y || m_rowHeight > height())
        y = top;
    else if (top + m_rowHeight > y + height())
        y = top + m_rowHeight - height();
    y = std::clamp(y, 0.0, std::max(0.0, contentHeight() - height()));
    // Both sides are shifted by 1 because a fuzzy comparison with 0 hardly ever matches.
    if (!qFuzzyCompare(y + 1, contentY() + 1))
        setContentY(y);
    refill();
}

void SelectRows::componentComplete()
{
    // The base call comes first, since refill() does nothing until the component is complete.
    QQuickFlickable::componentComplete();
    resize();
    refill();
}

void SelectRows::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickFlickable::geometryChange(newGeometry, oldGeometry);
    // Row sizes are not bound to the view, so a new width is written to them here; a new height
    // only alters which rows are in range.
    if (newGeometry.width() != oldGeometry.width()) {
        setContentWidth(newGeometry.width());
        placeAll();
    }
    refill();
}

void SelectRows::viewportMoved(Qt::Orientations orient)
{
    QQuickFlickable::viewportMoved(orient);
    refill();
}

// The highlight or the picks moved: only colours and the selected state change.
void SelectRows::restyle()
{
    if (m_made.empty())
        return;
    const Picks picks(m_owner);
    const int lit = highlight();
    for (int i = 0; i < int(m_made.size()); ++i) {
        Row *row = m_made[size_t(i)];
        QObject *option = row->option;
        paint(row, m_first + i, option && option->property("disabled").toBool(), picks, lit);
    }
}

void SelectRows::writeAll()
{
    if (m_made.empty())
        return;
    const Picks picks(m_owner);
    const int lit = highlight();
    for (int i = 0; i < int(m_made.size()); ++i)
        write(m_made[size_t(i)], m_first + i, picks, lit);
}

// A shown option changed its label, value or state.
void SelectRows::rowChanged()
{
    // The loop goes on after a match, so an option listed twice has both its rows written.
    QObject *option = sender();
    const Picks picks(m_owner);
    const int lit = highlight();
    for (int i = 0; i < int(m_made.size()); ++i) {
        if (m_made[size_t(i)]->option == option)
            write(m_made[size_t(i)], m_first + i, picks, lit);
    }
}

void SelectRows::resize()
{
    // Covers all options, not just those with items, so the scroll range is that of the full list.
    setContentHeight(m_rowHeight * count());
}

void SelectRows::refill()
{
    if (!isComponentComplete())
        return;
    const int n = count();
    int first = 0;
    int last = 0;
    if (m_rowHeight > 0 && n > 0 && height() > 0) {
        // With rows 30 high, contentY 45 and height 100, first is 1 and last is 5, so rows 1 to 4
        // are made. The clamps hold the range inside the list while the content is dragged past an
        // end.
        first = std::clamp(int(std::floor(contentY() / m_rowHeight)), 0, n);
        last = std::clamp(int(std::ceil((contentY() + height()) / m_rowHeight)), first, n);
    }
    // The usual exit while scrolling within the same rows. setRows() empties m_made, so a
    // non-empty range does not stop here after new options arrive.
    if (first == m_first && last - first == int(m_made.size()))
        return;
    // Rows in both ranges keep their items: going from 1–4 to 3–6, rows 3 and 4 move over, 1 and 2
    // become spare and are reused for 5 and 6.
    std::vector<Row *> made(size_t(last - first), nullptr);
    for (int i = 0; i < int(m_made.size()); ++i) {
        const int index = m_first + i;
        Row *row = m_made[size_t(i)];
        if (index >= first && index < last) {
            made[size_t(index - first)] = row;
        } else {
            unbind(row);
            row->box->setVisible(false);
            m_spare.push_back(row);
        }
    }
    m_first = first;
    m_made = made;
    const Picks picks(m_owner);
    const int lit = highlight();
    for (int i = 0; i < int(m_made.size()); ++i) {
        // A reference, so the row taken or made below lands in m_made itself.
        Row *&row = m_made[size_t(i)];
        if (row)
            continue;
        if (m_spare.empty()) {
            row = makeRow();
        } else {
            row = m_spare.back();
            m_spare.pop_back();
        }
        place(row, first + i);
        // bind() must precede write(), which reads row->option; the box is shown last, once its
        // former content is replaced.
        bind(row, m_options[size_t(first + i)]);
        write(row, first + i, picks, lit);
        row->box->setVisible(true);
    }
}

SelectRows::Row *SelectRows::makeRow()
{
    auto *row = new Row;
    row->box = new QQuickRectangle(contentItem());
    // itemAtIndex() hands this item to scripts, so the engine is told not to collect it.
    QQmlEngine::setObjectOwnership(row->box, QQmlEngine::CppOwnership);
    row->box->setColor(Qt::transparent);
    row->accessible = accessibleOf(row->box);
    row->accessible->setRole(QAccessible::ListItem);

    QQuickText *text = NativeText::begin(row->box);
    text->setElideMode(QQuickText::ElideRight);
    text->setFont(m_font);
    NativeText::centreVertically(text);
    NativeText::complete(text);
    row->text = text;
    return row;
}

void SelectRows::placeAll()
{
    for (int i = 0; i < int(m_made.size()); ++i)
        place(m_made[size_t(i)], m_first + i);
}

void SelectRows::place(Row *row, int index)
{
    row->box->setY(index * m_rowHeight);
    row->box->setSize(QSizeF(width(), m_rowHeight));
    row->box->setRadius(m_rowRadius);
    row->text->setX(m_textPadding);
    // The inset is taken from both sides: width 200 with padding 12 leaves 176, beyond which the
    // text is elided.
    row->text->setWidth(width() - 2 * m_textPadding);
}

// Expects a row without watches, either new or passed through unbind().
void SelectRows::bind(Row *row, QObject *option)
{
    row->option = option;
    if (!option)
        return;
    const int slot = slotOf(this, "rowChanged()");
    for (const char *name : { "label", "value", "disabled" })
        watchNotify(option, name, this, slot, &row->watches);
}

void SelectRows::unbind(Row *row)
{
    // Connections left behind would pile up with each reuse and call rowChanged() for options the
    // row no longer shows.
    for (const auto &connection : std::as_const(row->watches))
        disconnect(connection);
    row->watches.clear();
    row->option = nullptr;
}

void SelectRows::write(Row *row, int index, const Picks &picks, int lit)
{
    QObject *option = row->option;
    const QString label = option ? option->property("label").toString() : QString();
    // An empty label falls back to the value; a row whose option is gone shows no text.
    const QString text = !label.isEmpty() || !option ? label : option->property("value").toString();
    const bool disabled = option && option->property("disabled").toBool();
    row->text->setText(text);
    row->text->setColor(disabled ? m_disabledTextColor : m_textColor);
    row->accessible->setName(text);
    row->accessible->set_selectable(!disabled);
    paint(row, index, disabled, picks, lit);
}

void SelectRows::paint(Row *row, int index, bool disabled, const Picks &picks, int lit)
{
    QObject *option = row->option;
    const bool picked = option && picks.has(option->property("value").toString());
    // The highlight wins over the picked colour, except on a disabled row, which still shows as
    // picked if it is.
    row->box->setColor(index == lit && !disabled ? m_highlightColor : picked ? m_pickedColor : Qt::transparent);
    row->accessible->set_selected(picked);
}

int SelectRows::highlight() const
{
    // Without an owner, -1 equals no row index, so nothing is lit.
    return m_owner ? m_owner->property("__highlight").toInt() : -1;
}
