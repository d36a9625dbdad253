#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The colour picker's reading and writing of its `value` text, natively: its
// bindings run on every creation, and through the colour script they ran
// uncompiled. The rules are the script's (Colorpicker's ColorUtil) to the letter:
// hex first (three or six digits, one optional "#"), then rgb()/rgba() with three
// whole numbers clamped to 0-255, then a closed hsb() clamped to 359/100/100.
class ColorText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ColorText(QObject *parent = nullptr);

    struct Channels
    {
        int r = 0;
        int g = 0;
        int b = 0;
    };

    // False where the text holds no colour; `out` is then left alone.
    static bool read(const QString &text, Channels *out);
    // The channels in "hex", "rgb" or "hsb" (compared exactly; anything else is hex).
    static QString write(const Channels &c, const QString &notation);

    Q_INVOKABLE static bool holdsColor(const QString &text);
    // [r, g, b] of the text, black where it holds no colour.
    Q_INVOKABLE static QVariantList channels(const QString &text);
    Q_INVOKABLE static QColor opaque(const QString &text);
    // The text's colour (black where none) in a notation.
    Q_INVOKABLE static QString written(const QString &text, const QString &notation);
};

// One picker's reading of its text, kept up to date as the text or the notation
// changes: the picker's `rgb`, `displayColor` and `formattedValue` read it through
// aliases, with no call per binding. The [r, g, b] list is made when first read.
class ColorReading : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString notation READ notation WRITE setNotation NOTIFY notationChanged FINAL)
    Q_PROPERTY(QJSValue channels READ channels NOTIFY channelsChanged FINAL)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    Q_PROPERTY(QString written READ written NOTIFY writtenChanged FINAL)

public:
    explicit ColorReading(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString notation() const { return m_notation; }
    void setNotation(const QString &notation);
    QJSValue channels();
    QColor color() const { return QColor(m_channels.r, m_channels.g, m_channels.b); }
    QString written() const { return m_written; }

signals:
    void textChanged();
    void notationChanged();
    void channelsChanged();
    void colorChanged();
    void writtenChanged();

private:
    void rewrite();

    QString m_text;
    QString m_notation;
    ColorText::Channels m_channels;
    QString m_written = QStringLiteral("#000000");
    QJSValue m_list;
};
