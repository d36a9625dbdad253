#include "iconpackscan.h"

#include <QJSEngine>
#include <QStringView>
#include <QVarLengthArray>

namespace {

const QString externalReason = QStringLiteral("External references, scripts and XML declarations are not supported.");
const QString xmlReason = QStringLiteral("Invalid SVG XML.");
const QString elementReason = QStringLiteral("Unsupported SVG element: ");
const QString balanceReason = QStringLiteral("Unbalanced SVG elements.");
const QString rootReason = QStringLiteral("One SVG root is required.");
const QString attributeReason = QStringLiteral("Invalid SVG attributes.");
const QString incompleteReason = QStringLiteral("Incomplete SVG.");

const char16_t *const elements[] = {
    u"svg", u"g", u"defs", u"path", u"rect", u"circle", u"ellipse", u"line", u"polyline", u"polygon",
    u"linearGradient", u"radialGradient", u"stop", u"clipPath", u"mask", u"title", u"desc"
};

// White space as a script's \s and trim() know it.
bool isSpace(char16_t c)
{
    switch (c) {
    case 0x09: case 0x0a: case 0x0b: case 0x0c: case 0x0d: case 0x20: case 0xa0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202f: case 0x205f: case 0x3000: case 0xfeff:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200a;
    }
}

bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isWord(char16_t c) { return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'; }
bool isNameCharacter(char16_t c) { return isWord(c) || c == u':' || c == u'-'; }
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// `word` (lower case ASCII) at `at`, in any letter case.
bool startsAt(QStringView text, qsizetype at, QStringView word)
{
    if (at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (lower(text[at + i].unicode()) != word[i].unicode())
            return false;
    }
    return true;
}

qsizetype skipSpace(QStringView text, qsizetype at)
{
    while (at < text.size() && isSpace(text[at].unicode()))
        ++at;
    return at;
}

// The script's patterns over the raw text: <!DOCTYPE, <!ENTITY, <?, on…= and
// href= or src= at a word's start, @import, and url( of anything but a local #id.
bool hasExternal(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        const bool wordStart = i == 0 || !isWord(text[i - 1].unicode());
        if (c == u'<') {
            if (i + 1 < n && text[i + 1].unicode() == u'?')
                return true;
            if (startsAt(text, i, u"<!doctype") || startsAt(text, i, u"<!entity"))
                return true;
        } else if (c == u'@') {
            if (startsAt(text, i, u"@import"))
                return true;
        } else if (wordStart && (c == u'o' || c == u'O') && startsAt(text, i, u"on")) {
            qsizetype at = i + 2;
            if (at < n && isWord(text[at].unicode())) {
                while (at < n && isWord(text[at].unicode()))
                    ++at;
                at = skipSpace(text, at);
                if (at < n && text[at].unicode() == u'=')
                    return true;
            }
        } else if (wordStart && (startsAt(text, i, u"href") || startsAt(text, i, u"src"))) {
            const qsizetype at = skipSpace(text, i + (lower(c) == u'h' ? 4 : 3));
            if (at < n && text[at].unicode() == u'=')
                return true;
        }
        if ((c == u'u' || c == u'U') && startsAt(text, i, u"url(")) {
            const qsizetype at = skipSpace(text, i + 4);
            if (at < n && text[at].unicode() != u'#')
                return true;
        }
    }
    return false;
}

QString withoutComments(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    qsizetype position = 0;
    for (;;) {
        const qsizetype start = text.indexOf(u"<!--", position);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(u"-->", start + 4);
        if (end < 0)
            break;
        kept.append(text.mid(position, start - position));
        position = end + 3;
    }
    kept.append(text.mid(position));
    return kept;
}

bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!isSpace(c.unicode()))
            return false;
    }
    return true;
}

bool hasAngle(QStringView text)
{
    return text.contains(u'<') || text.contains(u'>');
}

struct Tag
{
    QStringView name;
    bool closing = false;
    bool selfClosing = false;
    QStringView attributes;
    qsizetype end = 0;
};

// The tag whose "<" is at `start`, or false when none starts there.
bool readTag(QStringView text, qsizetype start, Tag *tag)
{
    const qsizetype n = text.size();
    qsizetype index = skipSpace(text, start + 1);
    tag->closing = false;
    if (index < n && text[index].unicode() == u'/') {
        tag->closing = true;
        index = skipSpace(text, index + 1);
    }
    if (index >= n || !isLetter(text[index].unicode()))
        return false;
    const qsizetype nameStart = index;
    while (index < n && isNameCharacter(text[index].unicode()))
        ++index;
    qsizetype end = index;
    while (end < n && text[end].unicode() != u'<' && text[end].unicode() != u'>')
        ++end;
    if (end >= n || text[end].unicode() != u'>')
        return false;
    tag->selfClosing = end > index && text[end - 1].unicode() == u'/';
    tag->name = text.mid(nameStart, index - nameStart);
    tag->attributes = text.mid(index, (tag->selfClosing ? end - 1 : end) - index);
    tag->end = end + 1;
    return true;
}

// Attributes separated by white space, each name="value" or name='value';
// false when anything else is left over. The first viewBox goes to `viewBox`
// when it is asked for and still null.
bool readAttributes(QStringView text, QString *viewBox)
{
    const qsizetype n = text.size();
    qsizetype index = 0;
    while (index < n) {
        const qsizetype nameStart = skipSpace(text, index);
        if (nameStart == n)
            break;
        if (nameStart == index)
            return false;
        qsizetype nameEnd = nameStart;
        while (nameEnd < n && isNameCharacter(text[nameEnd].unicode()))
            ++nameEnd;
        if (nameEnd == nameStart)
            return false;
        qsizetype cursor = skipSpace(text, nameEnd);
        if (cursor >= n || text[cursor].unicode() != u'=')
            return false;
        cursor = skipSpace(text, cursor + 1);
        if (cursor >= n || (text[cursor].unicode() != u'"' && text[cursor].unicode() != u'\''))
            return false;
        const qsizetype close = text.indexOf(text[cursor].unicode(), cursor + 1);
        if (close < 0)
            return false;
        if (viewBox && viewBox->isNull() && nameEnd - nameStart == 7 && startsAt(text, nameStart, u"viewbox"))
            *viewBox = text.mid(cursor + 1, close - cursor - 1).toString();
        index = close + 1;
    }
    return true;
}

bool isElement(QStringView name)
{
    for (const char16_t *element : elements) {
        if (name == QStringView(element))
            return true;
    }
    return false;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin].unicode()))
        ++begin;
    while (end > begin && isSpace(text[end - 1].unicode()))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString IconPackScan::scan(const QString &svg, QString *viewBox)
{
    *viewBox = QString();
    if (hasExternal(svg))
        return externalReason;
    const QString uncommented = withoutComments(svg);
    const QStringView text = trimmed(uncommented);
    QVarLengthArray<QStringView, 32> open;
    int roots = 0;
    qsizetype previousEnd = 0;
    qsizetype position = text.indexOf(u'<');
    Tag tag;
    while (position >= 0) {
        if (!readTag(text, position, &tag)) {
            position = text.indexOf(u'<', position + 1);
            continue;
        }
        const QStringView between = text.mid(previousEnd, position - previousEnd);
        if (hasAngle(between) || (open.isEmpty() && !isBlank(between)))
            return xmlReason;
        if (!isElement(tag.name))
            return elementReason + tag.name.toString();
        if (tag.closing) {
            if (!isBlank(tag.attributes) || tag.selfClosing || open.isEmpty() || open.last() != tag.name)
                return balanceReason;
            open.removeLast();
        } else {
            if (open.isEmpty()) {
                if (tag.name != u"svg" || roots > 0)
                    return rootReason;
                ++roots;
            }
            const bool wantsViewBox = viewBox->isNull() && tag.name == u"svg";
            if (!readAttributes(tag.attributes, wantsViewBox ? viewBox : nullptr))
                return attributeReason;
            // An svg element without one leaves the next svg element to give it.
            if (!tag.selfClosing)
                open.append(tag.name);
        }
        previousEnd = tag.end;
        position = text.indexOf(u'<', previousEnd);
    }
    if (roots != 1 || !open.isEmpty() || !isBlank(text.mid(previousEnd)))
        return incompleteReason;
    return QString();
}

QJSValue IconPackScan::scan(const QString &svg) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue();
    QString viewBox;
    const QString reason = scan(svg, &viewBox);
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("reason"), reason);
    result.setProperty(QStringLiteral("viewBox"), viewBox.isNull() ? QJSValue(QJSValue::NullValue) : QJSValue(viewBox));
    return result;
}

namespace {

bool isJsonSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

qsizetype skipJsonSpace(QStringView text, qsizetype at)
{
    while (at < text.size() && isJsonSpace(text[at]))
        ++at;
    return at;
}

// The end of the string that starts at `at` (its opening quote), or -1.
qsizetype stringEnd(QStringView text, qsizetype at)
{
    for (++at; at < text.size(); ++at) {
        if (text[at] == u'\\')
            ++at;
        else if (text[at] == u'"')
            return at + 1;
    }
    return -1;
}

// The end of the value that starts at `at`: a string, an object or array with
// everything in it, or a bare word or number up to the next separator; -1 for none.
qsizetype valueEnd(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return -1;
    if (text[at] == u'"')
        return stringEnd(text, at);
    if (text[at] == u'{' || text[at] == u'[') {
        int depth = 0;
        while (at < text.size()) {
            const char16_t c = text[at].unicode();
            if (c == u'"') {
                at = stringEnd(text, at);
                if (at < 0)
                    return -1;
                continue;
            }
            if (c == u'{' || c == u'[')
                ++depth;
            else if ((c == u'}' || c == u']') && --depth == 0)
                return at + 1;
            ++at;
        }
        return -1;
    }
    const qsizetype start = at;
    while (at < text.size() && !isJsonSpace(text[at]) && text[at] != u',' && text[at] != u'}' && text[at] != u']')
        ++at;
    return at > start ? at : -1;
}

} // namespace

QJSValue IconPackScan::split(const QString &text) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::NullValue);
    const QStringView view(text);
    const QJSValue none(QJSValue::NullValue);
    qsizetype at = skipJsonSpace(view, 0);
    if (at >= view.size() || view[at] != u'{')
        return none;
    at = skipJsonSpace(view, at + 1);
    qsizetype arrayStart = -1;
    qsizetype arrayEnd = -1;
    QList<QStringView> icons;
    while (at < view.size() && view[at] != u'}') {
        if (view[at] != u'"')
            return none;
        const qsizetype keyEnd = stringEnd(view, at);
        if (keyEnd < 0)
            return none;
        const bool isIcons = view.sliced(at, keyEnd - at) == u"\"icons\"";
        at = skipJsonSpace(view, keyEnd);
        if (at >= view.size() || view[at] != u':')
            return none;
        at = skipJsonSpace(view, at + 1);
        const qsizetype end = valueEnd(view, at);
        if (end < 0)
            return none;
        if (isIcons) {
            // A second "icons" or one that is no array: the whole text decides.
            if (arrayStart >= 0 || view[at] != u'[')
                return none;
            arrayStart = at;
            arrayEnd = end;
            qsizetype item = skipJsonSpace(view, at + 1);
            while (item < end - 1) {
                const qsizetype itemEnd = valueEnd(view, item);
                if (itemEnd < 0 || itemEnd > end - 1)
                    return none;
                icons.append(view.sliced(item, itemEnd - item));
                item = skipJsonSpace(view, itemEnd);
                if (item < end - 1) {
                    if (view[item] != u',')
                        return none;
                    item = skipJsonSpace(view, item + 1);
                }
            }
        }
        at = skipJsonSpace(view, end);
        if (at < view.size() && view[at] == u',')
            at = skipJsonSpace(view, at + 1);
        else if (at >= view.size() || view[at] != u'}')
            return none;
    }
    if (arrayStart < 0 || at >= view.size() || skipJsonSpace(view, at + 1) != view.size())
        return none;
    QJSValue list = engine->newArray(uint(icons.size()));
    for (qsizetype i = 0; i < icons.size(); ++i)
        list.setProperty(quint32(i), icons.at(i).toString());
    QJSValue result = engine->newObject();
    result.setProperty(QStringLiteral("head"),
                       view.first(arrayStart).toString() + QStringLiteral("[]") + view.sliced(arrayEnd).toString());
    result.setProperty(QStringLiteral("icons"), list);
    return result;
}
