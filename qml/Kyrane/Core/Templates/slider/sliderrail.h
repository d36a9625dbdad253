/*
 * Holds the scale, options and thumb state of a slider and offers them to QML as bindable
 * properties. Options come in through setters with change signals, while the low, high and current
 * values, the thumb rectangles, the bubbles and the texts can only be read from QML. The thumb and
 * bubble getters work out their answer at each read, with the range flag choosing which value
 * counts, so a binding is only as fresh as the last notify signal. Input arrives through the
 * protected event overrides, and drawing leaves through updatePaintNode.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Only pointers to these two are held here, so their definitions are not needed in this header.
class FieldFrame;
class SliderTable;

// The rail of a KySlider: rail, fill, mark dots and thumbs drawn as scene-graph
// nodes; presses, drags, hover and keys; snapping of user moves and clamping
// of every value. The value itself is the owning field's `value`; the rail
// writes it for user moves and emits the field's `changed`. Mark labels and
// value bubbles are documents made the first time they show.
class SliderRail : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal min READ min WRITE setMin NOTIFY scaleChanged FINAL)
    Q_PROPERTY(qreal max READ max WRITE setMax NOTIFY scaleChanged FINAL)
    Q_PROPERTY(qreal step READ step WRITE setStep NOTIFY stepChanged FINAL)
    Q_PROPERTY(bool range READ range WRITE setRange NOTIFY rangeChanged FINAL)
    Q_PROPERTY(QVariant rangeValue READ rangeValue WRITE setRangeValue NOTIFY rangeValueChanged FINAL)
    Q_PROPERTY(QString activeThumb READ activeThumb WRITE setActiveThumb NOTIFY activeThumbChanged FINAL)
    Q_PROPERTY(QVariant marks READ marks WRITE setMarks NOTIFY marksChanged FINAL)
    Q_PROPERTY(bool snapToMarks READ snapToMarks WRITE setSnapToMarks NOTIFY snapToMarksChanged FINAL)
    Q_PROPERTY(bool hideMarks READ hideMarks WRITE setHideMarks NOTIFY hideMarksChanged FINAL)
    Q_PROPERTY(QString showTooltip READ showTooltip WRITE setShowTooltip NOTIFY showTooltipChanged FINAL)
    Q_PROPERTY(QString tooltipPlacement READ tooltipPlacement WRITE setTooltipPlacement NOTIFY tooltipPlacementChanged FINAL)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY verticalChanged FINAL)
    Q_PROPERTY(qreal length READ length WRITE setLength NOTIFY lengthChanged FINAL)
    Q_PROPERTY(bool reverse READ reverse WRITE setReverse NOTIFY reverseChanged FINAL)
    Q_PROPERTY(bool hideTrackFill READ hideTrackFill WRITE setHideTrackFill NOTIFY hideTrackFillChanged FINAL)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged FINAL)

    Q_PROPERTY(qreal lo READ lo NOTIFY valuesChanged FINAL)
    Q_PROPERTY(qreal hi READ hi NOTIFY valuesChanged FINAL)
    Q_PROPERTY(qreal current READ current NOTIFY valuesChanged FINAL)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool disabled READ disabled NOTIFY disabledChanged FINAL)
    Q_PROPERTY(QVariantList markValues READ markValueList NOTIFY markValuesChanged FINAL)
    // The labels to show: { value, text, x, y } with x, y the point a label hangs from.
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged FINAL)
    // The single (or low) thumb and the high one, in rail coordinates.
    Q_PROPERTY(QRectF firstThumb READ firstThumb NOTIFY thumbsChanged FINAL)
    Q_PROPERTY(QRectF secondThumb READ secondThumb NOTIFY thumbsChanged FINAL)
    Q_PROPERTY(bool firstBubble READ firstBubble NOTIFY bubblesChanged FINAL)
    Q_PROPERTY(bool secondBubble READ secondBubble NOTIFY bubblesChanged FINAL)
    Q_PROPERTY(QString firstText READ firstText NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QString secondText READ secondText NOTIFY valuesChanged FINAL)

public:
    // The parts the slider module's documents make (PartDocuments).
    enum Part { LabelsPart, BubblePart };

    explicit SliderRail(QQuickItem *parent = nullptr);
    ~SliderRail() override;

    // Min and max share scaleChanged, so a binding on either is evaluated again when the other one
    // moves.
    qreal min() const { return m_min; }
    void setMin(qreal value);
    qreal max() const { return m_max; }
    void setMax(qreal value);
    qreal step() const { return m_step; }
    void setStep(qreal value);
    bool range() const { return m_range; }
    void setRange(bool value);
    // Returned by value: changing the returned list does not change the rail, a new one has to go
    // through setRangeValue.
    QVariant rangeValue() const { return m_rangeValue; }
    void setRangeValue(const QVariant &value);
    QString activeThumb() const { return m_activeThumb; }
    void setActiveThumb(const QString &value);
    QVariant marks() const { return m_marks; }
    void setMarks(const QVariant &value);
    bool snapToMarks() const { return m_snapToMarks; }
    void setSnapToMarks(bool value);
    bool hideMarks() const { return m_hideMarks; }
    void setHideMarks(bool value);
    QString showTooltip() const { return m_showTooltip; }
    void setShowTooltip(const QString &value);
    QString tooltipPlacement() const { return m_tooltipPlacement; }
    void setTooltipPlacement(const QString &value);
    bool vertical() const { return m_vertical; }
    void setVertical(bool value);
    qreal length() const { return m_length; }
    void setLength(qreal value);
    bool reverse() const { return m_reverse; }
    void setReverse(bool value);
    bool hideTrackFill() const { return m_hideTrackFill; }
    void setHideTrackFill(bool value);
    bool readonly() const { return m_readonly; }
    void setReadonly(bool value);

    // These three have no setter and share valuesChanged with both texts, so code that changes any
    // of them must emit that signal once all are up to date.
    qreal lo() const { return m_lo; }
    qreal hi() const { return m_hi; }
    qreal current() const { return m_current; }
    bool hovered() const { return m_hovered; }
    bool dragging() const { return m_dragging; }
    bool disabled() const { return m_disabled; }
    QVariantList markValueList() const;
    QVariantList labels() const;
    // With range off and a current value of 30 this is the thumb at 30; with range on and values
    // 20 and 80 it is the one at 20, and secondThumb is the one at 80.
    QRectF firstThumb() const { return thumbRect(m_range ? m_lo : m_current); }
    // Not tied to range: with range off it still gives a rectangle for m_hi, so a user of it has
    // to look at range first. secondBubble does that check itself.
    QRectF secondThumb() const { return thumbRect(m_hi); }
    bool firstBubble() const { return bubbleShown(m_range ? Low : Single); }
    bool secondBubble() const { return m_range && bubbleShown(High); }
    QString firstText() const;
    QString secondText() const;

    // Read afresh from the members: a handler of a member's change may run
    // before the rail heard of it.
    Q_INVOKABLE QVariant getValue() const;
    Q_INVOKABLE QVariant detail() const;

    // Qt Quick asks this when it looks for the item under the pointer, so its answer decides which
    // presses and hovers reach the handlers below.
    bool contains(const QPointF &point) const override;

signals:
    void scaleChanged();
    void stepChanged();
    void rangeChanged();
    void rangeValueChanged();
    void activeThumbChanged();
    void marksChanged();
    void snapToMarksChanged();
    void hideMarksChanged();
    void showTooltipChanged();
    void tooltipPlacementChanged();
    void verticalChanged();
    void lengthChanged();
    void reverseChanged();
    void hideTrackFillChanged();
    void readonlyChanged();
    // Notifies for lo, hi, current and the two texts together.
    void valuesChanged();
    void hoveredChanged();
    void draggingChanged();
    void disabledChanged();
    void markValuesChanged();
    void labelsChanged();
    void thumbsChanged();
    void bubblesChanged();

protected:
    // QML calls this after the initial properties are written. Until then the setters run in no
    // order to rely on, so max may still hold its default when min arrives.
    void componentComplete() override;
    // With a threaded render loop this runs on the render thread while the GUI thread waits.
    // Scene-graph nodes may be touched here, but no signals should be emitted. The node passed in
    // is the one returned last time, or null at first.
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Qt calls this when the mouse grab is lost, which can happen without a release, so a drag has
    // two ways to end.
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Single belongs to a slider with range off, Low and High to one with range on; the bubble
    // getters above pick by the same rule.
    enum Thumb { Single, Low, High };

    // Q_SLOT enters these in the meta-object, so they can be connected by name or as a
    // QMetaMethod; a rename would break such a connection at run time, not at build time.
    Q_SLOT void readValues();
    Q_SLOT void readOwnerState();
    Q_SLOT void readLabel();
    Q_SLOT void colorsMoved();
    void findOwner();
    void readMarks();
    QVariant markTable() const;
    void relayout();
    void geometryMoved();
    void report();
    void moveTo(Thumb which, double target, bool exact = false);
    void stepBy(int direction, int count);
    Thumb keyThumb() const;
    // Goes from a point to a value, while position starts from a value. Both must agree on
    // direction and orientation, or a thumb would not land under the pointer that moved it.
    double valueAt(const QPointF &point) const;
    double position(double value) const;
    qreal extent() const;
    qreal room() const;
    qreal lineTop() const;
    QRectF band() const;
    QRectF thumbRect(double value) const;
    bool bubbleShown(Thumb which) const;
    void needParts();
    QQuickItem *makePart(Part part, const QVariantMap &properties);
    void setHovered(bool value);
    void setDragging(bool value);
    void writeOwnerWidth();

    // Becomes null by itself when the field is destroyed, so it needs a check before each use.
    QPointer<FieldFrame> m_owner;
    // A plain pointer, which does not clear itself the way m_owner does.
    SliderTable *m_table = nullptr;
    // An empty list, not an invalid QVariant, so that QML reads an array here instead of undefined
    // before the first write.
    QVariant m_rangeValue = QVariantList();
    QVariant m_marks = QVariantMap();
    QString m_activeThumb = QStringLiteral("single");
    QString m_showTooltip = QStringLiteral("default");
    QString m_tooltipPlacement = QStringLiteral("top");
    QList<double> m_markValues;
    // Null until the part is made, as are both bubbles.
    QQuickItem *m_labels = nullptr;
    QQuickItem *m_bubbles[2] = { nullptr, nullptr };
    qreal m_min = 0;
    qreal m_max = 100;
    qreal m_step = 1;
    qreal m_length = 160;
    // The low and high values start at the default min and max, so an unwritten range covers the
    // whole scale.
    qreal m_lo = 0;
    qreal m_hi = 100;
    qreal m_current = 0;
    // No real width is negative, so -1 cannot be mistaken for a width that was written.
    qreal m_writtenPreferredWidth = -1;
    // What `changed` last reported, so equal writes stay silent.
    bool m_lastRange = false;
    // Room for a range's two numbers. The flag beside it is needed because a pair and a single
    // value can hold the same numbers.
    double m_last[2] = { 0, 0 };
    // Single is also a real thumb, so this alone does not tell whether a drag is going on;
    // m_dragging does.
    Thumb m_dragged = Single;
    bool m_range = false;
    bool m_snapToMarks = false;
    bool m_hideMarks = false;
    bool m_vertical = false;
    bool m_reverse = false;
    bool m_hideTrackFill = false;
    bool m_readonly = false;
    bool m_hovered = false;
    bool m_dragging = false;
    bool m_disabled = false;
    bool m_focused = false;
};
