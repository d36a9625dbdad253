#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>

class MenuListHook;
class QQuickText;
class ThemeTones;

// One row of a menu list: its flags, its state against the list and the menu, its
// colours and its label, worked out here on change rather than in bindings, which
// Qt 6.4 runs as script for every row. The list owns the pointer and the keys; the
// row paints its own background and makes its check box and spinner the first
// time it needs them.
class MenuRowBase : public QQuickRectangle
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MenuRowBase)

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY(bool select READ select WRITE setSelect NOTIFY selectChanged)
    Q_PROPERTY(bool checkable READ checkable WRITE setCheckable NOTIFY checkableChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    // The list of the column the row stands in, written by the column as the row is
    // made, and its menu, which follows the list's until written.
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QVariant menu READ menu WRITE setMenu NOTIFY menuChanged)
    Q_PROPERTY(QString menuRole READ menuRole WRITE setMenuRole NOTIFY menuRoleChanged)
    Q_PROPERTY(bool inert READ inert NOTIFY inertChanged)
    Q_PROPERTY(bool showsCheck READ showsCheck NOTIFY showsCheckChanged)
    Q_PROPERTY(bool current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    // An open submenu keeps its row lit while the pointer is in the submenu.
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(QString visualState READ visualState NOTIFY visualStateChanged)
    // Room the arrow of a submenu row takes at the right.
    Q_PROPERTY(qreal trailing READ trailing WRITE setTrailing NOTIFY trailingChanged)
    Q_PROPERTY(qreal leading READ leading NOTIFY leadingChanged)

public:
    // The parts the menu module's documents make (PartDocuments).
    enum Part { CheckPart, SpinnerPart };

    explicit MenuRowBase(QQuickItem *parent = nullptr);
    ~MenuRowBase() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString value() const { return m_value; }
    void setValue(const QString &value);
    bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    bool select() const { return m_select; }
    void setSelect(bool select);
    bool checkable() const { return m_checkable; }
    void setCheckable(bool checkable);
    bool checked() const { return m_checked; }
    void setChecked(bool checked);
    bool disabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *list);
    QVariant menu() const { return QVariant::fromValue<QObject *>(m_menu.data()); }
    void setMenu(const QVariant &menu);
    QString menuRole() const { return m_menuRole; }
    void setMenuRole(const QString &role);
    bool inert() const { return m_inert; }
    bool showsCheck() const { return m_showsCheck; }
    bool current() const { return m_current; }
    bool pressed() const { return m_pressed; }
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QString visualState() const;
    qreal trailing() const { return m_trailing; }
    void setTrailing(qreal trailing);
    qreal leading() const;

    // From the list's hook: the list's highlight or press moved onto or off this row.
    void setCurrent(bool current);
    void setPressed(bool pressed);
    // From the list's hook: the menu, its flags or the rows' width changed.
    void followList();

signals:
    void textChanged();
    void valueChanged();
    void selectableChanged();
    void selectChanged();
    void checkableChanged();
    void checkedChanged();
    void disabledChanged();
    void loadingChanged();
    void listChanged();
    void menuChanged();
    void menuRoleChanged();
    void inertChanged();
    void showsCheckChanged();
    void currentChanged();
    void pressedChanged();
    void expandedChanged();
    void visualStateChanged();
    void trailingChanged();
    void leadingChanged();

protected:
    void classBegin() override;
    void componentComplete() override;

private:
    enum State { Enabled, Hover, Active, Selected, Disabled };

    void settle();
    void recolour();
    void measure();
    void part(Part part, const char *name);
    template<typename Write>
    void accessible(Write write);

    QString m_text;
    QString m_value;
    QString m_menuRole = QStringLiteral("item");
    QPointer<QQuickItem> m_list;
    QPointer<MenuListHook> m_hook;
    QPointer<QObject> m_menu;
    ThemeTones *m_tones = nullptr;
    QQuickText *m_label = nullptr;
    qreal m_trailing = 0;
    qreal m_wroteWidth = -1;
    qreal m_wroteImplicitWidth = -1;
    State m_state = Enabled;
    bool m_selectable = false;
    bool m_select = false;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_disabled = false;
    bool m_loading = false;
    bool m_menuWritten = false;
    bool m_inert = false;
    bool m_showsCheck = false;
    bool m_current = false;
    bool m_pressed = false;
    bool m_expanded = false;
    bool m_complete = false;
};
