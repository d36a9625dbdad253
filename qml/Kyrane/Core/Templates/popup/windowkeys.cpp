#include "windowkeys.h"

#include "layerfocus.h"
#include "popupdriver.h"
#include "popupgeometry.h"
#include "popupkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QtCore/private/qobject_p.h>
#include <QtQml/qqml.h>
#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickflickable_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

#include <algorithm>

namespace {

const QQuickItemPrivate::ChangeTypes focusTypes
        = QQuickItemPrivate::Visibility | QQuickItemPrivate::Enabled | QQuickItemPrivate::Destroyed;

// The window's overlay if it has one; asking Qt for it would make one.
QQuickItem *overlayOf(const QQuickWindow *window)
{
    return window ? window->property("_q_QQuickOverlay").value<QQuickItem *>() : nullptr;
}

// The surfaces that have started to close, in every window: few, and mostly none.
QList<QPointer<QQuickItem>> &closingSurfaces()
{
    static QList<QPointer<QQuickItem>> surfaces;
    return surfaces;
}

// The child of the overlay that holds `item`, or null for an item of the
// window's own content.
QQuickItem *surfaceHolding(QQuickItem *item, const QQuickItem *overlay)
{
    for (QQuickItem *it = item; it && overlay; it = it->parentItem()) {
        if (it->parentItem() == overlay)
            return it;
    }
    return nullptr;
}

bool tabStop(const QQuickItem *item)
{
    return item->activeFocusOnTab() && WindowKeys::seen(item);
}

// The first Tab stop of `item`'s branch in chain order (the item, then its
// children in order), or the last one; a hidden or disabled item closes its
// branch, as it does in Qt's own chain.
QQuickItem *stopIn(QQuickItem *item, bool first, const QQuickItem *skip)
{
    if (item == skip || !item->isVisible() || !item->isEnabled())
        return nullptr;
    if (first && tabStop(item))
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QQuickItem *child = children.at(first ? i : children.size() - 1 - i);
        if (QQuickItem *found = stopIn(child, first, skip))
            return found;
    }
    return !first && tabStop(item) ? item : nullptr;
}

// Whether `item` is declared by a document of the library: its containers
// move what they clip into view themselves (a list that scrolls, a branch
// that unfolds), where a host's container is the host's choice.
bool ours(const QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    if (!context)
        return false;
    const QUrl url = context->baseUrl();
    return url.scheme() == QLatin1String("qrc") && url.path().startsWith(QLatin1String("/qt/qml/Kyrane/"));
}

// An item the keyboard focuses inside a scrolling area of the library's own
// (a strip of tab headers, a list) is scrolled into view; a host's own
// scrolling and clipping containers are the host's to move.
void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *it = item->parentItem(); it; it = it->parentItem()) {
        auto *view = qobject_cast<QQuickFlickable *>(it);
        if (!view || !ours(view))
            continue;
        const QRectF r = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        const auto shift = [](qreal low, qreal high, qreal size) {
            return high > size ? std::min(high - size, low) : low < 0 ? low : 0;
        };
        const qreal dx = shift(r.left(), r.right(), view->width());
        const qreal dy = shift(r.top(), r.bottom(), view->height());
        if (dx != 0)
            view->setContentX(std::clamp(view->contentX() + dx, view->originX(),
                                         view->originX() + std::max<qreal>(0, view->contentWidth() - view->width())));
        if (dy != 0)
            view->setContentY(std::clamp(view->contentY() + dy, view->originY(),
                                         view->originY() + std::max<qreal>(0, view->contentHeight() - view->height())));
    }
}

// Whether `above` draws over `below` among the overlay's children.
bool drawnAbove(const QQuickItem *above, const QQuickItem *below, const QList<QQuickItem *> &order)
{
    if (!below)
        return true;
    if (above->z() != below->z())
        return above->z() > below->z();
    return order.indexOf(above) > order.indexOf(below);
}

// The overlay's shown children in drawing order, topmost first: the higher z,
// and for the same z the later child.
QList<QQuickItem *> drawnTopFirst(QQuickWindow *window)
{
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    if (!overlay)
        return {};
    QList<QQuickItem *> items = overlay->childItems();
    items.removeIf([](const QQuickItem *item) { return !item->isVisible(); });
    std::stable_sort(items.begin(), items.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    std::reverse(items.begin(), items.end());
    return items;
}

bool within(const QQuickItem *item, const QQuickItem *container)
{
    return item && container && (item == container || container->isAncestorOf(item));
}

} // namespace

WindowKeys::WindowKeys(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
    // The controls' overlay filters the window's presses once it exists, and
    // the filter installed last runs first: made first, it leaves the presses
    // on the overlay's surfaces to this router.
    m_overlay = QQuickOverlay::overlay(window);
    window->installEventFilter(this);
    connect(window, &QQuickWindow::activeFocusItemChanged, this, &WindowKeys::focusMoved);
    watchFocus(window->activeFocusItem());
    if (m_overlay)
        QQuickItemPrivate::get(m_overlay)->addItemChangeListener(this, QQuickItemPrivate::Children);
}

WindowKeys::~WindowKeys()
{
    watchFocus(nullptr);
    if (m_overlay)
        QQuickItemPrivate::get(m_overlay)->removeItemChangeListener(this, QQuickItemPrivate::Children);
}

// A popup of the host's or of Qt's (a file dialog) that opens while a layer's
// sheet shows draws above that sheet, as the library's own popups do: under
// it, the sheet's mask would hide it and take its presses.
void WindowKeys::itemChildAdded(QQuickItem *parent, QQuickItem *child)
{
    QQuickPopup *popup = parent == m_overlay && windowAlive() ? PopupKeys::popupOf(child) : nullptr;
    if (!popup || PopupDriver::returnerOf(popup))
        return;
    const QQuickItem *sheet = topHolder();
    if (sheet && popup->z() <= sheet->z())
        popup->setZ(sheet->z() + 0.5);
}

// Every window of the application gets its router as it first takes the
// keyboard: the rule holds for a window that opens no surface too.
// A document loaded asynchronously opens the library on the type loader's
// thread: the router is made on the application's, where its window lives.
static void routeFocusWindows()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [app] {
        QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [](QWindow *window) {
            WindowKeys::of(qobject_cast<QQuickWindow *>(window));
        });
        WindowKeys::of(qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow()));
    });
}
Q_COREAPP_STARTUP_FUNCTION(routeFocusWindows)

WindowKeys *WindowKeys::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (WindowKeys *keys = find(window))
        return keys;
    return new WindowKeys(window);
}

WindowKeys *WindowKeys::find(const QQuickWindow *window)
{
    return window ? window->findChild<WindowKeys *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

KeySurface *WindowKeys::surfaceOf(const QQuickItem *item) const
{
    for (KeySurface *surface : m_surfaces) {
        if (surface->item() == item)
            return surface;
    }
    return nullptr;
}

bool WindowKeys::escape()
{
    const QQuickItem *focus = m_window->activeFocusItem();
    const QList<QQuickItem *> items = drawnTopFirst(m_window);
    for (QQuickItem *item : items) {
        if (KeySurface *surface = surfaceOf(item)) {
            if (!surface->hearsEscape())
                continue;
            if (surface->holdsKeyboard() && !within(focus, item))
                return false;
            emit surface->escapePressed();
            return true;
        }
        if (PopupKeys::escapeOn(item) == PopupKeys::Escape::Closed)
            return true;
    }
    return false;
}

QQuickItem *WindowKeys::topHolder() const
{
    const QList<QQuickItem *> items = drawnTopFirst(m_window);
    for (QQuickItem *item : items) {
        const KeySurface *surface = surfaceOf(item);
        if (surface && surface->holdsKeyboard())
            return item;
    }
    return nullptr;
}

bool WindowKeys::surfaceMoving() const
{
    for (const KeySurface *surface : m_surfaces) {
        if (surface->property("moving").toBool())
            return true;
    }
    return false;
}

bool WindowKeys::coversWindow(const QQuickItem *item)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    return overlay && item->parentItem() == overlay && item->isVisible()
            && QRectF(item->position(), item->size()).contains(QRectF(QPointF(), overlay->size()));
}

QQuickItem *WindowKeys::focusedCover() const
{
    const QList<QQuickItem *> items = drawnTopFirst(m_window);
    for (QQuickItem *item : items) {
        const KeySurface *surface = surfaceOf(item);
        if (surface && !surface->holdsKeyboard() && coversWindow(item))
            return PopupKeys::opensFrom(m_window->activeFocusItem(), item) ? item : nullptr;
    }
    return nullptr;
}

bool WindowKeys::deliver(QKeyEvent *key)
{
    const QPointer<WindowKeys> self(this);
    m_delivering = true;
    key->setAccepted(false);
    static_cast<QObject *>(m_window)->event(key);
    if (!self)
        return false;
    m_delivering = false;
    return true;
}

WindowKeys::Sight WindowKeys::sight(const QQuickItem *item, QQuickItem **cover)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return Sight::Hidden;
    QQuickWindow *window = item->window();
    if (!window || !window->isVisible())
        return Sight::Hidden;
    const QQuickItem *overlay = overlayOf(window);
    const QList<QPointer<QQuickItem>> &closing = closingSurfaces();
    // The window's own edge cuts nothing: a field the page runs past keeps
    // its keys, as it does in every Qt window; a container that clips does.
    QRectF area;
    bool bounded = false;
    QQuickItem *surface = nullptr;
    bool clipped = false;
    for (const QQuickItem *holder = item; holder; holder = holder->parentItem()) {
        if (overlay && holder->parentItem() == overlay)
            surface = const_cast<QQuickItem *>(holder);
        if (!closing.isEmpty() && closing.contains(holder))
            return Sight::Closing;
        // A view that scrolls brings what it clips back as a key moves in it.
        if (holder != item && holder->clip() && !clipped && !ours(holder) && !qobject_cast<const QQuickFlickable *>(holder)) {
            const QRectF shown = holder->mapRectToScene(holder->clipRect());
            area = bounded ? area & shown : shown;
            bounded = true;
            clipped = area.isEmpty();
        }
    }
    if (surface && PopupKeys::closing(surface))
        return Sight::Closing;
    if (bounded) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (clipped || r.right() < area.left() || r.left() > area.right() || r.bottom() < area.top() || r.top() > area.bottom())
            return Sight::Clipped;
    }
    const WindowKeys *keys = overlay ? find(window) : nullptr;
    if (!keys || keys->m_surfaces.isEmpty())
        return Sight::Seen;
    const QList<QQuickItem *> order = overlay->childItems();
    for (QQuickItem *child : order) {
        if (child == surface || !child->isVisible() || !drawnAbove(child, surface, order))
            continue;
        const KeySurface *registered = keys->surfaceOf(child);
        if (!registered || !registered->covers() || !coversWindow(child)
            || PopupKeys::opensFrom(const_cast<QQuickItem *>(item), child))
            continue;
        if (cover)
            *cover = child;
        return Sight::Covered;
    }
    return Sight::Seen;
}

void WindowKeys::setClosing(QQuickItem *surface, bool closing)
{
    QList<QPointer<QQuickItem>> &surfaces = closingSurfaces();
    surfaces.removeIf([surface](const QPointer<QQuickItem> &item) { return !item || item == surface; });
    if (closing && surface)
        surfaces.append(surface);
}

QQuickItem *WindowKeys::successor(QQuickItem *lost) const
{
    const QQuickItem *overlay = overlayOf(m_window);
    const QQuickItem *content = m_window->contentItem();
    QQuickItem *child = lost;
    for (QQuickItem *around = lost->parentItem(); around; child = around, around = around->parentItem()) {
        const QList<QQuickItem *> children = around->childItems();
        const qsizetype at = children.indexOf(child);
        // The overlay's surfaces are no part of the content's chain.
        for (qsizetype i = at + 1; i < children.size(); ++i) {
            if (QQuickItem *found = stopIn(children.at(i), true, overlay))
                return found;
        }
        for (qsizetype i = at - 1; i >= 0; --i) {
            if (QQuickItem *found = stopIn(children.at(i), false, overlay))
                return found;
        }
        if (around == content || around == overlay)
            return nullptr;
        if (tabStop(around))
            return around;
        if (overlay && around->parentItem() == overlay)
            return surfaceFallback(around);
    }
    return nullptr;
}

// A surface with nothing left to focus gives the focus back to where it came
// from into the surface; a registered surface (a layer's sheet, the
// full-screen frame) keeps it itself, so its keys still work.
QQuickItem *WindowKeys::surfaceFallback(QQuickItem *surface) const
{
    for (const auto &[entered, from] : m_entries) {
        if (entered == surface && from && from->window() == m_window && seen(from))
            return from;
    }
    return surfaceOf(surface) && seen(surface) ? surface : nullptr;
}

bool WindowKeys::handOn(QQuickItem *lost)
{
    QQuickItem *target = lost ? successor(lost) : nullptr;
    if (!target)
        return false;
    // A scope around the item takes the focus itself only once the item it
    // holds lets go; else the scope hands it straight back to that item.
    if (target->isAncestorOf(lost)) {
        QQuickItem *holder = nullptr;
        for (QQuickItem *it = lost; it && it != target; it = it->parentItem()) {
            if (it->hasFocus())
                holder = it;
        }
        if (holder)
            holder->setFocus(false);
    }
    target->forceActiveFocus(PopupKeys::returnReason(m_window));
    return true;
}

void WindowKeys::watchFocus(QQuickItem *item)
{
    if (m_focus)
        QQuickItemPrivate::get(m_focus)->removeItemChangeListener(this, focusTypes);
    m_focus = item;
    if (item)
        QQuickItemPrivate::get(item)->addItemChangeListener(this, focusTypes);
}

void WindowKeys::focusMoved()
{
    if (!windowAlive())
        return;
    QQuickItem *now = m_window->activeFocusItem();
    QQuickItem *before = m_focus;
    if (now == before)
        return;
    watchFocus(now);
    if (!before)
        return;
    // Qt hands the focus of an item that turns disabled to the focus scope
    // around it (a component that moves it there itself has had its say).
    if (now && !before->isEnabled() && now->isAncestorOf(before)) {
        QQuickItem *scope = before->parentItem();
        while (scope && !scope->isFocusScope() && scope->parentItem())
            scope = scope->parentItem();
        if (scope == now)
            owe(before);
    }
    const QQuickItem *overlay = overlayOf(m_window);
    QQuickItem *into = now ? surfaceHolding(now, overlay) : nullptr;
    if (!into || into == surfaceHolding(before, overlay))
        return;
    m_entries.removeIf([into](const auto &entry) { return !entry.first || entry.first == into || !entry.first->isVisible(); });
    m_entries.append(qMakePair(QPointer<QQuickItem>(into), QPointer<QQuickItem>(before)));
}

// The window's items go after the window itself when it is deleted: their
// changes then come to a router whose window is only a QObject any more.
bool WindowKeys::windowAlive() const
{
    return !QObjectPrivate::get(m_window)->wasDeleted;
}

void WindowKeys::itemVisibilityChanged(QQuickItem *item)
{
    if (!windowAlive())
        return;
    if (item == m_focus && !item->isVisible())
        owe(item);
}

void WindowKeys::itemEnabledChanged(QQuickItem *item)
{
    if (!windowAlive())
        return;
    if (item == m_focus && !item->isEnabled())
        owe(item);
}

void WindowKeys::itemDestroyed(QQuickItem *item)
{
    if (item == m_focus)
        m_focus = nullptr;
}

// After the turn: an item hides or disables itself among other changes of the
// same step (its neighbours' Tab stops, the part that replaces it), and the
// focus goes to where the step leaves it.
void WindowKeys::owe(QQuickItem *lost)
{
    m_owed = lost;
    m_owedAt = m_window->activeFocusItem();
    if (std::exchange(m_repairQueued, true))
        return;
    QMetaObject::invokeMethod(this, &WindowKeys::repair, Qt::QueuedConnection);
}

void WindowKeys::repair()
{
    m_repairQueued = false;
    if (!windowAlive())
        return;
    QQuickItem *lost = std::exchange(m_owed, nullptr);
    if (!lost || lost->window() != m_window)
        return;
    // Only while the focus stays where it fell (on the item, or on the scope
    // Qt dropped it to): a component that moved it meanwhile to an item the
    // user sees had its say; one that moved it to a part it hides with the
    // item (a field's own scope) did not.
    QQuickItem *now = m_window->activeFocusItem();
    if (now != std::exchange(m_owedAt, nullptr) && (!now || seen(now)))
        return;
    const Sight where = sight(lost);
    if (where == Sight::Seen || where == Sight::Closing)
        return;
    handOn(lost);
}

bool WindowKeys::keyMayPass(QKeyEvent *key)
{
    QQuickItem *focus = m_window->activeFocusItem();
    QQuickItem *cover = nullptr;
    const Sight where = sight(focus, &cover);
    if (where == Sight::Seen)
        return true;
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    switch (where) {
    case Sight::Clipped:
        // A stop a host's container clips is still a stop: Tab moves on from it.
        return tab;
    case Sight::Hidden:
        if (key->type() == QEvent::KeyPress && focus) {
            m_owed = focus;
            m_owedAt = focus;
            repair();
        }
        return false;
    case Sight::Covered:
        // Escape is the surfaces' before it is the item's: the one drawn on
        // top hears it, wherever the focus rests.
        if (key->key() == Qt::Key_Escape) {
            if (key->type() == QEvent::KeyPress)
                escape();
            return false;
        }
        if (key->type() == QEvent::KeyPress && cover)
            LayerFocus::focusFirst(cover);
        return false;
    default:
        return false;
    }
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_keyLast = true;
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_delivering)
            return false;
        if (!keyMayPass(key)) {
            key->accept();
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            QPointer<QQuickItem> cover = focusedCover();
            if (!cover) {
                // Where Tab lands, once its item and the views around it have
                // moved, a scrolling area of the library's shows it.
                QQuickItem *before = m_window->activeFocusItem();
                if (deliver(key)) {
                    QQuickItem *now = m_window->activeFocusItem();
                    if (now && now != before)
                        scrollIntoView(now);
                }
                return true;
            }
            // The focused item moves the focus first; the walk brings it back
            // into the cover when it went under it.
            if (deliver(key) && cover && !PopupKeys::opensFrom(m_window->activeFocusItem(), cover)) {
                const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                LayerFocus::moveWithin(cover, cover, forward);
            }
            return true;
        }
        if (key->key() != Qt::Key_Escape)
            return false;
        // The focused item and its parents see the key first: an open list or
        // a field that uses Escape keeps it.
        if (deliver(key) && !key->isAccepted())
            key->setAccepted(escape());
        return true;
    }
    case QEvent::KeyRelease:
        if (m_delivering || keyMayPass(static_cast<QKeyEvent *>(event)))
            return false;
        event->accept();
        return true;
    case QEvent::ShortcutOverride:
        m_keyLast = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_keyLast = false;
        return pointerEvent(static_cast<QPointerEvent *>(event));
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return pointerEvent(static_cast<QPointerEvent *>(event));
    case QEvent::Wheel: {
        // Only while a surface closes: the wheel goes by undisturbed otherwise.
        if (m_delivering || closingSurfaces().isEmpty())
            return false;
        QQuickItem *under = surfaceAt(static_cast<QWheelEvent *>(event)->scenePosition());
        if (!under || sight(under) != Sight::Closing)
            return false;
        event->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}

// A press on a surface of the overlay goes to that surface alone: Qt hands a
// press that no item grabs, or one taken by a handler that only watches (a
// TapHandler's passive grab), on to the handlers of every item under it, the
// window's content behind a popup included. A press on a surface that has
// started to close goes nowhere, and its release with it.
bool WindowKeys::pointerEvent(QPointerEvent *event)
{
    if (m_delivering || event->pointCount() == 0)
        return false;
    const bool begins = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    const bool ends = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd
            || event->type() == QEvent::TouchCancel;
    if (begins) {
        m_pressSurface = surfaceAt(event->point(0).scenePosition());
        m_pressSwallowed = m_pressSurface && sight(m_pressSurface) == Sight::Closing;
    }
    QPointer<QQuickItem> surface = m_pressSurface;
    const bool swallowed = m_pressSwallowed;
    // A mouse release ends the press only once no button is held.
    if (ends && (event->type() != QEvent::MouseButtonRelease
                 || static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)) {
        m_pressSurface = nullptr;
        m_pressSwallowed = false;
    }
    if (swallowed) {
        event->accept();
        return true;
    }
    // Only the press picks its targets under the point: its release goes to
    // what the press reached (a surface may close as the release acts, and Qt
    // reads its root's window after a release).
    if (ends || !surface || !surface->isVisible() || surface->window() != m_window
        || surface->parentItem() != overlayOf(m_window))
        return false;
    deliverWithin(surface, event);
    return true;
}

QQuickItem *WindowKeys::surfaceAt(const QPointF &at) const
{
    QQuickItem *overlay = overlayOf(m_window);
    if (!overlay || !overlay->isVisible())
        return nullptr;
    const QList<QQuickItem *> items = drawnTopFirst(m_window);
    for (QQuickItem *item : items) {
        const bool popup = item->inherits("QQuickPopupItem");
        const KeySurface *registered = popup ? nullptr : surfaceOf(item);
        if (!popup && !registered && !closingSurfaces().contains(item))
            continue;
        if (!item->contains(item->mapFromScene(at)))
            continue;
        if (popup || !registered || !registered->holdsKeyboard())
            return item;
        // A sheet takes no input itself: a press lands on it where one of
        // its items is (its mask, its panel), and passes it by elsewhere.
        const QList<QQuickItem *> children = item->childItems();
        const bool onItem = std::any_of(children.begin(), children.end(), [&](QQuickItem *child) {
            return child->isVisible() && child->contains(child->mapFromScene(at));
        });
        if (onItem)
            return item;
    }
    return nullptr;
}

// Qt's delivery hit-tests from its root item: the press goes through Qt's own
// steps (grabs, filters of the surface's parents, the overlay's closing of
// the popups under it) with the surface as that root, so nothing behind it
// is a target.
bool WindowKeys::deliverWithin(QQuickItem *surface, QEvent *event)
{
    QQuickDeliveryAgentPrivate *agent = QQuickWindowPrivate::get(m_window)->deliveryAgentPrivate();
    if (!agent)
        return false;
    const QPointer<WindowKeys> self(this);
    QQuickItem *root = std::exchange(agent->rootItem, surface);
    // Qt moves the active focus only while its root item has the focus: the
    // surface stands in with the window root's, so a press that focuses an
    // item of the surface leaves the focus chain whole.
    QPointer<QQuickItem> standIn(surface);
    const bool surfaceFocus = QQuickItemPrivate::get(surface)->focus;
    QQuickItemPrivate::get(surface)->focus = QQuickItemPrivate::get(root)->focus;
    m_delivering = true;
    static_cast<QObject *>(m_window)->event(event);
    if (standIn)
        QQuickItemPrivate::get(standIn)->focus = surfaceFocus;
    if (!self)
        return false;
    agent->rootItem = root;
    m_delivering = false;
    return true;
}

KeySurface::KeySurface(QObject *parent)
    : QObject(parent)
{
}

KeySurface::~KeySurface()
{
    if (m_keys)
        m_keys->m_surfaces.removeOne(this);
}

void KeySurface::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    if (m_windowConnection)
        disconnect(m_windowConnection);
    for (const QMetaObject::Connection &connection : std::as_const(m_itemConnections))
        disconnect(connection);
    m_itemConnections.clear();
    if (m_raised && m_item)
        m_item->setZ(m_ownZ);
    m_raised = false;
    m_item = item;
    if (item) {
        m_windowConnection = connect(item, &QQuickItem::windowChanged, this, &KeySurface::rewatch);
        m_itemConnections = {
            connect(item, &QQuickItem::visibleChanged, this, &KeySurface::follow),
            connect(item, &QQuickItem::parentChanged, this, &KeySurface::follow),
        };
    }
    rewatch();
    emit itemChanged();
}

void KeySurface::setHoldsKeyboard(bool holds)
{
    if (m_holdsKeyboard == holds)
        return;
    m_holdsKeyboard = holds;
    emit holdsKeyboardChanged();
}

void KeySurface::rewatch()
{
    WindowKeys *keys = m_item ? WindowKeys::of(m_item->window()) : nullptr;
    if (keys != m_keys) {
        if (m_keys)
            m_keys->m_surfaces.removeOne(this);
        m_keys = keys;
        if (keys)
            keys->m_surfaces.append(this);
    }
    follow();
}

void KeySurface::setOrigin(QQuickItem *origin)
{
    if (m_origin == origin)
        return;
    disconnect(m_originConnection);
    m_origin = origin;
    if (origin)
        m_originConnection = connect(origin, &QQuickItem::visibleChanged, this, &KeySurface::originVisibility);
    follow();
    emit originChanged();
}

bool KeySurface::drawnOver() const
{
    QQuickWindow *window = m_item ? m_item->window() : nullptr;
    QQuickOverlay *overlay = window ? QQuickOverlay::overlay(window) : nullptr;
    return overlay && m_item->parentItem() == overlay && m_item->isVisible();
}

void KeySurface::originGone()
{
    if (drawnOver())
        emit originHidden();
}

void KeySurface::originVisibility()
{
    if (m_origin && !m_origin->isVisible())
        originGone();
    follow();
}

// While the item shows in the overlay for an origin on a layer sheet, it draws
// at least just above that sheet, as a popup opened there does: under it, the
// sheet's mask would hide it and take its presses.
void KeySurface::follow()
{
    QQuickItem *sheet = m_origin && drawnOver() ? PopupGeometry::hostSheet(m_origin, m_item->parentItem()) : nullptr;
    if (sheet != m_sheet) {
        disconnect(m_sheetZ);
        m_sheetZ = {};
        m_sheet = sheet;
        if (sheet)
            m_sheetZ = connect(sheet, &QQuickItem::zChanged, this, &KeySurface::follow);
    }
    if (!m_item)
        return;
    if (m_raised && (!sheet || m_ownZ > sheet->z())) {
        m_raised = false;
        m_item->setZ(m_ownZ);
    }
    if (sheet && !m_raised && m_item->z() <= sheet->z()) {
        m_raised = true;
        m_ownZ = m_item->z();
    }
    if (m_raised)
        m_item->setZ(sheet->z() + 0.5);
}
