/*
 * Turns arrow keys, handle presses and a held handle into step requests and draws the two handles;
 * the number itself is neither parsed nor changed here. A press on a StepCell calls step() and
 * then hold() on its box, whose single timer goes on emitting stepRequested until hold(0). The
 * held direction lives in the box alone, and both cells derive their repeating state from it. The
 * owning field answers through canStepUp and canStepDown, which readAble() passes to the cells.
 * Glyph URLs arrive in componentComplete(), but a glyph is rasterised only when a cell is painted.
 */
#include "numberbox.h"

#include "enginetable.h"
#include "fieldframe.h"
#include "fieldtones.h"
#include "themesingleton.h"

#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMutex>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTimer>

namespace {

const TextFamily numberFamily = { "inputNumber", "inputnumberFormField", "Focus", "inputnumberFormFocusoutline",
                                  QAccessible::SpinBox };

constexpr int glyphSize = 12;
constexpr qreal handleWidth = 16;

// The two arrow glyphs of the theme's icon set, read once per engine.
class ArrowGlyphs : public QObject
{
public:
    // The engine is the parent, so the glyphs die with it. Without an "Icons" singleton both URLs
    // stay empty and the handles draw nothing.
    explicit ArrowGlyphs(QQmlEngine *engine)
        : QObject(engine)
    {
        if (QObject *icons = themeSingleton(engine, "Icons")) {
            up = icons->property("inputNumberAngleUp").toUrl();
            down = icons->property("inputNumberAngleDown").toUrl();
        }
    }

    QUrl up;
    QUrl down;
};

// The glyph at `size` pixels, tinted as a coloured image tints it: its
// coverage kept, its colour replaced. Rasters are kept per glyph and size;
// they are read on render threads.
QImage tintedGlyph(const QUrl &source, int size, const QColor &color)
{
    // Guards the hash only. Decoding runs unlocked, so two threads missing the same key may both
    // decode it, and the later insert replaces an equal raster.
    static QMutex lock;
    static QHash<QString, QImage> rasters;
    // The colour is left out of the key because the stored raster is untinted; one entry serves
    // all tones.
    const QString key = source.toString() + QLatin1Char('|') + QString::number(size);
    QImage image;
    {
        QMutexLocker locker(&lock);
        image = rasters.value(key);
    }
    if (image.isNull()) {
        // QImageReader takes file names, so "qrc:/a/b.svg" becomes ":/a/b.svg". Any other
        // non-local scheme gives an empty name, and the read fails.
        const QString file = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                : source.isLocalFile() ? source.toLocalFile() : QString();
        QImageReader reader(file);
        reader.setScaledSize(QSize(size, size));
        image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A failed read is stored as a clear image, so it is not tried again at each repaint.
        if (image.isNull()) {
            image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        QMutexLocker locker(&lock);
        rasters.insert(key, image);
    }
    // The image still shares its pixels with the cached one; painting detaches it, so the tint
    // never reaches the cache.
    QPainter painter(&image);
    // SourceIn multiplies the colour by the alpha already there: a pixel of half coverage under a
    // half-transparent colour ends at a quarter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace

StepCell::StepCell(NumberBox *box, int direction, QQuickItem *parent)
    : QQuickItem(parent)
    , m_box(box)
    , m_direction(direction)
{
    setObjectName(direction > 0 ? QStringLiteral("stepUp") : QStringLiteral("stepDown"));
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
#if QT_CONFIG(cursor)
    setCursor(Qt::PointingHandCursor);
#endif
}

void StepCell::setAble(bool value)
{
    if (m_able == value)
        return;
    // hovered() also depends on m_able, so it has to be read before the change to tell whether it
    // moved.
    const bool wasHovered = hovered();
    m_able = value;
#if QT_CONFIG(cursor)
    setCursor(m_able ? Qt::PointingHandCursor : Qt::ArrowCursor);
#endif
    emit ableChanged();
    if (wasHovered != hovered())
        emit hoveredChanged();
    // A handle that can step no further ends its hold.
    if (!m_able && repeating())
        m_box->hold(0);
    colorMoved();
}

// The directions are 1 and -1, so a hold direction of 0 matches neither handle.
bool StepCell::repeating() const
{
    return m_box->holdDirection() == m_direction;
}

QColor StepCell::color() const
{
    if (!m_able)
        return m_box->disabledColor();
    return hovered() ? m_box->hoverColor() : m_box->iconColor();
}

void StepCell::setGlyph(const QUrl &source)
{
    m_glyph = source;
    update();
}

void StepCell::colorMoved()
{
    emit colorChanged();
    update();
}

// The raw pointer state is kept even while the handle cannot step, so one that becomes able under
// a resting pointer reads as hovered at once. Signals go out only when the combined state moves.
void StepCell::setHovered(bool value)
{
    if (m_hovered == value)
        return;
    const bool before = hovered();
    m_hovered = value;
    if (before != hovered()) {
        emit hoveredChanged();
        colorMoved();
    }
}

// Left unaccepted, as a mouse area leaves it: the box under the handle stays hovered.
void StepCell::hoverEnterEvent(QHoverEvent *event)
{
    setHovered(true);
    event->ignore();
}

void StepCell::hoverLeaveEvent(QHoverEvent *event)
{
    setHovered(false);
    event->ignore();
}

// A handle that cannot step takes no press: it goes to what lies below.
void StepCell::mousePressEvent(QMouseEvent *event)
{
    if (!m_able || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_box->step(m_direction);
    m_box->hold(m_direction);
}

void StepCell::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    m_box->hold(0);
}

// A grab taken by another item brings no release, so the hold ends here too. After a plain release
// the direction is already 0 and nothing happens.
void StepCell::mouseUngrabEvent()
{
    if (repeating())
        m_box->hold(0);
}

QSGNode *StepCell::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its former texture whenever a new one is set, and the last one with
        // itself.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // Rastered in device pixels to stay sharp: at a ratio of 1.5 the 12 px glyph is read at 18.
    const int pixels = qRound(glyphSize * ratio);
    const QColor tone = color();
    const QString key = m_glyph.toString() + QLatin1Char('|') + QString::number(pixels) + QLatin1Char('|')
            + QString::number(tone.rgba(), 16);
    // The key spares a new texture when neither glyph, size nor tone moved. A newly made node has
    // no texture even if the key still matches, hence the second test.
    if (key != m_drawnKey || !node->texture()) {
        m_drawnKey = key;
        node->setTexture(window()->createTextureFromImage(tintedGlyph(m_glyph, pixels, tone)));
    }
    // Centred on whole pixels.
    node->setRect(QRectF(qRound((width() - glyphSize) / 2), qRound((height() - glyphSize) / 2), glyphSize,
                         glyphSize));
    return node;
}

NumberBox::NumberBox(QQuickItem *parent)
    : TextBox(numberFamily, parent)
{
    m_editor->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_editor->installEventFilter(this);
    m_handles = new QQuickItem(this);
    m_handles->setObjectName(QStringLiteral("handles"));
    m_handles->setWidth(handleWidth);
    m_up = new StepCell(this, 1, m_handles);
    m_down = new StepCell(this, -1, m_handles);
    m_up->setWidth(handleWidth);
    m_down->setWidth(handleWidth);
    setEnd(m_handles);
    connect(this, &TextBox::colorsChanged, this, &NumberBox::cellColorsMoved);
}

QColor NumberBox::disabledColor() const
{
    return tone(FieldTones::Disabled, FieldTones::Text);
}

QColor NumberBox::hoverColor() const
{
    return tone(FieldTones::Hover, FieldTones::Icon);
}

void NumberBox::classBegin()
{
    TextBox::classBegin();
    followOwner();
}

// The document's `canStepUp` and `canStepDown` decide whether the handles act;
// its `decimalPlaces`, `step` and `rounding` how the value reads.
void NumberBox::followOwner()
{
    // Called from classBegin() and again from componentComplete(), in case the owner was not found
    // the first time; the flag keeps the connections from being made twice.
    if (m_ownerFollowed || !owner())
        return;
    m_ownerFollowed = true;
    struct Signals
    {
        int able[2];
        int format[3];
    };
    // Signal indexes belong to the owner's type, so they are looked up once per meta-object. A
    // signal the type lacks is stored as -1 and skipped below.
    static QHash<const QMetaObject *, Signals> ownerSignals;
    const QMetaObject *meta = owner()->metaObject();
    auto found = ownerSignals.find(meta);
    if (found == ownerSignals.end()) {
        found = ownerSignals.insert(meta, { { meta->indexOfSignal("canStepUpChanged()"),
                                              meta->indexOfSignal("canStepDownChanged()") },
                                            { meta->indexOfSignal("decimalPlacesChanged()"),
                                              meta->indexOfSignal("stepChanged()"),
                                              meta->indexOfSignal("roundingChanged()") } });
    }
    static const int ableSlot = staticMetaObject.indexOfSlot("readAble()");
    // The target is itself a signal: each of the owner's format signals is passed on as
    // formatMoved.
    static const int formatSignal = staticMetaObject.indexOfSignal("formatMoved()");
    for (int signal : found.value().able) {
        if (signal >= 0)
            QMetaObject::connect(owner(), signal, this, ableSlot);
    }
    for (int signal : found.value().format) {
        if (signal >= 0)
            QMetaObject::connect(owner(), signal, this, formatSignal);
    }
}

void NumberBox::componentComplete()
{
    TextBox::componentComplete();
    followOwner();
    if (QQmlEngine *engine = qmlEngine(this)) {
        const ArrowGlyphs *glyphs = EngineTable::of<ArrowGlyphs>(engine, [engine] { return new ArrowGlyphs(engine); });
        m_up->setGlyph(glyphs->up);
        m_down->setGlyph(glyphs->down);
    }
    // Changes signalled before completion were dropped by the guard in readAble(), so the state is
    // read once here.
    readAble();
}

void NumberBox::readAble()
{
    if (!isComplete() || !owner())
        return;
    // A property the owner lacks reads as false, which leaves that handle disabled.
    m_up->setAble(owner()->property("canStepUp").toBool());
    m_down->setAble(owner()->property("canStepDown").toBool());
}

void NumberBox::cellColorsMoved()
{
    m_up->colorMoved();
    m_down->colorMoved();
}

// The handles are the box's height, the upper half stepping up.
void NumberBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    TextBox::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() != oldGeometry.height()) {
        // A height of 35 gives two handles of 17.5, the lower starting at 17.5.
        const qreal half = newGeometry.height() / 2;
        m_up->setHeight(half);
        m_down->setY(half);
        m_down->setHeight(half);
    }
}

void NumberBox::step(int direction)
{
    emit stepRequested(direction);
}

void NumberBox::hold(int direction)
{
    // Only a repeated stop is ignored; the same non-zero direction again restarts the delay.
    if (direction == m_holdDirection && direction == 0)
        return;
    m_holdDirection = direction;
    if (direction != 0) {
        if (!m_holdTimer) {
            m_holdTimer = new QTimer(this);
            connect(m_holdTimer, &QTimer::timeout, this, &NumberBox::holdTick);
        }
        // This also puts the interval back to 400 after an earlier hold left it at 80; holdTick()
        // tells the first tick by it.
        m_holdTimer->start(400);
    } else if (m_holdTimer) {
        m_holdTimer->stop();
    }
    emit m_up->repeatingChanged();
    emit m_down->repeatingChanged();
}

// The first tick only ends the delay.
void NumberBox::holdTick()
{
    // Setting the interval restarts the running timer, so after a press at 0 ms the ticks fall at
    // 400 (no step), 480, 560 and so on.
    if (m_holdTimer->interval() != 80)
        m_holdTimer->setInterval(80);
    else
        step(m_holdDirection);
}

void NumberBox::editorTextMoved()
{
    emit edited();
}

void NumberBox::focusMoved(bool focused)
{
    // Focus loss is signalled on the box for the document to act on, while focus gain is emitted
    // straight on the owner, if there is one.
    if (!focused)
        emit focusLeft();
    else if (FieldFrame *field = owner())
        emit field->focused(field->ownDetail());
}

// Up and Down step the value, before the editor sees them.
bool NumberBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Neither modifiers nor auto-repeat are checked, so a key held down steps at the
        // keyboard's own repeat rate, without the hold timer.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit stepRequested(key == Qt::Key_Up ? 1 : -1);
            event->accept();
            return true;
        }
    }
    return TextBox::eventFilter(watched, event);
}
