#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>

class QQuickRectangle;
class QQuickText;
class ThemeTones;

// One folding section of a collapse stack: its flags, its look against the stack's,
// its header (background, chevron, title, accessible button) and the line above it,
// placed and coloured here on change rather than by bindings, which Qt 6.4 runs as
// script for every section. The body, the motion and the focus ring are documents
// made the first time they are needed; the stack owns the pointer and the keys.
class CollapsePanelBase : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CollapsePanelBase)
    // What is declared inside the section forms the body.
    Q_CLASSINFO("DefaultProperty", "contentData")

    Q_PROPERTY(bool collapsePanel READ collapsePanel CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool arrow READ arrow WRITE setArrow NOTIFY arrowChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(bool ghost READ ghost WRITE setGhost NOTIFY ghostChanged)
    // The stack of the column the section stands in, written by that column as the
    // section is made; the stack writes the index when it takes the section in.
    Q_PROPERTY(QQuickItem *owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    // Set when the stack first takes the section in (a Repeater's `index` may stand for the one above).
    Q_PROPERTY(bool __taken READ taken WRITE setTaken NOTIFY takenChanged)
    Q_PROPERTY(bool effectiveDisabled READ effectiveDisabled NOTIFY effectiveDisabledChanged)
    // "default", "borderless" or "ghost": the token set the section draws with.
    Q_PROPERTY(QString look READ look NOTIFY lookChanged)
    Q_PROPERTY(qreal headerHeight READ headerHeight CONSTANT)
    Q_PROPERTY(qreal bodyPadding READ bodyPadding CONSTANT)
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData)
    Q_PROPERTY(QQuickItem *__body READ body WRITE setBody NOTIFY bodyChanged)
    Q_PROPERTY(QObject *__motion READ motion WRITE setMotion NOTIFY motionChanged)
    Q_PROPERTY(QQuickItem *__ring READ ring WRITE setRing NOTIFY ringChanged)
    Q_PROPERTY(QQuickItem *__header READ header CONSTANT)
    // The chevron the document declares; the section places, turns and colours it.
    Q_PROPERTY(QQuickItem *__chevron READ chevron WRITE setChevron NOTIFY chevronChanged)

public:
    // The parts the collapse module's documents make (PartDocuments).
    enum Part { BodyPart, MotionPart, HeaderRingPart };

    explicit CollapsePanelBase(QQuickItem *parent = nullptr);
    ~CollapsePanelBase() override;

    bool collapsePanel() const { return true; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool arrow() const { return m_arrow; }
    void setArrow(bool arrow);
    bool disabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    bool ghost() const { return m_ghost; }
    void setGhost(bool ghost);
    QQuickItem *owner() const { return m_owner; }
    void setOwner(QQuickItem *owner);
    int index() const { return m_index; }
    void setIndex(int index);
    bool taken() const { return m_taken; }
    void setTaken(bool taken);
    bool effectiveDisabled() const { return m_effectiveDisabled; }
    QString look() const;
    qreal headerHeight() const { return 40; }
    qreal bodyPadding() const;
    QQmlListProperty<QObject> contentData();
    QQuickItem *body() const { return m_bodyPart; }
    void setBody(QQuickItem *body);
    QObject *motion() const { return m_motion; }
    void setMotion(QObject *motion);
    QQuickItem *ring() const { return m_ring; }
    void setRing(QQuickItem *ring);
    QQuickItem *header() const;
    QQuickItem *chevron() const { return m_chevron; }
    void setChevron(QQuickItem *chevron);

    // Opens or closes on behalf of the user or a method, and reports a real change.
    Q_INVOKABLE void toggle();

signals:
    void titleChanged();
    void activeChanged();
    void arrowChanged();
    void disabledChanged();
    void ghostChanged();
    void ownerChanged();
    void indexChanged();
    void takenChanged();
    void effectiveDisabledChanged();
    void lookChanged();
    void bodyChanged();
    void motionChanged();
    void ringChanged();
    void chevronChanged();
    void changed(const QVariant &detail);
    // To the motion part: run toward the current state.
    void __motionStart();

protected:
    void classBegin() override;
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    enum Look { Default, Borderless, Ghost };

    bool report(bool open);
    void opened();
    Q_SLOT void followOwner();
    void settle();
    void recolour();
    void place();
    Q_SLOT void turn();
    void measure();
    void headerFocus();
    QObject *part(Part part, const QVariantMap &properties, QQuickItem *parent);

    ThemeTones *m_tones = nullptr;
    QQuickRectangle *m_header = nullptr;
    QQuickText *m_label = nullptr;
    QQuickItem *m_content = nullptr;
    QQuickRectangle *m_line = nullptr;
    QPointer<QQuickItem> m_chevron;
    QPointer<QQuickItem> m_owner;
    QPointer<QQuickItem> m_bodyPart;
    QPointer<QObject> m_motion;
    QPointer<QQuickItem> m_ring;
    QList<QMetaObject::Connection> m_ownerConnections;
    // The stack's disabled, ghost and borderless members.
    QMetaProperty m_ownerFlags[3];
    QMetaObject::Connection m_motionConnection;
    QMetaObject::Connection m_bodyConnection;
    QString m_title;
    qreal m_wroteWidth = -1;
    int m_index = -1;
    Look m_look = Default;
    bool m_active = false;
    bool m_arrow = false;
    bool m_disabled = false;
    bool m_ghost = false;
    bool m_taken = false;
    bool m_effectiveDisabled = false;
    bool m_complete = false;
};
