#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Rules every form field shares: its visual state, the text checks of the
// web's constraint validation and the English error copy.
class QQuickItem;

class FieldRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QStringList stateNames READ stateNames CONSTANT)

public:
    explicit FieldRules(QObject *parent = nullptr);

    static QStringList stateNames();

    // Lengths are UTF-16 code units, as the editors count them.
    Q_INVOKABLE static bool isEmpty(const QJSValue &value);
    // A var property notifies every write, an equal one too: fields report a
    // change only when this says the value differs (NaN equals NaN here).
    Q_INVOKABLE static bool sameValue(const QJSValue &a, const QJSValue &b);
    // null and undefined read as an empty field, never as the words; so does a
    // value with no text (a list that holds itself, a throwing toString).
    Q_INVOKABLE static QString textOf(const QJSValue &value);
    // First match wins: disabled, readonly, invalid, a tone other than
    // "default", focus, hover. An unlisted tone becomes the state itself.
    Q_INVOKABLE static QString visualState(bool disabled, bool readonly, bool invalid, const QJSValue &status,
                                           bool hasFocus, bool hovered);
    // values: the candidates in the order of stateNames; any other state takes the first.
    Q_INVOKABLE static QJSValue pick(const QString &state, const QJSValue &values);
    // minLength and maxLength are -1 when unlimited; typeOk is false when the
    // text fails the format test of its type.
    Q_INVOKABLE static QString textStatus(bool disabled, bool readonly, bool customError, bool required,
                                          const QString &text, int minLength, int maxLength, const QJSValue &typeOk);
    // The same for a text of `length` characters.
    static QString lengthStatus(bool disabled, bool readonly, bool customError, bool required, qsizetype length,
                                int minLength, int maxLength, const QJSValue &typeOk);
    // The status of a field that knows no constraint beyond `required`.
    Q_INVOKABLE static QString baseStatus(bool disabled, bool customError, bool required, const QJSValue &value);
    // Format tests, not full validators; every other type accepts any text.
    Q_INVOKABLE static bool typeMatches(const QString &type, const QJSValue &text);
    // The English copy of a status with its limits filled in, so no brace
    // shows when no translator is installed. "" for a valid status.
    Q_INVOKABLE static QString errorCopy(const QString &status, const QJSValue &context);
    Q_INVOKABLE static QString messageKey(const QString &status);

    // Cuts a paste so the whole text holds at most `max` UTF-16 units, never
    // half a surrogate pair. Only the pasted part is cut: the text around it
    // stays, whatever its length. `before` is the text and [start, end) the
    // selection the paste replaced; gives { text, cursor }.
    Q_INVOKABLE static QVariantMap fitPaste(const QString &before, int start, int end, const QString &after, int max);
    // Whether a key press puts text into an editor (a character or a line
    // break), as opposed to moving, deleting or running a shortcut.
    Q_INVOKABLE static bool insertsText(int key, const QString &text, int modifiers);
    // Tab for an editor that keeps the key to itself: an ancestor offering
    // __kyraneMoveTabFocus (an open layer's sheet) decides first, else the
    // window's focus chain is walked to the next item that takes Tab.
    Q_INVOKABLE static void moveTabFocus(QQuickItem *editor, bool forward, int reason);
};
