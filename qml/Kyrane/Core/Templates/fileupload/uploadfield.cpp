/*
 * Holds the state of an upload field and passes most of its operations to script rules shared by
 * the fields of an engine. rule() calls such a shared function with the field as first argument,
 * while callOwn() calls the method by name on the field itself, so that a document's own version
 * is the one that runs. Added files take a native path when they are a plain list of texts, and
 * the script's path otherwise; both start from addFiles. Pending batches decide whether the field
 * is validating, and the limits and the drag feed the derived helper text and the drag match.
 * Opening and focus go to the upload zone inside the document.
 */
#include "uploadfield.h"
#include "enginetable.h"
#include "partdocuments.h"

#include "uploadzone.h"

#include "lifetime.h"
#include "memberwrite.h"
#include "outsidedata.h"
#include "queuerecords.h"
#include "scriptcall.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringDecoder>

namespace {

// The upload's script rules, made once per engine: one object whose functions
// take the field first, instead of a function object per method and upload.
QObject *rules(QQmlEngine *engine, const UploadField *field)
{
    // Only the address matters: it is the key under which the engine's table keeps this object.
    static const char rulesKey = 0;
    return EngineTable::of<QObject>(engine, &rulesKey, [engine, field]() -> QObject * {
        QQmlComponent component(engine, QUrl(PartDocuments::source(field, UploadField::MethodsPart)));
        QObject *object = component.create();
        if (!object) {
            // A document that fails to load is reported here, and rule() then answers with an
            // invalid value instead of calling anything.
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        // Owned by the engine, not by the field that happened to ask first, since other fields go
        // on using it.
        object->setParent(engine);
        return object;
    });
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    return u >= '0' && u <= '9' ? u - '0' : u >= 'a' && u <= 'f' ? u - 'a' + 10 : u >= 'A' && u <= 'F' ? u - 'A' + 10 : -1;
}

// decodeURIComponent(text); false where it would throw (a malformed escape,
// bytes that are no UTF-8).
bool decodeComponent(const QString &text, QString *out)
{
    if (!text.contains(QLatin1Char('%'))) {
        *out = text;
        return true;
    }
    // Built apart from `out`, which stays untouched when a later escape turns out malformed.
    QString result;
    result.reserve(text.size());
    QByteArray bytes;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (text.at(i) != QLatin1Char('%')) {
            result += text.at(i++);
            continue;
        }
        bytes.clear();
        // Neighbouring escapes are decoded together, since one character may take several bytes:
        // "%C3%A9" is the two bytes of a single letter, and either alone would be an error.
        while (i < n && text.at(i) == QLatin1Char('%')) {
            // Two digits must follow: in "a%2" the sign is at 1 and the length is 3, so 1 + 2 >= 3
            // refuses it.
            if (i + 2 >= n)
                return false;
            const int high = hexValue(text.at(i + 1));
            const int low = hexValue(text.at(i + 2));
            if (high < 0 || low < 0)
                return false;
            bytes += char(high * 16 + low);
            i += 3;
        }
        // Stateless makes a sequence cut off at the end of the run an error instead of keeping it
        // for more input. The other flag keeps a leading byte order mark as a character, as script
        // does.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString decoded = utf8.decode(bytes);
        if (utf8.hasError())
            return false;
        result += decoded;
    }
    *out = result;
    return true;
}

// The type of an extension already lower-cased, as the upload's table gives it.
QString typeOf(const QString &ext)
{
    static const QHash<QString, QString> types {
        { QStringLiteral("png"), QStringLiteral("image/png") }, { QStringLiteral("jpg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("jpeg"), QStringLiteral("image/jpeg") }, { QStringLiteral("gif"), QStringLiteral("image/gif") },
        { QStringLiteral("webp"), QStringLiteral("image/webp") }, { QStringLiteral("svg"), QStringLiteral("image/svg+xml") },
        { QStringLiteral("bmp"), QStringLiteral("image/bmp") }, { QStringLiteral("pdf"), QStringLiteral("application/pdf") },
        { QStringLiteral("json"), QStringLiteral("application/json") }, { QStringLiteral("csv"), QStringLiteral("text/csv") },
        { QStringLiteral("txt"), QStringLiteral("text/plain") }, { QStringLiteral("md"), QStringLiteral("text/markdown") },
        { QStringLiteral("zip"), QStringLiteral("application/zip") }, { QStringLiteral("mp4"), QStringLiteral("video/mp4") },
        { QStringLiteral("mp3"), QStringLiteral("audio/mpeg") }
    };
    if (ext.isEmpty())
        return QString();
    const auto found = types.constFind(ext);
    // An extension outside the table still gets a type: "xyz" gives "application/xyz". Only a
    // missing extension gives an empty one.
    return found != types.constEnd() ? *found : QStringLiteral("application/") + ext;
}

QJSValue wrap(QQmlEngine *engine, QObject *object)
{
    return engine->toScriptValue(object);
}

} // namespace

UploadField::UploadField(QQuickItem *parent)
    : FieldFrame(parent)
{
    setName(QStringLiteral("files"));
    setPreferredWidth(360);
}

void UploadField::setAccept(const QString &value)
{
    if (!writeMember(m_accept, value))
        return;
    emit acceptChanged();
    // helper() is worked out on each read and stores nothing, so whichever setter changes one of
    // its inputs has to announce it too.
    emit helperChanged();
    // A drag may be over the field right now, and its match was worked out with the old value.
    matchDrag();
}

void UploadField::setMultiple(bool value)
{
    if (writeMember(m_multiple, value))
        emit multipleChanged();
}

void UploadField::setMaxSize(qreal value)
{
    if (writeMember(m_maxSize, value)) {
        emit maxSizeChanged();
        emit helperChanged();
    }
}

void UploadField::setMaxFiles(int value)
{
    if (writeMember(m_maxFiles, value)) {
        emit maxFilesChanged();
        emit helperChanged();
    }
}

void UploadField::setButtonLabel(const QString &value)
{
    if (writeMember(m_buttonLabel, value))
        emit buttonLabelChanged();
}

void UploadField::setDragLabel(const QString &value)
{
    if (writeMember(m_dragLabel, value))
        emit dragLabelChanged();
}

void UploadField::setHelperText(const QString &value)
{
    if (writeMember(m_helperText, value)) {
        emit helperTextChanged();
        emit helperChanged();
    }
}

void UploadField::setHideFiles(bool value)
{
    if (writeMember(m_hideFiles, value))
        emit hideFilesChanged();
}

void UploadField::setFieldState(const QString &value)
{
    if (writeMember(m_fieldState, value))
        emit fieldStateChanged();
}

// A fresh empty array the first time it is read, as `property var files: []` gives each field.
QVariant UploadField::emptyList() const
{
    // Without an engine there is no script array to make, so a plain variant list stands in;
    // setPendingBatches understands both forms.
    QQmlEngine *engine = qmlEngine(this);
    return engine ? QVariant::fromValue(engine->newArray()) : QVariant(QVariantList());
}

QVariant UploadField::files() const
{
    // The array is made once and kept, so that later reads give the same one and what a script
    // adds to it in place is not lost.
    if (!m_files.isValid())
        m_files = emptyList();
    return m_files;
}

void UploadField::setFiles(const QVariant &value)
{
    // Written and announced without a comparison, so an array changed in place and assigned again
    // still reaches its readers.
    m_files = value;
    emit filesChanged();
}

void UploadField::setSelectedFileId(const QString &value)
{
    if (writeMember(m_selectedFileId, value))
        emit selectedFileIdChanged();
}

void UploadField::setNextId(int value)
{
    if (writeMember(m_nextId, value))
        emit nextIdChanged();
}

QVariant UploadField::pendingBatches() const
{
    if (!m_pendingBatches.isValid())
        m_pendingBatches = emptyList();
    return m_pendingBatches;
}

void UploadField::setPendingBatches(const QVariant &value)
{
    m_pendingBatches = value;
    // Waiting means a non-empty list in either form, a script array or a variant list; a value of
    // another type counts as nothing pending.
    bool waiting = false;
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        waiting = value.value<QJSValue>().property(QStringLiteral("length")).toInt() > 0;
    else if (value.metaType() == QMetaType::fromType<QVariantList>())
        waiting = !value.toList().isEmpty();
    // Both members are written before either signal goes out, so a handler of
    // pendingBatchesChanged already reads the matching `validating`.
    const bool moved = writeMember(m_validating, waiting);
    emit pendingBatchesChanged();
    if (moved)
        emit validatingChanged();
}

// The limits in words only when there are any: most uploads never run the rule.
QString UploadField::helper() const
{
    if (!m_helperText.isEmpty())
        return m_helperText;
    // Written as "not above zero" so that zero, negative values and NaN all count as no limit.
    if (m_accept.isEmpty() && !(m_maxSize > 0) && !(m_maxFiles > 0))
        return QString();
    // Goes through callOwn so that a document's own derivedHelper is used. The cast is needed
    // because callOwn is not const.
    return const_cast<UploadField *>(this)->callOwn(QStringLiteral("derivedHelper")).toString();
}

void UploadField::setDialog(const QVariant &value)
{
    m_dialog = value;
    emit dialogChanged();
}

void UploadField::setProbes(const QVariant &value)
{
    m_probes = value;
    emit probesChanged();
}

void UploadField::setDrag(bool active, const QVariant &urls)
{
    // Both values are stored before the match is worked out, as matchDrag reads them from the
    // members.
    m_dragActive = active;
    m_dragUrls = urls;
    matchDrag();
}

void UploadField::matchDrag()
{
    QString match;
    QQmlEngine *engine = qmlEngine(this);
    // Without a drag the match is the empty text, so the end of a drag clears it by the same path.
    if (m_dragActive && engine)
        match = callOwn(QStringLiteral("matchOf"), { engine->toScriptValue(m_dragUrls) }).toString();
    if (writeMember(m_dragMatch, match))
        emit dragMatchChanged();
}

void UploadField::setGeneration(int value)
{
    if (writeMember(m_generation, value))
        emit generationChanged();
}

QStringList UploadField::replaced() const
{
    if (m_replacedRead)
        return m_replaced;
    // A flag, as an empty list is an answer too and would otherwise be searched for again on each
    // call.
    m_replacedRead = true;
    static const char *const rules[] = { "nameOf", "dirOf", "extOf", "mimeOf", "accepts", "reasonFor",
                                         "formatSize", "metadataKnown", "commitBatches" };
    // A document's function is a method past this class's own, in the meta-object
    // the document's type adds.
    const QMetaObject *meta = metaObject();
    for (const char *rule : rules) {
        // Method indexes run on through the inheritance chain, so those from this class's
        // methodCount() upwards belong to derived types. If the class ended at 80 methods, index
        // 80 would be the first one looked at. Comparing names alone finds a replacement whatever
        // its parameters.
        for (int i = meta->methodCount() - 1; i >= staticMetaObject.methodCount(); --i) {
            if (meta->method(i).name() == rule) {
                m_replaced.append(QLatin1String(rule));
                break;
            }
        }
    }
    return m_replaced;
}

QJSValue UploadField::self() const
{
    QQmlEngine *engine = qmlEngine(this);
    return engine ? wrap(engine, const_cast<UploadField *>(this)) : QJSValue();
}

// A thrown error reaches the script that called, as it would from a method of the document.
QJSValue UploadField::answer(const QJSValue &result)
{
    if (result.isError()) {
        QQmlEngine *engine = qmlEngine(this);
        // An error can only be thrown into a script that is running; when C++ made the call it is
        // logged instead. Either way the caller gets undefined.
        if (ScriptCall::running(engine))
            engine->throwError(result);
        else
            qWarning("%s", qPrintable(result.toString()));
        return QJSValue();
    }
    return result;
}

QVariant UploadField::rule(const char *name, const QVariantList &args)
{
    QQmlEngine *engine = qmlEngine(this);
    QObject *shared = engine ? rules(engine, this) : nullptr;
    if (!shared)
        return QVariant();
    const QJSValue holder = wrap(engine, shared);
    // The rules object is shared and knows no field, so the field always goes first:
    // rule("accepts", { name }) calls accepts(field, name), with the rules object as `this`.
    QJSValueList all { self() };
    for (const QVariant &arg : args)
        all.append(engine->toScriptValue(arg));
    return QVariant::fromValue(answer(holder.property(QLatin1String(name)).callWithInstance(holder, all)));
}

QJSValue UploadField::callOwn(const QString &name, const QJSValueList &args)
{
    // The lookup by name finds a document's function before this class's method. Use this instead
    // of rule() where a replacement must be respected.
    const QJSValue object = self();
    return answer(object.property(name).callWithInstance(object, args));
}

// These methods must go to rule(): through callOwn, a name that no document replaces would lead
// back to the same method and never end.
QVariant UploadField::nameOf(const QVariant &url) { return rule("nameOf", { url }); }
QVariant UploadField::dirOf(const QVariant &url) { return rule("dirOf", { url }); }
QVariant UploadField::extOf(const QVariant &name) { return rule("extOf", { name }); }
QVariant UploadField::mimeOf(const QVariant &name) { return rule("mimeOf", { name }); }
QVariant UploadField::accepts(const QVariant &name) { return rule("accepts", { name }); }
QVariant UploadField::matchOf(const QVariant &urls) { return rule("matchOf", { urls }); }
QVariant UploadField::formatSize(const QVariant &size) { return rule("formatSize", { size }); }
QVariant UploadField::reasonFor(const QVariant &name, const QVariant &countSoFar)
{
    return rule("reasonFor", { name, countSoFar });
}
QVariant UploadField::derivedHelper() { return rule("derivedHelper"); }
QVariant UploadField::iconFor(const QVariant &file) { return rule("iconFor", { file }); }
QVariant UploadField::addFiles(const QVariant &given)
{
    // False from addTexts promises that nothing was changed yet, so the script can start on the
    // same input from the beginning.
    if (!addTexts(given))
        return rule("addFiles", { given });
    return QVariant();
}

// Returns true once the input has been taken over, even when a handler removed the field midway,
// because the script's path must not run after that. Every refusal comes before the first id is
// used.
bool UploadField::addTexts(const QVariant &given)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine || disabled())
        return false;
    // The loop below works out names and types itself and would pass over a document's own version
    // of these two rules.
    const QStringList &own = replaced();
    if (own.contains(QLatin1String("nameOf")) || own.contains(QLatin1String("mimeOf")))
        return false;
    // A list of texts only: anything else is read by the script's safe path.
    QStringList urls;
    if (given.metaType() == QMetaType::fromType<QStringList>()) {
        urls = given.toStringList();
    } else if (given.metaType() == QMetaType::fromType<QVariantList>()) {
        const QVariantList list = given.toList();
        urls.reserve(list.size());
        for (const QVariant &entry : list) {
            // One entry that is no text sends the whole list to the script; the list is never
            // split between the two paths.
            if (entry.metaType() != QMetaType::fromType<QString>())
                return false;
            urls.append(entry.toString());
        }
    } else if (given.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue list = given.value<QJSValue>();
        if (!list.isArray())
            return false;
        const quint32 length = list.property(QStringLiteral("length")).toUInt();
        // The length is checked before any room is reserved or an entry read, as a script array
        // can claim a very large one.
        if (length > OutsideData::maxEntries)
            return false;
        urls.reserve(length);
        for (quint32 i = 0; i < length; ++i) {
            const QJSValue entry = list.property(i);
            if (!entry.isString())
                return false;
            urls.append(entry.toString());
        }
    } else {
        return false;
    }
    if (urls.isEmpty())
        return false;

    const QPointer<UploadField> guard(this);
    // Taken before any handler runs, so the batch carries the generation in which the files were
    // added even if a handler changes it.
    const int generation = m_generation;
    QueueRecords::Candidates candidates(engine, urls.size());
    for (const QString &url : urls) {
        // The name as decodeURIComponent gives it; a malformed escape keeps the raw text.
        const QString raw = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
        QString name;
        if (!decodeComponent(raw, &name))
            name = raw;
        // Only the part after the last dot counts: "a.tar.gz" has the extension "gz", and a name
        // without a dot has none.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString ext = dot < 0 ? QString() : name.mid(dot + 1);
        bool ascii = true;
        for (const QChar c : ext)
            ascii = ascii && c.unicode() < 0x80;
        // Lower case beyond ASCII as script makes it.
        const QString type = ascii ? typeOf(ext.toLower()) : rule("mimeOf", { name }).value<QJSValue>().toString();
        const QString id = QStringLiteral("f%1").arg(m_nextId);
        // The counter moves on before anything else happens: with m_nextId at 7 this file is "f7",
        // and a handler that adds files during the signal starts at 8.
        setNextId(m_nextId + 1);
        // A host may handle the change by removing the upload.
        if (!guard || !Lifetime::held(this))
            return true;
        candidates.add(id, name, type, url);
    }
    // From here the script takes over: all candidates go to addBatch in one call, under the
    // generation noted at the start.
    QJSValue batch = engine->newObject();
    batch.setProperty(QStringLiteral("generation"), generation);
    batch.setProperty(QStringLiteral("candidates"), candidates.result());
    batch.setProperty(QStringLiteral("remaining"), 0);
    rule("addBatch", { QVariant::fromValue(batch) });
    return true;
}
QVariant UploadField::metadataKnown(const QVariant &batch, const QVariant &candidate, const QVariant &bytes)
{
    return rule("metadataKnown", { batch, candidate, bytes });
}
QVariant UploadField::commitBatches() { return rule("commitBatches"); }
QVariant UploadField::clear() { return rule("clear"); }
QVariant UploadField::removeFile(const QVariant &id) { return rule("removeFile", { id }); }
QVariant UploadField::setProgress(const QVariant &id, const QVariant &progress, const QVariant &status)
{
    return rule("setProgress", { id, progress, status });
}
QVariant UploadField::getFiles() { return rule("getFiles"); }
QVariant UploadField::getFile(const QVariant &index) { return rule("getFile", { index }); }

// A value with no text (a list that holds itself) selects nothing.
QVariant UploadField::setSelectedFile(const QVariant &id)
{
    QQmlEngine *engine = qmlEngine(this);
    // Without an engine the script conversion is not available, so the variant's own text is used.
    setSelectedFileId(engine ? OutsideData::textOr(engine->toScriptValue(id), QString(), engine) : id.toString());
    return QVariant();
}

// The zone is declared in the field's document, inside its column.
UploadZone *UploadField::zone()
{
    // A search that finds nothing is not remembered, so a call made before the zone exists does no
    // lasting harm; the next one searches again.
    if (!m_zone)
        m_zone = findChild<UploadZone *>(QStringLiteral("upload-zone"));
    return m_zone;
}

// Most fields are never browsed: the dialog is made on the first opening. It
// is read as script reads it, so whatever a host put in `__dialog` is opened.
QVariant UploadField::open()
{
    if (disabled())
        return QVariant();
    const QJSValue object = self();
    QJSValue dialog = object.property(QStringLiteral("__dialog"));
    if (!dialog.toBool()) {
        if (UploadZone *drop = zone())
            drop->makeDialog();
        // Read again after the zone was asked to make one. If there is still no object, as when no
        // zone was found, nothing is opened.
        dialog = object.property(QStringLiteral("__dialog"));
    }
    if (dialog.isObject()) {
        // The zone is told first, so it can prepare before the dialog's open() runs.
        if (UploadZone *drop = zone())
            drop->dialogOpening();
        answer(dialog.property(QStringLiteral("open")).callWithInstance(dialog));
    }
    return QVariant();
}

QVariant UploadField::setFocus()
{
    if (UploadZone *drop = zone())
        drop->forceActiveFocus(Qt::OtherFocusReason);
    return QVariant();
}

QVariant UploadField::setBlur()
{
    if (UploadZone *drop = zone())
        drop->setFocus(false);
    return QVariant();
}

QVariant UploadField::reset()
{
    // Called by name so that a document's own clear is respected; the marks of user input and the
    // custom error are taken back after it.
    callOwn(QStringLiteral("clear"));
    setTouched(false);
    setSubmitted(false);
    writeCustomError(false);
    return QVariant();
}

QVariant UploadField::computeStatus()
{
    static const int reads[] = { staticMetaObject.indexOfProperty("disabled"),
                                 staticMetaObject.indexOfProperty("customError"),
                                 staticMetaObject.indexOfProperty("required"),
                                 staticMetaObject.indexOfProperty("files") };
    // All four properties are recorded before the first return. Otherwise a status worked out
    // while disabled would not depend on `files` or `required`, and would miss their later
    // changes.
    captureReads(this, { reads[0], reads[1], reads[2], reads[3] });
    // The order sets the priority: a disabled field reports nothing, and a custom error hides a
    // missing value. The empty text means valid, which detail() relies on.
    if (disabled())
        return QString();
    if (customError())
        return QStringLiteral("custom");
    if (required() && !holdsFile())
        return QStringLiteral("valueMissing");
    return QString();
}

// Whether the queue holds a file: an entry that is no record is none, as every
// read of the queue passes over it.
bool UploadField::holdsFile() const
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return false;
    const QJSValue list = OutsideData::list(engine->toScriptValue(files()), OutsideData::maxEntries, engine);
    const qint64 count = list.isArray() ? list.property(QStringLiteral("length")).toInt() : 0;
    for (qint64 i = 0; i < count; ++i) {
        const QJSValue entry = list.property(quint32(i));
        // Arrays and functions are objects to script as well, so they are ruled out by name:
        // [null, [], {}] holds a file because of its third entry, [null, []] holds none.
        if (entry.isObject() && !entry.isArray() && !entry.isCallable())
            return true;
    }
    return false;
}

QVariant UploadField::detail()
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return QVariant();
    // Asked through callOwn, so a document's own computeStatus decides the validity reported here.
    const QJSValue status = callOwn(QStringLiteral("computeStatus"));
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("files"), self().property(QStringLiteral("files")));
    // A strict comparison: only the empty text is valid, so the undefined left by a computeStatus
    // that threw gives false.
    result.setProperty(QStringLiteral("isValid"), status.strictlyEquals(QJSValue(QString())));
    result.setProperty(QStringLiteral("status"), status);
    return QVariant::fromValue(result);
}
