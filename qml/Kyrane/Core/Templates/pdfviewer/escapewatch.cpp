/*
 * Turns a plain Escape press that reaches the content item of the target's window into
 * escapePressed; a change of target, of its window or of the active flag goes through rewatch,
 * which moves the event filter.
 */
#include "escapewatch.h"

#include <QKeyEvent>
#include <QQuickWindow>

EscapeWatch::EscapeWatch(QObject *parent)
    : QObject(parent)
{
}

EscapeWatch::~EscapeWatch()
{
    if (m_root)
        m_root->removeEventFilter(this);
}

void EscapeWatch::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_windowConnection)
        disconnect(m_windowConnection);
    m_target = target;
    if (target)
        m_windowConnection = connect(target, &QQuickItem::windowChanged, this, &EscapeWatch::rewatch);
    rewatch();
    emit targetChanged();
}

void EscapeWatch::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    rewatch();
    emit activeChanged();
}

// Only an active watch has a filter on the window: an idle viewer costs the window nothing.
void EscapeWatch::rewatch()
{
    // Null while inactive, without a target or while the target is in no window: the old filter
    // then comes off and none is installed.
    QQuickWindow *window = m_active && m_target ? m_target->window() : nullptr;
    QQuickItem *root = window ? window->contentItem() : nullptr;
    if (root == m_root)
        return;
    if (m_root)
        m_root->removeEventFilter(this);
    m_root = root;
    if (root)
        root->installEventFilter(this);
}

bool EscapeWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_root && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out, so Escape carrying it still counts, while Shift+Escape
        // passes on unaccepted.
        if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            key->accept();
            emit escapePressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
