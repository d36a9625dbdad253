/*
 * Declares a badge item whose inputs are writable properties and whose text, size and offset are
 * read-only results. The text is stored and refreshed by the setters, while size and offset are
 * computed on each read from the dot and small flags. The parts are found when the component
 * completes and held by guarded pointers, so one that is destroyed reads as null.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The badge's members and layout: the shown text, the mark's size and offset, the
// standalone mode following the host's visual children, the host sized to the union
// of its children and the mark placed by the corner rule. Written from C++ on
// change, so a badge holds no size or position binding of its own.
class BadgeBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(int overflowCount READ overflowCount WRITE setOverflowCount NOTIFY overflowCountChanged FINAL)
    Q_PROPERTY(bool dot READ dot WRITE setDot NOTIFY dotChanged FINAL)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged FINAL)
    Q_PROPERTY(bool standalone READ standalone WRITE setStandalone NOTIFY standaloneChanged FINAL)
    Q_PROPERTY(QString position READ position WRITE setPosition NOTIFY positionChanged FINAL)
    Q_PROPERTY(QString size READ sizeName WRITE setSizeName NOTIFY sizeChanged FINAL)
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    Q_PROPERTY(QString displayValue READ displayValue NOTIFY displayValueChanged FINAL)
    Q_PROPERTY(qreal badgeSize READ badgeSize NOTIFY badgeSizeChanged FINAL)
    Q_PROPERTY(qreal offset READ offset NOTIFY badgeSizeChanged FINAL)

public:
    explicit BadgeBase(QQuickItem *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int value);
    int overflowCount() const { return m_overflowCount; }
    void setOverflowCount(int count);
    bool dot() const { return m_dot; }
    void setDot(bool dot);
    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool standalone() const { return m_standalone; }
    void setStandalone(bool standalone);
    QString position() const { return m_position; }
    void setPosition(const QString &position);
    // Not called size(), which in QQuickItem returns the geometry; QML still sees this as `size`.
    QString sizeName() const { return m_size; }
    void setSizeName(const QString &size);
    QString variant() const { return m_variant; }
    void setVariant(const QString &variant);
    QString displayValue() const { return m_displayValue; }
    qreal badgeSize() const;
    qreal offset() const;

signals:
    void valueChanged();
    void overflowCountChanged();
    void dotChanged();
    void hiddenChanged();
    void standaloneChanged();
    void positionChanged();
    void sizeChanged();
    void variantChanged();
    void displayValueChanged();
    // Also the notifier of offset, because both values depend on the same two flags.
    void badgeSizeChanged();

protected:
    void componentComplete() override;

private:
    void updateDisplayValue();
    void watchChildren();
    void updateStandalone();
    void layout();

    int m_value = 0;
    int m_overflowCount = 0;
    bool m_dot = false;
    bool m_hidden = false;
    bool m_standalone = true;
    // Set by the first write to `standalone` and not cleared again; from then on the children no
    // longer decide.
    bool m_standaloneWritten = false;
    bool m_small = false;
    QString m_position = QStringLiteral("topRight");
    QString m_size = QStringLiteral("medium");
    QString m_variant = QStringLiteral("red");
    // Matches a value of 0 without a dot, so recomputing the text for an untouched badge emits
    // nothing.
    QString m_displayValue = QStringLiteral("0");
    qreal m_padding = 6;
    // The implicit size layout() wrote last. It starts at 0 by 0 like that of a new item, which
    // lets the first write through.
    QSizeF m_implicit { 0, 0 };
    QPointer<QQuickItem> m_host;
    QPointer<QQuickItem> m_mark;
    QPointer<QQuickItem> m_count;
    QList<QPointer<QQuickItem>> m_watched;
};
