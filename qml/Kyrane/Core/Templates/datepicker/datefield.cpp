/*
 * Handles the date picker field's focus, calendar, clearing and validation by working on the one
 * DateBox found among its direct children. The box holds the dates and the inputs, while the
 * touched, submitted and error flags live in the frame. Most methods do nothing while there is no
 * box. Clearing writes null dates through `applyRange` or `applyDate`, called by name, and only
 * then reports the change.
 */
#include "datefield.h"

#include "datebox.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQuick/private/qquicktextinput_p.h>

DateField::DateField(QQuickItem *parent)
    : FieldFrame(parent)
{
}

// The box is declared in the field's document, which makes the field its object parent.
DateBox *DateField::box()
{
    // Only a found box is kept: a call that comes before the box exists finds nothing and searches
    // again next time.
    if (!m_box)
        m_box = findChild<DateBox *>(QString(), Qt::FindDirectChildrenOnly);
    return m_box;
}

void DateField::call(const char *method)
{
    QMetaObject::invokeMethod(this, method);
}

QVariant DateField::computeStatus()
{
    static const int frameReads[] = { staticMetaObject.indexOfProperty("disabled"),
                                      staticMetaObject.indexOfProperty("customError"),
                                      staticMetaObject.indexOfProperty("required") };
    captureReads(this, { frameReads[0], frameReads[1], frameReads[2] });
    DateBox *dates = box();
    if (!dates)
        return QString();
    static const QMetaObject &boxMeta = DateBox::staticMetaObject;
    static const int boxReads[] = { boxMeta.indexOfProperty("readonly"), boxMeta.indexOfProperty("isRange"),
                                    boxMeta.indexOfProperty("rangestart"), boxMeta.indexOfProperty("rangeend"),
                                    boxMeta.indexOfProperty("datetime") };
    captureReads(dates, { boxReads[0], boxReads[1], boxReads[2], boxReads[3], boxReads[4] });
    if (disabled() || dates->readonly())
        return QString();
    if (customError())
        return QStringLiteral("custom");
    // A null record converts to false, so a range with a start and a null end still counts as
    // missing.
    const bool missing = dates->isRange() ? !dates->rangestart().toBool() || !dates->rangeend().toBool()
                                          : !dates->datetime().toBool();
    if (required() && missing)
        return QStringLiteral("valueMissing");
    return QString();
}

void DateField::openCalendar()
{
    if (DateBox *dates = box())
        dates->openCalendar();
}

void DateField::closeCalendar()
{
    if (DateBox *dates = box())
        dates->closeCalendar();
}

void DateField::setFocus()
{
    if (DateBox *dates = box())
        dates->editor()->forceActiveFocus(Qt::OtherFocusReason);
}

void DateField::setValidationFocus()
{
    // Focus in an input opens the calendar, so the close has to come second or the calendar would
    // stay open.
    call("setFocus");
    call("closeCalendar");
}

void DateField::setBlur()
{
    if (DateBox *dates = box()) {
        dates->editor()->setFocus(false);
        if (QQuickTextInput *end = dates->endInput())
            end->setFocus(false);
    }
    call("closeCalendar");
}

void DateField::clearAll()
{
    DateBox *dates = box();
    QQmlEngine *engine = qmlEngine(this);
    if (!dates || !engine)
        return;
    const QVariant none = QVariant::fromValue(QJSValue(QJSValue::NullValue));
    const bool range = dates->isRange();
    if (range)
        QMetaObject::invokeMethod(this, "applyRange", Q_ARG(QVariant, none), Q_ARG(QVariant, none));
    else
        QMetaObject::invokeMethod(this, "applyDate", Q_ARG(QVariant, none));
    setTouched(true);
    QJSValue detail = engine->newObject();
    // Only a range has two ends to tell apart, so a single date's detail carries no `mode`.
    if (range)
        detail.setProperty(QStringLiteral("mode"), dates->active());
    detail.setProperty(QStringLiteral("value"), QString());
    emit changed(QVariant::fromValue(detail));
}

void DateField::reset()
{
    // Clearing marks the field touched, so the flags are put back after it; in the other order a
    // reset field would stay touched.
    call("clearAll");
    setTouched(false);
    setSubmitted(false);
    writeCustomError(false);
}
