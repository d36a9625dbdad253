/*
 * Implements a ribbon button that makes its own icon, image and caption parts in C++, sizes itself
 * from them, and reports clicks, presses and state to the ribbon it finds by climbing its parents.
 * A change of text, icon, image or column runs through updatePresentation, which settles
 * orientation, icon size and paddings, and then relayout, which places the parts; updateLook works
 * out the colours that the face paints behind them. Nothing is laid out before m_begun is set and
 * the component is complete. m_written holds the last values the command wrote itself, so that a
 * size, font or padding set by someone else can be told apart and left alone. Report handlers may
 * delete the command, which is why the report methods check a QPointer after emitting.
 */
#include "ribboncommand.h"
#include "lifetime.h"

#include "iconbase.h"
#include "inheritedlocale.h"
#include "objectgone.h"
#include "plaintip.h"
#include "rectanglenodes.h"
#include "ribbontokens.h"
#include "ribbonwalk.h"
#include "wrapbreaks.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantAnimation>
#include <QtQuick/private/qquickimage_p.h>
#include <QtQuick/private/qquickpositioners_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <QtQuickControls2Impl/private/qquickiconimage_p.h>
#include <QtQuickLayouts/private/qquicklayout_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p_p.h>
#include <QtQuickTemplates2/private/qquickaction_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>
#include <cmath>
#include <memory>

namespace {

using RibbonWalk::isDocumentType;

const qreal cornerRadius = 4;
const int fadeDuration = 100;

} // namespace

RibbonCommandBase::RibbonCommandBase(QQuickItem *parent)
    : QQuickButton(parent)
{
    // Look, cursor, tool tip and the hovered report all hang on hoverChange, so hover is switched
    // on for each command here.
    setHoverEnabled(true);
    connect(this, &QQuickItem::enabledChanged, this, [this] {
        // The template follows the Action's enabled after any write of ours;
        // the command's own switch is put back here.
        if (isEnabled() && m_disabled) {
            // This emits enabledChanged again. The nested run sees a disabled command and does the
            // cursor, look and icon work, so the outer run has nothing left to do.
            setEnabled(false);
            return;
        }
        // A command that has not been hovered yet has no cursor of its own to correct; its first
        // hover sets one that fits the enabled state.
        if (m_cursorSet)
            setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        updateLook();
        applyIcon();
    });
    connect(this, &QQuickAbstractButton::downChanged, this, &RibbonCommandBase::updateLook);
    connect(this, &QQuickControl::visualFocusChanged, this, &RibbonCommandBase::updateLook);
    connect(this, &QQuickAbstractButton::iconChanged, this, [this] {
        const QQuickIcon current = icon();
        const bool has = !current.source().isEmpty() || !current.name().isEmpty();
        // m_iconSource serves the colour lookup and is brought up to date at once. The layout test
        // further down therefore needs a second copy, m_iconPlaced, to still notice that the
        // source has changed.
        if (current.source() != m_iconSource) {
            m_iconSource = current.source();
            updateColored();
        }
        const QSize size(current.width(), current.height());
        const bool moved = has != m_hasIcon || size != m_iconSize || current.name() != m_iconName;
        // m_hasIcon has to move before updatePresentation runs, because the media size and the
        // choice of the vertical form are read from it.
        if (has != m_hasIcon) {
            m_hasIcon = has;
            if (has)
                makeIcon();
        }
        // A new tint (the enabled state moved) needs no new layout.
        if (moved || current.source() != m_iconPlaced) {
            m_iconSize = size;
            m_iconName = current.name();
            m_iconPlaced = current.source();
            updatePresentation();
        } else {
            updateIconPart();
        }
    });
    connect(this, &QQuickAbstractButton::actionChanged, this, &RibbonCommandBase::onActionChanged);
    connect(this, &QQuickAbstractButton::clicked, this, [this] {
        // A command bound to an Action reports through the Action's signal.
        if (!action())
            reportTrigger(m_source);
    });
    connect(this, &QQuickAbstractButton::pressed, this, [this] { reportInteraction(QStringLiteral("pressed"), true); });
    connect(this, &QQuickAbstractButton::released, this, [this] { reportInteraction(QStringLiteral("released"), false); });
    // A press that is taken away ends with the value false as a release does, so a listener that
    // pairs true with false is not left with a press still open.
    connect(this, &QQuickAbstractButton::canceled, this, [this] { reportInteraction(QStringLiteral("canceled"), false); });
    connect(this, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        reportInteraction(QStringLiteral("focused"), focused);
        QQuickItem *tab = walk().tab;
        if (focused && tab)
            showInTab(tab);
    });
    // A new natural width is handed on to the real width, under the conditions applyWidth checks.
    connect(this, &QQuickItem::implicitWidthChanged, this, &RibbonCommandBase::applyWidth);
}

// The base classes' destructors still emit (hover, parent, enabled): none of
// that may reach this part of the object once it is gone.
RibbonCommandBase::~RibbonCommandBase()
{
    disconnect(this, nullptr, this, nullptr);
    // The shared tool tip leaves with its command, as on a hover's end.
    auto *tip = qobject_cast<QQuickToolTipAttached *>(qmlAttachedPropertiesObject<QQuickToolTip>(this, false));
    if (tip && tip->isVisible())
        tip->setVisible(false);
    for (const QMetaObject::Connection &connection : std::as_const(m_ancestorWatch))
        disconnect(connection);
    for (const QMetaObject::Connection &connection : std::as_const(m_columnWatch))
        disconnect(connection);
    disconnect(m_actionWatch);
    disconnect(m_actionEnabledWatch);
    // The parts are still alive here: as child objects they are deleted later, by the base
    // destructors. Their signals would then call slots on a command whose own members are already
    // gone.
    for (QObject *part : { static_cast<QObject *>(m_caption), static_cast<QObject *>(m_image),
                           static_cast<QObject *>(m_fade) }) {
        if (part)
            disconnect(part, nullptr, this, nullptr);
    }
}

void RibbonCommandBase::classBegin()
{
    QQuickButton::classBegin();
    // The tokens come before the first applyFont and applyIcon below, which read the font family
    // and the icon tones from them.
    m_tokens = RibbonTokens::of(qmlEngine(this));
    if (m_tokens) {
        connect(m_tokens, &RibbonTokens::changed, this, [this] {
            updateLook();
            applyIcon();
            updateCaption();
        });
        connect(m_tokens, &RibbonTokens::fontChanged, this, &RibbonCommandBase::applyFont);
    }
    m_iconColors = IconColors::of(qmlEngine(this));
    if (m_iconColors)
        connect(m_iconColors, &IconColors::changed, this, &RibbonCommandBase::updateColored);
    // The background is a part of its own, as a button's is, painting what the
    // command works out; a host's own background replaces it.
    m_face = new RibbonCommandFace(this);
    setBackground(m_face);
    // Icon, image and caption are children of this one item, so the layout can centre them as a
    // single block and place them relative to it.
    m_block = new QQuickItem(this);
    m_block->setObjectName(QStringLiteral("ribbon-command-content"));
    // Before any binding or caller's value: the command's own paddings and font.
    setPadding(8);
    // Recorded next to the write, so that updatePresentation can recognise 3 as the command's own
    // value and later raise it to 6, while a caller's padding stays.
    m_written.topPadding = m_written.bottomPadding = 3;
    setTopPadding(3);
    setBottomPadding(3);
    applyFont();
    applyIcon();
    // Set last: until here applyFont and applyIcon write without asking whose value is in place,
    // while updatePresentation, makeIcon, makeImage and relayout return at once.
    m_begun = true;
}

void RibbonCommandBase::componentComplete()
{
    InheritedLocale::walkOnce(this, true, [this] { QQuickButton::componentComplete(); });
    // The first layout, with every member in; from now on each change lays out at once.
    m_settling = true;
    // With m_settling held, the calls to updatePresentation and relayout that come out of these
    // two steps return early. The flag must be cleared again before the explicit
    // updatePresentation, or that one would return too.
    followAncestors();
    updateLook();
    m_settling = false;
    updatePresentation();
    // Up to this point reportInteraction and onChecked emit nothing, so a checked state or focus
    // set while the command is being built is not reported.
    setReady(true);
    applyAccessibleName();
}

// The text, or the tooltip of a command without text.
void RibbonCommandBase::applyAccessibleName()
{
    // Texts and tips set before completion are covered by the call at the end of
    // componentComplete.
    if (isComponentComplete())
        m_accessibleName.apply(this, text().isEmpty() ? m_tooltip : text());
}

void RibbonCommandBase::itemChange(ItemChange change, const ItemChangeData &data)
{
    InheritedLocale::walkOnce(this, InheritedLocale::walks(change, data),
                              [&] { QQuickButton::itemChange(change, data); });
    // A command taken out of its window or tree takes its tool tip along.
    if ((change == ItemSceneChange && !data.window) || (change == ItemParentHasChanged && !data.item)) {
        // The last argument asks for an existing attached object only, so a command that has shown
        // no tip does not get one created while it leaves.
        auto *tip = qobject_cast<QQuickToolTipAttached *>(qmlAttachedPropertiesObject<QQuickToolTip>(this, false));
        if (tip && tip->isVisible())
            tip->setVisible(false);
    }
    // A new parent can put the command into a column or take it out of one, which changes its
    // form, its width rule and the items it has to watch.
    if (change == ItemParentHasChanged && isComponentComplete())
        followAncestors();
    // A hidden item keeps the focus, and Space would still click it.
    if (change == ItemVisibleHasChanged && !data.boolValue && hasActiveFocus())
        leaveFocus();
}

// To the selected tab's header, as when the ribbon folds its body away; without
// one, to the ribbon, or given up outside any ribbon.
void RibbonCommandBase::leaveFocus()
{
    // Read before focusTab runs, since that call may move the focus.
    const Qt::FocusReason reason = focusReason();
    QObject *owner = walk().owner;
    if (owner)
        QMetaObject::invokeMethod(owner, "focusTab", Q_ARG(QVariant, owner->property("currentIndex")));
    // focusTab may already have taken the focus to a header. The ribbon itself is the fallback for
    // when it did not.
    if (!hasActiveFocus())
        return;
    if (auto *ribbon = qobject_cast<QQuickItem *>(owner))
        ribbon->forceActiveFocus(reason);
    else
        setFocus(false);
}

void RibbonCommandBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickButton::geometryChange(newGeometry, oldGeometry);
    // A width written by layOut comes back through here as well; relayout then only notes that
    // another round is needed. A mere move changes nothing inside the command and is skipped.
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

// Hover, paddings, font, text and checked state arrive through the template's
// change hooks: a connection to the command's own signals costs every command
// at creation.
void RibbonCommandBase::hoverChange()
{
    QQuickButton::hoverChange();
    onHovered();
}

void RibbonCommandBase::paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding)
{
    QQuickButton::paddingChange(newPadding, oldPadding);
    relayout();
}

void RibbonCommandBase::fontChange(const QFont &newFont, const QFont &oldFont)
{
    QQuickButton::fontChange(newFont, oldFont);
    if (m_caption)
        m_caption->setFont(newFont);
    // The caption's own size signals are not enough here: in the vertical form layOut reserves two
    // lines computed from the font's metrics, whatever the caption measures.
    relayout();
}

void RibbonCommandBase::buttonChange(ButtonChange change)
{
    QQuickButton::buttonChange(change);
    if (change == ButtonTextChange) {
        // Text matters beyond the caption: with media and outside a column, gaining a first letter
        // turns the command vertical and its icon from 16 to 28.
        updatePresentation();
        applyAccessibleName();
    } else if (change == ButtonCheckedChange) {
        onChecked();
    }
}

// ---- Members ----

void RibbonCommandBase::setCommandId(const QString &id)
{
    if (m_commandId == id)
        return;
    m_commandId = id;
    Q_EMIT commandIdChanged();
}

void RibbonCommandBase::setDisabled(bool disabled)
{
    if (m_disabled == disabled)
        return;
    m_disabled = disabled;
    Q_EMIT disabledChanged();
    applyEnabled();
}

void RibbonCommandBase::setTooltip(const QString &tooltip)
{
    if (m_tooltip == tooltip)
        return;
    m_tooltip = tooltip;
    Q_EMIT tooltipChanged();
    applyAccessibleName();
    // A tip given while the pointer rests on the command shows without another hover.
    if (isHovered())
        updateTooltip();
}

void RibbonCommandBase::setImageSource(const QUrl &source)
{
    if (m_imageSource == source)
        return;
    // Only gaining or losing the image changes the layout. Its box comes from imageWidth and
    // imageHeight and not from the loaded picture, so swapping one source for another just updates
    // the part.
    const bool had = hasImage();
    m_imageSource = source;
    if (hasImage())
        makeImage();
    Q_EMIT imageSourceChanged();
    updateImagePart();
    if (had != hasImage())
        updatePresentation();
}

qreal RibbonCommandBase::imageWidth() const
{
    // Without a width of its own the value depends on the form, so it can change with no call to
    // the setter; updatePresentation emits the signal in that case.
    return m_imageWidthSet ? m_imageWidth : (m_vertical ? 28 : 16);
}

void RibbonCommandBase::setImageWidth(qreal width)
{
    // A non-finite size would make the command as large; keep the last good one.
    if (!qIsFinite(width))
        return;
    // Compared through the getter: writing 28 to a vertical command that already shows 28 emits
    // nothing, yet m_imageWidthSet now pins the value, and it no longer drops to 16 when the
    // command moves into a column.
    const qreal old = imageWidth();
    m_imageWidthSet = true;
    m_imageWidth = width;
    if (old == width)
        return;
    Q_EMIT imageWidthChanged();
    updatePresentation();
}

qreal RibbonCommandBase::imageHeight() const
{
    return m_imageHeightSet ? m_imageHeight : (m_vertical ? 28 : 16);
}

void RibbonCommandBase::setImageHeight(qreal height)
{
    // A non-finite size would make the command as large; keep the last good one.
    if (!qIsFinite(height))
        return;
    const qreal old = imageHeight();
    m_imageHeightSet = true;
    m_imageHeight = height;
    if (old == height)
        return;
    Q_EMIT imageHeightChanged();
    updatePresentation();
}

void RibbonCommandBase::setImageFillMode(int mode)
{
    if (m_imageFillMode == mode)
        return;
    m_imageFillMode = mode;
    Q_EMIT imageFillModeChanged();
    updateImagePart();
}

void RibbonCommandBase::setImageSourceSize(const QSizeF &size)
{
    if (m_imageSourceSize == size)
        return;
    m_imageSourceSize = size;
    Q_EMIT imageSourceSizeChanged();
    updateImagePart();
}

void RibbonCommandBase::setImageAsynchronous(bool asynchronous)
{
    if (m_imageAsynchronous == asynchronous)
        return;
    m_imageAsynchronous = asynchronous;
    Q_EMIT imageAsynchronousChanged();
    updateImagePart();
}

void RibbonCommandBase::setImageCache(bool cache)
{
    if (m_imageCache == cache)
        return;
    m_imageCache = cache;
    Q_EMIT imageCacheChanged();
    updateImagePart();
}

int RibbonCommandBase::imageStatus() const
{
    // The part exists only once an image has been asked for; before that the status reads as Null
    // and the progress as 0.
    return m_image ? int(m_image->status()) : int(QQuickImageBase::Null);
}

qreal RibbonCommandBase::imageProgress() const
{
    return m_image ? m_image->progress() : 0;
}

qreal RibbonCommandBase::mediaWidth() const
{
    // An image takes precedence over an icon. A negative size counts as zero, so that it cannot
    // pull the caption over the media or shrink the command.
    return hasImage() ? std::max<qreal>(0, imageWidth()) : m_hasIcon ? std::max<qreal>(0, icon().width()) : 0;
}

qreal RibbonCommandBase::mediaHeight() const
{
    return hasImage() ? std::max<qreal>(0, imageHeight()) : m_hasIcon ? std::max<qreal>(0, icon().height()) : 0;
}

void RibbonCommandBase::setSource(const QString &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
}

void RibbonCommandBase::setReady(bool ready)
{
    if (m_ready == ready)
        return;
    m_ready = ready;
    Q_EMIT readyChanged();
}

// ---- Reports ----

RibbonCommandBase::Context RibbonCommandBase::walk() const
{
    // Climbs the parents up to the first tab, afresh for each report, so a command that has been
    // moved reports its new place. A group further out overwrites the id of one further in. The
    // owner is read from the tab, so a command outside any tab has none and talks to no ribbon.
    Context context;
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (isDocumentType(item, "KyRibbonGroup"))
            context.groupId = item->property("groupId").toString();
        if (isDocumentType(item, "KyRibbonTab")) {
            context.tab = item;
            context.owner = item->property("owner").value<QObject *>();
            break;
        }
    }
    return context;
}

QJSValue RibbonCommandBase::context() const
{
    const Context found = walk();
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    // A missing owner or tab shows up as null and a missing id as an empty string; without an
    // engine the whole result is undefined.
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("owner"), found.owner ? engine->toScriptValue(found.owner) : QJSValue(QJSValue::NullValue));
    result.setProperty(QStringLiteral("tab"), found.tab ? engine->toScriptValue(found.tab) : QJSValue(QJSValue::NullValue));
    result.setProperty(QStringLiteral("tabId"), found.tab ? found.tab->property("tabId").toString() : QString());
    result.setProperty(QStringLiteral("groupId"), found.groupId);
    return result;
}

QJSValue RibbonCommandBase::detailFor(const Context &context, const QString &source) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    // The values are copied at the moment of the call, so a report keeps the text and checked
    // state it was made with, even if the command changes while handlers run.
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("commandId"), m_commandId);
    result.setProperty(QStringLiteral("tabId"), context.tab ? context.tab->property("tabId").toString() : QString());
    result.setProperty(QStringLiteral("groupId"), context.groupId);
    result.setProperty(QStringLiteral("text"), text());
    result.setProperty(QStringLiteral("checked"), isChecked());
    result.setProperty(QStringLiteral("source"), source);
    return result;
}

QJSValue RibbonCommandBase::detail(const QString &source) const
{
    return detailFor(walk(), source);
}

bool RibbonCommandBase::askReporter(QObject *owner, QObject *source)
{
    // Asks the ribbon whether this command should speak for its Action. A null source stands for a
    // trigger or change that belongs to the Action itself and not to one command. If the call
    // yields no answer, the QVariant stays invalid and reads as false, so the command keeps quiet.
    QVariant answer;
    QMetaObject::invokeMethod(owner, "actionReporter", Q_RETURN_ARG(QVariant, answer),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(this)),
                              Q_ARG(QVariant, source ? QVariant::fromValue<QObject *>(source) : QVariant::fromValue(nullptr)));
    return answer.toBool();
}

void RibbonCommandBase::showInTab(QQuickItem *tab)
{
    QMetaObject::invokeMethod(tab, "ensureVisible", Q_ARG(QVariant, QVariant::fromValue<QObject *>(this)));
}

void RibbonCommandBase::callOwner(QObject *owner, const char *signal, const QJSValue &detail)
{
    // The owner is reached by method name, with arguments wrapped in QVariant, because that is the
    // type untyped parameters of QML functions and signals have in the meta-object.
    QMetaObject::invokeMethod(owner, signal, Q_ARG(QVariant, QVariant::fromValue(detail)));
}

void RibbonCommandBase::reportTrigger(const QString &source)
{
    // Taken before the signal, so that the ribbon hears the ids and the checked state of the
    // trigger itself even if the handler moves the command. Both listeners get the same script
    // object.
    const QJSValue report = detail(source);
    // The handler may remove the command: the ribbon then hears nothing of it.
    const QPointer<RibbonCommandBase> self(this);
    Q_EMIT triggered(report);
    QObject *owner = Lifetime::held(self) ? walk().owner : nullptr;
    if (!owner)
        return;
    // onActionTriggered has asked once already. This second question comes after the triggered
    // handler has run, and its answer decides only whether the ribbon is told.
    if (action() && !askReporter(owner, source == QLatin1String("action") ? nullptr : this))
        return;
    callOwner(owner, "commandTriggered", report);
}

void RibbonCommandBase::reportInteraction(const QString &kind, bool value)
{
    // Changes during creation reach this method too, through the signals connected in the
    // constructor, and are dropped here.
    if (!m_ready)
        return;
    QJSValue report = detail(QStringLiteral("interaction"));
    report.setProperty(QStringLiteral("kind"), kind);
    report.setProperty(QStringLiteral("value"), value);
    const QPointer<RibbonCommandBase> self(this);
    Q_EMIT interaction(report);
    if (!Lifetime::held(self))
        return;
    if (QObject *owner = walk().owner)
        callOwner(owner, "commandInteraction", report);
}

bool RibbonCommandBase::trigger()
{
    // The result tells whether a trigger was started: false for a disabled or hidden command, true
    // from here on, even if a handler deletes the command halfway.
    if (!isEnabled() || !isVisible())
        return false;
    // The clicked handler and onActionTriggered pass this value on as the report's source, so it
    // must be set before either runs; it goes back to interaction at the end.
    setSource(QStringLiteral("api"));
    // Every report below may reach a handler that removes the command.
    const QPointer<RibbonCommandBase> self(this);
    reportInteraction(QStringLiteral("pressed"), true);
    if (!Lifetime::held(self))
        return true;
    if (QQuickAction *bound = action()) {
        // The Action's triggered signal comes back to onActionTriggered with this command as its
        // source and is reported there, so clicked is not emitted on this path.
        bound->trigger(this);
    } else {
        // A checked command in an exclusive group stays checked, as on a real click. The state
        // moves before clicked is emitted, so the report already carries the new one.
        if (isCheckable() && !(autoExclusive() && isChecked()))
            setChecked(!isChecked());
        if (Lifetime::held(self))
            Q_EMIT clicked();
    }
    if (!Lifetime::held(self))
        return true;
    reportInteraction(QStringLiteral("released"), false);
    if (Lifetime::held(self))
        setSource(QStringLiteral("interaction"));
    return true;
}

void RibbonCommandBase::onChecked()
{
    updateLook();
    if (!m_ready)
        return;
    const QJSValue report = detail(QStringLiteral("state"));
    const QPointer<RibbonCommandBase> self(this);
    Q_EMIT checkedStateChanged(report);
    QObject *owner = Lifetime::held(self) ? walk().owner : nullptr;
    // Commands that share an Action change their checked state together, so each one asks the
    // ribbon before telling it; checkedStateChanged is emitted without asking.
    if (owner && (!action() || askReporter(owner, nullptr)))
        callOwner(owner, "commandChecked", report);
}

void RibbonCommandBase::onActionChanged()
{
    disconnect(m_actionWatch);
    disconnect(m_actionEnabledWatch);
    // The connections and the filter of the previous Action go first; a command whose Action was
    // cleared is left with none of them.
    removeEventFilter(this);
    if (QQuickAction *bound = action()) {
        installEventFilter(this);
        m_actionWatch = connect(bound, &QQuickAction::triggered, this, &RibbonCommandBase::onActionTriggered);
        m_actionEnabledWatch = connect(bound, &QQuickAction::enabledChanged, this, &RibbonCommandBase::applyEnabled);
    }
    applyEnabled();
}

// A shared action's shortcut is registered by the action and by every command
// bound to it; Qt takes the entries in turn, so a press through a command's
// own entry is still the action's press. The action filters the command's
// shortcut events; this filter, installed after it, sees them first.
bool RibbonCommandBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Shortcut) {
        m_inShortcut = true;
        // The flag has to outlast the event's handling, because the Action triggers during it and
        // onActionTriggered reads the flag then. The queued call clears it on a later turn, and is
        // dropped if the command is gone by that time.
        QMetaObject::invokeMethod(this, [this] { m_inShortcut = false; }, Qt::QueuedConnection);
    }
    return QQuickButton::eventFilter(watched, event);
}

void RibbonCommandBase::onActionTriggered(QObject *source)
{
    const auto *command = qobject_cast<const RibbonCommandBase *>(source);
    // The source may be another command bound to the same Action, so the flag is read from that
    // command and not from this one.
    const bool shortcut = command && command->m_inShortcut;
    QObject *owner = walk().owner;
    if (owner && !askReporter(owner, shortcut ? nullptr : source))
        return;
    // A click on this command reports its own source and trigger() reports api, while a shortcut,
    // or a trigger through another command of the same Action, reports action.
    reportTrigger(source == this && !shortcut ? m_source : QStringLiteral("action"));
}

void RibbonCommandBase::onHovered()
{
    if (ObjectGone::gone(this))
        return;
    const bool hover = isHovered();
    // The pointing hand over an enabled command, set with its first hover.
    if (hover) {
        m_cursorSet = true;
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    updateLook();
    updateTooltip();
    reportInteraction(QStringLiteral("hovered"), hover);
}

void RibbonCommandBase::updateTooltip()
{
    // A command without a tooltip still shows one when its caption is cut short; the tip then
    // carries the full text.
    const bool shown = isHovered() && (!m_tooltip.isEmpty() || (m_caption && m_caption->truncated()));
    // shown doubles as the create flag: the attached object is made for a tip about to appear,
    // while hiding makes do with one that exists. That is why tip can be null below only when
    // nothing is to be shown.
    auto *tip = qobject_cast<QQuickToolTipAttached *>(qmlAttachedPropertiesObject<QQuickToolTip>(this, shown));
    if (shown) {
        PlainTip::enroll(this);
        tip->setDelay(500);
        tip->setText(WrapBreaks::breakable(!m_tooltip.isEmpty() ? m_tooltip : text()));
    }
    if (tip && (shown || tip->isVisible()))
        tip->setVisible(shown);
}

void RibbonCommandBase::applyEnabled()
{
    const QQuickAction *bound = action();
    // Both switches must agree: a disabled command stays off when its Action is enabled, and
    // lifting disabled does not switch on a command whose Action is off.
    setEnabled(!m_disabled && (!bound || bound->isEnabled()));
}

// ---- Presentation and layout ----

void RibbonCommandBase::followAncestors()
{
    // A tree being torn down moves its items about: nothing to follow.
    if (ObjectGone::gone(this))
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_ancestorWatch))
        disconnect(connection);
    m_ancestorWatch.clear();
    bool column = false;
    QQuickItem *parent = parentItem();
    // The nearest match decides. A KyRibbonColumn counts at any depth below the group, a plain
    // Column only as the direct parent, so a command in a Row inside a plain Column is not in a
    // column by that rule. The search ends at the group, and a column outside it has no effect.
    for (QQuickItem *item = parent; item; item = item->parentItem()) {
        if (isDocumentType(item, "KyRibbonColumn")) {
            column = true;
            break;
        }
        if (isDocumentType(item, "KyRibbonGroup"))
            break;
        if (item == parent && qobject_cast<QQuickColumn *>(item)) {
            column = true;
            break;
        }
        // Each item passed on the way is watched, because moving one of them can bring the command
        // into a column or out of it while its own parent stays the same.
        m_ancestorWatch.append(connect(item, &QQuickItem::parentChanged, this, &RibbonCommandBase::followAncestors));
    }
    const bool plain = qobject_cast<QQuickColumn *>(parent) != nullptr;
    const bool changed = column != m_inColumn || plain != m_plainColumn;
    m_inColumn = column;
    m_plainColumn = plain;
    // Must follow the write to m_plainColumn, which decides whether siblings are watched at all.
    updateColumnWatch();
    if (changed)
        updatePresentation();
    // Needed even when the form has not changed: the new parent may be a layout that has no hints
    // from this command yet, or a plain Column with another widest command.
    applyLayoutHints();
    applyWidth();
}

void RibbonCommandBase::updateColumnWatch()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_columnWatch))
        disconnect(connection);
    m_columnWatch.clear();
    if (!m_plainColumn || !parentItem() || ObjectGone::gone(this))
        return;
    QQuickItem *column = parentItem();
    // The whole watch is rebuilt when the column's children change, so the widths of newcomers are
    // heard and those of items that have left are not.
    m_columnWatch.append(connect(column, &QQuickItem::childrenChanged, this, [this] {
        updateColumnWatch();
        applyWidth();
    }));
    m_columnWatch.append(connect(column, &QQuickItem::widthChanged, this, &RibbonCommandBase::applyWidth));
    const auto items = column->childItems();
    for (QQuickItem *item : items) {
        auto *command = qobject_cast<RibbonCommandBase *>(item);
        // This command's own implicit width is already connected to applyWidth in the constructor.
        if (!command || command == this)
            continue;
        m_columnWatch.append(connect(command, &QQuickItem::implicitWidthChanged, this, &RibbonCommandBase::applyWidth));
        m_columnWatch.append(connect(command, &QQuickItem::visibleChanged, this, &RibbonCommandBase::applyWidth));
    }
}

void RibbonCommandBase::applyWidth()
{
    if (!isComponentComplete() || ObjectGone::gone(this))
        return;
    if (m_plainColumn && parentItem()) {
        // In a plain Column every ribbon command takes the widest one's width.
        qreal widest = implicitWidth();
        const auto items = parentItem()->childItems();
        for (QQuickItem *item : items) {
            if (item->isVisible() && item->property("ribbonCommand").toBool())
                widest = std::max(widest, item->implicitWidth());
        }
        m_written.width = widest;
        setWidth(widest);
        setX((parentItem()->width() - widest) / 2);
        return;
    }
    // A binding's part: the natural width, until a caller or a layout sets another.
    if (m_written.width < 0 ? width() == 0 : width() == m_written.width) {
        // A negative record means nothing has been written yet, and then a width of 0 is taken as
        // free. With 64 written and 64 still in place, a new natural width of 90 goes in; if a
        // layout has made it 150, that stays. The record is updated before setWidth, since a
        // layout set off by the write runs this test again.
        m_written.width = implicitWidth();
        setWidth(implicitWidth());
    }
}

void RibbonCommandBase::applyLayoutHints()
{
    if (!isComponentComplete())
        return;
    // The attached object is created only under a layout. Elsewhere an existing one is updated,
    // and a command without one is left as it is.
    auto *hints = qobject_cast<QQuickLayoutAttached *>(
            qmlAttachedPropertiesObject<QQuickLayout>(this, qobject_cast<QQuickLayout *>(parentItem()) != nullptr));
    if (!hints)
        return;
    hints->setFillWidth(true);
    hints->setFillHeight(m_vertical);
    hints->setMinimumWidth(implicitWidth());
    // The minimums follow the implicit size, so a layout short of room does not squeeze the
    // command below its natural size.
    hints->setMinimumHeight(implicitHeight());
    hints->setAlignment(Qt::AlignCenter);
}

void RibbonCommandBase::applyFont()
{
    QFont next = font();
    const bool first = !m_begun;
    // A pixel size or family is replaced only while it is still the one written here; a host's 14
    // does not equal the recorded 12 and is kept.
    if (first || next.pixelSize() == m_written.pixelSize) {
        next.setPixelSize(12);
        m_written.pixelSize = 12;
    }
    const QString family = m_tokens ? m_tokens->fontFamily : QString();
    if (!family.isEmpty() && (first || next.family() == m_written.family)) {
        next.setFamily(family);
        m_written.family = family;
    }
    // Two fonts can compare equal and still differ in which properties were set explicitly. That
    // mask decides what is inherited, so a difference in it alone has to be written too.
    if (first || next != font() || next.resolveMask() != font().resolveMask())
        setFont(next);
}

// Writes the command's own icon, never the Action's: the template merges the two.
void RibbonCommandBase::applyIcon()
{
    QQuickIcon next = QQuickAbstractButtonPrivate::get(this)->icon;
    const QQuickIcon shown = icon();
    const bool first = !m_begun;
    const int size = !m_inColumn && !text().isEmpty() ? 28 : 16;
    // With text and outside a column the icon gets 28. When the command then moves into a column,
    // 28 is still in place and becomes 16, while a host's 20 matches no record and stays.
    if (first || shown.width() == m_written.iconSize) {
        next.setWidth(size);
        next.setHeight(size);
        m_written.iconSize = size;
    }
    const QColor color = !m_tokens ? QColor()
                       : m_tokens->tones[isEnabled() ? RibbonTokens::IconEnabled : RibbonTokens::IconDisabled];
    // The tint follows the same rule: a new theme or enabled state replaces the tone written last,
    // but not a colour chosen by someone else.
    if (first || shown.color() == m_written.iconColor) {
        next.setColor(color);
        m_written.iconColor = color;
    }
    setIcon(next);
}

// Writing the icon and paddings calls back here and into the layout: the
// presentation settles first, then the command is laid out once.
void RibbonCommandBase::updatePresentation()
{
    if (!m_begun)
        return;
    if (m_settling) {
        m_settleAgain = true;
        return;
    }
    m_settling = true;
    const Shown was = m_shown;
    bool vertical = m_vertical;
    qreal width = 0, height = 0;
    // When an icon command gains text, the first round turns it vertical and writes the icon as
    // 28, which calls back and sets m_settleAgain; the second finds everything in place and stops.
    // The limit of three keeps a binding that answers each change with another one from looping
    // forever.
    for (int round = 0; round < 3; ++round) {
        m_settleAgain = false;
        vertical = !m_inColumn && hasMedia() && !text().isEmpty();
        // The default image size depends on m_vertical, so its signals go out only after that has
        // moved, and only for a side that has no explicit value.
        const bool imageSizeMoves = vertical != m_vertical;
        m_vertical = vertical;
        applyIcon();
        if (imageSizeMoves && !m_imageWidthSet)
            Q_EMIT imageWidthChanged();
        if (imageSizeMoves && !m_imageHeightSet)
            Q_EMIT imageHeightChanged();
        const qreal pad = vertical ? 6 : 3;
        // A padding that differs from the recorded one belongs to a caller and is left alone; top
        // and bottom are judged separately.
        if (topPadding() == m_written.topPadding) {
            m_written.topPadding = pad;
            setTopPadding(pad);
        }
        if (bottomPadding() == m_written.bottomPadding) {
            m_written.bottomPadding = pad;
            setBottomPadding(pad);
        }
        width = mediaWidth();
        height = mediaHeight();
        if (!m_settleAgain)
            break;
    }
    // Cleared before relayout, which does nothing while the presentation is settling.
    m_settling = false;
    if (vertical != was.vertical || hasImage() != was.image || m_hasIcon != was.icon || m_inColumn != was.column
        || width != was.width || height != was.height)
        Q_EMIT presentationChanged();
    m_shown = { vertical, hasImage(), m_hasIcon, m_inColumn, width, height };
    // Runs even if no presentation value has moved: replacing one text with another changes just
    // the caption's size.
    relayout();
}

void RibbonCommandBase::updateColored()
{
    const bool colored = m_iconColors && m_iconColors->isColored(m_iconSource);
    if (colored == m_colored)
        return;
    m_colored = colored;
    updateIconPart();
}

void RibbonCommandBase::makeCaption()
{
    auto *caption = new QQuickText(m_block);
    // An object made in C++ gets no parser calls, so the begin and complete pair is made by hand.
    // The setters in between then do not each measure the text; completion does it once, with all
    // values in.
    static_cast<QQmlParserStatus *>(caption)->classBegin();
    caption->setObjectName(QStringLiteral("ribbon-command-text"));
    caption->setTextFormat(QQuickText::PlainText);
    caption->setHAlign(QQuickText::AlignHCenter);
    caption->setElideMode(QQuickText::ElideRight);
    caption->setFont(font());
    // The layout reads the natural width at once: measured in the first pass,
    // not in a second one on that read.
    QQuickTextPrivate::get(caption)->requireImplicitSize = true;
    m_caption = caption;
    updateCaption();
    static_cast<QQmlParserStatus *>(caption)->componentComplete();
    // Connected after the first measurement, since the layOut that asked for the caption reads
    // that result itself. Earlier connections would ask for another round for nothing.
    connect(caption, &QQuickItem::implicitWidthChanged, this, &RibbonCommandBase::relayout);
    connect(caption, &QQuickItem::implicitHeightChanged, this, &RibbonCommandBase::relayout);
}

void RibbonCommandBase::updateCaption()
{
    if (!m_caption)
        return;
    const QString label = text();
    m_caption->setVisible(!label.isEmpty());
    m_caption->setText(label);
    if (m_tokens)
        m_caption->setColor(m_tokens->tones[isEnabled() ? RibbonTokens::TextEnabled : RibbonTokens::TextDisabled]);
    m_caption->setVAlign(m_vertical ? QQuickText::AlignTop : QQuickText::AlignVCenter);
    m_caption->setWrapMode(m_vertical ? QQuickText::WrapAtWordBoundaryOrAnywhere : QQuickText::NoWrap);
    // Two lines match the height that layOut reserves for the vertical form.
    m_caption->setMaximumLineCount(m_vertical ? 2 : 1);
}

// Made by the first layout, once the presentation has settled: the icon's size
// is known then, so it is decoded once.
void RibbonCommandBase::makeIcon()
{
    if (m_icon || !m_begun || !isComponentComplete())
        return;
    // A named icon has to be looked up in the icon theme and needs a QQuickIconImage; one with
    // just a source is drawn by an IconPicture. m_iconNamed records which type m_icon is, and the
    // casts in updateIconPart rely on it.
    m_iconNamed = !icon().name().isEmpty();
    if (m_iconNamed) {
        auto *part = new QQuickIconImage(m_block);
        // Image items find their engine and resolve URLs through their QML context, which an
        // object made in C++ lacks.
        QQmlEngine::setContextForObject(part, qmlContext(this));
        static_cast<QQmlParserStatus *>(part)->classBegin();
        part->setObjectName(QStringLiteral("ribbon-command-icon"));
        m_icon = part;
        updateIconPart();
        static_cast<QQmlParserStatus *>(part)->componentComplete();
    } else {
        auto *part = new IconPicture(m_block);
        part->setObjectName(QStringLiteral("ribbon-command-icon"));
        m_icon = part;
        updateIconPart();
    }
}

void RibbonCommandBase::updateIconPart()
{
    if (!m_icon)
        return;
    const QQuickIcon current = icon();
    // A name given or taken away calls for the other kind of part, in the same place.
    if (m_iconNamed != !current.name().isEmpty()) {
        const QRectF box(m_icon->position(), m_icon->size());
        delete m_icon;
        m_icon = nullptr;
        // makeIcon records the new kind and calls back into this method, where the kinds now
        // agree, so the recursion goes one level deep. A part could exist only because the command
        // was begun and complete, so the guards in makeIcon let it pass and m_icon is set again.
        makeIcon();
        m_icon->setPosition(box.topLeft());
        m_icon->setSize(box.size());
        return;
    }
    m_icon->setVisible(m_hasIcon && !hasImage());
    const QSize size { int(mediaWidth()), int(mediaHeight()) };
    // A transparent tint leaves an icon its own colours. Such an icon cannot show the disabled
    // tone, so it is faded to 0.4 below instead.
    const QColor tint = m_colored ? QColor(Qt::transparent) : current.color();
    if (m_iconNamed) {
        auto *named = static_cast<QQuickIconImage *>(m_icon);
        named->setName(current.name());
        named->setSource(current.source());
        named->setSourceSize(size);
        named->setColor(tint);
    } else {
        static_cast<IconPicture *>(m_icon)->show(current.source(), size, tint);
    }
    m_icon->setOpacity(!isEnabled() && m_colored ? 0.4 : 1);
}

void RibbonCommandBase::makeImage()
{
    if (m_image || !m_begun)
        return;
    auto *part = new QQuickImage(m_block);
    QQmlEngine::setContextForObject(part, qmlContext(this));
    static_cast<QQmlParserStatus *>(part)->classBegin();
    part->setObjectName(QStringLiteral("ribbon-command-image"));
    part->setHorizontalAlignment(QQuickImage::AlignHCenter);
    part->setVerticalAlignment(QQuickImage::AlignVCenter);
    part->setClip(true);
    part->setMipmap(true);
    m_image = part;
    updateImagePart();
    // Connected before completion, which is what starts the load, so that its first status and
    // progress changes reach the command's signals.
    connect(part, &QQuickImageBase::statusChanged, this, &RibbonCommandBase::imageStatusChanged);
    connect(part, &QQuickImageBase::progressChanged, this, &RibbonCommandBase::imageProgressChanged);
    static_cast<QQmlParserStatus *>(part)->componentComplete();
}

void RibbonCommandBase::updateImagePart()
{
    if (!m_image)
        return;
    m_image->setVisible(hasImage());
    m_image->setFillMode(QQuickImage::FillMode(m_imageFillMode));
    m_image->setAsynchronous(m_imageAsynchronous);
    m_image->setCache(m_imageCache);
    m_image->setSourceSize(QSize(int(m_imageSourceSize.width()), int(m_imageSourceSize.height())));
    // The source comes last, so a load that it starts already uses the mode, cache and size set
    // above.
    m_image->setSource(m_imageSource);
    m_image->setOpacity(isEnabled() ? 1 : 0.4);
}

void RibbonCommandBase::relayout()
{
    if (!m_begun || !isComponentComplete() || ObjectGone::gone(this))
        return;
    if (m_settling || m_layingOut) {
        // During a layout the request becomes another round. While settling there is nothing to
        // note, because updatePresentation ends with a relayout of its own.
        m_layoutAgain = !m_settling;
        return;
    }
    m_layingOut = true;
    // The first round may create parts and write a width, which returns through geometryChange and
    // asks for a second. Sizes that keep pushing each other stop after the third.
    for (int round = 0; round < 3; ++round) {
        m_layoutAgain = false;
        layOut();
        if (!m_layoutAgain)
            break;
    }
    m_layingOut = false;
}

// A caption that takes its new width may ask for another height: one more round.
void RibbonCommandBase::layOut()
{
    const QString label = text();
    const bool hasText = !label.isEmpty();
    if (hasText && !m_caption)
        makeCaption();
    // Must come before the caption is measured: text, wrapping and line count all affect the
    // implicit size read below.
    updateCaption();
    if (m_hasIcon && !m_icon)
        makeIcon();
    if (hasImage() && !m_image)
        makeImage();

    const qreal mw = mediaWidth(), mh = mediaHeight();
    // A gap is needed only between two things; an icon alone or a text alone gets none.
    const qreal gap = hasMedia() && hasText ? (m_vertical ? 4 : 6) : 0;
    const qreal captionWidth = hasText ? m_caption->implicitWidth() : 0;
    const qreal captionNatural = m_caption ? m_caption->implicitHeight() : 0;
    // Two full lines are always reserved, so wrapping never moves the media.
    const QFontMetricsF metrics(font());
    const qreal captionHeight = m_vertical ? 2 * std::ceil(metrics.ascent() + metrics.descent()) : captionNatural;
    // With a 16 wide icon and a 50 wide caption, the horizontal block is 50 + 16 + 6 = 72 wide.
    const qreal blockWidth = m_vertical ? std::max(captionWidth, mw) : (hasText ? captionWidth : 0) + mw + gap;
    const qreal blockHeight = m_vertical ? mh + captionHeight + gap : std::max(mh, hasText ? captionNatural : 0);
    const qreal left = leftPadding(), right = rightPadding(), top = topPadding(), bottom = bottomPadding();
    const qreal sides = left + right;
    // With side paddings of 8, a vertical command with 28 wide media and a 150 wide caption gets
    // max(64, 44, min(104, 166)) = 104, so the caption wraps; with a 30 wide caption it gets 64.
    // The caps apply to the text alone: media plus paddings is a lower bound of its own and can
    // exceed them.
    const qreal wide = m_vertical ? std::max({ 64.0, mw + sides, std::min(104.0, captionWidth + sides) })
                                  : std::max({ hasText ? 64.0 : 28.0, mw + sides, std::min(200.0, blockWidth + sides) });
    // Vertical with 28 high media and two reserved lines of 15: 28 + 30 + 4 = 62, plus paddings of
    // 6 and 6, gives 74, just above the minimum of 72.
    const qreal tall = std::max(m_vertical ? 72.0 : 24.0, blockHeight + top + bottom);
    // The implicit size follows the rule of applyWidth: 0 is free before the first write, later
    // only the value written last is replaced. An implicit width given by a host stays, and the
    // natural width then follows it.
    if (m_written.implicitWidth < 0 ? implicitWidth() == 0 : implicitWidth() == m_written.implicitWidth) {
        m_written.implicitWidth = wide;
        setImplicitWidth(wide);
    }
    if (m_written.implicitHeight < 0 ? implicitHeight() == 0 : implicitHeight() == m_written.implicitHeight) {
        m_written.implicitHeight = tall;
        setImplicitHeight(tall);
    }
    // Both run before the space is measured, because either can change the width() read below.
    applyLayoutHints();
    applyWidth();

    const qreal available = std::max<qreal>(0, width() - sides);
    const qreal availableHeight = std::max<qreal>(0, height() - top - bottom);
    // In a command narrower than its block the block shrinks and the caption gives way by eliding
    // or wrapping.
    const qreal shownWidth = std::max<qreal>(0, std::min(blockWidth, available));
    m_block->setImplicitWidth(blockWidth);
    m_block->setImplicitHeight(blockHeight);
    // The 72 wide block in a command 120 wide with paddings of 8 has 104 available and starts at 8
    // + 16 = 24. If the command is too low, the vertical offset turns negative and the block
    // overhangs evenly above and below.
    m_block->setPosition(QPointF(left + (available - shownWidth) / 2, top + (availableHeight - blockHeight) / 2));
    m_block->setSize(QSizeF(shownWidth, blockHeight));

    // In the vertical form the block is exactly as high as media, gap and reserved caption
    // together, so the media lands on its top edge.
    const QRectF media(m_vertical ? (shownWidth - mw) / 2 : 0,
                       m_vertical ? (blockHeight - captionHeight - gap - mh) / 2 : (blockHeight - mh) / 2, mw, mh);
    if (m_icon) {
        // Comes before the placing, since it may replace m_icon with a part of the other kind.
        updateIconPart();
        m_icon->setPosition(media.topLeft());
        m_icon->setSize(media.size());
    }
    if (m_image) {
        m_image->setPosition(media.topLeft());
        m_image->setSize(media.size());
    }
    if (m_caption) {
        // Beside a 16 wide icon the caption starts at 22 and has 50 of the 72 left; if the block
        // is squeezed to 60, it keeps 38 and ends in an ellipsis.
        const qreal x = m_vertical || !hasMedia() ? 0 : mw + gap;
        m_caption->setX(x);
        m_caption->setWidth(std::max<qreal>(0, shownWidth - x));
        m_caption->setHeight(captionHeight);
        m_caption->setY(m_vertical ? blockHeight - captionHeight : (blockHeight - captionHeight) / 2);
    }
}

// ---- Look ----

void RibbonCommandBase::updateLook()
{
    if (!m_tokens)
        return;
    const QColor *tones = m_tokens->tones;
    const bool enabled = isEnabled(), down = isDown(), checked = isChecked(), hover = isHovered();
    // The order is the precedence: disabled hides any fill, a press beats the checked state, and
    // that beats hover.
    const QColor fill = !enabled ? QColor(Qt::transparent)
                      : down ? tones[RibbonTokens::FillActive]
                      : checked ? tones[RibbonTokens::FillChecked]
                      : hover ? tones[RibbonTokens::FillHover]
                      : QColor(Qt::transparent);
    QColor border(Qt::transparent);
    qreal borderWidth = 1;
    // The focus outline wins over the other borders and is the only one 2 wide. A checked command
    // keeps its border while disabled, although its fill goes.
    if (hasVisualFocus()) {
        border = tones[RibbonTokens::Outline];
        borderWidth = 2;
    } else if (checked) {
        border = tones[RibbonTokens::BorderChecked];
    } else if (enabled && (hover || down)) {
        border = tones[RibbonTokens::BorderHover];
    }
    bool moved = false;
    if (border != m_border || borderWidth != m_borderWidth) {
        m_border = border;
        m_borderWidth = borderWidth;
        moved = true;
        repaint();
    }
    // Compared with the target and not with m_fill, which holds a colour in between during a fade;
    // otherwise each call on the way would restart the fade.
    if (fill != m_fillTarget) {
        m_fillTarget = fill;
        moved = true;
        // Fill changes fade; the border moves at once.
        if (isComponentComplete() && !m_tokens->reducedMotion) {
            if (!m_fade) {
                m_fade = new QVariantAnimation(this);
                m_fade->setDuration(fadeDuration);
                connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
                    m_fill = value.value<QColor>();
                    repaint();
                });
            }
            m_fade->stop();
            // Starts from the colour on screen, so a fade turned round halfway continues without a
            // jump.
            m_fade->setStartValue(m_fill);
            m_fade->setEndValue(fill);
            m_fade->start();
        } else {
            // A fade still running would overwrite the new fill with its next value.
            if (m_fade)
                m_fade->stop();
            m_fill = fill;
            repaint();
        }
    }
    if (moved)
        Q_EMIT lookChanged();
    updateCaption();
    if (m_icon)
        m_icon->setOpacity(!enabled && m_colored ? 0.4 : 1);
    if (m_image)
        m_image->setOpacity(enabled ? 1 : 0.4);
}

void RibbonCommandBase::repaint()
{
    if (m_face)
        m_face->update();
}

RibbonCommandFace::RibbonCommandFace(RibbonCommandBase *command)
    : QQuickItem(command)
    , m_command(command)
{
    setObjectName(QStringLiteral("ribbon-command-background"));
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(ItemHasContents);
}

void RibbonCommandFace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// The scene graph calls this during synchronisation, while the GUI thread is held, so the
// command's fields can be read directly without a lock.
QSGNode *RibbonCommandFace::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The background of a Rectangle: nothing while neither fill nor border shows.
    const QColor fill = m_command->m_fill;
    const QColor border = m_command->m_border;
    const bool pen = border.alpha() > 0;
    if (width() <= 0 || height() <= 0 || (fill.alpha() == 0 && !pen)) {
        // Returning null does not free the old node, so it is deleted here; the next visible fill
        // or border creates a new one.
        delete old;
        return nullptr;
    }
    // The cast holds because the nodes this method returns all come from RectangleNodes::create.
    auto *node = static_cast<QSGInternalRectangleNode *>(old);
    if (!node)
        node = RectangleNodes::create(this);
    // m_borderWidth stays 1 while no border colour is set, so the width is passed as 0 unless the
    // border shows.
    RectangleNodes::paint(node, QRectF(0, 0, width(), height()), fill, border, pen ? m_command->m_borderWidth : 0,
                          cornerRadius);
    return node;
}
