#pragma once

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickbutton_p.h>

class QQuickRectangle;
class QQuickText;
class RibbonTabList;
class RibbonTokens;

// A ribbon tab header, one native button made by its strip (RibbonTabList): it
// makes its face (the hover fill, the keyboard-focus border and the selected
// tab's bar) and its label, draws its focus ring, and keeps the name, text,
// visibility, state, weight, Tab stop, accessible role and state, click and
// arrow keys following its tab (`modelData`), the ribbon that owns the tab and
// the theme, with no document, binding or handler per header. A click and the
// arrow keys go to the ribbon through the strip.
class RibbonTabHeader : public QQuickButton
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RibbonTabHeader)
    Q_PROPERTY(QObject *modelData READ modelData WRITE setModelData NOTIFY modelDataChanged REQUIRED FINAL)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged REQUIRED FINAL)
    Q_PROPERTY(bool disabled READ isDisabled WRITE setDisabled NOTIFY disabledChanged FINAL)

public:
    explicit RibbonTabHeader(QQuickItem *parent = nullptr);

    QObject *modelData() const { return m_tab; }
    void setModelData(QObject *tab);
    int index() const { return m_index; }
    void setIndex(int index);
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled);

Q_SIGNALS:
    void modelDataChanged();
    void indexChanged();
    void disabledChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverChange() override;
    void enabledChange() override;
    void fontChange(const QFont &newFont, const QFont &oldFont) override;
    void buttonChange(ButtonChange change) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
#if QT_CONFIG(accessibility)
    QAccessible::Role accessibleRole() const override;
#endif

private Q_SLOTS:
    void apply();
    void applyTab();
    void applySelection();
    void applyFont();
    void applyWidth();
    void select();

private:
    enum State { Enabled, Hover, Active, Focus, Disabled };

    void follow();
    RibbonTabList *list() const;

    QPointer<RibbonTokens> m_tokens;
    QPointer<QObject> m_tab;
    QPointer<QObject> m_ribbon;
    QQuickRectangle *m_face = nullptr;
    QQuickRectangle *m_bar = nullptr;
    QQuickText *m_label = nullptr;
    QList<QMetaObject::Connection> m_watch;
    QMetaObject::Connection m_ribbonWatch;
    QColor m_ringColor;
    qreal m_ringWidth = 0;
    int m_index = -1;
    bool m_disabled = false;
    bool m_selected = false;
    bool m_ring = false;
    bool m_cursor = false;
};
