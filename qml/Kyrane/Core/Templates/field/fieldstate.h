#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

// The state of a form field's box, worked out natively: the visual-state rule
// and the colours of that state, read by name from a token family. Fields bind
// their inputs to it and read `visualState` and the colours back; each field
// then runs no state JavaScript when it is created or when it changes state.
//
// A colour is the token `prefix + role + state` ("formField" "Border" "Hover");
// a state the family lacks is looked up in `fallbackTokens`, then takes the
// "Enabled" token. The focus ring is made the first time it is shown.
class FieldState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY inputsChanged)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY inputsChanged)
    Q_PROPERTY(bool invalid READ invalid WRITE setInvalid NOTIFY inputsChanged)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY inputsChanged)
    Q_PROPERTY(bool hasFocus READ hasFocus WRITE setHasFocus NOTIFY inputsChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY inputsChanged)

    Q_PROPERTY(QObject *tokens READ tokens WRITE setTokens NOTIFY inputsChanged)
    Q_PROPERTY(QObject *fallbackTokens READ fallbackTokens WRITE setFallbackTokens NOTIFY inputsChanged)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY inputsChanged)
    Q_PROPERTY(QString iconPrefix READ iconPrefix WRITE setIconPrefix NOTIFY inputsChanged)
    Q_PROPERTY(QString focusWord READ focusWord WRITE setFocusWord NOTIFY inputsChanged)
    // Both focus inputs in one write, so a field whose focus tone moves with its
    // focus works its state out once: "" is unfocused, else the focus word.
    Q_PROPERTY(QString focusState READ focusState WRITE setFocusState NOTIFY inputsChanged)

    Q_PROPERTY(QString visualState READ visualState NOTIFY visualStateChanged)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor border READ border NOTIFY colorsChanged)
    Q_PROPERTY(QColor text READ text NOTIFY colorsChanged)
    Q_PROPERTY(QColor icon READ icon NOTIFY colorsChanged)

    Q_PROPERTY(QQuickItem *ringParent READ ringParent WRITE setRingParent NOTIFY ringChanged)
    Q_PROPERTY(bool ringShown READ ringShown WRITE setRingShown NOTIFY ringChanged)
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY ringChanged)
    Q_PROPERTY(QQuickItem *ring READ ring NOTIFY ringChanged)

public:
    // The part the form module's documents make (PartDocuments).
    enum Part { FocusRingPart };

    explicit FieldState(QObject *parent = nullptr);

    // The one visual-state rule of every field; first match wins.
    static QString stateOf(bool disabled, bool readonly, bool invalid, const QString &status, bool hasFocus,
                           bool hovered);

    bool disabled() const { return m_disabled; }
    void setDisabled(bool value);
    bool readonly() const { return m_readonly; }
    void setReadonly(bool value);
    bool invalid() const { return m_invalid; }
    void setInvalid(bool value);
    QString status() const { return m_status; }
    void setStatus(const QString &value);
    bool hasFocus() const { return m_hasFocus; }
    void setHasFocus(bool value);
    bool hovered() const { return m_hovered; }
    void setHovered(bool value);

    QObject *tokens() const { return m_tokens; }
    void setTokens(QObject *value);
    QObject *fallbackTokens() const { return m_fallbackTokens; }
    void setFallbackTokens(QObject *value);
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &value);
    QString iconPrefix() const { return m_iconPrefix; }
    void setIconPrefix(const QString &value);
    QString focusWord() const { return m_focusWord; }
    void setFocusWord(const QString &value);
    QString focusState() const { return m_hasFocus ? m_focusWord : QString(); }
    void setFocusState(const QString &value);

    QString visualState() const;
    QColor background() const;
    QColor border() const;
    QColor text() const;
    QColor icon() const;

    QQuickItem *ringParent() const;
    void setRingParent(QQuickItem *value);
    bool ringShown() const { return m_ringShown; }
    void setRingShown(bool value);
    QColor ringColor() const { return m_ringColor; }
    void setRingColor(const QColor &value);
    QQuickItem *ring() const;

    void classBegin() override;
    void componentComplete() override;

signals:
    void inputsChanged();
    void visualStateChanged();
    void colorsChanged();
    void ringChanged();

private:
    enum Role { Background, Border, Text, Icon, RoleCount };

    struct Source {
        QObject *object = nullptr;
        int index = -1;
    };

    void changed();
    void refresh() const;
    int update(bool notify) const;
    Source find(Role role, const QString &state) const;
    void track(const Source (&sources)[RoleCount]) const;
    Q_SLOT void tokenChanged();
    void updateRing();

    bool m_complete = true;
    bool m_disabled = false;
    bool m_readonly = false;
    bool m_invalid = false;
    bool m_hasFocus = false;
    bool m_hovered = false;
    bool m_ringShown = false;
    QString m_status = QStringLiteral("default");
    QPointer<QObject> m_tokens;
    QPointer<QObject> m_fallbackTokens;
    QString m_prefix;
    QString m_iconPrefix;
    QString m_focusWord = QStringLiteral("Focus");
    QColor m_ringColor;
    QPointer<QQuickItem> m_ringParent;
    QPointer<QQuickItem> m_ring;

    // Worked out on first read after a change of the inputs.
    mutable bool m_dirty = true;
    mutable bool m_handedOut = false;
    mutable bool m_mustNotify = false;
    mutable QString m_visualState;
    mutable QColor m_colors[RoleCount];
    mutable Source m_sources[RoleCount];
    mutable QMetaObject::Connection m_connections[RoleCount];
};
