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

// The colour panel's working colour, natively: from its hue, saturation and
// brightness, the whole channels, their hex text, the opaque colour, and the
// pure hue at full saturation and brightness, each told when it moves. These
// were bindings through the colour script, run uncompiled on every step of a drag.
class PanelColor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double hue READ hue WRITE setHue NOTIFY hueChanged FINAL)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation NOTIFY saturationChanged FINAL)
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY brightnessChanged FINAL)
    Q_PROPERTY(QJSValue rgb READ rgb NOTIFY rgbChanged FINAL)
    Q_PROPERTY(QString hex READ hex NOTIFY hexChanged FINAL)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    Q_PROPERTY(QJSValue hueRgb READ hueRgb NOTIFY hueRgbChanged FINAL)
    Q_PROPERTY(QColor hueColor READ hueColor NOTIFY hueColorChanged FINAL)

public:
    explicit PanelColor(QObject *parent = nullptr);

    double hue() const { return m_hue; }
    void setHue(double hue);
    double saturation() const { return m_saturation; }
    void setSaturation(double saturation);
    double brightness() const { return m_brightness; }
    void setBrightness(double brightness);
    QJSValue rgb();
    QString hex() const { return m_hex; }
    QColor color() const { return QColor(m_rgb.r, m_rgb.g, m_rgb.b); }
    QJSValue hueRgb();
    QColor hueColor() const { return QColor(m_hueRgb.r, m_hueRgb.g, m_hueRgb.b); }

    // [hue, saturation, brightness] of a text in any notation the picker reads,
    // unrounded as the colour script's rgbToHsb() gives them; null where the text holds no colour.
    Q_INVOKABLE QJSValue hsbOf(const QString &text);

signals:
    void hueChanged();
    void saturationChanged();
    void brightnessChanged();
    void rgbChanged();
    void hexChanged();
    void colorChanged();
    void hueRgbChanged();
    void hueColorChanged();

private:
    void update();

    double m_hue = 0;
    double m_saturation = 100;
    double m_brightness = 100;
    ColorText::Channels m_rgb { 255, 0, 0 };
    ColorText::Channels m_hueRgb { 255, 0, 0 };
    QString m_hex = QStringLiteral("#ff0000");
    QJSValue m_rgbList;
    QJSValue m_hueList;
};
