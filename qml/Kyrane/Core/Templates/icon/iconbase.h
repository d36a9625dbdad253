#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class IconBase;
class QQmlEngine;
class QQuickPixmap;

// Whether an engine's icon registry holds a source as coloured artwork (drawn
// untinted): asked once per source, and again after the registry changed. One per
// engine, shared by every part that tints an icon from C++. It also follows the
// theme's default icon tint for every icon of the engine whose colour is unset: the
// icons are enrolled here rather than each connecting to the theme and the registry.
class IconColors : public QObject
{
    Q_OBJECT

public:
    static IconColors *of(QQmlEngine *engine);
    ~IconColors() override;
    bool isColored(const QUrl &source);
    QColor defaultTint() const { return m_defaultTint; }

    void enroll(IconBase *icon);
    void withdraw(IconBase *icon);

Q_SIGNALS:
    // The registry changed: ask again.
    void changed();

private Q_SLOTS:
    void forget();
    void hookTint();
    void readTint();

private:
    explicit IconColors(QQmlEngine *engine);

    QPointer<QObject> m_icons;
    QHash<QUrl, bool> m_colored;
    QPointer<QObject> m_theme;
    QPointer<QObject> m_semantic;
    QMetaObject::Connection m_tintWatch;
    QColor m_defaultTint;
    IconBase *m_first = nullptr;
};

// What an icon's picture tells its owner: its raster, status or natural size changed.
class IconPictureWatcher
{
public:
    virtual void pictureChanged() = 0;

protected:
    ~IconPictureWatcher() = default;
};

// The picture of an icon: a raster of its source at one size, tinted, drawn fitted
// into the item with its ratio kept. Rasters and tinted rasters are shared by
// every icon of the process through one cache, textures by every icon of a window.
class IconPicture : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QSize sourceSize READ sourceSize NOTIFY sourceSizeChanged FINAL)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    Q_PROPERTY(int status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedGeometryChanged FINAL)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedGeometryChanged FINAL)

public:
    // The values of Image.status.
    enum Status { Null = 0, Ready = 1, Loading = 2, Error = 3 };

    explicit IconPicture(QQuickItem *parent = nullptr);
    ~IconPicture() override;

    QUrl source() const { return m_source; }
    QSize sourceSize() const { return m_sourceSize; }
    QColor color() const { return m_color; }
    int status() const { return m_status; }
    qreal paintedWidth() const { return m_painted.width(); }
    qreal paintedHeight() const { return m_painted.height(); }

    // What to draw; loads at once when the source or size changed.
    void show(const QUrl &source, const QSize &sourceSize, const QColor &color);
    // Told directly, in place of a connection per picture.
    void setWatcher(IconPictureWatcher *watcher) { m_watcher = watcher; }

Q_SIGNALS:
    void sourceChanged();
    void sourceSizeChanged();
    void colorChanged();
    void statusChanged();
    void paintedGeometryChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private Q_SLOTS:
    void finishLoad();

private:
    void load();
    void setRaster(const QImage &raster, int status, const QString &error);
    void tint();
    void fit();

    QUrl m_source;
    QSize m_sourceSize;
    QColor m_color;
    int m_status = Null;
    QImage m_raster;
    QImage m_tinted;
    QString m_key;
    qreal m_ratio = 1;
    QRectF m_painted;
    bool m_textureDirty = false;
    std::unique_ptr<QQuickPixmap> m_pending;
    IconPictureWatcher *m_watcher = nullptr;
};

// Everything of KyIcon: the size table, source resolution, the picture with its
// tint (the theme's default until a colour is written, and none for coloured
// artwork), keys, taps, the hand pointer and accessibility. The focus ring is made
// the first time a selectable icon holds focus, and the accessible object the first
// time the icon is selectable or named: until then the item answers an assistive
// technology's role by itself, as most icons are never either.
class IconBase : public QQuickItem, public IconPictureWatcher
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IconBase)

    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString svgMarkup READ svgMarkup WRITE setSvgMarkup NOTIFY svgMarkupChanged FINAL)
    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool naturalAspect READ naturalAspect WRITE setNaturalAspect NOTIFY naturalAspectChanged FINAL)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName WRITE setAccessibleName NOTIFY accessibleNameChanged FINAL)
    Q_PROPERTY(QString lastActivation READ lastActivation WRITE setLastActivation NOTIFY lastActivationChanged FINAL)
    Q_PROPERTY(QString activationSource READ lastActivation NOTIFY lastActivationChanged FINAL)
    Q_PROPERTY(QVariantMap sizes READ sizes CONSTANT FINAL)
    Q_PROPERTY(int pixelSize READ pixelSize NOTIFY pixelSizeChanged FINAL)
    Q_PROPERTY(QUrl resolvedSource READ resolvedSource NOTIFY resolvedSourceChanged FINAL)
    Q_PROPERTY(qreal naturalRatio READ naturalRatio NOTIFY naturalRatioChanged FINAL)
    Q_PROPERTY(int status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged FINAL)
    // Whether the registry holds the resolved source as coloured artwork.
    Q_PROPERTY(bool _colored READ isColored NOTIFY coloredChanged FINAL)
    // The theme's default tint, which the document binds the colour to.
    Q_PROPERTY(QColor _tint READ tint NOTIFY tintChanged FINAL)

public:
    // The parts the icon module's documents make (PartDocuments).
    enum Part { RingPart };

    explicit IconBase(QQuickItem *parent = nullptr);
    ~IconBase() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QString svgMarkup() const { return m_svgMarkup; }
    void setSvgMarkup(const QString &markup);
    QString size() const { return m_size; }
    void setSize(const QString &size);
    QColor color() const;
    void setColor(const QColor &color);
    bool naturalAspect() const { return m_naturalAspect; }
    void setNaturalAspect(bool natural);
    bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    QString accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString &name);
    QString lastActivation() const { return m_lastActivation; }
    void setLastActivation(const QString &cause);
    static QVariantMap sizes();
    int pixelSize() const { return m_pixelSize; }
    QUrl resolvedSource() const { return m_resolvedSource; }
    qreal naturalRatio() const { return m_naturalRatio; }
    int status() const { return m_picture->status(); }
    QString value() const;
    bool isColored() const { return m_colored; }
    QColor tint() const { return m_colors ? m_colors->defaultTint() : QColor(); }

    // The one activation path; an empty or missing cause counts as "api".
    Q_INVOKABLE void activate(const QJSValue &source = QJSValue());

    // From the engine's IconColors: the registry or the default tint changed.
    void colorsChanged();
    void defaultTintChanged();

Q_SIGNALS:
    void sourceChanged();
    void svgMarkupChanged();
    void sizeChanged();
    void colorChanged();
    void naturalAspectChanged();
    void selectableChanged();
    void accessibleNameChanged();
    void lastActivationChanged();
    void pixelSizeChanged();
    void resolvedSourceChanged();
    void naturalRatioChanged();
    void statusChanged();
    void valueChanged();
    void coloredChanged();
    void tintChanged();
    void selected(const QString &value);

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    friend class IconColors;
    void pictureChanged() override;
    void updateColored();
    void resolve();
    QUrl pictureSource() const;
    void updatePicture();
    void updateImplicitSize();
    void measure();
    void updateInput();
    void updateAccessible();
    void makeRing();

    IconPicture *m_picture;
    QPointer<QQuickItem> m_ring;
    QObject *m_accessible = nullptr;
    QPointer<IconColors> m_colors;
    IconBase *m_previous = nullptr;
    IconBase *m_next = nullptr;
    int m_status = IconPicture::Null;
    bool m_colorSet = false;
    QUrl m_source;
    QString m_svgMarkup;
    QString m_size = QStringLiteral("medium");
    QColor m_color;
    QString m_accessibleName;
    QString m_lastActivation = QStringLiteral("api");
    QUrl m_resolvedSource;
    int m_pixelSize = 16;
    qreal m_naturalRatio = 1;
    bool m_naturalAspect = false;
    bool m_selectable = false;
    bool m_colored = false;
    bool m_pressed = false;
};

// The pure rules of the icon, for tests: the markup's data URL and the natural width.
class IconGeometry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString resolvedSource(const QString &markup, const QString &source);
    Q_INVOKABLE static int implicitWidth(int pixels, bool naturalAspect, qreal ratio);
    static int pixelSize(const QString &name);
};
