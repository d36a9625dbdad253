#pragma once

#include <QColor>
#include <QJSValue>
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickText;
class QVariantAnimation;

// The day cells of a month, natively: one item that draws every chip, today's
// outline and the range band as scene-graph nodes, keeps a text per number
// (and per day name, in the row above its own area), and takes hover and
// clicks for the whole grid. A new month rewrites the texts; it makes none.
class DayGrid : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    // The cells in grid order: objects with `year`, `month`, `day` and `current`.
    Q_PROPERTY(QJSValue cells READ cells WRITE setCells NOTIFY cellsChanged FINAL)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged FINAL)
    // The day names, Sunday first, and the weekday of each column (script arrays).
    Q_PROPERTY(QJSValue names READ names WRITE setNames NOTIFY namesChanged FINAL)
    Q_PROPERTY(QJSValue weekdays READ weekdays WRITE setWeekdays NOTIFY weekdaysChanged FINAL)
    // Day keys (yyyymmdd) of the picked days, of today and the open ends of the band; -1 for none.
    Q_PROPERTY(int firstKey READ firstKey WRITE setFirstKey NOTIFY keysChanged FINAL)
    Q_PROPERTY(int secondKey READ secondKey WRITE setSecondKey NOTIFY keysChanged FINAL)
    Q_PROPERTY(int todayKey READ todayKey WRITE setTodayKey NOTIFY keysChanged FINAL)
    Q_PROPERTY(bool ranged READ ranged WRITE setRanged NOTIFY rangedChanged FINAL)
    Q_PROPERTY(int bandLow READ bandLow WRITE setBandLow NOTIFY keysChanged FINAL)
    Q_PROPERTY(int bandHigh READ bandHigh WRITE setBandHigh NOTIFY keysChanged FINAL)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged FINAL)
    Q_PROPERTY(int hoverIndex READ hoverIndex NOTIFY hoverIndexChanged FINAL)

    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY colorsChanged FINAL)
    Q_PROPERTY(qreal chipRadius MEMBER m_chipRadius WRITE setChipRadius NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor nameColor MEMBER m_nameColor WRITE setNameColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor selectedFill MEMBER m_selectedFill WRITE setSelectedFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverFill MEMBER m_hoverFill WRITE setHoverFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor todayBorder MEMBER m_todayBorder WRITE setTodayBorder NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor bandFill MEMBER m_bandFill WRITE setBandFill NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor selectedText MEMBER m_selectedText WRITE setSelectedText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor outsideText MEMBER m_outsideText WRITE setOutsideText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor todayText MEMBER m_todayText WRITE setTodayText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverText MEMBER m_hoverText WRITE setHoverText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textColor MEMBER m_text WRITE setTextColor NOTIFY colorsChanged FINAL)

public:
    explicit DayGrid(QQuickItem *parent = nullptr);
    ~DayGrid() override;

    static constexpr int cellSize = 32;
    static constexpr int chipSize = 24;

    QJSValue cells() const { return m_cells; }
    void setCells(const QJSValue &value);
    int columns() const { return m_columns; }
    void setColumns(int value);
    QJSValue names() const { return m_names; }
    void setNames(const QJSValue &value);
    QJSValue weekdays() const { return m_weekdays; }
    void setWeekdays(const QJSValue &value);
    int firstKey() const { return m_firstKey; }
    void setFirstKey(int value);
    int secondKey() const { return m_secondKey; }
    void setSecondKey(int value);
    int todayKey() const { return m_todayKey; }
    void setTodayKey(int value);
    bool ranged() const { return m_ranged; }
    void setRanged(bool value);
    int bandLow() const { return m_bandLow; }
    void setBandLow(int value);
    int bandHigh() const { return m_bandHigh; }
    void setBandHigh(int value);
    bool animated() const { return m_animated; }
    void setAnimated(bool value);
    int hoverIndex() const { return m_hoverIndex; }
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &value);
    void setChipRadius(qreal value);
    void setNameColor(const QColor &value);
    void setSelectedFill(const QColor &value);
    void setHoverFill(const QColor &value);
    void setTodayBorder(const QColor &value);
    void setBandFill(const QColor &value);
    void setSelectedText(const QColor &value);
    void setOutsideText(const QColor &value);
    void setTodayText(const QColor &value);
    void setHoverText(const QColor &value);
    void setTextColor(const QColor &value);

    // The cell under a point of the grid, or -1.
    Q_INVOKABLE int indexAt(qreal x, qreal y) const;
    // How much of the band a cell shows now, 0 to 1: it fades in and out.
    Q_INVOKABLE qreal bandOpacity(int index) const;
    // The number a cell shows, as drawn.
    Q_INVOKABLE QString label(int index) const;

signals:
    void cellsChanged();
    void columnsChanged();
    void namesChanged();
    void weekdaysChanged();
    void keysChanged();
    void rangedChanged();
    void animatedChanged();
    void hoverIndexChanged();
    void colorsChanged();
    // The pointer entered a cell; a cell was clicked.
    void entered(int index);
    void clicked(int index);

protected:
    void classBegin() override;
    void componentComplete() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    struct Cell
    {
        int key = 0;
        int day = 0;
        bool current = false;
        bool banded = false;
        qreal band = 0;
        qreal bandFrom = 0;
    };

    QQuickText *makeText(qreal x, qreal y, qreal size);
    QPointF chipPosition(int index) const;
    void readCells(bool animated);
    void syncTexts();
    void syncNames();
    void syncColors();
    void syncBands(bool animated);
    void setHoverIndex(int index);
    void track(const QPointF &position);
    Q_SLOT void bandStep(const QVariant &progress);

    QJSValue m_cells;
    QList<Cell> m_cellList;
    QList<QQuickText *> m_texts;
    QList<QQuickText *> m_nameTexts;
    QJSValue m_names;
    QJSValue m_weekdays;
    QVariantAnimation *m_fade = nullptr;
    QString m_fontFamily;
    QColor m_nameColor;
    QColor m_selectedFill;
    QColor m_hoverFill;
    QColor m_todayBorder;
    QColor m_bandFill;
    QColor m_selectedText;
    QColor m_outsideText;
    QColor m_todayText;
    QColor m_hoverText;
    QColor m_text;
    qreal m_chipRadius = 2;
    int m_columns = 7;
    int m_firstKey = -1;
    int m_secondKey = -1;
    int m_todayKey = -1;
    int m_bandLow = -1;
    int m_bandHigh = -1;
    int m_hoverIndex = -1;
    // The cell under the press; -1 while none is held.
    int m_pressIndex = -1;
    bool m_ranged = false;
    bool m_animated = true;
    bool m_complete = true;
};
