#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The script face of OutsideData (outsidedata.h): what the components call at
// their public methods and properties instead of String(), Number(), a join or
// a read of a host's list or record.
class OutsideDataSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OutsideData)
    QML_SINGLETON

public:
    explicit OutsideDataSingleton(QObject *parent = nullptr);

    // String(value), or `fallback` (undefined when not given) where the value
    // has no text that can be made safely.
    Q_INVOKABLE QJSValue text(const QJSValue &value, const QJSValue &fallback = QJSValue()) const;
    // Number(value), or NaN where there is none.
    Q_INVOKABLE double number(const QJSValue &value) const;
    // The length of a list or list-like record when it is at most `max` (a
    // million when not given); -1 for anything else.
    Q_INVOKABLE double length(const QJSValue &value, double max = -1) const;
    // A new array of the entries of such a list; null for anything else.
    Q_INVOKABLE QJSValue list(const QJSValue &value, double max = -1) const;
    // The index of the first entry of the array `list` that is not the very
    // value `kept` holds at that place; -1 where none, 0 where either is no
    // plain array of that length.
    Q_INVOKABLE double firstChange(const QJSValue &list, const QJSValue &kept) const;
    // A copy of lists and records as plain data; undefined where it cannot be
    // made. With `depth` >= 0, only that many levels are copied and deeper
    // values are kept as they are.
    Q_INVOKABLE QJSValue plain(const QJSValue &value, int depth = -1) const;
};
