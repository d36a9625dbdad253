#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>

class QQmlComponent;
class QQmlEngine;

// The token colours and dimensions one kind of native row reads, for one engine:
// read once, read again when a token or the theme's font family changes, and
// shared by every row of that kind, so a scheme switch recolours them all at once
// with no binding per row.
class ThemeTones : public QObject
{
    Q_OBJECT

public:
    struct Token
    {
        const char *family; // a token family of the theme ("menu", "semantic", ...)
        const char *name;
    };

    // `tokens` and `dimensions` (Foundation members) are static tables; the pair keys the set.
    static ThemeTones *of(QQmlEngine *engine, const Token *tokens, int tokenCount,
                          const char *const *dimensions, int dimensionCount);

    QColor tone(int token) const { return m_tones.value(token); }
    qreal dimension(int index) const { return m_dimensions.value(index); }
    QString fontFamily() const { return m_fontFamily; }
    bool reducedMotion() const { return m_reducedMotion; }
    // The theme's reading of a CSS length ("1px solid" -> 1), for a Foundation member.
    qreal px(const char *foundationMember) const;
    // A Foundation colour (a constant of the palette).
    QColor foundationColor(const char *member) const;

    // One component per document and engine, for parts made on first need.
    QQmlComponent *component(const QString &url);

signals:
    void moved();

private:
    ThemeTones(QQmlEngine *engine, const Token *tokens, int tokenCount,
               const char *const *dimensions, int dimensionCount);
    Q_SLOT void hook();
    Q_SLOT void read();

    QQmlEngine *m_engine;
    const Token *m_tokens;
    int m_tokenCount;
    QPointer<QObject> m_theme;
    QPointer<QObject> m_foundation;
    QList<QPointer<QObject>> m_sources;
    QList<QMetaProperty> m_properties;
    QList<QMetaObject::Connection> m_connections;
    QList<QColor> m_tones;
    QList<qreal> m_dimensions;
    QString m_fontFamily;
    bool m_reducedMotion = false;
    QHash<QString, QQmlComponent *> m_components;
    mutable QHash<QByteArray, qreal> m_lengths;
    mutable QHash<QByteArray, QColor> m_colors;
};

// A host may declare a member of the same name over a native one (a Repeater's
// `required property int index`): reads and writes then reach the host's, so its
// value is copied into the native member now and on every change.
class OverrideMirror : public QObject
{
    Q_OBJECT

public:
    // Mirrors every writable member of `base` that `object`'s type declares again.
    static void mirror(QObject *object, const QMetaObject &base);

private:
    OverrideMirror(QObject *object, const QMetaProperty &over, const QMetaProperty &own);
    Q_SLOT void copy();

    QMetaProperty m_over;
    QMetaProperty m_own;
};
