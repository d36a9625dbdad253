#pragma once

#include <QAccessible>

class QQuickItem;
class QQuickItemPrivate;

// Engine internal: an item's private part that answers an assistive
// technology's question for its role itself, while no accessible object was
// made for it. Qt's public path is that object (Accessible.role), which costs
// an icon more than the rest of it: bench_icon under callgrind, 25% more
// instructions for 1,000 icons. A subclass of Qt's private item data, so its
// layout is Qt 6.4.2's, which the build checks.
namespace ItemRole {

// The private part for a new item whose role `role(item)` gives: pass it to
// QQuickItem's constructor that takes one.
QQuickItemPrivate &make(QAccessible::Role (*role)(const QQuickItem *item));

} // namespace ItemRole
