// One public type of `import Kyrane.Core`, checked as every other one is:
//
//   conformance [--run-known] [--internal] <Type>
//                          runs the checks in child processes, one at a time,
//                          and names every crash, hang, memory blow-up,
//                          warning, escaped exception and mismatch it meets;
//                          --internal (or KYRANE_CONFORMANCE_INTERNAL=1) also
//                          hands the hostile rows to the "_" members;
//   conformance --child <Type> [--from N] [--no-declared] [--internal]
//                          is such a child.
//
// The child first declares the type three ways (members as literals, as
// bindings, written after creation) and compares the documented members and
// the drawn window; a form field is then used as a person would, by Tab, keys
// and pointer, read-only and disabled too, where no value may move. Then it
// hands every row of Hostile to every writable member, every list member (then
// opening what the type opens, where such a list is read) and every argument
// of every method, rendering a frame after each. A child that dies or stops
// answering is started again after the row it was at, so one fault costs one
// row, not the run.
//
// Last, for a type that draws, a handler on each of its public signals removes
// the component that emitted it, placed three ways (a child destroyed, a
// Repeater row taken out of a ListModel, a row of a script list given anew
// without it), while the type's user actions are driven until the signal
// comes: a click, Space and Return on each part that takes the focus, each
// popup it owns opened and closed, each public method called. It names which
// action reached each signal. --teardown runs only this stage, --placement
// <name> only one of the three.

#include <QtCore>
#include <QGuiApplication>
#include <QImage>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A row that takes more processor time is a hang: the slowest legitimate row
// (a mebi-character text laid out in a field) takes about two seconds. The
// clock on the wall only catches a child that waits for nothing: on a busy
// machine it runs several times slower than the processor time.
constexpr double rowLimitSeconds = 10;
constexpr int quietLimitMs = 180000;
// A child above this is a memory blow-up.
constexpr qint64 memoryLimitKb = 2 * 1024 * 1024;
constexpr int maxRestarts = 100;

QString sourceFile(const QString &name)
{
    return QStringLiteral(CONFORMANCE_SOURCE_DIR "/") + name;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

QString lowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// One line of the child's report: no tabs or line breaks inside a field.
QString field(QString text)
{
    text = text.simplified();
    return text.size() > 600 ? text.left(600) + QStringLiteral("\u2026") : text;
}

// ---- Faults known and being mended elsewhere (known_faults.txt).

struct Known
{
    QString pattern;
    QRegularExpression match;
    QString note;
    bool skip = false; // a crash or hang: not run unless asked
};

QList<Known> readKnown()
{
    QList<Known> known;
    const QStringList lines = readText(sourceFile(QStringLiteral("known_faults.txt"))).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        Known entry;
        if (line.startsWith(QLatin1String("skip "))) {
            entry.skip = true;
            line = line.mid(5).trimmed();
        }
        const qsizetype bar = line.indexOf(QLatin1String(" | "));
        entry.pattern = (bar < 0 ? line : line.left(bar)).trimmed();
        entry.note = bar < 0 ? QString() : line.mid(bar + 3).trimmed();
        // Only * is special: keys hold brackets, dots and question marks.
        entry.match = QRegularExpression(QLatin1Char('^')
                + QRegularExpression::escape(entry.pattern).replace(QLatin1String("\\*"), QLatin1String(".*"))
                + QLatin1Char('$'));
        known.append(entry);
    }
    return known;
}

const Known *knownFor(const QList<Known> &known, const QString &key)
{
    for (const Known &entry : known) {
        if (entry.match.match(key).hasMatch())
            return &entry;
    }
    return nullptr;
}

// ---- What the reference texts document for a type.

struct Docs
{
    QSet<QString> properties;
    QSet<QString> methods;
    QSet<QString> internal; // "used inside", written by a container
    QSet<QString> readOnly; // documented as read-only, whatever the type allows
    QHash<QString, QStringList> options;
    QStringList files;
    QSet<QString> signalNames; // the rows of its signal tables
};

// The module folder that declares `type`: its qmldir or type description names it.
QString familyOf(const QString &type)
{
    const QRegularExpression entry(QStringLiteral("^(?:singleton\\s+)?(\\w+)\\s+[0-9]"));
    const QRegularExpression exported(QStringLiteral("\"Kyrane\\.Core\\.(\\w+)/(\\w+) [0-9.]+\""));
    QDirIterator files(QStringLiteral(KYRANE_QML_DIR "/Kyrane/Core"), { QStringLiteral("qmldir"), QStringLiteral("*.qmltypes") },
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString text = readText(path);
        if (path.endsWith(QLatin1String(".qmltypes"))) {
            for (auto it = exported.globalMatch(text); it.hasNext();) {
                const auto match = it.next();
                if (match.captured(2) == type)
                    return match.captured(1);
            }
            continue;
        }
        // A private folder's qmldir lists the family's internal parts.
        if (path.contains(QLatin1String("/private/")) || path.contains(QLatin1String("/impl/")))
            continue;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const auto match = entry.match(line.trimmed());
            if (match.hasMatch() && match.captured(1) == type)
                return QFileInfo(path).dir().dirName();
        }
    }
    return QString();
}

QStringList cellsOf(const QString &line)
{
    QStringList cells = line.trimmed().split(QLatin1Char('|'));
    if (!cells.isEmpty())
        cells.removeFirst();
    if (!cells.isEmpty())
        cells.removeLast();
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

void readTables(const QString &text, const QString &type, Docs *docs)
{
    enum Kind { None, Property, Method, Signal } kind = None;
    const QRegularExpression span(QStringLiteral("`([^`]+)`"));
    // "`KyMenuItem`: the row's text": a row that speaks of named types only.
    const QRegularExpression owners(QStringLiteral("^((?:`\\w+`(?:\\s*(?:,|and|or)\\s*)?)+):"));
    const QRegularExpression inside(QStringLiteral("used inside|^written by"), QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('|'))) {
            kind = None;
            continue;
        }
        const QStringList cells = cellsOf(line);
        if (cells.isEmpty() || cells.first().startsWith(QLatin1String("---")))
            continue;
        if (cells.first() == QLatin1String("Property")) {
            kind = Property;
            continue;
        }
        if (cells.first() == QLatin1String("Method")) {
            kind = Method;
            continue;
        }
        if (cells.first() == QLatin1String("Signal")) {
            kind = Signal;
            continue;
        }
        if (kind == Signal) {
            for (auto it = span.globalMatch(cells.first()); it.hasNext();) {
                const QString name = it.next().captured(1).section(QLatin1Char('('), 0, 0).trimmed();
                if (!name.isEmpty() && !name.contains(QLatin1Char(' ')) && !name.contains(QLatin1Char('.')))
                    docs->signalNames.insert(name);
            }
            continue;
        }
        if (kind == None)
            continue;
        const QString description = cells.last();
        const auto owned = owners.match(description);
        if (owned.hasMatch() && !owned.captured(1).contains(QLatin1Char('`') + type + QLatin1Char('`')))
            continue;
        const bool internal = inside.match(description).hasMatch()
                || (cells.size() > 1 && cells.at(1).contains(QLatin1String("used inside")));
        const bool readOnly = (cells.size() > 1 && cells.at(1).contains(QLatin1String("read-only")))
                || description.startsWith(QLatin1String("Read-only in use"));
        for (auto it = span.globalMatch(cells.first()); it.hasNext();) {
            QString name = it.next().captured(1);
            const qsizetype paren = name.indexOf(QLatin1Char('('));
            if (paren >= 0)
                name = name.left(paren);
            name = name.trimmed();
            const qsizetype dot = name.indexOf(QLatin1Char('.'));
            if (dot > 0 && name.at(0).isUpper()) {
                if (name.left(dot) != type)
                    continue;
                name = name.mid(dot + 1);
            }
            if (name.isEmpty() || name.contains(QLatin1Char(' ')))
                continue;
            (kind == Property ? docs->properties : docs->methods).insert(name);
            if (internal)
                docs->internal.insert(name);
            if (readOnly && kind == Property)
                docs->readOnly.insert(name);
        }
    }
}

Docs readDocs(const QString &type, const QString &family)
{
    Docs docs;
    const QString catalog = QStringLiteral(KYRANE_CATALOG_DIR);
    const QJsonObject names = QJsonDocument::fromJson(readText(catalog + QStringLiteral("/components.json")).toUtf8()).object();
    const QJsonObject references = QJsonDocument::fromJson(readText(catalog + QStringLiteral("/references.json")).toUtf8()).object();
    QStringList keys { lowerFirst(family) };
    const QString own = lowerFirst(type.startsWith(QLatin1String("Ky")) ? type.mid(2) : type);
    if (!keys.contains(own))
        keys.append(own);
    for (const QString &key : std::as_const(keys)) {
        const QString path = catalog + QStringLiteral("/docs/en/") + key + QStringLiteral(".overview.md");
        if (!QFileInfo::exists(path))
            continue;
        docs.files.append(QFileInfo(path).fileName());
        readTables(readText(path), type, &docs);
        const QJsonObject options = references.value(names.value(key).toString()).toObject().value(QStringLiteral("options")).toObject();
        for (auto it = options.begin(); it != options.end(); ++it) {
            QStringList values;
            for (const QJsonValue &value : it.value().toArray())
                values.append(value.toString());
            if (!docs.options.contains(it.key()))
                docs.options.insert(it.key(), values);
        }
    }
    return docs;
}

// ---- The members and methods an instance offers.

struct Member
{
    QString name;
    QByteArray typeName;
    bool writable = false;
    bool ours = false; // declared by the library, not by Qt
    int argc = 0;
    QList<QByteArray> parameterTypes;
};

// Rows the engine of Qt 6.4 itself cannot turn into a member or argument of a
// native type: it makes text of a list entry by entry (a list that holds
// itself warns or crashes, one 10,000 deep crashes, a sparse one of 1e9 warns
// a billion times), makes a number of a list through its text, and copies a
// list of objects entry by entry. A plain `property string` or Qt's own
// Text.text fails the same way, in the host's assignment or call, before any
// component sees the value; such a member or argument follows Qt's typed
// rules and the row is the host's. So is a record given to an address: the
// engine makes it the address "[object Object]", and a picture that cannot be
// read there warns as Qt's Image does. A `var` member, an untyped argument, or
// a native one that takes a variant, gets every row.
bool engineRefuses(const QByteArray &type, const QString &tag, bool argument)
{
    const bool list = tag == QLatin1String("cyclic list") || tag == QLatin1String("10,000 deep list")
            || tag == QLatin1String("sparse list of 1e9");
    static const QList<QByteArray> converted { "int", "uint", "qlonglong", "qulonglong", "double", "float", "qreal",
                                               "QUrl", "QColor" };
    if (type == "QString" || (argument && converted.contains(type)))
        return list;
    if (type == "QUrl")
        return tag == QLatin1String("empty record") || tag == QLatin1String("10,000 deep record");
    if (type.startsWith("QQmlListProperty<"))
        return tag == QLatin1String("sparse list of 1e9");
    return false;
}

// Qt's own classes: QObject, QQuickItem, QQuickControl, ...
bool isQtLevel(const QMetaObject *level)
{
    const char *name = level->className();
    return name[0] == 'Q' && name[1] >= 'A' && name[1] <= 'Z';
}

QList<Member> propertiesOf(const QObject *object)
{
    QList<Member> members;
    QSet<QString> seen;
    for (const QMetaObject *level = object->metaObject(); level; level = level->superClass()) {
        for (int i = level->propertyOffset(); i < level->propertyCount(); ++i) {
            const QMetaProperty property = level->property(i);
            const QString name = QString::fromLatin1(property.name());
            if (seen.contains(name))
                continue;
            seen.insert(name);
            members.append({ name, property.typeName(), property.isWritable(), !isQtLevel(level) });
        }
    }
    std::sort(members.begin(), members.end(), [](const Member &a, const Member &b) { return a.name < b.name; });
    return members;
}

QList<Member> methodsOf(const QObject *object)
{
    QHash<QString, Member> byName;
    for (const QMetaObject *level = object->metaObject(); level; level = level->superClass()) {
        QSet<QString> here;
        for (int i = level->methodOffset(); i < level->methodCount(); ++i) {
            const QMetaMethod method = level->method(i);
            if (method.access() != QMetaMethod::Public
                || (method.methodType() != QMetaMethod::Method && method.methodType() != QMetaMethod::Slot))
                continue;
            const QString name = QString::fromLatin1(method.name());
            if (name.startsWith(QLatin1String("_q_")) || (byName.contains(name) && !here.contains(name)))
                continue;
            here.insert(name);
            Member &member = byName[name];
            member.name = name;
            member.ours = !isQtLevel(level);
            if (method.parameterCount() >= member.argc) {
                member.argc = method.parameterCount();
                member.parameterTypes.clear();
                for (int p = 0; p < method.parameterCount(); ++p)
                    member.parameterTypes.append(method.parameterTypeName(p));
            }
        }
    }
    QList<Member> methods = byName.values();
    std::sort(methods.begin(), methods.end(), [](const Member &a, const Member &b) { return a.name < b.name; });
    return methods;
}

// ---- The child.

// Every warning the child meets, until the row that caused it takes it.
QStringList capturedMessages;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    capturedMessages.append(field(message));
    if (type == QtFatalMsg) {
        std::fprintf(stdout, "FATAL\t%s\n", qPrintable(field(message)));
        std::fflush(stdout);
        std::abort();
    }
}

void say(const QStringList &fields)
{
    const QByteArray line = fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

class Child
{
public:
    Child(const QString &type, int from, bool declared, bool runKnown, bool internal, bool teardownOnly = false,
          const QString &placement = QString())
        : m_type(type), m_from(from), m_declared(declared), m_runKnown(runKnown), m_internal(internal),
          m_teardownOnly(teardownOnly), m_placement(placement), m_known(readKnown())
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_engine.addImportPath(QStringLiteral(KYRANE_TEST_QML_DIR));
        m_window.resize(800, 600);
        // Away from the window's corner, where a pointer the platform starts
        // at would hover what lies there.
        m_holder.setParentItem(m_window.contentItem());
        m_holder.setPosition(QPointF(40, 40));
        m_window.show();
    }

    int run()
    {
        stage(m_type + QStringLiteral(" harness"));
        QQmlComponent harness(&m_engine, QUrl::fromLocalFile(sourceFile(QStringLiteral("Harness.qml"))));
        m_harnessObject = harness.create();
        if (!m_harnessObject) {
            fault(QStringLiteral("error"), harness.errorString());
            return 2;
        }
        m_harness = m_engine.toScriptValue(m_harnessObject);
        m_entry = js("entry", { m_type });
        m_fixed = m_entry.property(QStringLiteral("fixed")).toString();
        for (const QString &pattern : m_entry.property(QStringLiteral("warns")).toVariant().toStringList())
            m_documentedWarnings.append(QRegularExpression(pattern));
        for (const QString &pattern : m_entry.property(QStringLiteral("hostileWarns")).toVariant().toStringList())
            m_hostileWarnings.append(QRegularExpression(pattern));

        stage(m_type + QStringLiteral(" made"));
        m_docs = readDocs(m_type, familyOf(m_type));
        reach();
        flushMessages(QStringLiteral("warning"));
        if (!m_made && !m_subject) {
            fault(QStringLiteral("error"), QStringLiteral("neither made nor reached: ") + m_reachErrors);
            return 2;
        }
        if (m_declared && !m_teardownOnly) {
            declare();
            fieldRows();
            takeOvers();
            relativeAddresses();
        } else {
            unmake(m_plainValues.data());
        }
        if (!m_teardownOnly) {
            hostile();
            // A popup is drawn as much as an item is: its surface takes the keys and the pointer.
            if (m_made && (m_visual || m_popup)) {
                QStringList names;
                for (const Member &member : std::as_const(m_members))
                    names.append(member.name);
                m_inputMembers = js("inputMembers", { m_type, m_engine.toScriptValue(names) });
                focusUnderChange();
                pointerOverBackground();
            }
        }
        teardown();
        say({ QStringLiteral("DONE"), QString::number(m_calls), QString::number(m_skipped) });
        return 0;
    }

private:
    QJSValue js(const char *function, const QJSValueList &args)
    {
        const QJSValue result = m_harness.property(QLatin1String(function)).callWithInstance(m_harness, args);
        if (result.isError())
            fault(QStringLiteral("error"), QStringLiteral("harness %1: %2 (%3:%4)").arg(QLatin1String(function), result.toString(),
                  result.property(QStringLiteral("fileName")).toString(), result.property(QStringLiteral("lineNumber")).toString()));
        return result;
    }

    void stage(const QString &key)
    {
        m_key = key;
        say({ QStringLiteral("STAGE"), key });
    }

    void fault(const QString &kind, const QString &message, const QString &key = QString())
    {
        say({ QStringLiteral("FAULT"), key.isEmpty() ? m_key : key, kind, field(message) });
    }

    void flushMessages(const QString &kind, bool counted = true)
    {
        const QStringList messages = std::exchange(capturedMessages, {});
        if (!counted)
            return;
        const auto matches = [](const QList<QRegularExpression> &warnings, const QString &message) {
            return std::any_of(warnings.begin(), warnings.end(),
                               [&](const QRegularExpression &warning) { return warning.match(message).hasMatch(); });
        };
        for (const QString &message : messages) {
            if (!matches(m_documentedWarnings, message) && !(m_inHostile && matches(m_hostileWarnings, message)))
                fault(kind, message);
        }
    }

    // Posted work, deferred deletes and, for a visual type, a frame drawn: a
    // fault in a polish or a paint shows with the row that caused it.
    void settle(int turns, bool render)
    {
        for (int i = 0; i < turns; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (render)
                m_lastFrame = m_window.grabWindow();
        }
    }

    static bool picturesLoading(const QQuickItem *item)
    {
        // Qt's images, and our icons' pictures (a KyIcon's, a button's, a chevron's)
        // and the icon base that reports one; each status 2 while it loads, as Image's.
        const bool picture = item->inherits("QQuickImageBase") || item->inherits("IconPicture") || item->inherits("IconBase");
        if (picture && item->property("status").toInt() == 2)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), picturesLoading);
    }

    // Pictures load on a thread of their own: the three ways are compared, and a
    // hostile row ends, once every one has loaded (or failed), however busy the
    // machine; a read that fails says so within its own row. A minute only
    // guards against a read that never ends. Then a frame, where it waited.
    void awaitPictures()
    {
        QElapsedTimer waited;
        waited.start();
        bool loading = false;
        while (m_visual && picturesLoading(m_window.contentItem()) && waited.elapsed() < 60000) {
            loading = true;
            QThread::msleep(5);
            settle(1, false);
        }
        if (loading)
            settle(1, m_visual);
    }

    QString declaration(const QString &fixed, const QJSValue &members, const QString &way)
    {
        return js("declaration", { m_type, fixed, members, way }).toString();
    }

    QObject *make(const QString &text, const QString &way, const QString &folder = QString())
    {
        auto *component = new QQmlComponent(&m_engine);
        // One folder per way: the document's name is the type's, as a host's file would be.
        component->setData(text.toUtf8(), folder.isEmpty()
                                   ? QUrl(QStringLiteral("file:///conformance/%1/%2.qml").arg(way, m_type))
                                   : QUrl::fromLocalFile(QStringLiteral("%1/%2.qml").arg(folder, m_type)));
        QObject *object = component->isReady() ? component->beginCreate(m_engine.rootContext()) : nullptr;
        if (object) {
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
            if (auto *item = qobject_cast<QQuickItem *>(object))
                item->setParentItem(&m_holder);
            object->setParent(&m_holder);
            component->completeCreate();
        }
        if (!component->errors().isEmpty())
            m_makeErrors = component->errorString().simplified();
        delete component;
        return object;
    }

    void unmake(QObject *object)
    {
        if (!object)
            return;
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setVisible(false);
        object->deleteLater();
        settle(1, m_visual);
    }

    // Made as a host declares it, a singleton, or the theme's instance (the
    // token families, which the theme makes with their table).
    void reach()
    {
        m_makeErrors.clear();
        QObject *plain = make(declaration(m_fixed, m_engine.newObject(), QStringLiteral("literal")), QStringLiteral("plain"));
        if (plain) {
            m_made = true;
            m_visual = qobject_cast<QQuickItem *>(plain) != nullptr;
            m_popup = plain->inherits("QQuickPopup");
            m_field = m_visual && plain->property("formField").toBool();
            m_members = propertiesOf(plain);
            m_methods = methodsOf(plain);
            m_plainValues = plain;
            return;
        }
        m_reachErrors = m_makeErrors;
        QQmlComponent singleton(&m_engine);
        singleton.setData(QStringLiteral("import QtQml\nimport Kyrane.Core\nQtObject { readonly property var it: %1 }")
                                  .arg(m_type).toUtf8(), QUrl(QStringLiteral("file:///conformance/reach.qml")));
        if (QObject *holder = singleton.create()) {
            m_subject = holder->property("it").value<QObject *>();
            holder->setParent(&m_engine);
        }
        if (!m_subject) {
            m_subject = themeFamily(&m_reachedAs);
        } else {
            m_reachedAs = QStringLiteral("singleton");
        }
        if (m_subject) {
            m_members = propertiesOf(m_subject);
            m_methods = methodsOf(m_subject);
        }
    }

    // The theme's instance of the type (a token family, which the theme makes with
    // its table), named in `as`; null when the theme holds none.
    QObject *themeFamily(QString *as)
    {
        QQmlComponent theme(&m_engine);
        theme.setData("import QtQml\nimport Kyrane.Core\nQtObject { readonly property var it: Theme }",
                      QUrl(QStringLiteral("file:///conformance/theme.qml")));
        QObject *holder = theme.create();
        if (!holder)
            return nullptr;
        holder->setParent(&m_engine);
        QObject *root = holder->property("it").value<QObject *>();
        for (const Member &member : propertiesOf(root)) {
            QObject *value = root->property(member.name.toLatin1()).value<QObject *>();
            if (value && QString::fromLatin1(value->metaObject()->className()) == m_type) {
                *as = QStringLiteral("Theme.") + member.name;
                return value;
            }
        }
        return nullptr;
    }

    // Named by the type's reference text as its own; a type with none names
    // every member of its own that does not begin with "_". What no document
    // names, what it calls used inside and a writable member it calls
    // read-only are the host's own business unless they take the process down.
    bool documented(const Member &member, bool method) const
    {
        if (m_docs.files.isEmpty())
            return member.ours && !member.name.startsWith(QLatin1Char('_'));
        if (m_docs.internal.contains(member.name))
            return false;
        if (method)
            return m_docs.methods.contains(member.name);
        return m_docs.properties.contains(member.name) && !(member.writable && m_docs.readOnly.contains(member.name));
    }

    bool skipped(const QString &name) const
    {
        return m_entry.property(QStringLiteral("skip")).hasOwnProperty(name);
    }

    QString note(const QJSValue &table, const QString &name) const
    {
        return table.hasOwnProperty(name) ? table.property(name).toString() : QString();
    }

    // ---- Declared three ways.

    struct Drawing
    {
        QStringList look;
        QStringList lines;
        QImage image;
    };

    void declare()
    {
        if (!m_made) {
            say({ QStringLiteral("NOTE"), QStringLiteral("declared: not declarable (%1)").arg(m_reachedAs) });
            return;
        }
        stage(m_type + QStringLiteral(" declared"));
        js("reduceMotion", { true });
        const QJSValue once = m_entry.property(QStringLiteral("once"));
        const QJSValue unequal = m_entry.property(QStringLiteral("unequal"));
        QJSValue candidates = m_engine.newObject();
        QStringList compared;
        QStringList writableReadOnly;
        for (const Member &member : std::as_const(m_members)) {
            const bool readOnly = m_docs.readOnly.contains(member.name);
            if (readOnly && member.writable && !m_docs.internal.contains(member.name))
                writableReadOnly.append(member.name);
            if (!(documented(member, false) || readOnly) || m_docs.internal.contains(member.name) || skipped(member.name))
                continue;
            if (!unequal.hasOwnProperty(member.name))
                compared.append(member.name);
            if (!member.writable || readOnly)
                continue;
            QJSValue described = m_engine.newObject();
            described.setProperty(QStringLiteral("type"), QString::fromLatin1(member.typeName));
            described.setProperty(QStringLiteral("options"), m_engine.toScriptValue(m_docs.options.value(member.name)));
            candidates.setProperty(member.name, described);
        }
        if (!writableReadOnly.isEmpty())
            say({ QStringLiteral("NOTE"), QStringLiteral("documented as read-only, yet writable: ") + writableReadOnly.join(QStringLiteral(", ")) });
        const QJSValue chosen = js("valuesFor", { m_type, m_engine.toScriptValue(m_plainValues.data()), candidates });
        unmake(m_plainValues.data());
        const QJSValue values = chosen.property(QStringLiteral("values"));
        const QStringList unvalued = chosen.property(QStringLiteral("unvalued")).toVariant().toStringList();
        if (!unvalued.isEmpty())
            say({ QStringLiteral("NOTE"), QStringLiteral("declared: no value for ") + unvalued.join(QStringLiteral(", ")) });

        // Members read once at completion are declared in every way.
        QJSValue declaredOnce = m_engine.newObject();
        QJSValue later = m_engine.newObject();
        QStringList written;
        QJSValueIterator it(values);
        while (it.hasNext()) {
            it.next();
            written.append(it.name());
            (once.hasOwnProperty(it.name()) ? declaredOnce : later).setProperty(it.name(), it.value());
        }
        say({ QStringLiteral("NOTE"), QStringLiteral("declared: writes %1, compares %2 members (%3)")
                     .arg(written.size()).arg(compared.size()).arg(m_docs.files.join(QStringLiteral(", "))) });

        QHash<QString, Drawing> drawings;
        for (const QString &way : { QStringLiteral("literal"), QStringLiteral("bound"), QStringLiteral("later") }) {
            stage(m_type + QStringLiteral(" declared ") + way);
            QString text;
            if (way == QLatin1String("later")) {
                text = declaration(m_fixed, declaredOnce, QStringLiteral("literal"));
            } else {
                text = declaration(m_fixed, values, way);
            }
            if (qEnvironmentVariableIsSet("KYRANE_CONFORMANCE_VERBOSE"))
                say({ QStringLiteral("NOTE"), way + QStringLiteral(": ") + QString(text).replace(QLatin1Char('\n'), QStringLiteral(" \u23CE ")) });
            m_makeErrors.clear();
            QObject *object = make(text, way);
            if (!object) {
                fault(QStringLiteral("error"), QStringLiteral("not made: ") + m_makeErrors);
                return;
            }
            if (way == QLatin1String("later")) {
                settle(1, m_visual);
                const QString refused = js("setAll", { m_engine.toScriptValue(object), later }).toString();
                if (!refused.isEmpty())
                    fault(QStringLiteral("refused"), refused);
            }
            settle(3, m_visual);
            awaitPictures();
            settle(1, m_visual);
            Drawing &drawing = drawings[way];
            drawing.look = js("look", { m_engine.toScriptValue(object), m_engine.toScriptValue(compared) }).toVariant().toStringList();
            if (m_visual) {
                drawing.lines = js("lines", { m_engine.toScriptValue(object) }).toVariant().toStringList();
                drawing.image = m_window.grabWindow();
                // For a person to look at a mismatch.
                const QString folder = qEnvironmentVariable("KYRANE_CONFORMANCE_IMAGES");
                if (!folder.isEmpty())
                    drawing.image.save(QStringLiteral("%1/%2-%3.png").arg(folder, m_type, way));
            }
            flushMessages(QStringLiteral("warning"));
            unmake(object);
            flushMessages(QStringLiteral("warning"));
        }
        const Drawing &literal = drawings[QStringLiteral("literal")];
        for (const QString &way : { QStringLiteral("bound"), QStringLiteral("later") }) {
            const Drawing &other = drawings[way];
            const QString prefix = m_type + QStringLiteral(" declared ") + way + QStringLiteral(": ");
            for (qsizetype i = 0; i < literal.look.size() && i < other.look.size(); ++i) {
                if (literal.look.at(i) != other.look.at(i)) {
                    const QString name = literal.look.at(i).section(QLatin1Char('='), 0, 0);
                    fault(QStringLiteral("mismatch"), QStringLiteral("literal %1, %2 %3").arg(literal.look.at(i), way, other.look.at(i)),
                          prefix + name);
                }
            }
            if (literal.image != other.image) {
                QString first = QStringLiteral("the same items, other pixels");
                for (qsizetype i = 0; i < std::max(literal.lines.size(), other.lines.size()); ++i) {
                    const QString a = literal.lines.value(i, QStringLiteral("(none)"));
                    const QString b = other.lines.value(i, QStringLiteral("(none)"));
                    if (a != b) {
                        first = QStringLiteral("line %1: literal %2 <> %3 %4").arg(i).arg(a, way, b);
                        break;
                    }
                }
                fault(QStringLiteral("mismatch"), first, prefix + QStringLiteral("drawn"));
            }
        }
    }

    // ---- Values nobody edited: a form field as its user meets it.
    //
    // Each of the table's cases (a value set, and one with a time or many
    // places where the type has them) is made between a Tab stop of the host
    // before it and one after it. Focus pass: Tab through every part and out,
    // Shift+Tab back. Read-only and disabled: the flag set while the field
    // holds the focus (its popup open), then every part driven by keys at each
    // of its Tab stops and clicked, every popup it opens with every row in it.
    // Neither may change a value member or send a value event.

    static constexpr int maxStops = 40;
    static constexpr int maxClicks = 80;

    void fieldRows()
    {
        if (!m_made || !m_field)
            return;
        QStringList names;
        QStringList flags;
        for (const Member &member : std::as_const(m_members)) {
            names.append(member.name);
            if ((member.name == QLatin1String("readonly") || member.name == QLatin1String("disabled")) && member.writable
                && member.typeName == "bool")
                flags.append(member.name);
        }
        const QJSValue cases = js("fieldCases", { m_type, m_engine.toScriptValue(names) });
        const int count = cases.property(QStringLiteral("length")).toInt();
        m_window.requestActivate();
        if (!QTest::qWaitForWindowActive(&m_window))
            say({ QStringLiteral("NOTE"), QStringLiteral("user rows: the window is not active") });
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        m_keys = 0;
        m_clicks = 0;
        const std::clock_t began = std::clock();
        for (int i = 0; i < count; ++i) {
            const QJSValue one = cases.property(quint32(i));
            const QString tag = one.property(QStringLiteral("tag")).toString();
            focusPass(one, tag);
            for (const QString &flag : std::as_const(flags))
                inert(one, tag, flag);
        }
        say({ QStringLiteral("NOTE"), QStringLiteral("user rows: %1 cases, %2 keys, %3 clicks, %4 s of processor time")
                     .arg(count).arg(m_keys).arg(m_clicks).arg(double(std::clock() - began) / CLOCKS_PER_SEC, 0, 'f', 2) });
    }

    // The case as a host declares it (and writes after creation), between two stops of the host's.
    QQuickItem *makeCase(const QJSValue &one)
    {
        m_makeErrors.clear();
        QObject *object = make(declaration(m_fixed, one.property(QStringLiteral("members")), QStringLiteral("literal")),
                               QStringLiteral("user"));
        auto *subject = qobject_cast<QQuickItem *>(object);
        if (!subject) {
            fault(QStringLiteral("error"), QStringLiteral("not made: ") + m_makeErrors);
            delete object;
            return nullptr;
        }
        const QString refused = js("setAll", { m_engine.toScriptValue(object), one.property(QStringLiteral("after")) }).toString();
        if (!refused.isEmpty())
            fault(QStringLiteral("refused"), refused);
        for (QQuickItem **stop : { &m_stopBefore, &m_stopAfter }) {
            *stop = new QQuickItem(&m_holder);
            (*stop)->setSize(QSizeF(10, 10));
            (*stop)->setPosition(QPointF(stop == &m_stopBefore ? 700 : 720, 520));
            (*stop)->setActiveFocusOnTab(true);
        }
        m_stopBefore->stackBefore(subject);
        m_stopAfter->stackAfter(subject);
        settle(2, true);
        return subject;
    }

    void unmakeCase(QQuickItem *subject)
    {
        flushMessages(QStringLiteral("warning"));
        unmake(subject);
        delete m_stopBefore;
        delete m_stopAfter;
        m_stopBefore = m_stopAfter = nullptr;
        flushMessages(QStringLiteral("warning"));
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_window, Qt::Key(key), modifiers);
        ++m_keys;
        settle(1, false);
    }

    // Tab (or Shift+Tab) until `target` holds the focus, `atStop` at each stop
    // on the way; false when it never comes.
    bool tabTo(QQuickItem *target, bool back, int *stops = nullptr, const std::function<void()> &atStop = {})
    {
        for (int i = 0; i < maxStops; ++i) {
            key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            if (m_window.activeFocusItem() == target)
                return true;
            if (stops)
                ++*stops;
            if (atStop)
                atStop();
        }
        return false;
    }

    // Faults for every value member that moved and every value event since `watch` began.
    void valueFaults(const QJSValue &watch)
    {
        const QStringList changes = js("valueChanges", { watch }).toVariant().toStringList();
        for (const QString &change : changes)
            fault(QStringLiteral("changed"), change);
    }

    void focusPass(const QJSValue &one, const QString &tag)
    {
        stage(m_type + QStringLiteral(" as a user: focus pass, ") + tag);
        QQuickItem *subject = makeCase(one);
        if (!subject)
            return;
        m_stopBefore->forceActiveFocus(Qt::OtherFocusReason);
        settle(1, false);
        const QJSValue watch = js("valueWatch", { m_engine.toScriptValue(subject), m_type });
        int stops = 0;
        if (!tabTo(m_stopAfter, false, &stops))
            fault(QStringLiteral("focus"), QStringLiteral("Tab does not leave the field in %1 presses").arg(maxStops));
        else if (!tabTo(m_stopBefore, true))
            fault(QStringLiteral("focus"), QStringLiteral("Shift+Tab does not leave the field in %1 presses").arg(maxStops));
        if (stops == 0)
            say({ QStringLiteral("NOTE"), QStringLiteral("focus pass, %1: no Tab stop").arg(tag) });
        valueFaults(watch);
        unmakeCase(subject);
    }

    // The shown popups of the window: the overlay's children.
    QList<QQuickItem *> shownPopups() const
    {
        QList<QQuickItem *> popups;
        const QList<QQuickItem *> layers = m_window.contentItem()->childItems();
        for (QQuickItem *layer : layers) {
            if (!layer->inherits("QQuickOverlay"))
                continue;
            const QList<QQuickItem *> children = layer->childItems();
            for (QQuickItem *popup : children) {
                if (popup->isVisible() && popup->width() > 0 && popup->height() > 0)
                    popups.append(popup);
            }
        }
        return popups;
    }

    // The middle of every shown item of `root` that has a size and lies in the
    // window, each place once.
    QList<QPoint> clickPoints(QQuickItem *root) const
    {
        QList<QPoint> points;
        const QRect window(QPoint(0, 0), m_window.size());
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (!item->isVisible() || points.size() >= maxClicks)
                return;
            if (item->width() >= 1 && item->height() >= 1) {
                const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
                if (window.contains(point) && !points.contains(point))
                    points.append(point);
            }
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                visit(child);
        };
        visit(root);
        return points;
    }

    void click(const QPoint &point)
    {
        QTest::mouseMove(&m_window, point);
        QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, point);
        ++m_clicks;
        settle(1, false);
    }

    // Every row of every popup shown now and not clicked through before.
    void clickPopups(QSet<QQuickItem *> *done)
    {
        const QList<QQuickItem *> popups = shownPopups();
        for (QQuickItem *popup : popups) {
            if (done->contains(popup))
                continue;
            done->insert(popup);
            // Laid out, its rows made.
            settle(1, true);
            const QList<QPoint> points = clickPoints(popup);
            for (const QPoint &point : points) {
                if (popup->isVisible())
                    click(point);
            }
        }
    }

    // The keys a user tries on a part that takes them.
    void tryKeys()
    {
        static const QList<QPair<int, Qt::KeyboardModifiers>> keys = {
            { Qt::Key_Down, Qt::NoModifier }, { Qt::Key_Up, Qt::NoModifier }, { Qt::Key_Return, Qt::NoModifier },
            { Qt::Key_Enter, Qt::KeypadModifier }, { Qt::Key_Space, Qt::NoModifier }, { Qt::Key_Left, Qt::NoModifier },
            { Qt::Key_Right, Qt::NoModifier }, { Qt::Key_Home, Qt::NoModifier }, { Qt::Key_End, Qt::NoModifier },
            { Qt::Key_PageUp, Qt::NoModifier }, { Qt::Key_PageDown, Qt::NoModifier }, { Qt::Key_Backspace, Qt::NoModifier },
            { Qt::Key_Delete, Qt::NoModifier }, { Qt::Key_X, Qt::NoModifier }, { Qt::Key_5, Qt::NoModifier },
            { Qt::Key_Z, Qt::ControlModifier }, { Qt::Key_X, Qt::ControlModifier }, { Qt::Key_V, Qt::ControlModifier },
            { Qt::Key_Escape, Qt::NoModifier },
        };
        for (const auto &[code, modifiers] : keys)
            key(code, modifiers);
    }

    void inert(const QJSValue &one, const QString &tag, const QString &flag)
    {
        stage(m_type + QStringLiteral(" as a user: ") + flag + QStringLiteral(", ") + tag);
        QQuickItem *subject = makeCase(one);
        if (!subject)
            return;
        QJSValue set = m_engine.newObject();
        set.setProperty(flag, true);
        // Set while the field holds the focus, its popup open.
        m_stopBefore->forceActiveFocus(Qt::OtherFocusReason);
        key(Qt::Key_Tab);
        settle(1, true);
        js("setAll", { m_engine.toScriptValue(subject), set });
        settle(1, true);
        const QJSValue watch = js("valueWatch", { m_engine.toScriptValue(subject), m_type });
        QSet<QQuickItem *> clicked;
        tryKeys();
        clickPopups(&clicked);
        const QList<QPoint> points = clickPoints(subject);
        for (const QPoint &point : points) {
            click(point);
            clickPopups(&clicked);
        }
        QWheelEvent wheel(QPointF(subject->mapToScene(QPointF(subject->width() / 2, subject->height() / 2))), QPointF(),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_window, &wheel);
        m_stopBefore->forceActiveFocus(Qt::OtherFocusReason);
        if (!tabTo(m_stopAfter, false, nullptr, [this] { tryKeys(); }))
            fault(QStringLiteral("focus"), QStringLiteral("Tab does not leave the field in %1 presses").arg(maxStops));
        clickPopups(&clicked);
        valueFaults(watch);
        unmakeCase(subject);
    }

    // ---- Members taken over by a Binding or a State and let go.

    // The public colour and address members of a visual type, and a sample of the
    // tokens of a family the theme holds: each taken over and let go follows what
    // it followed before, in both schemes, as a binding would. Declared stages, so a
    // child that dies here starts again with the hostile rows.
    void takeOvers()
    {
        // A token type takes the theme's instance, which follows the scheme, made or not.
        QString familyAs;
        QPointer<QObject> themed = m_visual ? nullptr : themeFamily(&familyAs);
        const bool family = themed != nullptr;
        if (!(m_made && m_visual) && !family)
            return;
        QList<Member> chosen;
        for (const Member &member : std::as_const(m_members)) {
            const bool kind = member.typeName == "QColor" || (!family && member.typeName == "QUrl");
            if (kind && member.writable && !member.name.startsWith(QLatin1Char('_')) && !skipped(member.name)
                && (member.ours || documented(member, false)) && !m_docs.readOnly.contains(member.name)
                && !m_docs.internal.contains(member.name))
                chosen.append(member);
        }
        // A family's tokens share one mechanism: its first, last and two between.
        if (family && chosen.size() > 4) {
            const qsizetype n = chosen.size();
            chosen = { chosen.at(0), chosen.at(n / 3), chosen.at(2 * n / 3), chosen.at(n - 1) };
        }
        // A group of the type's own that holds colours (a variant's palette): its
        // first and last colour, reached through the group as a host writes them.
        QList<QPair<QString, Member>> grouped;
        QStringList groups;
        for (const Member &member : std::as_const(m_members)) {
            if (!family && member.typeName.endsWith('*') && !member.writable && member.ours
                && !member.name.startsWith(QLatin1Char('_')) && !skipped(member.name) && documented(member, false))
                groups.append(member.name);
        }
        QObject *probe = groups.isEmpty() ? nullptr
                                          : make(declaration(m_fixed, m_engine.newObject(), QStringLiteral("literal")),
                                                 QStringLiteral("released"));
        if (probe) {
            for (const QString &name : std::as_const(groups)) {
                const QObject *group = probe->property(name.toLatin1()).value<QObject *>();
                if (!group || qobject_cast<const QQuickItem *>(group))
                    continue;
                const Member member { name };
                QList<Member> colours;
                for (const Member &inner : propertiesOf(group)) {
                    if (inner.typeName == "QColor" && inner.writable && inner.ours)
                        colours.append(inner);
                }
                if (!colours.isEmpty())
                    grouped.append({ member.name, colours.first() });
                if (colours.size() > 1)
                    grouped.append({ member.name, colours.last() });
            }
            unmake(probe);
        }
        say({ QStringLiteral("NOTE"), QStringLiteral("released: %1 members%2").arg(chosen.size() + grouped.size())
                     .arg(family ? QStringLiteral(" of ") + familyAs : QString()) });
        for (const auto &[group, member] : std::as_const(grouped)) {
            for (const QString &way : { QStringLiteral("Binding"), QStringLiteral("State") }) {
                const QString name = group + QLatin1Char('.') + member.name;
                stage(QStringLiteral("%1 declared released %2 %3").arg(m_type, way, name));
                QObject *subject = make(declaration(m_fixed, m_engine.newObject(), QStringLiteral("literal")),
                                        QStringLiteral("released"));
                if (!subject) {
                    fault(QStringLiteral("error"), QStringLiteral("not made: ") + m_makeErrors);
                    continue;
                }
                settle(1, m_visual);
                QObject *owner = subject->property(group.toLatin1()).value<QObject *>();
                const QString wrong = owner ? js("released", { m_engine.toScriptValue(owner), member.name,
                                                               QString::fromLatin1(member.typeName), way }).toString()
                                            : QStringLiteral("no ") + group;
                if (!wrong.isEmpty())
                    fault(QStringLiteral("mismatch"), wrong);
                settle(1, m_visual);
                flushMessages(QStringLiteral("warning"));
                unmake(subject);
                flushMessages(QStringLiteral("warning"));
            }
        }
        for (const Member &member : std::as_const(chosen)) {
            for (const QString &way : { QStringLiteral("Binding"), QStringLiteral("State") }) {
                stage(QStringLiteral("%1 declared released %2 %3").arg(m_type, way, member.name));
                QObject *subject = family ? themed.data()
                                          : make(declaration(m_fixed, m_engine.newObject(), QStringLiteral("literal")),
                                                 QStringLiteral("released"));
                if (!subject) {
                    fault(QStringLiteral("error"), QStringLiteral("not made: ") + m_makeErrors);
                    continue;
                }
                settle(1, m_visual);
                const QString wrong = js("released", { m_engine.toScriptValue(subject), member.name,
                                                       QString::fromLatin1(member.typeName), way }).toString();
                if (!wrong.isEmpty())
                    fault(QStringLiteral("mismatch"), wrong);
                settle(1, m_visual);
                flushMessages(QStringLiteral("warning"));
                if (!family)
                    unmake(subject);
                flushMessages(QStringLiteral("warning"));
            }
        }
    }

    // ---- Relative addresses.

    // Whether an item under `item` shows `address`, loaded: a picture of ours, or an
    // Image, which keeps the name it was given and reads it against its document.
    static bool shows(const QQuickItem *item, const QUrl &address, const QString &name)
    {
        const QUrl source = item->property("source").toUrl();
        if ((source == address || source == QUrl(name)) && item->property("status").toInt() == 1)
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(),
                           [&](const QQuickItem *child) { return shows(child, address, name); });
    }

    // Every address member of a type, given a relative name declared or written
    // later, reads it beside the document that declared the instance, as Qt's own
    // url members do: a picture there loads with no warning. The table names what
    // a member needs to show (`with`), the file it names (`file`) and, for what is
    // no picture, the member that tells it was read (`ready`).
    void relativeAddresses()
    {
        if (!m_made)
            return;
        const QJSValue table = m_entry.property(QStringLiteral("addresses"));
        QList<Member> chosen;
        for (const Member &member : std::as_const(m_members)) {
            if (member.typeName == "QUrl" && member.writable && !member.name.startsWith(QLatin1Char('_'))
                && !skipped(member.name) && (member.ours || documented(member, false))
                && !m_docs.readOnly.contains(member.name) && !m_docs.internal.contains(member.name))
                chosen.append(member);
        }
        if (chosen.isEmpty())
            return;
        say({ QStringLiteral("NOTE"), QStringLiteral("relative addresses: %1 members").arg(chosen.size()) });
        QTemporaryDir place;
        const QString fixtures = sourceFile(QStringLiteral("../pdfviewer/fixtures/"));
        for (const Member &member : std::as_const(chosen)) {
            const QJSValue entry = table.property(member.name);
            const QString file = entry.hasProperty(QStringLiteral("file")) ? entry.property(QStringLiteral("file")).toString()
                                                                            : QStringLiteral("picture.svg");
            const QJSValue given = entry.property(QStringLiteral("with"));
            const QString with = given.isString() ? given.toString() : QString();
            for (const QString &way : { QStringLiteral("declared"), QStringLiteral("later") }) {
                stage(QStringLiteral("%1 declared relative %2 %3").arg(m_type, way, member.name));
                const QString folder = place.path() + QLatin1Char('/') + member.name + QLatin1Char('/') + way;
                QDir().mkpath(folder);
                QFile picture(folder + QStringLiteral("/picture.svg"));
                if (picture.open(QIODevice::WriteOnly))
                    picture.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                                  "<rect width='20' height='10' fill='#336699'/></svg>");
                picture.close();
                QFile::copy(fixtures + QStringLiteral("three-pages.pdf"), folder + QStringLiteral("/three-pages.pdf"));
                QJSValue members = m_engine.newObject();
                if (way == QLatin1String("declared"))
                    members.setProperty(member.name, file);
                const QString fixed = with.isEmpty() ? m_fixed : m_fixed + (m_fixed.isEmpty() ? QString() : QStringLiteral("\n")) + with;
                m_makeErrors.clear();
                QObject *object = make(declaration(fixed, members, QStringLiteral("literal")), way, folder);
                if (!object) {
                    fault(QStringLiteral("error"), QStringLiteral("not made: ") + m_makeErrors);
                    continue;
                }
                if (way == QLatin1String("later")) {
                    settle(1, m_visual);
                    QJSValue later = m_engine.newObject();
                    later.setProperty(member.name, file);
                    const QString refused = js("setAll", { m_engine.toScriptValue(object), later }).toString();
                    if (!refused.isEmpty())
                        fault(QStringLiteral("refused"), refused);
                }
                settle(3, m_visual);
                awaitPictures();
                const QUrl address = QUrl::fromLocalFile(folder + QLatin1Char('/') + file);
                if (entry.hasProperty(QStringLiteral("ready"))) {
                    const QJSValue ready = entry.property(QStringLiteral("ready"));
                    const QString name = ready.property(0).toString();
                    const QString want = ready.property(1).toString();
                    const auto read = [&] { return js("at", { m_engine.toScriptValue(object), name }).toString(); };
                    QElapsedTimer waited;
                    waited.start();
                    while (read() != want && waited.elapsed() < 60000) {
                        QThread::msleep(5);
                        settle(1, m_visual);
                    }
                    const QString got = read();
                    if (got != want)
                        fault(QStringLiteral("address"), QStringLiteral("%1 is %2, not %3: %4 was not read beside the document")
                                                                 .arg(name, got, want, file));
                } else if (auto *item = qobject_cast<QQuickItem *>(object); !item || !shows(item, address, file)) {
                    fault(QStringLiteral("address"), QStringLiteral("no picture shows %1 from beside the document").arg(file));
                }
                flushMessages(QStringLiteral("warning"));
                unmake(object);
                flushMessages(QStringLiteral("warning"));
            }
        }
    }

    // ---- Hostile rows into every writable member and method argument.

    QObject *fresh()
    {
        return freshWith(m_engine.newObject(), QStringLiteral("hostile"));
    }

    // An instance declared with `members`, else the one reached.
    QObject *freshWith(const QJSValue &members, const QString &way)
    {
        if (!m_made)
            return m_subject;
        m_makeErrors.clear();
        QObject *object = make(declaration(m_fixed, members, QStringLiteral("literal")), way);
        if (!object)
            fault(QStringLiteral("error"), QStringLiteral("not made: ") + m_makeErrors);
        settle(1, m_visual);
        return object;
    }

    void done(QObject *object)
    {
        if (m_made)
            unmake(object);
    }

    // Whether row `index` runs; says so either way.
    bool begin(int index, const QString &key)
    {
        if (index < m_from)
            return false;
        const Known *known = knownFor(m_known, key);
        if (known && known->skip && !m_runKnown) {
            ++m_skipped;
            say({ QStringLiteral("SKIP"), QString::number(index), key });
            return false;
        }
        m_key = key;
        ++m_calls;
        capturedMessages.clear();
        say({ QStringLiteral("CALL"), QString::number(index), key });
        return true;
    }

    void hostile()
    {
        js("reduceMotion", { false });
        m_inHostile = true;
        const int rows = js("rowCount", {}).toInt();
        QStringList tags;
        for (int row = 0; row < rows; ++row)
            tags.append(js("rowTag", { row }).toString());
        QList<Member> members;
        QList<Member> methods;
        // A name that begins with "_" is the library's own wiring between its
        // parts, no member a host is given: the rows go to the public ones.
        // Yet a host can reach it, so asked for, they go there too, where
        // only a crash, hang or memory blow-up counts.
        const auto isPublic = [this](const Member &member) { return m_internal || !member.name.startsWith(QLatin1Char('_')); };
        // A list member is read-only to the meta-object, yet a host assigns it
        // from script as any other; what it holds is often read only when the
        // surface it fills opens, so its rows also call the type's openers.
        const auto isList = [](const Member &member) { return member.typeName.startsWith("QQmlListProperty<"); };
        for (const Member &member : std::as_const(m_members)) {
            if ((member.writable || isList(member)) && isPublic(member) && (member.ours || documented(member, false))
                && !skipped(member.name))
                members.append(member);
        }
        QList<Member> openers;
        static const QRegularExpression opens(QStringLiteral("^(open|setOpen|show)$"));
        for (const Member &method : std::as_const(m_methods)) {
            if (method.argc == 0 && opens.match(method.name).hasMatch() && documented(method, true) && !skipped(method.name))
                openers.append(method);
        }
        for (const Member &method : std::as_const(m_methods)) {
            if (method.argc > 0 && isPublic(method) && (method.ours || documented(method, true)) && !skipped(method.name))
                methods.append(method);
        }
        say({ QStringLiteral("NOTE"), QStringLiteral("hostile: %1 writable members, %2 methods with arguments, %3 rows")
                     .arg(members.size()).arg(methods.size()).arg(rows) });

        const auto wanted = [&](int count) {
            const bool any = m_index + count > m_from;
            if (!any)
                m_index += count;
            return any;
        };
        for (const Member &member : std::as_const(members)) {
            if (!wanted(rows))
                continue;
            QPointer<QObject> subject = fresh();
            const bool named = documented(member, false);
            const QJSValue original = m_made || !subject ? QJSValue() : js("valueOf", { m_engine.toScriptValue(subject.data()), member.name });
            for (int row = 0; row < rows; ++row) {
                const QString key = m_type + QLatin1Char('.') + member.name + QStringLiteral(" = ") + tags.at(row);
                const int index = m_index++;
                if (engineRefuses(member.typeName, tags.at(row), false) || !begin(index, key))
                    continue;
                if (!subject)
                    subject = fresh();
                js("write", { m_engine.toScriptValue(subject.data()), member.name, row });
                settle(1, m_visual);
                if (isList(member)) {
                    for (const Member &opener : std::as_const(openers)) {
                        if (subject)
                            QMetaObject::invokeMethod(subject, opener.name.toLatin1().constData());
                        settle(1, m_visual);
                    }
                }
                awaitPictures();
                flushMessages(QStringLiteral("warning"), named);
            }
            if (!m_made && subject)
                js("restore", { m_engine.toScriptValue(subject.data()), member.name, original });
            done(subject);
            flushMessages(QStringLiteral("warning"), named);
        }
        for (const Member &method : std::as_const(methods)) {
            if (!wanted(rows * method.argc))
                continue;
            QPointer<QObject> subject = fresh();
            const bool named = documented(method, true);
            for (int position = 0; position < method.argc; ++position) {
                for (int row = 0; row < rows; ++row) {
                    const QString key = QStringLiteral("%1.%2(#%3 of %4) = %5").arg(m_type, method.name).arg(position + 1)
                                                .arg(method.argc).arg(tags.at(row));
                    const int index = m_index++;
                    if (engineRefuses(method.parameterTypes.value(position), tags.at(row), true) || !begin(index, key))
                        continue;
                    if (!subject)
                        subject = fresh();
                    const QString escaped = js("call", { m_engine.toScriptValue(subject.data()), method.name, method.argc,
                                                         position, row }).toString();
                    if (!escaped.isEmpty() && named)
                        fault(QStringLiteral("exception"), escaped);
                    settle(1, m_visual);
                    awaitPictures();
                    flushMessages(QStringLiteral("warning"), named);
                }
            }
            done(subject);
            flushMessages(QStringLiteral("warning"), named);
        }
    }

    // ---- A handler that removes the component that emitted.

    // The public signals: those the type's levels declare and those its
    // reference text lists, without change notifiers and "_" names.
    QStringList teardownSignals(const QObject *object) const
    {
        QSet<int> notifiers;
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            if (meta->property(i).hasNotifySignal())
                notifiers.insert(meta->property(i).notifySignalIndex());
        }
        QStringList names;
        for (const QMetaObject *level = meta; level; level = level->superClass()) {
            for (int i = level->methodOffset(); i < level->methodCount(); ++i) {
                const QMetaMethod method = level->method(i);
                const QString name = QString::fromLatin1(method.name());
                if (method.methodType() != QMetaMethod::Signal || method.access() != QMetaMethod::Public
                    || notifiers.contains(i) || name.startsWith(QLatin1Char('_')) || names.contains(name))
                    continue;
                if (!isQtLevel(level) || m_docs.signalNames.contains(name))
                    names.append(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The change notifiers of the members the library declares: a host
    // handles those as it handles any signal.
    QStringList teardownNotifiers(const QObject *object) const
    {
        QStringList names;
        for (const QMetaObject *level = object->metaObject(); level; level = level->superClass()) {
            if (isQtLevel(level))
                continue;
            for (int i = level->propertyOffset(); i < level->propertyCount(); ++i) {
                const QMetaProperty property = level->property(i);
                if (!property.hasNotifySignal() || QString::fromLatin1(property.name()).startsWith(QLatin1Char('_')))
                    continue;
                const QString name = QString::fromLatin1(property.notifySignal().name());
                if (!name.startsWith(QLatin1Char('_')) && !names.contains(name))
                    names.append(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static QString partName(const QObject *part)
    {
        if (!part->objectName().isEmpty())
            return part->objectName();
        QString name = QString::fromLatin1(part->metaObject()->className());
        return name.left(name.indexOf(QLatin1String("_QML")));
    }

    // The parts under `item` that take the focus by Tab or a press (a mouse
    // area, an item with a pointer handler), shown and enabled, first `max`.
    static void actedParts(QQuickItem *item, QList<QPointer<QQuickItem>> *parts, int max)
    {
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (parts->size() >= max)
                return;
            if (!child->isVisible() || !child->isEnabled())
                continue;
            if (child->activeFocusOnTab() || child->acceptedMouseButtons() & Qt::LeftButton)
                parts->append(child);
            actedParts(child, parts, max);
        }
    }

    QObject *teardownHost(const QString &placement, const QJSValue &handlers)
    {
        QStringList writable;
        for (const Member &member : std::as_const(m_members)) {
            if (member.writable)
                writable.append(member.name);
        }
        m_makeErrors.clear();
        const QString text = js("teardownHost", { m_type, m_fixed, handlers, placement, m_engine.toScriptValue(writable) }).toString();
        if (qEnvironmentVariableIsSet("KYRANE_CONFORMANCE_VERBOSE"))
            say({ QStringLiteral("NOTE"), QStringLiteral("teardown host: ") + QString(text).replace(QLatin1Char('\n'), QStringLiteral(" \u23CE ")) });
        QObject *host = make(text, QStringLiteral("teardown"));
        if (!host)
            fault(QStringLiteral("error"), QStringLiteral("not made: ") + m_makeErrors);
        return host;
    }

    void dropHost(QPointer<QObject> host)
    {
        if (!host)
            return;
        host->setParent(nullptr);
        unmake(host);
    }

    // The type's user actions on the component the host holds, in order: a
    // click, Space and Return on each part (the innermost first), each popup
    // opened, its parts, Down and Return, then closed, the methods that open,
    // Down and Return, Escape, a press outside, the other methods. After
    // each, `after(index, label)` says whether to stop; a frame is drawn
    // after those from `drawFrom` on. The number of actions run.
    int driveActions(const QPointer<QObject> &subject, int drawFrom,
                     const std::function<bool(int, const QString &)> &after)
    {
        int index = 0;
        bool stop = false;
        const auto act = [&](const QString &label, const std::function<void()> &run) {
            if (stop || !subject)
                return true;
            run();
            settle(1, index >= drawFrom);
            stop = after(index++, label) || !subject;
            return stop;
        };
        // Two rounds: parts made on first need (a clear mark shown once the
        // field is hovered or holds the focus) are driven in the second.
        const auto driveParts = [&](QQuickItem *root, bool withRoot) {
            QList<QPointer<QQuickItem>> parts;
            QList<QQuickItem *> driven;
            actedParts(root, &parts, 24);
            // The innermost parts first: a container's own toggle (a fold, a
            // collapse) would hide the parts it holds before they are reached.
            std::reverse(parts.begin(), parts.end());
            if (withRoot)
                parts.prepend(root);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const QPointer<QQuickItem> part = parts.at(i);
                if (i + 1 == parts.size() && driven.size() < 48 && root) {
                    QList<QPointer<QQuickItem>> again;
                    actedParts(root, &again, 24);
                    for (const QPointer<QQuickItem> &later : std::as_const(again)) {
                        if (!driven.contains(later.data()) && !parts.contains(later) && later != part)
                            parts.append(later);
                    }
                }
                if (!part)
                    continue;
                driven.append(part.data());
                const QString name = partName(part);
                const bool keys = part->activeFocusOnTab();
                const auto click = [&] {
                    if (!part || !part->window())
                        return;
                    const QPoint at = part->mapToScene(QPointF(part->width() / 2, part->height() / 2)).toPoint();
                    if (!QRect(QPoint(0, 0), m_window.size()).contains(at))
                        return;
                    // The pointer comes over the part first, as a hand's does.
                    QTest::mouseMove(&m_window, at);
                    if (part)
                        QTest::mouseClick(&m_window, Qt::LeftButton, {}, at);
                };
                const auto key = [&](Qt::Key which) {
                    return [&, which] {
                        if (!part || !part->window() || !part->isVisible())
                            return;
                        part->forceActiveFocus(Qt::TabFocusReason);
                        QTest::keyClick(&m_window, which);
                    };
                };
                if (act(QStringLiteral("click ") + name, click)
                    || (keys && (act(QStringLiteral("Space on ") + name, key(Qt::Key_Space))
                                 || act(QStringLiteral("Return on ") + name, key(Qt::Key_Return)))))
                    return true;
            }
            return false;
        };
        // The popups it owns, itself first when it is one.
        const auto popupsOf = [&] {
            QList<QPointer<QObject>> popups;
            if (!subject)
                return popups;
            if (subject->inherits("QQuickPopup"))
                popups.append(subject.data());
            const QList<QObject *> owned = subject->findChildren<QObject *>();
            for (QObject *child : owned) {
                if (child->inherits("QQuickPopup") && popups.size() < 4)
                    popups.append(child);
            }
            return popups;
        };
        const auto methodCall = [&](const Member &method) {
            return [&, method] {
                if (subject)
                    js("teardownCall", { m_engine.toScriptValue(subject.data()), m_type, method.name });
            };
        };

        auto *item = qobject_cast<QQuickItem *>(subject.data());
        if (item && driveParts(item, true))
            return index;
        for (const QPointer<QObject> &popup : popupsOf()) {
            if (!popup)
                continue;
            const QString name = partName(popup);
            if (act(QStringLiteral("open ") + name, [&] { QMetaObject::invokeMethod(popup, "open"); }))
                return index;
            auto *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
            if (content && content->parentItem() && content->isVisible() && driveParts(content->parentItem(), false))
                return index;
            // A list that keeps the focus in its field picks a row by Down and Return.
            if (act(QStringLiteral("open ") + name + QStringLiteral(", Down, Return"), [&] {
                    if (popup && !popup->property("visible").toBool())
                        QMetaObject::invokeMethod(popup, "open");
                    QTest::keyClick(&m_window, Qt::Key_Down);
                    QTest::keyClick(&m_window, Qt::Key_Return);
                }))
                return index;
            if (act(QStringLiteral("close ") + name, [&] { if (popup) QMetaObject::invokeMethod(popup, "close"); }))
                return index;
        }
        // What opens comes first, then the keys and a press outside reach what it opened.
        QList<Member> methods;
        for (const Member &method : std::as_const(m_methods)) {
            if (documented(method, true) && !skipped(method.name))
                methods.append(method);
        }
        static const QRegularExpression opens(QStringLiteral("^(open|setOpen|show)"));
        const auto openers = std::stable_partition(methods.begin(), methods.end(),
                                                   [](const Member &method) { return opens.match(method.name).hasMatch(); });
        const qsizetype first = openers - methods.begin();
        for (qsizetype i = 0; i < first; ++i) {
            if (act(methods.at(i).name + QStringLiteral("()"), methodCall(methods.at(i))))
                return index;
        }
        if (act(QStringLiteral("Down, Return"), [&] {
                QTest::keyClick(&m_window, Qt::Key_Down);
                QTest::keyClick(&m_window, Qt::Key_Return);
            })
            || act(QStringLiteral("Escape"), [&] { QTest::keyClick(&m_window, Qt::Key_Escape); })
            || act(QStringLiteral("a press outside"), [&] {
                   const QPoint corner(m_window.width() - 10, m_window.height() - 10);
                   QTest::mouseMove(&m_window, corner);
                   QTest::mouseClick(&m_window, Qt::LeftButton, {}, corner);
               }))
            return index;
        for (qsizetype i = first; i < methods.size(); ++i) {
            if (act(methods.at(i).name + QStringLiteral("()"), methodCall(methods.at(i))))
                return index;
        }
        return index;
    }

    // One placement of one signal: the actions run until the handler has
    // removed the component, at most `limit` of them (all when negative); the
    // action that reached it, or "".
    QString teardownOnce(const QString &signal, const QString &placement, int limit = -1)
    {
        static const bool verbose = qEnvironmentVariableIsSet("KYRANE_CONFORMANCE_VERBOSE");
        QJSValue handlers = m_engine.newObject();
        handlers.setProperty(signal, QStringLiteral("remove"));
        QPointer<QObject> host = teardownHost(placement, handlers);
        if (!host)
            return QString();
        QString reached;
        const auto fired = [&] { return !host || host->property("fired").toBool(); };
        if (fired())
            reached = QStringLiteral("its creation");
        host->setProperty("made", true);
        settle(1, true);
        QPointer<QObject> subject = host ? host->property("subject").value<QObject *>() : nullptr;
        if (reached.isEmpty() && fired())
            reached = QStringLiteral("its first turn");
        if (!subject && reached.isEmpty())
            fault(QStringLiteral("error"), QStringLiteral("the host holds no component"));
        if (reached.isEmpty() && limit != 0) {
            // Actions before the one that reached the signal in the probe need no frame.
            driveActions(subject, limit < 0 ? 0 : limit - 1, [&](int index, const QString &label) {
                if (verbose)
                    say({ QStringLiteral("NOTE"), QStringLiteral("teardown %1 (%2): %3").arg(signal, placement, label) });
                if (fired())
                    reached = label;
                return !reached.isEmpty() || (limit > 0 && index + 1 >= limit);
            });
        }
        if (!reached.isEmpty())
            settle(1, true);
        dropHost(host);
        return reached;
    }

    void teardown()
    {
        QPointer<QObject> plain = m_made ? make(declaration(m_fixed, m_engine.newObject(), QStringLiteral("literal")),
                                                QStringLiteral("plain")) : nullptr;
        const bool drawn = plain && (qobject_cast<QQuickItem *>(plain) || plain->inherits("QQuickPopup"));
        const QStringList signalNames = drawn ? teardownSignals(plain) : QStringList();
        const QStringList notifierNames = drawn ? teardownNotifiers(plain) : QStringList();
        unmake(plain);
        flushMessages(QStringLiteral("warning"));
        if (!drawn) {
            say({ QStringLiteral("NOTE"), QStringLiteral("teardown: draws nothing a host places") });
            return;
        }
        QStringList placements { QStringLiteral("direct"), QStringLiteral("ListModel"), QStringLiteral("array") };
        if (!m_placement.isEmpty())
            placements = placements.contains(m_placement) ? QStringList { m_placement } : QStringList();
        // The notifiers under the placement that tears a document down at once.
        const bool notifiers = placements.contains(QStringLiteral("ListModel"));
        const int count = int(signalNames.size() * placements.size()) + (notifiers ? 1 + int(notifierNames.size()) : 0);
        if (m_index + count <= m_from) {
            m_index += count;
            return;
        }
        // Every opening and closing ends within the action that starts it, so
        // an action's signal comes before the next action.
        js("reduceMotion", { true });
        m_inHostile = false;
        // Files a table entry may name ("@scratch@"), in a folder whose name
        // the upload reads sizes in directly rather than from a listing.
        const QString scratch = m_scratch.path() + QStringLiteral("/100%");
        QDir().mkpath(scratch);
        for (const QString &name : { QStringLiteral("a.txt"), QStringLiteral("b.png") }) {
            QFile file(scratch + QLatin1Char('/') + name);
            if (file.open(QIODevice::WriteOnly))
                file.write("conformance");
        }
        js("setScratch", { QUrl::fromLocalFile(scratch).toString() });
        // Focus reaches an item only in the active window: focused, blured, Space.
        m_window.requestActivate();
        settle(1, false);
        const QJSValue unreached = js("teardownUnreached", { m_type });
        say({ QStringLiteral("NOTE"), QStringLiteral("teardown: %1 signals, %2 ways").arg(signalNames.size()).arg(placements.size()) });
        for (const QString &signal : signalNames) {
            QStringList reached;
            int ran = 0;
            for (const QString &placement : std::as_const(placements)) {
                const QString key = QStringLiteral("%1 teardown %2 (%3)").arg(m_type, signal, placement);
                if (!begin(m_index++, key))
                    continue;
                ++ran;
                const QString by = teardownOnce(signal, placement);
                if (!by.isEmpty() && !reached.contains(by))
                    reached.append(by);
                flushMessages(QStringLiteral("warning"));
            }
            if (!ran)
                continue;
            const QString why = note(unreached, signal);
            if (!reached.isEmpty()) {
                say({ QStringLiteral("NOTE"), QStringLiteral("teardown reach: %1 <- %2").arg(signal, reached.join(QStringLiteral("; "))) });
            } else if (!why.isEmpty()) {
                say({ QStringLiteral("NOTE"), QStringLiteral("teardown reach: %1 <- none (%2)").arg(signal, why) });
            } else {
                fault(QStringLiteral("unreached"), QStringLiteral("no action reaches it, and TypeTable's teardown entry says not why"),
                      QStringLiteral("%1 teardown %2").arg(m_type, signal));
            }
        }
        if (notifiers)
            teardownChanges(notifierNames);
    }

    // Every change notifier the actions reach: one run records which action
    // first sends each, then each is given a handler that removes the row,
    // with the actions up to that one.
    void teardownChanges(const QStringList &names)
    {
        const QString placement = QStringLiteral("ListModel");
        QHash<QString, int> firstAt; // the action's index; -1: the row's making
        QHash<QString, QString> firstBy;
        const QString probeKey = QStringLiteral("%1 teardown changes (probe)").arg(m_type);
        const int probeIndex = m_index++;
        // A child started again after a change's row still needs the probe;
        // one started again after the probe itself does not run it twice.
        const bool again = m_from > probeIndex + 1 && m_from <= probeIndex + int(names.size());
        if (again || begin(probeIndex, probeKey)) {
            QJSValue handlers = m_engine.newObject();
            for (const QString &name : names)
                handlers.setProperty(name, QStringLiteral("note"));
            QPointer<QObject> host = teardownHost(placement, handlers);
            const auto collect = [&](int at, const QString &label) {
                const QStringList seen = host ? host->property("seen").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                              : QStringList();
                for (const QString &name : seen) {
                    if (!firstAt.contains(name)) {
                        firstAt.insert(name, at);
                        firstBy.insert(name, label);
                    }
                }
            };
            if (host) {
                collect(-1, QStringLiteral("its making"));
                host->setProperty("made", true);
                settle(1, true);
                collect(-1, QStringLiteral("its making"));
                QPointer<QObject> subject = host->property("subject").value<QObject *>();
                driveActions(subject, 0, [&](int index, const QString &label) {
                    collect(index, label);
                    return false;
                });
            }
            dropHost(host);
            flushMessages(QStringLiteral("warning"));
        }
        // A change the row's making sends is its declared values settling:
        // the row is removed from the first user action on.
        int atMaking = 0;
        for (const QString &name : names) {
            const QString key = QStringLiteral("%1 teardown %2 (%3)").arg(m_type, name, placement);
            const int index = m_index++;
            if (!firstAt.contains(name))
                continue;
            if (firstAt.value(name) < 0) {
                ++atMaking;
                continue;
            }
            if (!begin(index, key))
                continue;
            teardownOnce(name, placement, firstAt.value(name) + 1);
            flushMessages(QStringLiteral("warning"));
        }
        if (!firstAt.isEmpty())
            say({ QStringLiteral("NOTE"), QStringLiteral("teardown changes: %1 of %2 reached by an action, %3 only while the row is made")
                         .arg(firstAt.size() - atMaking).arg(names.size()).arg(atMaking) });
    }

    QTemporaryDir m_scratch;
    // ---- Input reaches only what the user sees.

    // The focus on each part the keyboard reaches, while every boolean and
    // listed member of the type changes in turn and every method that hides or
    // closes something runs: the focus rests on an item the user sees, no
    // warning shows, and Space and Return on a part that is not seen emit
    // nothing. Each popup the type opens is opened first, and its parts
    // reached the same way.
    void focusUnderChange()
    {
        stage(m_type + QStringLiteral(" focus under change"));
        const double began = processorNow();
        js("reduceMotion", { true });
        m_window.requestActivate();
        settle(2, false);
        const QList<Change> changes = changesOf();
        int stops = 0;
        for (const QString &opener : openersOf()) {
            QPointer<QObject> subject = inputSubject();
            open(subject, opener);
            const QList<QPointer<QQuickItem>> reached = tabStops(subject);
            QStringList names;
            for (const QPointer<QQuickItem> &stop : reached)
                names.append(describe(stop));
            unmake(subject);
            flushMessages(QStringLiteral("warning"));
            stops += int(reached.size());
            for (qsizetype at = 0; at < reached.size(); ++at) {
                const QString part = QStringLiteral("#%1 %2%3").arg(at + 1).arg(names.at(at),
                        opener.isEmpty() ? QString() : QStringLiteral(" (after ") + opener + QStringLiteral("())"));
                subject = nullptr;
                QPointer<QQuickItem> stop;
                for (Change change : changes) {
                    const QString key = m_type + QStringLiteral(" focus on ") + part + QStringLiteral(": ") + change.name;
                    const int index = m_index++;
                    if (!begin(index, key))
                        continue;
                    // The stop of the last change, while it still is one. A closing
                    // method leaves the instance changed for good, and a stop that
                    // went is found again the same way: from a fresh instance.
                    if (subject && stop && stop->isVisible() && stop->isEnabled() && stop->activeFocusOnTab()) {
                        stop->forceActiveFocus(Qt::TabFocusReason);
                    } else {
                        unmake(subject);
                        subject = inputSubject();
                        open(subject, opener);
                        stop = focusStop(subject, int(at));
                    }
                    flushMessages(QStringLiteral("warning"));
                    if (!stop)
                        continue;
                    apply(subject, change);
                    settle(2, false);
                    flushMessages(QStringLiteral("warning"));
                    checkFocusSeen(subject);
                    if (change.method.isEmpty()) {
                        restore(subject, change);
                        settle(1, false);
                        flushMessages(QStringLiteral("warning"));
                    } else {
                        unmake(subject);
                        subject = nullptr;
                    }
                }
                unmake(subject);
                flushMessages(QStringLiteral("warning"));
            }
        }
        js("reduceMotion", { false });
        say({ QStringLiteral("NOTE"), QStringLiteral("focus under change: %1 stops, %2 changes, %3 s of processor time")
                     .arg(stops).arg(changes.size()).arg(processorNow() - began, 0, 'f', 2) });
    }

    // The type over a background that watches the pointer with a TapHandler
    // and a MouseArea; each popup it opens opened, and every item in it that
    // takes the pointer clicked: the background hears nothing.
    void pointerOverBackground()
    {
        stage(m_type + QStringLiteral(" pointer over a background"));
        const double began = processorNow();
        js("reduceMotion", { true });
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nItem { property int heard: 0\n"
                          " TapHandler { onPressedChanged: if (pressed) parent.heard++; onTapped: parent.heard++ }\n"
                          " MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onPressed: parent.heard++ } }",
                          QUrl(QStringLiteral("file:///conformance/background.qml")));
        std::unique_ptr<QObject> made(component.create());
        auto *background = qobject_cast<QQuickItem *>(made.get());
        if (!background) {
            fault(QStringLiteral("error"), component.errorString());
            return;
        }
        background->setParentItem(m_window.contentItem());
        background->setZ(-1);
        background->setSize(m_window.size());
        int clicks = 0;
        for (const QString &opener : openersOf()) {
            QPointer<QObject> subject = inputSubject();
            open(subject, opener);
            settle(1, true);
            const QList<QPair<QPointer<QQuickItem>, QString>> targets = pointerTargets(subject);
            for (const auto &[target, name] : targets) {
                const QString key = m_type + QStringLiteral(" pointer on ") + name
                        + (opener.isEmpty() ? QString() : QStringLiteral(" (after ") + opener + QStringLiteral("())"));
                const int index = m_index++;
                if (!begin(index, key) || !target || !target->isVisible())
                    continue;
                const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
                if (!reachable(target, at))
                    continue;
                background->setProperty("heard", 0);
                click(at);
                settle(2, false);
                ++clicks;
                if (const int heard = background->property("heard").toInt())
                    fault(QStringLiteral("reached the background"), QStringLiteral("%1 press, tap or click event(s) went to what lies behind").arg(heard));
                flushMessages(QStringLiteral("warning"));
            }
            unmake(subject);
            flushMessages(QStringLiteral("warning"));
        }
        js("reduceMotion", { false });
        say({ QStringLiteral("NOTE"), QStringLiteral("pointer over a background: %1 clicks, %2 s of processor time")
                     .arg(clicks).arg(processorNow() - began, 0, 'f', 2) });
    }

    // The instance the input rows use, with the members that give it its
    // parts (its rows, pages and buttons).
    QObject *inputSubject()
    {
        return freshWith(m_inputMembers, QStringLiteral("input"));
    }

    struct Change
    {
        QString name;     // as the key shows it: "member = value" or "method()"
        QString member;
        QVariant value;
        QVariant original;
        QString method;
    };

    static double processorNow()
    {
        rusage used {};
        getrusage(RUSAGE_SELF, &used);
        return double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) + double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    }

    QStringList tableList(const char *name) const
    {
        return m_entry.property(QLatin1String(name)).toVariant().toStringList();
    }

    // The ways the type opens a surface of its own: the table's, else the
    // opening methods it has; "" is the type as it stands.
    QStringList openersOf() const
    {
        QStringList openers { QString() };
        if (m_entry.hasOwnProperty(QStringLiteral("opens"))) {
            openers += tableList("opens");
            return openers;
        }
        static const QStringList usual { QStringLiteral("setOpen"), QStringLiteral("open"), QStringLiteral("setFullScreen") };
        for (const QString &name : usual) {
            const bool has = std::any_of(m_methods.begin(), m_methods.end(), [&](const Member &method) {
                return method.name == name && method.ours && !skipped(name);
            });
            if (has) {
                openers.append(name);
                break;
            }
        }
        return openers;
    }

    // Every writable boolean member of the type flipped, every listed one given
    // each other option, and every method that hides or closes something.
    QList<Change> changesOf() const
    {
        QList<Change> changes;
        for (const Member &member : m_members) {
            if (!member.writable || !member.ours || member.name.startsWith(QLatin1Char('_')) || !documented(member, false)
                || skipped(member.name) || m_docs.readOnly.contains(member.name))
                continue;
            if (member.typeName == "bool") {
                changes.append({ member.name + QStringLiteral(" flipped"), member.name, QVariant(), QVariant(), QString() });
                continue;
            }
            const QStringList options = m_docs.options.value(member.name);
            if (member.typeName != "QString" || options.size() < 2)
                continue;
            for (const QString &option : options)
                changes.append({ member.name + QStringLiteral(" = ") + option, member.name, option, QVariant(), QString() });
        }
        const QStringList named = m_entry.hasOwnProperty(QStringLiteral("closes")) ? tableList("closes") : QStringList();
        static const QRegularExpression closing(QStringLiteral("^(set)?(close|hide|remove|dismiss|collapse|fold|cancel|ok|restore)"),
                                                QRegularExpression::CaseInsensitiveOption);
        for (const Member &method : m_methods) {
            if (!method.ours || method.name.startsWith(QLatin1Char('_')) || skipped(method.name))
                continue;
            const bool wanted = m_entry.hasOwnProperty(QStringLiteral("closes")) ? named.contains(method.name)
                                                                                  : closing.match(method.name).hasMatch() && documented(method, true);
            if (wanted)
                changes.append({ method.name + QStringLiteral("()"), QString(), QVariant(), QVariant(), method.name });
        }
        return changes;
    }

    void open(QObject *subject, const QString &opener)
    {
        if (!subject || opener.isEmpty())
            return;
        // A popup declared with nothing to attach to opens beside an item the host gives it.
        if (m_popup && !subject->property("anchor").value<QQuickItem *>()) {
            if (!m_anchor) {
                m_anchor = new QQuickItem(m_window.contentItem());
                m_anchor->setPosition(QPointF(40, 300));
                m_anchor->setSize(QSizeF(120, 32));
            }
            subject->setProperty("anchor", QVariant::fromValue(m_anchor));
        }
        QJSValue self = m_engine.toScriptValue(subject);
        const QJSValue result = self.property(opener).callWithInstance(self);
        if (result.isError())
            fault(QStringLiteral("exception"), result.toString());
        settle(2, false);
    }

    void apply(QObject *subject, Change &change)
    {
        if (!change.method.isEmpty()) {
            // As a host calls it: a script call with no argument.
            QJSValue self = m_engine.toScriptValue(subject);
            const QJSValue result = self.property(change.method).callWithInstance(self);
            if (result.isError())
                fault(QStringLiteral("exception"), result.toString());
            return;
        }
        change.original = subject->property(change.member.toLatin1().constData());
        const QVariant value = change.value.isValid() ? change.value : QVariant(!change.original.toBool());
        subject->setProperty(change.member.toLatin1().constData(), value);
    }

    void restore(QObject *subject, const Change &change)
    {
        if (subject && change.original.isValid())
            subject->setProperty(change.member.toLatin1().constData(), change.original);
    }

    // Whether `item` is `subject` or lies in it, or in a surface it opened
    // (a popup's item, a layer's sheet, a card drawn in the overlay).
    static bool belongs(const QQuickItem *item, const QObject *subject)
    {
        for (const QQuickItem *it = item; it; it = it->parentItem()) {
            for (const QObject *owner = it; owner; owner = owner->parent()) {
                if (owner == subject)
                    return true;
            }
        }
        return false;
    }

    static QString describe(const QQuickItem *item)
    {
        if (!item)
            return QStringLiteral("(gone)");
        if (!item->objectName().isEmpty())
            return item->objectName();
        QString name = QString::fromLatin1(item->metaObject()->className());
        const qsizetype cut = name.indexOf(QLatin1String("_QML"));
        return cut > 0 ? name.left(cut) : name;
    }

    void sendKey(int key)
    {
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QGuiApplication::sendEvent(&m_window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QGuiApplication::sendEvent(&m_window, &release);
        settle(1, false);
    }

    void click(const QPointF &at)
    {
        const QPointF global = m_window.mapToGlobal(at);
        const QPointingDevice *mouse = QPointingDevice::primaryPointingDevice();
        QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, mouse);
        QGuiApplication::sendEvent(&m_window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, mouse);
        QGuiApplication::sendEvent(&m_window, &release);
    }

    // The item that starts every Tab walk, before the subject in the chain.
    QQuickItem *startItem()
    {
        if (!m_start) {
            m_start = new QQuickItem(m_window.contentItem());
            m_start->setSize(QSizeF(1, 1));
            m_start->setActiveFocusOnTab(true);
            m_start->stackBefore(&m_holder);
        }
        return m_start;
    }

    // The Tab stops of `subject` in chain order, from the start item on.
    QList<QPointer<QQuickItem>> tabStops(QObject *subject)
    {
        constexpr int most = 12;
        QList<QPointer<QQuickItem>> stops;
        // A surface that took the focus as it opened (a bubble, a sheet) is walked from there.
        QQuickItem *entry = m_window.activeFocusItem();
        if (entry && entry != m_start && belongs(entry, subject)) {
            if (entry->activeFocusOnTab())
                stops.append(entry);
        } else {
            startItem()->forceActiveFocus(Qt::TabFocusReason);
        }
        for (int i = 0; i < 3 * most && stops.size() < most; ++i) {
            sendKey(Qt::Key_Tab);
            QQuickItem *now = m_window.activeFocusItem();
            if (!now || now == m_start || stops.contains(now))
                break;
            if (belongs(now, subject))
                stops.append(now);
            else if (!stops.isEmpty())
                break;
        }
        return stops;
    }

    // Tab to the stop at `at` of `subject`; null when Tab no longer reaches it.
    QQuickItem *focusStop(QObject *subject, int at)
    {
        const QList<QPointer<QQuickItem>> stops = tabStops(subject);
        if (at >= stops.size() || !stops.at(at))
            return nullptr;
        // The walk went past it: back by Tab's own hand.
        stops.at(at)->forceActiveFocus(Qt::TabFocusReason);
        return stops.at(at);
    }

    // Seen as a user sees it: shown and enabled with every ancestor, some of
    // it inside every clipping ancestor and the window, under no surface of
    // the overlay that covers the window with something drawn.
    bool seenHere(const QQuickItem *item) const
    {
        if (!item || !item->isVisible() || !item->isEnabled() || item->window() != &m_window)
            return false;
        QRectF area(QPointF(), m_window.size());
        const QQuickItem *surface = nullptr;
        const QQuickItem *overlay = m_window.property("_q_QQuickOverlay").value<QQuickItem *>();
        for (const QQuickItem *it = item->parentItem(); it; it = it->parentItem()) {
            if (it->clip())
                area &= it->mapRectToScene(it->clipRect());
            if (overlay && it->parentItem() == overlay)
                surface = it;
        }
        if (item->parentItem() == overlay)
            surface = item;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (area.isEmpty() || r.right() < area.left() || r.left() > area.right() || r.bottom() < area.top() || r.top() > area.bottom())
            return false;
        if (!overlay)
            return true;
        const QList<QQuickItem *> order = overlay->childItems();
        const QRectF whole(QPointF(), m_window.size());
        for (const QQuickItem *child : order) {
            if (child == surface || !child->isVisible() || !child->mapRectToScene(child->boundingRect()).contains(whole))
                continue;
            if (surface && (child->z() < surface->z() || (child->z() == surface->z() && order.indexOf(child) < order.indexOf(surface))))
                continue;
            // A sheet with its mask drawn, or a frame drawn whole.
            const QList<QQuickItem *> inner = child->childItems();
            const bool drawn = child->inherits("QQuickRectangle") || std::any_of(inner.begin(), inner.end(), [&](const QQuickItem *c) {
                return c->isVisible() && c->inherits("QQuickRectangle") && c->mapRectToScene(c->boundingRect()).contains(whole);
            });
            if (drawn && !child->isAncestorOf(item))
                return false;
        }
        return true;
    }

    void checkFocusSeen(QObject *subject)
    {
        QQuickItem *focus = m_window.activeFocusItem();
        if (seenHere(focus))
            return;
        const QString held = describe(focus);
        // What a key on the unseen part sets off, if anything.
        SignalCount count(subject);
        sendKey(Qt::Key_Space);
        sendKey(Qt::Key_Return);
        fault(QStringLiteral("unseen focus"), QStringLiteral("the focus rests on %1, which the user does not see%2").arg(held,
              count.heard.isEmpty() ? QString() : QStringLiteral("; Space and Return emitted ") + count.heard.join(QStringLiteral(", "))));
    }

    // Counts the signals of the library's own levels of an object.
    class SignalCount : public QObject
    {
    public:
        explicit SignalCount(QObject *subject)
        {
            if (!subject)
                return;
            const QMetaObject *meta = subject->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() == QMetaMethod::Signal && i >= firstOwn(meta))
                    m_names.insert(QMetaObject::connect(subject, i, this, staticMetaObject.methodCount()) ? i : -1,
                                   QString::fromLatin1(method.name()));
            }
        }
        int qt_metacall(QMetaObject::Call call, int id, void **args) override
        {
            id = QObject::qt_metacall(call, id, args);
            if (id == 0 && call == QMetaObject::InvokeMetaMethod)
                heard.append(m_names.value(senderSignalIndex()));
            return id - 1;
        }
        QStringList heard;

    private:
        static int firstOwn(const QMetaObject *meta)
        {
            int first = meta->methodCount();
            for (const QMetaObject *level = meta; level && !isQtLevel(level); level = level->superClass())
                first = level->methodOffset();
            return first;
        }
        QHash<int, QString> m_names;
    };

    // Whether `item` takes a press: a mouse button of its own, or a pointer
    // handler that is no hover handler. Qt's text takes the left button for
    // the links it may hold and lets every other press pass: no part of that kind.
    static bool takesPointer(const QQuickItem *item)
    {
        // Qt gives an item every button once it holds a handler: its handlers tell.
        bool handlers = false;
        for (QObject *child : item->children()) {
            if (!child->inherits("QQuickPointerHandler"))
                continue;
            handlers = true;
            if (!child->inherits("QQuickHoverHandler") && child->property("enabled").toBool())
                return true;
        }
        if (handlers)
            return false;
        // A view that does not flick takes no press either.
        if (item->inherits("QQuickFlickable") && !item->property("interactive").toBool())
            return false;
        return item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText");
    }

    // The topmost item under `at` in `item`'s branch that takes a press, as
    // Qt hit-tests: children over their parent, the higher z first, a
    // clipping item's children only inside it.
    static QQuickItem *takerAt(QQuickItem *item, const QPointF &at)
    {
        if (!item->isVisible() || !item->isEnabled())
            return nullptr;
        const bool inside = item->contains(item->mapFromScene(at));
        if (item->clip() && !inside)
            return nullptr;
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            if (children.at(i)->z() < 0)
                break;
            if (QQuickItem *found = takerAt(children.at(i), at))
                return found;
        }
        if (inside && takesPointer(item))
            return item;
        for (qsizetype i = children.size() - 1; i >= 0; --i) {
            if (children.at(i)->z() >= 0)
                continue;
            if (QQuickItem *found = takerAt(children.at(i), at))
                return found;
        }
        return nullptr;
    }

    // Whether a click at `at` lands on `target`: the first item under it
    // that takes a press is the target or one of its own.
    bool reachable(QQuickItem *target, const QPointF &at) const
    {
        if (!QRectF(QPointF(), m_window.size()).contains(at))
            return false;
        QQuickItem *taker = takerAt(m_window.contentItem(), at);
        return taker == target || (taker && target->isAncestorOf(taker));
    }

    // The items of `subject` and its surfaces that take the pointer: a mouse
    // button of their own, or a pointer handler that is no hover handler.
    QList<QPair<QPointer<QQuickItem>, QString>> pointerTargets(QObject *subject)
    {
        constexpr int most = 40;
        QList<QPair<QPointer<QQuickItem>, QString>> targets;
        QList<QQuickItem *> roots;
        if (auto *item = qobject_cast<QQuickItem *>(subject))
            roots.append(item);
        if (const QQuickItem *overlay = m_window.property("_q_QQuickOverlay").value<QQuickItem *>()) {
            for (QQuickItem *child : overlay->childItems()) {
                if (child->isVisible() && belongs(child, subject))
                    roots.append(child);
            }
        }
        QHash<QString, int> seenNames;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible() || !item->isEnabled() || targets.size() >= most)
                return;
            if (takesPointer(item) && item->width() > 0 && item->height() > 0) {
                const QString name = describe(item);
                const int n = ++seenNames[name];
                targets.append({ item, n > 1 ? QStringLiteral("%1 #%2").arg(name).arg(n) : name });
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        for (QQuickItem *root : roots)
            walk(root);
        return targets;
    }

    QString m_type;
    int m_from;
    bool m_declared;
    bool m_runKnown;
    bool m_internal;
    bool m_teardownOnly;
    QString m_placement;
    QList<Known> m_known;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem m_holder;
    QObject *m_harnessObject = nullptr;
    QJSValue m_harness;
    QJSValue m_entry;
    QString m_fixed;
    QList<QRegularExpression> m_documentedWarnings;
    QList<QRegularExpression> m_hostileWarnings;
    bool m_inHostile = false;
    Docs m_docs;
    bool m_made = false;
    bool m_visual = false;
    bool m_popup = false;
    bool m_field = false;
    QQuickItem *m_stopBefore = nullptr;
    QQuickItem *m_stopAfter = nullptr;
    int m_keys = 0;
    int m_clicks = 0;
    QPointer<QObject> m_subject;
    QPointer<QObject> m_plainValues;
    QString m_reachedAs;
    QString m_reachErrors;
    QString m_makeErrors;
    QList<Member> m_members;
    QList<Member> m_methods;
    QString m_key;
    QImage m_lastFrame;
    QJSValue m_inputMembers;
    QQuickItem *m_start = nullptr;
    QQuickItem *m_anchor = nullptr;
    int m_index = 0;
    int m_calls = 0;
    int m_skipped = 0;
};

int runChild(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QString type = args.value(args.indexOf(QStringLiteral("--child")) + 1);
    const qsizetype fromAt = args.indexOf(QStringLiteral("--from"));
    const int from = fromAt >= 0 ? args.value(fromAt + 1).toInt() : 0;

    qInstallMessageHandler(capture);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const qsizetype placementAt = args.indexOf(QStringLiteral("--placement"));
    Child child(type, from, !args.contains(QStringLiteral("--no-declared")), args.contains(QStringLiteral("--run-known")),
                args.contains(QStringLiteral("--internal")), args.contains(QStringLiteral("--teardown")),
                placementAt >= 0 ? args.value(placementAt + 1) : QString());
    return child.run();
}

// ---- The driver.

struct Fault
{
    QString key;
    QString kind;
    QString message;
};

// Processor seconds the process has used, its threads included.
double processorSeconds(qint64 pid)
{
    const QString stat = readText(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name in parentheses may hold spaces: count from its end.
    const QStringList fields = stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    static const double ticks = double(sysconf(_SC_CLK_TCK));
    return fields.size() > 13 ? (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks : 0;
}

qint64 residentKb(qint64 pid)
{
    const QString status = readText(QStringLiteral("/proc/%1/status").arg(pid));
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+)"));
    const auto match = rss.match(status);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// The member a mark names begins with "_": its rows run only with --internal.
bool internalMark(const Known &mark, const QString &type)
{
    return mark.pattern.startsWith(type + QStringLiteral("._"));
}

// `stage`: the teardown flags, handed to every child.
int drive(const QString &type, bool runKnown, bool internal, const QStringList &stage)
{
    const QList<Known> known = readKnown();
    QList<Fault> faults;
    QStringList notes;
    int from = 0;
    bool declared = true;
    int calls = 0;
    int skipped = 0;
    int restarts = 0;
    QElapsedTimer clock;
    clock.start();
    while (true) {
        QProcess child;
        QStringList args { QStringLiteral("--child"), type, QStringLiteral("--from"), QString::number(from) };
        if (!declared)
            args.append(QStringLiteral("--no-declared"));
        if (runKnown)
            args.append(QStringLiteral("--run-known"));
        if (internal)
            args.append(QStringLiteral("--internal"));
        args += stage;
        child.start(QCoreApplication::applicationFilePath(), args);
        if (!child.waitForStarted()) {
            faults.append({ type, QStringLiteral("error"), QStringLiteral("the child did not start") });
            break;
        }
        QString key = type + QStringLiteral(" start");
        int index = -1;
        bool finished = false;
        bool inDeclared = false;
        QString killed;
        QByteArray errors;
        QElapsedTimer quiet;
        quiet.start();
        double lineAt = 0;
        const auto take = [&](const QByteArray &raw) {
            const QStringList parts = QString::fromUtf8(raw).chopped(raw.endsWith('\n') ? 1 : 0).split(QLatin1Char('\t'));
            const QString &what = parts.first();
            if (what == QLatin1String("CALL")) {
                index = parts.value(1).toInt();
                key = parts.value(2);
                inDeclared = false;
            } else if (what == QLatin1String("STAGE")) {
                key = parts.value(1);
                // The stages before the hostile rows: a child lost there starts again without them.
                inDeclared = key.contains(QLatin1String(" declared")) || key.contains(QLatin1String(" as a user: "));
            } else if (what == QLatin1String("FAULT")) {
                faults.append({ parts.value(1), parts.value(2), parts.value(3) });
            } else if (what == QLatin1String("FATAL")) {
                faults.append({ key, QStringLiteral("fatal"), parts.value(1) });
            } else if (what == QLatin1String("NOTE")) {
                notes.append(parts.value(1));
            } else if (what == QLatin1String("SKIP")) {
                ++skipped;
                index = parts.value(1).toInt();
            } else if (what == QLatin1String("DONE")) {
                finished = true;
                calls += parts.value(1).toInt();
            }
        };
        while (child.state() != QProcess::NotRunning) {
            child.waitForReadyRead(100);
            const double used = processorSeconds(child.processId());
            while (child.canReadLine()) {
                take(child.readLine());
                quiet.restart();
                lineAt = used;
            }
            errors += child.readAllStandardError();
            if (used - lineAt > rowLimitSeconds) {
                killed = QStringLiteral("hang: no answer in %1 s of processor time").arg(rowLimitSeconds);
            } else if (quiet.elapsed() > quietLimitMs) {
                killed = QStringLiteral("hang: no answer in %1 s").arg(quietLimitMs / 1000);
            } else if (const qint64 kb = residentKb(child.processId()); kb > memoryLimitKb) {
                killed = QStringLiteral("memory: %1 MiB resident").arg(kb / 1024);
            }
            if (!killed.isEmpty()) {
                child.kill();
                child.waitForFinished();
            }
        }
        while (child.canReadLine())
            take(child.readLine());
        errors += child.readAllStandardError();
        if (!errors.trimmed().isEmpty())
            faults.append({ key, QStringLiteral("output"), field(QString::fromUtf8(errors.right(600))) });
        if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            break;
        QString kind = killed;
        if (kind.isEmpty()) {
            kind = child.exitStatus() == QProcess::CrashExit ? QStringLiteral("crash")
                                                             : QStringLiteral("exit %1").arg(child.exitCode());
        }
        faults.append({ key, kind, QString() });
        if (index >= 0) {
            from = index + 1;
            declared = false;
        } else if (inDeclared) {
            declared = false;
        } else {
            break; // it cannot even start: nothing to resume
        }
        if (++restarts > maxRestarts) {
            faults.append({ type, QStringLiteral("error"), QStringLiteral("gave up after %1 restarts").arg(maxRestarts) });
            break;
        }
    }

    // Every fault is named; a known one is expected, a known one that did not
    // show holds now and its mark goes. Rows of one member or argument that
    // fail alike are told on one line.
    int failed = 0;
    QSet<QString> shown;
    QStringList report;
    QHash<QString, qsizetype> lineOf;
    for (const Fault &fault : std::as_const(faults)) {
        const Known *mark = knownFor(known, fault.key);
        if (mark)
            shown.insert(mark->pattern);
        else
            ++failed;
        const qsizetype cut = fault.key.indexOf(QLatin1String(" = "));
        const QString where = cut < 0 ? fault.key : fault.key.left(cut);
        const QString row = cut < 0 ? QString() : fault.key.mid(cut + 3);
        const QString status = mark ? QStringLiteral("XFAIL") : QStringLiteral("FAIL ");
        const QString what = QStringLiteral("%1%2%3").arg(fault.kind, fault.message.isEmpty() ? QString() : QStringLiteral(": ") + fault.message,
                                                        mark ? QStringLiteral("  [") + mark->note + QLatin1Char(']') : QString());
        const QString group = status + where + QLatin1Char('\t') + what;
        if (!row.isEmpty() && lineOf.contains(group)) {
            QString &line = report[lineOf.value(group)];
            const QString rowsEnd = QStringLiteral(": ") + what;
            line.insert(line.size() - rowsEnd.size(), QStringLiteral(", ") + row);
            continue;
        }
        if (!row.isEmpty())
            lineOf.insert(group, report.size());
        report.append(QStringLiteral("%1 %2%3: %4").arg(status, where, row.isEmpty() ? QString() : QStringLiteral(" = ") + row, what));
    }
    for (const Known &mark : known) {
        const bool ours = mark.pattern.startsWith(type + QLatin1Char('.')) || mark.pattern.startsWith(type + QLatin1Char(' '));
        if (!ours || shown.contains(mark.pattern) || (mark.skip && !runKnown) || (internalMark(mark, type) && !internal))
            continue;
        // The teardown stage alone shows only its own marks.
        if (stage.contains(QStringLiteral("--teardown")) && !mark.pattern.contains(QLatin1String(" teardown ")))
            continue;
        ++failed;
        report.append(QStringLiteral("XPASS %1: holds now, drop its line from known_faults.txt  [%2]").arg(mark.pattern, mark.note));
    }
    rusage used {};
    getrusage(RUSAGE_CHILDREN, &used);
    const double processor = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec)
            + double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    std::printf("%s: %d calls, %d known rows skipped, %d restarts, %.1f s (%.1f s of processor time)\n", qPrintable(type),
                calls, skipped, restarts, clock.elapsed() / 1000.0, processor);
    notes.removeDuplicates();
    for (const QString &line : std::as_const(notes))
        std::printf("  %s\n", qPrintable(line));
    for (const QString &line : std::as_const(report))
        std::printf("%s\n", qPrintable(line));
    std::printf("%s\n", failed ? "FAILED" : "PASSED");
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--child") == 0)
            return runChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool runKnown = args.contains(QStringLiteral("--run-known"));
    const bool internal = args.contains(QStringLiteral("--internal"))
            || qEnvironmentVariableIntValue("KYRANE_CONFORMANCE_INTERNAL") != 0;
    QStringList types = args;
    types.removeAll(QStringLiteral("--run-known"));
    types.removeAll(QStringLiteral("--internal"));
    QStringList stage;
    if (types.removeAll(QStringLiteral("--teardown")))
        stage.append(QStringLiteral("--teardown"));
    if (const qsizetype at = types.indexOf(QStringLiteral("--placement")); at >= 0 && at + 1 < types.size()) {
        stage += { QStringLiteral("--placement"), types.at(at + 1) };
        types.remove(at, 2);
    }
    if (types.size() != 1) {
        std::fprintf(stderr, "usage: conformance [--run-known] [--internal] [--teardown] [--placement <way>] <Type>\n"
                             "  --internal, or KYRANE_CONFORMANCE_INTERNAL=1: the hostile rows go to \"_\" members too\n"
                             "  --teardown: only the handlers that remove the component; --placement: one way of placing it\n"
                             "  (direct, ListModel, array)\n");
        return 2;
    }
    return drive(types.first(), runKnown, internal, stage);
}
