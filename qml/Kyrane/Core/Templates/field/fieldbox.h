#pragma once

#include <QColor>
#include <QMetaProperty>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuick/private/qquickrectangle_p.h>

class FieldBoxTheme;
class FieldFrame;
class FieldState;

// The box of a text field, worked out natively: it fills the width of the
// field's body at the field's control height (unless given a height), and
// takes the field's inputs (`disabled`, `readonly`, `invalid`, `status`,
// `borderless`, the editor's focus and its own hover) straight from the field
// that holds it, with no binding per instance. From them it paints its fill
// and border, keeps the editor's font, colours, enabled and read-only flags,
// pointer shape and accessible name, lays out a FieldRow child over its
// whole area, and shows the focus ring (made the first time it shows).
//
// The field names its editor as `__editor` and publishes the outputs through
// aliases; the box reads the field's own members by name once per type.
class FieldBox : public QQuickRectangle, public QQuickItemChangeListener
{
    Q_OBJECT
    QML_ELEMENT

    // Set once by the field, as plain values.
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY configChanged)
    Q_PROPERTY(QString fallbackFamily READ fallbackFamily WRITE setFallbackFamily NOTIFY configChanged)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY configChanged)
    Q_PROPERTY(QString focusWord READ focusWord WRITE setFocusWord NOTIFY configChanged)
    // The ring's token in `family`; empty takes the semantic focus outline.
    Q_PROPERTY(QString ringToken READ ringToken WRITE setRingToken NOTIFY configChanged)
    Q_PROPERTY(bool spinBox READ spinBox WRITE setSpinBox NOTIFY configChanged)
    // The editor's pixel size; below zero, the field's `fontPixelSize`.
    Q_PROPERTY(qreal textPixelSize READ textPixelSize WRITE setTextPixelSize NOTIFY configChanged)

    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY hasFocusChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool showBorder READ showBorder NOTIFY showBorderChanged)
    Q_PROPERTY(QString visualState READ visualState NOTIFY visualStateChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY colorsChanged)

public:
    explicit FieldBox(QQuickItem *parent = nullptr);
    ~FieldBox() override;

    QString family() const { return m_family; }
    void setFamily(const QString &value);
    QString fallbackFamily() const { return m_fallbackFamily; }
    void setFallbackFamily(const QString &value);
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &value);
    QString focusWord() const { return m_focusWord; }
    void setFocusWord(const QString &value);
    QString ringToken() const { return m_ringToken; }
    void setRingToken(const QString &value);
    bool spinBox() const { return m_spinBox; }
    void setSpinBox(bool value);
    qreal textPixelSize() const { return m_textPixelSize; }
    void setTextPixelSize(qreal value);

    bool hasFocus() const { return m_hasFocus; }
    bool hovered() const { return m_hovered; }
    bool showBorder() const { return m_showBorder; }
    QString visualState() const;
    QColor backgroundColor() const;
    QColor borderColor() const;
    QColor textColor() const;
    QColor iconColor() const;

    // Makes a part on first need: `source` with `owner` as its required owner,
    // in `parentItem` or else in the box; null on failure.
    Q_INVOKABLE QQuickItem *part(const QString &source, QObject *owner, QQuickItem *parentItem = nullptr);

signals:
    void configChanged();
    void hasFocusChanged();
    void hoveredChanged();
    void showBorderChanged();
    void visualStateChanged();
    void colorsChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemDestroyed(QQuickItem *item) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    friend class FieldBoxTheme;

    // The field's own members the box follows, found once per document type.
    struct Members {
        QByteArray typeName;
        QMetaProperty readonly;
        QMetaProperty status;
        QMetaProperty borderless;
        QMetaProperty placeholder;
        QMetaProperty isPassword;
        QMetaProperty editor;
    };
    static const Members &membersOf(const QMetaObject *meta);

    void attach();
    void prime() const;
    void connectField();
    Q_SLOT void sync();
    Q_SLOT void syncSize();
    Q_SLOT void syncFont();
    Q_SLOT void syncSelection();
    Q_SLOT void syncAccessible();
    Q_SLOT void applyColors();
    Q_SLOT void syncRingColor();
    void watchParent(QQuickItem *parent);
    void layoutRows();

    QPointer<FieldBoxTheme> m_shared;
    FieldBox *m_previous = nullptr;
    FieldBox *m_next = nullptr;
    QPointer<FieldFrame> m_frame;
    QPointer<QQuickItem> m_editor;
    QPointer<QObject> m_theme;
    QPointer<QObject> m_tokens;
    QQuickItem *m_watchedParent = nullptr;
    FieldState *m_state;
    const Members *m_members = nullptr;

    QString m_family;
    QString m_fallbackFamily;
    QString m_prefix;
    QString m_focusWord = QStringLiteral("Focus");
    QString m_ringToken;
    qreal m_textPixelSize = -1;
    qreal m_writtenHeight = -1;
    bool m_spinBox = false;
    bool m_complete = false;
    bool m_hasFocus = false;
    bool m_hovered = false;
    bool m_pointerIn = false;
    bool m_showBorder = true;
    bool m_ringColorKnown = false;
    mutable bool m_primed = false;
};

// What the boxes of one theme share: its font family, selection and focus colours,
// read and followed once rather than by every box.
class FieldBoxTheme : public QObject
{
    Q_OBJECT

public:
    static FieldBoxTheme *of(QObject *theme);

    void add(FieldBox *box);
    void remove(FieldBox *box);

    QString fontFamily;
    QColor selection;
    QColor selectedText;
    QColor focusOutline;

private:
    explicit FieldBoxTheme(QObject *theme);
    Q_SLOT void fontChanged();
    Q_SLOT void semanticChanged();
    Q_SLOT void selectionChanged();

    QPointer<QObject> m_theme;
    QPointer<QObject> m_semantic;
    QList<QMetaObject::Connection> m_semanticConnections;
    FieldBox *m_first = nullptr;
};
