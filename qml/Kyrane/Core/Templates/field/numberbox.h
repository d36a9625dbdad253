#pragma once

#include "textbox.h"

#include <QUrl>

class NumberBox;
class QTimer;

// A step handle of the number field: its arrow glyph drawn natively in the
// colour of its state (disabled while it cannot step, hover, else the
// field's icon colour); a press steps once and holding it repeats.
class StepCell : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(int direction READ direction CONSTANT FINAL)
    Q_PROPERTY(bool able READ able NOTIFY ableChanged FINAL)
    Q_PROPERTY(bool repeating READ repeating NOTIFY repeatingChanged FINAL)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged FINAL)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)

public:
    StepCell(NumberBox *box, int direction, QQuickItem *parent);

    int direction() const { return m_direction; }
    bool able() const { return m_able; }
    void setAble(bool value);
    bool repeating() const;
    bool hovered() const { return m_hovered && m_able; }
    QColor color() const;
    void setGlyph(const QUrl &source);
    void colorMoved();

signals:
    void ableChanged();
    void repeatingChanged();
    void hoveredChanged();
    void colorChanged();

protected:
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    void setHovered(bool value);

    NumberBox *m_box;
    QUrl m_glyph;
    QString m_drawnKey;
    int m_direction;
    bool m_able = true;
    bool m_hovered = false;
};

// The body of the number field (KyInputNumber): on the text box, the editor's
// edits, arrow keys, handle presses and focus loss are signals the field
// document hands to its number rules (`textToValue`, `performStep`,
// `formatOnBlur`; `formatMoved` when the owner's format members move), and
// the step handles, made here, stay the row's last item. Holding a handle steps once
// at the press, again after 480 ms, then every 80 ms.
class NumberBox : public TextBox
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickTextInput *editor READ editor CONSTANT FINAL)

public:
    explicit NumberBox(QQuickItem *parent = nullptr);

    int holdDirection() const { return m_holdDirection; }
    void hold(int direction);
    void step(int direction);
    QColor disabledColor() const;
    QColor hoverColor() const;

signals:
    void edited();
    void stepRequested(int direction);
    void focusLeft();
    // The owner's places, step or rounding moved: what the value shows may differ.
    void formatMoved();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void editorTextMoved() override;
    void focusMoved(bool focused) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followOwner();
    Q_SLOT void readAble();
    Q_SLOT void cellColorsMoved();
    Q_SLOT void holdTick();

    QQuickItem *m_handles;
    StepCell *m_up;
    StepCell *m_down;
    QTimer *m_holdTimer = nullptr;
    int m_holdDirection = 0;
    bool m_ownerFollowed = false;
};
