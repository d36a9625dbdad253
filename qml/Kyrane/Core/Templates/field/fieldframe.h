#pragma once

#include <QColor>
#include <QJSValue>
#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class FieldFrameTable;
class QQmlEngine;
class QQuickText;

// The title line's colours and font family, read once per engine and followed:
// a scheme or font switch reaches every title through one signal, with no
// binding per field.
class FieldTitleTones : public QObject
{
    Q_OBJECT

public:
    enum Tone { TitleEnabled, TitleDisabled, ToneCount };

    static FieldTitleTones *of(QQmlEngine *engine, QObject *theme);

    QColor tone(Tone tone) const { return m_tones[tone]; }
    QString fontFamily() const { return m_fontFamily; }

signals:
    void moved();

private:
    FieldTitleTones(QQmlEngine *engine, QObject *theme);
    Q_SLOT void hook();
    Q_SLOT void read();

    QPointer<QObject> m_theme;
    QList<QMetaObject::Connection> m_connections;
    QPointer<QObject> m_sources[ToneCount];
    QMetaProperty m_properties[ToneCount];
    QColor m_tones[ToneCount];
    QString m_fontFamily;
    bool m_reducedMotion = false;
};

// The frame's body: as tall as its children reach, told by change listeners
// rather than childrenRect, which keeps a contents object per item.
class FieldBody : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit FieldBody(QQuickItem *parent = nullptr);
    ~FieldBody() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;

private:
    void fit();
};

// What holds a field's value while it is typed: the value is read from it
// when something asks, not copied out of the editor at every key.
class TypedValue
{
public:
    virtual QString typedText() const = 0;

protected:
    ~TypedValue() = default;
};

// The base of every form field, KyFieldFrame: the value, the validity words,
// the size table, and the title, body and message laid out without
// positioners or bindings. The title and message lines are made the first
// time they show. A field is a document on it, or a native class deriving
// from it, and is a KyFieldFrame to hosts either way.
class FieldFrame : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KyFieldFrame)
    Q_CLASSINFO("DefaultProperty", "body")

    Q_PROPERTY(QQmlListProperty<QObject> body READ body CONSTANT)
    // Any value, as a var member holds it: an array or a record written from
    // script is kept as that script value (its identity too), native code reads
    // and writes plain values, and every write notifies, an equal one too.
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    // Unset until the field has started, which takes `value` unless the field or host wrote one.
    Q_PROPERTY(QVariant initialValue READ initialValue WRITE setInitialValue NOTIFY initialValueChanged)
    // The value the last value step saw, kept as a script value: equal writes report nothing.
    Q_PROPERTY(QJSValue __reported READ reported WRITE setReported NOTIFY reportedChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(QString validStatus READ validStatus WRITE setValidStatus NOTIFY validStatusChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validStatusChanged)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalidChanged)
    Q_PROPERTY(bool touched READ touched WRITE setTouched NOTIFY touchedChanged)
    Q_PROPERTY(bool submitted READ submitted WRITE setSubmitted NOTIFY submittedChanged)
    Q_PROPERTY(bool customError READ customError WRITE writeCustomError NOTIFY customErrorChanged)
    Q_PROPERTY(bool required READ required WRITE setRequired NOTIFY requiredChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)
    Q_PROPERTY(QString error READ error WRITE setError NOTIFY errorChanged)
    Q_PROPERTY(QString size READ sizeName WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool showTitle READ showTitle WRITE setShowTitle NOTIFY showTitleChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
    Q_PROPERTY(qreal preferredWidth READ preferredWidth WRITE setPreferredWidth NOTIFY preferredWidthChanged)
    Q_PROPERTY(bool formField READ formField CONSTANT)
    Q_PROPERTY(QJSValue validationContext READ validationContext WRITE setValidationContext NOTIFY validationContextChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY linesChanged)
    Q_PROPERTY(bool showsMessage READ showsMessage NOTIFY linesChanged)
    Q_PROPERTY(qreal controlHeight READ controlHeight NOTIFY sizeChanged)
    Q_PROPERTY(qreal fontPixelSize READ fontPixelSize NOTIFY sizeChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY sizeChanged)
    Q_PROPERTY(qreal sidePadding READ sidePadding NOTIFY sizeChanged)
    Q_PROPERTY(qreal contentGap READ contentGap NOTIFY sizeChanged)
    Q_PROPERTY(QString iconSize READ iconSize NOTIFY sizeChanged)
    Q_PROPERTY(qreal iconPixelSize READ iconPixelSize NOTIFY sizeChanged)
    // Where the body ends, for the message line.
    Q_PROPERTY(qreal __bodyBottom READ bodyBottom NOTIFY bodyBottomChanged)
    // The theme's small border width, read once per engine for the fields' boxes.
    Q_PROPERTY(qreal __borderWidth READ borderWidth CONSTANT)

public:
    // The parts the form module's documents make (PartDocuments).
    enum Part { RequiredMarkPart, MessageLinePart };

    explicit FieldFrame(QQuickItem *parent = nullptr);
    ~FieldFrame() override;

    QQmlListProperty<QObject> body();
    QVariant value() const;
    void setValue(const QVariant &value);
    // The value is `source`'s typed text from now on, read when asked for,
    // until a write; valueChanged() says so, and the last value step saw it.
    void typeValue(TypedValue *source);
    // The value as it stands is `source`'s text: its next key needs no write.
    void adoptTypedValue(TypedValue *source);
    bool valueTypedBy(const TypedValue *source) const { return m_typedBy == source; }
    // `source` goes: the value is read from it one last time.
    void dropTypedValue(const TypedValue *source);
    QVariant initialValue() const { return m_initialValue; }
    void setInitialValue(const QVariant &value);
    QJSValue reported() const;
    void setReported(const QJSValue &value);
    bool ready() const { return m_ready; }
    QString validStatus() const { return m_validStatus; }
    void setValidStatus(const QString &value);
    // The status a field's native box works out and writes on every change of
    // what it reads, as a binding would; a host's `validStatus` wins over it,
    // as a host's declaration or write wins over a document's binding.
    void writeOwnStatus(const QString &value);
    bool valid() const { return m_validStatus.isEmpty(); }
    bool invalid() const { return (m_touched || m_submitted) && !valid(); }
    bool touched() const { return m_touched; }
    void setTouched(bool value);
    bool submitted() const { return m_submitted; }
    void setSubmitted(bool value);
    bool customError() const { return m_customError; }
    void writeCustomError(bool value);
    bool required() const { return m_required; }
    void setRequired(bool value);
    bool disabled() const { return m_disabled; }
    void setDisabled(bool value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    QString label() const { return m_label; }
    void setLabel(const QString &value);
    QString message() const { return m_message; }
    void setMessage(const QString &value);
    QString error() const { return m_error; }
    void setError(const QString &value);
    QString sizeName() const { return m_size; }
    void setSize(const QString &value);
    bool showTitle() const { return m_showTitle; }
    void setShowTitle(bool value);
    qreal lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(qreal value);
    qreal preferredWidth() const { return m_preferredWidth; }
    void setPreferredWidth(qreal value);
    bool formField() const { return true; }
    QJSValue validationContext() const;
    void setValidationContext(const QJSValue &value);
    QString errorText() const;
    bool showsError() const;
    bool showsMessage() const;
    qreal controlHeight() const;
    qreal fontPixelSize() const;
    qreal cornerRadius() const;
    qreal sidePadding() const;
    qreal contentGap() const;
    QString iconSize() const;
    qreal iconPixelSize() const;
    qreal bodyBottom() const;
    qreal borderWidth() const;
    // Makes a binding that is calling into native code follow these members of
    // `object`, as reading them in script would.
    void captureReads(QObject *object, std::initializer_list<int> properties) const;
    // The engine's Theme singleton, for the native parts of fields; null out of an engine.
    QObject *theme() const;
    // For a field whose preferred width is its content's (a toggle row): it
    // widens to hold its title, which is then never cut to the row, and the
    // line under it while that shows, up to a standard field's width, where
    // the line wraps as any other field's does.
    void setFitsTitle(bool value);
    // The width of a field that gives none of its own.
    static constexpr qreal standardWidth = 240;

    // Called once the field's own start-up handlers have run.
    Q_INVOKABLE void __finish();

    // The methods no field replaces live here, natively: a method declared in a
    // document costs every instance a function object. They reach the hooks a
    // field does replace (`currentStatus`) through the object.
    Q_INVOKABLE QString getStatus();
    Q_INVOKABLE bool checkValidity();
    Q_INVOKABLE bool reportValidity();
    Q_INVOKABLE void setCustomError();
    Q_INVOKABLE void clearCustomError();
    Q_INVOKABLE void setFocus();
    Q_INVOKABLE void setBlur();
    Q_INVOKABLE QQuickItem *ownerForm() const;
    Q_INVOKABLE bool typeMatches(const QString &type, const QJSValue &text) const;

    // The hooks a field may replace, natively too. A field's own version,
    // declared in its document, wins for every caller: all of them call by
    // name. They read and write the document's `value`, `initialValue` and
    // `__reported` as script values, so arrays and records keep their identity.
    // The base rule; a binding that calls it follows what it reads, as it would
    // follow a field's own version.
    Q_INVOKABLE QVariant computeStatus();
    Q_INVOKABLE QVariant currentStatus();
    // { value, isValid, status }, with `currentStatus()`.
    Q_INVOKABLE QVariant detail();
    // `value` back to `initialValue` (replacing a binding, as an assignment
    // does), then untouched, unsubmitted and without a custom error.
    Q_INVOKABLE void reset();
    Q_INVOKABLE QVariant messageFor(const QVariant &status);
    // The value step every field shares: true when `value` differs from the
    // value the last step saw (a var notifies equal writes too).
    Q_INVOKABLE QVariant __takeValue();
    // `changed` with `detail()`, once the field is ready and the value moved.
    Q_INVOKABLE void __announce(const QVariant &moved);
    // `detail()` by name, for the field's bases: a field's own version wins.
    QVariant ownDetail() { return callOwn("detail"); }

signals:
    void valueChanged();
    void initialValueChanged();
    void changed(const QVariant &detail);
    void focused(const QVariant &detail);
    void blured(const QVariant &detail);
    void reportedChanged();
    void readyChanged();
    void validStatusChanged();
    void invalidChanged();
    void touchedChanged();
    void submittedChanged();
    void customErrorChanged();
    void requiredChanged();
    void disabledChanged();
    void nameChanged();
    void labelChanged();
    void messageChanged();
    void errorChanged();
    void sizeChanged();
    void showTitleChanged();
    void lineSpacingChanged();
    void preferredWidthChanged();
    void validationContextChanged();
    void errorTextChanged();
    void linesChanged();
    void bodyBottomChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;

private:
    friend class FieldBody;

    template<typename T>
    void writeValidity(T &member, const T &value, void (FieldFrame::*signal)());
    void errorMoved();
    void updateLines();
    void layout();
    QQuickItem *makeLine(Part part);
    // The title is a plain text the frame writes on change: a document per
    // title costs its context, bindings and script objects.
    void makeTitle();
    void placeMark();
    Q_SLOT void paintTitle();
    // The implicit width: the preferred width, or the title's if it fits its title and that is wider.
    Q_SLOT void fitWidth();
    Q_SLOT void messagesMoved();

    FieldBody *m_body;
    QPointer<QQuickText> m_title;
    QPointer<QQuickItem> m_messageLine;
    QPointer<QQuickItem> m_requiredMark;
    FieldFrameTable *table() const;
    // The field as a script object, and a call of one of its methods by name,
    // so that a field's own version runs.
    QJSValue scriptSelf() const;
    QVariant callOwn(const char *method);
    // After every start-up handler of the field and of what it was made in.
    Q_SLOT void started();
    // Unless the document or its host gave `validStatus` a binding or a value:
    // the binding `validStatus: computeStatus()`, through the object, so that a
    // field's own rule runs.
    void bindStatus();
    void readTypedValue() const;

    mutable FieldFrameTable *m_table = nullptr;
    QObject *m_start = nullptr;
    // Until a typed value is asked for, `m_value` and `m_reported` hold the one before it.
    mutable QVariant m_value = QString();
    QVariant m_initialValue;
    mutable QJSValue m_reported;
    TypedValue *m_typedBy = nullptr;
    mutable bool m_typedUnread = false;
    bool m_ready = false;
    bool m_touched = false;
    bool m_submitted = false;
    bool m_customError = false;
    bool m_required = false;
    bool m_disabled = false;
    bool m_showTitle = true;
    bool m_showsError = false;
    bool m_showsMessage = false;
    bool m_statusGiven = false;
    bool m_statusOwned = false;
    bool m_fitsTitle = false;
    // A part is being made: the layout its making causes makes no second one.
    bool m_makingPart = false;
    mutable bool m_listensToProvider = false;
    int m_sizeIndex = 1;
    qreal m_lineSpacing = 4;
    qreal m_preferredWidth = standardWidth;
    qreal m_writtenImplicitWidth = -1;
    qreal m_writtenImplicitHeight = -1;
    qreal m_bodyBottom = 0;
    QString m_validStatus;
    QString m_name;
    QString m_label;
    QString m_message;
    QString m_error;
    QString m_size = QStringLiteral("medium");
    QJSValue m_context;
    mutable bool m_errorDirty = true;
    mutable QString m_errorText;
};
