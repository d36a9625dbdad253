#include "togglefield.h"
#include "lifetime.h"

#include "enginetable.h"
#include "fieldframe.h"
#include "fieldframetable.h"
#include "fieldpart.h"
#include "fieldslots.h"
#include "partmaker.h"
#include "rectanglenodes.h"
#include "themesingleton.h"

#include <QAccessible>
#include <QHash>
#include <QImageReader>
#include <QMetaProperty>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSet>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QVariantAnimation>
#include <functional>
#include <memory>

namespace {

constexpr int maxModes = 4;

const char *const stateWords[ToggleField::StateCount] = { "Disabled", "Readonly", "Focus", "Hover", "Enabled",
                                                          "Loading", "Pressed" };
const char *const stateNames[ToggleField::StateCount] = { "disabled", "readonly", "focus", "hover", "enabled",
                                                          "loading", "pressed" };
const char *const roleWords[ToggleField::RoleCount] = { "Background", "Border", "Icon", "Text" };

} // namespace

// What every toggle of one family and engine shares: the family's colours by
// mode, state and role, read once and again when a token changes (a scheme
// switch); the theme's font family; the mark's glyph; and the few Foundation
// sizes of the row.
class ToggleTable : public QObject
{
    Q_OBJECT

public:
    static ToggleTable *of(QQmlEngine *engine, const ToggleFamily &family)
    {
        return EngineTable::of<ToggleTable>(engine, &family, [&] { return new ToggleTable(engine, family); });
    }

    QColor colors[maxModes][ToggleField::StateCount][ToggleField::RoleCount];
    QColor outlines[maxModes];
    QColor surface;
    bool reducedMotion = false;
    QString fontFamily;
    QUrl markSource;
    qreal rowHeight = 24;
    qreal spacing = 4;
    qreal radius = 3;
    qreal borderWidth = 1;

signals:
    void colorsChanged();
    void fontChanged();
    void markChanged();

private:
    ToggleTable(QQmlEngine *engine, const ToggleFamily &family)
        : QObject(engine)
        , m_family(family)
    {
        // The theme and the row's Foundation sizes are the field frames' own.
        const FieldFrameTable *frame = FieldFrameTable::of(engine);
        m_theme = frame->theme;
        rowHeight = frame->controlHeights[0];
        spacing = frame->contentGaps[0];
        radius = frame->cornerRadius;
        borderWidth = frame->borderWidth;
        follow(m_theme, "fontFamily", "readFont()");
        follow(m_theme, "reducedMotion", "readMotion()");
        m_tokens = m_theme ? m_theme->property(m_family.tokens).value<QObject *>() : nullptr;
        if (m_tokens)
            findTokens();
        if (m_tokens && m_family.surfaceToken) {
            m_semantic = m_tokens->property("semantic").value<QObject *>();
            follow(m_semantic, m_family.surfaceToken, "readColors()");
        }
        readColors();
        readMotion();
        readFont();
    }

public:
    // The icon set is read with the first mark: a table of unchecked boxes never needs it.
    void needMark()
    {
        if (m_markRead)
            return;
        m_markRead = true;
        m_icons = themeSingleton(qobject_cast<QQmlEngine *>(parent()), "Icons");
        follow(m_icons, m_family.markIcon, "readMark()");
        readMark();
    }

private:

    // Follows `name` of `object` into `slot`.
    void follow(QObject *object, const char *name, const char *slot)
    {
        if (!object)
            return;
        const QMetaProperty property = object->metaObject()->property(object->metaObject()->indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(object, property.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot(slot)));
    }

    QMetaProperty token(const QByteArray &mode, int role, int state) const
    {
        const QMetaObject *meta = m_tokens->metaObject();
        int index = meta->indexOfProperty(mode + roleWords[role] + stateWords[state]);
        if (index < 0)
            index = meta->indexOfProperty(mode + roleWords[role] + "Enabled");
        if (index < 0 && m_family.bareTokens)
            index = meta->indexOfProperty(mode + roleWords[role]);
        return meta->property(index);
    }

    void findTokens()
    {
        QSet<int> followed;
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("readColors()"));
        const auto listen = [&](const QMetaProperty &property) {
            if (property.hasNotifySignal() && !followed.contains(property.notifySignalIndex())) {
                followed.insert(property.notifySignalIndex());
                connect(m_tokens, property.notifySignal(), this, slot);
            }
        };
        for (int mode = 0; mode < m_family.modeCount; ++mode) {
            const QByteArray name = m_family.modes[mode];
            for (int state = 0; state < ToggleField::StateCount; ++state) {
                for (int role = 0; role < ToggleField::RoleCount; ++role) {
                    const QByteArray prefix = role == ToggleField::Icon ? QByteArray(m_family.markModes[mode]) : name;
                    m_properties[mode][state][role] = token(prefix, role, state);
                    listen(m_properties[mode][state][role]);
                }
            }
            const QMetaObject *meta = m_tokens->metaObject();
            m_outlineProperties[mode] = meta->property(meta->indexOfProperty(
                    m_family.outlineToken ? QByteArray(m_family.outlineToken) : name + "Focusoutline"));
            listen(m_outlineProperties[mode]);
        }
    }

    Q_SLOT void readColors()
    {
        if (!m_tokens)
            return;
        const auto read = [this](const QMetaProperty &property) {
            return property.isValid() ? property.read(m_tokens).value<QColor>() : QColor();
        };
        // A scheme switch notifies token by token: tell the toggles only of a real move.
        bool moved = false;
        const auto take = [&](QColor &color, const QMetaProperty &property) {
            const QColor value = read(property);
            if (value != color) {
                color = value;
                moved = true;
            }
        };
        for (int mode = 0; mode < m_family.modeCount; ++mode) {
            for (int state = 0; state < ToggleField::StateCount; ++state) {
                for (int role = 0; role < ToggleField::RoleCount; ++role)
                    take(colors[mode][state][role], m_properties[mode][state][role]);
            }
            take(outlines[mode], m_outlineProperties[mode]);
        }
        if (m_semantic) {
            const QColor value = m_semantic->property(m_family.surfaceToken).value<QColor>();
            if (value != surface) {
                surface = value;
                moved = true;
            }
        }
        if (moved)
            emit colorsChanged();
    }

    Q_SLOT void readMotion()
    {
        reducedMotion = m_theme && m_theme->property("reducedMotion").toBool();
    }

    Q_SLOT void readFont()
    {
        fontFamily = m_theme ? m_theme->property("fontFamily").toString() : QString();
        emit fontChanged();
    }

    Q_SLOT void readMark()
    {
        markSource = m_icons ? m_icons->property(m_family.markIcon).toUrl() : QUrl();
        emit markChanged();
    }

    const ToggleFamily &m_family;
    QPointer<QObject> m_theme;
    QPointer<QObject> m_icons;
    QPointer<QObject> m_tokens;
    QPointer<QObject> m_semantic;
    bool m_markRead = false;
    QMetaProperty m_properties[maxModes][ToggleField::StateCount][ToggleField::RoleCount];
    QMetaProperty m_outlineProperties[maxModes];
};

namespace {

// A glyph at `size` device pixels in `color`: the icon's picture when it is a
// file we can read, else the check stroke drawn here.
QImage markRaster(const QUrl &source, int size, const QColor &color)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString file = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
            : source.isLocalFile() ? source.toLocalFile() : QString();
    QImage picture;
    if (!file.isEmpty()) {
        QImageReader reader(file);
        reader.setScaledSize(QSize(size, size));
        picture = reader.read();
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!picture.isNull()) {
        painter.drawImage(0, 0, picture);
    } else {
        // The built-in check, on the icon set's 640-unit grid.
        const qreal unit = size / 640.0;
        QPainterPath path(QPointF(120, 336) * unit);
        path.lineTo(QPointF(256, 472) * unit);
        path.lineTo(QPointF(520, 176) * unit);
        painter.setPen(QPen(Qt::black, 48 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    // Tint: keep the glyph's coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

// Textures of the marks, one per glyph, size, colour and window, kept until the
// window's scene graph goes: a family draws a handful. Used on render threads.
QMutex textureLock;
QHash<QQuickWindow *, QHash<QString, QSGTexture *>> windowTextures;

QSGTexture *cachedTexture(QQuickWindow *window, const QString &key, const std::function<QImage()> &draw)
{
    QMutexLocker locker(&textureLock);
    auto textures = windowTextures.find(window);
    if (textures == windowTextures.end()) {
        textures = windowTextures.insert(window, {});
        QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window, [window] {
            QMutexLocker locker(&textureLock);
            qDeleteAll(windowTextures.take(window));
        }, Qt::DirectConnection);
        QObject::connect(window, &QObject::destroyed, [window] {
            QMutexLocker locker(&textureLock);
            windowTextures.remove(window);
        });
    }
    QSGTexture *&texture = (*textures)[key];
    if (!texture)
        texture = window->createTextureFromImage(draw());
    return texture;
}

QSGTexture *markTexture(QQuickWindow *window, const QString &key, const QUrl &source, int size, const QColor &color)
{
    return cachedTexture(window, key, [&] { return markRaster(source, size, color); });
}


// The indicator's nodes under the row's root, each made when first shown.
// The root is a transform node: the software renderer places a child added
// after the first frame from its nearest transform node's state.
struct IndicatorNodes : public QSGTransformNode
{
    QSGInternalRectangleNode *ring = nullptr;
    QSGInternalRectangleNode *box = nullptr;
    QSGInternalRectangleNode *square = nullptr;
    QSGImageNode *mark = nullptr;
    QString markKey;
    // The switch's handle, its "○" mark and its loading arc.
    QSGInternalRectangleNode *handle = nullptr;
    QSGInternalRectangleNode *circle = nullptr;
    QSGImageNode *arc = nullptr;
    QSGTransformNode *arcTurn = nullptr;
    QString arcKey;

    // `child` shown or not: the ring goes under the others, a mark over the box.
    void show(QSGNode *child, bool shown, bool under = false)
    {
        if (shown && !child->parent()) {
            if (under)
                prependChildNode(child);
            else
                appendChildNode(child);
        } else if (!shown && child->parent()) {
            removeChildNode(child);
        }
    }

    ~IndicatorNodes() override
    {
        // Nodes taken out of the tree are ours to delete.
        for (QSGNode *node : std::initializer_list<QSGNode *> { ring, box, square, mark, handle, circle, arc }) {
            if (node && !node->parent())
                delete node;
        }
    }
};

} // namespace

ToggleField::ToggleField(const ToggleFamily &family, QQuickItem *parent)
    : FieldHit(parent)
    , m_family(family)
{
    setFlag(ItemHasContents);
    setActiveFocusOnTab(true);
    connect(this, &FieldHit::tapped, this, &ToggleField::toggle);
    connect(this, &FieldHit::hoveredChanged, this, &ToggleField::hoverMoved);
}

ToggleField::~ToggleField()
{
    for (QQuickItem *item : std::as_const(m_content)) {
        if (item)
            QQuickItemPrivate::get(item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                       | QQuickItemPrivate::Visibility);
    }
    if (m_label)
        QQuickItemPrivate::get(m_label)->removeItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                        | QQuickItemPrivate::Visibility);
}

ToggleTable *ToggleField::table() const
{
    if (!m_table) {
        if (QQmlEngine *engine = qmlEngine(this))
            m_table = ToggleTable::of(engine, m_family);
    }
    return m_table;
}

// The field is the item the row is declared in: known from the start of its
// creation, so that the field's own writes reach the row as they happen.
void ToggleField::findOwner()
{
    if (m_owner || !joinsField())
        return;
    for (QObject *object = parent(); object; object = object->parent()) {
        if (auto *frame = qobject_cast<FieldFrame *>(object)) {
            m_owner = frame;
            break;
        }
    }
    if (!m_owner) {
        for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
            if (auto *frame = qobject_cast<FieldFrame *>(item)) {
                m_owner = frame;
                break;
            }
        }
    }
    if (!m_owner)
        return;
    m_writtenPreferredWidth = m_owner->preferredWidth();
    m_owner->setFitsTitle(true);
    connect(m_owner, &FieldFrame::disabledChanged, this, &ToggleField::ownerDisabledChanged);
    connect(m_owner, &FieldFrame::requiredChanged, this, &ToggleField::ownerRulesChanged);
    connect(m_owner, &FieldFrame::customErrorChanged, this, &ToggleField::ownerRulesChanged);
    // `value` is the field document's own member.
    static const int slot = staticMetaObject.indexOfSlot("ownerValueChanged()");
    connectOwnerValue(m_owner, this, slot);
}

void ToggleField::classBegin()
{
    FieldHit::classBegin();
    m_complete = false;
    findOwner();
}

void ToggleField::componentComplete()
{
    FieldHit::componentComplete();
    m_complete = true;
    findOwner();
    if (m_owner && m_owner->disabled())
        setEnabled(false);
    setInitialChecked(m_checked);
    updateStatus();
    updateLabel();
    layout();
    makeTooltip();
    needMark();
    ToggleTable *shared = table();
    if (shared) {
        connect(shared, &ToggleTable::colorsChanged, this, &ToggleField::tableChanged);
        connect(shared, &ToggleTable::fontChanged, this, &ToggleField::fontChanged);
        connect(shared, &ToggleTable::markChanged, this, &ToggleField::tableChanged);
    }
}

void ToggleField::setChecked(bool value)
{
    if (m_checked == value)
        return;
    m_checked = value;
    const bool modeMoved = !m_indeterminate;
    updateStatus();
    // A host may handle either change by removing the field: then nothing is left to report.
    const QPointer<ToggleField> self(this);
    emit formValueChanged();
    if (!Lifetime::held(self))
        return;
    emit checkedChanged();
    if (!Lifetime::held(self))
        return;
    lookChanged(modeMoved);
    announce();
}

void ToggleField::setInitialChecked(bool value)
{
    if (m_initialChecked == value)
        return;
    m_initialChecked = value;
    emit initialCheckedChanged();
}

void ToggleField::setIndeterminate(bool value)
{
    if (m_indeterminate == value)
        return;
    m_indeterminate = value;
    emit indeterminateChanged();
    lookChanged(true);
}

void ToggleField::setReadonly(bool value)
{
    if (m_readonly == value)
        return;
    m_readonly = value;
    if (value)
        pressRefused();
    emit readonlyChanged();
    updateStatus();
    lookChanged(false);
    emit visualStateChanged();
    hoverMoved();
}

void ToggleField::setText(const QString &value)
{
    if (m_text == value)
        return;
    m_text = value;
    emit textChanged();
    if (m_complete)
        updateLabel();
}

void ToggleField::setTitle(const QString &value)
{
    if (m_title == value)
        return;
    m_title = value;
    emit titleChanged();
    makeTooltip();
}

void ToggleField::setTooltipSource(const QString &value)
{
    if (m_tooltipSource == value)
        return;
    m_tooltipSource = value;
    emit tooltipSourceChanged();
    makeTooltip();
}

// The hover title, made with the first non-empty title: a popup costs more
// than the rest of the row, and most toggles have no title. It goes into the
// field itself, whose `hovered` makes the field its anchor.
void ToggleField::makeTooltip()
{
    if (!m_complete || m_tooltip || m_title.isEmpty() || m_tooltipSource.isEmpty() || !m_owner)
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    // A popup is no item: made here rather than as a FieldPart.
    QQmlComponent *component = partComponent(engine, m_tooltipSource);
    if (!component)
        return;
    QObject *tooltip = component->beginCreate(qmlContext(this));
    if (!tooltip)
        return;
    component->setInitialProperties(tooltip, { { QStringLiteral("owner"), QVariant::fromValue<QObject *>(m_owner) } });
    tooltip->setParent(m_owner);
    component->completeCreate();
    m_tooltip = tooltip;
    emit tooltipChanged();
}

QString ToggleField::mode() const
{
    static QHash<const char *, QString> names;
    const char *name = m_family.modes[modeIndex()];
    auto found = names.constFind(name);
    if (found == names.constEnd())
        found = names.insert(name, QString::fromLatin1(name));
    return found.value();
}

QQuickText *ToggleField::label() const
{
    return m_label;
}

bool ToggleField::disabledState() const
{
    return m_owner && m_owner->disabled();
}

ToggleField::State ToggleField::state() const
{
    if (disabledState())
        return Disabled;
    if (m_readonly)
        return Readonly;
    if (loadingState())
        return Loading;
    if (pressedState())
        return Pressed;
    if (m_hasFocus)
        return Focus;
    if (hovered())
        return Hover;
    return Enabled;
}

QString ToggleField::visualState() const
{
    static const QString names[StateCount] = {
        QString::fromLatin1(stateNames[0]), QString::fromLatin1(stateNames[1]), QString::fromLatin1(stateNames[2]),
        QString::fromLatin1(stateNames[3]), QString::fromLatin1(stateNames[4]), QString::fromLatin1(stateNames[5]),
        QString::fromLatin1(stateNames[6]),
    };
    return names[state()];
}

QColor ToggleField::color(Role role) const
{
    ToggleTable *shared = table();
    return shared ? shared->colors[modeIndex()][state()][role] : QColor();
}

QColor ToggleField::color(Role role, int mode) const
{
    ToggleTable *shared = table();
    return shared ? shared->colors[mode][state()][role] : QColor();
}

QColor ToggleField::surfaceColor() const
{
    ToggleTable *shared = table();
    return shared ? shared->surface : QColor();
}

bool ToggleField::reducedMotion() const
{
    ToggleTable *shared = table();
    return shared && shared->reducedMotion;
}

qreal ToggleField::labelGap() const
{
    ToggleTable *shared = table();
    return shared ? shared->spacing : 4;
}

QColor ToggleField::outlineColor() const
{
    ToggleTable *shared = table();
    return shared ? shared->outlines[modeIndex()] : QColor();
}

QString ToggleField::computeStatus() const
{
    if (!m_owner || m_owner->disabled() || m_readonly)
        return QString();
    if (m_owner->customError())
        return QStringLiteral("custom");
    if (m_owner->required() && !m_checked)
        return QStringLiteral("valueMissing");
    return QString();
}

void ToggleField::updateStatus()
{
    const QString status = computeStatus();
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

QVariant ToggleField::formValue() const
{
    if (!m_checked)
        return QVariant::fromValue(nullptr);
    return m_owner ? m_owner->value() : QVariant();
}

// After a change of mode or state: the colours, the label's colour and the drawing.
void ToggleField::needMark()
{
    if (m_complete && modeIndex() == m_family.markMode && table())
        m_table->needMark();
}

void ToggleField::lookChanged(bool modeMoved)
{
    if (modeMoved) {
        emit modeChanged();
        needMark();
    }
    emit colorsChanged();
    if (m_label)
        m_label->setColor(textColor());
    update();
}

void ToggleField::stateMoved()
{
    emit visualStateChanged();
    lookChanged(false);
}

void ToggleField::ownerDisabledChanged()
{
    // Disabling takes the focus, hover and taps from the row.
    setEnabled(!m_owner->disabled());
    updateStatus();
    lookChanged(false);
    emit visualStateChanged();
    hoverMoved();
}

void ToggleField::ownerRulesChanged()
{
    updateStatus();
}

void ToggleField::ownerValueChanged()
{
    if (m_checked)
        emit formValueChanged();
}

void ToggleField::tableChanged()
{
    lookChanged(false);
}

void ToggleField::fontChanged()
{
    if (m_label && table()) {
        QFont font = m_label->font();
        font.setFamily(m_table->fontFamily);
        m_label->setFont(font);
    }
}

// The hand shows over a row that acts on a tap; set on the first hover, since
// most rows are never under the pointer.
void ToggleField::hoverMoved()
{
    if (hovered() || cursorShape() != Qt::ArrowCursor)
        setCursorShape(m_readonly || disabledState() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (m_complete) {
        emit visualStateChanged();
        lookChanged(false);
    }
}

// As an assignment in a document would: a binding the host put on the member
// (on the field's alias of it too) is replaced.
void ToggleField::assign(const char *name, bool value)
{
    QQmlProperty(this, QString::fromLatin1(name)).write(value);
}

void ToggleField::toggle()
{
    if (disabledState() || m_readonly || !acceptsToggle())
        return;
    if (m_indeterminate) {
        const QPointer<ToggleField> self(this);
        assign("indeterminate", false);
        if (Lifetime::held(self))
            assign("checked", true);
    } else {
        assign("checked", !m_checked);
    }
}

// Every change of `checked` once the field is ready, with the field's own payload.
void ToggleField::announce()
{
    if (!m_owner || !m_owner->ready())
        return;
    emit m_owner->changed(changeDetail());
}

QVariant ToggleField::changeDetail() const
{
    return m_owner ? m_owner->ownDetail() : QVariant();
}

void ToggleField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        toggle();
        event->accept();
        return;
    }
    FieldHit::keyPressEvent(event);
}

void ToggleField::focusInEvent(QFocusEvent *event)
{
    FieldHit::focusInEvent(event);
    // The window coming back gives the focus back as it had it.
    if (event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const bool pointer = event->reason() == Qt::MouseFocusReason;
    if (pointer == m_pointerFocus)
        return;
    m_pointerFocus = pointer;
    emit hasFocusChanged();
    lookChanged(false);
}

// Qt delivers hover to a disabled item too; a disabled row is never hovered.
void ToggleField::hoverEnterEvent(QHoverEvent *event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    FieldHit::hoverEnterEvent(event);
}

void ToggleField::itemChange(ItemChange change, const ItemChangeData &data)
{
    FieldHit::itemChange(change, data);
    if (change == ItemActiveFocusHasChanged) {
        m_hasFocus = data.boolValue;
        // A window that goes inactive takes the active focus from its items
        // and gives it back as it comes back: the row keeps its focus then.
        const bool windowLeft = !m_hasFocus && window() && !window()->isActive();
        if (!m_hasFocus && !windowLeft)
            m_pointerFocus = false;
        emit hasFocusChanged();
        emit visualStateChanged();
        lookChanged(false);
        if (m_hasFocus) {
            if (m_owner)
                emit m_owner->focused(focusDetail(true));
        } else {
            // Focus given to the field item later (a label's click) must not
            // come back to the row through the focus scope.
            if (!windowLeft)
                setFocus(false);
            if (m_owner) {
                const QPointer<ToggleField> self(this);
                m_owner->setTouched(true);
                if (Lifetime::held(self) && Lifetime::held(m_owner))
                    emit m_owner->blured(focusDetail(false));
            }
        }
    } else if (change == ItemEnabledHasChanged) {
        emit visualStateChanged();
        lookChanged(false);
    } else if (change == ItemParentHasChanged && !m_owner && m_complete) {
        findOwner();
    } else if (change == ItemChildRemovedChange && m_content.removeOne(data.item)) {
        // A slot item destroyed or moved elsewhere leaves the row.
        QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                          | QQuickItemPrivate::Visibility);
        layout();
    }
}

QQmlListProperty<QQuickItem> ToggleField::content()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &ToggleField::appendContent, &ToggleField::contentCount,
                                        &ToggleField::contentAt, &ToggleField::clearContent);
}

void ToggleField::appendContent(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto *self = static_cast<ToggleField *>(list->object);
    if (!item)
        return;
    self->m_content.append(item);
    item->setParentItem(self);
    QQuickItemPrivate::get(item)->addItemChangeListener(self, QQuickItemPrivate::Geometry
                                                              | QQuickItemPrivate::Visibility);
    self->layout();
}

qsizetype ToggleField::contentCount(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<ToggleField *>(list->object)->m_content.size();
}

QQuickItem *ToggleField::contentAt(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    return static_cast<ToggleField *>(list->object)->m_content.value(index);
}

void ToggleField::clearContent(QQmlListProperty<QQuickItem> *list)
{
    auto *self = static_cast<ToggleField *>(list->object);
    const QList<QQuickItem *> items = std::exchange(self->m_content, {});
    for (QQuickItem *item : items) {
        QQuickItemPrivate::get(item)->removeItemChangeListener(self, QQuickItemPrivate::Geometry
                                                                     | QQuickItemPrivate::Visibility);
        item->setParentItem(nullptr);
    }
    self->layout();
}

// The label, made with the first text: font first and text last, so it lays out once.
void ToggleField::updateLabel()
{
    if (!m_label && !m_text.isEmpty()) {
        auto *label = new QQuickText(this);
        label->setObjectName(QStringLiteral("label"));
        QFont font;
        if (table())
            font.setFamily(m_table->fontFamily);
        font.setPixelSize(labelPixelSize());
        label->setFont(font);
        label->setTextFormat(QQuickText::PlainText);
        label->setColor(textColor());
        // Before the slot items, as declared.
        if (!m_content.isEmpty())
            label->stackBefore(m_content.first());
        m_label = label;
        QQuickItemPrivate::get(label)->addItemChangeListener(this, QQuickItemPrivate::Geometry
                                                                     | QQuickItemPrivate::Visibility);
    }
    if (m_label) {
        m_label->setText(m_text);
        m_label->setVisible(!m_text.isEmpty());
    }
    layout();
}

QRectF ToggleField::indicatorRect() const
{
    const QSizeF size = indicatorSize();
    return QRectF(QPointF(0, (height() - size.height()) / 2), size);
}

// Indicator, label and the shown slot items with a size, left to right
// `spacing` apart and centred on the row's height, which is the larger of the
// small control height and its tallest part.
void ToggleField::layout()
{
    if (m_laying || !m_complete)
        return;
    m_laying = true;
    const qreal spacing = labelGap();
    const QSizeF indicator = indicatorSize();
    qreal tallest = qMax(table() ? m_table->rowHeight : 24, indicator.height());
    QList<QQuickItem *> parts;
    if (m_label && m_label->isVisible())
        parts.append(m_label);
    for (QQuickItem *item : std::as_const(m_content)) {
        if (QQuickItemPrivate::get(item)->explicitVisible && item->width() > 0 && item->height() > 0)
            parts.append(item);
    }
    qreal x = indicator.width();
    for (QQuickItem *part : std::as_const(parts)) {
        tallest = qMax(tallest, part->height());
        x += spacing + part->width();
    }
    setImplicitSize(x, tallest);
    const qreal rowHeight = height();
    x = indicator.width();
    for (QQuickItem *part : std::as_const(parts)) {
        x += spacing;
        part->setPosition(QPointF(x, (rowHeight - part->height()) / 2));
        x += part->width();
    }
    // A caller's own preferred width wins.
    if (m_owner && m_owner->preferredWidth() == m_writtenPreferredWidth) {
        m_writtenPreferredWidth = implicitWidth();
        m_owner->setPreferredWidth(m_writtenPreferredWidth);
    }
    m_laying = false;
}

void ToggleField::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    FieldHit::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() != oldGeometry.height()) {
        layout();
        emit indicatorRectChanged();
        update();
    }
}

void ToggleField::itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &)
{
    if (change.sizeChange())
        layout();
}

void ToggleField::itemVisibilityChanged(QQuickItem *)
{
    layout();
}

QSGNode *ToggleField::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QSGNode *root = old ? old : new IndicatorNodes;
    updateIndicator(root, indicatorRect());
    return root;
}

namespace {

const char *const checkboxModes[] = { "indeterminate", "checked", "unchecked" };
const char *const checkboxMarkModes[] = { "indeterminate", "checked", "checked" };
const ToggleFamily checkboxFamily = { "checkbox", 3, checkboxModes, checkboxMarkModes, "checkboxChecked", 1 };

} // namespace

CheckboxToggle::CheckboxToggle(QQuickItem *parent)
    : ToggleField(checkboxFamily, parent)
{
}

int CheckboxToggle::modeIndex() const
{
    return indeterminate() ? 0 : checked() ? 1 : 2;
}

QSizeF CheckboxToggle::indicatorSize() const
{
    return QSizeF(16, 16);
}

// The box, the ring one pixel outside it while focused, and the mark of the
// mode: the check glyph at 12 px or an 8 px square, centred in the box.
void CheckboxToggle::updateIndicator(QSGNode *root, const QRectF &rect)
{
    auto *nodes = static_cast<IndicatorNodes *>(root);
    ToggleTable *shared = table();
    const qreal radius = shared ? shared->radius : 3;
    const qreal penWidth = shared ? shared->borderWidth : 1;

    if (ringShown() && !nodes->ring)
        nodes->ring = RectangleNodes::create(this);
    if (nodes->ring) {
        RectangleNodes::paint(nodes->ring, rect.adjusted(-1, -1, 1, 1), Qt::transparent, outlineColor(), penWidth, radius + 1);
        nodes->show(nodes->ring, ringShown(), true);
    }
    if (!nodes->box)
        nodes->box = RectangleNodes::create(this);
    RectangleNodes::paint(nodes->box, rect, boxColor(), borderColor(), penWidth, radius);
    nodes->show(nodes->box, true);

    const bool square = modeIndex() == 0;
    if (square && !nodes->square)
        nodes->square = RectangleNodes::create(this);
    if (nodes->square) {
        const QRectF inner(rect.center() - QPointF(4, 4), QSizeF(8, 8));
        RectangleNodes::paint(nodes->square, inner, markColor(), Qt::transparent, 0, 1);
        nodes->show(nodes->square, square);
    }

    const bool check = modeIndex() == 1;
    if (check && !nodes->mark) {
        nodes->mark = window()->createImageNode();
        nodes->mark->setOwnsTexture(false);
        nodes->mark->setFiltering(QSGTexture::Linear);
    }
    if (nodes->mark) {
        if (check) {
            const qreal ratio = window()->effectiveDevicePixelRatio();
            const int pixels = qRound(12 * ratio);
            const QUrl source = shared ? shared->markSource : QUrl();
            const QColor color = markColor();
            const QString key = source.toString() + QLatin1Char('|') + QString::number(pixels) + QLatin1Char('|')
                    + QString::number(color.rgba(), 16);
            if (key != nodes->markKey) {
                nodes->markKey = key;
                nodes->mark->setTexture(markTexture(window(), key, source, pixels, color));
            }
            nodes->mark->setRect(QRectF(rect.center() - QPointF(6, 6), QSizeF(12, 12)));
        }
        nodes->show(nodes->mark, check);
    }
}

namespace {

const char *const switchModes[] = { "checked", "unchecked" };
const ToggleFamily switchFamily = { "switchFamily", 2, switchModes, switchModes, "", -1, "backgroundDefault" };

// Three quarters of a ring, the loading mark in the handle.
QImage arcRaster(int size, const QColor &color)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax(1.0, size / 7.0);
    painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(pen / 2, pen / 2, size - pen, size - pen), 90 * 16, 270 * 16);
    return image;
}

QColor mixed(const QColor &from, const QColor &to, qreal t)
{
    if (!from.isValid() || t >= 1)
        return to;
    if (!to.isValid() || t <= 0)
        return from;
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace

SwitchToggle::SwitchToggle(QQuickItem *parent)
    : ToggleField(switchFamily, parent)
{
    connect(this, &ToggleField::checkedChanged, this, &SwitchToggle::slide);
}

void SwitchToggle::componentComplete()
{
    ToggleField::componentComplete();
    // The start-up state is drawn where it is, without a slide.
    setPosition(checked() ? 1 : 0);
    if (owner()) {
        connect(owner(), &FieldFrame::sizeChanged, this, &SwitchToggle::readSize);
        readSize();
    }
    connect(this, &ToggleField::checkedChanged, this, &SwitchToggle::syncAccessible);
    connect(this, &ToggleField::textChanged, this, &SwitchToggle::syncAccessible);
    syncAccessible();
    syncTurn();
}

void SwitchToggle::itemChange(ItemChange change, const ItemChangeData &data)
{
    ToggleField::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        syncTurn();
}

// A checkable button named by its label (Qt 6.4 has no switch role).
void SwitchToggle::syncAccessible()
{
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (!accessible)
        return;
    accessible->setRole(QAccessible::CheckBox);
    accessible->setName(owner() && !owner()->label().isEmpty() ? owner()->label() : text());
    accessible->set_checkable(true);
    accessible->set_checked(checked());
}

void SwitchToggle::readSize()
{
    const bool value = owner() && owner()->sizeName() == QLatin1String("small");
    if (m_small == value)
        return;
    m_small = value;
    emit smallChanged();
    layout();
    emit indicatorRectChanged();
    update();
}

void SwitchToggle::setLoading(bool value)
{
    if (m_loading == value)
        return;
    m_loading = value;
    if (value)
        pressRefused();
    emit loadingChanged();
    stateMoved();
    syncTurn();
}

void SwitchToggle::setPressed(bool value)
{
    if (m_pressed == value)
        return;
    m_pressed = value;
    emit pressedChanged();
    stateMoved();
    stretch();
}

void SwitchToggle::setPosition(qreal value)
{
    if (qFuzzyCompare(m_position + 1, value + 1))
        return;
    m_position = value;
    emit positionChanged();
    emit colorsChanged();
    update();
}

// Motion runs only where it can be seen, never under reduced motion.
bool SwitchToggle::moving() const
{
    return isComponentComplete() && !reducedMotion() && window() && isVisible();
}

// 200 ms to the new end; at once under reduced motion, before completion or off screen.
void SwitchToggle::slide()
{
    const qreal target = checked() ? 1 : 0;
    if (!moving()) {
        if (m_slide)
            m_slide->stop();
        setPosition(target);
        return;
    }
    if (!m_slide) {
        m_slide = new QVariantAnimation(this);
        m_slide->setDuration(200);
        m_slide->setEasingCurve(QEasingCurve::InOutCubic);
        connect(m_slide, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { setPosition(value.toReal()); });
    }
    m_slide->stop();
    m_slide->setStartValue(m_position);
    m_slide->setEndValue(target);
    m_slide->start();
}

// The press stretch eases in and out over the slide's 200 ms.
void SwitchToggle::stretch()
{
    const qreal target = m_pressed ? 1 : 0;
    if (!moving()) {
        if (m_stretchMotion)
            m_stretchMotion->stop();
        m_stretch = target;
        emit indicatorRectChanged();
        update();
        return;
    }
    if (!m_stretchMotion) {
        m_stretchMotion = new QVariantAnimation(this);
        m_stretchMotion->setDuration(200);
        m_stretchMotion->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_stretchMotion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_stretch = value.toReal();
            update();
        });
    }
    m_stretchMotion->stop();
    m_stretchMotion->setStartValue(m_stretch);
    m_stretchMotion->setEndValue(target);
    m_stretchMotion->start();
}

bool SwitchToggle::turning() const
{
    return m_turn && m_turn->state() == QAbstractAnimation::Running;
}

// One turn a second while loading and shown; a still arc under reduced motion.
void SwitchToggle::syncTurn()
{
    const bool wasTurning = turning();
    if (m_loading && moving()) {
        if (!m_turn) {
            m_turn = new QVariantAnimation(this);
            m_turn->setDuration(1000);
            m_turn->setStartValue(0.0);
            m_turn->setEndValue(360.0);
            m_turn->setLoopCount(-1);
            connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
                // The theme does not announce a motion switch to each row: look at every step.
                if (reducedMotion()) {
                    syncTurn();
                    return;
                }
                m_turnAngle = value.toReal();
                update();
            });
        }
        if (!wasTurning)
            m_turn->start();
    } else if (m_turn) {
        m_turn->stop();
        m_turnAngle = 0;
        update();
    }
    if (turning() != wasTurning)
        emit turningChanged();
}

int SwitchToggle::modeIndex() const
{
    return checked() ? 0 : 1;
}

QSizeF SwitchToggle::indicatorSize() const
{
    return m_small ? QSizeF(28, 16) : QSizeF(44, 22);
}

QColor SwitchToggle::trackColor() const
{
    return mixed(color(Background, 1), color(Background, 0), m_position);
}

// The handle sits 2 px inside the track; a press stretches it towards the middle.
QRectF SwitchToggle::handleRect() const
{
    const QRectF track = indicatorRect();
    const qreal size = m_small ? 12 : 18;
    const qreal inset = (track.height() - size) / 2;
    const qreal stretch = (m_small ? 4 : 6) * m_stretch;
    const qreal width = size + stretch;
    const qreal travel = track.width() - 2 * inset - width;
    return QRectF(track.left() + inset + travel * m_position, track.top() + inset, width, size);
}

bool SwitchToggle::contains(const QPointF &point) const
{
    return indicatorRect().contains(point);
}

void SwitchToggle::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            toggle();
        event->accept();
        return;
    default:
        ToggleField::keyPressEvent(event);
    }
}

void SwitchToggle::mousePressEvent(QMouseEvent *event)
{
    ToggleField::mousePressEvent(event);
    setPressed(event->isAccepted() && !readonly() && !m_loading);
}

void SwitchToggle::mouseReleaseEvent(QMouseEvent *event)
{
    setPressed(false);
    ToggleField::mouseReleaseEvent(event);
}

void SwitchToggle::mouseUngrabEvent()
{
    setPressed(false);
    ToggleField::mouseUngrabEvent();
}

void SwitchToggle::pressRefused()
{
    setPressed(false);
}

// Ring, track, the free side's mark, the handle and its arc while loading.
void SwitchToggle::updateIndicator(QSGNode *root, const QRectF &rect)
{
    auto *nodes = static_cast<IndicatorNodes *>(root);
    const qreal radius = rect.height() / 2;

    // Every node stays in the tree and a hidden one is drawn clear: Qt 6.4's
    // renderer draws a node added to a drawn subtree without the item's
    // transform, at the window's origin.
    if (!nodes->ring)
        nodes->ring = RectangleNodes::create(this);
    RectangleNodes::paint(nodes->ring, rect.adjusted(-2, -2, 2, 2), Qt::transparent,
                   ringShown() ? outlineColor() : QColor(Qt::transparent), 2, radius + 2);
    nodes->show(nodes->ring, true);
    if (!nodes->box)
        nodes->box = RectangleNodes::create(this);
    // The border token exists for focus only.
    const QColor border = borderColor().isValid() ? borderColor() : QColor(Qt::transparent);
    RectangleNodes::paint(nodes->box, rect, trackColor(), border, border.alpha() ? 1 : 0, radius);
    nodes->show(nodes->box, true);

    const QRectF handle = handleRect();
    const qreal markSize = m_small ? 6 : 8;
    const QColor mark = markColor();
    // "|" shows on the left of a handle at the right end, "○" on the right of one at the left.
    if (!nodes->square)
        nodes->square = RectangleNodes::create(this);
    // A hidden mark gets an empty rect, not a clear colour: the renderer keeps a
    // node it once drew opaque in its opaque batch, where clear paints black.
    const qreal barX = (rect.left() + handle.left()) / 2;
    RectangleNodes::paint(nodes->square, m_position > 0.5 ? QRectF(barX - 0.75, rect.center().y() - markSize / 2, 1.5, markSize)
                                                         : QRectF(),
                   mark, Qt::transparent, 0, 0);
    nodes->show(nodes->square, true);
    if (!nodes->circle)
        nodes->circle = RectangleNodes::create(this);
    const qreal circleX = (handle.right() + rect.right()) / 2;
    RectangleNodes::paint(nodes->circle, m_position <= 0.5 ? QRectF(circleX - markSize / 2, rect.center().y() - markSize / 2, markSize, markSize)
                                                           : QRectF(),
                   Qt::transparent, mark, 1.25, markSize / 2);
    nodes->show(nodes->circle, true);

    if (!nodes->handle)
        nodes->handle = RectangleNodes::create(this);
    RectangleNodes::paint(nodes->handle, handle, surfaceColor(), Qt::transparent, 0, handle.height() / 2);
    nodes->show(nodes->handle, true);

    if (!nodes->arc) {
        nodes->arc = window()->createImageNode();
        nodes->arc->setOwnsTexture(false);
        nodes->arc->setFiltering(QSGTexture::Linear);
    }
    const qreal size = handle.height() - 4;
    const int pixels = qRound(size * window()->effectiveDevicePixelRatio());
    const QColor tone = trackColor();
    const QString key = QLatin1String("arc|") + QString::number(pixels) + QLatin1Char('|')
            + QString::number(tone.rgba(), 16);
    if (key != nodes->arcKey) {
        nodes->arcKey = key;
        nodes->arc->setTexture(cachedTexture(window(), key, [&] { return arcRaster(pixels, tone); }));
    }
    // An empty rect draws nothing.
    nodes->arc->setRect(m_loading ? QRectF(handle.center() - QPointF(size / 2, size / 2), QSizeF(size, size))
                                  : QRectF());
    // The arc turns about the handle's centre under a transform node of its own.
    if (!nodes->arcTurn) {
        nodes->arcTurn = new QSGTransformNode;
        if (nodes->arc->parent())
            nodes->arc->parent()->removeChildNode(nodes->arc);
        nodes->arcTurn->appendChildNode(nodes->arc);
    }
    QTransform turn;
    turn.translate(handle.center().x(), handle.center().y());
    turn.rotate(m_turnAngle);
    turn.translate(-handle.center().x(), -handle.center().y());
    nodes->arcTurn->setMatrix(QMatrix4x4(turn));
    nodes->show(nodes->arcTurn, true);
}

#include "togglefield.moc"
