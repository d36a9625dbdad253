/*
 * Declares a Qt Quick item that keeps the state of a one-line input and shows it to QML as
 * properties. Requested settings such as `type`, `variant` and `clearable` come in through
 * setters, while results such as `effectiveType`, `showClear` and the colours are read-only and
 * announced by their own signals. The item also listens to the geometry, visibility and
 * destruction of other items, and its private slots cover the owner and the editor. Most getters
 * return a stored member, so a stored result is only as fresh as the last update that wrote it.
 */
#pragma once

#include <QColor>
#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

// Only pointers to these two types are held here, so their names suffice; code that dereferences
// them needs the full definitions.
class FieldFrame;
class FieldTones;

// The body of the single-line text field (KyInput), natively: the box and its
// focus ring drawn as scene-graph nodes, the editor (a TextInput it makes
// itself), hover, focus, the visual state and its colours, the kind of field,
// the value kept in step with the editor, the validity key, and the row of
// prefix items, editor, built-in parts and suffix items. The placeholder,
// clear button, eye and search glyph are made on first need. The field
// document publishes these members by alias, which costs no binding.
class InputBox : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged FINAL)
    Q_PROPERTY(bool clearable READ clearable WRITE setClearable NOTIFY clearableChanged FINAL)
    Q_PROPERTY(bool borderless READ borderless WRITE setBorderless NOTIFY borderlessChanged FINAL)
    Q_PROPERTY(int min READ min WRITE setMin NOTIFY minChanged FINAL)
    Q_PROPERTY(int max READ max WRITE setMax NOTIFY maxChanged FINAL)
    Q_PROPERTY(bool autofocus READ autofocus WRITE setAutofocus NOTIFY autofocusChanged FINAL)
    Q_PROPERTY(bool passwordVisible READ passwordVisible WRITE setPasswordVisible NOTIFY passwordVisibleChanged FINAL)
    Q_PROPERTY(bool syncingEditor READ syncingEditor WRITE setSyncingEditor NOTIFY syncingEditorChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> leading READ leading CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> trailing READ trailing CONSTANT FINAL)

    Q_PROPERTY(QQuickTextInput *editor READ editor CONSTANT FINAL)
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY hasFocusChanged FINAL)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged FINAL)
    Q_PROPERTY(QString effectiveType READ effectiveType NOTIFY effectiveTypeChanged FINAL)
    Q_PROPERTY(bool isPassword READ isPassword NOTIFY isPasswordChanged FINAL)
    Q_PROPERTY(QString text READ text NOTIFY textChanged FINAL)
    Q_PROPERTY(bool showClear READ showClear NOTIFY showClearChanged FINAL)
    Q_PROPERTY(QString visualState READ visualState NOTIFY visualStateChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool showBorder READ showBorder NOTIFY showBorderChanged FINAL)
    // The border as drawn: `borderColor` while `showBorder`, else transparent.
    Q_PROPERTY(QColor strokeColor READ strokeColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY ringChanged FINAL)
    Q_PROPERTY(QColor ringColor READ ringColor NOTIFY ringChanged FINAL)

public:
    explicit InputBox(QQuickItem *parent = nullptr);
    // Items hold a plain pointer to each registered change listener, so any registration still
    // standing must be undone before this object is gone.
    ~InputBox() override;

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &value);
    QString variant() const { return m_variant; }
    void setVariant(const QString &value);
    QString type() const { return m_type; }
    void setType(const QString &value);
    QString status() const { return m_status; }
    void setStatus(const QString &value);
    bool readonly() const { return m_readonly; }
    void setReadonly(bool value);
    // A setting only; whether the button shows at the moment is the separate `showClear`.
    bool clearable() const { return m_clearable; }
    void setClearable(bool value);
    bool borderless() const { return m_borderless; }
    void setBorderless(bool value);
    int min() const { return m_min; }
    void setMin(int value);
    int max() const { return m_max; }
    void setMax(int value);
    bool autofocus() const { return m_autofocus; }
    void setAutofocus(bool value);
    bool passwordVisible() const { return m_passwordVisible; }
    void setPasswordVisible(bool value);
    bool syncingEditor() const { return m_syncing; }
    void setSyncingEditor(bool value);
    QQmlListProperty<QQuickItem> leading();
    QQmlListProperty<QQuickItem> trailing();

    // The property is CONSTANT, so bindings read it once and never again: the pointer must not
    // change after QML has seen it.
    QQuickTextInput *editor() const { return m_editor; }
    bool hasFocus() const { return m_hasFocus; }
    bool hovered() const { return m_hovered; }
    // `type` wins unless it is "text", in which case `variant` decides. With type "text" and
    // variant "password" the result is "password"; with type "number" and the same variant it is
    // "number". Setting type to "text" therefore can't override a variant.
    QString effectiveType() const { return m_type != QLatin1String("text") ? m_type : m_variant; }
    // Follows the kind of field alone, so revealing the characters through `passwordVisible`
    // leaves it true.
    bool isPassword() const { return effectiveType() == QLatin1String("password"); }
    QString text() const { return m_text; }
    bool showClear() const { return m_showClear; }
    QString visualState() const;
    // The four getters share one lookup by role number: 0 background, 1 border, 2 text, 3 icon.
    // `color()` has to keep to the same numbering.
    QColor backgroundColor() const { return color(0); }
    QColor borderColor() const { return color(1); }
    QColor textColor() const { return color(2); }
    QColor iconColor() const { return color(3); }
    bool showBorder() const;
    QColor strokeColor() const;
    bool ringShown() const;
    QColor ringColor() const;

    // The validity key of the field's value as it stands now.
    Q_INVOKABLE QString computeStatus() const;
    Q_INVOKABLE void updateMaximumLength();
    Q_INVOKABLE void focusEditor();
    Q_INVOKABLE void blurEditor();
    // The clear button's action: empty the value, tell the field, focus the editor.
    Q_INVOKABLE void clearByUser();

signals:
    void placeholderChanged();
    void variantChanged();
    void typeChanged();
    void statusChanged();
    void readonlyChanged();
    void clearableChanged();
    void borderlessChanged();
    void minChanged();
    void maxChanged();
    void autofocusChanged();
    void passwordVisibleChanged();
    void syncingEditorChanged();
    void hasFocusChanged();
    void hoveredChanged();
    // Not the same moment as `typeChanged` or `variantChanged`: while `type` is "number", a new
    // `variant` leaves the effective type as it was.
    void effectiveTypeChanged();
    void isPasswordChanged();
    void textChanged();
    void showClearChanged();
    void visualStateChanged();
    // Notifies five properties, `strokeColor` among them. That one also depends on `showBorder`,
    // so a border that appears or goes has to raise this signal too, or bindings keep the old
    // stroke.
    void colorsChanged();
    void showBorderChanged();
    void ringChanged();

protected:
    // The QML engine calls this before it assigns the document's properties and
    // `componentComplete()` after them, so setters can run in between with only part of the
    // settings in place.
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    // Called while the item is being torn down: the last chance to drop plain pointers to it, such
    // as those in the slot lists or `m_watchedParent`.
    void itemDestroyed(QQuickItem *item) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    // With the threaded render loop this runs on the render thread while the GUI thread is
    // blocked, which makes reading members possible here. `old` is the node returned last time,
    // null on the first call.
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    // QQmlListProperty takes plain function pointers, hence static functions that reach the box
    // through the list, and one set for each of the two lists.
    static void appendLeading(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static void appendTrailing(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static qsizetype countLeading(QQmlListProperty<QQuickItem> *list);
    static qsizetype countTrailing(QQmlListProperty<QQuickItem> *list);
    static QQuickItem *atLeading(QQmlListProperty<QQuickItem> *list, qsizetype index);
    static QQuickItem *atTrailing(QQmlListProperty<QQuickItem> *list, qsizetype index);
    static void clearLeading(QQmlListProperty<QQuickItem> *list);
    static void clearTrailing(QQmlListProperty<QQuickItem> *list);
    // The list is passed by reference, so one body can serve both leading and trailing items.
    void addSlotItem(QList<QQuickItem *> &slot, QQuickItem *item);
    void clearSlot(QList<QQuickItem *> &slot);

    void findOwner();
    // `effectiveType()` is computed, not stored: its old value is lost once `m_type` or
    // `m_variant` is written, so it must be read first to be passed here.
    void kindMoved(const QString &before);
    QColor color(int role) const;
    // `withArgument` tells a call without an argument from one that passes an invalid QVariant on
    // purpose, which the default value alone couldn't.
    QVariant ownerCall(const char *method, const QVariant &argument = QVariant(), bool withArgument = false);
    void writeValue(const QString &value);
    void valueToEditor();
    void updateValidity();
    void updateContext();
    void updateEcho();
    void updateShowClear();
    void updateState();
    void makeParts();
    QQuickItem *makePart(const char *document, QQuickItem *parentItem);
    void layout();
    void watchParent(QQuickItem *parent);
    Q_SLOT void ownerValueChanged();
    Q_SLOT void ownerDisabledChanged();
    Q_SLOT void ownerRulesChanged();
    Q_SLOT void syncSize();
    Q_SLOT void syncFont();
    Q_SLOT void syncColors();
    Q_SLOT void syncAccessible();
    Q_SLOT void editorTextChanged();
    Q_SLOT void editorFocusChanged();
    Q_SLOT void editorAccepted();
    Q_SLOT void clearFocusChanged();

    QQuickTextInput *m_editor = nullptr;
    // Turns null by itself when the owner is destroyed, so it needs a test before each use.
    QPointer<FieldFrame> m_owner;
    FieldTones *m_tones = nullptr;
    // Unlike the QPointer members, this one isn't cleared when the item dies.
    QQuickItem *m_watchedParent = nullptr;
    // Null means not made yet or already destroyed, so code that touches a part must allow for its
    // absence.
    QPointer<QQuickItem> m_placeholderPart;
    QPointer<QQuickItem> m_clearPart;
    QPointer<QQuickItem> m_eyePart;
    QPointer<QQuickItem> m_searchPart;
    QList<QQuickItem *> m_leading;
    QList<QQuickItem *> m_trailing;

    QString m_placeholder;
    QString m_variant = QStringLiteral("text");
    QString m_type = QStringLiteral("text");
    QString m_status = QStringLiteral("default");
    QString m_text;
    QString m_visualState = QStringLiteral("enabled");
    int m_min = -1;
    int m_max = -1;
    int m_state = 0;
    qreal m_writtenHeight = -1;
    // Starts true because an item made directly in C++ gets no `classBegin()` or
    // `componentComplete()`, and nothing would then lift a false start.
    bool m_complete = true;
    bool m_readonly = false;
    bool m_clearable = false;
    bool m_borderless = false;
    bool m_autofocus = false;
    bool m_passwordVisible = false;
    // Also writable from QML through `syncingEditor`, so C++ isn't the only side that can change
    // it.
    bool m_syncing = false;
    bool m_hasFocus = false;
    // Kept apart from `m_hovered`, the flag QML sees, so the two may differ.
    bool m_pointerIn = false;
    bool m_hovered = false;
    bool m_showClear = false;
    bool m_laying = false;
};
