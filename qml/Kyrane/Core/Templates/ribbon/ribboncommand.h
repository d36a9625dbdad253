#pragma once

#include "accessiblename.h"

#include <QtQuickTemplates2/private/qquickbutton_p.h>
#include <QColor>
#include <QJSValue>
#include <QPointer>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickImage;
class QQuickText;
class QVariantAnimation;
class QQuickIconImage;
class IconColors;
class RibbonTokens;
class RibbonCommandBase;

// The command's background, "ribbon-command-background": one rounded
// rectangle in the fill and border the command works out for its state.
class RibbonCommandFace : public QQuickItem
{
public:
    explicit RibbonCommandFace(RibbonCommandBase *command);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    RibbonCommandBase *m_command;
};

// The ribbon's command control: presentation, geometry, state colours,
// parts and reports worked out in C++, since Qt 6.4 runs every binding and
// handler of a document as script for each of the ribbon's many commands.
// The background is a light native part; the caption, icon and image are
// made the first time they are needed.
class RibbonCommandBase : public QQuickButton
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonCommandBase)

    Q_PROPERTY(bool ribbonCommand READ ribbonCommand CONSTANT FINAL)
    Q_PROPERTY(QString commandId READ commandId WRITE setCommandId NOTIFY commandIdChanged FINAL)
    Q_PROPERTY(bool disabled READ isDisabled WRITE setDisabled NOTIFY disabledChanged FINAL)
    Q_PROPERTY(QString tooltip READ tooltip WRITE setTooltip NOTIFY tooltipChanged FINAL)
    Q_PROPERTY(QUrl imageSource READ imageSource WRITE setImageSource NOTIFY imageSourceChanged FINAL)
    Q_PROPERTY(qreal imageWidth READ imageWidth WRITE setImageWidth NOTIFY imageWidthChanged FINAL)
    Q_PROPERTY(qreal imageHeight READ imageHeight WRITE setImageHeight NOTIFY imageHeightChanged FINAL)
    Q_PROPERTY(int imageFillMode READ imageFillMode WRITE setImageFillMode NOTIFY imageFillModeChanged FINAL)
    Q_PROPERTY(QSizeF imageSourceSize READ imageSourceSize WRITE setImageSourceSize NOTIFY imageSourceSizeChanged FINAL)
    Q_PROPERTY(bool imageAsynchronous READ imageAsynchronous WRITE setImageAsynchronous NOTIFY imageAsynchronousChanged FINAL)
    Q_PROPERTY(bool imageCache READ imageCache WRITE setImageCache NOTIFY imageCacheChanged FINAL)
    Q_PROPERTY(int imageStatus READ imageStatus NOTIFY imageStatusChanged FINAL)
    Q_PROPERTY(qreal imageProgress READ imageProgress NOTIFY imageProgressChanged FINAL)

    Q_PROPERTY(bool _inColumn READ inColumn NOTIFY presentationChanged FINAL)
    Q_PROPERTY(bool _vertical READ isVertical NOTIFY presentationChanged FINAL)
    Q_PROPERTY(bool _hasImage READ hasImage NOTIFY presentationChanged FINAL)
    Q_PROPERTY(bool _hasIcon READ hasIcon NOTIFY presentationChanged FINAL)
    Q_PROPERTY(bool _hasMedia READ hasMedia NOTIFY presentationChanged FINAL)
    Q_PROPERTY(qreal _mediaWidth READ mediaWidth NOTIFY presentationChanged FINAL)
    Q_PROPERTY(qreal _mediaHeight READ mediaHeight NOTIFY presentationChanged FINAL)
    Q_PROPERTY(QString _source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool _ready READ isReady WRITE setReady NOTIFY readyChanged FINAL)
    // What the background draws: the fill it shows at rest (it fades there) and the border.
    Q_PROPERTY(QColor _fillColor READ fillColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(QColor _borderColor READ borderColor NOTIFY lookChanged FINAL)
    Q_PROPERTY(qreal _borderWidth READ borderWidth NOTIFY lookChanged FINAL)

public:
    explicit RibbonCommandBase(QQuickItem *parent = nullptr);
    ~RibbonCommandBase() override;

    bool ribbonCommand() const { return true; }
    QString commandId() const { return m_commandId; }
    void setCommandId(const QString &id);
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &tooltip);
    QUrl imageSource() const { return m_imageSource; }
    void setImageSource(const QUrl &source);
    qreal imageWidth() const;
    void setImageWidth(qreal width);
    qreal imageHeight() const;
    void setImageHeight(qreal height);
    int imageFillMode() const { return m_imageFillMode; }
    void setImageFillMode(int mode);
    QSizeF imageSourceSize() const { return m_imageSourceSize; }
    void setImageSourceSize(const QSizeF &size);
    bool imageAsynchronous() const { return m_imageAsynchronous; }
    void setImageAsynchronous(bool asynchronous);
    bool imageCache() const { return m_imageCache; }
    void setImageCache(bool cache);
    int imageStatus() const;
    qreal imageProgress() const;

    bool inColumn() const { return m_inColumn; }
    bool isVertical() const { return m_vertical; }
    bool hasImage() const { return !m_imageSource.isEmpty(); }
    bool hasIcon() const { return m_hasIcon; }
    bool hasMedia() const { return hasImage() || m_hasIcon; }
    qreal mediaWidth() const;
    qreal mediaHeight() const;
    QString source() const { return m_source; }
    void setSource(const QString &source);
    bool isReady() const { return m_ready; }
    void setReady(bool ready);
    QColor fillColor() const { return m_fillTarget; }
    QColor borderColor() const { return m_border; }
    qreal borderWidth() const { return m_borderWidth; }

    // The walk to the group, tab and ribbon, made afresh for every report.
    Q_INVOKABLE QJSValue context() const;
    Q_INVOKABLE QJSValue detail(const QString &source) const;
    Q_INVOKABLE void reportTrigger(const QString &source);
    Q_INVOKABLE void reportInteraction(const QString &kind, bool value);
    // The template button of this Qt has no click(): press, toggle or run the
    // Action, emit clicked and release, as a user click does.
    Q_INVOKABLE bool trigger();

Q_SIGNALS:
    void commandIdChanged();
    void disabledChanged();
    void tooltipChanged();
    void imageSourceChanged();
    void imageWidthChanged();
    void imageHeightChanged();
    void imageFillModeChanged();
    void imageSourceSizeChanged();
    void imageAsynchronousChanged();
    void imageCacheChanged();
    void imageStatusChanged();
    void imageProgressChanged();
    void presentationChanged();
    void sourceChanged();
    void readyChanged();
    void lookChanged();

    void triggered(const QJSValue &detail);
    void checkedStateChanged(const QJSValue &detail);
    void interaction(const QJSValue &detail);

protected:
    void classBegin() override;
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverChange() override;
    void paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding) override;
    void fontChange(const QFont &newFont, const QFont &oldFont) override;
    void buttonChange(ButtonChange change) override;

private:
    friend class RibbonCommandFace;

    struct Context
    {
        QObject *owner = nullptr;
        QQuickItem *tab = nullptr;
        QString groupId;
    };
    // What the command last wrote into a member a caller may also set.
    struct Written
    {
        qreal implicitWidth = -1;
        qreal implicitHeight = -1;
        qreal width = -1;
        qreal topPadding = -1;
        qreal bottomPadding = -1;
        int iconSize = -1;
        QColor iconColor;
        int pixelSize = -1;
        QString family;
    };

    Context walk() const;
    QJSValue detailFor(const Context &context, const QString &source) const;
    // The ribbon and its pages are documents with no native base: their methods
    // (`actionReporter`, `ensureVisible`, `focusTab`) and the signals the ribbon declares for
    // its host are reached by name, and the ribbon suites fail on a rename.
    bool askReporter(QObject *owner, QObject *source);
    void callOwner(QObject *owner, const char *signal, const QJSValue &detail);
    void showInTab(QQuickItem *tab);
    void leaveFocus();

    void followAncestors();
    void updatePresentation();
    void updateColumnWatch();
    void applyEnabled();
    void applyFont();
    void applyIcon();
    void applyLayoutHints();
    void updateLook();
    void updateColored();
    void relayout();
    void layOut();
    void applyWidth();
    void makeCaption();
    void makeIcon();
    void makeImage();
    void updateIconPart();
    void updateImagePart();
    void updateCaption();
    void onHovered();
    void updateTooltip();
    void onActionChanged();
    void onActionTriggered(QObject *source);
    void onChecked();
    void applyAccessibleName();

    QPointer<RibbonTokens> m_tokens;
    QString m_commandId;
    QString m_tooltip;
    QString m_source = QStringLiteral("interaction");
    QUrl m_imageSource;
    QUrl m_iconSource;
    // The icon the layout last placed.
    QUrl m_iconPlaced;
    QString m_iconName;
    QSize m_iconSize;
    QSizeF m_imageSourceSize;
    qreal m_imageWidth = -1;
    qreal m_imageHeight = -1;
    int m_imageFillMode = 1;
    bool m_imageWidthSet = false;
    bool m_imageHeightSet = false;
    bool m_imageAsynchronous = true;
    bool m_imageCache = true;
    bool m_disabled = false;
    bool m_ready = false;
    bool m_inShortcut = false;
    bool m_begun = false;
    bool m_inColumn = false;
    bool m_plainColumn = false;
    bool m_vertical = false;
    bool m_hasIcon = false;
    bool m_colored = false;
    Written m_written;
    AccessibleName m_accessibleName;
    // The presentation last announced, so a change notifies only when it moves.
    struct Shown
    {
        bool vertical = false;
        bool image = false;
        bool icon = false;
        bool column = false;
        qreal width = 0;
        qreal height = 0;
    } m_shown;
    bool m_cursorSet = false;
    bool m_settling = false;
    bool m_settleAgain = false;
    bool m_layingOut = false;
    bool m_layoutAgain = false;

    QColor m_fill = QColor(Qt::transparent);
    QColor m_fillTarget = QColor(Qt::transparent);
    QColor m_border = QColor(Qt::transparent);
    qreal m_borderWidth = 1;
    QVariantAnimation *m_fade = nullptr;
    void repaint();
    // A child until the command goes, shown or replaced by a host's background.
    RibbonCommandFace *m_face = nullptr;

    QQuickItem *m_block = nullptr;
    QQuickText *m_caption = nullptr;
    // The icon: the shared icon picture, or Qt's icon image for an icon named from the
    // platform theme, which the picture cannot look up.
    QQuickItem *m_icon = nullptr;
    bool m_iconNamed = false;
    QPointer<IconColors> m_iconColors;
    QQuickImage *m_image = nullptr;
    QList<QMetaObject::Connection> m_ancestorWatch;
    QList<QMetaObject::Connection> m_columnWatch;
    QMetaObject::Connection m_actionWatch;
    QMetaObject::Connection m_actionEnabledWatch;
};
