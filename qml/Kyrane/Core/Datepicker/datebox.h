#pragma once

#include "fieldframe.h"
#include "textbox.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickText;

// The box of the date picker field, on the text box: the start input is the
// box's editor and the end input is made the first time the field is a range;
// each shows a hint, a text of its own, while it is empty. The box keeps the
// field's texts in the inputs, places the range arrow between them, makes the
// clear icon, the arrow and the calendar popup on first need, and hands the
// inputs' focus, Enter and taps to the field's functions (`__focusMoved`,
// `commit`, `__tapped`) by name. Escape in an input closes the calendar and
// goes no further.
class DateBox : public TextBox
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    Q_PROPERTY(QString startText READ startText WRITE setStartText NOTIFY startTextChanged FINAL)
    Q_PROPERTY(QString endText READ endText WRITE setEndText NOTIFY endTextChanged FINAL)
    // The calendar popup, which its part hands in when it is made.
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged FINAL)

    Q_PROPERTY(bool isRange READ isRange NOTIFY isRangeChanged FINAL)
    Q_PROPERTY(bool open READ open NOTIFY openChanged FINAL)
    Q_PROPERTY(bool showClear READ showClear NOTIFY showClearChanged FINAL)
    Q_PROPERTY(QQuickTextInput *startInput READ editor CONSTANT FINAL)
    Q_PROPERTY(QQuickTextInput *endInput READ endInput NOTIFY endInputChanged FINAL)

public:
    explicit DateBox(QQuickItem *parent = nullptr);

    QString variant() const { return m_variant; }
    void setVariant(const QString &value);
    QString startText() const { return m_start.text; }
    void setStartText(const QString &value);
    QString endText() const { return m_end.text; }
    void setEndText(const QString &value);
    QObject *popup() const { return m_popup; }
    void setPopup(QObject *value);

    bool isRange() const { return m_variant == QLatin1String("range"); }
    bool open() const { return m_open; }
    bool showClear() const { return m_showClear; }
    QQuickTextInput *endInput() const { return m_end.input; }

    // Opens the calendar, made the first time, unless the field is disabled,
    // read-only or open already.
    Q_INVOKABLE void openCalendar();
    Q_INVOKABLE void closeCalendar();

signals:
    void variantChanged();
    void startTextChanged();
    void endTextChanged();
    void popupChanged();
    void isRangeChanged();
    void openChanged();
    void showClearChanged();
    void endInputChanged();

protected:
    void classBegin() override;
    void editorTextMoved() override;
    void focusMoved(bool focused) override;
    void rulesMoved() override;
    void beforeEditorComplete() override;
    void makeParts() override;
    bool wantsPlaceholder() const override { return false; }
    void layoutParts() override;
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

    void makeEndInput();
    void syncFlags(QQuickTextInput *input);
    void updateShowClear();
    void rangeMoved();
    void callOwner(const char *method, const Input &input, bool withText = false);
    Input *inputOf(const QObject *object);
    Q_SLOT void syncHints();
    Q_SLOT void syncHintShown();
    Q_SLOT void syncLook();
    Q_SLOT void endFocusChanged();
    Q_SLOT void endAccepted();
    Q_SLOT void popupVisibleChanged();

    Input m_start;
    Input m_end;
    QPointer<QQuickItem> m_arrow;
    QPointer<QQuickItem> m_clearIcon;
    QPointer<QObject> m_popup;
    QString m_variant = QStringLiteral("date");
    bool m_open = false;
    bool m_showClear = false;
};
