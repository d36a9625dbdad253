#pragma once

#include "accessiblename.h"
#include "followed.h"

#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuickTemplates2/private/qquickbutton_p.h>
#include <QColor>
#include <QPointer>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

class ButtonBase;
class ButtonTokenTable;
class IconColors;
class IconPicture;
class QQuickControl;
class QQuickRow;

// The button's content item: as large as its first child (the label alone, or
// the row that took the label in), or empty while that child is hidden.
// Anything besides the label calls for the row: the spinner's and the icon's
// places, the label, then the slot items in their order. Most buttons show
// only the label and never make it.
class ButtonContent : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonContent)

public:
    explicit ButtonContent(QQuickItem *parent = nullptr);

    void setButton(QQuickControl *button);
    // The place kept in front of the label for the spinner or the icon.
    QQuickItem *place(bool spinner);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void follow();
    void resize();
    void makeRow();
    void adopt();

    QPointer<QQuickItem> m_first;
    QPointer<QQuickControl> m_button;
    QQuickRow *m_row = nullptr;
    QQuickItem *m_places[2] = {};
    bool m_adopting = false;
};

// The button's text in its font and text colour, hidden while the button shows
// its icon alone or has no text; centred in the content box until a row takes
// it in. Written by its button on change rather than through bindings.
class ButtonLabel : public QQuickText
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonLabel)

public:
    explicit ButtonLabel(QQuickItem *parent = nullptr);

    void setButton(ButtonBase *button);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void applyText();

    QPointer<ButtonBase> m_button;
};

// The button's fill and border, written by its button on change rather than
// through a binding per member. A joined button squares the corners facing its
// neighbours and hands its fill and border to a shape with per-corner radii.
class ButtonBackground : public QQuickRectangle
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBackground)
    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius NOTIFY cornersChanged FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius NOTIFY cornersChanged FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius NOTIFY cornersChanged FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRightRadius NOTIFY cornersChanged FINAL)

public:
    explicit ButtonBackground(QQuickItem *parent = nullptr);

    qreal topLeftRadius() const { return m_corners[0]; }
    qreal topRightRadius() const { return m_corners[1]; }
    qreal bottomLeftRadius() const { return m_corners[2]; }
    qreal bottomRightRadius() const { return m_corners[3]; }

    void setButton(ButtonBase *button);

Q_SIGNALS:
    void cornersChanged();

private:
    void applyShape();
    void applyFill();
    void applyBorder();

    QPointer<ButtonBase> m_button;
    qreal m_corners[4] = {};
};

// Fill and inner border of a box whose corners have radii of their own (6.4's
// Rectangle knows only one): a joined button's background. Drawn with the
// scene graph's rounded rectangles, one per corner where the corners differ.
class CornerBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius WRITE setTopLeftRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius WRITE setTopRightRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY lookChanged FINAL)

public:
    explicit CornerBox(QQuickItem *parent = nullptr);

    qreal topLeftRadius() const { return m_corners[0]; }
    void setTopLeftRadius(qreal radius) { setCorner(0, radius); }
    qreal topRightRadius() const { return m_corners[1]; }
    void setTopRightRadius(qreal radius) { setCorner(1, radius); }
    qreal bottomLeftRadius() const { return m_corners[2]; }
    void setBottomLeftRadius(qreal radius) { setCorner(2, radius); }
    qreal bottomRightRadius() const { return m_corners[3]; }
    void setBottomRightRadius(qreal radius) { setCorner(3, radius); }
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);

    // One rounded rectangle, or where the corners differ one per corner, each
    // clipped to its quarter: the quarters meet on straight edges, which every
    // rectangle draws alike.
    static QSGNode *draw(QQuickItem *item, const QRectF &bounds, const qreal corners[4], const QColor &fill,
                         const QColor &pen, qreal penWidth);

Q_SIGNALS:
    void lookChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setCorner(int index, qreal radius);
    void changed();

    qreal m_corners[4] = {};
    QColor m_fill = Qt::transparent;
    QColor m_stroke = Qt::transparent;
    qreal m_strokeWidth = 0;
};

// The focus ring in the 1-px band outside the button's border: square where the
// background is square, one pixel rounder elsewhere, in the button's outline
// colour, shown while the button's visual state is "focus". Drawn as the scene
// graph's rounded rectangles (each corner's clipped to its quarter where the
// corners differ), so the first focused button loads no shape module, path
// or layer. Made by its button the first time it takes the focus.
class ButtonRing : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor strokeColor READ strokeColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal radius READ radius NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRightRadius NOTIFY lookChanged FINAL)

public:
    explicit ButtonRing(ButtonBase *button);

    QColor strokeColor() const { return m_color; }
    qreal strokeWidth() const { return m_width; }
    qreal radius() const { return m_radius; }
    qreal topLeftRadius() const { return m_corners[0]; }
    qreal topRightRadius() const { return m_corners[1]; }
    qreal bottomLeftRadius() const { return m_corners[2]; }
    qreal bottomRightRadius() const { return m_corners[3]; }

Q_SIGNALS:
    void lookChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void adoptBox();
    void follow();

    QPointer<ButtonBase> m_button;
    QPointer<QQuickItem> m_box;
    QMetaObject::Connection m_boxConnections[4];
    QColor m_color;
    qreal m_width = 1;
    qreal m_radius = 0;
    qreal m_corners[4] = {};
};

// The colours of one variant in its four interactive states, plus its focus
// ring. A member follows its theme token until it is written; from then on it
// keeps what was written, like a QML binding that an assignment replaces. A
// Binding or a State that takes a member over and lets it go gives the
// following back.
class ButtonPalette : public QObject, public FollowOwner
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QColor backgroundEnabled READ backgroundEnabled WRITE setBackgroundEnabled NOTIFY changed BINDABLE bindableBackgroundEnabled FINAL)
    Q_PROPERTY(QColor backgroundHover READ backgroundHover WRITE setBackgroundHover NOTIFY changed BINDABLE bindableBackgroundHover FINAL)
    Q_PROPERTY(QColor backgroundActive READ backgroundActive WRITE setBackgroundActive NOTIFY changed BINDABLE bindableBackgroundActive FINAL)
    Q_PROPERTY(QColor backgroundFocus READ backgroundFocus WRITE setBackgroundFocus NOTIFY changed BINDABLE bindableBackgroundFocus FINAL)
    Q_PROPERTY(QColor borderEnabled READ borderEnabled WRITE setBorderEnabled NOTIFY changed BINDABLE bindableBorderEnabled FINAL)
    Q_PROPERTY(QColor borderHover READ borderHover WRITE setBorderHover NOTIFY changed BINDABLE bindableBorderHover FINAL)
    Q_PROPERTY(QColor borderActive READ borderActive WRITE setBorderActive NOTIFY changed BINDABLE bindableBorderActive FINAL)
    Q_PROPERTY(QColor borderFocus READ borderFocus WRITE setBorderFocus NOTIFY changed BINDABLE bindableBorderFocus FINAL)
    Q_PROPERTY(QColor textEnabled READ textEnabled WRITE setTextEnabled NOTIFY changed BINDABLE bindableTextEnabled FINAL)
    Q_PROPERTY(QColor textHover READ textHover WRITE setTextHover NOTIFY changed BINDABLE bindableTextHover FINAL)
    Q_PROPERTY(QColor textActive READ textActive WRITE setTextActive NOTIFY changed BINDABLE bindableTextActive FINAL)
    Q_PROPERTY(QColor textFocus READ textFocus WRITE setTextFocus NOTIFY changed BINDABLE bindableTextFocus FINAL)
    Q_PROPERTY(QColor iconEnabled READ iconEnabled WRITE setIconEnabled NOTIFY changed BINDABLE bindableIconEnabled FINAL)
    Q_PROPERTY(QColor iconHover READ iconHover WRITE setIconHover NOTIFY changed BINDABLE bindableIconHover FINAL)
    Q_PROPERTY(QColor iconActive READ iconActive WRITE setIconActive NOTIFY changed BINDABLE bindableIconActive FINAL)
    Q_PROPERTY(QColor iconFocus READ iconFocus WRITE setIconFocus NOTIFY changed BINDABLE bindableIconFocus FINAL)
    Q_PROPERTY(QColor outlineFocus READ outlineFocus WRITE setOutlineFocus NOTIFY changed BINDABLE bindableOutlineFocus FINAL)

public:
    static constexpr int memberCount = 17;

    QColor backgroundEnabled() const { return color(0); }
    void setBackgroundEnabled(const QColor &value) { setColor(0, value); }
    QBindable<QColor> bindableBackgroundEnabled() { return QBindable<QColor>(&m_colors[0]); }
    QColor backgroundHover() const { return color(1); }
    void setBackgroundHover(const QColor &value) { setColor(1, value); }
    QBindable<QColor> bindableBackgroundHover() { return QBindable<QColor>(&m_colors[1]); }
    QColor backgroundActive() const { return color(2); }
    void setBackgroundActive(const QColor &value) { setColor(2, value); }
    QBindable<QColor> bindableBackgroundActive() { return QBindable<QColor>(&m_colors[2]); }
    QColor backgroundFocus() const { return color(3); }
    void setBackgroundFocus(const QColor &value) { setColor(3, value); }
    QBindable<QColor> bindableBackgroundFocus() { return QBindable<QColor>(&m_colors[3]); }
    QColor borderEnabled() const { return color(4); }
    void setBorderEnabled(const QColor &value) { setColor(4, value); }
    QBindable<QColor> bindableBorderEnabled() { return QBindable<QColor>(&m_colors[4]); }
    QColor borderHover() const { return color(5); }
    void setBorderHover(const QColor &value) { setColor(5, value); }
    QBindable<QColor> bindableBorderHover() { return QBindable<QColor>(&m_colors[5]); }
    QColor borderActive() const { return color(6); }
    void setBorderActive(const QColor &value) { setColor(6, value); }
    QBindable<QColor> bindableBorderActive() { return QBindable<QColor>(&m_colors[6]); }
    QColor borderFocus() const { return color(7); }
    void setBorderFocus(const QColor &value) { setColor(7, value); }
    QBindable<QColor> bindableBorderFocus() { return QBindable<QColor>(&m_colors[7]); }
    QColor textEnabled() const { return color(8); }
    void setTextEnabled(const QColor &value) { setColor(8, value); }
    QBindable<QColor> bindableTextEnabled() { return QBindable<QColor>(&m_colors[8]); }
    QColor textHover() const { return color(9); }
    void setTextHover(const QColor &value) { setColor(9, value); }
    QBindable<QColor> bindableTextHover() { return QBindable<QColor>(&m_colors[9]); }
    QColor textActive() const { return color(10); }
    void setTextActive(const QColor &value) { setColor(10, value); }
    QBindable<QColor> bindableTextActive() { return QBindable<QColor>(&m_colors[10]); }
    QColor textFocus() const { return color(11); }
    void setTextFocus(const QColor &value) { setColor(11, value); }
    QBindable<QColor> bindableTextFocus() { return QBindable<QColor>(&m_colors[11]); }
    QColor iconEnabled() const { return color(12); }
    void setIconEnabled(const QColor &value) { setColor(12, value); }
    QBindable<QColor> bindableIconEnabled() { return QBindable<QColor>(&m_colors[12]); }
    QColor iconHover() const { return color(13); }
    void setIconHover(const QColor &value) { setColor(13, value); }
    QBindable<QColor> bindableIconHover() { return QBindable<QColor>(&m_colors[13]); }
    QColor iconActive() const { return color(14); }
    void setIconActive(const QColor &value) { setColor(14, value); }
    QBindable<QColor> bindableIconActive() { return QBindable<QColor>(&m_colors[14]); }
    QColor iconFocus() const { return color(15); }
    void setIconFocus(const QColor &value) { setColor(15, value); }
    QBindable<QColor> bindableIconFocus() { return QBindable<QColor>(&m_colors[15]); }
    QColor outlineFocus() const { return color(16); }
    void setOutlineFocus(const QColor &value) { setColor(16, value); }
    QBindable<QColor> bindableOutlineFocus() { return QBindable<QColor>(&m_colors[16]); }

    ButtonPalette(ButtonTokenTable *table, int variant, QObject *parent);

    QColor color(int member) const { return m_colors[member].value(); }
    void setColor(int member, const QColor &value) { m_colors[member].setValue(value); }

    QVariant followedValue(int member) const override { return followedColor(member); }
    QColor followedColor(int member) const override;
    void followedChanged(int member) override;

Q_SIGNALS:
    void changed();

private:
    void tableChanged();

    QPointer<ButtonTokenTable> m_table;
    int m_variant;
    bool m_following = false;
    Followed<QColor> m_colors[memberCount];
};

// The button's state and look: the flags, the visual state, the size table
// and the colours of the current state, all worked out here rather than in
// bindings, which Qt 6.4 runs as script for every button.
class ButtonBase : public QQuickButton
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    // Slot items go into the content item, where the row takes them in.
    Q_CLASSINFO("DefaultProperty", "content")

    Q_PROPERTY(QQmlListProperty<QObject> content READ content FINAL)
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(bool disabled READ isDisabled WRITE setDisabled NOTIFY disabledChanged FINAL)
    Q_PROPERTY(bool loading READ isLoading WRITE setLoading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(bool fullWidth READ fullWidth WRITE setFullWidth NOTIFY fullWidthChanged FINAL)
    Q_PROPERTY(bool iconOnly READ iconOnly WRITE setIconOnly NOTIFY iconOnlyChanged FINAL)
    Q_PROPERTY(QString tooltip READ tooltip WRITE setTooltip NOTIFY tooltipChanged FINAL)
    Q_PROPERTY(QString groupPosition READ groupPosition WRITE setGroupPosition NOTIFY groupPositionChanged FINAL)
    Q_PROPERTY(bool groupVertical READ groupVertical WRITE setGroupVertical NOTIFY groupVerticalChanged FINAL)

    Q_PROPERTY(bool squareStart READ squareStart NOTIFY squareStartChanged FINAL)
    Q_PROPERTY(bool squareEnd READ squareEnd NOTIFY squareEndChanged FINAL)
    Q_PROPERTY(QString visualState READ visualState NOTIFY visualStateChanged FINAL)
    Q_PROPERTY(qreal controlHeight READ controlHeight NOTIFY controlHeightChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(qreal sideSpacing READ sideSpacing NOTIFY sideSpacingChanged FINAL)
    Q_PROPERTY(qreal contentGap READ contentGap NOTIFY contentGapChanged FINAL)
    Q_PROPERTY(qreal spinnerSize READ spinnerSize NOTIFY spinnerSizeChanged FINAL)
    Q_PROPERTY(qreal fontPixelSize READ fontPixelSize NOTIFY fontPixelSizeChanged FINAL)
    Q_PROPERTY(ButtonPalette *defaultPalette READ defaultPalette CONSTANT FINAL)
    Q_PROPERTY(ButtonPalette *primaryPalette READ primaryPalette CONSTANT FINAL)
    Q_PROPERTY(ButtonPalette *secondaryPalette READ secondaryPalette CONSTANT FINAL)
    Q_PROPERTY(ButtonPalette *borderlessPalette READ borderlessPalette CONSTANT FINAL)
    Q_PROPERTY(ButtonPalette *variantPalette READ variantPalette NOTIFY variantPaletteChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY backgroundColorChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY borderColorChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY textColorChanged FINAL)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY iconColorChanged FINAL)
    Q_PROPERTY(QColor outlineColor READ outlineColor NOTIFY outlineColorChanged FINAL)
    // Internal: the border width of the theme, read once per engine.
    Q_PROPERTY(qreal _borderWidth READ borderWidth CONSTANT FINAL)

public:
    // The parts the button module's documents make (PartDocuments).
    enum Part { CursorPart, SpinnerPart, TipPart, FillPart, JoinedBackgroundPart, PartCount };

    explicit ButtonBase(QQuickItem *parent = nullptr);

    QQmlListProperty<QObject> content();

    QString variant() const { return m_variant; }
    void setVariant(const QString &variant);
    QString size() const { return m_size; }
    void setSize(const QString &size);
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    bool isLoading() const { return m_loading; }
    void setLoading(bool loading);
    bool fullWidth() const { return m_fullWidth; }
    void setFullWidth(bool fullWidth);
    bool iconOnly() const { return m_iconOnly; }
    void setIconOnly(bool iconOnly);
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &tooltip);
    QString groupPosition() const { return m_groupPosition; }
    void setGroupPosition(const QString &position);
    bool groupVertical() const { return m_groupVertical; }
    void setGroupVertical(bool vertical);

    bool squareStart() const { return m_squareStart; }
    bool squareEnd() const { return m_squareEnd; }
    QString visualState() const;
    qreal controlHeight() const;
    qreal cornerRadius() const;
    qreal sideSpacing() const;
    qreal contentGap() const;
    qreal spinnerSize() const;
    qreal fontPixelSize() const;
    ButtonPalette *defaultPalette() { return palette(0); }
    ButtonPalette *primaryPalette() { return palette(1); }
    ButtonPalette *secondaryPalette() { return palette(2); }
    ButtonPalette *borderlessPalette() { return palette(3); }
    ButtonPalette *variantPalette() { return palette(m_variantIndex); }
    QColor backgroundColor() const { return m_colors[0]; }
    QColor borderColor() const { return m_colors[1]; }
    QColor textColor() const { return m_colors[2]; }
    QColor iconColor() const { return m_colors[3]; }
    QColor outlineColor() const { return m_colors[4]; }
    qreal borderWidth() const;

    Q_INVOKABLE QVariant byState(const QVariant &enabledColor, const QVariant &hoverColor,
                                 const QVariant &activeColor, const QVariant &focusColor) const;
    using QQuickItem::setFocus;
    Q_INVOKABLE void setFocus();
    Q_INVOKABLE void setBlur();
    Q_INVOKABLE void setClick();
    // Internal: makes the part named `name` (its object name) as a child of
    // `parent` unless one of that name is there; the spinner and the icon go to
    // their places in the content row. Native, so that no button holds a
    // function object.
    Q_INVOKABLE void _makePart(QQuickItem *parent, const QString &name);
    // Internal: the place the content row keeps for the spinner or the icon.
    Q_INVOKABLE QQuickItem *_contentPlace(bool spinner);
    // Internal: draws the icon in the place the content row keeps for it.
    Q_INVOKABLE void _showIcon(QQuickItem *place);
    // Internal: shows, sizes and centres the spinner's place in the content row.
    Q_INVOKABLE void _placeSpinner(QQuickItem *place);

Q_SIGNALS:
    void variantChanged();
    void sizeChanged();
    void disabledChanged();
    void loadingChanged();
    void fullWidthChanged();
    void iconOnlyChanged();
    void tooltipChanged();
    void groupPositionChanged();
    void groupVerticalChanged();
    void squareStartChanged();
    void squareEndChanged();
    void visualStateChanged();
    void controlHeightChanged();
    void cornerRadiusChanged();
    void sideSpacingChanged();
    void contentGapChanged();
    void spinnerSizeChanged();
    void fontPixelSizeChanged();
    void variantPaletteChanged();
    void backgroundColorChanged();
    void borderColorChanged();
    void textColorChanged();
    void iconColorChanged();
    void outlineColorChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void contentItemChange(QQuickItem *newItem, QQuickItem *oldItem) override;
    void hoverChange() override;
    void paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding) override;
    void buttonChange(ButtonChange change) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    enum State { Enabled, Hover, Active, Focus, Disabled };

    // What the button last wrote into a member a caller may also set: once the
    // member holds anything else, the caller's value stands and is left alone.
    struct Written
    {
        qreal implicitWidth = -1;
        qreal implicitHeight = -1;
        qreal leftPadding = -1;
        qreal rightPadding = -1;
        qreal spacing = -1;
        int pixelSize = -1;
        QString family;
        int iconWidth = -1;
        int iconHeight = -1;
        QColor iconColor;
    };

    void adoptBackground();
    void followIconSource();
    void applySize();
    void applyImplicitWidth();
    void applyFont();
    void applyIcon();
    void applyAccessibleName();

    ButtonTokenTable *table();
    ButtonPalette *palette(int variant);
    void updateState();
    void updateColors();
    void updateIconPart();
    void followRow(QQuickItem *place);
    void placeParts();

    QPointer<ButtonTokenTable> m_table;
    ButtonPalette *m_palettes[4] = {};
    // The icon part, made with the first icon source; its place sizes and centres itself after it.
    IconPicture *m_icon = nullptr;
    QPointer<QQuickItem> m_iconPlace;
    QPointer<QQuickItem> m_spinnerPlace;
    QPointer<IconColors> m_iconColors;
    QUrl m_iconSource;
    // The icon source last seen: only a new source can call for the icon part.
    QUrl m_partSource;
    bool m_iconColored = false;
    QString m_variant = QStringLiteral("default");
    QString m_size = QStringLiteral("medium");
    QString m_tooltip;
    QString m_groupPosition;
    QColor m_colors[5];
    Written m_written;
    AccessibleName m_accessibleName;
    bool m_applied = false;
    int m_variantIndex = 0;
    int m_sizeIndex = 1;
    State m_state = Enabled;
    bool m_disabled = false;
    bool m_loading = false;
    bool m_fullWidth = false;
    bool m_iconOnly = false;
    bool m_groupVertical = false;
    bool m_squareStart = false;
    bool m_squareEnd = false;
};
