#pragma once

#include "togglefield.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class FieldFrame;
class FocusKeeper;
class RadioChoices;

// A radio choice: a circle of 14, 16 or 18 px by `size`, a brand dot while
// checked, and its text beside it. It answers to the group it is declared in
// (RadioChoices), never to the field around it: the group reports, once.
// Outside a group a click checks it and nothing unchecks it.
class RadioToggle : public ToggleField
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged FINAL)
    Q_PROPERTY(bool groupDisabled READ groupDisabled WRITE setGroupDisabled NOTIFY groupDisabledChanged FINAL)
    Q_PROPERTY(bool groupReadonly READ readonly WRITE setReadonly NOTIFY readonlyChanged FINAL)
    Q_PROPERTY(QString size READ size WRITE setSize NOTIFY sizeChanged FINAL)

public:
    explicit RadioToggle(QQuickItem *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString &value);
    bool disabled() const { return m_disabled; }
    void setDisabled(bool value);
    bool groupDisabled() const { return m_groupDisabled; }
    void setGroupDisabled(bool value);
    QString size() const { return m_size; }
    void setSize(const QString &value);

    // A click or Space: `selected`, then the group's (or the lone choice's) update.
    Q_INVOKABLE void choose();

signals:
    void selected(const QString &value);
    void valueChanged();
    void disabledChanged();
    void groupDisabledChanged();
    void sizeChanged();

protected:
    int modeIndex() const override { return checked() ? 1 : 0; }
    QSizeF indicatorSize() const override;
    void updateIndicator(QSGNode *root, const QRectF &rect) override;
    int labelPixelSize() const override;
    // Room for the focus ring, 2 px outside the circle.
    qreal labelGap() const override { return 6; }
    bool joinsField() const override { return false; }
    bool disabledState() const override { return m_disabled || m_groupDisabled; }
    void keyPressEvent(QKeyEvent *event) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    Q_SLOT void syncAccessible();
    void inertMoved();

    QString m_value;
    QString m_size = QStringLiteral("medium");
    bool m_disabled = false;
    bool m_groupDisabled = false;
};

// The choices of a radio group: the items declared directly inside it, laid
// out in declaration order (a row 8 px apart or a column 4 px apart; segments
// overlap by one pixel), hidden ones skipped, ones added later picked up.
// It writes `checked`, `groupDisabled`, `groupReadonly`, `size` and, for
// segments, `appearance` into each, moves the selection with the arrow keys
// and keeps the field's `value` to a value a choice holds, reporting each
// change after load through the field's `changed`.
class RadioChoices : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString position READ position WRITE setPosition NOTIFY positionChanged FINAL)
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY variantChanged FINAL)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged FINAL)
    Q_PROPERTY(bool segmented READ segmented NOTIFY choicesChanged FINAL)
    Q_PROPERTY(QList<QQuickItem *> choices READ choices NOTIFY choicesChanged FINAL)

public:
    explicit RadioChoices(QQuickItem *parent = nullptr);
    ~RadioChoices() override;

    QString position() const { return m_position; }
    void setPosition(const QString &value);
    QString variant() const { return m_variant; }
    void setVariant(const QString &value);
    bool readonly() const { return m_readonly; }
    void setReadonly(bool value);
    bool segmented() const { return m_segmented; }
    QList<QQuickItem *> choices() const { return m_choices; }

    // The choice `item` was clicked or chosen with Space.
    void choose(QQuickItem *item);
    // The group's value for `value`: itself when a choice holds it, else "".
    Q_INVOKABLE QString matching(const QString &value) const;
    // A choice's value changed; a choice took the focus.
    void renamed(QQuickItem *item);
    void choiceFocused(QQuickItem *item);

signals:
    void positionChanged();
    void variantChanged();
    void readonlyChanged();
    void choicesChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void keyPressEvent(QKeyEvent *event) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void itemChildAdded(QQuickItem *item, QQuickItem *child) override;

private:
    Q_SLOT void collect();
    void gather();
    Q_SLOT void segmentClicked();
    Q_SLOT void choiceRenamed();
    Q_SLOT void ownerReady();
    Q_SLOT void ownerValueChanged();
    Q_SLOT void write();
    Q_SLOT void layout();
    void findOwner();
    void scheduleCollect();
    void pick(const QString &value);
    void move(int step);
    QString ownerValue() const;
    static bool isChoice(QQuickItem *item);
    static bool isSegment(QQuickItem *item);
    static bool inert(QQuickItem *item);

    QPointer<FieldFrame> m_owner;
    FocusKeeper *m_keeper = nullptr;
    QList<QQuickItem *> m_choices;
    QString m_position = QStringLiteral("horizontal");
    QString m_variant = QStringLiteral("outlined");
    QString m_reported;
    bool m_readonly = false;
    bool m_segmented = false;
    bool m_complete = true;
    bool m_collectQueued = false;
    bool m_laying = false;
    qreal m_writtenPreferredWidth = -1;
};
