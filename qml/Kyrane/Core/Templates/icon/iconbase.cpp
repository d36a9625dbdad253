#include "iconbase.h"
#include "enginetable.h"
#include "followmember.h"
#include "itemrole.h"
#include "outsidedata.h"
#include "partdocuments.h"
#include "themesingleton.h"

#include <QGuiApplication>
#include <QHash>
#include <QMetaProperty>
#include <QMutex>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QImageReader>
#include <QtQml/qqmlfile.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpixmapcache_p.h>
#include <cmath>
#include <memory>

namespace {

// Rasters and their tinted copies, keyed by source, size and colour; touched on
// the GUI thread only. A cache past its limit starts again rather than tracking
// use: icons draw a few dozen glyphs, and an animated tint must not grow it forever.
constexpr int cacheLimit = 512;

struct Raster
{
    QImage image;
    int status = IconPicture::Null;
    QString error;
};

QHash<QString, Raster> &rasters()
{
    static QHash<QString, Raster> cache;
    return cache;
}

QHash<QString, QImage> &tintedRasters()
{
    static QHash<QString, QImage> cache;
    return cache;
}

// Counts the times a cache started again, so a memo of an entry knows it may be gone.
quint64 &cacheGeneration()
{
    static quint64 generation = 0;
    return generation;
}

template<typename T>
void insertBounded(QHash<QString, T> &cache, const QString &key, const T &value)
{
    if (cache.size() >= cacheLimit) {
        cache.clear();
        ++cacheGeneration();
    }
    cache.insert(key, value);
}

// The last raster and tint looked up: a page makes many icons of one glyph in a row,
// and each would build its key text and hash it again.
struct LastRaster
{
    QUrl source;
    QSize request;
    QString key;
    Raster raster;
    quint64 generation = 0;
    bool valid = false;
};

struct LastTint
{
    QString key;
    QRgb rgba = 0;
    QImage tinted;
    quint64 generation = 0;
    bool valid = false;
};

LastRaster &lastRaster()
{
    static LastRaster last;
    return last;
}

LastTint &lastTint()
{
    static LastTint last;
    return last;
}

// Textures, one per tinted raster and window, shared by the nodes that draw it
// and dropped with the last of them. Used on the render thread of each window.
struct SharedTexture
{
    QSGTexture *texture = nullptr;
    int users = 0;
};

QMutex textureLock;
QHash<QQuickWindow *, QHash<QString, SharedTexture>> windowTextures;

QSGTexture *acquireTexture(QQuickWindow *window, const QString &key, const QImage &image)
{
    QMutexLocker locker(&textureLock);
    SharedTexture &shared = windowTextures[window][key];
    if (!shared.texture)
        shared.texture = window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    ++shared.users;
    return shared.texture;
}

void releaseTexture(QQuickWindow *window, const QString &key)
{
    QMutexLocker locker(&textureLock);
    auto textures = windowTextures.find(window);
    if (textures == windowTextures.end())
        return;
    auto shared = textures->find(key);
    if (shared == textures->end() || --shared->users > 0)
        return;
    delete shared->texture;
    textures->erase(shared);
}

void forgetWindow(QQuickWindow *window, bool deleteTextures)
{
    QMutexLocker locker(&textureLock);
    auto textures = windowTextures.find(window);
    if (textures == windowTextures.end())
        return;
    if (deleteTextures) {
        for (const SharedTexture &shared : std::as_const(*textures))
            delete shared.texture;
    }
    windowTextures.erase(textures);
}

void watchWindow(QQuickWindow *window)
{
    static QSet<QQuickWindow *> watched;
    if (watched.contains(window))
        return;
    watched.insert(window);
    QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window,
                     [window] { forgetWindow(window, true); }, Qt::DirectConnection);
    QObject::connect(window, &QObject::destroyed, [window] {
        watched.remove(window);
        forgetWindow(window, false);
    });
}

// The picture's node: it holds its texture and gives it back when the scene graph drops it.
class IconNode : public QSGNode
{
public:
    IconNode(QQuickWindow *window) : m_window(window), m_image(window->createImageNode())
    {
        m_image->setOwnsTexture(false);
        m_image->setFiltering(QSGTexture::Linear);
        appendChildNode(m_image);
    }
    ~IconNode() override
    {
        if (!m_key.isEmpty())
            releaseTexture(m_window, m_key);
    }

    void setImage(const QString &key, const QImage &image)
    {
        if (key == m_key)
            return;
        QSGTexture *texture = acquireTexture(m_window, key, image);
        if (!m_key.isEmpty())
            releaseTexture(m_window, m_key);
        m_key = key;
        m_image->setTexture(texture);
    }
    void setRect(const QRectF &rect) { m_image->setRect(rect); }

private:
    QQuickWindow *m_window;
    QSGImageNode *m_image;
    QString m_key;
};

// The engine of the nearest item made by QML: a part made in C++ has none of its own.
QQmlEngine *engineOf(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (QQmlEngine *engine = qmlEngine(item))
            return engine;
    }
    return nullptr;
}

// A local SVG file (the built-in glyphs) read at `size` by the image reader
// itself, which loads the one plug-in for the file's suffix. The pixmap cache's
// first load asks the reader for every format it supports, which loads every
// image plug-in of the process (the PDF one with its library among them). Null
// for any other source or a file the reader cannot read, which the pixmap
// cache then takes, with its messages.
QImage readLocalSvg(const QUrl &source, const QSize &size)
{
    const QString file = QQmlFile::urlToLocalFileOrQrc(source);
    if (file.isEmpty() || !file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) || size.isEmpty())
        return QImage();
    QImageReader reader(file);
    // Drawn fitted into the box, its ratio kept: a wide picture is not squashed square.
    const QSize natural = reader.size();
    reader.setScaledSize(natural.isEmpty() ? size : natural.scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader.read();
}

qreal pixelRatio(const QQuickItem *item)
{
    return item->window() ? item->window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
}

// The size table of the icon scale; every other name draws at 16.
struct SizeName
{
    const char *name;
    int pixels;
};
constexpr SizeName sizeTable[] = {
    { "xxsmall", 10 }, { "xsmall", 12 }, { "small", 14 }, { "medium", 16 }, { "large", 18 },
    { "xlarge", 20 }, { "xxlarge", 24 }, { "xxxlarge", 30 }, { "xxxxlarge", 40 },
};

} // namespace

// IconColors -----------------------------------------------------------------

IconColors *IconColors::of(QQmlEngine *engine)
{
    return EngineTable::of<IconColors>(engine, [engine] { return new IconColors(engine); });
}

IconColors::IconColors(QQmlEngine *engine) : QObject(engine)
{
    m_theme = themeSingleton(engine, "Theme");
    followMember(m_theme, "semantic", this, "hookTint()");
    hookTint();
    m_icons = themeSingleton(engine, "Icons");
    if (!m_icons)
        return;
    const QMetaObject *meta = m_icons->metaObject();
    const int modes = meta->indexOfProperty("_sourceModes");
    if (modes >= 0 && meta->property(modes).hasNotifySignal())
        connect(m_icons, meta->property(modes).notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("forget()")));
}

IconColors::~IconColors()
{
    for (IconBase *icon = m_first; icon; icon = icon->m_next)
        icon->m_colors = nullptr;
}

void IconColors::enroll(IconBase *icon)
{
    icon->m_previous = nullptr;
    icon->m_next = m_first;
    if (m_first)
        m_first->m_previous = icon;
    m_first = icon;
}

void IconColors::withdraw(IconBase *icon)
{
    if (icon->m_previous)
        icon->m_previous->m_next = icon->m_next;
    else if (m_first == icon)
        m_first = icon->m_next;
    if (icon->m_next)
        icon->m_next->m_previous = icon->m_previous;
    icon->m_previous = nullptr;
    icon->m_next = nullptr;
}

// The theme's default tint lives in its active semantic table, which a scheme switch replaces.
void IconColors::hookTint()
{
    disconnect(m_tintWatch);
    m_semantic = m_theme ? m_theme->property("semantic").value<QObject *>() : nullptr;
    m_tintWatch = followMember(m_semantic, "iconDefault", this, "readTint()");
    readTint();
}

void IconColors::readTint()
{
    const QColor tint = m_semantic ? m_semantic->property("iconDefault").value<QColor>() : QColor();
    if (tint == m_defaultTint)
        return;
    m_defaultTint = tint;
    for (IconBase *icon = m_first; icon;) {
        IconBase *next = icon->m_next;
        icon->defaultTintChanged();
        icon = next;
    }
}

bool IconColors::isColored(const QUrl &source)
{
    if (source.isEmpty() || !m_icons)
        return false;
    const auto found = m_colored.constFind(source);
    if (found != m_colored.constEnd())
        return *found;
    QVariant answer;
    QMetaObject::invokeMethod(m_icons, "isColored", Q_RETURN_ARG(QVariant, answer),
                              Q_ARG(QVariant, QVariant(source)));
    const bool colored = answer.toBool();
    m_colored.insert(source, colored);
    return colored;
}

void IconColors::forget()
{
    m_colored.clear();
    for (IconBase *icon = m_first; icon;) {
        IconBase *next = icon->m_next;
        icon->colorsChanged();
        icon = next;
    }
    emit changed();
}

// IconPicture ----------------------------------------------------------------

IconPicture::IconPicture(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

IconPicture::~IconPicture() = default;

void IconPicture::show(const QUrl &source, const QSize &sourceSize, const QColor &color)
{
    const bool reload = source != m_source || sourceSize != m_sourceSize;
    const bool recolor = color != m_color;
    if (source != m_source) {
        m_source = source;
        emit sourceChanged();
    }
    if (sourceSize != m_sourceSize) {
        m_sourceSize = sourceSize;
        emit sourceSizeChanged();
    }
    if (recolor) {
        m_color = color;
        emit colorChanged();
    }
    if (reload)
        load();
    else if (recolor)
        tint();
}

void IconPicture::load()
{
    m_pending.reset();
    if (m_source.isEmpty()) {
        setRaster(QImage(), Null, QString());
        return;
    }
    m_ratio = pixelRatio(this);
    const QSize request(qRound(m_sourceSize.width() * m_ratio), qRound(m_sourceSize.height() * m_ratio));
    LastRaster &last = lastRaster();
    if (last.valid && last.generation == cacheGeneration() && last.request == request && last.source == m_source) {
        m_key = last.key;
        setRaster(last.raster.image, last.raster.status, last.raster.error);
        return;
    }
    m_key = m_source.toString() + QLatin1Char('@') + QString::number(request.width()) + QLatin1Char('x')
            + QString::number(request.height());
    const auto remember = [this, &request](const Raster &raster) {
        lastRaster() = { m_source, request, m_key, raster, cacheGeneration(), true };
    };
    const auto cached = rasters().constFind(m_key);
    if (cached != rasters().cend()) {
        remember(*cached);
        setRaster(cached->image, cached->status, cached->error);
        return;
    }
    const QImage drawn = readLocalSvg(m_source, request);
    if (!drawn.isNull()) {
        const Raster raster { drawn, Ready, QString() };
        insertBounded(rasters(), m_key, raster);
        setRaster(raster.image, raster.status, raster.error);
        return;
    }
    QQmlEngine *engine = engineOf(this);
    auto pixmap = std::make_unique<QQuickPixmap>();
    // Local files and data load at once; only a network source waits.
    QQuickImageProviderOptions fitted;
    fitted.setPreserveAspectRatioFit(true);
    pixmap->load(engine, m_source, QRect(), request, QQuickPixmap::Options(), fitted);
    if (pixmap->isLoading()) {
        m_pending = std::move(pixmap);
        m_pending->connectFinished(this, SLOT(finishLoad()));
        setRaster(QImage(), Loading, QString());
        return;
    }
    const Raster raster { pixmap->image(), pixmap->isReady() ? Ready : Error, pixmap->error() };
    insertBounded(rasters(), m_key, raster);
    remember(raster);
    setRaster(raster.image, raster.status, raster.error);
}

void IconPicture::finishLoad()
{
    if (!m_pending)
        return;
    const std::unique_ptr<QQuickPixmap> pixmap = std::move(m_pending);
    const Raster raster { pixmap->image(), pixmap->isReady() ? Ready : Error, pixmap->error() };
    insertBounded(rasters(), m_key, raster);
    setRaster(raster.image, raster.status, raster.error);
}

void IconPicture::setRaster(const QImage &raster, int status, const QString &error)
{
    if (status == Error)
        qmlWarning(parentItem()) << error;
    m_raster = raster;
    setImplicitSize(raster.width() / m_ratio, raster.height() / m_ratio);
    tint();
    if (status != m_status) {
        m_status = status;
        emit statusChanged();
    }
    if (m_watcher)
        m_watcher->pictureChanged();
}

// Monochrome art keeps its alpha as the shape and takes the colour; a clear
// colour leaves the art as drawn.
void IconPicture::tint()
{
    if (m_raster.isNull() || m_color.alpha() == 0) {
        m_tinted = m_raster;
    } else if (LastTint &last = lastTint(); last.valid && last.generation == cacheGeneration()
               && last.rgba == m_color.rgba() && last.key == m_key) {
        m_tinted = last.tinted;
    } else {
        const QString key = m_key + QLatin1Char('#') + QString::number(m_color.rgba(), 16);
        const auto cached = tintedRasters().constFind(key);
        if (cached != tintedRasters().cend()) {
            m_tinted = *cached;
            lastTint() = { m_key, m_color.rgba(), m_tinted, cacheGeneration(), true };
        } else {
            QImage tinted = m_raster.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&tinted);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(tinted.rect(), m_color);
            painter.end();
            insertBounded(tintedRasters(), key, tinted);
            m_tinted = tinted;
            lastTint() = { m_key, m_color.rgba(), m_tinted, cacheGeneration(), true };
        }
    }
    m_textureDirty = true;
    fit();
    update();
}

// The raster fitted into the box, ratio kept, centred; larger or smaller than drawn.
void IconPicture::fit()
{
    QRectF painted;
    if (!m_tinted.isNull() && width() > 0 && height() > 0) {
        const QSizeF natural(m_tinted.width() / m_ratio, m_tinted.height() / m_ratio);
        const qreal scale = std::min(width() / natural.width(), height() / natural.height());
        const QSizeF size = natural * scale;
        painted = QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    }
    if (painted != m_painted) {
        const bool sized = painted.size() != m_painted.size();
        m_painted = painted;
        if (sized)
            emit paintedGeometryChanged();
        update();
    }
}

void IconPicture::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        fit();
}

void IconPicture::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        watchWindow(data.window);
    // A new screen may call for a sharper raster.
    if ((change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) && data.window
            && !m_source.isEmpty() && isComponentComplete() && pixelRatio(this) != m_ratio) {
        load();
    }
}

QSGNode *IconPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_tinted.isNull() || m_painted.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<IconNode *>(old);
    if (!node) {
        node = new IconNode(window());
        m_textureDirty = true;
    }
    if (m_textureDirty) {
        const QString key = m_color.alpha() == 0 ? m_key : m_key + QLatin1Char('#') + QString::number(m_color.rgba(), 16);
        node->setImage(key, m_tinted);
        m_textureDirty = false;
    }
    node->setRect(m_painted);
    return node;
}

// IconBase -------------------------------------------------------------------

// The item's own answer to an assistive technology while no accessible object was
// made for it: a button while selectable, else a graphic.
static QAccessible::Role ownRole(const QQuickItem *item)
{
    return static_cast<const IconBase *>(item)->selectable() ? QAccessible::Button : QAccessible::Graphic;
}

IconBase::IconBase(QQuickItem *parent) : QQuickItem(ItemRole::make(&ownRole), parent), m_picture(new IconPicture(this))
{
    m_picture->setObjectName(QStringLiteral("icon-image"));
    m_picture->setWatcher(this);
    setImplicitSize(m_pixelSize, m_pixelSize);
}

IconBase::~IconBase()
{
    m_picture->setWatcher(nullptr);
    if (m_colors)
        m_colors->withdraw(this);
}

void IconBase::pictureChanged()
{
    measure();
    if (m_picture->status() != m_status) {
        m_status = m_picture->status();
        emit statusChanged();
    }
}

void IconBase::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    const QString before = value();
    m_source = source;
    emit sourceChanged();
    resolve();
    if (value() != before)
        emit valueChanged();
}

void IconBase::setSvgMarkup(const QString &markup)
{
    if (markup == m_svgMarkup)
        return;
    const QString before = value();
    m_svgMarkup = markup;
    emit svgMarkupChanged();
    resolve();
    if (value() != before)
        emit valueChanged();
}

void IconBase::setSize(const QString &size)
{
    if (size == m_size)
        return;
    m_size = size;
    emit sizeChanged();
    const int pixels = IconGeometry::pixelSize(size);
    if (pixels != m_pixelSize) {
        m_pixelSize = pixels;
        emit pixelSizeChanged();
        updateImplicitSize();
        updatePicture();
    }
}

QColor IconBase::color() const
{
    return m_colorSet || !m_colors ? m_color : m_colors->defaultTint();
}

void IconBase::setColor(const QColor &color)
{
    const QColor before = this->color();
    m_color = color;
    m_colorSet = true;
    if (color == before)
        return;
    emit colorChanged();
    updatePicture();
}

void IconBase::defaultTintChanged()
{
    emit tintChanged();
    if (m_colorSet)
        return;
    emit colorChanged();
    updatePicture();
}

void IconBase::colorsChanged()
{
    updateColored();
}

void IconBase::updateColored()
{
    const bool colored = m_colors && m_colors->isColored(m_resolvedSource);
    if (colored == m_colored)
        return;
    m_colored = colored;
    emit coloredChanged();
    updatePicture();
}

void IconBase::setNaturalAspect(bool natural)
{
    if (natural == m_naturalAspect)
        return;
    m_naturalAspect = natural;
    emit naturalAspectChanged();
    updateImplicitSize();
    updatePicture();
}

void IconBase::setSelectable(bool selectable)
{
    if (selectable == m_selectable)
        return;
    m_selectable = selectable;
    if (!selectable)
        setFocus(false);
    makeRing();
    updateInput();
    emit selectableChanged();
}

void IconBase::setAccessibleName(const QString &name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    updateAccessible();
    emit accessibleNameChanged();
}

void IconBase::setLastActivation(const QString &cause)
{
    if (cause == m_lastActivation)
        return;
    m_lastActivation = cause;
    emit lastActivationChanged();
}

QVariantMap IconBase::sizes()
{
    QVariantMap table;
    for (const SizeName &entry : sizeTable)
        table.insert(QLatin1String(entry.name), entry.pixels);
    return table;
}

QString IconBase::value() const
{
    return m_svgMarkup.isEmpty() ? m_source.toString() : m_svgMarkup;
}

void IconBase::activate(const QJSValue &source)
{
    if (!m_selectable || !isEnabled() || !isVisible())
        return;
    // A host's cause is read safely: a list that holds itself ends the process
    // when the engine turns it into text. A cause with no text names none.
    const QString api = QStringLiteral("api");
    setLastActivation(source.toBool() ? OutsideData::textOr(source, api, qmlEngine(this)) : api);
    emit selected(value());
}

// The engine's shared colours, before any binding reads the colour.
void IconBase::classBegin()
{
    QQuickItem::classBegin();
    m_colors = IconColors::of(qmlEngine(this));
    if (m_colors)
        m_colors->enroll(this);
}

void IconBase::componentComplete()
{
    QQuickItem::componentComplete();
    if (!m_colors) {
        // Made without a QML document: the engine of the nearest one.
        m_colors = IconColors::of(engineOf(this));
        if (m_colors)
            m_colors->enroll(this);
    }
    updateColored();
    updatePicture();
    updateInput();
}

void IconBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_picture->setSize(newGeometry.size());
}

void IconBase::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemEnabledHasChanged)
        updatePicture();
    else if (change == ItemActiveFocusHasChanged) {
        makeRing();
        updateInput();
    }
}

void IconBase::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    // Taken also when the activation is refused, so the parent never sees it.
    event->accept();
    if (!event->isAutoRepeat())
        activate(QJSValue(QStringLiteral("keyboard")));
}

// A tap as the pointer handlers count it: press and release within the box,
// with the grab held so nothing underneath is pressed too.
void IconBase::mousePressEvent(QMouseEvent *event)
{
    if (!m_selectable || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    event->accept();
}

void IconBase::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_pressed && contains(event->position());
    m_pressed = false;
    event->accept();
    if (!tapped)
        return;
    forceActiveFocus(Qt::MouseFocusReason);
    activate(QJSValue(QStringLiteral("pointer")));
}

void IconBase::mouseUngrabEvent()
{
    m_pressed = false;
}

void IconBase::resolve()
{
    const QUrl resolved = m_svgMarkup.isEmpty() ? m_source
                                                 : QUrl(IconGeometry::resolvedSource(m_svgMarkup, QString()));
    if (resolved == m_resolvedSource)
        return;
    m_resolvedSource = resolved;
    emit resolvedSourceChanged();
    if (isComponentComplete())
        updateColored();
    updatePicture();
}

void IconBase::updatePicture()
{
    if (!isComponentComplete())
        return;
    m_picture->show(pictureSource(), QSize(m_naturalAspect ? 0 : m_pixelSize, m_pixelSize),
                    m_colored ? QColor(Qt::transparent) : color());
    // Monochrome art is dimmed by its caller's colour token; coloured art cannot be.
    m_picture->setOpacity(m_colored && !isEnabled() ? 0.4 : 1);
}

// A relative address names a file beside the document that declared the icon, as
// an Image's does: the picture itself has no document to read it against.
QUrl IconBase::pictureSource() const
{
    if (!m_resolvedSource.isRelative() || m_resolvedSource.isEmpty())
        return m_resolvedSource;
    const QQmlContext *context = qmlContext(this);
    return context ? context->resolvedUrl(m_resolvedSource) : m_resolvedSource;
}

void IconBase::updateImplicitSize()
{
    setImplicitSize(IconGeometry::implicitWidth(m_pixelSize, m_naturalAspect, m_naturalRatio), m_pixelSize);
}

// Until the picture is there (or after it failed) the box stays square.
void IconBase::measure()
{
    const qreal ratio = m_picture->status() == IconPicture::Ready && m_picture->implicitHeight() > 0
            ? m_picture->implicitWidth() / m_picture->implicitHeight() : 1;
    if (ratio == m_naturalRatio)
        return;
    m_naturalRatio = ratio;
    emit naturalRatioChanged();
    updateImplicitSize();
}

// Tied to focus too, so the holder of focus stays in the chain while `selectable` settles.
void IconBase::updateInput()
{
    setActiveFocusOnTab(m_selectable || hasActiveFocus());
    setAcceptedMouseButtons(m_selectable ? Qt::LeftButton : Qt::NoButton);
    if (m_selectable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    updateAccessible();
}

// The accessible object is made the first time the icon is selectable or named (or
// taken over when a host made it): making one costs an icon more than the rest of
// it, and until then the item answers for its role itself (ItemRole).
void IconBase::updateAccessible()
{
    if (!isComponentComplete())
        return;
    QQuickItemPrivate::get(this)->setAccessible();
    auto *accessible = qobject_cast<QQuickAccessibleAttached *>(m_accessible);
    if (!accessible) {
        accessible = qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(
                this, m_selectable || !m_accessibleName.isEmpty()));
        if (!accessible)
            return;
        m_accessible = accessible;
        connect(accessible, &QQuickAccessibleAttached::pressAction, this,
                [this] { activate(QJSValue(QStringLiteral("keyboard"))); });
    }
    accessible->setRole(m_selectable ? QAccessible::Button : QAccessible::Graphic);
    accessible->setName(m_accessibleName);
    accessible->set_focusable(activeFocusOnTab());
}

// The ring is a document of the icon module, made the first time a selectable
// icon holds focus and kept afterwards: most icons are never focused.
void IconBase::makeRing()
{
    if (m_ring || !m_selectable || !hasActiveFocus())
        return;
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    static const char ringKey = 0;
    QQmlComponent *component = EngineTable::of<QQmlComponent>(engine, &ringKey, [this, engine] {
        return new QQmlComponent(engine, QUrl(PartDocuments::source(this, RingPart)), engine);
    });
    QObject *object = component->beginCreate(qmlContext(this));
    auto *ring = qobject_cast<QQuickItem *>(object);
    if (!ring) {
        qmlWarning(this) << component->errorString();
        delete object;
        return;
    }
    component->setInitialProperties(ring, { { QStringLiteral("owner"), QVariant::fromValue<QObject *>(this) } });
    ring->setParentItem(this);
    ring->setParent(this);
    // Below the picture, as the first child.
    ring->stackBefore(m_picture);
    component->completeCreate();
    m_ring = ring;
}

// IconGeometry ---------------------------------------------------------------

// "data:image/svg+xml," and the markup as encodeURIComponent writes it. Markup
// that cannot be encoded (a lone surrogate) becomes an empty picture, which
// fails to load like any other broken markup.
QString IconGeometry::resolvedSource(const QString &markup, const QString &source)
{
    if (markup.isEmpty())
        return source;
    const QString prefix = QStringLiteral("data:image/svg+xml,");
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= markup.size() || !markup.at(i + 1).isLowSurrogate())
                return prefix;
            ++i;
        } else if (c.isLowSurrogate()) {
            return prefix;
        }
    }
    return prefix + QString::fromLatin1(markup.toUtf8().toPercentEncoding("!*'()"));
}

int IconGeometry::implicitWidth(int pixels, bool naturalAspect, qreal ratio)
{
    // Math.round: halves go up.
    return naturalAspect ? int(std::floor(pixels * ratio + 0.5)) : pixels;
}

int IconGeometry::pixelSize(const QString &name)
{
    for (const SizeName &entry : sizeTable) {
        if (name == QLatin1String(entry.name))
            return entry.pixels;
    }
    return 16;
}
