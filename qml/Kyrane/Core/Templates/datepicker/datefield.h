#pragma once

#include "fieldframe.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DateBox;

// The root of the date picker field: the field's methods that need no date
// rules of their own, natively, as a method declared in the document costs
// every instance a function object. They call one another by name, so a
// field's own version of any of them runs; the box is the field's DateBox.
class DateField : public FieldFrame
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DateField(QQuickItem *parent = nullptr);

    // Disabled or read-only: valid; then "custom", then "valueMissing" for no
    // date, or a range without both ends.
    Q_INVOKABLE QVariant computeStatus();
    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE void closeCalendar();
    Q_INVOKABLE void setFocus();
    Q_INVOKABLE void setValidationFocus();
    Q_INVOKABLE void setBlur();
    // Empties the field, marks it touched and sends `changed` with "".
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void reset();

private:
    DateBox *box();
    void call(const char *method);

    QPointer<DateBox> m_box;
};
