/*
 * Draws one row of a menu list: a rounded rectangle with a native text label, plus a check box and
 * a spinner made when first needed. Property setters store a value, announce it and mostly end in
 * settle(), which derives the inert flag, the check and one visual state; recolour() paints that
 * state and measure() turns the content into an implicit width. Rows of one list share a hook
 * object kept on the list, which passes on its highlight, press, menu and row width. Painting,
 * measuring, accessibility writes and parts wait for componentComplete(), which then does the work
 * the setters skipped.
 */
#include "menurowbase.h"
#include "partdocuments.h"

#include "nativetext.h"
#include "themetones.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <cmath>

namespace {

// These values index the token table below, so both must keep the same order and length.
enum Tone { BackgroundSelected, BackgroundActive, BackgroundHover,
            TextDisabled, TextSelected, TextHover, TextEnabled, ToneCount };

const ThemeTones::Token tokens[ToneCount] = {
    { "menu", "menuitemDefaultBackgroundSelected" },
    { "menu", "menuitemDefaultBackgroundActive" },
    { "menu", "menuitemDefaultBackgroundHover" },
    { "menu", "menuitemDefaultTextDisabled" },
    { "menu", "menuitemDefaultTextSelected" },
    { "menu", "menuitemDefaultTextHover" },
    { "menu", "menuitemDefaultTextEnabled" },
};

// Indexes the dimension names below in the same order; a name added to one needs its partner in
// the other.
enum Dimension { SpacingXsmall, SpacingSmall, RadiusSmall, ComponentMedium, DimensionCount };

const char *const dimensions[DimensionCount] = {
    "spacingXsmall", "spacingSmall", "borderRadiusSmall", "componentMedium",
};

// The box and the spinner are as wide as a small icon.
constexpr qreal partSize = 16;
constexpr int labelPixelSize = 14;

// Null for a variant that holds no object, including the invalid variant that reading a missing
// property gives.
QObject *objectOf(const QVariant &value)
{
    return value.canConvert<QObject *>() ? value.value<QObject *>() : nullptr;
}

} // namespace

// What every row of one list follows: the list's highlight and press, its rows'
// width and its menu with the menu's flags. One per list, so that a highlight that
// moves touches the two rows concerned, not every row.
class MenuListHook : public QObject
{
    Q_OBJECT

public:
    // The hook is stored in a dynamic property of the list, so the first row makes it and later
    // rows find it there. On the first call the property is unset, the cast gives null and a new
    // hook is made. The list is its parent and deletes it.
    static MenuListHook *of(QQuickItem *list)
    {
        static const char key[] = "_kyraneMenuListHook";
        if (auto *hook = qobject_cast<MenuListHook *>(list->property(key).value<QObject *>()))
            return hook;
        auto *hook = new MenuListHook(list);
        list->setProperty(key, QVariant::fromValue<QObject *>(hook));
        return hook;
    }

    QObject *current() const { return m_current; }
    QObject *pressed() const { return m_pressed; }
    qreal rowWidth() const { return m_rowWidth; }
    // False for a list that declares no rowWidth; its rows then keep their own width.
    bool hasRowWidth() const { return m_rowWidthProperty.isValid(); }
    QObject *menu() const { return m_menu; }
    bool menuDisabled() const { return m_menuDisabled; }
    bool menuCheckable() const { return m_menuCheckable; }

signals:
    // Answered by followList() in the rows of this list, after read() has refreshed the values
    // they will ask for.
    void shared();

private:
    explicit MenuListHook(QQuickItem *list)
        : QObject(list), m_list(list)
    {
        const QMetaObject *meta = list->metaObject();
        // Looks the property up by name and connects its notify signal to a slot found by
        // signature. A name the list lacks gives an invalid property with no notify signal, so
        // nothing is connected and later reads yield null. The slot strings must match the
        // declarations below exactly, or the lookup finds no method.
        const auto follow = [&](const char *name, const char *slot) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            if (property.hasNotifySignal())
                connect(list, property.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot(slot)));
            return property;
        };
        m_currentProperty = follow("currentRow", "currentMoved()");
        m_pressedProperty = follow("pressedRow", "pressedMoved()");
        m_rowWidthProperty = follow("rowWidth", "sharedMoved()");
        m_menuProperty = follow("menu", "sharedMoved()");
        // Stored without telling a row: a row that joins asks for both in setList().
        m_current = objectOf(m_currentProperty.read(list));
        m_pressed = objectOf(m_pressedProperty.read(list));
        read();
    }

    // The rows' width, the menu and its flags; the menu's own flags are followed too.
    void read()
    {
        m_rowWidth = m_rowWidthProperty.isValid() ? m_rowWidthProperty.read(m_list).toReal() : 0;
        QObject *menu = m_menuProperty.isValid() ? objectOf(m_menuProperty.read(m_list)) : nullptr;
        // Reconnect only when the menu itself changed; a change of its flags also lands here,
        // through sharedMoved(), and must not connect twice.
        if (menu != m_menu) {
            for (const QMetaObject::Connection &connection : std::as_const(m_menuConnections))
                disconnect(connection);
            m_menuConnections.clear();
            m_menu = menu;
            if (menu) {
                const QMetaObject *meta = menu->metaObject();
                const QMetaMethod moved = metaObject()->method(metaObject()->indexOfSlot("sharedMoved()"));
                for (const char *name : { "disabled", "checkable" }) {
                    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
                    if (property.hasNotifySignal())
                        m_menuConnections.append(connect(menu, property.notifySignal(), this, moved));
                }
            }
        }
        // A missing menu, or one without the property, reads as false.
        m_menuDisabled = m_menu && m_menu->property("disabled").toBool();
        m_menuCheckable = m_menu && m_menu->property("checkable").toBool();
    }

    // Only the row that lost and the row that took the highlight change.
    void move(QPointer<QObject> &slot, const QMetaProperty &property, void (MenuRowBase::*set)(bool))
    {
        QObject *now = objectOf(property.read(m_list));
        // A notify signal without a real change stops here.
        if (now == slot)
            return;
        auto *before = qobject_cast<MenuRowBase *>(slot.data());
        // Replaced before either row is told, so a handler that runs during those calls already
        // reads the new row from the hook. When the highlight goes from row A to row B, A gets
        // false and then B gets true.
        slot = now;
        // A row that has since joined another list takes its state from that list's hook and must
        // not be changed from here.
        if (before && before->list() == m_list)
            (before->*set)(false);
        if (auto *row = qobject_cast<MenuRowBase *>(now); row && row->list() == m_list)
            (row->*set)(true);
    }

    Q_SLOT void currentMoved() { move(m_current, m_currentProperty, &MenuRowBase::setCurrent); }
    Q_SLOT void pressedMoved() { move(m_pressed, m_pressedProperty, &MenuRowBase::setPressed); }
    Q_SLOT void sharedMoved()
    {
        read();
        emit shared();
    }

    QQuickItem *m_list;
    QMetaProperty m_currentProperty;
    QMetaProperty m_pressedProperty;
    QMetaProperty m_rowWidthProperty;
    QMetaProperty m_menuProperty;
    QPointer<QObject> m_current;
    QPointer<QObject> m_pressed;
    QPointer<QObject> m_menu;
    // Kept so that a change of menu drops exactly the connections made to the old one.
    QList<QMetaObject::Connection> m_menuConnections;
    qreal m_rowWidth = 0;
    bool m_menuDisabled = false;
    bool m_menuCheckable = false;
};

MenuRowBase::MenuRowBase(QQuickItem *parent)
    : QQuickRectangle(parent)
{
    // A rectangle is white by default; this keeps the row clear until recolour() first runs.
    setColor(Qt::transparent);
}

MenuRowBase::~MenuRowBase() = default;

void MenuRowBase::classBegin()
{
    // Runs before the document's own values are applied, so the radius and height set here are
    // defaults that a document can replace.
    QQuickRectangle::classBegin();
    m_tones = ThemeTones::of(qmlEngine(this), tokens, ToneCount, dimensions, DimensionCount);
    if (m_tones) {
        connect(m_tones, &ThemeTones::moved, this, &MenuRowBase::recolour);
        setRadius(m_tones->dimension(RadiusSmall));
        setImplicitHeight(m_tones->dimension(ComponentMedium));
    }
    m_label = NativeText::begin(this);
    m_label->setText(m_text);
    NativeText::centreVertically(m_label);
    // A new text or font changes the label's width, and that alone brings the row's width up to
    // date.
    connect(m_label, &QQuickItem::widthChanged, this, &MenuRowBase::measure);
}

void MenuRowBase::componentComplete()
{
    QQuickRectangle::componentComplete();
    // Set first, because recolour(), measure(), accessible() and the making of parts in settle()
    // hold back while it is false.
    m_complete = true;
    OverrideMirror::mirror(this, staticMetaObject);
    settle();
    // settle() repaints only when the state changed, so a row that stays in its initial state
    // needs this call for its first colours.
    recolour();
    if (m_label)
        NativeText::complete(m_label);
    measure();
    // Creates the attached object, where accessible() merely looks for an existing one. The values
    // set before completion are written here in one go.
    auto *attached = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (attached) {
        attached->setRole(QAccessible::MenuItem);
        attached->setName(m_text);
        // Unset states are already false; each write is an accessibility event.
        if (m_showsCheck)
            attached->set_checkable(true);
        if (m_checked)
            attached->set_checked(true);
        if (m_selectable)
            attached->set_selectable(true);
        if (m_select)
            attached->set_selected(true);
    }
    // settle() may already have made the box; part() finds it by name and makes no second one.
    if (m_showsCheck)
        part(CheckPart, "menu-row-check");
    if (m_loading)
        part(SpinnerPart, "menu-row-spinner");
}

// A host's own Accessible binding on the row is left alone: only what still holds
// the row's last write is written again.
template<typename Write>
void MenuRowBase::accessible(Write write)
{
    if (!m_complete)
        return;
    if (auto *attached = qobject_cast<QQuickAccessibleAttached *>(
                qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, false)))
        write(attached);
}

void MenuRowBase::setText(const QString &text)
{
    if (m_text == text)
        return;
    const QString before = m_text;
    m_text = text;
    if (m_label)
        m_label->setText(text);
    // With the text going from "Open" to "Save", a name that still reads "Open" follows, while a
    // host's "Open file" stays.
    accessible([&](QQuickAccessibleAttached *attached) {
        if (attached->name() == before)
            attached->setName(text);
    });
    emit textChanged();
}

void MenuRowBase::setValue(const QString &value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}

void MenuRowBase::setSelectable(bool selectable)
{
    if (m_selectable == selectable)
        return;
    m_selectable = selectable;
    accessible([&](QQuickAccessibleAttached *attached) { attached->set_selectable(selectable); });
    emit selectableChanged();
}

void MenuRowBase::setSelect(bool select)
{
    if (m_select == select)
        return;
    m_select = select;
    accessible([&](QQuickAccessibleAttached *attached) { attached->set_selected(select); });
    // Announced before settle(), so a direct handler still reads the previous visualState;
    // visualStateChanged follows if the state moves.
    emit selectChanged();
    settle();
}

void MenuRowBase::setCheckable(bool checkable)
{
    if (m_checkable == checkable)
        return;
    m_checkable = checkable;
    emit checkableChanged();
    // The accessible flag is not written here, since the menu can also ask for a check; settle()
    // writes the combined result.
    settle();
}

void MenuRowBase::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    accessible([&](QQuickAccessibleAttached *attached) { attached->set_checked(checked); });
    emit checkedChanged();
}

void MenuRowBase::setDisabled(bool disabled)
{
    if (m_disabled == disabled)
        return;
    m_disabled = disabled;
    emit disabledChanged();
    settle();
}

void MenuRowBase::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
    settle();
    // The spinner takes up width, which settle() does not account for unless the check changes as
    // well.
    measure();
    if (loading && m_complete)
        part(SpinnerPart, "menu-row-spinner");
}

void MenuRowBase::setList(QQuickItem *list)
{
    if (m_list == list)
        return;
    // Must come before m_hook is replaced, or the old list would go on driving this row.
    if (m_hook)
        disconnect(m_hook, nullptr, this, nullptr);
    m_list = list;
    m_hook = list ? MenuListHook::of(list) : nullptr;
    if (m_hook)
        connect(m_hook, &MenuListHook::shared, this, &MenuRowBase::followList);
    emit listChanged();
    // The hook reports later moves but not the present state, so a joining row asks for it.
    // Without a list both become false.
    setCurrent(m_hook && m_hook->current() == this);
    setPressed(m_hook && m_hook->pressed() == this);
    followList();
}

void MenuRowBase::setMenu(const QVariant &value)
{
    // Set even when the value is null or unchanged: from the first write on, the list's menu no
    // longer replaces the row's own.
    m_menuWritten = true;
    QObject *menu = objectOf(value);
    if (m_menu == menu)
        return;
    m_menu = menu;
    emit menuChanged();
    settle();
}

void MenuRowBase::followList()
{
    if (!m_menuWritten) {
        QObject *menu = m_hook ? m_hook->menu() : nullptr;
        if (m_menu != menu) {
            m_menu = menu;
            emit menuChanged();
        }
    }
    // Needed even with the same menu, because its disabled or checkable flag may be what moved.
    settle();
    // The row is as wide as its list's rows, or its own width without a list.
    if (m_hook && m_hook->hasRowWidth()) {
        // The width is written only while it is unset or still equals the row's last write. If the
        // row wrote 180 and the list now needs 210, it becomes 210; a host that set 240 keeps 240.
        if (!widthValid() || width() == m_wroteWidth) {
            m_wroteWidth = m_hook->rowWidth();
            setWidth(m_wroteWidth);
        }
    } else if (widthValid() && width() == m_wroteWidth) {
        // Forgets the written width and returns the row to its implicit one.
        m_wroteWidth = -1;
        resetWidth();
    }
}

void MenuRowBase::setMenuRole(const QString &role)
{
    if (m_menuRole == role)
        return;
    m_menuRole = role;
    emit menuRoleChanged();
}

void MenuRowBase::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    emit currentChanged();
    settle();
}

void MenuRowBase::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
    settle();
}

void MenuRowBase::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    emit expandedChanged();
    settle();
}

void MenuRowBase::setTrailing(qreal trailing)
{
    if (m_trailing == trailing)
        return;
    m_trailing = trailing;
    emit trailingChanged();
    measure();
}

qreal MenuRowBase::leading() const
{
    // Room for the check before the label: 16 plus the gap, so 20 if spacingXsmall is 4, and 0
    // without a check.
    return m_showsCheck ? partSize + (m_tones ? m_tones->dimension(SpacingXsmall) : 0) : 0;
}

QString MenuRowBase::visualState() const
{
    switch (m_state) {
    case Disabled: return QStringLiteral("disabled");
    case Selected: return QStringLiteral("selected");
    case Active: return QStringLiteral("active");
    case Hover: return QStringLiteral("hover");
    case Enabled: break;
    }
    return QStringLiteral("enabled");
}

// The flags that follow from the row's own, the menu's and the list's.
void MenuRowBase::settle()
{
    // The list's menu has its flags cached in the hook; a menu of the row's own is read directly.
    // With no menu both flags are false.
    const bool menuIsHooked = m_hook && m_menu == m_hook->menu();
    const bool menuDisabled = m_menu && (menuIsHooked ? m_hook->menuDisabled() : m_menu->property("disabled").toBool());
    const bool menuCheckable = m_menu && (menuIsHooked ? m_hook->menuCheckable() : m_menu->property("checkable").toBool());
    const bool inert = m_disabled || m_loading || menuDisabled;
    const bool showsCheck = m_checkable || menuCheckable;
    // The order is the priority. A selected row that starts loading shows as Disabled, and a
    // pressed row that is also current shows as Active. An expanded row looks hovered even when
    // the highlight is elsewhere.
    const State state = inert ? Disabled : m_select ? Selected : m_pressed ? Active
                      : m_current || m_expanded ? Hover : Enabled;
    if (inert != m_inert) {
        m_inert = inert;
        emit inertChanged();
    }
    if (showsCheck != m_showsCheck) {
        // Stored before the label is moved and measured, as leading() reads it.
        m_showsCheck = showsCheck;
        accessible([&](QQuickAccessibleAttached *attached) { attached->set_checkable(showsCheck); });
        emit showsCheckChanged();
        emit leadingChanged();
        // Moved here because recolour(), which also places the label, runs only if the state
        // changed too.
        if (m_label && m_tones)
            m_label->setX(m_tones->dimension(SpacingSmall) + leading());
        measure();
        if (showsCheck && m_complete)
            part(CheckPart, "menu-row-check");
    }
    if (state != m_state) {
        m_state = state;
        emit visualStateChanged();
        recolour();
    }
}

void MenuRowBase::recolour()
{
    if (!m_tones || !m_complete)
        return;
    // Disabled and Enabled rows both stay transparent and differ by text colour alone.
    setColor(m_state == Selected ? m_tones->tone(BackgroundSelected)
             : m_state == Active ? m_tones->tone(BackgroundActive)
             : m_state == Hover ? m_tones->tone(BackgroundHover)
             : QColor(Qt::transparent));
    if (!m_label)
        return;
    m_label->setColor(m_state == Disabled ? m_tones->tone(TextDisabled)
                      : m_state == Selected ? m_tones->tone(TextSelected)
                      : m_state == Hover || m_state == Active ? m_tones->tone(TextHover)
                      : m_tones->tone(TextEnabled));
    // Set again with the colours since this also runs when the theme moves, and so does the
    // label's position below.
    NativeText::setFont(m_label, m_tones->fontFamily(), labelPixelSize);
    m_label->setX(m_tones->dimension(SpacingSmall) + leading());
}

// At its natural width: every row of a list is as wide as the widest row needs, so
// a label never has to be cut.
void MenuRowBase::measure()
{
    if (!m_complete || !m_label || !m_tones)
        return;
    // Rounded up so that the label loses no fraction of a pixel. A label of 71.3 with a leading of
    // 20, no trailing, no spinner and a spacingSmall of 8 gives 72 + 20 + 16 = 108.
    const qreal width = std::ceil(m_label->width()) + leading() + m_trailing
            + (m_loading ? partSize + m_tones->dimension(SpacingXsmall) : 0)
            + 2 * m_tones->dimension(SpacingSmall);
    // An implicit width that differs from the last one written here was set by someone else and is
    // left alone. A negative value means none has been written yet.
    if (m_wroteImplicitWidth >= 0 && implicitWidth() != m_wroteImplicitWidth)
        return;
    m_wroteImplicitWidth = width;
    setImplicitWidth(width);
}

// Parts are made once, on their first need.
void MenuRowBase::part(Part part, const char *name)
{
    // The name is not assigned here, so the part's document must give its root item this same
    // name; otherwise each call would make another part.
    const QString objectName = QString::fromLatin1(name);
    for (QQuickItem *child : childItems()) {
        if (child->objectName() == objectName)
            return;
    }
    if (!m_tones)
        return;
    QQmlComponent *component = m_tones->component(PartDocuments::source(this, part));
    QObject *object = component->beginCreate(qmlContext(this));
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // Reached when creation failed or the root is not an item; the row carries on without the
        // part.
        delete object;
        qWarning("KyMenu: %s", qPrintable(component->errorString()));
        return;
    }
    // Set between beginCreate() and completeCreate(), so the part has its row before its bindings
    // are first evaluated.
    component->setInitialProperties(item, { { QStringLiteral("row"), QVariant::fromValue<QObject *>(this) } });
    // The first parent owns the part and deletes it with the row; the second places it in the
    // scene and in childItems(), where the search above finds it.
    item->setParent(this);
    item->setParentItem(this);
    component->completeCreate();
}

#include "menurowbase.moc"
