#pragma once

#include <QColor>
#include <QMetaProperty>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

class QQuickText;

// The box of the date picker field, natively: a rectangle that takes hover as
// its own events, makes the start input (and the end input the first time the
// field is a range) with its placeholder, lays out the inputs, the range arrow
// and the trailing icon row, and hands the inputs' events to the field's
// functions (`commit`, `__focusMoved`, `__tapped`, `closeCalendar`). It reads
// the field's members by name, found once per field type: no binding per input.
class DateBox : public QQuickRectangle, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    // Theme values the inputs share, bound once by the field.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor placeholderColor READ placeholderColor WRITE setPlaceholderColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor selectedTextColor READ selectedTextColor WRITE setSelectedTextColor NOTIFY lookChanged FINAL)
    // The row kept at the right end, and the range arrow kept in the middle.
    Q_PROPERTY(QQuickItem *trailing READ trailing WRITE setTrailing NOTIFY trailingChanged FINAL)
    Q_PROPERTY(QQuickItem *arrow READ arrow WRITE setArrow NOTIFY arrowChanged FINAL)

    Q_PROPERTY(bool pointerIn READ pointerIn NOTIFY pointerInChanged FINAL)
    Q_PROPERTY(QQuickTextInput *startInput READ startInput CONSTANT FINAL)
    Q_PROPERTY(QQuickTextInput *endInput READ endInput NOTIFY endInputChanged FINAL)
    // Where the range arrow stands: the middle of the box.
    Q_PROPERTY(qreal arrowX READ arrowX NOTIFY arrowXChanged FINAL)

public:
    explicit DateBox(QQuickItem *parent = nullptr);
    ~DateBox() override;

    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &value);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor &value);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &value);
    QColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(const QColor &value);
    QQuickItem *trailing() const { return m_trailing; }
    void setTrailing(QQuickItem *value);
    QQuickItem *arrow() const { return m_arrow; }
    void setArrow(QQuickItem *value);

    bool pointerIn() const { return m_pointerIn; }
    QQuickTextInput *startInput() const { return m_start.input; }
    QQuickTextInput *endInput() const { return m_end.input; }
    qreal arrowX() const { return (width() - 14) / 2; }

signals:
    void lookChanged();
    void trailingChanged();
    void arrowChanged();
    void pointerInChanged();
    void endInputChanged();
    void arrowXChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemDestroyed(QQuickItem *item) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An input with its placeholder; `which` names it to the field.
    struct Input
    {
        QQuickTextInput *input = nullptr;
        QQuickText *hint = nullptr;
        QPointF pressedAt;
        bool pressed = false;
    };

    // The field's members the box follows, found once per field type.
    struct Members
    {
        QByteArray typeName;
        QMetaProperty disabled;
        QMetaProperty readonly;
        QMetaProperty textColor;
        QMetaProperty fontPixelSize;
        QMetaProperty sidePadding;
        QMetaProperty contentGap;
        QMetaProperty startText;
        QMetaProperty endText;
        QMetaProperty isRange;
        QMetaProperty placeholder;
    };
    static const Members &membersOf(const QMetaObject *meta);

    // Runs `step` on each input made so far.
    template<typename Step>
    void eachInput(Step step)
    {
        for (Input *input : { &m_start, &m_end }) {
            if (input->input)
                step(*input);
        }
    }

    void beginInput(Input &input, const char *name);
    void completeInput(Input &input);
    void follow(const QMetaProperty &property, const char *slot);
    const char *whichOf(const QObject *input) const;
    Input *inputOf(const QObject *object);
    void call(const char *method, const QVariant &first = QVariant(), const QVariant &second = QVariant());
    void watch(QQuickItem *item);
    void unwatch(QQuickItem *item);
    Q_SLOT void layout();
    Q_SLOT void syncFlags();
    Q_SLOT void syncFont();
    Q_SLOT void syncColors();
    Q_SLOT void syncTexts();
    Q_SLOT void syncHints();
    Q_SLOT void syncRange();
    Q_SLOT void syncHintShown();
    Q_SLOT void inputAccepted();
    Q_SLOT void inputFocusChanged();

    QPointer<QObject> m_field;
    const Members *m_members = nullptr;
    Input m_start;
    Input m_end;
    QPointer<QQuickItem> m_trailing;
    QPointer<QQuickItem> m_arrow;
    QString m_fontFamily;
    QColor m_placeholderColor;
    QColor m_selectionColor;
    QColor m_selectedTextColor;
    bool m_complete = false;
    bool m_pointerIn = false;
    bool m_laying = false;
};
