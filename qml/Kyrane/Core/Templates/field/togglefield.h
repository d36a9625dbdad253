#pragma once

#include "fieldhit.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class FieldFrame;
class QQuickText;
class ToggleTable;

// How a toggle family names its tokens: `mode + Role + State` in the theme's
// family object, the Enabled token where the family has no token for a state.
struct ToggleFamily
{
    const char *tokens;
    int modeCount;
    const char *const *modes;
    // The mode whose Icon tokens a mode's mark takes.
    const char *const *markModes;
    // The member of the theme's Icons whose glyph the mark draws, and the mode
    // that draws it.
    const char *markIcon;
    int markMode;
    // The member of the family's semantic table a part takes (a switch's
    // handle is the page background); none when null.
    const char *surfaceToken = nullptr;
    // One ring token for every mode (the radio's `focusoutline`); else `mode + "Focusoutline"`.
    const char *outlineToken = nullptr;
    // A state with neither its own nor an Enabled token takes the bare `mode + Role`.
    bool bareTokens = false;
};

// The body of a toggle field (a checkbox; radio choices and the switch are
// meant to sit on it too): the row of indicator, label text and slot items,
// with hover, taps, Space and focus, the mode, visual state and colours, the
// validity rule and the sync with its field (the FieldFrame it is declared
// in). The indicator is drawn by the scene graph, the label is a Text made
// with the first text, the hover title is made with the first title. A field
// document publishes these members by alias, which costs no binding.
class ToggleField : public FieldHit, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged FINAL)
    Q_PROPERTY(bool initialChecked READ initialChecked WRITE setInitialChecked NOTIFY initialCheckedChanged FINAL)
    Q_PROPERTY(bool indeterminate READ indeterminate WRITE setIndeterminate NOTIFY indeterminateChanged FINAL)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    // The document of the hover title, given the field as its `owner`.
    Q_PROPERTY(QString tooltipSource READ tooltipSource WRITE setTooltipSource NOTIFY tooltipSourceChanged FINAL)
    Q_PROPERTY(QObject *tooltip READ tooltip NOTIFY tooltipChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> content READ content CONSTANT FINAL)
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY hasFocusChanged FINAL)
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString visualState READ visualState NOTIFY visualStateChanged FINAL)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(QVariant formValue READ formValue NOTIFY formValueChanged FINAL)
    Q_PROPERTY(QColor boxColor READ boxColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor markColor READ markColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor outlineColor READ outlineColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY hasFocusChanged FINAL)
    // Where the indicator sits in the row.
    Q_PROPERTY(QRectF indicatorRect READ indicatorRect NOTIFY indicatorRectChanged FINAL)

public:
    explicit ToggleField(const ToggleFamily &family, QQuickItem *parent = nullptr);
    ~ToggleField() override;

    bool checked() const { return m_checked; }
    void setChecked(bool value);
    bool initialChecked() const { return m_initialChecked; }
    void setInitialChecked(bool value);
    bool indeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool value);
    bool readonly() const { return m_readonly; }
    void setReadonly(bool value);
    QString text() const { return m_text; }
    void setText(const QString &value);
    QString title() const { return m_title; }
    void setTitle(const QString &value);
    QString tooltipSource() const { return m_tooltipSource; }
    void setTooltipSource(const QString &value);
    QObject *tooltip() const { return m_tooltip; }
    QQmlListProperty<QQuickItem> content();
    bool hasFocus() const { return m_hasFocus; }
    QString mode() const;
    QString visualState() const;
    QString status() const { return m_status; }
    QVariant formValue() const;
    QColor boxColor() const { return color(Background); }
    QColor borderColor() const { return color(Border); }
    QColor markColor() const { return color(Icon); }
    QColor textColor() const { return color(Text); }
    QColor outlineColor() const;
    // No ring on a focus the pointer gave, as on every control.
    bool ringShown() const { return m_hasFocus && isEnabled() && !m_pointerFocus; }
    QRectF indicatorRect() const;

    // Tap and Space; nothing while disabled or read-only.
    Q_INVOKABLE void toggle();

    enum Role { Background, Border, Icon, Text, RoleCount };
    // Precedence is the order of state(), not of this list: Loading and
    // Pressed come after Readonly there, for the families that have them.
    enum State { Disabled, Readonly, Focus, Hover, Enabled, Loading, Pressed, StateCount };

signals:
    void checkedChanged();
    void initialCheckedChanged();
    void indeterminateChanged();
    void readonlyChanged();
    void textChanged();
    void titleChanged();
    void tooltipSourceChanged();
    void tooltipChanged();
    void hasFocusChanged();
    void modeChanged();
    void visualStateChanged();
    void statusChanged();
    void formValueChanged();
    void colorsChanged();
    void indicatorRectChanged();

protected:
    // The family's index of the current mode.
    virtual int modeIndex() const = 0;
    // The validity rule; the base's is the checkbox's.
    virtual QString computeStatus() const;
    virtual QSizeF indicatorSize() const = 0;
    // The indicator's nodes under `root`, in item coordinates.
    virtual void updateIndicator(QSGNode *root, const QRectF &rect) = 0;

    // Whether a tap, a key or toggle() may flip the toggle now (a busy switch refuses).
    virtual bool acceptsToggle() const { return true; }
    virtual bool loadingState() const { return false; }
    virtual bool pressedState() const { return false; }
    // After the row turned read-only or busy: a press it would now refuse ends.
    virtual void pressRefused() { }
    // The payload of the field's `changed`; the base's is the field's detail().
    virtual QVariant changeDetail() const;
    // The payload of `focused` and `blured`; the base's is the new focus.
    virtual QVariant focusDetail(bool focused) const { return focused; }
    virtual qreal labelGap() const;
    virtual int labelPixelSize() const { return 14; }
    // Whether the row takes the field it is declared in as its owner: a radio
    // choice answers to its group instead.
    virtual bool joinsField() const { return true; }
    virtual bool disabledState() const;
    QQuickText *label() const;

    QColor color(Role role) const;
    QColor color(Role role, int mode) const;
    QColor surfaceColor() const;
    bool reducedMotion() const;
    ToggleTable *table() const;
    FieldFrame *owner() const { return m_owner; }
    State state() const;

    void classBegin() override;
    void componentComplete() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

    void layout();
    void lookChanged(bool modeMoved);
    // After a state of a subclass moved: visual state, colours and drawing.
    void stateMoved();

private:
    static void appendContent(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static qsizetype contentCount(QQmlListProperty<QQuickItem> *list);
    static QQuickItem *contentAt(QQmlListProperty<QQuickItem> *list, qsizetype index);
    static void clearContent(QQmlListProperty<QQuickItem> *list);

    void findOwner();
    void needMark();
    void updateStatus();
    void updateLabel();
    void makeTooltip();
    void announce();
    void assign(const char *name, bool value);
    Q_SLOT void ownerDisabledChanged();
    Q_SLOT void ownerValueChanged();
    Q_SLOT void ownerRulesChanged();
    Q_SLOT void tableChanged();
    Q_SLOT void fontChanged();
    Q_SLOT void hoverMoved();

    const ToggleFamily &m_family;
    mutable QPointer<ToggleTable> m_table;
    QPointer<FieldFrame> m_owner;
    QPointer<QQuickText> m_label;
    QPointer<QObject> m_tooltip;
    QList<QQuickItem *> m_content;
    QString m_text;
    QString m_title;
    QString m_tooltipSource;
    QString m_status;
    bool m_complete = true;
    bool m_checked = false;
    bool m_initialChecked = false;
    bool m_indeterminate = false;
    bool m_readonly = false;
    bool m_hasFocus = false;
    bool m_pointerFocus = false;
    bool m_laying = false;
    qreal m_writtenPreferredWidth = -1;
};

// The checkbox: a 16 px box with a check mark or an indeterminate square.
class CheckboxToggle : public ToggleField
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CheckboxToggle(QQuickItem *parent = nullptr);

protected:
    int modeIndex() const override;
    QSizeF indicatorSize() const override;
    void updateIndicator(QSGNode *root, const QRectF &rect) override;
};

class QVariantAnimation;

// The switch: a 44 x 22 track (28 x 16 when small) with a round handle of the
// page colour that slides to the checked end, the marks "|" and "○" on the
// free side, a ring 2 px outside while focused and an arc in the handle while
// loading. Only the track takes the pointer; Space, Return and Enter flip it.
class SwitchToggle : public ToggleField
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged FINAL)
    // The field's size is "small"; any other size draws medium.
    Q_PROPERTY(bool small READ small NOTIFY smallChanged FINAL)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged FINAL)
    // Where the handle is between the ends, 0 off and 1 on: moves over 200 ms.
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged FINAL)
    Q_PROPERTY(QColor trackColor READ trackColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor handleColor READ surfaceColor NOTIFY colorsChanged FINAL)
    // The loading arc is turning: while loading and shown, never under reduced motion.
    Q_PROPERTY(bool turning READ turning NOTIFY turningChanged FINAL)

public:
    explicit SwitchToggle(QQuickItem *parent = nullptr);

    bool loading() const { return m_loading; }
    void setLoading(bool value);
    bool small() const { return m_small; }
    bool pressed() const { return m_pressed; }
    qreal position() const { return m_position; }
    bool turning() const;
    QColor trackColor() const;
    // Where the handle is drawn now.
    Q_INVOKABLE QRectF handleRect() const;
    bool contains(const QPointF &point) const override;

signals:
    void loadingChanged();
    void smallChanged();
    void pressedChanged();
    void positionChanged();
    void turningChanged();

protected:
    int modeIndex() const override;
    QSizeF indicatorSize() const override;
    void updateIndicator(QSGNode *root, const QRectF &rect) override;
    bool acceptsToggle() const override { return !m_loading; }
    bool loadingState() const override { return m_loading; }
    bool pressedState() const override { return m_pressed; }
    QVariant changeDetail() const override { return checked(); }
    QVariant focusDetail(bool) const override { return checked(); }
    qreal labelGap() const override { return 6; }
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void pressRefused() override;

private:
    Q_SLOT void readSize();
    Q_SLOT void syncAccessible();
    void setPressed(bool value);
    void setPosition(qreal value);
    void slide();
    void stretch();
    void syncTurn();
    bool moving() const;

    QVariantAnimation *m_slide = nullptr;
    QVariantAnimation *m_stretchMotion = nullptr;
    QVariantAnimation *m_turn = nullptr;
    qreal m_position = 0;
    // How far the pressed handle is stretched, 0 to 1, and the loading arc's turn in degrees.
    qreal m_stretch = 0;
    qreal m_turnAngle = 0;
    bool m_loading = false;
    bool m_small = false;
    bool m_pressed = false;
};
