#include "codetokenizer.h"

#include "codescanner.h"
#include "outsidedata.h"
#include "tokenarrays.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QStringList>

using namespace CodeScanner;

namespace {

// Lines scanned ahead of the one asked for, so a whole read of a lazy array
// crosses into C++ once per batch rather than once per line.
constexpr int kLazyBatch = 64;

// The script's String(value) of an argument, lists included; a value with no
// safe text (a list that holds itself, a throwing toString) is empty.
QString argumentText(const QJSValue &value)
{
    return OutsideData::textOr(value, QString());
}

// The text of a call: the script's String(code), with null and undefined empty.
QString codeText(const QJSValue &code)
{
    return code.isUndefined() || code.isNull() ? QString() : argumentText(code);
}

// The line breaks of `text`: one line per "\n", a last line after the last one.
QList<QStringView> splitLines(const QString &text)
{
    return QStringView(text).split(QLatin1Char('\n'));
}

} // namespace

// Script values shared by every call of one engine. The token records are
// made through the engine's own object model (qtinternals/tokenarrays.h).
struct CodeTokenizer::Values
{
    QJSEngine *engine;
    // A frozen { type, text }: every token record takes its layout.
    QJSValue tokenShape;
    QJSValue lazyMaker;

    explicit Values(QJSEngine *jsEngine)
        : engine(jsEngine)
    {
    }

    // Lines `from` up to `to` of `lines`, scanned on from `state`, as an array
    // of arrays of token records.
    QJSValue linesValue(Family family, const QList<QStringView> &lines, qsizetype from, qsizetype to,
                        State &state)
    {
        if (tokenShape.isUndefined())
            tokenShape = engine->evaluate(QStringLiteral("Object.freeze({ type: \"\", text: \"\" })"));
        TokenArrays made(engine, tokenShape, KindCount, [](int k) { return QString::fromLatin1(kindName(Kind(k))); },
                         to - from);
        Tokens tokens;
        for (qsizetype l = from; l < to; ++l) {
            const QStringView text = lines.at(l);
            tokens.clear();
            scanLine(family, text, state, tokens);
            made.beginLine(tokens.size());
            for (qsizetype t = 0; t < tokens.size(); ++t) {
                const Token &token = tokens.at(t);
                made.token(t, token.kind, text.sliced(token.from, token.to - token.from));
            }
            made.endLine(l - from, tokens.size());
        }
        return made.result();
    }
};

namespace {

// What a lazy array asks for when a line past those it holds is read.
class LazyLines : public QObject
{
    Q_OBJECT

public:
    LazyLines(const QString &text, Family family, CodeTokenizer::Values *values)
        : m_text(text)
        , m_lines(splitLines(m_text))
        , m_family(family)
        , m_values(values)
    {
    }

    int count() const { return int(m_lines.size()); }

    // The lines from the first not yet scanned up to `upTo` (exclusive) at least.
    Q_INVOKABLE QJSValue next(int upTo)
    {
        const int end = std::min(int(m_lines.size()), std::max(upTo, m_scanned + kLazyBatch));
        if (end <= m_scanned)
            return m_values->engine->newArray();
        QJSValue batch = m_values->linesValue(m_family, m_lines, m_scanned, end, m_state);
        m_scanned = end;
        return batch;
    }

private:
    const QString m_text;
    const QList<QStringView> m_lines;
    const Family m_family;
    CodeTokenizer::Values *m_values;
    State m_state;
    int m_scanned = 0;
};

// A real array whose missing entries are found through its prototype, which
// asks `source` for every line up to the one read (the scan carries state from
// line to line) and stores them in the array.
const char kLazyMaker[] = R"((function(count, source) {
    const lines = []
    lines.length = count
    let scanned = 0
    const proto = new Proxy(Array.prototype, {
        get: function(target, key, receiver) {
            if (receiver === lines && typeof key === "string") {
                const index = Number(key)
                if (index >= scanned && index < count && String(index) === key) {
                    const batch = source.next(index + 1)
                    for (let k = 0; k < batch.length; ++k)
                        lines[scanned + k] = batch[k]
                    scanned += batch.length
                    return lines[index]
                }
            }
            return Reflect.get(target, key, receiver)
        }
    })
    Object.setPrototypeOf(lines, proto)
    return lines
}))";

} // namespace

CodeTokenizer::CodeTokenizer(QJSEngine *engine, QObject *parent)
    : QObject(parent)
    , m_values(std::make_unique<Values>(engine))
{
}

CodeTokenizer::~CodeTokenizer() = default;

CodeTokenizer *CodeTokenizer::create(QQmlEngine *, QJSEngine *engine)
{
    return new CodeTokenizer(engine);
}

QJSValue CodeTokenizer::tokenize(const QJSValue &code, const QJSValue &language)
{
    const QString text = codeText(code);
    const Family family = CodeScanner::familyOf(language.toBool() ? argumentText(language) : QString());
    const QList<QStringView> lines = splitLines(text);
    State state;
    return m_values->linesValue(family, lines, 0, lines.size(), state);
}

QJSValue CodeTokenizer::tokenizeLazily(const QJSValue &code, const QJSValue &language)
{
    const Family family = CodeScanner::familyOf(language.toBool() ? argumentText(language) : QString());
    auto *source = new LazyLines(codeText(code), family, m_values.get());
    QJSEngine *engine = m_values->engine;
    if (m_values->lazyMaker.isUndefined())
        m_values->lazyMaker = engine->evaluate(QString::fromLatin1(kLazyMaker));
    // The array's closure keeps the source; the collector deletes it with the array.
    QJSEngine::setObjectOwnership(source, QJSEngine::JavaScriptOwnership);
    return m_values->lazyMaker.call({ QJSValue(source->count()), engine->newQObject(source) });
}

QString CodeTokenizer::familyOf(const QJSValue &language) const
{
    if (!language.toBool())
        return QString::fromLatin1(familyName(PlainText));
    return QString::fromLatin1(familyName(CodeScanner::familyOf(argumentText(language))));
}

QJSValue CodeTokenizer::parseHighlightLines(const QJSValue &raw, const QJSValue &limit)
{
    const QString text = raw.toBool() ? argumentText(raw) : QString();
    const QList<qint64> lines = CodeScanner::parseHighlightLines(text, limit.isNumber() ? limit.toNumber() : -1);
    QJSValue result = m_values->engine->newArray(uint(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        result.setProperty(quint32(i), QJSValue(double(lines.at(i))));
    return result;
}

#include "codetokenizer.moc"
