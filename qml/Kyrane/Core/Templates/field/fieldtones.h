#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;

// A tone a family keeps under a name outside its pattern: `token` of the
// theme's `family` object, for one visual state and role.
struct NamedTone
{
    int state;
    int role;
    const char *family;
    const char *token;
};

// The colours of a text field family, read once per engine and family rather
// than by every field: a named tone, else `prefix + Role + State` in the theme's
// family object, else in its fallback family, else the family's Enabled token;
// the hint colour when the family names one; and what every
// text field takes from the theme itself (font family, selection colours and
// the semantic focus outline). Followed, so a scheme switch reaches every field
// through one signal.
class FieldTones : public QObject
{
    Q_OBJECT

public:
    enum Role { Background, Border, Text, Icon, RoleCount };
    // The order of the visual-state rule's names; Other is a tone the family
    // does not list, which takes the enabled colours.
    enum State { Enabled, Hover, Focus, Disabled, Readonly, Invalid, Warning, Error, Success, StateCount };

    // `ringToken` names the focus ring's token in the family; null takes the
    // semantic focus outline. `fallback` lends the tones the family lacks;
    // `named`, ended by a null token, names tones outside the pattern.
    static FieldTones *of(QQmlEngine *engine, const char *family, const char *prefix, const char *focusWord,
                          const char *ringToken, const char *fallback = nullptr, const NamedTone *named = nullptr,
                          const char *hintToken = nullptr);
    static State stateOf(const QString &visualState);

    QColor colors[StateCount][RoleCount];
    QString fontFamily;
    QColor selection;
    QColor selectedText;
    QColor focusOutline;
    QColor ring;
    // The hint's colour: the family's `hintToken`.
    QColor hint;
    QObject *theme() const { return m_theme; }
    QObject *tokens() const { return m_tokens; }

signals:
    void colorsChanged();
    void fontChanged();

private:
    FieldTones(QQmlEngine *engine, const char *family, const char *prefix, const char *focusWord, const char *ringToken,
               const char *fallback, const NamedTone *named, const char *hintToken);
    void follow(QObject *object, const QMetaProperty &property, const char *slot,
                QList<QMetaObject::Connection> *into = nullptr);
    Q_SLOT void readColors();
    Q_SLOT void readFont();
    Q_SLOT void semanticChanged();

    QPointer<QObject> m_theme;
    QPointer<QObject> m_tokens;
    QPointer<QObject> m_semantic;
    QList<QMetaObject::Connection> m_semanticConnections;
    // Where each colour is read: the family or its fallback, and the property.
    QObject *m_sources[StateCount][RoleCount] = {};
    int m_indexes[StateCount][RoleCount];
    int m_ringIndex = -1;
    int m_hintIndex = -1;
};
