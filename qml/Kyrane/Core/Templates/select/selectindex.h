#pragma once

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Where a value sits in a list of texts or of option rows, found by hashing:
// a select with thousands of picks looks each one up without walking the list,
// which made its bookkeeping grow with the square of the picks.
class ValueIndex : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SelectIndex.")
    // Moves when a row's value changes, so bindings that found a row by value look again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)

public:
    explicit ValueIndex(QObject *parent = nullptr) : QObject(parent) { }

    void setTexts(const QStringList &values);
    void setRows(const QList<QObject *> &rows);

    int revision() const { return m_revision; }

    // The position of the first entry with this value, or -1.
    Q_INVOKABLE int indexOf(const QString &value);
    // The first row with this value, or null; an index of texts has no rows.
    Q_INVOKABLE QObject *row(const QString &value);
    // The rows of these values in one call, null where none.
    Q_INVOKABLE QList<QObject *> rowsOf(const QStringList &values);
    // What picks { value, label, isCustomTag } show, in one pass: their row's label
    // (its value when empty), their own label for custom tags and values with no row.
    Q_INVOKABLE QStringList labelsOf(const QJSValue &picks);

    // Taken as the answer labelsOf() gives for these picks at this revision.
    void remember(const QJSValue &picks, const QStringList &labels);

signals:
    void revisionChanged();

private slots:
    void rowValueChanged();
    void rowLabelChanged();

private:
    void rebuild();

    // The last labelsOf(): a commit asks for the same picks from several bindings.
    QJSValue m_lastPicks;
    QStringList m_lastLabels;
    int m_lastRevision = -1;
    QHash<QString, int> m_positions;
    QList<QPointer<QObject>> m_rows;
    int m_revision = 0;
    bool m_stale = false;
};

class SelectIndex : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SelectIndex(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE ValueIndex *ofTexts(const QStringList &values) const;
    // The rows that carry the `kyOption` marker, in order; other entries are skipped.
    Q_INVOKABLE ValueIndex *ofOptions(const QVariant &list) const;
    // The texts in order with every repeat left out.
    Q_INVOKABLE QStringList unique(const QStringList &values) const;
    // { picks, values, index } for a value or a list of values, made in one pass:
    // the picks { value, label, isCustomTag } of the known values of `rows` in order,
    // repeats left out; unknown values become custom tags in "tag" mode (unless
    // blank) and are dropped otherwise; a single mode keeps the first pick. `values`
    // are the picks' values, `index` an index of them from `indexFrom` picks on,
    // else null. Undefined where the script must decide (an exception, a proxy).
    Q_INVOKABLE QJSValue resolve(ValueIndex *rows, const QJSValue &values, const QString &mode, int indexFrom);

private:
    QJSValue m_pickShape;
};
