#pragma once

#include <QAbstractListModel>
#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The ribbon's adopted tabs, and the header strip's model. Each adoption pass
// hands over a new list; the strip's rows change only where the list does (a
// tab added, removed or moved), so a pass that finds the same tabs (a renamed
// tab, a page child added) keeps every header, and with it the focus.
class RibbonTabList : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonTabList)

    // The list of the last pass, as it was handed over: replaced whole by every pass.
    Q_PROPERTY(QJSValue tabs READ tabs NOTIFY tabsChanged FINAL)

public:
    explicit RibbonTabList(QObject *parent = nullptr);

    QJSValue tabs() const;
    // A list of tab objects, made by the ribbon's adoption pass.
    Q_INVOKABLE void adopt(const QJSValue &list);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void tabsChanged();
    // From a header, to the ribbon document, which keeps the selection rules
    // (`selectTab`, `moveTab`) and passes the focus on before a focused header
    // whose tab is being hidden or disabled goes.
    void selectRequested(const QVariant &tabId);
    void moveRequested(const QVariant &from, int step, const QString &edge);
    void focusLeaving(const QVariant &from, int reason);

private:
    mutable QJSValue m_tabs;
    QList<QPointer<QObject>> m_rows;
};
