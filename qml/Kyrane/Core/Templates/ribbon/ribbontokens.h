#pragma once

#include <QColor>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;

// The ribbon's tokens of one engine's theme, read once and again whenever one
// of them moves, shared by every command and group of that engine.
class RibbonTokens : public QObject
{
    Q_OBJECT

public:
    enum Tone { FillActive, FillHover, FillChecked, Outline, BorderChecked, BorderHover,
                TextEnabled, TextDisabled, IconEnabled, IconDisabled, TitleText, TabHover,
                TabTextHover, TabTextActive, TabTextFocus, TabRing, ToneCount };

    static RibbonTokens *of(QQmlEngine *engine);

    QColor tones[ToneCount];
    QString fontFamily;
    bool reducedMotion = false;
    // The gap between a group's commands unless the group sets its own.
    qreal groupSpacing = 4;
    // A button's border width, the width of a tab header's focus ring.
    qreal borderWidth = 1;

Q_SIGNALS:
    void changed();
    void fontChanged();

private:
    explicit RibbonTokens(QQmlEngine *engine);

private Q_SLOTS:
    void follow();
    void read();

private:
    QPointer<QObject> m_theme;
    QPointer<QObject> m_families[ToneCount];
    QMetaProperty m_properties[ToneCount];
    QList<QMetaObject::Connection> m_tokenWatch;
};
