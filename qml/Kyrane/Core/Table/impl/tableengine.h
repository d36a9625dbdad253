#pragma once

#include <QJSValue>
#include <QObject>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>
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

    // Makes a delegate a QObject child of its table, so that a host's findChild
    // reaches the popups and fields it holds, which are no visual children.
    Q_INVOKABLE void adopt(QObject *child, QObject *owner) const;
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

// The row keys of one table and the lookups by key and by row object, first match
// first. V4's Map and Set search linearly in Qt 6.4, which makes 100,000 rows a
// matter of minutes; here they are hashes. `revision` moves with every change.
class TableKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)

public:
    using QObject::QObject;

    int revision() const { return m_revision; }

    // Builds the identity list {row, key} for `rows` from the previous one and
    // returns { identities, next }.
    Q_INVOKABLE QJSValue reconcile(const QJSValue &rows, const QString &rowKey, int next);
    Q_INVOKABLE QString keyOf(const QJSValue &row) const;
    Q_INVOKABLE QJSValue rowForKey(const QString &key) const;
    Q_INVOKABLE bool hasKey(const QJSValue &key) const;
    // The first occurrence of every text of `keys` that names a row.
    Q_INVOKABLE QJSValue known(const QJSValue &keys) const;
    Q_INVOKABLE void select(const QJSValue &keys);
    Q_INVOKABLE bool selectedKey(const QString &key) const { return m_selected.contains(key); }
    Q_INVOKABLE bool selectedRow(const QJSValue &row) const;
    Q_INVOKABLE int countSelected(const QJSValue &rows) const;
    Q_INVOKABLE QJSValue keysOf(const QJSValue &rows) const;
    Q_INVOKABLE QJSValue selectedRows() const;

signals:
    void revisionChanged();

private:
    static quintptr identity(const QJSValue &row);
    int indexOfRow(const QJSValue &row) const;
    void bump();

    QJSValue m_identities;
    QJSValue m_shape;
    std::vector<QString> m_keys;
    std::vector<quintptr> m_ids;
    QHash<quintptr, int> m_byRow;
    QHash<QString, int> m_byKey;
    QSet<QString> m_selected;
    int m_revision = 0;
};
