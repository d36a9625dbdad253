/*
 * Builds a select's drop-down natively: a popup holding a body with the rows view, plus loading
 * and empty rows made when needed. build runs once there is an owner and an engine, creates the
 * parts, reads their first state and then watches the owner and theme by property name. From then
 * on refilter chooses the rows, restate chooses between rows, loading and empty, and resizeBody
 * sizes the body to match. Hover, press and close are passed to the support object, which is
 * called by method name.
 */
#include "selectlist.h"

#include "partmaker.h"
#include "selectgrow.h"
#include "selectindex.h"
#include "selectrows.h"
#include "themesingleton.h"
#include <QJSValue>
#include <QMetaProperty>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QSequentialIterable>
#include <QtQml/private/qqmlmetatype_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickanimation_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktaphandler_p.h>
#include <QtQuick/private/qquicktransition_p.h>
#include <algorithm>

namespace {

const QString loadingRowSource = QStringLiteral("qrc:/qt/qml/Kyrane/Core/Select/private/SelectLoadingRow.qml");
const QString emptyRowSource = QStringLiteral("qrc:/qt/qml/Kyrane/Core/Select/private/SelectEmptyRow.qml");
const QString popupSource = QStringLiteral("qrc:/qt/qml/Kyrane/Core/Popup/KyAnchoredPopup.qml");
// Presses on the box are the box's own: it toggles the list itself.
constexpr int closeOnPressOutsideParent = 0x02;
constexpr qreal tallest = 300;
// Highlight, picked, text and disabled text.
const char *const tokens[] = { "backgroundBold", "backgroundBrandDefault", "textDefault", "textSubtlest" };

// Connects a property's notify signal to a slot, both found by name. A null source, an unknown
// property or one without a notify signal is skipped silently. The slot must be declared as one on
// the target and written with its signature, as in "refilter()". Connections that have to be
// dropped later are collected in `into`.
void watch(QObject *source, const char *property, QObject *target, const char *slot,
           QList<QMetaObject::Connection> *into = nullptr)
{
    if (!source)
        return;
    const QMetaObject *meta = source->metaObject();
    const int at = meta->indexOfProperty(property);
    if (at < 0 || !meta->property(at).hasNotifySignal())
        return;
    const QMetaObject *targetMeta = target->metaObject();
    const QMetaObject::Connection connection = QObject::connect(
            source, meta->property(at).notifySignal(), target,
            targetMeta->method(targetMeta->indexOfSlot(slot)));
    if (into)
        into->append(connection);
}

// The objects of a written list: a script array or a list of objects.
QList<QObject *> objectsOf(const QVariant &list)
{
    QList<QObject *> result;
    if (list.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue array = list.value<QJSValue>();
        // Null, undefined or a plain value gives an empty list. Entries that are not objects stay
        // in the result as null, so callers must test for them.
        if (!array.isArray() && !array.isObject())
            return result;
        const int length = array.property(QStringLiteral("length")).toInt();
        result.reserve(length);
        for (int i = 0; i < length; ++i)
            result.append(array.property(quint32(i)).toQObject());
    } else if (list.canConvert<QSequentialIterable>()) {
        for (const QVariant &item : list.value<QSequentialIterable>())
            result.append(item.value<QObject *>());
    }
    return result;
}

QString labelOf(const QObject *option)
{
    // An option with an empty label and the value "de" is filtered by "de".
    const QString label = option->property("label").toString();
    return label.isEmpty() ? option->property("value").toString() : label;
}

} // namespace

SelectListPart::SelectListPart(QQuickItem *parent)
    : QQuickItem(parent)
{
}

SelectListPart::~SelectListPart() = default;

void SelectListPart::setOwner(QObject *owner)
{
    if (m_owner == owner)
        return;
    m_owner = owner;
    emit ownerChanged();
    // Before completion the build is left to componentComplete, so owner and support may be set in
    // either order.
    if (isComponentComplete())
        build();
}

void SelectListPart::setSupport(QObject *support)
{
    if (m_support == support)
        return;
    m_support = support;
    emit supportChanged();
}

QVariant SelectListPart::rows() const
{
    return objectList(m_rows);
}

QObject *SelectListPart::popup() const
{
    return m_popup;
}

QQuickItem *SelectListPart::view() const
{
    return m_view;
}

QQuickScale *SelectListPart::growScale() const
{
    return m_grow;
}

qreal SelectListPart::grow() const
{
    // Before the build there is no scale, which reads as fully grown.
    return m_grow ? m_grow->yScale() : 1;
}

void SelectListPart::setGrow(qreal grow)
{
    // The scale itself holds the value, and its change signal is forwarded as growChanged.
    if (m_grow)
        m_grow->setYScale(grow);
}

void SelectListPart::open()
{
    if (m_popup)
        QMetaObject::invokeMethod(m_popup, "open");
}

void SelectListPart::close()
{
    if (m_popup)
        QMetaObject::invokeMethod(m_popup, "close");
}

void SelectListPart::showRow(int index)
{
    if (m_view)
        m_view->showRow(index);
}

void SelectListPart::componentComplete()
{
    QQuickItem::componentComplete();
    build();
}

bool SelectListPart::picked(const QString &value) const
{
    // Prefers the owner's index; without one the selection is searched entry by entry, either as a
    // script array or as a variant list. The owner must not be null here.
    auto *index = qobject_cast<ValueIndex *>(m_owner->property("__pickIndex").value<QObject *>());
    if (index)
        return index->indexOf(value) >= 0;
    const QVariant selection = m_owner->property("__selection");
    if (selection.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue array = selection.value<QJSValue>();
        const int length = array.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i) {
            if (array.property(quint32(i)).property(QStringLiteral("value")).toString() == value)
                return true;
        }
        return false;
    }
    const QVariantList list = selection.toList();
    return std::any_of(list.cbegin(), list.cend(), [&value](const QVariant &entry) {
        return entry.toMap().value(QStringLiteral("value")).toString() == value;
    });
}

// Walks the rows again and watches just what the answer read: the picks while
// picks hide, each row's label and value while typed text filters.
void SelectListPart::refilter()
{
    if (!m_owner)
        return;
    // The last pass's links go first; otherwise each pass would add another set and one change
    // would run this several times.
    for (const auto &connection : std::as_const(m_rowWatches))
        disconnect(connection);
    m_rowWatches.clear();
    const bool hide = m_owner->property("hide").toBool();
    // Typed "Ger" becomes "ger" and matches the label "Germany". An owner that is not editable
    // gets an empty needle, which turns the text filter off.
    const QString needle = m_owner->property("__editable").toBool()
            ? m_owner->property("__typed").toString().toLower() : QString();
    if (hide) {
        watch(m_owner, "__pickIndex", this, "refilter()", &m_rowWatches);
        watch(m_owner, "__selection", this, "refilter()", &m_rowWatches);
    }
    std::vector<QPointer<QObject>> shown;
    for (QObject *option : objectsOf(m_owner->property("options"))) {
        if (!option || option->property("kyOption").toBool() != true)
            continue;
        // The links are made before the tests below can drop the row, so a filtered-out option can
        // return when its value or label changes.
        if (hide || !needle.isEmpty())
            watch(option, "value", this, "refilter()", &m_rowWatches);
        if (!needle.isEmpty())
            watch(option, "label", this, "refilter()", &m_rowWatches);
        if (hide && picked(option->property("value").toString()))
            continue;
        if (!needle.isEmpty() && !labelOf(option).toLower().contains(needle))
            continue;
        shown.emplace_back(option);
    }
    // Compares the same objects in the same order. An equal result leaves the view alone, and the
    // empty state cannot have changed through the row count.
    if (shown == m_rows)
        return;
    // Must be stored before setRows, because rows() reads m_rows.
    m_rows = std::move(shown);
    if (m_view)
        m_view->setRows(rows());
    emit rowsChanged();
    restate();
}

void SelectListPart::restate()
{
    if (!m_owner)
        return;
    m_loading = m_owner->property("loading").toBool();
    // Loading wins over empty, and a list without rows counts as empty even if the owner does not
    // say so.
    const bool showEmpty = !m_loading && (m_owner->property("empty").toBool() || m_rows.empty());
    const bool moved = showEmpty != m_showEmpty;
    m_showEmpty = showEmpty;
    if (m_view)
        m_view->setVisible(!m_loading && !m_showEmpty);
    if (moved)
        emit showEmptyChanged();
    // The empty row has to exist before resizeBody, which takes its height from it.
    makeParts();
    resizeBody();
}

// Most lists never load nor run empty: both rows are made on first need.
void SelectListPart::makeParts()
{
    if (!m_body)
        return;
    if (m_loading && !m_loadingRow)
        m_loadingRow = makeOwnedPart(this, loadingRowSource, m_body, m_owner, nullptr);
    if (m_showEmpty && !m_emptyRow) {
        m_emptyRow = makeOwnedPart(this, emptyRowSource, m_body, this, nullptr);
        // The empty state is as high as this row, so a change in it must resize the body; the
        // loading state uses the row height instead.
        if (m_emptyRow)
            connect(m_emptyRow, &QQuickItem::implicitHeightChanged, this, &SelectListPart::resizeBody);
    }
}

void SelectListPart::readOwner()
{
    if (!m_owner || !m_view)
        return;
    const qreal height = m_owner->property("controlHeight").toReal();
    if (height != m_rowHeight) {
        m_rowHeight = height;
        emit rowHeightChanged();
    }
    m_view->setRowHeight(m_rowHeight);
    m_view->setTextPadding(m_owner->property("sidePadding").toReal());
    // Changes the size on a copy of the current font, so the family set by readTheme survives;
    // readTheme keeps the size in the same way.
    QFont font = m_view->font();
    font.setPixelSize(m_owner->property("fontPixelSize").toInt());
    m_view->setFont(font);
    resizeBody();
}

// The font family and the row tones follow the theme; under reduced motion the list shows at once.
void SelectListPart::readTheme()
{
    if (!m_theme || !m_view)
        return;
    QFont font = m_view->font();
    font.setFamily(m_theme->property("fontFamily").toString());
    m_view->setFont(font);
    QObject *semantic = m_theme->property("semantic").value<QObject *>();
    // When the theme swaps its semantic object, the links move to the new one, or the old object
    // would go on triggering reads. While the object stays the same, the tones alone are read
    // again.
    if (semantic != m_semantic) {
        for (const auto &connection : std::as_const(m_semanticWatches))
            disconnect(connection);
        m_semanticWatches.clear();
        m_semantic = semantic;
        for (const char *token : tokens)
            watch(semantic, token, this, "readTheme()", &m_semanticWatches);
    }
    const auto tone = [semantic](const char *token) {
        return semantic ? semantic->property(token).value<QColor>() : QColor();
    };
    m_view->setHighlightColor(tone(tokens[0]));
    m_view->setPickedColor(tone(tokens[1]));
    m_view->setTextColor(tone(tokens[2]));
    m_view->setDisabledTextColor(tone(tokens[3]));
    if (m_popup) {
        // A null transition leaves the popup without an entrance, so the scale is not animated.
        QQuickTransition *enter = m_theme->property("reducedMotion").toBool() ? nullptr : m_growIn;
        if (m_popup->property("enter").value<QQuickTransition *>() != enter)
            m_popup->setProperty("enter", QVariant::fromValue(enter));
    }
}

void SelectListPart::resizeBody()
{
    if (!m_body)
        return;
    // The popup adds its padding on both sides, so it is taken off here: a box 240 wide with a pad
    // of 4 gives a body of 232.
    m_body->setImplicitWidth((m_box ? m_box->width() : 0) - 2 * m_pad);
    // One row high while loading, else the empty row's height, else the rows up to the cap. With a
    // pad of 4 the cap is 300 - 8 = 292: content of 160 stays 160, content of 500 becomes 292 and
    // scrolls.
    m_body->setImplicitHeight(m_loading ? m_rowHeight
                              : m_showEmpty ? (m_emptyRow ? m_emptyRow->implicitHeight() : 0)
                              : std::min(tallest - 2 * m_pad, m_view->contentHeight()));
}

void SelectListPart::popupShown()
{
    // A select being torn down takes its list with it: nothing to tell.
    if (!m_owner)
        return;
    const bool visible = m_popup->property("visible").toBool();
    // Written before the support object is told, so its closed handler already finds the owner
    // marked as shut.
    m_owner->setProperty("__open", visible);
    if (!visible && m_support)
        QMetaObject::invokeMethod(m_support, "closed", Q_ARG(QVariant, QVariant::fromValue(m_owner.data())));
}

// Only a real move takes the highlight: a list that opens under a resting
// pointer keeps the row the keys gave it.
void SelectListPart::hoverAt(const QPointF &position)
{
    // The pointer's place is relative to the visible part, so the scroll offset is added: y 10 in
    // a list scrolled by 64 looks up the row at 74.
    if (m_support && m_owner && m_view)
        QMetaObject::invokeMethod(m_support, "hoverRow", Q_ARG(QVariant, QVariant::fromValue(m_owner.data())),
                                  Q_ARG(QVariant, m_view->indexAt(position.x() + m_view->contentX(),
                                                                  position.y() + m_view->contentY())));
}

void SelectListPart::watchOwner(const char *property, const char *slot)
{
    watch(m_owner, property, this, slot);
}

void SelectListPart::build()
{
    QQmlEngine *engine = qmlEngine(this);
    // Leaving here does not mark the part as built, so a later owner or the completion can still
    // build it. Past this point a second call does nothing.
    if (m_built || !m_owner || !engine)
        return;
    m_built = true;
    m_box = m_owner->property("__box").value<QQuickItem *>();
    m_theme = themeSingleton(engine, "Theme");
    QObject *foundation = themeSingleton(engine, "Foundation");
    m_pad = foundation ? foundation->property("spacing3xsmall").toReal() : 0;

    // The list grows in from the box's edge; the whole surface follows.
    m_grow = new SelectGrow(this);
    connect(m_grow, &QQuickScale::yScaleChanged, this, &SelectListPart::growChanged);
    m_growIn = new QQuickTransition(this);
    auto *growing = new QQuickNumberAnimation(m_growIn);
    // The animation drives this part's own `grow` property from 0 to 1, and setGrow hands each
    // step to the scale. readTheme decides whether the popup gets the transition.
    growing->setTargetObject(this);
    growing->setProperty(QStringLiteral("grow"));
    growing->setFrom(0);
    growing->setTo(1);
    growing->setDuration(200);
    growing->setEasing(QEasingCurve(QEasingCurve::OutCubic));
    QQmlListProperty<QQuickAbstractAnimation> animations = m_growIn->animations();
    animations.append(&animations, growing);

    QQmlComponent *component = partComponent(engine, popupSource);
    if (!component)
        return;
    // Creation is only begun here and ends with completeCreate below, so the popup receives its
    // anchor, padding and content before it completes.
    QObject *popup = component->beginCreate(qmlContext(this));
    if (!popup)
        return;
    m_popup = popup;
    popup->setParent(this);
    popup->setObjectName(QStringLiteral("selectList"));
    popup->setProperty("anchor", QVariant::fromValue(m_box.data()));
    popup->setProperty("matchWidth", true);
    popup->setProperty("gap", m_pad);
    QQmlProperty::write(popup, QStringLiteral("closePolicy"), closeOnPressOutsideParent);
    popup->setProperty("padding", m_pad);

    m_body = new QQuickItem;
    // The body has no parent yet, so the script engine is told not to collect it.
    QQmlEngine::setObjectOwnership(m_body, QQmlEngine::CppOwnership);
    m_view = new SelectRows;
    // No QML document creates this view, so its parser steps are called by hand: classBegin before
    // the settings, componentComplete once the first rows are in.
    static_cast<QQmlParserStatus *>(m_view)->classBegin();
    m_view->setParent(m_body);
    m_view->setParentItem(m_body);
    m_view->setObjectName(QStringLiteral("selectRows"));
    QQuickItemPrivate::get(m_view)->anchors()->setFill(m_body);
    m_view->setOwner(m_owner);
    m_view->setRowRadius(foundation ? foundation->property("borderRadiusSmall").toReal() : 0);
    m_view->setClip(true);
    m_view->setBoundsBehavior(QQuickFlickable::StopAtBounds);
    if (auto *accessible = qobject_cast<QQuickAccessibleAttached *>(
                qmlAttachedPropertiesObject<QQuickAccessibleAttached>(m_view, true)))
        accessible->setRole(QAccessible::List);

    // One hover watcher and one tap handler serve every row.
    const int watchType = qmlTypeId("Kyrane.Core.Popup", 6, 0, "AnchorWatch");
    // The type is looked up by name at run time. If it is not registered, the rows go without
    // hover tracking, while taps still work.
    if (QObject *hover = watchType >= 0 ? QQmlMetaType::qmlTypeById(watchType).create() : nullptr) {
        hover->setParent(m_view);
        hover->setProperty("target", QVariant::fromValue<QQuickItem *>(m_view));
        hover->setProperty("hoverEnabled", true);
        // Connected by signature text, since the watcher is held as a plain QObject here.
        connect(hover, SIGNAL(moved(QPointF)), this, SLOT(hoverAt(QPointF)));
    }
    auto *tap = new QQuickTapHandler(m_view);
    QQuickItemPrivate::get(m_view)->addPointerHandler(tap);
    connect(tap, &QQuickTapHandler::tapped, this, [this](const QEventPoint &point) {
        // Both objects are checked at the time of the tap, as either may be gone or not yet set.
        if (m_support && m_owner)
            QMetaObject::invokeMethod(m_support, "pressRow", Q_ARG(QVariant, QVariant::fromValue(m_owner.data())),
                                      Q_ARG(QVariant, m_view->indexAt(point.position().x() + m_view->contentX(),
                                                                      point.position().y() + m_view->contentY())));
    });

    // The first reads need the popup, the transition, the body and the view in place: row height
    // and font size first, then tones and entrance, then the rows.
    readOwner();
    readTheme();
    refilter();
    static_cast<QQmlParserStatus *>(m_view)->componentComplete();
    connect(m_view, &QQuickFlickable::contentHeightChanged, this, &SelectListPart::resizeBody);
    QQmlListReference(popup, "contentData").append(m_body);
    // Needed although refilter also calls it: with no options the rows stay as empty as they
    // began, refilter returns early, and the loading or empty state would go unset.
    restate();

    // These links last as long as the part, unlike the row links that refilter renews on each
    // pass.
    for (const char *property : { "options", "hide", "__typed", "__editable" })
        watchOwner(property, "refilter()");
    for (const char *property : { "loading", "empty" })
        watchOwner(property, "restate()");
    for (const char *property : { "controlHeight", "sidePadding", "fontPixelSize" })
        watchOwner(property, "readOwner()");
    for (const char *property : { "fontFamily", "semantic", "reducedMotion" })
        watch(m_theme, property, this, "readTheme()");
    if (m_box)
        connect(m_box, &QQuickItem::widthChanged, this, &SelectListPart::resizeBody);
    // Linked before the popup completes, so a change of visibility during completion is reported
    // too.
    watch(popup, "visible", this, "popupShown()");

    component->completeCreate();
    // The scale gets the popup after its creation has ended, and is then completed by hand, as it
    // too was made outside a document.
    m_grow->setPopup(popup);
    m_grow->componentComplete();
}
