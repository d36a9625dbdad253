#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// Watches an item's hover and taps from the window's own event stream, so the
// item and its children keep every hover, press, click and focus they take.
// Qt 6.4 ends hover delivery at the topmost hovered handler, so a HoverHandler
// over an anchor would take hover from the anchor's own mouse area.
class AnchorWatch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool hoverEnabled READ hoverEnabled WRITE setHoverEnabled NOTIFY hoverEnabledChanged)
    Q_PROPERTY(bool tapEnabled READ tapEnabled WRITE setTapEnabled NOTIFY tapEnabledChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    explicit AnchorWatch(QObject *parent = nullptr);
    ~AnchorWatch() override;

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);
    bool hoverEnabled() const { return m_hoverEnabled; }
    void setHoverEnabled(bool enabled);
    bool tapEnabled() const { return m_tapEnabled; }
    void setTapEnabled(bool enabled);
    bool hovered() const { return m_hovered; }

signals:
    void targetChanged();
    void hoverEnabledChanged();
    void tapEnabledChanged();
    void hoveredChanged();
    void tapped();
    // With `tapEnabled`, a press that reaches the target, at the press: the
    // item under it still takes the press for itself.
    void pressed();
    // A real pointer move over the target, in its coordinates. An item that
    // appears under a resting pointer gets hover events but no move.
    void moved(QPointF position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateWindow();
    bool watchWindow();
    void setHovered(bool hovered);
    bool reaches(const QPointF &scenePos) const;
    void pointerAt(const QPointF &scenePos);
    void movedTo(const QPointF &scenePos);
    void tapStep(bool press, const QPointF &scenePos);

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
    QPointF m_pressPos;
    bool m_hoverEnabled = false;
    bool m_tapEnabled = false;
    bool m_hovered = false;
    bool m_pressed = false;
    // The window's pointer events have reached this watch since it started.
    bool m_followed = false;
};
