#include "uploadzone.h"
#include "lifetime.h"
#include "partdocuments.h"

#include "uploadfield.h"
#include "zoneoutline.h"

#include "enginetable.h"
#include "fieldpart.h"
#include "themesingleton.h"

#include <QHash>
#include <QJSValue>
#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqml.h>
#include <QtQuick/private/qquickdroparea_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>

// The upload's members the zone reads, found once per upload type: a lookup
// by name walks every member of the type.
struct UploadMembers
{
    QMetaProperty disabled, invalid, fieldState, dragMatch, helper, files, hideFiles;
};

namespace {

// The border tokens the zone's colour rule picks from, in the rule's order of use.
// The tokens the zone and its idle content are painted with.
const char *const tokens[] = { "borderSubtle", "borderError", "borderWarning", "borderBrandBold",
                               "borderSuccess", "borderDefault", "textSubtle", "iconBrandBold", "textDefault" };

// What every zone of an engine reads from the theme module, read once.
// The zone's dimensions, read once per engine from Foundation's constants.
class ZoneTheme : public QObject
{
public:
    explicit ZoneTheme(QQmlEngine *engine)
        : QObject(engine)
        , theme(themeSingleton(engine, "Theme"))
    {
        if (QObject *foundation = themeSingleton(engine, "Foundation")) {
            padding = foundation->property("spacingSmall").toReal();
            radius = foundation->property("borderRadiusMedium").toReal();
        }
    }

    QPointer<QObject> theme;
    qreal padding = 12;
    qreal radius = 3;
};

enum Tone { BorderSubtle, BorderError, BorderWarning, BorderBrandBold, BorderSuccess, BorderDefault,
            TextSubtle, IconBrandBold, TextDefault, ToneCount };

// The tokens' members of a semantic table type, found once per type.
const QList<QMetaProperty> &tonesOf(const QMetaObject *meta)
{
    static QHash<const QMetaObject *, QList<QMetaProperty>> found;
    auto known = found.find(meta);
    if (known == found.end()) {
        QList<QMetaProperty> members;
        for (const char *token : tokens) {
            const int index = meta->indexOfProperty(token);
            members.append(index >= 0 ? meta->property(index) : QMetaProperty());
        }
        known = found.insert(meta, members);
    }
    return *known;
}

QColor tone(QObject *semantic, Tone which)
{
    return semantic ? tonesOf(semantic->metaObject()).at(which).read(semantic).value<QColor>() : QColor();
}

const UploadMembers &membersOf(const QMetaObject *meta)
{
    static QHash<const QMetaObject *, UploadMembers> found;
    const auto known = found.constFind(meta);
    if (known != found.constEnd())
        return *known;
    const auto member = [meta](const char *name) {
        const int index = meta->indexOfProperty(name);
        return index >= 0 ? meta->property(index) : QMetaProperty();
    };
    return *found.insert(meta, UploadMembers { member("disabled"), member("invalid"), member("fieldState"),
                                               member("dragMatch"), member("helper"), member("files"),
                                               member("hideFiles") });
}

} // namespace

UploadZone::UploadZone(QQuickItem *parent)
    : QQuickItem(parent)
    , m_urls(QVariantList())
{
    setActiveFocusOnTab(true);
    setFlag(ItemHasContents);
}

UploadZone::~UploadZone()
{
    if (m_parentItem)
        QQuickItemPrivate::get(m_parentItem)->removeItemChangeListener(this, QQuickItemPrivate::Geometry);
}

void UploadZone::follow(QObject *source, const char *property, const char *slot)
{
    const QMetaObject *meta = source->metaObject();
    const int index = meta->indexOfProperty(property);
    if (index < 0)
        return;
    const QMetaProperty found = meta->property(index);
    if (!found.hasNotifySignal())
        return;
    const int slotIndex = metaObject()->indexOfSlot(slot);
    QMetaObject::connect(source, found.notifySignalIndex(), this, slotIndex);
}

// The parts are declared inside the zone, so they exist by the time it is given a parent.
void UploadZone::findParts()
{
    if (m_partsFound)
        return;
    m_partsFound = true;
    m_hover = findChild<QObject *>(QStringLiteral("upload-hover"), Qt::FindDirectChildrenOnly);
    m_tap = findChild<QObject *>(QStringLiteral("upload-tap"), Qt::FindDirectChildrenOnly);
    m_drop = findChild<QQuickDropArea *>(QStringLiteral("upload-drop"), Qt::FindDirectChildrenOnly);
    m_idle = findChild<QQuickItem *>(QStringLiteral("upload-idle"), Qt::FindDirectChildrenOnly);
    if (m_idle) {
        m_icon = m_idle->findChild<QObject *>(QStringLiteral("upload-icon"), Qt::FindDirectChildrenOnly);
        m_label = m_idle->findChild<QQuickText *>(QStringLiteral("upload-drag-text"), Qt::FindDirectChildrenOnly);
        m_browse = m_idle->findChild<QObject *>(QStringLiteral("upload-browse"), Qt::FindDirectChildrenOnly);
    }

    QQmlEngine *engine = qmlEngine(this);
    if (engine) {
        const ZoneTheme *read = EngineTable::of<ZoneTheme>(engine, [engine] { return new ZoneTheme(engine); });
        m_padding = read->padding;
        m_radius = read->radius;
        m_theme = read->theme;
    }
}

void UploadZone::componentComplete()
{
    QQuickItem::componentComplete();
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (auto *field = qobject_cast<FieldFrame *>(item)) {
            m_upload = field;
            break;
        }
    }
    findParts();
    if (m_theme)
        follow(m_theme, "semantic", "tonesMoved()");

    if (m_upload) {
        m_members = &membersOf(m_upload->metaObject());
        const auto watch = [this](const QMetaProperty &member, const char *slot) {
            if (member.hasNotifySignal())
                QMetaObject::connect(m_upload, member.notifySignalIndex(), this, metaObject()->indexOfSlot(slot));
        };
        watch(m_members->disabled, "disabledMoved()");
        watch(m_members->invalid, "borderMoved()");
        watch(m_members->fieldState, "borderMoved()");
        watch(m_members->dragMatch, "borderMoved()");
        watch(m_members->helper, "limitsMoved()");
        watch(m_members->files, "listMoved()");
        watch(m_members->hideFiles, "listMoved()");
    }
    if (m_hover)
        follow(m_hover, "hovered", "borderMoved()");
    if (m_tap)
        connect(m_tap, SIGNAL(tapped(QEventPoint,Qt::MouseButton)), this, SLOT(tapped()));
    if (m_drop) {
        follow(m_drop, "containsDrag", "dragMoved()");
        connect(m_drop, &QQuickDropArea::entered, this, &UploadZone::dragEntered);
        connect(m_drop, &QQuickDropArea::exited, this, [this] { setUrls(QVariantList()); });
        connect(m_drop, &QQuickDropArea::dropped, this, [this](QQuickDragEvent *event) {
            bool accepted = false;
            drop(event->property("hasUrls").toBool(), urlsOf(event), &accepted);
            if (accepted)
                event->setProperty("accepted", true);
        });
    }
    if (m_idle) {
        connect(m_idle, &QQuickItem::implicitHeightChanged, this, &UploadZone::idleMoved);
        connect(m_idle, &QQuickItem::heightChanged, this, &UploadZone::fit);
    }
    // Hooks the tokens; the paint follows once, with the enabled state.
    tonesMoved();
    m_complete = true;
    disabledMoved();
    limitsMoved();
    listMoved();
    idleMoved();
}

// Most uploads set no limit: the line under the drag text is made with the first.
void UploadZone::limitsMoved()
{
    if (m_limits || !m_idle || ownerProperty(&UploadMembers::helper).toString().isEmpty())
        return;
    m_limits = FieldPart::create(this, PartDocuments::source(this, LimitsPart),
                                 m_idle, m_upload, qobject_cast<QQuickItem *>(m_browse));
    if (m_limits) {
        static const int slot = UploadZone::staticMetaObject.indexOfSlot("limitsMoved()");
        QMetaObject::disconnect(m_upload, m_members->helper.notifySignalIndex(), this, slot);
    }
}

// The queue's rows below the zone, made with the first file shown.
void UploadZone::listMoved()
{
    if (m_list || !m_upload || !parentItem() || ownerProperty(&UploadMembers::hideFiles).toBool())
        return;
    const QVariant files = ownerProperty(&UploadMembers::files);
    const int count = files.metaType() == QMetaType::fromType<QJSValue>()
        ? files.value<QJSValue>().property(QStringLiteral("length")).toInt()
        : int(files.toList().size());
    if (count == 0)
        return;
    m_list = FieldPart::create(this, PartDocuments::source(this, ListPart),
                               parentItem(), m_upload, nullptr);
    if (m_list) {
        // The list gives the focus to Browse when the row holding it goes.
        m_list->setProperty("zone", QVariant::fromValue<QObject *>(this));
        static const int slot = UploadZone::staticMetaObject.indexOfSlot("listMoved()");
        QMetaObject::disconnect(m_upload, m_members->files.notifySignalIndex(), this, slot);
        QMetaObject::disconnect(m_upload, m_members->hideFiles.notifySignalIndex(), this, slot);
    }
}

// The zone's width follows the column it stands in.
void UploadZone::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &)
{
    if (item == m_parentItem && change.widthChange())
        setWidth(item->width());
}

void UploadZone::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    fit();
}

void UploadZone::idleMoved()
{
    if (m_idle)
        setHeight(qMax(m_minimumHeight, m_idle->implicitHeight() + 2 * m_padding));
}

// The parts that fill the zone, and the idle content centred in it.
void UploadZone::fit()
{
    const qreal w = width();
    const qreal h = height();
    update();
    if (m_drop)
        m_drop->setSize(QSizeF(w, h));
    if (m_idle) {
        m_idle->setWidth(w - 2 * m_padding);
        // As a centring anchor places it: on whole pixels.
        const auto half = [](qreal length) { return int(length) % 2 ? (length + 1) / 2 : length / 2; };
        const auto centre = [half](qreal outer, qreal inner) { return half(outer) - half(inner); };
        m_idle->setPosition(QPointF(centre(w, m_idle->width()), centre(h, m_idle->height())));
    }
}

bool UploadZone::disabled() const
{
    return m_upload && m_members && m_members->disabled.read(m_upload).toBool();
}

QVariant UploadZone::ownerProperty(const QMetaProperty UploadMembers::*member) const
{
    return m_upload && m_members ? (m_members->*member).read(m_upload) : QVariant();
}

// Disabled, the zone leaves the Tab chain and gives up the focus; Qt refuses to
// drop activeFocusOnTab from the focused item.
void UploadZone::disabledMoved()
{
    const bool off = disabled();
    setEnabled(!off);
    if (m_hover)
        m_hover->setProperty("enabled", !off);
    if (m_tap)
        m_tap->setProperty("enabled", !off);
    if (m_drop)
        m_drop->setEnabled(!off);
    if (off != m_off) {
        m_off = off;
        update();
    }
    if (m_browse)
        m_browse->setProperty("disabled", off);
    paint();
    // A drag over the zone as it is disabled ends for the upload, though the
    // drop area, which takes no events now, still holds it.
    dragMoved();
}

// The idle content steps aside while a drag is over the zone.
void UploadZone::dragMoved()
{
    const bool active = m_drop && m_drop->containsDrag() && !disabled();
    if (m_idle)
        m_idle->setVisible(!active);
    const bool moved = active != m_dragActive;
    m_dragActive = active;
    if (auto *field = qobject_cast<UploadField *>(m_upload))
        field->setDrag(active, m_urls);
    if (moved)
        emit dragActiveChanged();
    borderMoved();
}

// A scheme switch puts another semantic table in place; a host may also assign a token.
void UploadZone::tonesMoved()
{
    QObject *semantic = m_theme ? m_theme->property("semantic").value<QObject *>() : nullptr;
    if (semantic != m_semantic) {
        if (m_semantic)
            disconnect(m_semantic, nullptr, this, nullptr);
        m_semantic = semantic;
        if (semantic) {
            static const int slot = UploadZone::staticMetaObject.indexOfSlot("tonesMoved()");
            for (const QMetaProperty &member : tonesOf(semantic->metaObject())) {
                if (member.hasNotifySignal())
                    QMetaObject::connect(semantic, member.notifySignalIndex(), this, slot);
            }
        }
    }
    paint();
    borderMoved();
}

// The idle content's colours.
void UploadZone::paint()
{
    if (!m_complete)
        return;
    const bool off = disabled();
    if (m_icon)
        m_icon->setProperty("color", tone(m_semantic, off ? TextSubtle : IconBrandBold));
    if (m_label)
        m_label->setColor(tone(m_semantic, off ? TextSubtle : TextDefault));
}

void UploadZone::borderMoved()
{
    if (!m_complete)
        return;
    QObject *s = m_semantic;
    const bool dragActive = m_dragActive;
    const QString match = dragActive ? ownerProperty(&UploadMembers::dragMatch).toString() : QString();
    const QString state = ownerProperty(&UploadMembers::fieldState).toString();
    const bool hovered = m_hover && m_hover->property("hovered").toBool();
    const Tone token = disabled() ? BorderSubtle
        : dragActive ? (match == QLatin1String("none") ? BorderError
                        : match == QLatin1String("some") ? BorderWarning : BorderBrandBold)
        : ownerProperty(&UploadMembers::invalid).toBool() || state == QLatin1String("error") ? BorderError
        : state == QLatin1String("warning") ? BorderWarning
        : state == QLatin1String("success") ? BorderSuccess
        : hovered || hasActiveFocus() ? BorderBrandBold
        : BorderDefault;
    const QColor color = tone(s, token);
    if (color == m_border && m_border.isValid())
        return;
    m_border = color;
    update();
    emit borderChanged();
}

// The outline under the zone's parts, at half strength while the upload is disabled.
QSGNode *UploadZone::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    return ZoneOutline { size(), m_radius, m_border, m_off ? 0.5 : 1.0 }.update(old, window());
}

// The field's `open`, by name: a field's own version wins.
void UploadZone::open()
{
    if (m_upload)
        QMetaObject::invokeMethod(m_upload, "open");
}

// Keypad Enter is left alone on purpose.
void UploadZone::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) {
        event->accept();
        open();
        return;
    }
    QQuickItem::keyPressEvent(event);
}

void UploadZone::tapped()
{
    forceActiveFocus(Qt::MouseFocusReason);
    open();
}

QObject *UploadZone::make(Part part, const char *owner, QObject *parent)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || !m_upload)
        return nullptr;
    QQmlComponent component(engine, QUrl(PartDocuments::source(this, part)));
    // The parent is set before completion, as createObject(parent) does: a
    // dialog looks for its window while it completes and cannot show without one.
    QObject *made = component.beginCreate(qmlContext(this));
    if (!made)
        return nullptr;
    made->setParent(parent);
    component.setInitialProperties(made, { { QLatin1String(owner), QVariant::fromValue<QObject *>(m_upload.data()) } });
    component.completeCreate();
    return made;
}

QObject *UploadZone::makeDialog()
{
    if (!m_upload)
        return nullptr;
    QObject *dialog = make(DialogPart, "upload", m_upload);
    if (dialog) {
        m_dialog = dialog;
        follow(dialog, "visible", "dialogMoved()");
        if (auto *field = qobject_cast<UploadField *>(m_upload))
            field->setDialog(QVariant::fromValue(dialog));
    }
    return dialog;
}

void UploadZone::dialogOpening()
{
    QQuickWindow *shown = window();
    QQuickItem *focused = shown ? shown->activeFocusItem() : nullptr;
    m_focusBeforeDialog = focused != (shown ? shown->contentItem() : nullptr) ? focused : nullptr;
    const QVariant reason = focused ? focused->property("focusReason") : QVariant();
    m_focusReasonBeforeDialog = reason.isValid() ? Qt::FocusReason(reason.toInt()) : Qt::OtherFocusReason;
}

// A dialog drawn in the window leaves the focus on the window's root as it closes,
// and the next Tab starts from the top: the item that opened it takes it back, with
// the reason it had, so a button reached by Tab shows its ring again.
void UploadZone::dialogMoved()
{
    if (!m_dialog || m_dialog->property("visible").toBool())
        return;
    QQuickItem *item = m_focusBeforeDialog;
    m_focusBeforeDialog = nullptr;
    if (!item || !item->window() || !item->isVisible() || !item->isEnabled())
        return;
    item->forceActiveFocus(m_focusReasonBeforeDialog);
    if (item->property("focusReason").isValid())
        item->setProperty("focusReason", QVariant::fromValue(m_focusReasonBeforeDialog));
}

bool UploadZone::focusBrowse(int reason)
{
    auto *browse = qobject_cast<QQuickItem *>(m_browse);
    QQuickItem *target = browse && browse->isEnabled() && browse->isVisible() ? browse
        : isEnabled() && isVisible() ? this : nullptr;
    if (!target)
        return false;
    target->forceActiveFocus(Qt::FocusReason(reason));
    return true;
}

QQuickItem *UploadZone::makePart(Part part)
{
    QObject *made = make(part, "owner", this);
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        delete made;
        return nullptr;
    }
    item->setParentItem(this);
    return item;
}

void UploadZone::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // Given a parent while the upload is made, before its bindings run: the
    // width reaches the idle content before its text is first laid out.
    if (change == ItemParentHasChanged) {
        if (m_parentItem)
            QQuickItemPrivate::get(m_parentItem)->removeItemChangeListener(this, QQuickItemPrivate::Geometry);
        m_parentItem = data.item;
        findParts();
        if (m_parentItem) {
            QQuickItemPrivate::get(m_parentItem)->addItemChangeListener(this, QQuickItemPrivate::Geometry);
            setWidth(m_parentItem->width());
        }
        return;
    }
    if (change != ItemActiveFocusHasChanged || !m_upload)
        return;
    borderMoved();
    if (hasActiveFocus()) {
        // Most zones never take focus: the ring is made on the first.
        if (!m_ring)
            m_ring = makePart(RingPart);
        emit m_upload->focused(m_upload->ownDetail());
    } else {
        // A host may handle `touched` by removing the upload: then it reports nothing more.
        const QPointer<FieldFrame> upload(m_upload);
        upload->setTouched(true);
        if (Lifetime::held(upload))
            emit upload->blured(upload->ownDetail());
    }
}

void UploadZone::setUrls(const QVariant &urls)
{
    m_urls = urls;
    emit urlsChanged();
    if (auto *field = qobject_cast<UploadField *>(m_upload))
        field->setDrag(m_dragActive, m_urls);
}

void UploadZone::dragEntered(QQuickDragEvent *drag)
{
    // Most zones never see a drag: its fill and content are made on the first.
    if (!m_dragParts) {
        m_dragParts = true;
        makePart(BackdropPart);
        makePart(DragContentPart);
    }
    setUrls(urlsOf(drag));
}

// Read through the event's properties: Qt 6.4 exports none of QQuickDragEvent's
// own functions, so a direct call ends the process at the first drag.
QVariantList UploadZone::urlsOf(QQuickDragEvent *event)
{
    QVariantList urls;
    for (const QUrl &url : event->property("urls").value<QList<QUrl>>())
        urls.append(url);
    return urls;
}

void UploadZone::drop(bool hasUrls, const QVariantList &urls, bool *accepted)
{
    setUrls(QVariantList());
    if (disabled() || !hasUrls || urls.isEmpty())
        return;
    *accepted = true;
    QQmlEngine *engine = qmlEngine(this);
    if (auto *field = qobject_cast<UploadField *>(m_upload); field && engine)
        field->callOwn(QStringLiteral("addFiles"), { engine->toScriptValue(urls) });
}

void UploadZone::takeDrop(const QJSValue &event)
{
    bool accepted = false;
    drop(event.property(QStringLiteral("hasUrls")).toBool(), event.property(QStringLiteral("urls")).toVariant().toList(),
         &accepted);
    if (accepted) {
        QJSValue target = event;
        target.setProperty(QStringLiteral("accepted"), true);
    }
}
