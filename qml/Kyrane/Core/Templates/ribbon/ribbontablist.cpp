#include "ribbontablist.h"

#include <QQmlEngine>

#include <algorithm>

RibbonTabList::RibbonTabList(QObject *parent)
    : QAbstractListModel(parent)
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
            beginRemoveRows(QModelIndex(), int(i), int(i));
            m_rows.removeAt(i);
            endRemoveRows();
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
            beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(i));
            m_rows.move(from, i);
            endMoveRows();
            continue;
        }
        qsizetype end = i + 1;
        while (end < next.size() && !std::any_of(m_rows.cbegin(), m_rows.cend(),
                                                 [&](const QPointer<QObject> &row) { return row == next.at(end); }))
            ++end;
        beginInsertRows(QModelIndex(), int(i), int(end - 1));
        for (qsizetype k = i; k < end; ++k)
            m_rows.insert(k, next.at(k));
        endInsertRows();
        i = end - 1;
    }
    m_tabs = list.isArray() ? list : QJSValue();
    emit tabsChanged();
}

int RibbonTabList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RibbonTabList::data(const QModelIndex &index, int role) const
{
    if (role != Qt::UserRole || index.parent().isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    return QVariant::fromValue<QObject *>(m_rows.at(index.row()).data());
}

QHash<int, QByteArray> RibbonTabList::roleNames() const
{
    return { { Qt::UserRole, QByteArrayLiteral("modelData") } };
}
