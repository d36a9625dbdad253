#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class IconPicture;
class QQmlEngine;

// The engine's chevron glyph, read from the icon registry once for all its selects,
// and again when the registry's member changes (another icon pack). Before the
// registry exists no pack can replace the glyph: the first select shows the
// built-in one and the registry is made in a later turn, off its first opening.
class SelectGlyph : public QObject
{
    Q_OBJECT

public:
    static SelectGlyph *of(QQmlEngine *engine);
    QUrl source() const { return m_source; }
    // Follows the registry if the engine has made it meanwhile; true once followed.
    bool followMade();

signals:
    void changed();

private:
    explicit SelectGlyph(QQmlEngine *engine);
    void follow(QObject *icons);
    Q_SLOT void read();
    Q_SLOT void makeRegistry();

    QQmlEngine *m_engine;
    QPointer<QObject> m_icons;
    QUrl m_source;
};

// The select's chevron: the registry's "select/angle-down" glyph at the field's
// icon size, tinted with `color` by the icons' own picture, whose rasters, tints
// and textures every select shares. An image that loads and tints a copy of its
// own cost each select about a seventh of its creation.
class SelectChevron : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit SelectChevron(QQuickItem *parent = nullptr);

    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int value);
    QColor color() const { return m_color; }
    void setColor(const QColor &value);

signals:
    void pixelSizeChanged();
    void colorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    Q_SLOT void show();

    IconPicture *m_picture;
    QPointer<SelectGlyph> m_glyph;
    int m_pixelSize = 16;
    QColor m_color;
};
