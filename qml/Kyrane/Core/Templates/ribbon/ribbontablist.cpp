#include "ribbontablist.h"
#include "ribbontabheader.h"

#include <QQmlContext>
#include <QtQuick/private/qquickitem_p.h>
#include <QQmlEngine>

#include <algorithm>

namespace {

const qreal spacing = 2;

} // namespace

RibbonTabList::RibbonTabList(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QJSValue RibbonTabList::tabs() const
{
    if (m_tabs.isUndefined()) {
        if (QQmlEngine *engine = qmlEngine(this))
            m_tabs = engine->newArray(0);
    }
    return m_tabs;
}

void RibbonTabList::adopt(const QJSValue &list)
{
    QList<QObject *> next;
    const int length = list.isArray() ? list.property(QStringLiteral("length")).toInt() : 0;
    next.reserve(length);
    for (int i = 0; i < length; ++i) {
        if (QObject *tab = list.property(quint32(i)).toQObject(); tab && !next.contains(tab))
            next.append(tab);
    }
    // Rows whose tab left (or was destroyed) go first, then each place takes its
    // tab: moved from further down, or inserted with the new tabs beside it.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (!m_rows.at(i) || !next.contains(m_rows.at(i).data())) {
            m_rows.removeAt(i);
            // Gone from the strip at once, destroyed once the caller is done with it.
            RibbonTabHeader *header = m_headers.takeAt(i);
            header->setParentItem(nullptr);
            header->setParent(nullptr);
            header->deleteLater();
        }
    }
    for (qsizetype i = 0; i < next.size(); ++i) {
        if (i < m_rows.size() && m_rows.at(i) == next.at(i))
            continue;
        qsizetype from = -1;
        for (qsizetype j = i + 1; j < m_rows.size() && from < 0; ++j) {
            if (m_rows.at(j) == next.at(i))
                from = j;
        }
        if (from > i) {
            m_rows.move(from, i);
            m_headers.move(from, i);
            continue;
        }
        qsizetype end = i + 1;
        while (end < next.size() && !std::any_of(m_rows.cbegin(), m_rows.cend(),
                                                 [&](const QPointer<QObject> &row) { return row == next.at(end); }))
            ++end;
        for (qsizetype k = i; k < end; ++k) {
            m_rows.insert(k, next.at(k));
            m_headers.insert(k, make(next.at(k)));
        }
        i = end - 1;
    }
    renumber();
    polish();
    m_tabs = list.isArray() ? list : QJSValue();
    emit tabsChanged();
}

// A header as a document would make it: in this strip's context, completed
// once it holds its tab.
RibbonTabHeader *RibbonTabList::make(QObject *tab)
{
    auto *header = new RibbonTabHeader;
    QQmlEngine::setContextForObject(header, qmlContext(this));
    auto *status = static_cast<QQmlParserStatus *>(header);
    status->classBegin();
    header->setModelData(tab);
    header->setParent(this);
    header->setParentItem(this);
    status->componentComplete();
    connect(header, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    connect(header, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    return header;
}

void RibbonTabList::renumber()
{
    for (qsizetype i = 0; i < m_headers.size(); ++i)
        m_headers.at(i)->setIndex(int(i));
}

QQuickItem *RibbonTabList::itemAt(int index) const
{
    return index >= 0 && index < m_headers.size() ? m_headers.at(index) : nullptr;
}

// Side by side in the list's order, a hidden header taking no room.
void RibbonTabList::updatePolish()
{
    qreal x = 0;
    bool first = true;
    for (RibbonTabHeader *header : std::as_const(m_headers)) {
        if (!QQuickItemPrivate::get(header)->explicitVisible)
            continue;
        if (!first)
            x += spacing;
        first = false;
        header->setX(x);
        x += header->width();
    }
    setImplicitWidth(x);
}
