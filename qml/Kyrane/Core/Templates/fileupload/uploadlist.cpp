#include "uploadlist.h"

#include "memberwrite.h"
#include "outsidedata.h"
#include "outsidewalk.h"
#include "uploadzone.h"
#include "wrapbreaks.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>
#include <cmath>

namespace {

// A record's text field as the script reads it: String(value), "" where it has none.
QString textOf(const QJSValue &value, QJSEngine *engine)
{
    return value.isString() ? value.toString() : OutsideData::textOr(value, QString(), engine);
}

double numberOf(const QJSValue &value, QJSEngine *engine)
{
    return value.isNumber() ? value.toNumber() : OutsideData::number(value, engine);
}

bool isRecord(const QJSValue &entry)
{
    return entry.isObject() && !entry.isArray() && !entry.isCallable();
}

quint64 rawOf(const QJSValue &value)
{
    return QV4::Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&value)).rawValue();
}

// The records of a plain array (no getter, hole or proxy, every entry a
// record), read in place, as raw values; false for any other queue, which the
// list reads through a copy. A progress report compares a long queue this way
// without a call per entry.
bool plainRecords(const QJSValue &value, QList<quint64> *out)
{
    const QV4::Value given = QV4::Value::fromReturnedValue(QJSValuePrivate::asReturnedValue(&value));
    const QV4::ArrayObject *array = given.as<QV4::ArrayObject>();
    if (!array)
        return false;
    const qint64 count = array->getLength();
    if (count == 0) {
        out->clear();
        return true;
    }
    // A sparse or huge list is read through the bounded copy.
    const QV4::Heap::ArrayData *data = array->arrayData();
    if (count > OutsideData::maxEntries || !data || data->type != QV4::Heap::ArrayData::Simple || data->attrs
            || data->values.size < count)
        return false;
    out->resize(count);
    const auto *simple = static_cast<const QV4::Heap::SimpleArrayData *>(data);
    for (uint i = 0; i < uint(count); ++i) {
        const QV4::Value &entry = simple->data(i);
        if (entry.isEmpty() || !entry.isObject() || entry.as<QV4::ArrayObject>() || entry.as<QV4::FunctionObject>())
            return false;
        (*out)[i] = entry.rawValue();
    }
    return true;
}

// The listener's changes of the items above the list that move it in the window.
constexpr QQuickItemPrivate::ChangeTypes watched = QQuickItemPrivate::Geometry | QQuickItemPrivate::Parent
        | QQuickItemPrivate::Destroyed;

} // namespace

UploadRow::UploadRow(UploadList *list, QObject *upload)
    : m_list(list)
    , m_upload(upload)
{
    setActiveFocusOnTab(true);
}

// Read, the glyph is drawn: a host that asks for it means to reach it.
QQuickItem *UploadRow::remover() const
{
    if (!m_content)
        const_cast<UploadRow *>(this)->draw();
    return m_content ? m_content->property("remover").value<QQuickItem *>() : nullptr;
}

void UploadRow::read(const QJSValue &file, QJSEngine *engine)
{
    m_file = file;
    if (writeMember(m_fileId, textOf(file.property(QStringLiteral("id")), engine)))
        emit fileIdChanged();
    if (writeMember(m_name, textOf(file.property(QStringLiteral("name")), engine)))
        emit nameChanged();
    if (writeMember(m_size, qreal(numberOf(file.property(QStringLiteral("size")), engine))))
        emit sizeChanged();
    const QJSValue type = file.property(QStringLiteral("type"));
    if (writeMember(m_type, type.toBool() ? textOf(type, engine) : QString()))
        emit typeChanged();
    const double progress = numberOf(file.property(QStringLiteral("progress")), engine);
    if (writeMember(m_progress, qreal(std::isnan(progress) ? 0 : progress)))
        emit progressChanged();
    if (writeMember(m_status, textOf(file.property(QStringLiteral("status")), engine)))
        emit statusChanged();
    // Wrapped whole: a long word breaks where the wrap would, in linear time.
    const QJSValue message = file.property(QStringLiteral("message"));
    if (writeMember(m_message, message.toBool() ? WrapBreaks::breakable(textOf(message, engine)) : QString()))
        emit messageChanged();
}

bool UploadRow::draw()
{
    if (m_content)
        return true;
    m_content = m_list->drawRow(this);
    if (!m_content)
        return false;
    // Qt keeps the flag of the item that holds the focus: focusInEvent drops it.
    if (!hasActiveFocus())
        setActiveFocusOnTab(false);
    emit removerChanged();
    return true;
}

void UploadRow::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!draw())
        return;
    QQuickItem *glyph = remover();
    QQuickItem *next = glyph && glyph->activeFocusOnTab() && glyph->isEnabled() ? glyph : nullptr;
    // A glyph that takes no focus (the upload is disabled): the chain goes on past the row.
    if (!next)
        next = nextItemInFocusChain(reason != Qt::BacktabFocusReason);
    if (next && next != this)
        next->forceActiveFocus(reason);
    if (!hasActiveFocus())
        setActiveFocusOnTab(false);
}

UploadList::UploadList(QQuickItem *parent)
    : QQuickItem(parent)
{
}

UploadList::~UploadList()
{
    unwatchAncestors();
}

void UploadList::setOwner(QObject *value)
{
    if (m_owner == value)
        return;
    m_owner = value;
    emit ownerChanged();
}

void UploadList::setZone(QObject *value)
{
    if (m_zone == value)
        return;
    m_zone = value;
    emit zoneChanged();
}

void UploadList::setRowComponent(QQmlComponent *value)
{
    if (m_rowComponent == value)
        return;
    m_rowComponent = value;
    emit rowChanged();
}

void UploadList::setSpacing(qreal value)
{
    if (m_spacing == value)
        return;
    m_spacing = value;
    emit spacingChanged();
    polish();
}

void UploadList::componentComplete()
{
    QQuickItem::componentComplete();
    m_complete = true;
    if (m_owner) {
        connect(m_owner, SIGNAL(filesChanged()), this, SLOT(sync()));
        connect(m_owner, SIGNAL(hideFilesChanged()), this, SLOT(sync()));
    }
    watchAncestors();
    sync();
}

QQuickItem *UploadList::drawRow(UploadRow *row)
{
    QQmlComponent *component = m_rowComponent;
    if (!component)
        return nullptr;
    QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return nullptr;
    }
    component->setInitialProperties(item, { { QStringLiteral("row"), QVariant::fromValue<QObject *>(row) } });
    item->setParent(row);
    item->setParentItem(row);
    component->completeCreate();
    connect(item, &QQuickItem::heightChanged, this, &UploadList::rowMoved);
    return item;
}

// The row whose remove glyph holds the focus, found from the window's focus
// rather than by asking every row: a long queue changes often.
UploadRow *UploadList::heldRow() const
{
    QQuickWindow *shown = window();
    for (QQuickItem *item = shown ? shown->activeFocusItem() : nullptr; item; item = item->parentItem()) {
        if (item->parentItem() == this) {
            auto *row = qobject_cast<UploadRow *>(item);
            QQuickItem *glyph = row && row->content() ? row->remover() : nullptr;
            return glyph && glyph->hasActiveFocus() ? row : nullptr;
        }
    }
    return nullptr;
}

UploadRow *UploadList::makeRow(const QJSValue &file, QJSEngine *engine)
{
    auto *row = new UploadRow(this, m_owner);
    row->read(file, engine);
    row->setParent(this);
    row->setParentItem(this);
    return row;
}

// Makes the rows of the pending files `from` to `to`, at `at` among the rows.
void UploadList::insertRows(int at, int from, int to, QJSEngine *engine)
{
    UploadRow *following = at < m_rows.size() ? m_rows.at(at) : nullptr;
    QList<UploadRow *> made;
    made.reserve(to - from);
    for (int i = from; i < to; ++i) {
        UploadRow *row = makeRow(m_pending.property(quint32(i)), engine);
        if (following)
            row->stackBefore(following);
        made.append(row);
        // A detailed row's height is its own: it is drawn at once.
        if (row->detailed())
            row->draw();
    }
    m_rows.insert(at, made.size(), nullptr);
    std::copy(made.cbegin(), made.cend(), m_rows.begin() + at);
}

void UploadList::dropRow(UploadRow *row)
{
    // The row may be the one whose glyph is reporting the removal: it goes later.
    row->setParentItem(nullptr);
    row->setVisible(false);
    row->deleteLater();
}

// A remove glyph that holds the focus goes with its row, and the focus would
// fall back to the window's root: it moves on to the glyph of the row that
// takes the row's place, else to Browse.
void UploadList::sync()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_complete || !m_owner || !engine)
        return;
    UploadRow *held = heldRow();
    const int heldAt = held ? int(m_rows.indexOf(held)) : -1;
    const QPointer<QQuickItem> glyph = held ? held->remover() : nullptr;
    const QString cause = glyph ? glyph->property("lastActivation").toString() : QString();

    // The queue as a list of its records: a queue a host wrote that is no list
    // shows no rows, and an entry that is no record no row.
    QJSValue files = engine->newArray();
    QList<quint64> raw;
    bool plain = false;
    if (!m_owner->property("hideFiles").toBool()) {
        const QVariant given = m_owner->property("files");
        const QJSValue value = given.metaType() == QMetaType::fromType<QJSValue>() ? given.value<QJSValue>()
                                                                                 : engine->toScriptValue(given);
        plain = plainRecords(value, &raw);
        const QJSValue list = plain ? value : OutsideData::list(value, OutsideData::maxEntries, engine);
        if (plain) {
            files = value;
        } else if (list.isArray()) {
            const quint32 length = list.property(QStringLiteral("length")).toUInt();
            quint32 at = 0;
            while (at < length && isRecord(list.property(at)))
                ++at;
            if (at == length) {
                files = list;
            } else {
                quint32 kept = 0;
                for (quint32 i = 0; i < length; ++i) {
                    const QJSValue entry = list.property(i);
                    if (isRecord(entry))
                        files.setProperty(kept++, entry);
                }
            }
        }
    }
    const int count = plain ? int(raw.size()) : files.property(QStringLiteral("length")).toInt();
    // Whether the row at `row` shows the entry at `at`.
    const auto same = [&](int row, int at) {
        return plain ? rawOf(m_rows.at(row)->file()) == raw.at(at)
                     : m_rows.at(row)->file().strictlyEquals(files.property(quint32(at)));
    };

    const int shown = int(m_rows.size());
    int head = 0;
    int oldEnd = shown;
    int newEnd = count;
    while (head < oldEnd && head < newEnd && same(head, head))
        ++head;
    while (oldEnd > head && newEnd > head && same(oldEnd - 1, newEnd - 1)) {
        --oldEnd;
        --newEnd;
    }
    const int common = std::min(oldEnd, newEnd) - head;
    for (int i = head; i < head + common; ++i) {
        UploadRow *row = m_rows.at(i);
        row->read(files.property(quint32(i)), engine);
        if (row->detailed())
            row->draw();
    }
    const int gone = oldEnd - head - common;
    for (int i = 0; i < gone; ++i)
        dropRow(m_rows.at(head + common + i));
    m_rows.remove(head + common, gone);

    const int at = head + common;
    const int now = std::min(newEnd, at + firstRows);
    m_pending = files;
    insertRows(at, at, now, engine);
    m_pendingAt = now;
    m_pendingFrom = now;
    m_pendingTo = newEnd;
    if (m_pendingFrom < m_pendingTo && !m_moreQueued) {
        m_moreQueued = true;
        QMetaObject::invokeMethod(this, "more", Qt::QueuedConnection);
    }
    countShown();
    // The rows stand where they go at once; a change in place moves no row.
    if (gone > 0 || now > at)
        place();
    polish();

    if (!glyph || glyph->hasActiveFocus())
        return;
    const Qt::FocusReason reason = cause == QLatin1String("keyboard") ? Qt::TabFocusReason
        : cause == QLatin1String("pointer") ? Qt::MouseFocusReason : Qt::OtherFocusReason;
    UploadRow *next = heldAt >= 0 && heldAt < m_rows.size() ? m_rows.at(heldAt) : nullptr;
    QQuickItem *nextGlyph = next && next->draw() ? next->remover() : nullptr;
    if (nextGlyph && nextGlyph->property("selectable").toBool())
        nextGlyph->forceActiveFocus(reason);
    else if (auto *zone = qobject_cast<UploadZone *>(m_zone))
        zone->focusBrowse(reason);
}

// The rows still to be made, in slices while the turn is short; the rest come
// in the next turn.
void UploadList::more()
{
    m_moreQueued = false;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || m_pendingFrom >= m_pendingTo)
        return;
    QElapsedTimer clock;
    clock.start();
    do {
        const int to = std::min(m_pendingTo, m_pendingFrom + firstRows);
        insertRows(m_pendingAt, m_pendingFrom, to, engine);
        m_pendingAt += to - m_pendingFrom;
        m_pendingFrom = to;
    } while (m_pendingFrom < m_pendingTo && clock.elapsed() < 8);
    if (m_pendingFrom < m_pendingTo) {
        m_moreQueued = true;
        QMetaObject::invokeMethod(this, "more", Qt::QueuedConnection);
    } else {
        m_pending = QJSValue();
    }
    countShown();
    place();
    polish();
}

void UploadList::countShown()
{
    if (writeMember(m_shownCount, int(m_rows.size())))
        emit shownCountChanged();
}

// What of the list the window shows: the window's area within every clipping
// item above the list, in the list's coordinates; empty without a window.
QRectF UploadList::view() const
{
    QQuickWindow *shown = window();
    if (!shown)
        return QRectF();
    QRectF seen = mapRectFromScene(QRectF(QPointF(0, 0), QSizeF(shown->size())));
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (item->clip())
            seen = seen.intersected(mapRectFromItem(item, item->boundingRect()));
    }
    return seen;
}

// Places the rows as a column would. A row that shows its name line only
// stands as high as the drawn ones, the highest of them: one drawn this turn
// is not laid out yet.
void UploadList::place()
{
    qreal plain = 0;
    for (UploadRow *row : std::as_const(m_rows)) {
        if (row->content() && !row->detailed())
            plain = std::max(plain, row->content()->height());
    }
    if (plain > 0)
        m_plainHeight = plain;
    const qreal w = width();
    qreal y = 0;
    for (UploadRow *row : std::as_const(m_rows)) {
        const qreal h = row->content() && row->detailed() ? row->content()->height() : m_plainHeight;
        row->setPosition(QPointF(0, y));
        row->setSize(QSizeF(w, h));
        y += h + m_spacing;
    }
    setImplicitHeight(m_rows.isEmpty() ? 0 : y - m_spacing);
    setImplicitWidth(w);
}

// Draws the rows within a screen of the view; false when none was left to draw.
bool UploadList::drawInView()
{
    const QRectF seen = view();
    if (seen.isEmpty())
        return false;
    const qreal margin = std::max<qreal>(seen.height(), 200);
    const qreal top = seen.top() - margin;
    const qreal bottom = seen.bottom() + margin;
    auto first = std::lower_bound(m_rows.cbegin(), m_rows.cend(), top,
                                  [](const UploadRow *row, qreal edge) { return row->y() + row->height() < edge; });
    bool drew = false;
    for (auto it = first; it != m_rows.cend() && (*it)->y() <= bottom; ++it) {
        if (!(*it)->content())
            drew = (*it)->draw() || drew;
    }
    return drew;
}

void UploadList::layout()
{
    for (int pass = 0; pass < 4; ++pass) {
        place();
        if (!drawInView())
            return;
    }
    place();
}

void UploadList::updatePolish()
{
    layout();
}

void UploadList::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width() || newGeometry.topLeft() != oldGeometry.topLeft())
        polish();
}

void UploadList::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged || change == ItemSceneChange) {
        if (m_complete)
            watchAncestors();
        polish();
    }
}

// A move of anything above the list (a scroll, a resize, a layout) moves the view over it.
void UploadList::watchAncestors()
{
    unwatchAncestors();
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        QQuickItemPrivate::get(item)->addItemChangeListener(this, watched);
        m_ancestors.append(item);
    }
    if (m_window != window()) {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = window();
        if (m_window) {
            connect(m_window, &QWindow::widthChanged, this, &UploadList::rowMoved);
            connect(m_window, &QWindow::heightChanged, this, &UploadList::rowMoved);
        }
    }
}

void UploadList::unwatchAncestors()
{
    for (const QPointer<QQuickItem> &item : std::as_const(m_ancestors)) {
        if (item)
            QQuickItemPrivate::get(item)->removeItemChangeListener(this, watched);
    }
    m_ancestors.clear();
}

void UploadList::itemGeometryChanged(QQuickItem *, QQuickGeometryChange, const QRectF &)
{
    polish();
}

void UploadList::itemParentChanged(QQuickItem *, QQuickItem *)
{
    watchAncestors();
    polish();
}

void UploadList::itemDestroyed(QQuickItem *item)
{
    m_ancestors.removeIf([item](const QPointer<QQuickItem> &held) { return !held || held == item; });
}
