#pragma once

#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class RibbonTabHeader;

// The ribbon's adopted tabs, and the header strip that shows them: a header per
// tab, made natively, side by side with a gap and none for a hidden header. Each
// adoption pass hands over a new list; the headers change only where the list
// does (a tab added, removed or moved), so a pass that finds the same tabs (a
// renamed tab, a page child added) keeps every header, and with it the focus.
class RibbonTabList : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonTabList)

    // The list of the last pass, as it was handed over: replaced whole by every pass.
    Q_PROPERTY(QJSValue tabs READ tabs NOTIFY tabsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY tabsChanged FINAL)

public:
    explicit RibbonTabList(QQuickItem *parent = nullptr);

    QJSValue tabs() const;
    int count() const { return int(m_headers.size()); }
    // A list of tab objects, made by the ribbon's adoption pass.
    Q_INVOKABLE void adopt(const QJSValue &list);
    // The header of the tab at `index` of the list, or null.
    Q_INVOKABLE QQuickItem *itemAt(int index) const;

Q_SIGNALS:
    void tabsChanged();
    // From a header, to the ribbon document, which keeps the selection rules
    // (`selectTab`, `moveTab`) and passes the focus on before a focused header
    // whose tab is being hidden or disabled goes.
    void selectRequested(const QVariant &tabId);
    void moveRequested(const QVariant &from, int step, const QString &edge);
    void focusLeaving(const QVariant &from, int reason);

protected:
    void updatePolish() override;

private:
    RibbonTabHeader *make(QObject *tab);
    void renumber();

    mutable QJSValue m_tabs;
    QList<QPointer<QObject>> m_rows;
    QList<RibbonTabHeader *> m_headers;
};
