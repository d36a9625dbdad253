#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The tree's passes over every record, read and written in the engine's own
// values: a script pass over 100,000 records lowers each label into a new string
// and makes each entry or copy through the interpreter, which took hundreds of
// milliseconds and left the heap to a full collection.
//
// Each method gives `undefined` for a model it does not take as it stands (a
// record that is no plain object, a field holding an object, a list with holes,
// a depth no real tree has): the caller then runs its script rules, which hold
// for every model and report what they refuse.
class TreeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // { rows, appendable }: the row entries of the shown records in display order,
    // as the script's buildRows makes them.
    Q_INVOKABLE QJSValue rows(const QJSValue &nodes, const QString &searchTerm, bool expandable,
                              const QString &collapsing);

    // { list, record } as the script's withChecked gives them: `nodes` with the
    // record of the value and its subtree checked or not and every parent of the
    // forest settled from its leaves; null when no record has the value.
    Q_INVOKABLE QJSValue withChecked(const QJSValue &nodes, const QJSValue &value, bool checked);

private:
    QJSValue m_entryShape;
};
