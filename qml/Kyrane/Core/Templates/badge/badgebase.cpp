/*
 * Keeps a badge's text, mark and size in step with its properties. Each setter stores a changed
 * value, emits its signal and, where the geometry depends on it, reaches layout(), which sizes the
 * host and places the mark in one pass. componentComplete() finds the parts by object name and
 * connects them; until then layout() returns at once, so properties may arrive in any order during
 * creation. watchChildren() rebuilds the list of followed children, from which both the standalone
 * flag and the host's size are worked out.
 */
#include "badgebase.h"

#include "enginetable.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace {

// The count's side padding, from the foundation tokens, read once per engine.
class MarkPadding : public QObject
{
public:
    explicit MarkPadding(QQmlEngine *engine)
        : QObject(engine)
    {
        // The id is negative when the type is not registered; the default padding then stays.
        const int id = qmlTypeId("Kyrane.Core.Theme", 6, 0, "Foundation");
        QObject *foundation = id >= 0 ? engine->singletonInstance<QObject *>(id) : nullptr;
        bool ok = false;
        // Without a foundation, toReal() is not called and `ok` stays false, so the 0 is not taken
        // for a real padding. A missing or non-numeric property also leaves `ok` false.
        const qreal value = foundation ? foundation->property("spacing2xsmall").toReal(&ok) : 0;
        if (ok)
            padding = value;
    }

    qreal padding = 6;
};

qreal markPadding(QQmlEngine *engine)
{
    const MarkPadding *read = EngineTable::of<MarkPadding>(engine, [engine] { return new MarkPadding(engine); });
    return read ? read->padding : 6;
}

bool isLeft(const QString &position)
{
    // Any name not listed here counts as right, and in isTop() as bottom, so an unknown position
    // puts the mark at the bottom right.
    return position == QLatin1String("topLeft") || position == QLatin1String("bottomLeft");
}

bool isTop(const QString &position)
{
    return position == QLatin1String("topLeft") || position == QLatin1String("topRight");
}

} // namespace

BadgeBase::BadgeBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void BadgeBase::setValue(int value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
    // The text may stay the same: with an overflow count of 99, going from 100 to 150 keeps "99+"
    // and emits no displayValueChanged.
    updateDisplayValue();
}

void BadgeBase::setOverflowCount(int count)
{
    if (m_overflowCount == count)
        return;
    m_overflowCount = count;
    emit overflowCountChanged();
    updateDisplayValue();
}

void BadgeBase::setDot(bool dot)
{
    if (m_dot == dot)
        return;
    m_dot = dot;
    emit dotChanged();
    emit badgeSizeChanged();
    updateDisplayValue();
    layout();
}

void BadgeBase::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    emit hiddenChanged();
    layout();
}

void BadgeBase::setStandalone(bool standalone)
{
    // A written value holds; until then the badge follows its visual children.
    m_standaloneWritten = true;
    // Tested after the flag above is set, so writing the value already held, such as the default
    // true, also ends the automatic mode.
    if (m_standalone == standalone)
        return;
    m_standalone = standalone;
    emit standaloneChanged();
    layout();
}

void BadgeBase::setPosition(const QString &position)
{
    if (m_position == position)
        return;
    m_position = position;
    emit positionChanged();
    layout();
}

void BadgeBase::setSizeName(const QString &size)
{
    if (m_size == size)
        return;
    m_size = size;
    emit sizeChanged();
    const bool small = size == QLatin1String("small");
    // Every name but "small" has the same geometry, so going from "medium" to "large" emits
    // sizeChanged and lays out nothing.
    if (small != m_small) {
        m_small = small;
        emit badgeSizeChanged();
        layout();
    }
}

void BadgeBase::setVariant(const QString &variant)
{
    if (m_variant == variant)
        return;
    m_variant = variant;
    emit variantChanged();
}

qreal BadgeBase::badgeSize() const
{
    return m_dot ? (m_small ? 6 : 8) : (m_small ? 16 : 20);
}

qreal BadgeBase::offset() const
{
    // Half of badgeSize() in each case, which puts the centre of a square mark right on the host's
    // corner.
    return m_dot ? (m_small ? 3 : 4) : (m_small ? 8 : 10);
}

void BadgeBase::updateDisplayValue()
{
    QString text;
    if (!m_dot) {
        // An overflow count of 0 or less turns the cap off. With 99, a value of 99 shows "99" and
        // 100 shows "99+".
        text = m_overflowCount > 0 && m_value > m_overflowCount
                   ? QString::number(m_overflowCount) + QLatin1Char('+')
                   : QString::number(m_value);
    }
    if (text == m_displayValue)
        return;
    m_displayValue = text;
    emit displayValueChanged();
    layout();
}

void BadgeBase::componentComplete()
{
    // Must run first: it makes isComponentComplete() true, without which the layout() at the end
    // of watchChildren() would return early.
    QQuickItem::componentComplete();
    const auto kids = childItems();
    for (QQuickItem *kid : kids) {
        const QString name = kid->objectName();
        if (name == QLatin1String("badge-host"))
            m_host = kid;
        else if (name == QLatin1String("badge-mark"))
            m_mark = kid;
    }
    if (m_mark) {
        const auto parts = m_mark->childItems();
        for (QQuickItem *part : parts) {
            if (part->objectName() == QLatin1String("badge-count"))
                m_count = part;
        }
    }
    m_padding = markPadding(qmlEngine(this));
    if (m_count) {
        // The count's width follows its text, often after layout() has already run for the new
        // value, so the mark is fitted again when the size arrives.
        connect(m_count, &QQuickItem::widthChanged, this, &BadgeBase::layout);
        connect(m_count, &QQuickItem::heightChanged, this, &BadgeBase::layout);
    }
    if (m_host)
        connect(m_host, &QQuickItem::childrenChanged, this, &BadgeBase::watchChildren);
    watchChildren();
}

// Follows each visual child's box; a Timer or other plain object in the content is no child.
void BadgeBase::watchChildren()
{
    // Children that stay in the host are connected again below; without this they would call
    // layout() twice for one change. Destroyed ones read as null here.
    for (const QPointer<QQuickItem> &kid : std::as_const(m_watched)) {
        if (kid)
            disconnect(kid, nullptr, this, nullptr);
    }
    m_watched.clear();
    if (m_host) {
        const auto kids = m_host->childItems();
        for (QQuickItem *kid : kids) {
            m_watched.append(kid);
            connect(kid, &QQuickItem::xChanged, this, &BadgeBase::layout);
            connect(kid, &QQuickItem::yChanged, this, &BadgeBase::layout);
            connect(kid, &QQuickItem::widthChanged, this, &BadgeBase::layout);
            connect(kid, &QQuickItem::heightChanged, this, &BadgeBase::layout);
        }
    }
    updateStandalone();
    layout();
}

void BadgeBase::updateStandalone()
{
    if (m_standaloneWritten)
        return;
    // No host, or a host without visual children, means the badge stands alone. The caller lays
    // out afterwards, so this only sets the flag.
    const bool standalone = m_watched.isEmpty();
    if (standalone == m_standalone)
        return;
    m_standalone = standalone;
    emit standaloneChanged();
}

void BadgeBase::layout()
{
    if (!isComponentComplete() || !m_host || !m_mark)
        return;

    // The host is as large as the union of its children's boxes.
    qreal left = 0, right = 0, top = 0, bottom = 0;
    // Starting from the first child rather than from 0 keeps empty space out: one child at x 10
    // and 30 wide gives a host width of 30, not 40.
    bool first = true;
    for (const QPointer<QQuickItem> &kid : std::as_const(m_watched)) {
        if (!kid)
            continue;
        const qreal x = kid->x(), y = kid->y();
        left = first ? x : qMin(left, x);
        right = first ? x + kid->width() : qMax(right, x + kid->width());
        top = first ? y : qMin(top, y);
        bottom = first ? y + kid->height() : qMax(bottom, y + kid->height());
        first = false;
    }
    const qreal hostWidth = right - left;
    const qreal hostHeight = bottom - top;
    m_host->setSize(QSizeF(hostWidth, hostHeight));
    m_host->setVisible(!m_standalone);

    const qreal side = badgeSize();
    qreal width = side;
    // A single character stays in a round mark. With a side of 20 and padding 6, "5" at 8 wide
    // gives 20, while "12" at 16 wide gives 16 + 12 = 28.
    if (!m_dot && m_count)
        width = qMax(side, m_count->width() + (m_displayValue.size() >= 2 ? 2 * m_padding : 0));
    m_mark->setSize(QSizeF(width, side));
    m_mark->setProperty("radius", side / 2);
    m_mark->setVisible(!m_hidden);
    if (m_standalone) {
        m_mark->setPosition(QPointF(0, 0));
    } else {
        const qreal gap = offset();
        // For topRight on a 40 wide host, a 28 wide mark and a gap of 10 give x = 40 + 10 - 28 =
        // 22. The right edge stays 10 past the host and longer texts grow to the left.
        m_mark->setPosition(QPointF(isLeft(m_position) ? -gap : hostWidth + gap - width,
                                    isTop(m_position) ? -gap : hostHeight + gap - side));
    }
    if (m_count) {
        m_count->setVisible(!m_dot);
        m_count->setPosition(QPointF((width - m_count->width()) / 2, (side - m_count->height()) / 2));
    }

    // A caller's implicit size wins: write only what still holds our last value.
    const QSizeF wanted = m_standalone ? QSizeF(width, side) : QSizeF(hostWidth, hostHeight);
    // Once a caller sets 50 where 20 was written, the two differ and this side is left alone. The
    // new value is stored before the setter runs, so that a handler leading back here does not
    // mistake it for a caller's.
    if (implicitWidth() == m_implicit.width()) {
        m_implicit.setWidth(wanted.width());
        setImplicitWidth(wanted.width());
    }
    if (implicitHeight() == m_implicit.height()) {
        m_implicit.setHeight(wanted.height());
        setImplicitHeight(wanted.height());
    }
}
