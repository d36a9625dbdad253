#pragma once

#include "fieldframe.h"
#include "textbox.h"

#include <QJSValue>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class IconBase;
class QQuickText;

// The box of the date picker field, on the text box: the start input is the
// box's editor and the end input is made the first time the field is a range;
// each shows a hint, a text of its own, while it is empty. The box keeps the
// field's texts in the inputs, places the range arrow between them, makes the
// clear icon, the arrow and the calendar popup on first need. Focus, taps and
// Enter in an input open the calendar, announce the focus and commit a text
// the user changed through the field's `commit` by name. Escape in an input
// closes an open calendar and goes no further. The calendar icon, last in the row, is made here too and
// follows the theme, the size and the field's rules without a binding.
class DateBox : public TextBox
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    // The field's own inputs, kept here so that an instance stores no script values of its own.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged FINAL)
    Q_PROPERTY(QString year READ year WRITE setYear NOTIFY yearChanged FINAL)
    Q_PROPERTY(QString month READ month WRITE setMonth NOTIFY monthChanged FINAL)
    Q_PROPERTY(QString day READ day WRITE setDay NOTIFY dayChanged FINAL)
    Q_PROPERTY(QString hour READ hour WRITE setHour NOTIFY hourChanged FINAL)
    Q_PROPERTY(QString minute READ minute WRITE setMinute NOTIFY minuteChanged FINAL)
    Q_PROPERTY(QString second READ second WRITE setSecond NOTIFY secondChanged FINAL)
    Q_PROPERTY(QString dateNames READ dateNames WRITE setDateNames NOTIFY dateNamesChanged FINAL)
    Q_PROPERTY(bool mondayStart READ mondayStart WRITE setMondayStart NOTIFY mondayStartChanged FINAL)
    Q_PROPERTY(bool hideWeekend READ hideWeekend WRITE setHideWeekend NOTIFY hideWeekendChanged FINAL)
    Q_PROPERTY(QString active READ active WRITE setActive NOTIFY activeChanged FINAL)
    // Date records: every write notifies, as a script property does.
    Q_PROPERTY(QJSValue datetime READ datetime WRITE setDatetime NOTIFY datetimeChanged FINAL)
    Q_PROPERTY(QJSValue rangestart READ rangestart WRITE setRangestart NOTIFY rangestartChanged FINAL)
    Q_PROPERTY(QJSValue rangeend READ rangeend WRITE setRangeend NOTIFY rangeendChanged FINAL)
    Q_PROPERTY(QString startText READ startText WRITE setStartText NOTIFY startTextChanged FINAL)
    Q_PROPERTY(QString endText READ endText WRITE setEndText NOTIFY endTextChanged FINAL)
    // The calendar popup, which its part hands in when it is made.
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged FINAL)

    Q_PROPERTY(bool isRange READ isRange NOTIFY isRangeChanged FINAL)
    // `placeholder`, else the pattern of `format` the variant shows.
    Q_PROPERTY(QString displayPlaceholder READ displayPlaceholder NOTIFY displayPlaceholderChanged FINAL)
    Q_PROPERTY(bool open READ open NOTIFY openChanged FINAL)
    Q_PROPERTY(bool showClear READ showClear NOTIFY showClearChanged FINAL)
    Q_PROPERTY(QQuickTextInput *startInput READ editor CONSTANT FINAL)
    Q_PROPERTY(QQuickTextInput *endInput READ endInput NOTIFY endInputChanged FINAL)

public:
    // The date picker module's own parts (PartDocuments).
    enum Part { PopupPart, ClearPart, RangeArrowPart };

    explicit DateBox(QQuickItem *parent = nullptr);

    QString variant() const { return m_variant; }
    void setVariant(const QString &value);
    QString startText() const { return m_start.text; }
    void setStartText(const QString &value);
    QString endText() const { return m_end.text; }
    void setEndText(const QString &value);
    QObject *popup() const { return m_popup; }
    void setPopup(QObject *value);
    QString mode() const { return m_mode; }
    void setMode(const QString & value);
    QString format() const { return m_format; }
    void setFormat(const QString & value);
    QString year() const { return m_year; }
    void setYear(const QString & value);
    QString month() const { return m_month; }
    void setMonth(const QString & value);
    QString day() const { return m_day; }
    void setDay(const QString & value);
    QString hour() const { return m_hour; }
    void setHour(const QString & value);
    QString minute() const { return m_minute; }
    void setMinute(const QString & value);
    QString second() const { return m_second; }
    void setSecond(const QString & value);
    QString dateNames() const { return m_dateNames; }
    void setDateNames(const QString & value);
    bool mondayStart() const { return m_mondayStart; }
    void setMondayStart(bool value);
    bool hideWeekend() const { return m_hideWeekend; }
    void setHideWeekend(bool value);
    QString active() const { return m_active; }
    void setActive(const QString & value);
    QJSValue datetime() const { return m_datetime; }
    void setDatetime(const QJSValue & value);
    QJSValue rangestart() const { return m_rangestart; }
    void setRangestart(const QJSValue & value);
    QJSValue rangeend() const { return m_rangeend; }
    void setRangeend(const QJSValue & value);

    bool isRange() const { return m_variant == QLatin1String("range"); }
    QString displayPlaceholder() const { return m_displayPlaceholder; }
    bool open() const { return m_open; }
    bool showClear() const { return m_showClear; }
    QQuickTextInput *endInput() const { return m_end.input; }

    // Opens the calendar, made the first time, unless the field is disabled,
    // read-only or open already.
    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE void closeCalendar();

signals:
    void variantChanged();
    void modeChanged();
    void formatChanged();
    void yearChanged();
    void monthChanged();
    void dayChanged();
    void hourChanged();
    void minuteChanged();
    void secondChanged();
    void dateNamesChanged();
    void mondayStartChanged();
    void hideWeekendChanged();
    void activeChanged();
    void datetimeChanged();
    void rangestartChanged();
    void rangeendChanged();
    void startTextChanged();
    void endTextChanged();
    void popupChanged();
    void isRangeChanged();
    void displayPlaceholderChanged();
    void openChanged();
    void showClearChanged();
    void endInputChanged();

protected:
    void editorTextMoved() override;
    void focusMoved(bool focused) override;
    void rulesMoved() override;
    void beforeEditorComplete() override;
    void afterEditorComplete() override;
    void makeParts() override;
    bool wantsPlaceholder() const override { return false; }
    void layoutParts() override;
    void sizeMoved() override;
    bool focusShown() const override;
    void editorAccepted() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An input with its text, its hint and the press that may become a tap.
    struct Input
    {
        QQuickTextInput *input = nullptr;
        QQuickText *hint = nullptr;
        QString text;
        QPointF pressedAt;
        bool pressed = false;
    };

    void makeCalendarIcon();
    void makeEndInput();
    void applyInitialDate();
    void updateDisplayPlaceholder();
    void syncFlags(QQuickTextInput *input);
    void updateShowClear();
    void rangeMoved();
    void inputFocusMoved(const Input &input);
    QString whichOf(const Input &input) const;
    void commit(const Input &input);
    Input *inputOf(const QObject *object);
    Q_SLOT void syncHints();
    Q_SLOT void syncHintShown();
    Q_SLOT void syncLook();
    Q_SLOT void endFocusChanged();
    Q_SLOT void endAccepted();
    Q_SLOT void popupVisibleChanged();
    Q_SLOT void syncIcon();
    Q_SLOT void syncIconSource();
    Q_SLOT void followSemantic();
    Q_SLOT void iconSelected();

    Input m_start;
    Input m_end;
    QPointer<QQuickItem> m_arrow;
    QPointer<QQuickItem> m_clearIcon;
    QPointer<IconBase> m_calendarIcon;
    QPointer<QObject> m_icons;
    QPointer<QObject> m_semantic;
    QMetaObject::Connection m_iconDefaultConnection;
    QPointer<QObject> m_popup;
    QString m_variant = QStringLiteral("date");
    QString m_displayPlaceholder = QStringLiteral("yyyy-MM-dd");
    QString m_mode = QStringLiteral("day");
    QString m_format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    QString m_year;
    QString m_month;
    QString m_day;
    QString m_hour;
    QString m_minute;
    QString m_second;
    QString m_dateNames = QStringLiteral("Su,Mo,Tu,We,Th,Fr,Sa");
    bool m_mondayStart = false;
    bool m_hideWeekend = false;
    QString m_active = QStringLiteral("start");
    QJSValue m_datetime { QJSValue::NullValue };
    QJSValue m_rangestart { QJSValue::NullValue };
    QJSValue m_rangeend { QJSValue::NullValue };
    bool m_open = false;
    bool m_showClear = false;
};
