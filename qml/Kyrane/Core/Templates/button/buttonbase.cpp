/*
 * Gives a button its colours, sizes, label, background, focus ring and icon from C++. One token
 * table per engine reads the theme and tells its buttons when colours move; updateColors() then
 * picks the colours for the current variant and state, and their signals carry them to the parts.
 * classBegin() writes the button's own geometry before any caller's value, and later writes go
 * only to values that still hold what the button wrote. Parts are made on demand by _makePart(),
 * and the content box sets up a row only once more than a label has to be placed.
 */
#include "buttonbase.h"
#include "partdocuments.h"

#include "enginetable.h"
#include "iconbase.h"
#include "inheritedlocale.h"
#include "propertybindings.h"
#include "themesingleton.h"

#include <QMetaProperty>
#include <QQmlListReference>
#include <QtQuick/private/qquickanchors_p_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpositioners_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QSGClipNode>
#include <QSGGeometry>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// The token behind each palette member, by variant, in the order of the
// palette's members; null is the literal "transparent".
const char *const paletteTokens[4][ButtonPalette::memberCount] = {
    { "defaultBackgroundEnabled", "defaultBackgroundEnabled", "defaultBackgroundEnabled", "defaultBackgroundEnabled",
      "defaultBorderEnabled", "defaultBorderHover", "defaultBorderActive", "defaultBorderFocus",
      "defaultTextEnabled", "defaultTextHover", "defaultTextActive", "defaultTextFocus",
      "defaultIconEnabled", "defaultIconHover", "defaultIconActive", "defaultIconFocus",
      "defaultTextFocus" },
    { "primaryBackgroundEnabled", "primaryBackgroundHover", "primaryBackgroundActive", "primaryBackgroundFocus",
      "primaryBorderEnabled", "primaryBorderHover", "primaryBorderActive", "primaryBorderFocus",
      "primaryTextEnabled", "primaryTextHover", "primaryTextActive", "primaryTextFocus",
      "primaryIconEnabled", "primaryIconHover", "primaryIconActive", "primaryIconFocus",
      "primaryBorderFocus" },
    { "secondaryBackgroundEnabled", "secondaryBackgroundEnabled", "secondaryBackgroundEnabled",
      "secondaryBackgroundEnabled",
      "secondaryBorderEnabled", "secondaryBorderHover", "secondaryBorderActive", "secondaryBorderFocus",
      "secondaryTextEnabled", "secondaryTextHover", "secondaryTextActive", "secondaryTextFocus",
      "secondaryIconEnabled", "secondaryIconHover", "secondaryIconActive", "secondaryIconFocus",
      "secondaryBorderFocus" },
    // Transparent at rest; the border takes the state's background token.
    { nullptr, "borderlessBackgroundHover", "borderlessBackgroundActive", "borderlessBackgroundFocus",
      nullptr, "borderlessBackgroundHover", "borderlessBackgroundActive", "borderlessBackgroundFocus",
      "borderlessTextEnabled", "borderlessTextHover", "borderlessTextActive", "borderlessTextFocus",
      "borderlessIconEnabled", "borderlessIconHover", "borderlessIconActive", "borderlessIconFocus",
      "borderlessBorderFocus" },
};

// Disabled looks the same in every variant: the default variant's tokens.
const char *const disabledTokens[4] = {
    "defaultBackgroundDisabled", "defaultBorderDisabled", "defaultTextDisabled", "defaultIconDisabled",
};

// Size rows: small, medium (also any unlisted size), large.
const qreal fontPixelSizes[3] = { 12, 14, 16 };
const qreal spinnerSizes[3] = { 12, 16, 20 };
// The large side padding is the button's own number, not a token.
const qreal largeSideSpacing = 10;

// The result is the row in paletteTokens, so the two orders must match. Any unlisted name falls
// back to 0, the default variant.
int variantIndex(const QString &variant)
{
    if (variant == QLatin1String("primary"))
        return 1;
    if (variant == QLatin1String("secondary"))
        return 2;
    if (variant == QLatin1String("borderless"))
        return 3;
    return 0;
}

// Used unchecked as an index into the three-entry size tables, so the result must stay between 0
// and 2.
int sizeIndex(const QString &size)
{
    if (size == QLatin1String("small"))
        return 0;
    if (size == QLatin1String("large"))
        return 2;
    return 1;
}

} // namespace

// The button tokens of one engine's theme, read once and again whenever a
// token changes (a scheme switch), shared by every button of that engine.
class ButtonTokenTable : public QObject
{
    Q_OBJECT

public:
    // The constructor is private, so tables are made here, through the per-engine lookup.
    static ButtonTokenTable *forEngine(QQmlEngine *engine)
    {
        return EngineTable::of<ButtonTokenTable>(engine, [engine] { return new ButtonTokenTable(engine); });
    }

    QColor paletteColor(int variant, int member) const { return m_palettes[variant][member]; }
    // Read from the theme on each call rather than cached; fontFamilyChanged only passes on the
    // theme's own signal.
    QString fontFamily() const { return m_theme ? m_theme->property("fontFamily").toString() : QString(); }
    QColor disabledColor(int part) const { return m_disabled[part]; }

    // Indexed by sizeIndex(). These values stand when the engine has no Foundation singleton.
    qreal controlHeights[3] = { 24, 32, 40 };
    qreal cornerRadii[3] = { 2, 3, 3 };
    qreal sideSpacings[3] = { 4, 6, largeSideSpacing };
    qreal contentGaps[3] = { 2, 4, 6 };
    qreal borderWidth = 1;

Q_SIGNALS:
    void changed();
    void fontFamilyChanged();

private:
    explicit ButtonTokenTable(QQmlEngine *engine)
        : QObject(engine)
    {
        QObject *theme = themeSingleton(engine, "Theme");
        QObject *foundation = themeSingleton(engine, "Foundation");
        if (foundation) {
            // Foundation's dimensions are constants: read once.
            const auto read = [foundation](const char *name) { return foundation->property(name).toReal(); };
            const qreal small = read("spacing3xsmall");
            const qreal medium = read("spacing2xsmall");
            controlHeights[0] = read("componentSmall");
            controlHeights[1] = read("componentMedium");
            controlHeights[2] = read("componentLarge");
            cornerRadii[0] = read("borderRadiusSmall");
            cornerRadii[1] = cornerRadii[2] = read("borderRadiusMedium");
            // Only the first two entries are replaced: the large one keeps largeSideSpacing. The
            // small and medium tokens serve again below as the medium and large gaps.
            sideSpacings[0] = small;
            sideSpacings[1] = medium;
            contentGaps[0] = read("spacing4xsmall");
            contentGaps[1] = small;
            contentGaps[2] = medium;
            if (theme) {
                // The theme's own reading of a CSS length.
                QVariant width;
                // If the theme has no such function the call fails and the border width stays 1. A
                // function written in QML takes and returns QVariant, hence the argument types.
                if (QMetaObject::invokeMethod(theme, "px", Q_RETURN_ARG(QVariant, width),
                                              Q_ARG(QVariant, foundation->property("borderSmall"))))
                    borderWidth = width.toReal();
            }
        }
        m_theme = theme;
        if (theme) {
            const QMetaObject *meta = theme->metaObject();
            // An unknown name gives index -1 and an invalid property without a notify signal, so a
            // theme that lacks the member is simply not followed.
            const QMetaProperty family = meta->property(meta->indexOfProperty("fontFamily"));
            if (family.hasNotifySignal()) {
                connect(theme, family.notifySignal(), this,
                        metaObject()->method(metaObject()->indexOfSignal("fontFamilyChanged()")));
            }
        }
        m_tokens = theme ? theme->property("button").value<QObject *>() : nullptr;
        if (!m_tokens)
            return;
        const QMetaObject *meta = m_tokens->metaObject();
        const QMetaMethod refresh = metaObject()->method(metaObject()->indexOfSlot("refresh()"));
        QSet<int> connected;
        const auto follow = [&](const char *name) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            // Several entries name the same token, such as the four default backgrounds, and
            // tokens may share a signal. Connecting each signal once keeps one change from running
            // refresh() many times.
            if (property.hasNotifySignal() && !connected.contains(property.notifySignalIndex())) {
                connected.insert(property.notifySignalIndex());
                connect(m_tokens, property.notifySignal(), this, refresh);
            }
            return property;
        };
        for (int variant = 0; variant < 4; ++variant) {
            for (int member = 0; member < ButtonPalette::memberCount; ++member) {
                // A null name leaves the property invalid, which read() turns into transparent.
                if (const char *name = paletteTokens[variant][member])
                    m_paletteProperties[variant][member] = follow(name);
            }
        }
        for (int part = 0; part < 4; ++part)
            m_disabledProperties[part] = follow(disabledTokens[part]);
        read();
    }

    bool read()
    {
        // Says whether any colour moved and leaves the signal to refresh(). The constructor's
        // first read is therefore silent, and a refresh that finds nothing new does not disturb
        // the buttons.
        bool changed = false;
        const auto take = [&](QColor &color, const QMetaProperty &property) {
            const QColor value = property.isValid() ? property.read(m_tokens).value<QColor>()
                                                    : QColor(Qt::transparent);
            if (value != color) {
                color = value;
                changed = true;
            }
        };
        for (int variant = 0; variant < 4; ++variant) {
            for (int member = 0; member < ButtonPalette::memberCount; ++member)
                take(m_palettes[variant][member], m_paletteProperties[variant][member]);
        }
        for (int part = 0; part < 4; ++part)
            take(m_disabled[part], m_disabledProperties[part]);
        return changed;
    }

private Q_SLOTS:
    void refresh()
    {
        if (read())
            Q_EMIT changed();
    }

private:
    QPointer<QObject> m_theme;
    QPointer<QObject> m_tokens;
    QMetaProperty m_paletteProperties[4][ButtonPalette::memberCount];
    QMetaProperty m_disabledProperties[4];
    QColor m_palettes[4][ButtonPalette::memberCount];
    QColor m_disabled[4];
};

ButtonPalette::ButtonPalette(ButtonTokenTable *table, int variant, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_variant(variant)
{
    // The index given here is the one followedColor() receives, and it runs in the order of the
    // token table's columns.
    for (int member = 0; member < memberCount; ++member)
        m_colors[member].attach(this, member);
    if (table)
        connect(table, &ButtonTokenTable::changed, this, &ButtonPalette::tableChanged);
}

QColor ButtonPalette::followedColor(int member) const
{
    // Without a table every member is transparent.
    return m_table ? m_table->paletteColor(m_variant, member) : QColor(Qt::transparent);
}

void ButtonPalette::followedChanged(int)
{
    if (!m_following)
        Q_EMIT changed();
}

// The tokens moved: the members that follow take them, and the button reads
// its colours once.
void ButtonPalette::tableChanged()
{
    // While this is set, followedChanged() stays quiet. A scheme switch then costs the button one
    // colour update instead of one for each member that moved.
    m_following = true;
    for (Followed<QColor> &member : m_colors)
        member.follow();
    m_following = false;
    followedMoved();
    Q_EMIT changed();
}

ButtonContent::ButtonContent(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ButtonContent::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // Covers a label that arrives after the button is known; setButton() covers the opposite
    // order.
    if (change == ItemChildAddedChange && m_button) {
        if (auto *label = qobject_cast<ButtonLabel *>(data.item))
            label->setButton(qobject_cast<ButtonBase *>(m_button.data()));
    }
    // m_adopting is set while makeRow() puts the row itself into the box, so the row is not
    // mistaken for a slot item. A lone child needs no row; the second one brings it about.
    if (change == ItemChildAddedChange && !m_adopting) {
        // Slot items added later join the row.
        if (m_row)
            adopt();
        else if (m_button && childItems().size() > 1)
            makeRow();
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        follow();
}

void ButtonContent::componentComplete()
{
    QQuickItem::componentComplete();
    // adopt() refuses to work before completion, so a row made earlier is filled here.
    if (m_row)
        adopt();
}

void ButtonContent::setButton(QQuickControl *button)
{
    if (m_button == button)
        return;
    m_button = button;
    for (QQuickItem *item : childItems()) {
        if (auto *label = qobject_cast<ButtonLabel *>(item))
            label->setButton(qobject_cast<ButtonBase *>(button));
    }
    if (m_button && !m_row && childItems().size() > 1)
        makeRow();
}

QQuickItem *ButtonContent::place(bool spinner)
{
    // Needs setButton() first, since makeRow() does nothing without a button. The spinner's place
    // comes before the icon's.
    if (!m_row)
        makeRow();
    return m_places[spinner ? 0 : 1];
}

void ButtonContent::makeRow()
{
    if (m_row || !m_button)
        return;
    auto *row = new QQuickRow;
    row->setParent(this);
    row->setObjectName(QStringLiteral("button-row"));
    // Made before the label comes in, so that they stay in front of it; each
    // shows and sizes itself after what it holds.
    for (QQuickItem *&place : m_places) {
        place = new QQuickItem(row);
        // A row skips hidden items, so an unused place takes neither width nor spacing.
        place->setVisible(false);
    }
    row->setSpacing(m_button->spacing());
    // The row is the context object, so the connection ends with it.
    connect(m_button, &QQuickControl::spacingChanged, row, [this] {
        if (m_button)
            m_row->setSpacing(m_button->spacing());
    });
    m_row = row;
    m_adopting = true;
    row->setParentItem(this);
    m_adopting = false;
    QQuickItemPrivate::get(row)->anchors()->setCenterIn(this);
    adopt();
}

// Takes in what the box holds besides the row: the label first, then the slot
// items in their order. Only the item's parent item changes: a binding on its
// parent stays, so an item passing through the box, such as the trigger area of
// a popup in the slot on its way to the button, still moves on.
void ButtonContent::adopt()
{
    // A box still being made has not bound its label's anchors yet.
    if (m_adopting || !isComponentComplete())
        return;
    m_adopting = true;
    QList<QQuickItem *> items;
    for (QQuickItem *item : childItems()) {
        if (item == m_row)
            continue;
        if (item->objectName() == QLatin1String("button-label"))
            items.prepend(item);
        else
            items.append(item);
    }
    // A row sets its items' horizontal positions and leaves vertical anchors to them, so centring
    // on the row's own line does not conflict with it.
    const QQuickAnchorLine rowCentre(m_row, QQuickAnchors::VCenterAnchor);
    for (QQuickItem *item : std::as_const(items)) {
        QQuickItemPrivate *d = QQuickItemPrivate::get(item);
        // A row places its items itself; centring on the box would fight it.
        // The binding goes first: it would follow the item into the row.
        if (d->_anchors && d->_anchors->centerIn() == this) {
            static const int centerIn = QQuickAnchors::staticMetaObject.indexOfProperty("centerIn");
            PropertyBindings::remove(d->_anchors, centerIn);
            d->_anchors->resetCenterIn();
        }
        item->setParentItem(m_row);
        // Each joins the row's vertical centre unless it chose its own.
        if (!(d->_anchors && (d->_anchors->usedAnchors() & QQuickAnchors::VCenterAnchor)))
            d->anchors()->setVerticalCenter(rowCentre);
    }
    m_adopting = false;
}

void ButtonContent::follow()
{
    // The box takes its size from its first child: the label while it is alone, and the row once
    // the other children have moved into it.
    QQuickItem *first = childItems().value(0);
    if (first != m_first) {
        if (m_first)
            disconnect(m_first, nullptr, this, nullptr);
        m_first = first;
        if (first) {
            connect(first, &QQuickItem::implicitWidthChanged, this, &ButtonContent::resize);
            connect(first, &QQuickItem::implicitHeightChanged, this, &ButtonContent::resize);
            connect(first, &QQuickItem::visibleChanged, this, &ButtonContent::resize);
        }
    }
    resize();
}

void ButtonContent::resize()
{
    // The child's own flag: a button inside a hidden parent keeps its size.
    const bool shown = m_first && QQuickItemPrivate::get(m_first)->explicitVisible;
    // A hidden first child counts as 0 by 0, so a button without text does not reserve room for
    // its label.
    setImplicitSize(shown ? m_first->implicitWidth() : 0, shown ? m_first->implicitHeight() : 0);
}

ButtonLabel::ButtonLabel(QQuickItem *parent)
    : QQuickText(parent)
{
    // adopt() finds the label by this name to put it ahead of the slot items.
    setObjectName(QStringLiteral("button-label"));
    // A host's text, never markup.
    setTextFormat(QQuickText::PlainText);
}

void ButtonLabel::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickText::itemChange(change, data);
    // Centred in the box; a row that takes the label in drops the centring.
    if (change == ItemParentHasChanged && qobject_cast<ButtonContent *>(data.item))
        QQuickItemPrivate::get(this)->anchors()->setCenterIn(data.item);
}

// Moves a part over to `button`, leaving the one it followed; true when there
// is a new button to follow.
static bool switchButton(QObject *part, QPointer<ButtonBase> &held, ButtonBase *button)
{
    if (held == button)
        return false;
    // Cuts every connection from the old button to this part, including the lambdas that have the
    // part as context. Callers can then connect to the new button without doubling anything. With
    // a null button the part stops following and keeps its last look.
    if (held)
        QObject::disconnect(held, nullptr, part, nullptr);
    held = button;
    return button != nullptr;
}

void ButtonLabel::setButton(ButtonBase *button)
{
    if (!switchButton(this, m_button, button))
        return;
    connect(button, &QQuickAbstractButton::textChanged, this, &ButtonLabel::applyText);
    connect(button, &ButtonBase::iconOnlyChanged, this, &ButtonLabel::applyText);
    connect(button, &QQuickControl::fontChanged, this, [this] { setFont(m_button->font()); });
    connect(button, &ButtonBase::textColorChanged, this, [this] { setColor(m_button->textColor()); });
    // The connections report later changes only, so the current values are copied once here.
    setFont(button->font());
    setColor(button->textColor());
    applyText();
}

void ButtonLabel::applyText()
{
    const QString text = m_button->text();
    // Hidden rather than left empty, so that the row adds no spacing for it.
    setVisible(!m_button->iconOnly() && !text.isEmpty());
    setText(text);
}

ButtonBackground::ButtonBackground(QQuickItem *parent)
    : QQuickRectangle(parent)
{
}

void ButtonBackground::setButton(ButtonBase *button)
{
    if (!switchButton(this, m_button, button))
        return;
    connect(button, &ButtonBase::controlHeightChanged, this, [this] { setImplicitHeight(m_button->controlHeight()); });
    connect(button, &ButtonBase::cornerRadiusChanged, this, &ButtonBackground::applyShape);
    connect(button, &ButtonBase::squareStartChanged, this, &ButtonBackground::applyShape);
    connect(button, &ButtonBase::squareEndChanged, this, &ButtonBackground::applyShape);
    connect(button, &ButtonBase::groupVerticalChanged, this, &ButtonBackground::applyShape);
    connect(button, &ButtonBase::backgroundColorChanged, this, &ButtonBackground::applyFill);
    connect(button, &ButtonBase::borderColorChanged, this, &ButtonBackground::applyBorder);
    setImplicitHeight(button->controlHeight());
    // Also applies fill and border, which completes the first look.
    applyShape();
}

void ButtonBackground::applyShape()
{
    const ButtonBase *button = m_button;
    const bool start = button->squareStart(), end = button->squareEnd(), vertical = button->groupVertical();
    const qreal radius = button->cornerRadius();
    // The order is top left, top right, bottom left, bottom right. For the first button of a
    // horizontal group only `end` is set, which squares both right corners; in a vertical group
    // the same flag squares both bottom corners.
    const qreal next[4] = {
        start ? 0 : radius,
        (vertical ? start : end) ? 0 : radius,
        (vertical ? end : start) ? 0 : radius,
        end ? 0 : radius,
    };
    setRadius(radius);
    applyFill();
    applyBorder();
    // Fill and border above depend on more than the corners and are always refreshed; the signal
    // is kept for a real change of corners.
    if (std::equal(next, next + 4, m_corners))
        return;
    std::copy(next, next + 4, m_corners);
    Q_EMIT cornersChanged();
}

void ButtonBackground::applyFill()
{
    // setRadius() rounds all four corners alike, which does not suit a button with a square side.
    // A joined button therefore draws neither fill nor border in this rectangle.
    const bool joined = m_button->squareStart() || m_button->squareEnd();
    setColor(joined ? QColor(Qt::transparent) : m_button->backgroundColor());
}

void ButtonBackground::applyBorder()
{
    const bool joined = m_button->squareStart() || m_button->squareEnd();
    border()->setColor(m_button->borderColor());
    border()->setWidth(joined ? 0 : m_button->borderWidth());
}

ButtonRing::ButtonRing(ButtonBase *button)
    : m_button(button)
{
    // _makePart() looks for this name and so does not make a second ring.
    setObjectName(QStringLiteral("button-focus-ring"));
    setFlag(ItemHasContents);
    connect(button, &QQuickControl::backgroundChanged, this, &ButtonRing::adoptBox);
    connect(button, &ButtonBase::visualStateChanged, this, &ButtonRing::follow);
    connect(button, &ButtonBase::outlineColorChanged, this, &ButtonRing::follow);
    adoptBox();
}

// Over whatever background the button holds, as the background's child.
void ButtonRing::adoptBox()
{
    // A replaced background may live on, and its size changes must no longer move the ring.
    // Handles that were not set are harmless to disconnect.
    for (QMetaObject::Connection &connection : m_boxConnections)
        disconnect(connection);
    m_box = m_button ? m_button->background() : nullptr;
    // The background becomes owner and visual parent at once, so the ring is deleted together with
    // it.
    setParent(m_box);
    setParentItem(m_box);
    if (m_box) {
        m_boxConnections[0] = connect(m_box, &QQuickItem::widthChanged, this, &ButtonRing::follow);
        m_boxConnections[1] = connect(m_box, &QQuickItem::heightChanged, this, &ButtonRing::follow);
        if (auto *background = qobject_cast<ButtonBackground *>(m_box))
            m_boxConnections[2] = connect(background, &ButtonBackground::cornersChanged, this, &ButtonRing::follow);
        if (auto *rectangle = qobject_cast<QQuickRectangle *>(m_box))
            m_boxConnections[3] = connect(rectangle, &QQuickRectangle::radiusChanged, this, &ButtonRing::follow);
    }
    follow();
}

void ButtonRing::follow()
{
    if (!m_button || !m_box)
        return;
    setVisible(m_button->visualState() == QLatin1String("focus"));
    // The ring lies just outside the box: around 80 by 32 with a border of 1 it starts at (-1, -1)
    // and measures 82 by 34.
    const qreal offset = m_button->borderWidth();
    setPosition(QPointF(-offset, -offset));
    setSize(QSizeF(m_box->width() + 2 * offset, m_box->height() + 2 * offset));
    // A background that is no rectangle gives a radius of 0, and with it a ring with square
    // corners.
    auto *rectangle = qobject_cast<QQuickRectangle *>(m_box);
    const qreal boxRadius = rectangle ? rectangle->radius() : 0;
    qreal corners[4] = { boxRadius, boxRadius, boxRadius, boxRadius };
    if (auto *background = qobject_cast<ButtonBackground *>(m_box)) {
        corners[0] = background->topLeftRadius();
        corners[1] = background->topRightRadius();
        corners[2] = background->bottomLeftRadius();
        corners[3] = background->bottomRightRadius();
    }
    // A rounded corner grows by one, for example from 3 to 4, to run around the box; a square
    // corner stays square.
    for (qreal &corner : corners)
        corner = corner > 0 ? corner + 1 : 0;
    const QColor color = m_button->outlineColor();
    // Ends here when nothing visible changed, which saves a repaint. A change of size alone is
    // repainted by geometryChange().
    if (color == m_color && offset == m_width && boxRadius + 1 == m_radius
            && std::equal(corners, corners + 4, m_corners))
        return;
    m_color = color;
    m_width = offset;
    m_radius = boxRadius + 1;
    std::copy(corners, corners + 4, m_corners);
    update();
    Q_EMIT lookChanged();
}

void ButtonRing::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *ButtonRing::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The number of nodes depends on the corners, one rectangle or four clipped ones, so the old
    // tree is dropped instead of updated. Returning null afterwards tells the scene graph that
    // there is nothing to draw.
    delete oldNode;
    const QRectF bounds(0, 0, width(), height());
    if (bounds.isEmpty() || m_color.alpha() == 0 || m_width <= 0)
        return nullptr;
    return CornerBox::draw(this, bounds, m_corners, Qt::transparent, m_color, m_width);
}

CornerBox::CornerBox(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not ask the item for a paint node.
    setFlag(ItemHasContents);
}

// Index order is top left, top right, bottom left, bottom right, as in the quarters of draw(). The
// index is not checked.
void CornerBox::setCorner(int index, qreal radius)
{
    if (m_corners[index] == radius)
        return;
    m_corners[index] = radius;
    changed();
}

void CornerBox::setFillColor(const QColor &color)
{
    if (m_fill == color)
        return;
    m_fill = color;
    changed();
}

void CornerBox::setStrokeColor(const QColor &color)
{
    if (m_stroke == color)
        return;
    m_stroke = color;
    changed();
}

void CornerBox::setStrokeWidth(qreal width)
{
    if (m_strokeWidth == width)
        return;
    m_strokeWidth = width;
    changed();
}

void CornerBox::changed()
{
    update();
    Q_EMIT lookChanged();
}

void CornerBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *CornerBox::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    delete oldNode;
    const QRectF bounds(0, 0, width(), height());
    // A stroke needs both a width and a visible colour; if either is missing, both are passed on
    // as nothing.
    const bool stroked = m_strokeWidth > 0 && m_stroke.alpha() > 0;
    if (bounds.isEmpty() || (m_fill.alpha() == 0 && !stroked))
        return nullptr;
    return draw(this, bounds, m_corners, m_fill, stroked ? m_stroke : QColor(Qt::transparent), stroked ? m_strokeWidth : 0);
}

// Shared by the ring and the box. With equal corners one rectangle node is enough. Otherwise the
// whole rectangle is built four times, each with the radius of one corner, and each copy is
// clipped to the quarter that holds that corner.
QSGNode *CornerBox::draw(QQuickItem *item, const QRectF &bounds, const qreal corners[4], const QColor &fill,
                         const QColor &pen, qreal penWidth)
{
    QSGContext *context = QQuickItemPrivate::get(item)->sceneGraphContext();
    const auto box = [&](qreal radius) {
        QSGInternalRectangleNode *node = context->createInternalRectangleNode();
        node->setRect(bounds);
        node->setColor(fill);
        node->setPenColor(pen);
        node->setPenWidth(penWidth);
        node->setRadius(radius);
        node->setAntialiasing(radius > 0);
        node->update();
        return node;
    };
    if (std::all_of(corners, corners + 4, [corners](qreal corner) { return corner == corners[0]; }))
        return box(corners[0]);
    auto *root = new QSGNode;
    // The seams lie on whole units, so the quarters meet without gap or overlap: a width of 81
    // gives round(40.5) = 41 on the left and 40 on the right.
    const qreal middleX = std::round(bounds.width() / 2), middleY = std::round(bounds.height() / 2);
    const QRectF quarters[4] = {
        QRectF(0, 0, middleX, middleY),
        QRectF(middleX, 0, bounds.width() - middleX, middleY),
        QRectF(0, middleY, middleX, bounds.height() - middleY),
        QRectF(middleX, middleY, bounds.width() - middleX, bounds.height() - middleY),
    };
    for (int i = 0; i < 4; ++i) {
        auto *clip = new QSGClipNode;
        // The rectangle lets the renderer choose a cheaper way to clip; the geometry describes the
        // same area for the general case.
        clip->setIsRectangular(true);
        clip->setClipRect(quarters[i]);
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
        QSGGeometry::updateRectGeometry(geometry, quarters[i]);
        clip->setGeometry(geometry);
        // The clip node now deletes its geometry. Child nodes belong to their parent by default,
        // so deleting the root frees the whole tree.
        clip->setFlag(QSGNode::OwnsGeometry);
        clip->appendChildNode(box(corners[i]));
        root->appendChildNode(clip);
    }
    return root;
}

ButtonBase::ButtonBase(QQuickItem *parent)
    : QQuickButton(parent)
{
    connect(this, &QQuickControl::backgroundChanged, this, &ButtonBase::adoptBackground);
    connect(this, &QQuickAbstractButton::iconChanged, this, &ButtonBase::followIconSource);
    // An inert button reports no hover: no hover state, no tool tip.
    setHoverEnabled(true);
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        setHoverEnabled(isEnabled());
        updateState();
        // Coloured artwork shows the disabled state by opacity, which no colour signal would
        // refresh.
        if (m_icon)
            updateIconPart();
    });
    connect(this, &QQuickAbstractButton::downChanged, this, &ButtonBase::updateState);
    connect(this, &QQuickControl::visualFocusChanged, this, &ButtonBase::updateState);
    connect(this, &QQuickControl::implicitContentWidthChanged, this, &ButtonBase::applyImplicitWidth);
    // Hover, paddings and text arrive through the template's change hooks: a
    // connection to the button's own signals costs every button at creation.
}

void ButtonBase::hoverChange()
{
    QQuickButton::hoverChange();
    updateState();
}

// The mouse buttons the button itself takes (the template's left one). Qt 6.4 gives
// an item every button once it holds a pointer handler (the hand cursor's, made on
// the first hover) and hands the item those presses too: a right or middle click
// then clicked the button. Such presses pass on, as they do before the first hover.
static bool takesButton(const QQuickItem *item, Qt::MouseButton button)
{
    const QQuickItemPrivate *d = QQuickItemPrivate::get(item);
    // The left button is kept as a flag in the pointer's tag, the others in extra data that is
    // allocated only when needed. Both are read from the item's private state, because the public
    // set of accepted buttons includes those a pointer handler brought in.
    const Qt::MouseButtons own = (d->extra.tag().testFlag(QQuickItemPrivate::LeftMouseButtonAccepted)
                                  ? Qt::LeftButton : Qt::NoButton)
            | (d->extra.isAllocated() ? d->extra->acceptedMouseButtonsWithoutHandlers : Qt::NoButton);
    return own.testFlag(button);
}

void ButtonBase::mousePressEvent(QMouseEvent *event)
{
    // An ignored press goes on to the items below. Release and double click use the same test, so
    // a button refused on press is not acted on later in the click.
    if (takesButton(this, event->button()))
        QQuickButton::mousePressEvent(event);
    else
        event->ignore();
}

void ButtonBase::mouseReleaseEvent(QMouseEvent *event)
{
    if (takesButton(this, event->button()))
        QQuickButton::mouseReleaseEvent(event);
    else
        event->ignore();
}

void ButtonBase::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (takesButton(this, event->button()))
        QQuickButton::mouseDoubleClickEvent(event);
    else
        event->ignore();
}

void ButtonBase::paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding)
{
    QQuickButton::paddingChange(newPadding, oldPadding);
    // Only the horizontal paddings enter the implicit width, so a change of top or bottom padding
    // costs nothing more.
    if (newPadding.left() != oldPadding.left() || newPadding.right() != oldPadding.right())
        applyImplicitWidth();
}

void ButtonBase::buttonChange(ButtonChange change)
{
    QQuickButton::buttonChange(change);
    if (change == ButtonTextChange)
        applyAccessibleName();
}

// Reading contentItem makes the deferred content item at once.
static QQmlListReference contentData(QQmlListProperty<QObject> *list)
{
    return QQmlListReference(static_cast<ButtonBase *>(list->object)->contentItem(), "data");
}

// Objects declared inside the button go to the content item's `data`. The list stores nothing
// itself: append, count, at and clear are all passed on to that one.
QQmlListProperty<QObject> ButtonBase::content()
{
    return QQmlListProperty<QObject>(
            this, nullptr,
            [](QQmlListProperty<QObject> *list, QObject *object) { contentData(list).append(object); },
            [](QQmlListProperty<QObject> *list) -> qsizetype { return contentData(list).count(); },
            [](QQmlListProperty<QObject> *list, qsizetype index) { return contentData(list).at(index); },
            [](QQmlListProperty<QObject> *list) { contentData(list).clear(); });
}

void ButtonBase::classBegin()
{
    QQuickButton::classBegin();
    // Comes before applySize(), which would otherwise use the built-in numbers instead of the
    // theme's.
    table();
    // Before any binding or caller's value: the button's own geometry, font and icon.
    setTopPadding(0);
    setBottomPadding(0);
    applySize();
    // Up to here every write goes through unconditionally. From now on a write first checks for a
    // caller's value, and colour changes also reach the icon.
    m_applied = true;
    if (m_table)
        connect(m_table, &ButtonTokenTable::fontFamilyChanged, this, &ButtonBase::applyFont);
}

void ButtonBase::componentComplete()
{
    InheritedLocale::walkOnce(this, true, [this] { QQuickButton::componentComplete(); });
    // The declared background is made while the button completes, without a
    // change signal; one set later reports itself.
    adoptBackground();
    // A source set during creation was only noted by followIconSource(), since the content box may
    // not be ready before completion; its part is made now.
    if (!m_partSource.isEmpty())
        _makePart(contentItem(), QStringLiteral("button-icon"));
    applyAccessibleName();
}

// The text, or the tooltip while the button shows its icon alone.
void ButtonBase::applyAccessibleName()
{
    // Text, tooltip and the icon-only flag can arrive in any order during creation, so the name
    // waits for componentComplete(). An icon-only button with the tooltip "Save" is named "Save";
    // without a tooltip it falls back to its text.
    if (isComponentComplete())
        m_accessibleName.apply(this, m_iconOnly && !m_tooltip.isEmpty() ? m_tooltip : text());
}

// The icon's own width and colour change with size and state; only a new
// source can call for the icon part.
void ButtonBase::followIconSource()
{
    const QUrl source = icon().source();
    if (source == m_partSource)
        return;
    m_partSource = source;
    if (isComponentComplete())
        _makePart(contentItem(), QStringLiteral("button-icon"));
}

void ButtonBase::adoptBackground()
{
    if (auto *box = qobject_cast<ButtonBackground *>(background()))
        box->setButton(this);
}

// Writes `value` unless a caller has replaced what the button wrote last.
template <typename T, typename Get, typename Set>
static void writeOwn(bool first, T &written, const T &value, Get get, Set set)
{
    // Suppose the button wrote a padding of 6 and a caller sets 20: 20 differs from 6, so later
    // size changes leave it alone. A caller's value equal to the written one cannot be told apart
    // and goes on following.
    if (!first && get() != written)
        return;
    // Stored before the setter runs, because its change signals can lead back here, and the new
    // value must then be recognised as the button's own.
    written = value;
    set(value);
}

void ButtonBase::applySize()
{
    const bool first = !m_applied;
    const qreal height = controlHeight(), side = sideSpacing(), gap = contentGap();
    writeOwn(first, m_written.implicitHeight, height, [this] { return implicitHeight(); },
             [this](qreal value) { setImplicitHeight(value); });
    writeOwn(first, m_written.leftPadding, side, [this] { return leftPadding(); },
             [this](qreal value) { setLeftPadding(value); });
    writeOwn(first, m_written.rightPadding, side, [this] { return rightPadding(); },
             [this](qreal value) { setRightPadding(value); });
    writeOwn(first, m_written.spacing, gap, [this] { return spacing(); }, [this](qreal value) { setSpacing(value); });
    applyFont();
    applyIcon();
    applyImplicitWidth();
}

// The control height is also the least width, so a short button is square. At medium size, with
// height 32 and paddings of 6, a content width of 41.3 gives 53.3, rounded up to 54, while a
// content width of 10 gives 32.
void ButtonBase::applyImplicitWidth()
{
    // Whole pixels: a layered corner shape would lose its last column to a fraction.
    const qreal width = std::ceil(std::max(controlHeight(), implicitContentWidth() + leftPadding() + rightPadding()));
    writeOwn(!m_applied, m_written.implicitWidth, width, [this] { return implicitWidth(); },
             [this](qreal value) { setImplicitWidth(value); });
}

void ButtonBase::applyFont()
{
    const bool first = !m_applied;
    QFont next = font();
    const int pixelSize = int(fontPixelSize());
    // Size and family are compared separately, so a caller who replaces one of them still has the
    // other follow the button.
    if (first || next.pixelSize() == m_written.pixelSize) {
        next.setPixelSize(pixelSize);
        m_written.pixelSize = pixelSize;
    }
    const QString family = m_table ? m_table->fontFamily() : QString();
    if (!family.isEmpty() && (first || next.family() == m_written.family)) {
        next.setFamily(family);
        m_written.family = family;
    }
    // Written only at the start; a weight set later by a caller survives size and theme changes.
    if (first)
        next.setWeight(QFont::Normal);
    // Two equal fonts can differ in which attributes were set explicitly, and that decides what is
    // inherited, so the masks are compared as well.
    if (first || next != font() || next.resolveMask() != font().resolveMask())
        setFont(next);
}

void ButtonBase::applyIcon()
{
    const bool first = !m_applied;
    QQuickIcon next = icon();
    // The icon is two pixels larger than the text: 16 beside a font of 14. Width, height and
    // colour each keep following until a caller replaces that one value.
    const int size = int(fontPixelSize()) + 2;
    if (first || next.width() == m_written.iconWidth) {
        next.setWidth(size);
        m_written.iconWidth = size;
    }
    if (first || next.height() == m_written.iconHeight) {
        next.setHeight(size);
        m_written.iconHeight = size;
    }
    if (first || next.color() == m_written.iconColor) {
        next.setColor(iconColor());
        m_written.iconColor = iconColor();
    }
    setIcon(next);
}

ButtonTokenTable *ButtonBase::table()
{
    if (!m_table) {
        m_table = ButtonTokenTable::forEngine(qmlEngine(this));
        // m_table is already set here, as updateColors() reads it. If no table was found, the next
        // call tries again.
        if (m_table) {
            connect(m_table, &ButtonTokenTable::changed, this, &ButtonBase::updateColors);
            updateColors();
        }
    }
    return m_table;
}

ButtonPalette *ButtonBase::palette(int variant)
{
    // Made on first request, which spares most of the objects: until one exists, updateColors()
    // reads the shared table directly. The variant must be between 0 and 3.
    if (!m_palettes[variant]) {
        m_palettes[variant] = new ButtonPalette(table(), variant, this);
        connect(m_palettes[variant], &ButtonPalette::changed, this, &ButtonBase::updateColors);
    }
    return m_palettes[variant];
}

void ButtonBase::setVariant(const QString &variant)
{
    if (m_variant == variant)
        return;
    m_variant = variant;
    const int index = variantIndex(variant);
    // Two names can share a palette: changing from one unlisted name to another emits
    // variantChanged but moves no colour.
    const bool newPalette = index != m_variantIndex;
    m_variantIndex = index;
    Q_EMIT variantChanged();
    if (newPalette) {
        Q_EMIT variantPaletteChanged();
        updateColors();
    }
}

void ButtonBase::setSize(const QString &size)
{
    if (m_size == size)
        return;
    // The old values are taken before the index changes, so only the measures that really differ
    // are announced. Between medium and large, for instance, the corner radius is the same and
    // stays silent.
    const qreal height = controlHeight(), radius = cornerRadius(), side = sideSpacing();
    const qreal gap = contentGap(), spinner = spinnerSize(), font = fontPixelSize();
    m_size = size;
    m_sizeIndex = sizeIndex(size);
    Q_EMIT sizeChanged();
    if (height != controlHeight())
        Q_EMIT controlHeightChanged();
    if (radius != cornerRadius())
        Q_EMIT cornerRadiusChanged();
    if (side != sideSpacing())
        Q_EMIT sideSpacingChanged();
    if (gap != contentGap())
        Q_EMIT contentGapChanged();
    if (spinner != spinnerSize())
        Q_EMIT spinnerSizeChanged();
    if (font != fontPixelSize())
        Q_EMIT fontPixelSizeChanged();
    // Before classBegin() has applied anything there is nothing to update; it will call
    // applySize() itself.
    if (m_applied)
        applySize();
}

void ButtonBase::setDisabled(bool disabled)
{
    if (m_disabled == disabled)
        return;
    m_disabled = disabled;
    Q_EMIT disabledChanged();
    setEnabled(!m_disabled && !m_loading);
}

void ButtonBase::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
    // Both flags count, so the end of loading does not enable a button that is also disabled.
    setEnabled(!m_disabled && !m_loading);
}

void ButtonBase::setFullWidth(bool fullWidth)
{
    if (m_fullWidth == fullWidth)
        return;
    m_fullWidth = fullWidth;
    Q_EMIT fullWidthChanged();
}

void ButtonBase::setIconOnly(bool iconOnly)
{
    if (m_iconOnly == iconOnly)
        return;
    m_iconOnly = iconOnly;
    Q_EMIT iconOnlyChanged();
    applyAccessibleName();
}

void ButtonBase::setTooltip(const QString &tooltip)
{
    if (m_tooltip == tooltip)
        return;
    m_tooltip = tooltip;
    Q_EMIT tooltipChanged();
    applyAccessibleName();
}

void ButtonBase::setGroupPosition(const QString &position)
{
    if (m_groupPosition == position)
        return;
    m_groupPosition = position;
    // "first" squares the end, "last" the start and "middle" both; any other name leaves the
    // button with all its corners round.
    const bool start = position == QLatin1String("middle") || position == QLatin1String("last");
    const bool end = position == QLatin1String("middle") || position == QLatin1String("first");
    const bool startChanged = start != m_squareStart;
    const bool endChanged = end != m_squareEnd;
    // Both flags are stored before either signal, because the background reads both on each one.
    // Going from "first" to "last" flips the two, and a mix of old and new would show a wrong
    // shape for a moment.
    m_squareStart = start;
    m_squareEnd = end;
    if (startChanged)
        Q_EMIT squareStartChanged();
    if (endChanged)
        Q_EMIT squareEndChanged();
    Q_EMIT groupPositionChanged();
}

void ButtonBase::setGroupVertical(bool vertical)
{
    if (m_groupVertical == vertical)
        return;
    m_groupVertical = vertical;
    Q_EMIT groupVerticalChanged();
}

QString ButtonBase::visualState() const
{
    switch (m_state) {
    case Disabled: return QStringLiteral("disabled");
    case Active: return QStringLiteral("active");
    // ButtonRing::follow() compares with this name to decide whether it shows.
    case Focus: return QStringLiteral("focus");
    case Hover: return QStringLiteral("hover");
    default: return QStringLiteral("enabled");
    }
}

// Without a table the formula gives 24, 32 and 40, the same numbers the table starts with. The
// other measures have matching fallbacks.
qreal ButtonBase::controlHeight() const
{
    return m_table ? m_table->controlHeights[m_sizeIndex] : 24 + 8 * m_sizeIndex;
}

qreal ButtonBase::cornerRadius() const
{
    return m_table ? m_table->cornerRadii[m_sizeIndex] : (m_sizeIndex == 0 ? 2 : 3);
}

qreal ButtonBase::sideSpacing() const
{
    static const qreal fallback[3] = { 4, 6, largeSideSpacing };
    return m_table ? m_table->sideSpacings[m_sizeIndex] : fallback[m_sizeIndex];
}

qreal ButtonBase::contentGap() const
{
    return m_table ? m_table->contentGaps[m_sizeIndex] : 2 + 2 * m_sizeIndex;
}

qreal ButtonBase::spinnerSize() const
{
    return spinnerSizes[m_sizeIndex];
}

qreal ButtonBase::fontPixelSize() const
{
    return fontPixelSizes[m_sizeIndex];
}

qreal ButtonBase::borderWidth() const
{
    return m_table ? m_table->borderWidth : 1;
}

QVariant ButtonBase::byState(const QVariant &enabledColor, const QVariant &hoverColor,
                             const QVariant &activeColor, const QVariant &focusColor) const
{
    switch (m_state) {
    case Hover: return hoverColor;
    case Active: return activeColor;
    case Focus: return focusColor;
    // Covers the disabled state too, which therefore gets the enabled colour.
    default: return enabledColor;
    }
}

void ButtonBase::setFocus()
{
    // Visual focus is given only for keyboard reasons such as Tab, so focus taken this way does
    // not show the focus look.
    forceActiveFocus(Qt::OtherFocusReason);
}

void ButtonBase::setBlur()
{
    // Qualified because this class has its own setFocus() without arguments, which hides the one
    // that takes a flag.
    QQuickItem::setFocus(false);
}

// Tests the button's own flags, not `enabled`: a disabled ancestor does not stop it.
void ButtonBase::setClick()
{
    // Emits the signal directly, without a press, so the button does not pass through its active
    // state.
    if (!m_disabled && !m_loading)
        Q_EMIT clicked();
}

QQuickItem *ButtonBase::_contentPlace(bool spinner)
{
    QQuickItem *content = contentItem();
    auto *box = qobject_cast<ButtonContent *>(content);
    if (!box)
        return content;
    // place() cannot make the row before the box knows its button. If it already does, this call
    // does nothing.
    box->setButton(this);
    return box->place(spinner);
}

void ButtonBase::itemChange(ItemChange change, const ItemChangeData &data)
{
    InheritedLocale::walkOnce(this, InheritedLocale::walks(change, data),
                              [&] { QQuickButton::itemChange(change, data); });
}

void ButtonBase::contentItemChange(QQuickItem *newItem, QQuickItem *oldItem)
{
    QQuickButton::contentItemChange(newItem, oldItem);
    if (auto *box = qobject_cast<ButtonContent *>(newItem))
        box->setButton(this);
}

void ButtonBase::_makePart(QQuickItem *parent, const QString &name)
{
    // Parts meant for the content item go into its spinner or icon place instead, unless a caller
    // has put in a content item of another type.
    if (parent && parent == contentItem())
        parent = _contentPlace(name == QLatin1String("button-spinner"));
    if (!parent)
        return;
    // Both lists are searched, since a part that is no visual item, such as a pointer handler,
    // appears only among the object children. This is what makes repeated calls harmless.
    const auto named = [&name](const QObject *object) { return object->objectName() == name; };
    const QList<QQuickItem *> items = parent->childItems();
    const QObjectList objects = parent->children();
    if (std::any_of(items.begin(), items.end(), named) || std::any_of(objects.begin(), objects.end(), named))
        return;
    // The base draws the icon and the focus ring natively.
    if (name == QLatin1String("button-icon")) {
        _showIcon(parent);
        return;
    }
    if (name == QLatin1String("button-focus-ring")) {
        // The ring hangs itself on the background in its constructor, which makes the background
        // its owner; for any other parent none is made.
        if (parent == background())
            new ButtonRing(this);
        return;
    }
    QQmlEngine *engine = qmlEngine(this);
    // The parts' documents are the button module's, by the name each part takes.
    static const QLatin1String names[PartCount] = { QLatin1String("button-cursor"), QLatin1String("button-spinner"),
                                                    QLatin1String("button-tip"), QLatin1String("button-fill"),
                                                    QLatin1String("button-joined-background") };
    // The position found is cast to Part, so the names must stay in the order of that enum. An
    // unknown name ends here without a part.
    const auto kind = std::find(names, names + PartCount, name);
    if (!engine || kind == names + PartCount)
        return;
    QQmlComponent component(engine, QUrl(PartDocuments::source(this, Part(kind - names))));
    // Parented before completion, as createObject(parent) does.
    QObject *part = component.beginCreate(qmlContext(this));
    // A document that fails to load costs the button this part only; the reason is logged.
    if (!part) {
        qmlWarning(this) << component.errorString();
        return;
    }
    // The parent now owns the part and deletes it with itself.
    part->setParent(parent);
    if (auto *item = qobject_cast<QQuickItem *>(part))
        item->setParentItem(parent);
    // Set between beginCreate() and completeCreate(), so that `button` already has its value when
    // the part's bindings are first evaluated.
    component.setInitialProperties(part, { { QStringLiteral("button"), QVariant::fromValue<QObject *>(this) } });
    component.completeCreate();
    if (name == QLatin1String("button-spinner"))
        _placeSpinner(parent);
    // An item takes a pointer handler only through its list of data.
    else if (name == QLatin1String("button-cursor"))
        QQmlListReference(parent, "data").append(part);
}

void ButtonBase::_showIcon(QQuickItem *place)
{
    if (m_icon || !place)
        return;
    m_iconPlace = place;
    m_icon = new IconPicture(place);
    m_icon->setObjectName(QStringLiteral("button-icon"));
    m_iconColors = IconColors::of(qmlEngine(this));
    if (m_iconColors) {
        connect(m_iconColors, &IconColors::changed, this, [this] {
            // Forgetting the source makes updateIconPart() ask again whether the artwork is
            // coloured.
            m_iconSource.clear();
            updateIconPart();
        });
    }
    followRow(place);
    connect(this, &QQuickAbstractButton::iconChanged, this, &ButtonBase::updateIconPart);
    updateIconPart();
}

void ButtonBase::_placeSpinner(QQuickItem *place)
{
    if (m_spinnerPlace || !place)
        return;
    m_spinnerPlace = place;
    followRow(place);
    connect(this, &ButtonBase::loadingChanged, this, &ButtonBase::placeParts);
    connect(this, &ButtonBase::spinnerSizeChanged, this, &ButtonBase::placeParts);
    placeParts();
}

void ButtonBase::followRow(QQuickItem *place)
{
    // The icon's and the spinner's place usually sit in the same row; the unique connection keeps
    // a height change from placing the parts twice.
    if (QQuickItem *row = place->parentItem())
        connect(row, &QQuickItem::heightChanged, this, &ButtonBase::placeParts, Qt::UniqueConnection);
}

// Coloured artwork keeps its colours and is dimmed instead of tinted.
void ButtonBase::updateIconPart()
{
    if (!m_icon || !m_iconPlace)
        return;
    const QQuickIcon current = icon();
    const QUrl source = current.source();
    // Size, state and colour changes come through here as well, so the answer about coloured
    // artwork is kept until the source changes.
    if (source != m_iconSource || source.isEmpty()) {
        m_iconSource = source;
        m_iconColored = m_iconColors && m_iconColors->isColored(source);
    }
    const QSize size(current.width(), current.height());
    m_icon->setSize(size);
    m_icon->show(source, size, m_iconColored ? QColor(Qt::transparent) : current.color());
    m_icon->setOpacity(m_iconColored && !isEnabled() ? 0.4 : 1);
    m_iconPlace->setVisible(!source.isEmpty());
    m_iconPlace->setSize(size);
    placeParts();
}

// The places in front of the label show and size themselves after their parts and
// centre on the row, whose height the label or a slot item may set.
void ButtonBase::placeParts()
{
    // Centred by hand from the row's height: a 16 high spinner in a 20 high row gets y = 2.
    // followRow() calls for this again when the height changes.
    const auto centre = [](QQuickItem *place, qreal height) {
        const QQuickItem *row = place->parentItem();
        place->setY(((row ? row->height() : 0) - height) / 2);
    };
    if (m_spinnerPlace) {
        const qreal size = spinnerSize();
        m_spinnerPlace->setVisible(m_loading);
        m_spinnerPlace->setSize(QSizeF(size, size));
        centre(m_spinnerPlace, size);
    }
    if (m_icon && m_iconPlace)
        centre(m_iconPlace, m_icon->height());
}

void ButtonBase::updateState()
{
    // The first match wins: a pressed button that is also focused and hovered is Active, and a
    // disabled one shows none of the others.
    const State state = !isEnabled() ? Disabled
                      : isDown() ? Active
                      : hasVisualFocus() ? Focus
                      : isHovered() ? Hover
                      : Enabled;
    if (state == m_state)
        return;
    // Colours are brought up to date before the signal, so a handler of visualStateChanged reads
    // colours that fit the new state.
    m_state = state;
    updateColors();
    Q_EMIT visualStateChanged();
}

void ButtonBase::updateColors()
{
    const ButtonTokenTable *tokens = m_table;
    if (!tokens)
        return;
    const ButtonPalette *palette = m_palettes[m_variantIndex];
    // A palette object, once made, takes precedence, since it can hold colours that differ from
    // the theme's; otherwise the shared table answers.
    const auto member = [&](int index) {
        return palette ? palette->color(index) : tokens->paletteColor(m_variantIndex, index);
    };
    QColor next[5];
    // Parts are background, border, text and icon, each with four state columns in the token
    // table. Part 2 with a state value of 1 reads member 2 * 4 + 1 = 9, the hover text. Disabled
    // has its own row, shared by all variants.
    for (int part = 0; part < 4; ++part)
        next[part] = m_state == Disabled ? tokens->disabledColor(part) : member(part * 4 + int(m_state));
    // Member 16, the last column, is the outline; it does not depend on the state.
    next[4] = member(16);
    using Signal = void (ButtonBase::*)();
    static const Signal notifiers[5] = {
        &ButtonBase::backgroundColorChanged, &ButtonBase::borderColorChanged, &ButtonBase::textColorChanged,
        &ButtonBase::iconColorChanged, &ButtonBase::outlineColorChanged,
    };
    // Compared before the loop, which overwrites the old icon colour.
    const bool iconChanged = next[3] != m_colors[3];
    for (int part = 0; part < 5; ++part) {
        if (next[part] != m_colors[part]) {
            m_colors[part] = next[part];
            Q_EMIT (this->*notifiers[part])();
        }
    }
    // Writes the colour into the button's icon, whose change signal then has updateIconPart() tint
    // the picture again. Before classBegin() has finished, applySize() takes care of this.
    if (iconChanged && m_applied)
        applyIcon();
}

#include "buttonbase.moc"
