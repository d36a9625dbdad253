#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>

// The one table of type T (tokens read once and followed, a document's
// component, a theme's shared reading) per engine, or per object of one engine
// (its Theme) and `key` (a token family, a static table): made by `make` the
// first time it is asked for, as a child of `owner`, so it goes with it. An
// engine made later at the same address makes its own. A hash lookup: every
// instance of a component asks once.
namespace EngineTable {

template <typename T>
QHash<QPair<const QObject *, const void *>, QPointer<T>> &tablesOf()
{
    static QHash<QPair<const QObject *, const void *>, QPointer<T>> tables;
    return tables;
}

template <typename T, typename Make>
T *of(QObject *owner, const void *key, Make make)
{
    if (!owner)
        return nullptr;
    // Instances come in runs of one kind: the last answer is kept at hand. A
    // table goes with its owner, so an engine made later at the same address
    // finds none here.
    static struct
    {
        const QObject *owner = nullptr;
        const void *key = nullptr;
        QPointer<T> table;
    } last;
    if (last.owner == owner && last.key == key && last.table)
        return last.table;
    QPointer<T> &table = tablesOf<T>()[qMakePair(static_cast<const QObject *>(owner), key)];
    if (!table)
        table = make();
    last.owner = owner;
    last.key = key;
    last.table = table;
    return table;
}

template <typename T, typename Make>
T *of(QObject *owner, Make make)
{
    return of<T>(owner, nullptr, make);
}

} // namespace EngineTable
