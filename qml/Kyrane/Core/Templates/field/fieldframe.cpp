#include "fieldframe.h"
#include "lifetime.h"
#include "partdocuments.h"
#include "fieldframetable.h"

#include "bindingcapture.h"
#include "enginetable.h"
#include "fieldpart.h"
#include "fieldrules.h"
#include "nativetext.h"
#include "partmaker.h"
#include "propertybindings.h"
#include "tokenread.h"

#include <QHash>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <memory>
#include <utility>

namespace {

const qreal fontPixelSizes[3] = { 12, 14, 16 };
const qreal iconPixelSizes[3] = { 14, 16, 18 };

int sizeIndex(const QString &size)
{
    if (size == QLatin1String("small"))
        return 0;
    if (size == QLatin1String("large"))
        return 2;
    return 1;
}

} // namespace

FieldBody::FieldBody(QQuickItem *parent)
    : QQuickItem(parent)
{
}

FieldBody::~FieldBody()
{
    const QList<QQuickItem *> children = childItems();
    for (QQuickItem *child : children)
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, QQuickItemPrivate::Geometry);
}

void FieldBody::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        QQuickItemPrivate::get(data.item)->addItemChangeListener(this, QQuickItemPrivate::Geometry);
        fit();
    } else if (change == ItemChildRemovedChange) {
        QQuickItemPrivate::get(data.item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry);
        fit();
    }
    QQuickItem::itemChange(change, data);
}

void FieldBody::itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &)
{
    if (change.verticalChange())
        fit();
}

// The children's lowest edge, hidden ones too: a field hides a part by giving it no height.
void FieldBody::fit()
{
    qreal bottom = 0;
    bool any = false;
    const QList<QQuickItem *> children = childItems();
    for (const QQuickItem *child : children) {
        const qreal edge = child->y() + child->height();
        bottom = any ? qMax(bottom, edge) : edge;
        any = true;
    }
    setHeight(qMax<qreal>(0, bottom));
}

FieldTitleTones *FieldTitleTones::of(QQmlEngine *engine, QObject *theme)
{
    return EngineTable::of<FieldTitleTones>(engine, [&] { return new FieldTitleTones(engine, theme); });
}

FieldTitleTones::FieldTitleTones(QQmlEngine *engine, QObject *theme)
    : QObject(engine)
    , m_theme(theme)
{
    if (!theme)
        return;
    const QMetaObject *meta = theme->metaObject();
    for (const char *name : { "input", "fontFamily" }) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        if (property.hasNotifySignal())
            connect(theme, property.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot(name == QLatin1String("input") ? "hook()" : "read()")));
    }
    hook();
}

// The token family's object, and a connection to each token read.
void FieldTitleTones::hook()
{
    static const char *const names[ToneCount] = { "labelTitleEnabled", "labelTitleDisabled" };
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    QObject *family = m_theme ? m_theme->property("input").value<QObject *>() : nullptr;
    const QMetaMethod reread = metaObject()->method(metaObject()->indexOfSlot("read()"));
    for (int i = 0; i < ToneCount; ++i) {
        m_sources[i] = family;
        m_properties[i] = family ? family->metaObject()->property(family->metaObject()->indexOfProperty(names[i]))
                                 : QMetaProperty();
        if (m_properties[i].hasNotifySignal())
            m_connections.append(connect(family, m_properties[i].notifySignal(), this, reread));
    }
    read();
}

void FieldTitleTones::read()
{
    if (readTokenTones(m_sources, m_properties, m_tones, ToneCount, m_theme, m_fontFamily, m_reducedMotion))
        emit moved();
}

FieldFrame::FieldFrame(QQuickItem *parent)
    : QQuickItem(parent)
    , m_body(new FieldBody(this))
{
    setFlag(ItemIsFocusScope);
    m_writtenImplicitWidth = m_preferredWidth;
    setImplicitWidth(m_preferredWidth);
    QQuickItemPrivate::get(m_body)->addItemChangeListener(this, QQuickItemPrivate::Geometry);
}

FieldFrame::~FieldFrame()
{
    const std::initializer_list<QQuickItem *> watched = { m_body, m_title.data(), m_messageLine.data() };
    for (QQuickItem *item : watched) {
        if (item)
            QQuickItemPrivate::get(item)->removeItemChangeListener(this, QQuickItemPrivate::Geometry);
    }
}

QQmlListProperty<QObject> FieldFrame::body()
{
    return QQuickItemPrivate::get(m_body)->data();
}

// A host may handle the change by removing the field: what is gone goes no further.
#define KY_FRAME_SETTER(name, member, type, signal, after) \
    void FieldFrame::name(type value)                      \
    {                                                      \
        if (member == value)                               \
            return;                                        \
        member = value;                                    \
        const QPointer<FieldFrame> self(this);             \
        emit signal();                                     \
        if (!Lifetime::held(self))                         \
            return;                                        \
        after;                                             \
    }

KY_FRAME_SETTER(writeCustomError, m_customError, bool, customErrorChanged, )
KY_FRAME_SETTER(setRequired, m_required, bool, requiredChanged, layout())
KY_FRAME_SETTER(setDisabled, m_disabled, bool, disabledChanged, paintTitle())
KY_FRAME_SETTER(setName, m_name, const QString &, nameChanged, )
KY_FRAME_SETTER(setLabel, m_label, const QString &, labelChanged, layout())
KY_FRAME_SETTER(setShowTitle, m_showTitle, bool, showTitleChanged, layout())
KY_FRAME_SETTER(setLineSpacing, m_lineSpacing, qreal, lineSpacingChanged, layout())
KY_FRAME_SETTER(setMessage, m_message, const QString &, messageChanged, updateLines())
KY_FRAME_SETTER(setError, m_error, const QString &, errorChanged, errorMoved())

#undef KY_FRAME_SETTER

// `invalid` and the lines follow the three inputs of validity.
template<typename T>
void FieldFrame::writeValidity(T &member, const T &value, void (FieldFrame::*signal)())
{
    if (member == value)
        return;
    const bool wasInvalid = invalid();
    member = value;
    const QPointer<FieldFrame> self(this);
    emit (this->*signal)();
    if (!Lifetime::held(self) || wasInvalid == invalid())
        return;
    emit invalidChanged();
    if (Lifetime::held(self))
        updateLines();
}

QVariant FieldFrame::value() const
{
    readTypedValue();
    return m_value;
}

// The value step saw the typed text too: a later write of the same text reports nothing.
void FieldFrame::readTypedValue() const
{
    if (!m_typedUnread)
        return;
    m_typedUnread = false;
    const QString text = m_typedBy->typedText();
    m_value = text;
    m_reported = QJSValue(text);
}

void FieldFrame::setValue(const QVariant &value)
{
    readTypedValue();
    m_typedBy = nullptr;
    m_value = value;
    emit valueChanged();
}

void FieldFrame::typeValue(TypedValue *source)
{
    m_typedBy = source;
    m_typedUnread = true;
    emit valueChanged();
    if (m_typedBy == source)
        emit reportedChanged();
}

void FieldFrame::adoptTypedValue(TypedValue *source)
{
    readTypedValue();
    m_typedBy = source;
}

void FieldFrame::dropTypedValue(const TypedValue *source)
{
    if (m_typedBy != source)
        return;
    readTypedValue();
    m_typedBy = nullptr;
}

void FieldFrame::setInitialValue(const QVariant &value)
{
    m_initialValue = value;
    emit initialValueChanged();
}

// A host's value, declared or written later, or a binding's: the native box's
// rule no longer writes over it, as a host's write replaces a document's binding.
void FieldFrame::setValidStatus(const QString &value)
{
    m_statusGiven = true;
    const QString before = m_validStatus;
    writeValidity(m_validStatus, value, &FieldFrame::validStatusChanged);
    if (m_validStatus != before)
        errorMoved();
}

void FieldFrame::writeOwnStatus(const QString &value)
{
    m_statusOwned = true;
    if (m_statusGiven)
        return;
    const QString before = m_validStatus;
    writeValidity(m_validStatus, value, &FieldFrame::validStatusChanged);
    if (m_validStatus != before)
        errorMoved();
}

void FieldFrame::setTouched(bool value)
{
    writeValidity(m_touched, value, &FieldFrame::touchedChanged);
}

void FieldFrame::setSubmitted(bool value)
{
    writeValidity(m_submitted, value, &FieldFrame::submittedChanged);
}

void FieldFrame::setSize(const QString &value)
{
    if (m_size == value)
        return;
    m_size = value;
    m_sizeIndex = sizeIndex(value);
    emit sizeChanged();
}

void FieldFrame::setPreferredWidth(qreal value)
{
    if (m_preferredWidth == value)
        return;
    m_preferredWidth = value;
    fitWidth();
    emit preferredWidthChanged();
}

void FieldFrame::setFitsTitle(bool value)
{
    if (m_fitsTitle == value)
        return;
    m_fitsTitle = value;
    fitWidth();
}

// The natural widths of the title and the line under the body are read only
// for a field that fits them: reading one lays the text out once more.
void FieldFrame::fitWidth()
{
    qreal width = m_preferredWidth;
    if (m_fitsTitle && m_title && m_showTitle && !m_label.isEmpty())
        width = qMax(width, m_title->implicitWidth());
    if (m_fitsTitle && m_messageLine && (m_showsError || m_showsMessage))
        width = qMax(width, qMin(m_messageLine->implicitWidth(), standardWidth));
    // A caller's own implicit width wins.
    if (implicitWidth() == m_writtenImplicitWidth) {
        m_writtenImplicitWidth = width;
        setImplicitWidth(width);
    }
}

QJSValue FieldFrame::validationContext() const
{
    if (m_context.isUndefined()) {
        if (QQmlEngine *engine = qmlEngine(this))
            const_cast<FieldFrame *>(this)->m_context = engine->newObject();
    }
    return m_context;
}

void FieldFrame::setValidationContext(const QJSValue &value)
{
    if (m_context.strictlyEquals(value))
        return;
    m_context = value;
    emit validationContextChanged();
    errorMoved();
}

void FieldFrame::errorMoved()
{
    m_errorDirty = true;
    // The new copy is asked for before any line reads it: the host's
    // translator may remove the form, which a binding asking it would loop on.
    const QPointer<FieldFrame> self(this);
    if (invalid())
        errorText();
    if (!Lifetime::held(self))
        return;
    emit errorTextChanged();
    updateLines();
}

void FieldFrame::messagesMoved()
{
    errorMoved();
}

// `error` when set, else the copy of the status through the document's
// `messageFor`, which a field may replace.
QString FieldFrame::errorText() const
{
    if (!m_errorDirty)
        return m_errorText;
    m_errorDirty = false;
    m_errorText.clear();
    if (!m_error.isEmpty()) {
        m_errorText = m_error;
    } else if (!m_validStatus.isEmpty()) {
        auto *self = const_cast<FieldFrame *>(this);
        QVariant text;
        QMetaObject::invokeMethod(self, "messageFor", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, m_validStatus));
        m_errorText = text.toString();
        // The copy follows the theme's translator: a new one, or the host's
        // word that its answers moved (a language switch).
        if (!m_listensToProvider && table() && m_table->theme) {
            QObject *theme = m_table->theme;
            const int signal = theme->metaObject()->indexOfSignal("messagesChanged()");
            if (signal >= 0) {
                static const int slot = staticMetaObject.indexOfSlot("messagesMoved()");
                QMetaObject::connect(theme, signal, self, slot);
            }
            self->m_listensToProvider = true;
        }
    }
    return m_errorText;
}

bool FieldFrame::showsError() const
{
    return m_showsError;
}

bool FieldFrame::showsMessage() const
{
    return m_showsMessage;
}

void FieldFrame::updateLines()
{
    const bool error = invalid() && !errorText().isEmpty();
    const bool message = !error && !m_message.isEmpty();
    if (error == m_showsError && message == m_showsMessage)
        return;
    m_showsError = error;
    m_showsMessage = message;
    emit linesChanged();
    layout();
}

FieldFrameTable *FieldFrame::table() const
{
    if (!m_table) {
        if (QQmlEngine *engine = qmlEngine(this))
            m_table = FieldFrameTable::of(engine);
    }
    return m_table;
}

qreal FieldFrame::controlHeight() const
{
    return table() ? m_table->controlHeights[m_sizeIndex] : 24 + 8 * m_sizeIndex;
}

qreal FieldFrame::fontPixelSize() const
{
    return fontPixelSizes[m_sizeIndex];
}

qreal FieldFrame::cornerRadius() const
{
    return table() ? m_table->cornerRadius : 3;
}

qreal FieldFrame::sidePadding() const
{
    return table() ? m_table->sidePaddings[m_sizeIndex] : 4 + 4 * m_sizeIndex;
}

qreal FieldFrame::contentGap() const
{
    return table() ? m_table->contentGaps[m_sizeIndex] : (m_sizeIndex == 0 ? 2 : 4);
}

QString FieldFrame::iconSize() const
{
    static const QString names[3] = { QStringLiteral("small"), QStringLiteral("medium"), QStringLiteral("large") };
    return names[m_sizeIndex];
}

qreal FieldFrame::iconPixelSize() const
{
    return iconPixelSizes[m_sizeIndex];
}

qreal FieldFrame::borderWidth() const
{
    return table() ? m_table->borderWidth : 1;
}

QObject *FieldFrame::theme() const
{
    return table() ? m_table->theme.data() : nullptr;
}

qreal FieldFrame::bodyBottom() const
{
    return m_bodyBottom;
}

// The line completes in the width it will have, as far as it is known: a
// long text laid out in one width and then in another is laid out twice. A
// field that fits its line gets at most a standard field's width.
QQuickItem *FieldFrame::makeLine(Part part)
{
    const qreal lineWidth = m_fitsTitle ? qMax(width(), standardWidth) : width();
    QQuickItem *item = makeOwnedPart(this, PartDocuments::source(this, part), this, this, nullptr,
                                     [lineWidth](QQuickItem *line) { line->setWidth(lineWidth); });
    if (item) {
        QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::Geometry);
        // Another text moves the natural width a field that fits its lines follows.
        if (m_fitsTitle)
            connect(item, &QQuickItem::implicitWidthChanged, this, &FieldFrame::fitWidth);
    }
    return item;
}

// The field's label, elided to the field's width, in the theme's font and
// title colour; hidden while there is no label or `showTitle` is off.
void FieldFrame::makeTitle()
{
    // Laid out once, on completion, with every member in place.
    QQuickText *title = NativeText::begin(this);
    title->setElideMode(QQuickText::ElideRight);
    title->setText(m_label);
    // A field that fits its title lets the first layout measure it: the
    // field's width, and so the title's, follows from it.
    if (!m_fitsTitle)
        title->setWidth(width());
    QFont font = title->font();
    font.setPixelSize(14);
    title->setFont(font);
    m_title = title;
    if (QQmlEngine *engine = qmlEngine(this)) {
        FieldTitleTones *tones = FieldTitleTones::of(engine, theme());
        connect(tones, &FieldTitleTones::moved, this, &FieldFrame::paintTitle);
    }
    paintTitle();
    NativeText::complete(title);
    QQuickItemPrivate::get(title)->addItemChangeListener(this, QQuickItemPrivate::Geometry);
    // A new font family moves the natural width of the text.
    connect(title, &QQuickItem::implicitWidthChanged, this, &FieldFrame::fitWidth);
    connect(title, &QQuickItem::implicitWidthChanged, this, &FieldFrame::placeMark);
}

// The required mark follows the title's text, or its end where the text is
// cut. Placed here rather than bound: reading the natural width of a cut text
// lays it out again, which moved the title under a binding that read it.
void FieldFrame::placeMark()
{
    if (m_requiredMark && m_title)
        m_requiredMark->setX(qMin(m_title->implicitWidth(), m_title->width()) + 2);
}

void FieldFrame::paintTitle()
{
    QQmlEngine *engine = m_title ? qmlEngine(this) : nullptr;
    if (!engine)
        return;
    const FieldTitleTones *tones = FieldTitleTones::of(engine, theme());
    m_title->setColor(tones->tone(m_disabled ? FieldTitleTones::TitleDisabled : FieldTitleTones::TitleEnabled));
    QFont font = m_title->font();
    if (font.family() != tones->fontFamily()) {
        font.setFamily(tones->fontFamily());
        m_title->setFont(font);
    }
}

// Title, body and line under it, top to bottom, 'lineSpacing' apart. The two
// lines are made the first time they have something to show: most fields
// have neither, and a text costs more than the rest of the frame.
void FieldFrame::layout()
{
    if (!isComponentComplete())
        return;
    const bool titleShown = m_showTitle && !m_label.isEmpty();
    if (titleShown && !m_title)
        makeTitle();
    const bool lineShown = m_showsError || m_showsMessage;
    if (lineShown && !m_messageLine && !m_makingPart) {
        m_makingPart = true;
        m_messageLine = makeLine(MessageLinePart);
        m_makingPart = false;
    }
    if (m_fitsTitle)
        fitWidth();
    // Given, not bound: the width moves the natural width a fitting field follows.
    if (m_messageLine && m_messageLine->width() != width())
        m_messageLine->setWidth(width());
    if (m_title) {
        m_title->setText(m_label);
        m_title->setVisible(titleShown);
        if (m_title->width() != width())
            m_title->setWidth(width());
    }
    // Laid out text costs even while hidden: the mark waits for a required field.
    if (titleShown && m_title && m_required && !m_requiredMark && !m_makingPart) {
        m_makingPart = true;
        m_requiredMark = FieldPart::create(this, PartDocuments::source(this, RequiredMarkPart), m_title, this, nullptr);
        m_makingPart = false;
    }
    placeMark();

    const qreal top = titleShown && m_title ? m_title->height() + m_lineSpacing : 0;
    m_body->setY(top);
    const qreal bottom = top + m_body->height();
    if (bottom != m_bodyBottom) {
        m_bodyBottom = bottom;
        emit bodyBottomChanged();
    }
    qreal height = bottom;
    if (m_messageLine) {
        m_messageLine->setY(bottom + m_lineSpacing);
        if (lineShown)
            height = bottom + m_lineSpacing + m_messageLine->height();
    }
    // A caller's own implicit height wins.
    if (m_writtenImplicitHeight < 0 || implicitHeight() == m_writtenImplicitHeight) {
        m_writtenImplicitHeight = height;
        setImplicitHeight(height);
    }
}

QJSValue FieldFrame::reported() const
{
    readTypedValue();
    return m_reported;
}

void FieldFrame::setReported(const QJSValue &value)
{
    readTypedValue();
    m_reported = value;
    emit reportedChanged();
}

// The field starts once every Component.onCompleted handler of its documents
// and of the host's declaration of it has run, so their writes stay silent and
// `initialValue` sees their result. Those handlers join the creation's list of
// completion handlers later than this, so they run before this one, as they
// did before a handler declared in the frame's own document.
void FieldFrame::classBegin()
{
    QQuickItem::classBegin();
    if (!qmlEngine(this))
        return;
    // A Component attached object of its own, not the one the documents'
    // handlers share: it joins the list at this point. Qt's public headers only
    // declare its type, a plain QObject subclass.
    QObject *start = reinterpret_cast<QObject *>(QQmlComponent::qmlAttachedProperties(this));
    static const QMetaMethod completed = [start] {
        const QMetaObject *meta = start->metaObject();
        return meta->method(meta->indexOfSignal("completed()"));
    }();
    static const QMetaMethod begin = staticMetaObject.method(staticMetaObject.indexOfSlot("started()"));
    m_start = start;
    connect(start, completed, this, begin);
}

void FieldFrame::started()
{
    delete std::exchange(m_start, nullptr);
    // A field made while a host's binding runs (a part made on first read) starts
    // inside that binding; as a handler would, its reads stay out of the binding.
    const BindingCapture::Outside outside(qmlEngine(this));
    QJSValue self = scriptSelf();
    if (self.property(QStringLiteral("initialValue")).isUndefined())
        self.setProperty(QStringLiteral("initialValue"), self.property(QStringLiteral("value")));
    __finish();
}

void FieldFrame::captureReads(QObject *object, std::initializer_list<int> properties) const
{
    BindingCapture::follow(qmlEngine(this), object, properties);
}

void FieldFrame::bindStatus()
{
    static const int index = staticMetaObject.indexOfProperty("validStatus");
    if (m_statusGiven || m_statusOwned || PropertyBindings::has(this, index))
        return;
    if (!qmlContext(this) || !table() || m_table->statusRule.isUndefined())
        return;
    PropertyBindings::bind(this, index, m_table->statusRule);
}

void FieldFrame::componentComplete()
{
    bindStatus();
    QQuickItem::componentComplete();
    m_body->setWidth(width());
    updateLines();
    layout();
}

void FieldFrame::__finish()
{
    if (m_ready)
        return;
    m_ready = true;
    emit readyChanged();
}

void FieldFrame::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        m_body->setWidth(newGeometry.width());
        if (m_title)
            m_title->setWidth(newGeometry.width());
        if (m_messageLine)
            m_messageLine->setWidth(newGeometry.width());
        placeMark();
    }
}

void FieldFrame::itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &)
{
    if (change.heightChange())
        layout();
}

QString FieldFrame::getStatus()
{
    QVariant status;
    QMetaObject::invokeMethod(this, "currentStatus", Q_RETURN_ARG(QVariant, status));
    return status.toString();
}

bool FieldFrame::checkValidity()
{
    return getStatus().isEmpty();
}

bool FieldFrame::reportValidity()
{
    setSubmitted(true);
    return checkValidity();
}

void FieldFrame::setCustomError()
{
    writeCustomError(true);
    setTouched(true);
}

void FieldFrame::clearCustomError()
{
    writeCustomError(false);
}

void FieldFrame::setFocus()
{
    if (!m_disabled)
        forceActiveFocus(Qt::OtherFocusReason);
}

void FieldFrame::setBlur()
{
    QQuickItem::setFocus(false);
}

// A field that a document of the library itself declares (a picker's hex
// field, a pager's Go-to field, a table's check boxes) is a working part of
// that component, which owns its value: no form lists, submits or resets it.
// A host's fields stay the form's wherever the host declares them.
static bool libraryPart(const QObject *field)
{
    // A document's root is the object of its own context: it was declared in
    // the one above.
    QQmlContext *declared = qmlContext(field);
    if (declared && declared->contextObject() == field)
        declared = declared->parentContext();
    return declared && declared->baseUrl().toString().startsWith(QLatin1String("qrc:/qt/qml/Kyrane/Core/"));
}

// The enclosing form, found by its marker, or null.
QQuickItem *FieldFrame::ownerForm() const
{
    if (libraryPart(this))
        return nullptr;
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        const QVariant marker = item->property("kyForm");
        if (marker.metaType().id() == QMetaType::Bool && marker.toBool())
            return item;
    }
    return nullptr;
}

bool FieldFrame::typeMatches(const QString &type, const QJSValue &text) const
{
    return FieldRules::typeMatches(type, text);
}

// Through the engine's own wrapper: a script read of a var member gives the
// stored value itself, and a script write replaces a binding on it.
QJSValue FieldFrame::scriptSelf() const
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return QJSValue();
    return engine->toScriptValue(const_cast<FieldFrame *>(this));
}

QVariant FieldFrame::callOwn(const char *method)
{
    QVariant result;
    QMetaObject::invokeMethod(this, method, Q_RETURN_ARG(QVariant, result));
    return result;
}

QVariant FieldFrame::computeStatus()
{
    static const int reads[] = { staticMetaObject.indexOfProperty("disabled"),
                                 staticMetaObject.indexOfProperty("customError"),
                                 staticMetaObject.indexOfProperty("required") };
    captureReads(this, { reads[0], reads[1], reads[2] });
    // A script read, which a binding follows by itself.
    const QJSValue value = scriptSelf().property(QStringLiteral("value"));
    return FieldRules::baseStatus(m_disabled, m_customError, m_required, value);
}

QVariant FieldFrame::currentStatus()
{
    return callOwn("computeStatus");
}

QVariant FieldFrame::detail()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return QVariant();
    const QVariant status = callOwn("currentStatus");
    const bool valid = status.metaType().id() == QMetaType::QString && status.toString().isEmpty();
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("value"), scriptSelf().property(QStringLiteral("value")));
    result.setProperty(QStringLiteral("isValid"), valid);
    result.setProperty(QStringLiteral("status"), engine->toScriptValue(status));
    return QVariant::fromValue(result);
}

void FieldFrame::reset()
{
    QJSValue self = scriptSelf();
    self.setProperty(QStringLiteral("value"), self.property(QStringLiteral("initialValue")));
    setTouched(false);
    setSubmitted(false);
    writeCustomError(false);
}

QVariant FieldFrame::messageFor(const QVariant &status)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || !engine->toScriptValue(status).toBool())
        return QString();
    const QString key = status.toString();
    const QJSValue context = validationContext();
    const QString copy = FieldRules::errorCopy(key, context);
    QObject *theme = table() ? m_table->theme.data() : nullptr;
    if (!theme)
        return copy;
    QVariant text;
    QMetaObject::invokeMethod(theme, "message", Q_RETURN_ARG(QVariant, text),
                              Q_ARG(QVariant, FieldRules::messageKey(key)), Q_ARG(QVariant, QVariant::fromValue(context)),
                              Q_ARG(QVariant, copy));
    return text;
}

QVariant FieldFrame::__takeValue()
{
    const QJSValue value = scriptSelf().property(QStringLiteral("value"));
    const bool moved = !FieldRules::sameValue(value, m_reported);
    setReported(value);
    return moved;
}

void FieldFrame::__announce(const QVariant &moved)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!m_ready || !engine || !engine->toScriptValue(moved).toBool())
        return;
    // The detail reads the value whole: not for a signal nobody hears.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&FieldFrame::changed);
    if (isSignalConnected(signal))
        emit changed(ownDetail());
}
