/*
 * Stateless checks and texts shared by form fields, working on values passed in from QML. A status
 * function names the first rule a field breaks as a short word, with an empty string for a valid
 * field; errorCopy() turns that word into English and messageKey() into a lookup key.
 * typeMatches() supplies the typeOk argument that the length checks expect. The rest are helpers
 * for editors: comparing values, trimming a paste, telling typing from shortcuts and passing Tab
 * on.
 */
#include "fieldrules.h"

#include "fieldstate.h"
#include "outsidedata.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <cmath>

namespace {

// Whole-text matches: \z, since PCRE's $ also matches before a final line break.
const QRegularExpression emailPattern(QStringLiteral(
    "\\A[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
    "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\z"));
// A scheme, a colon and at least one character without white space: "mailto:a" passes,
// "example.com" and "a:" do not.
const QRegularExpression urlPattern(QStringLiteral("\\A[A-Za-z][A-Za-z0-9+.\\-]*:[^\\s]+\\z"));
// The digit in the middle is required, so punctuation alone such as "()-" fails while "+49 30-12"
// passes.
const QRegularExpression telPattern(QStringLiteral("\\A\\+?[0-9 ()\\-.]*[0-9][0-9 ()\\-.]*\\z"));
// Either side of the point may be empty but not both: "5." and ".5" pass, "." fails. A leading
// plus fails, and an exponent needs digits.
const QRegularExpression numberPattern(QStringLiteral("\\A-?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?\\z"));

// -(2^53 - 1), the lowest integer of a double's exact range. errorCopy() takes a minimum at or
// below it as no minimum.
constexpr double minimumSafe = -9007199254740991.0;

QJSValue contextValue(const QJSValue &context, const QString &name)
{
    // A missing context, a missing name and a null all come back as undefined, so callers need one
    // test.
    if (!context.isObject())
        return QJSValue(QJSValue::UndefinedValue);
    const QJSValue value = context.property(name);
    return value.isNull() ? QJSValue(QJSValue::UndefinedValue) : value;
}

QString typeMismatchCopy(const QString &type)
{
    if (type == QLatin1String("email"))
        return QStringLiteral("Please enter a valid email address");
    if (type == QLatin1String("url"))
        return QStringLiteral("Please enter a valid URL");
    if (type == QLatin1String("tel"))
        return QStringLiteral("Please enter a valid phone number");
    if (type == QLatin1String("number"))
        return QStringLiteral("Please enter a valid number");
    return QStringLiteral("Please enter a valid value");
}

} // namespace

FieldRules::FieldRules(QObject *parent)
    : QObject(parent)
{
}

QStringList FieldRules::stateNames()
{
    // The order is a contract: pick() uses a state's position here as the index into its
    // candidates.
    return { QStringLiteral("enabled"), QStringLiteral("hover"), QStringLiteral("focus"), QStringLiteral("disabled"),
             QStringLiteral("readonly"), QStringLiteral("invalid"), QStringLiteral("warning"), QStringLiteral("error"),
             QStringLiteral("success") };
}

bool FieldRules::isEmpty(const QJSValue &value)
{
    // Zero, false and an empty list count as filled, and so does a text of spaces.
    return value.isUndefined() || value.isNull() || (value.isString() && value.toString().isEmpty());
}

bool FieldRules::sameValue(const QJSValue &a, const QJSValue &b)
{
    // Texts compare by length first: the engine's own comparison hashes a new
    // text whole, which a text area holding megabytes would pay at every key.
    if (a.isString() && b.isString())
        return a.toString() == b.toString();
    // No conversion takes place: 1 and "1" differ, and two objects are equal only when they are
    // the same object.
    if (a.strictlyEquals(b))
        return true;
    return a.isNumber() && b.isNumber() && std::isnan(a.toNumber()) && std::isnan(b.toNumber());
}

QString FieldRules::textOf(const QJSValue &value)
{
    return value.isUndefined() || value.isNull() ? QString() : OutsideData::textOr(value, QString());
}

QString FieldRules::visualState(bool disabled, bool readonly, bool invalid, const QJSValue &status, bool hasFocus,
                                bool hovered)
{
    // An unset status must become "default", the one tone that lets focus and hover show.
    const QString tone = status.isUndefined() ? QStringLiteral("default") : status.toString();
    return FieldState::stateOf(disabled, readonly, invalid, tone, hasFocus, hovered);
}

QJSValue FieldRules::pick(const QString &state, const QJSValue &values)
{
    const int index = stateNames().indexOf(state);
    const int length = values.property(QStringLiteral("length")).toInt();
    // A short list is allowed: with three candidates, "disabled" has index 3 and takes the first.
    // An unknown state has index -1 and does the same.
    return values.property(quint32(index >= 0 && index < length ? index : 0));
}

QString FieldRules::textStatus(bool disabled, bool readonly, bool customError, bool required, const QString &text,
                               int minLength, int maxLength, const QJSValue &typeOk)
{
    return lengthStatus(disabled, readonly, customError, required, text.size(), minLength, maxLength, typeOk);
}

QString FieldRules::lengthStatus(bool disabled, bool readonly, bool customError, bool required, qsizetype length,
                                 int minLength, int maxLength, const QJSValue &typeOk)
{
    // Fields the user can't edit are never reported, not even for a custom error.
    if (disabled || readonly)
        return QString();
    if (customError)
        return QStringLiteral("custom");
    // Leaving here keeps an optional empty field valid: with length 0 and minLength 3 the answer
    // is "", not "tooShort". The format result is not looked at either.
    if (length == 0)
        return required ? QStringLiteral("valueMissing") : QString();
    if (minLength >= 0 && length < minLength)
        return QStringLiteral("tooShort");
    if (maxLength >= 0 && length > maxLength)
        return QStringLiteral("tooLong");
    // Only a real false counts, so a caller without a format test can pass undefined.
    if (typeOk.isBool() && !typeOk.toBool())
        return QStringLiteral("typeMismatch");
    return QString();
}

QString FieldRules::baseStatus(bool disabled, bool customError, bool required, const QJSValue &value)
{
    if (disabled)
        return QString();
    if (customError)
        return QStringLiteral("custom");
    if (required && isEmpty(value))
        return QStringLiteral("valueMissing");
    return QString();
}

bool FieldRules::typeMatches(const QString &type, const QJSValue &text)
{
    // An empty text fails the four formats below; lengthStatus() settles empty fields before it
    // looks at that result.
    const QString value = textOf(text);
    if (type == QLatin1String("email"))
        return emailPattern.match(value).hasMatch();
    if (type == QLatin1String("url"))
        return urlPattern.match(value).hasMatch();
    if (type == QLatin1String("tel"))
        return telPattern.match(value).hasMatch();
    if (type == QLatin1String("number"))
        return numberPattern.match(value).hasMatch();
    return true;
}

QString FieldRules::errorCopy(const QString &status, const QJSValue &context)
{
    // The same two names carry length limits for tooShort and tooLong, and value limits for the
    // range statuses.
    const QJSValue min = contextValue(context, QStringLiteral("min"));
    const QJSValue max = contextValue(context, QStringLiteral("max"));
    if (status.isEmpty())
        return QString();
    if (status == QLatin1String("valueMissing"))
        return QStringLiteral("This field is required");
    if (status == QLatin1String("tooShort"))
        return QStringLiteral("Value must be at least %1 characters long").arg(min.toString());
    if (status == QLatin1String("tooLong"))
        return QStringLiteral("Value cannot exceed %1 characters").arg(max.toString());
    if (status == QLatin1String("typeMismatch")) {
        const QJSValue type = contextValue(context, QStringLiteral("type"));
        return typeMismatchCopy(type.isUndefined() ? QString() : type.toString());
    }
    if (status == QLatin1String("rangeUnderflow"))
        return QStringLiteral("Value must be at least %1").arg(min.toString());
    if (status == QLatin1String("rangeOverflow"))
        return QStringLiteral("Value cannot exceed %1").arg(max.toString());
    if (status == QLatin1String("stepMismatch")) {
        const QJSValue step = contextValue(context, QStringLiteral("step"));
        // Steps count from the minimum when there is a usable one: min 3 and step 5 give "a
        // multiple of 5 starting from 3". Otherwise they count from 0.
        const QString base = min.isNumber() && min.toNumber() > minimumSafe ? min.toString() : QStringLiteral("0");
        return QStringLiteral("Value must be a multiple of %1 starting from %2").arg(step.toString(), base);
    }
    if (status == QLatin1String("custom"))
        return QStringLiteral("Invalid by custom");
    return QStringLiteral("Please enter a valid value");
}

QString FieldRules::messageKey(const QString &status)
{
    return QStringLiteral("validation.") + status;
}

QVariantMap FieldRules::fitPaste(const QString &before, int start, int end, const QString &after, int max)
{
    const QString head = before.left(start);
    const QString tail = before.mid(end);
    // What was pasted is found by taking the untouched head and tail off the new text. With
    // "abcdef", selection [2, 4) and "abXYZef" afterwards, that leaves "XYZ"; max 6 gives room for
    // 2, so the result is "abXYef" with the cursor at 4.
    const QString pasted = after.mid(start, after.size() - tail.size() - start);
    // Clamped because left() returns the whole string for a negative count, which would keep the
    // entire paste when the surrounding text is already too long.
    qsizetype room = qMax<qsizetype>(0, max - head.size() - tail.size());
    // Applies only when the cut falls inside the paste. If the last kept unit opens a surrogate
    // pair, it goes too, leaving the text one unit under the limit.
    if (room > 0 && room < pasted.size() && pasted.at(room - 1).isHighSurrogate())
        --room;
    const QString kept = pasted.left(qMin(room, pasted.size()));
    return { { QStringLiteral("text"), head + kept + tail },
             { QStringLiteral("cursor"), int(head.size() + kept.size()) } };
}

bool FieldRules::insertsText(int key, const QString &text, int modifiers)
{
    // Tested first because Enter's text is a control character, which the check below would turn
    // down.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return true;
    if (text.isEmpty())
        return false;
    // Backspace, Tab, Escape and Delete can carry a text too, but it is a control character.
    const char16_t code = text.at(0).unicode();
    if (code < 0x20 || code == 0x7f)
        return false;
    // Control without Alt is a shortcut; Control+Alt is AltGr on some systems.
    return !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier);
}

void FieldRules::moveTabFocus(QQuickItem *editor, bool forward, int reason)
{
    // The nearest ancestor is asked first. One that answers anything but true passes the question
    // on to the next one up.
    for (QQuickItem *item = editor ? editor->parentItem() : nullptr; item; item = item->parentItem()) {
        const QMetaObject *meta = item->metaObject();
        // Starting past QQuickItem's own methods skips those that every item has.
        for (int i = QQuickItem::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() != "__kyraneMoveTabFocus")
                continue;
            QVariant handled;
            // Untyped QML functions take and return QVariant, so the argument and the result must
            // be wrapped to match.
            if (method.invoke(item, Q_RETURN_ARG(QVariant, handled), Q_ARG(QVariant, forward))
                    && handled.typeId() == QMetaType::Bool && handled.toBool())
                return;
            break;
        }
    }
    QQuickItem *item = editor;
    // The bound ends the walk even if the chain loops without coming back to the editor.
    for (int looked = 0; item && looked < 256; ++looked) {
        QQuickItem *next = item->nextItemInFocusChain(forward);
        if (!next || next == editor)
            return;
        if (next->isVisible() && next->isEnabled() && next->activeFocusOnTab()) {
            next->forceActiveFocus(Qt::FocusReason(reason));
            return;
        }
        item = next;
    }
}
