#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;

// The colours of a text field family, read once per engine and family rather
// than by every field: `prefix + Role + State` in the theme's family object,
// else in its fallback family, else the family's Enabled token; and what every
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
    // semantic focus outline. `fallback` lends the tones the family lacks.
    static FieldTones *of(QQmlEngine *engine, const char *family, const char *prefix, const char *focusWord,
                          const char *ringToken, const char *fallback = nullptr);
    static State stateOf(const QString &visualState);

    QColor colors[StateCount][RoleCount];
    QString fontFamily;
    QColor selection;
    QColor selectedText;
    QColor focusOutline;
    QColor ring;
    QObject *theme() const { return m_theme; }
    QObject *tokens() const { return m_tokens; }

signals:
    void colorsChanged();
    void fontChanged();

private:
    FieldTones(QQmlEngine *engine, const char *family, const char *prefix, const char *focusWord, const char *ringToken,
               const char *fallback);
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
};
