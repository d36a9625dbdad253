/*
 * Supplies the chevron's image source from the icon registry and draws it tinted at the asked
 * size. One SelectGlyph per engine holds the source: it starts from the registry if that is
 * already made, otherwise from the built-in icon until a zero timer or a chevron's polish finds
 * the registry. Each SelectChevron passes source, size and colour to its IconPicture through
 * show(), which runs on completion, on a property change and on the glyph's changed().
 */
#include "selectchevron.h"

#include "enginetable.h"
#include "followmember.h"
#include "iconbase.h"
#include "themesingleton.h"

#include <QQmlEngine>
#include <QTimer>

SelectGlyph *SelectGlyph::of(QQmlEngine *engine)
{
    return EngineTable::of<SelectGlyph>(engine, [engine] { return new SelectGlyph(engine); });
}

SelectGlyph::SelectGlyph(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
    if (followMade())
        return;
    m_source = builtinIconSource(QStringLiteral("select/angle-down"));
    QTimer::singleShot(0, this, &SelectGlyph::makeRegistry);
}

bool SelectGlyph::followMade()
{
    if (!m_icons) {
        if (QObject *icons = madeThemeSingleton(m_engine, "Icons"))
            follow(icons);
    }
    return m_icons;
}

void SelectGlyph::makeRegistry()
{
    // A chevron's polish may have followed the registry before the timer fired, so it is not
    // followed twice.
    if (!m_icons)
        follow(themeSingleton(m_engine, "Icons"));
}

void SelectGlyph::follow(QObject *icons)
{
    m_icons = icons;
    followMember(m_icons, "selectAngleDown", this, "read()");
    read();
}

void SelectGlyph::read()
{
    const QUrl source = m_icons ? m_icons->property("selectAngleDown").toUrl() : QUrl();
    // Silent when the registry names the source already in use, which spares the chevrons a redraw
    // when they move off the built-in icon.
    if (source == m_source)
        return;
    m_source = source;
    emit changed();
}

SelectChevron::SelectChevron(QQuickItem *parent)
    : QQuickItem(parent)
    , m_picture(new IconPicture(this))
{
    m_picture->setObjectName(QStringLiteral("chevron-image"));
    // The picture must exist by now: setting the implicit size can call geometryChange(), which
    // resizes it.
    setImplicitSize(m_pixelSize, m_pixelSize);
}

void SelectChevron::setPixelSize(int value)
{
    if (m_pixelSize == value)
        return;
    m_pixelSize = value;
    setImplicitSize(value, value);
    show();
    emit pixelSizeChanged();
}

void SelectChevron::setColor(const QColor &value)
{
    if (m_color == value)
        return;
    m_color = value;
    show();
    emit colorChanged();
}

// The registry's glyph, followed when a pack changes it.
void SelectChevron::componentComplete()
{
    QQuickItem::componentComplete();
    m_glyph = SelectGlyph::of(qmlEngine(this));
    if (m_glyph)
        connect(m_glyph, &SelectGlyph::changed, this, &SelectChevron::show);
    show();
    // Shown before the registry is made: a host that makes it and picks a pack
    // in the same turn has its glyph drawn from the first frame.
    if (m_glyph && !m_glyph->followMade())
        polish();
}

void SelectChevron::updatePolish()
{
    // Polish runs before the frame is drawn, so a source that differs from the built-in one
    // reaches show() in time for it.
    QQuickItem::updatePolish();
    if (m_glyph)
        m_glyph->followMade();
}

void SelectChevron::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_picture->setSize(newGeometry.size());
}

void SelectChevron::show()
{
    // Properties set during creation stop here; componentComplete() draws once with their final
    // values.
    if (!isComponentComplete())
        return;
    m_picture->show(m_glyph ? m_glyph->source() : QUrl(), QSize(m_pixelSize, m_pixelSize), m_color);
}
