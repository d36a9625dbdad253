/*
 * Checks SVG texts against a small set of allowed elements, finds the elements of a pack's "icons"
 * array, percent-encodes text for a URI and orders keys by locale. The SVG check first looks for
 * external patterns in the raw text, then drops comments and walks the tags with a stack of open
 * names, stopping at the first reason to refuse. The array is found by bracket and string
 * positions alone, without building any values. Positions are UTF-16 units, as in script strings,
 * so a script can use them as they are. No call leaves state for the next, so their order is free.
 */
#include "iconpackscan.h"

#include <QCollator>
#include <QJSEngine>
#include <QStringView>
#include <QVarLengthArray>
#include <QtAlgorithms>
#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

namespace {

// The first reason that applies is the whole answer of a scan. Only elementReason is completed at
// run time, with the name of the refused element.
const QString externalReason = QStringLiteral("External references, scripts and XML declarations are not supported.");
const QString xmlReason = QStringLiteral("Invalid SVG XML.");
const QString elementReason = QStringLiteral("Unsupported SVG element: ");
const QString balanceReason = QStringLiteral("Unbalanced SVG elements.");
const QString rootReason = QStringLiteral("One SVG root is required.");
const QString attributeReason = QStringLiteral("Invalid SVG attributes.");
const QString incompleteReason = QStringLiteral("Incomplete SVG.");

// Compared with case, as XML names are: "linearGradient" passes and "lineargradient" is refused. A
// prefixed name such as "svg:g" is refused too, since the prefix is read as part of the name.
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
// The ASCII set of a script's \w. What lies outside it, such as "-" or ":", counts as a word
// boundary in hasExternal().
bool isWord(char16_t c) { return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'; }
// The first character outside this set ends a name. In an attribute such as a.b="1" the name ends
// at the dot, where "=" is then missing, so the attributes are refused.
bool isNameCharacter(char16_t c) { return isWord(c) || c == u':' || c == u'-'; }
// Folds ASCII letters only and leaves any other character alone, so a pattern can be matched by
// ASCII letters and nothing else.
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// `word` (lower case ASCII) at `at`, in any letter case.
bool startsAt(QStringView text, qsizetype at, QStringView word)
{
    // Keeps the loop inside the text when the word would run past its end.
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
        // Most characters begin none of the patterns: passed over at one test.
        switch (c) {
        case u'<':
            if (i + 1 < n && text[i + 1].unicode() == u'?')
                return true;
            if (startsAt(text, i, u"<!doctype") || startsAt(text, i, u"<!entity"))
                return true;
            break;
        case u'@':
            if (startsAt(text, i, u"@import"))
                return true;
            break;
        case u'o': case u'O':
            // The test of the character before keeps "person=" from matching at its "on". At least
            // one word character must follow "on", then optional white space and "=": "onload ="
            // matches, "on=" does not.
            if ((i == 0 || !isWord(text[i - 1].unicode())) && startsAt(text, i, u"on")) {
                qsizetype at = i + 2;
                if (at < n && isWord(text[at].unicode())) {
                    while (at < n && isWord(text[at].unicode()))
                        ++at;
                    at = skipSpace(text, at);
                    if (at < n && text[at].unicode() == u'=')
                        return true;
                }
            }
            break;
        case u'h': case u'H': case u's': case u'S':
            // Only a word character before the name prevents a match, so "xlink:href=" and
            // "data-src=" are refused as well, while "mysrc=" passes this test.
            if ((i == 0 || !isWord(text[i - 1].unicode())) && (startsAt(text, i, u"href") || startsAt(text, i, u"src"))) {
                // Steps over the matched word, four units for "href" and three for "src", to reach
                // the "=" that makes it an attribute.
                const qsizetype at = skipSpace(text, i + (lower(c) == u'h' ? 4 : 3));
                if (at < n && text[at].unicode() == u'=')
                    return true;
            }
            break;
        case u'u': case u'U':
            if (startsAt(text, i, u"url(")) {
                const qsizetype at = skipSpace(text, i + 4);
                // The first character after the white space decides: url( #a) passes, and
                // url('#a') is refused because of its quote. A text that ends right after "url("
                // does not match.
                if (at < n && text[at].unicode() != u'#')
                    return true;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

// QStringView::indexOf() of one character is a general substring search.
qsizetype indexOf(QStringView text, char16_t c, qsizetype from)
{
    const char16_t *units = text.utf16();
    for (qsizetype i = from; i < text.size(); ++i) {
        if (units[i] == c)
            return i;
    }
    return -1;
}

// `word` at or after `from`, found by its first character.
qsizetype find(QStringView text, QStringView word, qsizetype from)
{
    // `word` must not be empty, as its first character drives the search. After a partial match
    // the search goes on one unit later, so overlapping starts are not missed.
    for (qsizetype at = indexOf(text, word[0].unicode(), from); at >= 0; at = indexOf(text, word[0].unicode(), at + 1)) {
        if (text.sliced(at).startsWith(word))
            return at;
    }
    return -1;
}

// Copies the stretches between comments into a new string. Tag views made later point into that
// string, so the caller has to keep it alive while it uses them.
QString withoutComments(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    qsizetype position = 0;
    for (;;) {
        const qsizetype start = find(text, u"<!--", position);
        if (start < 0)
            break;
        // The search starts behind the four units of the opening, so the dashes of "<!-->" cannot
        // serve as the end of the same comment.
        const qsizetype end = find(text, u"-->", start + 4);
        // A comment that never ends stays in the text. Its "<!" starts no tag, which makes the
        // scan refuse the text later.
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
    for (const QChar c : text) {
        if (c == u'<' || c == u'>')
            return true;
    }
    return false;
}


// One tag as views into the scanned text; nothing is copied. `end` is the position just after the
// ">". For <rect x="1"/> the name is rect, selfClosing is true and the attributes are the text
// between the name and the "/", leading space included.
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
    // Stops at either angle bracket. Meeting another "<" before the ">" means that no complete tag
    // starts here.
    while (end < n && text[end].unicode() != u'<' && text[end].unicode() != u'>')
        ++end;
    if (end >= n || text[end].unicode() != u'>')
        return false;
    // `end > index` makes sure that the "/" lies behind the name. The slash is then left out of
    // the attributes, where readAttributes() would take it for a broken name.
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
        // The text begins right after the tag name or the last closing quote, so no white space
        // here means that two parts touch: x="1"y="2" is refused.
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
        // The value ends at the next quote of the kind that opened it, so the other kind may stand
        // inside: "it's" is one value.
        const qsizetype close = indexOf(text, text[cursor].unicode(), cursor + 1);
        if (close < 0)
            return false;
        // The length test keeps longer names that begin with "viewbox" from matching. The name is
        // accepted in any letter case, unlike element names.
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

// Whether every surrogate of `text` stands in a pair.
bool isWholeText(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (!QChar::isSurrogate(c))
            continue;
        if (!QChar::isHighSurrogate(c) || i + 1 >= n || !QChar::isLowSurrogate(text[i + 1].unicode()))
            return false;
        // Steps over the low half of a checked pair; visited by itself it would look like a lone
        // surrogate.
        ++i;
    }
    return true;
}

} // namespace

// Returns the first reason for refusal, or an empty text when the SVG is accepted. `viewBox` must
// not be null, and it stays a null string when no svg element gave one. A refusal can come after
// it was filled: a lone <svg viewBox="0 0 1 1"> fills it and is then refused as incomplete.
QString IconPackScan::scan(const QString &svg, QString *viewBox)
{
    *viewBox = QString();
    // Runs on the text with its comments still in place, so a pattern inside a comment also
    // refuses the SVG.
    if (hasExternal(svg))
        return externalReason;
    // Half of a surrogate pair is no XML text, and no source could be encoded of it.
    if (!isWholeText(svg))
        return xmlReason;
    const QString uncommented = withoutComments(svg);
    // `text`, the tag names and the open stack are all views into `uncommented`, which has to stay
    // unchanged until the scan ends.
    const QStringView text = trimmed(uncommented);
    QVarLengthArray<QStringView, 32> open;
    int roots = 0;
    // The end of the last tag that was read. It moves only with a complete tag, so whatever was
    // passed over since then is still checked.
    qsizetype previousEnd = 0;
    qsizetype position = indexOf(text, u'<', 0);
    Tag tag;
    while (position >= 0) {
        if (!readTag(text, position, &tag)) {
            // This "<" is not forgotten. It lies in the stretch before the next tag, where
            // hasAngle() refuses it, or, when no tag follows, in the rest that must be blank at
            // the end. In <svg>1 < 2</svg> the stretch "1 < 2" gives xmlReason.
            position = indexOf(text, u'<', position + 1);
            continue;
        }
        const QStringView between = text.mid(previousEnd, position - previousEnd);
        // Text may stand inside an open element, as in <title>a</title>, but outside the root only
        // white space may.
        if (hasAngle(between) || (open.isEmpty() && !isBlank(between)))
            return xmlReason;
        if (!isElement(tag.name))
            return elementReason + tag.name.toString();
        if (tag.closing) {
            // A closing tag has to match the innermost open element. In <svg><g></svg> the last
            // open name is g, so svg does not close it. Attributes or a trailing slash in a
            // closing tag are refused with the same reason.
            if (!isBlank(tag.attributes) || tag.selfClosing || open.isEmpty() || open.last() != tag.name)
                return balanceReason;
            open.removeLast();
        } else {
            // With nothing open this tag is a root: it has to be the first one and an svg. An svg
            // nested in an open element passes by this test and does not count as a root.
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
        position = indexOf(text, u'<', previousEnd);
    }
    // Catches what the loop cannot see: no tag at all, elements still open as in <svg><g></g>, and
    // text or a stray bracket after the last tag.
    if (roots != 1 || !open.isEmpty() || !isBlank(text.mid(previousEnd)))
        return incompleteReason;
    return QString();
}

// Gives a script the reason and the view box as one object. Both are set even on refusal, so
// `reason` decides and an empty one means accepted. Without an engine that owns this object the
// result is undefined.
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

// JSON allows just these four as white space, fewer than isSpace(), so the two must not be
// exchanged.
bool isJsonSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

qsizetype skipJsonSpace(QStringView text, qsizetype at)
{
    while (at < text.size() && isJsonSpace(text[at]))
        ++at;
    return at;
}

// The end of the string that starts at `at` (its opening quote), or -1. The
// artwork is most of a pack's text: it is passed over eight units at a time.
qsizetype stringEnd(QStringView text, qsizetype at)
{
    const char16_t *units = text.utf16();
    const qsizetype n = text.size();
    ++at;
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi16(u'"');
    const __m128i backslash = _mm_set1_epi16(u'\\');
#endif
    while (at < n) {
#ifdef __SSE2__
        // Compares eight units, 16 bytes, at once. The load may start at any unit, so no alignment
        // is needed, and fewer than eight remaining units are left to the single steps below.
        while (at + 8 <= n) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + at));
            const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, quote),
                                                            _mm_cmpeq_epi16(chunk, backslash)));
            if (hits != 0) {
                // The mask has one bit per byte, so two per unit. A hit in unit 3 sets bits 6 and
                // 7; six trailing zeros halved give 3.
                at += qCountTrailingZeroBits(uint(hits)) / 2;
                break;
            }
            at += 8;
        }
        // The blocks can end exactly at the end of the text, where the read below would go past
        // it.
        if (at >= n)
            break;
#endif
        const char16_t c = units[at];
        if (c == u'\\')
            at += 2;
        else if (c == u'"')
            return at + 1;
        else
            ++at;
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
        const char16_t *units = text.utf16();
        int depth = 0;
        while (at < text.size()) {
            const char16_t c = units[at];
            // Strings are passed over whole, so brackets inside them do not count: in ["]"] the
            // first "]" leaves the depth at 1.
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
    // An empty word means that the value is missing, as in {"a":,}.
    return at > start ? at : -1;
}

} // namespace

// Walks the members of the outer object and records where each element of "icons" starts and ends.
// For {"a":1,"icons":[{},{}]} the array spans 15 to 22, `bounds` is 16, 18, 19, 21 and `head` is
// {"a":1,"icons":[]}. Null means that the text was not split, be it malformed or of a shape this
// walk leaves to others.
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
    // Two entries for each element, its start and the position after its end, in array order.
    // Element i is at 2i and 2i + 1.
    QList<qsizetype> bounds;
    while (at < view.size() && view[at] != u'}') {
        if (view[at] != u'"')
            return none;
        const qsizetype keyEnd = stringEnd(view, at);
        if (keyEnd < 0)
            return none;
        const QStringView name = view.sliced(at, keyEnd - at);
        // A name spelled with escapes may be "icons" too: the whole text decides.
        if (name.contains(u'\\'))
            return none;
        // The slice includes the quotes, so they belong to the comparison.
        const bool isIcons = name == u"\"icons\"";
        at = skipJsonSpace(view, keyEnd);
        if (at >= view.size() || view[at] != u':')
            return none;
        at = skipJsonSpace(view, at + 1);
        qsizetype end;
        if (isIcons) {
            // A second "icons" or one that is no array: the whole text decides.
            if (arrayStart >= 0 || at >= view.size() || view[at] != u'[')
                return none;
            arrayStart = at;
            // One pass over the elements, each followed by "," or the closing "]"
            // (so no trailing comma).
            qsizetype item = skipJsonSpace(view, at + 1);
            // An empty array is complete here and adds no bounds. The loop below expects an
            // element first and would return null for it.
            if (item < view.size() && view[item] == u']') {
                end = item + 1;
            } else {
                for (;;) {
                    const qsizetype itemEnd = valueEnd(view, item);
                    if (itemEnd < 0)
                        return none;
                    bounds.append(item);
                    bounds.append(itemEnd);
                    item = skipJsonSpace(view, itemEnd);
                    if (item >= view.size())
                        return none;
                    if (view[item] == u']') {
                        end = item + 1;
                        break;
                    }
                    if (view[item] != u',')
                        return none;
                    item = skipJsonSpace(view, item + 1);
                }
            }
            arrayEnd = end;
        } else {
            end = valueEnd(view, at);
            if (end < 0)
                return none;
        }
        at = skipJsonSpace(view, end);
        if (at < view.size() && view[at] == u',')
            at = skipJsonSpace(view, at + 1);
        else if (at >= view.size() || view[at] != u'}')
            return none;
    }
    // The walk must have met "icons" and stopped at the closing brace of the object, with nothing
    // but white space after it.
    if (arrayStart < 0 || at >= view.size() || skipJsonSpace(view, at + 1) != view.size())
        return none;
    // Numbers, not texts: 2,000 texts made at once would hold one turn long.
    QJSValue list = engine->newArray(uint(bounds.size()));
    // QJSValue has no 64-bit integer, and a double holds whole numbers exactly up to 2^53, far
    // beyond any text position.
    for (qsizetype i = 0; i < bounds.size(); ++i)
        list.setProperty(quint32(i), double(bounds.at(i)));
    QJSValue result = engine->newObject();
    // The array is replaced by an empty one, so the head still has its "icons" member but can be
    // parsed without the artwork.
    result.setProperty(QStringLiteral("head"),
                       view.first(arrayStart).toString() + QStringLiteral("[]") + view.sliced(arrayEnd).toString());
    result.setProperty(QStringLiteral("bounds"), list);
    return result;
}

namespace {

// The characters encodeURIComponent() leaves as they are.
constexpr bool isKept(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_' || c == u'.' || c == u'!' || c == u'~' || c == u'*' || c == u'\'' || c == u'(' || c == u')';
}

// The answers of isKept() for ASCII, worked out at compile time so that encoding makes one lookup
// per character. The index must be below 128; both loops of encoded() test that first.
struct KeptTable
{
    bool kept[128] = {};
    constexpr KeptTable()
    {
        for (char16_t c = 0; c < 128; ++c)
            kept[c] = isKept(c);
    }
};
constexpr KeptTable keptTable;

} // namespace

// Encodes as encodeURIComponent() does, in two passes: the first measures and checks, the second
// writes. A lone surrogate, for which the script function throws, gives a null string.
QString IconPackScan::encoded(const QString &text) const
{
    // Counted first, so the result is allocated once.
    const qsizetype n = text.size();
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype length = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = units[i];
        // Each UTF-8 byte becomes three units, "%" and two digits: two bytes give 6, three give 9,
        // and the four bytes of a surrogate pair give 12.
        if (c < 0x80) {
            length += keptTable.kept[c] ? 1 : 3;
        } else if (c < 0x800) {
            length += 6;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= n || !QChar::isLowSurrogate(units[i + 1]))
                return QString();
            length += 12;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return QString();
        } else {
            length += 9;
        }
    }
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    // The memory is not cleared, so the second loop has to write exactly `length` units. Both
    // loops must therefore sort characters into the same classes; a change to one needs the same
    // change in the other.
    QString result(length, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = units[i];
        if (c < 0x80 && keptTable.kept[c]) {
            *out++ = c;
            continue;
        }
        // The UTF-8 bytes of the unit, or of the pair it begins.
        uchar bytes[4];
        int count;
        if (c < 0x80) {
            bytes[0] = uchar(c);
            count = 1;
        } else if (c < 0x800) {
            // For é, U+00E9, the upper bits give 0xC3 and the lower six give 0xA9, written as
            // %C3%A9.
            bytes[0] = uchar(0xc0 | (c >> 6));
            bytes[1] = uchar(0x80 | (c & 0x3f));
            count = 2;
        } else if (QChar::isHighSurrogate(c)) {
            // The first loop has shown that a low half follows, so it is read without a test, and
            // the increment keeps it from being encoded again.
            const char32_t point = QChar::surrogateToUcs4(c, units[++i]);
            bytes[0] = uchar(0xf0 | (point >> 18));
            bytes[1] = uchar(0x80 | ((point >> 12) & 0x3f));
            bytes[2] = uchar(0x80 | ((point >> 6) & 0x3f));
            bytes[3] = uchar(0x80 | (point & 0x3f));
            count = 4;
        } else {
            bytes[0] = uchar(0xe0 | (c >> 12));
            bytes[1] = uchar(0x80 | ((c >> 6) & 0x3f));
            bytes[2] = uchar(0x80 | (c & 0x3f));
            count = 3;
        }
        for (int b = 0; b < count; ++b) {
            out[0] = u'%';
            out[1] = hex[bytes[b] >> 4];
            out[2] = hex[bytes[b] & 0xf];
            out += 3;
        }
    }
    return result;
}
// Returns positions in `keys`, not the keys: for b, a, c the result is 1, 0, 2. Without an engine
// that owns this object it is null.
QJSValue IconPackScan::localeOrder(const QStringList &keys) const
{
    QJSEngine *engine = qjsEngine(this);
    if (!engine)
        return QJSValue(QJSValue::NullValue);
    // The same collation as the script's localeCompare.
    const QCollator collator;
    // A sort key holds the collation work for one text, so each text is prepared once and not
    // again in every comparison of the sort.
    std::vector<QCollatorSortKey> sortKeys;
    sortKeys.reserve(size_t(keys.size()));
    for (const QString &key : keys)
        sortKeys.push_back(collator.sortKey(key));
    std::vector<quint32> order(sortKeys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = quint32(i);
    // Sorts the positions and leaves `sortKeys` in place, since the comparison looks keys up by
    // position. Being stable, it keeps keys that collate as equal in the order they were given.
    std::stable_sort(order.begin(), order.end(),
                     [&](quint32 a, quint32 b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
    QJSValue list = engine->newArray(uint(order.size()));
    for (size_t i = 0; i < order.size(); ++i)
        list.setProperty(quint32(i), order[i]);
    return list;
}
