#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Filters and sorts the rows of a table in one pass over their fields: a script
// sort of 100,000 rows calls its comparison two million times, and V4's sort is
// not stable.
class TableEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The rows that pass every filter (column key to text), then sorted on
    // `sortKey` unless it is empty or `direction` is "none". Equal rows keep
    // their filtered order.
    Q_INVOKABLE QJSValue visible(const QJSValue &rows, const QJSValue &filters, const QString &sortKey,
                                 const QString &direction) const;
};

// A value computed the first time it is read after an invalidation, so a member
// that few readers need (a table's full cell list) costs nothing until read.
class TableCache : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QJSValue compute READ compute WRITE setCompute NOTIFY computeChanged FINAL)
    Q_PROPERTY(QJSValue value READ value NOTIFY valueChanged FINAL)

public:
    using QObject::QObject;

    QJSValue compute() const { return m_compute; }
    void setCompute(const QJSValue &compute);
    QJSValue value();

    Q_INVOKABLE void invalidate();

signals:
    void computeChanged();
    void valueChanged();

private:
    QJSValue m_compute;
    QJSValue m_value;
    bool m_valid = false;
};
