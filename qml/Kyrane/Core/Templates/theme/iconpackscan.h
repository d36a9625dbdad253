#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The icon-pack format's rules for one glyph's SVG text, which the theme's
// IconPackFormat.js applies: no external reference, only the permitted
// elements, well-formed tags and attributes, one svg root, and its viewBox
// text. One native pass over the characters: a pack of 2,000 glyphs and
// 8 MiB is scanned in milliseconds, where a script scanner took seconds.
class IconPackScan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit IconPackScan(QObject *parent = nullptr) : QObject(parent) {}

    // { reason, viewBox }: the first rule the text breaks ("" for none), and
    // the first viewBox of an svg element (null for none), which the script
    // reads as numbers by its own rules.
    Q_INVOKABLE QJSValue scan(const QString &svg) const;

    // The same, as plain C++ (the reason, and the viewBox or a null string).
    static QString scan(const QString &svg, QString *viewBox);

    // A pack's JSON text cut into parts a script parses one by one over turns:
    // { head, bounds }, the text with its top-level "icons" array emptied and the
    // start and end of each of that array's elements, in pairs; null where the
    // text has no such array of plainly separated elements (the script then
    // parses it whole). It checks the text's structure only: the parts still
    // have to parse.
    Q_INVOKABLE QJSValue split(const QString &text) const;

    // A script's encodeURIComponent() of `text`: its UTF-8 bytes, each but
    // A-Z a-z 0-9 - _ . ! ~ * ' ( ) written as %XX. "" where the text holds a
    // lone surrogate, which has no UTF-8 form (the script's own function throws).
    Q_INVOKABLE QString encoded(const QString &text) const;

    // The positions of `keys` in the order a sort by the script's localeCompare()
    // gives, each key's collation read once.
    Q_INVOKABLE QJSValue localeOrder(const QStringList &keys) const;
};
