#pragma once

#include <QColor>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ArcItem;
class QPropertyAnimation;
class ProgressTable;
class QQuickRectangle;
class QQuickText;

// What the bar and the ring share: the clamped value and its `changed` event,
// the status, the segment and the accessible name. The parts a bar or ring
// shows only sometimes (segments, runner, glyph, inverse label) are documents
// made the first time they are needed; the rest is made and kept here, with no
// binding per instance.
class ProgressBase : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

    // A var, so that anything a host writes is taken in (and counts as 0 unless it is a number).
    Q_PROPERTY(QJSValue percent READ percent WRITE setPercent NOTIFY percentChanged FINAL)
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool indeterminate READ indeterminate WRITE setIndeterminate NOTIFY indeterminateChanged FINAL)
    Q_PROPERTY(QJSValue segment READ segment WRITE setSegment NOTIFY segmentChanged FINAL)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged FINAL)
    // The drawn parts, written by the segment document from `segment` and the value.
    Q_PROPERTY(QJSValue _parts READ parts WRITE setParts NOTIFY partsChanged FINAL)

public:
    // The parts the bar's and the ring's modules give documents for (PartDocuments).
    enum Part { BarInverseLabelPart, BarSegmentsPart, BarRunnerPart, RingGlyphPart, RingSegmentsPart, RingRunnerPart };

    explicit ProgressBase(QQuickItem *parent = nullptr);
    ~ProgressBase() override;

    QJSValue percent() const { return m_percent; }
    void setPercent(const QJSValue &percent);
    QString status() const { return m_status; }
    void setStatus(const QString &status);
    bool indeterminate() const { return m_indeterminate; }
    void setIndeterminate(bool indeterminate);
    QJSValue segment() const;
    void setSegment(const QJSValue &segment);
    qreal value() const { return m_value; }
    QJSValue parts() const { return m_parts; }
    void setParts(const QJSValue &parts);

Q_SIGNALS:
    void percentChanged();
    void statusChanged();
    void indeterminateChanged();
    void segmentChanged();
    void valueChanged();
    void partsChanged();
    void changed(qreal percent);

protected:
    void componentComplete() override;

    // A part's document, begun with `properties`, put in `parent` and completed.
    QQuickItem *makePart(Part part, QQuickItem *parent, const QVariantMap &properties);

    bool hasParts() const { return m_hasParts; }
    void updateAccessibleName();

    virtual void build() = 0;
    virtual void refresh() = 0;
    virtual void segmentSet() = 0;
    virtual void indeterminateSet() = 0;

    ProgressTable *m_table = nullptr;

private:
    QJSValue m_percent;
    QJSValue m_segment;
    QJSValue m_parts;
    QString m_status = QStringLiteral("default");
    qreal m_value = 0;
    bool m_indeterminate = false;
    bool m_hasParts = false;
};

// KyProgressBar's root: the rounded track, the fill and the value label, placed
// and coloured natively.
class BarBase : public ProgressBase
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString valuePosition READ valuePosition WRITE setValuePosition NOTIFY valuePositionChanged FINAL)
    Q_PROPERTY(bool hidePercent READ hidePercent WRITE setHidePercent NOTIFY hidePercentChanged FINAL)
    Q_PROPERTY(qreal _fillWidth READ fillWidth NOTIFY fillWidthChanged FINAL)

public:
    explicit BarBase(QQuickItem *parent = nullptr);

    QString valuePosition() const { return m_valuePosition; }
    void setValuePosition(const QString &position);
    bool hidePercent() const { return m_hidePercent; }
    void setHidePercent(bool hide);
    qreal fillWidth() const;

Q_SIGNALS:
    void valuePositionChanged();
    void hidePercentChanged();
    void fillWidthChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void build() override;
    void refresh() override;
    void segmentSet() override;
    void indeterminateSet() override;

private:
    void place();

    QString m_valuePosition = QStringLiteral("center");
    bool m_hidePercent = false;
    QQuickRectangle *m_track = nullptr;
    QQuickRectangle *m_fill = nullptr;
    QQuickText *m_label = nullptr;
    QQuickItem *m_segments = nullptr;
    QQuickItem *m_runner = nullptr;
    QQuickItem *m_inverse = nullptr;
};

// KyProgressCircular's root: the track and fill arc and the number in the middle.
class RingBase : public ProgressBase
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY sizeChanged FINAL)
    Q_PROPERTY(bool hideText READ hideText WRITE setHideText NOTIFY hideTextChanged FINAL)
    Q_PROPERTY(int _diameter READ diameter NOTIFY sizeChanged FINAL)
    Q_PROPERTY(int _numberHeight READ numberHeight NOTIFY sizeChanged FINAL)
    Q_PROPERTY(qreal _stroke READ stroke NOTIFY sizeChanged FINAL)
    Q_PROPERTY(qreal _radius READ arcRadius NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QString _status READ ringStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool _glyphShown READ glyphShown NOTIFY glyphShownChanged FINAL)

public:
    explicit RingBase(QQuickItem *parent = nullptr);

    QString size() const { return m_size; }
    void setSize(const QString &size);
    bool hideText() const { return m_hideText; }
    void setHideText(bool hide);
    int diameter() const;
    int numberHeight() const;
    qreal stroke() const { return diameter() * 2.0 / 40; }
    qreal arcRadius() const { return diameter() * 18.0 / 40; }
    QString ringStatus() const;
    bool glyphShown() const;

Q_SIGNALS:
    void sizeChanged();
    void hideTextChanged();
    void glyphShownChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void build() override;
    void refresh() override;
    void segmentSet() override;
    void indeterminateSet() override;

private:
    void place();
    void checkGlyph();
    void setNumberColor(const QColor &colour);

    QString m_size = QStringLiteral("medium");
    bool m_hideText = false;
    bool m_glyphWas = false;
    ArcItem *m_arc = nullptr;
    QQuickText *m_number = nullptr;
    QQuickItem *m_segments = nullptr;
    QQuickItem *m_runner = nullptr;
    QQuickItem *m_glyph = nullptr;
    QPropertyAnimation *m_numberEase = nullptr;
};
