#include "ribbongroup.h"
#include "lifetime.h"

#include "followmember.h"
#include "objectgone.h"
#include "ribbontokens.h"
#include "ribbonwalk.h"

#include <QQmlEngine>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <algorithm>

namespace {

const qreal minimumCommandHeight = 72;
const qreal footerHeight = 20;
const qreal sideMargin = 8;
const qreal titleAllowance = 176;
// Room beside the title for the launcher, on each side so the title stays centred.
const qreal launcherAllowance = 20;

bool isGroup(const QQuickItem *item)
{
    if (qobject_cast<const RibbonGroupBase *>(item))
        return true;
    return item->property("ribbonGroup").toBool();
}

} // namespace

RibbonGroupBase::RibbonGroupBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

RibbonGroupBase::~RibbonGroupBase()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_watch))
        disconnect(connection);
    for (const QMetaObject::Connection &connection : std::as_const(m_rowWatch))
        disconnect(connection);
    disconnect(m_tabHeightWatch);
    if (m_commands)
        disconnect(m_commands, nullptr, this, nullptr);
    if (m_titleText)
        disconnect(m_titleText, nullptr, this, nullptr);
}

QVariant RibbonGroupBase::ownerTab() const
{
    return m_ownerTab ? QVariant::fromValue<QObject *>(m_ownerTab.data()) : QVariant::fromValue(nullptr);
}

void RibbonGroupBase::classBegin()
{
    QQuickItem::classBegin();
    m_tokens = RibbonTokens::of(qmlEngine(this));
    if (!m_tokens)
        return;
    m_spacing = m_tokens->groupSpacing;
    connect(m_tokens, &RibbonTokens::changed, this, &RibbonGroupBase::applyTokens);
    connect(m_tokens, &RibbonTokens::fontChanged, this, &RibbonGroupBase::applyTokens);
}

void RibbonGroupBase::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_commands) {
        connect(m_commands, &QQuickItem::implicitWidthChanged, this, [this] {
            updateImplicitSize();
            placeParts();
        });
        connect(m_commands, &QQuickItem::implicitHeightChanged, this, [this] {
            const qreal natural = m_commands->implicitHeight();
            if (natural == m_naturalCommandHeight)
                return;
            m_naturalCommandHeight = natural;
            Q_EMIT naturalCommandHeightChanged();
            updateCommandHeight();
        });
        m_naturalCommandHeight = m_commands->implicitHeight();
    }
    // Measured and sized first, placed once: a part placed in a group still 0
    // wide would lay its title out again.
    makeParts();
    updateCommandHeight();
    updateSeparatorRule();
    m_placing = true;
    updateImplicitSize();
    placeParts();
    if (m_naturalCommandHeight != 0)
        Q_EMIT naturalCommandHeightChanged();
    makeLauncher();
    applyAccessible();
}

// The grouping role, unless the caller gave another, and the title as the name.
void RibbonGroupBase::applyAccessible()
{
#if QT_CONFIG(accessibility)
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (accessible && accessible->role() == QAccessible::NoRole)
        accessible->setRole(QAccessible::Grouping);
#endif
    m_accessibleName.apply(this, m_title);
}

void RibbonGroupBase::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        follow();
    if (change == ItemChildAddedChange)
        RibbonWalk::takeDeclaredLayout(m_commands, data.item, "ribbon-group-commands", m_spacing);
}

void RibbonGroupBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        placeParts();
}

// ---- Members ----

void RibbonGroupBase::setGroupId(const QString &id)
{
    if (m_groupId == id)
        return;
    m_groupId = id;
    Q_EMIT groupIdChanged();
}

void RibbonGroupBase::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    if (m_titleText)
        m_titleText->setText(title);
    Q_EMIT titleChanged();
    if (isComponentComplete())
        m_accessibleName.apply(this, m_title);
    if (!m_launcherLabelSet)
        Q_EMIT launcherLabelChanged();
}

void RibbonGroupBase::setSeparatorVisible(bool visible)
{
    m_separatorSet = true;
    if (m_separatorVisible == visible)
        return;
    m_separatorVisible = visible;
    if (m_separator)
        m_separator->setVisible(visible);
    Q_EMIT separatorVisibleChanged();
}

void RibbonGroupBase::setLauncherVisible(bool visible)
{
    if (m_launcherVisible == visible)
        return;
    m_launcherVisible = visible;
    Q_EMIT launcherVisibleChanged();
    updateImplicitSize();
    placeParts();
    makeLauncher();
}

void RibbonGroupBase::setLauncherLabel(const QString &label)
{
    const QString old = launcherLabel();
    m_launcherLabelSet = true;
    m_launcherLabel = label;
    if (old != label)
        Q_EMIT launcherLabelChanged();
}

void RibbonGroupBase::setSpacing(qreal spacing)
{
    if (m_spacing == spacing)
        return;
    m_spacing = spacing;
    RibbonWalk::setLayoutSpacing(m_commands, spacing);
    Q_EMIT spacingChanged();
}

void RibbonGroupBase::setLauncherPart(QQmlComponent *part)
{
    if (m_launcherPart == part)
        return;
    m_launcherPart = part;
    Q_EMIT launcherPartChanged();
}

void RibbonGroupBase::launch()
{
    if (!isEnabled() || !isVisible())
        return;
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return;
    // The walk is followed on every re-parenting, so it holds at call time.
    QQuickItem *tab = m_ownerTab;
    QJSValue detail = engine->newObject();
    detail.setProperty(QStringLiteral("groupId"), m_groupId);
    detail.setProperty(QStringLiteral("tabId"), tab ? tab->property("tabId").toString() : QString());
    // The handler may remove the group, or its tab: the ribbon then hears nothing of it.
    const QPointer<RibbonGroupBase> self(this);
    const QPointer<QQuickItem> heldTab(tab);
    Q_EMIT launchRequested(detail);
    QObject *owner = Lifetime::held(self) && heldTab ? heldTab->property("owner").value<QObject *>() : nullptr;
    // The ribbon, a document with no native base, declares the signal for its host.
    if (owner)
        QMetaObject::invokeMethod(owner, "groupRequested", Q_ARG(QVariant, QVariant::fromValue(detail)));
}

// ---- Geometry and parts ----

void RibbonGroupBase::updateCommandHeight()
{
    qreal height = std::max(minimumCommandHeight, m_naturalCommandHeight);
    if (m_ownerTab)
        height = m_ownerTab->property("commandHeight").toReal();
    if (height == m_commandHeight)
        return;
    m_commandHeight = height;
    Q_EMIT commandHeightChanged();
    updateImplicitSize();
    placeParts();
}

void RibbonGroupBase::updateImplicitSize()
{
    if (!m_placing)
        return;
    const qreal row = m_commands ? m_commands->implicitWidth() : 0;
    const qreal title = m_titleText ? m_titleText->implicitWidth() : 0;
    const qreal footer = std::min(titleAllowance, title) + (m_launcherVisible ? 2 * launcherAllowance : 0);
    // A size the host wrote stays.
    const bool ownWidth = implicitWidth() == m_writtenWidth;
    const bool ownHeight = implicitHeight() == m_writtenHeight;
    if (ownWidth)
        m_writtenWidth = std::max(row, footer) + 2 * sideMargin;
    if (ownHeight)
        m_writtenHeight = m_commandHeight + footerHeight + 4;
    setImplicitSize(ownWidth ? m_writtenWidth : implicitWidth(), ownHeight ? m_writtenHeight : implicitHeight());
}

void RibbonGroupBase::placeParts()
{
    if (!m_placing)
        return;
    if (m_commands) {
        const qreal row = m_commands->implicitWidth();
        m_commands->setPosition(QPointF((width() - row) / 2, 4));
        m_commands->setSize(QSizeF(row, m_commandHeight));
    }
    if (m_footer)
        m_footer->setWidth(width() - 2 * sideMargin);
    if (m_titleText) {
        m_titleText->setX(m_launcherVisible ? launcherAllowance : 0);
        m_titleText->setWidth(width() - 2 * sideMargin - (m_launcherVisible ? 2 * launcherAllowance : 0));
    }
}

void RibbonGroupBase::applyTokens()
{
    if (!m_tokens)
        return;
    if (m_titleText) {
        m_titleText->setColor(m_tokens->tones[RibbonTokens::TitleText]);
        QFont font = m_titleText->font();
        if (!m_tokens->fontFamily.isEmpty())
            font.setFamily(m_tokens->fontFamily);
        font.setPixelSize(11);
        if (font != m_titleText->font() || font.resolveMask() != m_titleText->font().resolveMask())
            m_titleText->setFont(font);
    }
    if (m_separator)
        m_separator->setColor(m_tokens->tones[RibbonTokens::BorderHover]);
}

// The footer (the title, then the launcher once made) and the separator, after
// the declared command row so that they stack above it.
void RibbonGroupBase::makeParts()
{
    if (m_footer)
        return;
    QQuickItemPrivate *self = QQuickItemPrivate::get(this);

    m_footer = new QQuickItem(this);
    m_footer->setObjectName(QStringLiteral("ribbon-group-footer"));
    m_footer->setX(sideMargin);
    m_footer->setHeight(footerHeight);
    QQuickItemPrivate::get(m_footer)->anchors()->setBottom(self->bottom());

    auto *title = new QQuickText(m_footer);
    static_cast<QQmlParserStatus *>(title)->classBegin();
    title->setObjectName(QStringLiteral("ribbon-group-title"));
    title->setHAlign(QQuickText::AlignHCenter);
    title->setElideMode(QQuickText::ElideRight);
    title->setTextFormat(QQuickText::PlainText);
    title->setText(m_title);
    // The group's width reads the natural width at once: measured in the first
    // pass, not in a second one on that read.
    QQuickTextPrivate::get(title)->requireImplicitSize = true;
    // Laid out first in the width the command row gives, which is final unless
    // the title itself widens the group.
    const qreal launcher = m_launcherVisible ? 2 * launcherAllowance : 0;
    const qreal room = std::max(m_commands ? m_commands->implicitWidth() : 0, launcher) - launcher;
    if (room > 0)
        title->setWidth(room);
    m_titleText = title;
    applyTokens();
    QQuickItemPrivate::get(title)->anchors()->setVerticalCenter(QQuickItemPrivate::get(m_footer)->verticalCenter());
    static_cast<QQmlParserStatus *>(title)->componentComplete();
    connect(title, &QQuickItem::implicitWidthChanged, this, [this] {
        updateImplicitSize();
        placeParts();
    });

    m_separator = new QQuickRectangle(this);
    m_separator->setObjectName(QStringLiteral("ribbon-group-separator"));
    m_separator->setWidth(1);
    m_separator->setVisible(m_separatorVisible);
    QQuickAnchors *anchors = QQuickItemPrivate::get(m_separator)->anchors();
    anchors->setRight(self->right());
    anchors->setTop(self->top());
    anchors->setBottom(self->bottom());
    anchors->setTopMargin(6);
    anchors->setBottomMargin(4);
    applyTokens();
}

// Most groups never show a launcher: it is made the first time one shows, in
// the footer, from the part the document declares.
void RibbonGroupBase::makeLauncher()
{
    if (!m_launcherVisible || m_launcher || !m_launcherPart || !m_footer || !isComponentComplete())
        return;
    // In a ribbon still being made, every launcher is made once it is done, one
    // after another: made between the commands, each ran on cold caches.
    disconnect(m_pendingWatch);
    QQuickItem *pages = m_ownerTab ? m_ownerTab->parentItem() : nullptr;
    if (pages && pages->property("ribbonPending").toBool()) {
        m_pendingWatch = followMember(pages, "ribbonPending", this, "makeLauncher()");
        return;
    }
    QObject *made = m_launcherPart->beginCreate(m_launcherPart->creationContext());
    auto *launcher = qobject_cast<QQuickItem *>(made);
    if (!launcher) {
        delete made;
        return;
    }
    launcher->setParentItem(m_footer);
    launcher->setParent(m_footer);
    // Placed, shown, named and wired here rather than by bindings and a handler
    // in the part: at the footer's right edge, while the launcher shows, with
    // the launcher label as its tooltip.
    QQuickItemPrivate *footer = QQuickItemPrivate::get(m_footer);
    QQuickAnchors *anchors = QQuickItemPrivate::get(launcher)->anchors();
    anchors->setRight(footer->right());
    anchors->setVerticalCenter(footer->verticalCenter());
    launcher->setVisible(m_launcherVisible);
    launcher->setProperty("tooltip", launcherLabel());
    m_launcherPart->completeCreate();
    connect(this, &RibbonGroupBase::launcherVisibleChanged, launcher, [this] {
        m_launcher->setVisible(m_launcherVisible);
    });
    connect(this, &RibbonGroupBase::launcherLabelChanged, launcher, [this] {
        m_launcher->setProperty("tooltip", launcherLabel());
    });
    // By name, so that a group's own launch() still wins.
    if (auto *button = qobject_cast<QQuickAbstractButton *>(launcher))
        connect(button, &QQuickAbstractButton::clicked, this, [this] { QMetaObject::invokeMethod(this, "launch"); });
    m_launcher = launcher;
}

// ---- The walk to the tab and the separator rule ----

// Every item inspected on the way up is watched for a new parent; the tab's own
// parent is not inspected.
void RibbonGroupBase::follow()
{
    // A tree being torn down moves its items about: nothing to follow.
    if (ObjectGone::gone(this))
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_watch))
        disconnect(connection);
    m_watch.clear();
    QQuickItem *found = nullptr;
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (RibbonWalk::isDocumentType(item, "KyRibbonTab")) {
            found = item;
            break;
        }
        m_watch.append(connect(item, &QQuickItem::parentChanged, this, &RibbonGroupBase::follow));
    }
    if (found != m_ownerTab) {
        m_ownerTab = found;
        disconnect(m_tabHeightWatch);
        if (found) {
            const QMetaObject *meta = found->metaObject();
            const QMetaProperty height = meta->property(meta->indexOfProperty("commandHeight"));
            if (height.hasNotifySignal())
                m_tabHeightWatch = connect(found, height.notifySignal(), this,
                                           metaObject()->method(metaObject()->indexOfSlot("updateCommandHeight()")));
        }
        Q_EMIT ownerTabChanged();
        updateCommandHeight();
    }
    watchRow();
}

// The separator rule reads the tab's group row: its children, and whether each
// is shown. Only a direct child of that row can be the row's last group.
void RibbonGroupBase::watchRow()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_rowWatch))
        disconnect(connection);
    m_rowWatch.clear();
    m_row = nullptr;
    QQuickItem *row = parentItem();
    QQuickItem *content = row ? row->parentItem() : nullptr;
    QQuickItem *viewport = content ? content->parentItem() : nullptr;
    if (m_ownerTab && viewport && viewport->parentItem() == m_ownerTab
            && viewport->objectName() == QLatin1String("ribbon-group-viewport")) {
        m_row = row;
        m_rowWatch.append(connect(row, &QQuickItem::childrenChanged, this, &RibbonGroupBase::watchRow));
        const auto siblings = row->childItems();
        for (QQuickItem *sibling : siblings)
            m_rowWatch.append(connect(sibling, &QQuickItem::visibleChanged, this, &RibbonGroupBase::updateSeparatorRule));
    }
    updateSeparatorRule();
}

void RibbonGroupBase::updateSeparatorRule()
{
    if (m_separatorSet || ObjectGone::gone(this))
        return;
    bool last = false;
    if (m_row) {
        const auto siblings = m_row->childItems();
        for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
            if (isGroup(*it) && (*it)->isVisible()) {
                last = *it == this;
                break;
            }
        }
    }
    const bool visible = m_ownerTab && !last;
    if (visible == m_separatorVisible)
        return;
    m_separatorVisible = visible;
    if (m_separator)
        m_separator->setVisible(visible);
    Q_EMIT separatorVisibleChanged();
}
