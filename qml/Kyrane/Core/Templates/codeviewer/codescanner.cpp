/*
 * Splits source text, one line at a time, into tokens that together cover the line, and each token
 * is a range of code-unit offsets with a kind. scanLine picks a scanner by language family, and
 * the scanners append to the caller's list through push. What outlives a line break, such as an
 * open comment, tag or CSS block, travels in the State argument, so lines have to be scanned in
 * order with the same State. Separately, language aliases are mapped to families, and a text such
 * as "2-4,7" becomes a sorted list of line numbers.
 */
#include "codescanner.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace CodeScanner {

namespace {

// Indexed by the Kind value in kindName, so the order here must follow the enum.
const char *const kKindNames[KindCount] = { "plain", "keyword", "type", "function", "property", "identifier",
                                            "variable", "string", "number", "comment", "operator",
                                            "punctuation", "tag", "attribute" };

// Indexed by the Family value in familyName, so a new family needs its name at the matching place.
const char *const kFamilyNames[] = { "clike", "python", "bash", "sql", "json", "yaml", "html", "css", "markdown",
                                     "plaintext" };

// Words splits these lists at spaces. A repeated word does no harm because the first entry stays:
// `var` is listed here and among the types, and counts as a keyword.
const char kClikeKeywords[] = "abstract as async await break case catch class const continue debugger default delete do else enum export extends extern final finally for from fun func function get goto if implements import in instanceof interface internal is let match mod module mut namespace native new of operator override package private protected public pub readonly ref return sealed set signal static struct super switch this throw throws trait try type typeof typedef unsafe use using var virtual void volatile where while with yield property alias required readonly component pragma on";
const char kClikeTypes[] = "any bool boolean byte char double float int integer long number object short string unit void String Number Boolean Array Object Map Set Promise Date Error RegExp Math JSON Item Rectangle Text Column Row QtObject Component Repeater Loader var real url color";
const char kPythonKeywords[] = "and as assert async await break class continue def del elif else except finally for from global if import in is lambda nonlocal not or pass raise return try while with yield True False None self begin end do then module rescue ensure elsif unless until next redo retry undef alias defined? yield";
const char kPythonTypes[] = "int float str list dict set tuple bool bytes object Exception";
const char kBashKeywords[] = "if then else elif fi for while until do done case esac in function select return exit export local readonly declare echo cd ls set unset source shift break continue true false";
const char kSqlKeywords[] = "select from where insert into values update set delete create table drop alter add primary key foreign references index view join inner left right outer full on as and or not null is in between like order by group having limit offset union all distinct case when then else end exists count sum avg min max";
const char kSqlTypes[] = "INT INTEGER VARCHAR TEXT DATE TIMESTAMP BOOLEAN DECIMAL FLOAT int integer varchar text date timestamp boolean decimal float";
// Joined to the keywords of the C-like, Python, JSON and YAML families, so `true` is coloured as a
// keyword there.
const char kLiterals[] = "true false null undefined None nil NaN Infinity";

// Ranges with no line count to bound them stop here, so a typo such as
// "1-999999999" cannot stall the GUI thread.
constexpr qint64 kDefaultRangeLimit = 100000;

// Character classes of ASCII code units.
enum : quint16 {
    Digit = 1,          // [0-9]
    IdentStart = 2,     // [A-Za-z_$@]
    Ident = 4,          // [A-Za-z0-9_$]
    NumberChar = 8,     // [0-9A-Fa-fxX._]: a sign never belongs to a number
    PunctuationChar = 16, // [()\[\]{},;.]
    OperatorChar = 32,  // [+\-*\/%=<>!&|^~?:]
    Quote = 64,         // " ' `
    Space = 128,        // ASCII part of \s
    Name = 256,         // [A-Za-z0-9_:.-], markup names
    Alpha = 512,        // [A-Za-z]
    // What can begin a token other than plain text; a plain run in scanCodeLine stops in front of
    // it.
    StartsCode = IdentStart | Digit | PunctuationChar | OperatorChar | Quote
};

// Built at compile time. Flags are or-ed in, so one character can be in several classes: `.` ends
// up as NumberChar, PunctuationChar and Name, and the scanner's order of tests decides which one
// counts.
constexpr std::array<quint16, 128> makeClasses()
{
    std::array<quint16, 128> table{};
    auto mark = [&table](const char *chars, quint16 flag) {
        for (; *chars; ++chars)
            table[static_cast<unsigned char>(*chars)] |= flag;
    };
    mark("0123456789", Digit | Ident | NumberChar | Name);
    mark("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", IdentStart | Ident | Name | Alpha);
    mark("_$", IdentStart | Ident);
    mark("@", IdentStart);
    mark("ABCDEFabcdefxX._", NumberChar);
    mark("()[]{},;.", PunctuationChar);
    mark("+-*/%=<>!&|^~?:", OperatorChar);
    mark("\"'`", Quote);
    mark("\t\n\v\f\r ", Space);
    mark("_:.-", Name);
    return table;
}

constexpr std::array<quint16, 128> kClasses = makeClasses();

// The code unit at `i`, or -1 past either end (where the script's charCodeAt gave NaN).
inline int at(QStringView s, qsizetype i)
{
    return i >= 0 && i < s.size() ? s[i].unicode() : -1;
}

// Code units from 128 up, and the -1 that at() gives outside the line, have no class. Callers can
// therefore test the character after the last one without a bounds check.
inline quint16 classOf(int c)
{
    return c >= 0 && c < 128 ? kClasses[c] : 0;
}

// `flag` may combine classes, as in Alpha | Digit; being in one of them is enough.
inline bool has(int c, quint16 flag)
{
    return (classOf(c) & flag) != 0;
}

// The characters that the script's `\s` matches.
bool isSpace(int c)
{
    // The -1 of at() also takes this branch and is no space.
    if (c < 128)
        return has(c, Space);
    return c == 160 || c == 5760 || (c >= 8192 && c <= 8202) || c == 8232 || c == 8233 || c == 8239 || c == 8287
        || c == 12288 || c == 65279;
}

// Gives `from` back when the character there is not in the class, so an empty run is a normal
// result.
qsizetype runEnd(QStringView s, qsizetype from, quint16 flag)
{
    qsizetype j = from;
    while (j < s.size() && has(s[j].unicode(), flag))
        ++j;
    return j;
}

qsizetype skipSpace(QStringView s, qsizetype from)
{
    qsizetype i = from;
    while (i < s.size() && isSpace(s[i].unicode()))
        ++i;
    return i;
}

// An empty `what` does not match, which lets a family without a comment form pass its empty
// string. The length test must come before sliced(), whose range has to lie inside the view.
inline bool startsAt(QStringView s, qsizetype i, QStringView what)
{
    return !what.isEmpty() && i + what.size() <= s.size() && s.sliced(i, what.size()) == what;
}

// Runs of plain text, operators and punctuation merge into one token.
void push(Tokens &out, Kind kind, qsizetype from, qsizetype to)
{
    // Callers may pass an empty range, for instance the plain text between two adjacent Markdown
    // matches; it leaves no token.
    if (to <= from)
        return;
    // Scanners that step one character at a time rely on this: three spaces pushed as 4-5, 5-6 and
    // 6-7 become one token 4-7. Other kinds stay apart even when they touch, so two adjacent
    // strings remain two tokens.
    if (!out.isEmpty() && (kind == Plain || kind == Operator || kind == Punctuation)) {
        Token &last = out.last();
        if (last.kind == kind && last.to == from) {
            last.to = to;
            return;
        }
    }
    out.append({ from, to, kind });
}

struct Words
{
    // Views into `text`, which lives as long as the table.
    QString text;
    // Keyed by views so that a slice of the scanned line can be looked up without making a QString
    // of it.
    QHash<QStringView, Kind> classes;

    // Goes over the joined text twice, first the keyword part, then the rest. With "if do" and
    // "int" the text is "if do int": the first part is 0-5, the second " int", whose leading space
    // yields an empty piece that the split skips.
    Words(const QString &keywords, const QString &types)
        : text(keywords + QLatin1Char(' ') + types)
    {
        const QStringView all(text);
        qsizetype from = 0;
        for (int part = 0; part < 2; ++part) {
            const qsizetype end = part == 0 ? keywords.size() : all.size();
            for (QStringView word : all.sliced(from, end - from).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // A keyword wins over a type.
                if (!classes.contains(word))
                    classes.insert(word, part == 0 ? Keyword : Type);
            }
            from = end;
        }
    }

    // Plain stands for "in neither list"; classifyWord then goes on to judge the word by its shape
    // and what follows it.
    Kind classOf(QStringView word) const { return classes.value(word, Plain); }
};

struct CodeFamily
{
    Words words;
    QString lineComment;
    QString blockOpen;
    QString blockClose;
    // First code units of the two comment openers, or -1 where there is none, which no code unit
    // equals. Comparing them first spares a string comparison at most positions.
    int lineFirst;
    int blockFirst;

    CodeFamily(const QString &keywords, const QString &types, const QString &line, const QString &open,
               const QString &close)
        : words(keywords, types)
        , lineComment(line)
        , blockOpen(open)
        , blockClose(close)
        , lineFirst(line.isEmpty() ? -1 : line.at(0).unicode())
        , blockFirst(open.isEmpty() ? -1 : open.at(0).unicode())
    {
    }

    // Tells whether a comment opens at `i`, where `c` must be the code unit at that index. Used to
    // cut an operator run short.
    bool opensComment(QStringView s, qsizetype i, int c) const
    {
        return (c == blockFirst && startsAt(s, i, blockOpen)) || (c == lineFirst && startsAt(s, i, lineComment));
    }
};

// The first call builds every family here, whichever one is asked for, and they are kept until the
// program ends, so the reference may be held. Families with a scanner of their own do not come
// here from scanLine.
const CodeFamily &codeFamily(Family family)
{
    static const QString literals = QString::fromLatin1(kLiterals);
    static const CodeFamily clike(QString::fromLatin1(kClikeKeywords) + QLatin1Char(' ') + literals,
                                  QString::fromLatin1(kClikeTypes), QStringLiteral("//"), QStringLiteral("/*"),
                                  QStringLiteral("*/"));
    static const CodeFamily python(QString::fromLatin1(kPythonKeywords) + QLatin1Char(' ') + literals,
                                   QString::fromLatin1(kPythonTypes), QStringLiteral("#"), QString(), QString());
    static const CodeFamily bash(QString::fromLatin1(kBashKeywords), QString(), QStringLiteral("#"), QString(),
                                 QString());
    // Lookups are case-sensitive, so the keywords are entered in lower and upper case. `select`
    // and `SELECT` match, while `Select` misses the table and is taken for a type because of its
    // capital.
    static const CodeFamily sql(QString::fromLatin1(kSqlKeywords) + QLatin1Char(' ')
                                    + QString::fromLatin1(kSqlKeywords).toUpper(),
                                QString::fromLatin1(kSqlTypes), QStringLiteral("--"), QStringLiteral("/*"),
                                QStringLiteral("*/"));
    static const CodeFamily json(literals, QString(), QString(), QString(), QString());
    static const CodeFamily yaml(literals + QStringLiteral(" yes no on off"), QString(), QStringLiteral("#"),
                                 QString(), QString());
    switch (family) {
    case Python: return python;
    case Bash: return bash;
    case Sql: return sql;
    case Json: return json;
    case Yaml: return yaml;
    default: return clike;
    }
}

// A capital followed by at least one more ASCII letter or digit, and nothing else: `Vec2` and
// `MAX` pass, `T` and `MAX_SIZE` do not.
bool isTypeName(QStringView word)
{
    if (word.size() < 2)
        return false;
    const int first = word[0].unicode();
    if (first < 'A' || first > 'Z')
        return false;
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (!has(word[i].unicode(), Alpha | Digit))
            return false;
    }
    return true;
}

// Judges a non-empty word that ends at `end` in `line`. The order matters: the first character,
// then the word lists, then the capital, and last what follows the word. `Foo(1)` is therefore a
// type and `foo (1)` a function, as spaces before the bracket are skipped.
Kind classifyWord(QStringView word, QStringView line, qsizetype end, const CodeFamily &family)
{
    const int first = word[0].unicode();
    if (first == '@' || first == '$')
        return Variable;
    const Kind kind = family.words.classOf(word);
    if (kind == Keyword)
        return Keyword;
    if (kind == Type || isTypeName(word))
        return Type;
    const qsizetype next = skipSpace(line, end);
    const int c = at(line, next);
    if (c == '(')
        return Function;
    // The second colon is checked so that `std` in `std::move` stays an identifier, while `width:
    // 5` gives a property.
    if (c == ':' && at(line, next + 1) != ':')
        return Property;
    return Identifier;
}

// A quoted run that starts at `from`; with `escapes` a backslash hides the next
// character. Ends past the closing quote or at the line's end.
qsizetype stringEnd(QStringView line, qsizetype from, bool escapes)
{
    const int quote = line[from].unicode();
    const qsizetype n = line.size();
    qsizetype j = from + 1;
    while (j < n) {
        const int d = line[j].unicode();
        // Steps over the backslash and the character after it. In `"a\"b"` the index goes from 2
        // to 4, past the inner quote, and the result is 6.
        if (escapes && d == '\\') {
            j += 2;
        } else {
            ++j;
            if (d == quote)
                return j;
        }
    }
    // A backslash at the very end moves j to n + 1, so n is returned and not j. An unclosed string
    // ends with its line; no state carries it on.
    return n;
}

// A comment from `start` up to and including `closer`, searched from `from`;
// -1 when it runs past the end of the line.
qsizetype commentRun(Tokens &out, QStringView line, qsizetype start, qsizetype from, QStringView closer)
{
    const qsizetype close = from <= line.size() ? line.indexOf(closer, from) : -1;
    if (close < 0) {
        push(out, Comment, start, line.size());
        return -1;
    }
    const qsizetype end = close + closer.size();
    push(out, Comment, start, end);
    return end;
}

// A block comment carried from the line before (`inside`), or one that opens
// at `i`: false when neither; else `i` moves past it and `inside` tells
// whether it runs on into the next line.
bool blockComment(Tokens &out, QStringView line, qsizetype &i, bool &inside, QStringView open, QStringView close)
{
    qsizetype from = i;
    if (!inside) {
        if (!startsAt(line, i, open))
            return false;
        from = i + open.size();
    }
    i = commentRun(out, line, i, from, close);
    inside = i < 0;
    if (inside)
        i = line.size();
    return true;
}

// Comments are tried first, then the class of the character at `i` picks the branch. Each branch
// leaves j beyond i, which keeps the loop moving, and pushes i to j, so no character is left
// without a token.
void scanCodeLine(QStringView line, const CodeFamily &family, State &state, Tokens &out)
{
    bool inBlock = state.inBlock;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        // Comes before the other tests because a comment carried from the line before must take
        // the text at index 0, whatever it looks like. An empty line skips the loop and keeps the
        // carried state.
        if (blockComment(out, line, i, inBlock, family.blockOpen, family.blockClose))
            continue;
        const int c = line[i].unicode();
        if (c == family.lineFirst && startsAt(line, i, family.lineComment)) {
            push(out, Comment, i, n);
            break;
        }
        const quint16 flags = classOf(c);
        qsizetype j = i + 1;
        if (flags & Quote) {
            j = stringEnd(line, i, true);
            push(out, String, i, j);
        } else if ((flags & Digit) || (c == '.' && has(at(line, j), Digit))) {
            // Letters of hexadecimal numbers and further dots belong to the run, so `0xFF` and
            // `1.5` are one token each, while `1e-5` becomes `1e`, `-` and `5`. This branch must
            // precede the punctuation one, or `.5` would lose its dot.
            j = runEnd(line, j, NumberChar);
            push(out, Number, i, j);
        } else if (flags & IdentStart) {
            j = runEnd(line, j, Ident);
            push(out, classifyWord(line.sliced(i, j - i), line, j, family), i, j);
        } else if (flags & PunctuationChar) {
            // A dot before a digit starts a number instead.
            while (j < n) {
                const int d = line[j].unicode();
                if (!has(d, PunctuationChar) || (d == '.' && has(at(line, j + 1), Digit)))
                    break;
                ++j;
            }
            push(out, Punctuation, i, j);
        } else if (flags & OperatorChar) {
            while (j < n) {
                const int d = line[j].unicode();
                // Without the comment test, `a =// note` would take `=//` as one operator and miss
                // the comment.
                if (!has(d, OperatorChar) || family.opensComment(line, j, d))
                    break;
                ++j;
            }
            push(out, Operator, i, j);
        } else {
            while (j < n) {
                const int d = line[j].unicode();
                // `#` has no class, so the comment openers need their own test: in `x = 1 # note`
                // the plain run that starts at the space has to stop at `#` for the comment to be
                // seen.
                if (has(d, StartsCode) || d == family.lineFirst || d == family.blockFirst)
                    break;
                ++j;
            }
            push(out, Plain, i, j);
        }
        i = j;
    }
    state.inBlock = inBlock;
}

// Switches between two modes: text up to the next `<`, and the inside of a tag. The mode is kept
// in the state, so attributes on the lines after `<div` are still read as attributes.
void scanMarkupLine(QStringView line, State &state, Tokens &out)
{
    static const QString commentOpen = QStringLiteral("<!--");
    static const QString commentClose = QStringLiteral("-->");
    bool inComment = state.inComment;
    bool inTag = state.inTag;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (blockComment(out, line, i, inComment, commentOpen, commentClose))
            continue;
        const int c = line[i].unicode();
        if (!inTag && c == '<') {
            const bool slash = at(line, i + 1) == '/';
            const qsizetype nameStart = slash ? i + 2 : i + 1;
            // A letter must follow, so the `<` of `a < b` stays text. `</div` gives punctuation
            // 0-2 and tag 2-5. The mode changes here, before the closing `>` has been seen.
            if (has(at(line, nameStart), Alpha)) {
                const qsizetype j = runEnd(line, nameStart + 1, Name);
                push(out, Punctuation, i, nameStart);
                push(out, Tag, nameStart, j);
                i = j;
                inTag = true;
                continue;
            }
        }
        if (inTag) {
            if (c == '>' || (c == '/' && at(line, i + 1) == '>')) {
                const qsizetype end = c == '>' ? i + 1 : i + 2;
                push(out, Punctuation, i, end);
                i = end;
                inTag = false;
            } else if (c == '"' || c == '\'') {
                // A backslash is an ordinary character in an attribute value, so escapes are off.
                const qsizetype end = stringEnd(line, i, false);
                push(out, String, i, end);
                i = end;
            } else if (has(c, Alpha) || c == '_' || c == ':') {
                const qsizetype j = runEnd(line, i + 1, Name);
                push(out, Attribute, i, j);
                i = j;
            } else {
                // One character at a time; push joins neighbouring spaces or other plain
                // characters into one token.
                push(out, c == '=' ? Operator : Plain, i, i + 1);
                ++i;
            }
            continue;
        }
        // Searches from i + 1 because the character at `i` may itself be a `<` that opened no tag;
        // a search from `i` would find it again and the loop would not advance.
        const qsizetype next = line.indexOf(QLatin1Char('<'), i + 1);
        const qsizetype end = next < 0 ? n : next;
        push(out, Plain, i, end);
        i = end;
    }
    state.inComment = inComment;
    state.inTag = inTag;
}

// [A-Za-z-]
inline bool isCssNameChar(int c)
{
    return has(c, Alpha) || c == '-';
}

// Asked outside a block, where these characters combine or refine selectors; inside one, `:` and
// `,` count as punctuation.
inline bool isCssOperator(int c)
{
    return c == '>' || c == '+' || c == '~' || c == ',' || c == ':' || c == '[' || c == ']' || c == '='
        || c == '*';
}

// Reads the same characters in two ways, as declarations inside braces and as selectors outside
// them. Comments, braces and strings are handled before that split, as they look alike in both.
void scanCssLine(QStringView line, State &state, Tokens &out)
{
    static const QString commentOpen = QStringLiteral("/*");
    static const QString commentClose = QStringLiteral("*/");
    bool inComment = state.inComment;
    bool inBlock = state.inBlock;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (blockComment(out, line, i, inComment, commentOpen, commentClose))
            continue;
        const int c = line[i].unicode();
        if (c == '{' || c == '}') {
            push(out, Punctuation, i, i + 1);
            // A flag and not a depth: each `{` turns declaration reading on and each `}` turns it
            // off.
            inBlock = c == '{';
            ++i;
            continue;
        }
        if (c == '"' || c == '\'') {
            const qsizetype end = stringEnd(line, i, false);
            push(out, String, i, end);
            i = end;
            continue;
        }
        if (inBlock) {
            // A name run of [A-Za-z-] (a leading "--" included); no shorter
            // prefix of it can be followed by a colon, so the longest decides.
            qsizetype j = i;
            while (j < n && isCssNameChar(line[j].unicode()))
                ++j;
            const bool custom = j - i >= 2 && c == '-' && at(line, i + 1) == '-';
            // Spaces may stand before the colon, so `color : red` still gives a property. A name
            // starting with two hyphens, as in `--gap: 4px`, becomes a variable instead.
            if (j > i && at(line, skipSpace(line, j)) == ':') {
                push(out, custom ? Variable : Property, i, j);
                i = j;
                continue;
            }
            // Numbers are tried before bare names because a hyphen is also a name character: in
            // `-5px` the name run is just `-`, and taking it first would split the sign from the
            // number.
            const qsizetype digits = c == '-' ? i + 1 : i;
            qsizetype k = digits;
            while (k < n && (has(line[k].unicode(), Digit) || line[k].unicode() == '.'))
                ++k;
            if (k > digits) {
                // The unit joins the number: `1.5em` and `50%` are one token each. Upper-case
                // letters are not taken as part of it.
                while (k < n) {
                    const int u = line[k].unicode();
                    if (!((u >= 'a' && u <= 'z') || u == '%'))
                        break;
                    ++k;
                }
                push(out, Number, i, k);
                i = k;
                continue;
            }
            // A name with no colon after it is a value, such as `auto`, or a use of a custom
            // property, as in `var(--gap)`.
            if (j > i) {
                push(out, custom ? Variable : Identifier, i, j);
                i = j;
                continue;
            }
            if (c == ':' || c == ';' || c == ',' || c == '(' || c == ')') {
                push(out, Punctuation, i, i + 1);
                ++i;
                continue;
            }
        } else {
            // A leading `.` or `#` goes into the token and makes it an Attribute, so `.card` is
            // one token from the dot on; a bare `div` is a Tag.
            const qsizetype nameStart = (c == '.' || c == '#') ? i + 1 : i;
            const int s = at(line, nameStart);
            if (has(s, Alpha) || s == '_' || s == '-') {
                qsizetype j = nameStart + 1;
                while (j < n) {
                    const int u = line[j].unicode();
                    if (!(has(u, Alpha | Digit) || u == '_' || u == '-'))
                        break;
                    ++j;
                }
                push(out, nameStart > i ? Attribute : Tag, i, j);
                i = j;
                continue;
            }
            if (isCssOperator(c)) {
                push(out, Operator, i, i + 1);
                ++i;
                continue;
            }
        }
        // Whatever no branch took still gets a token and moves the index on by one.
        push(out, Plain, i, i + 1);
        ++i;
    }
    state.inComment = inComment;
    state.inBlock = inBlock;
}

// The next index of `ch` at or after `from`, for queries whose `from` never
// decreases: each stretch of the line is searched once, so a line of a million
// "[" costs one pass instead of one pass per bracket.
struct Finder
{
    QStringView line;
    QChar ch;
    qsizetype from = -1;
    qsizetype found = -1;

    qsizetype operator()(qsizetype at)
    {
        // The last answer still holds if the query is not before the last search and the hit is
        // not behind the query. A search that found nothing also answers later queries. In `[[[[]`
        // the query from 1 finds 4, and those from 2, 3 and 4 reuse it.
        if (from >= 0 && at >= from && (found < 0 || found >= at))
            return found;
        from = at;
        found = at < line.size() ? line.indexOf(ch, at) : -1;
        return found;
    }
};

// Inline code `…`, bold **…** and links […](…), leftmost first and in that order
// at one position: the same matches as the pattern
// (`[^`]*`)|(\*\*[^*]+\*\*)|(\[[^\]]*\]\([^)]*\)), found in linear time.
void scanMarkdownInline(QStringView line, qsizetype start, Tokens &out)
{
    // One Finder for each closing character, since the cached answer belongs to that character.
    // Text between matches is not pushed at once: plainFrom marks where it began, and it goes out
    // when a match or the end of the line is reached.
    const qsizetype n = line.size();
    Finder tick{ line, QLatin1Char('`') };
    Finder star{ line, QLatin1Char('*') };
    Finder bracket{ line, QLatin1Char(']') };
    Finder paren{ line, QLatin1Char(')') };
    qsizetype plainFrom = start;
    qsizetype i = start;
    while (i < n) {
        const int c = line[i].unicode();
        Kind kind = Plain;
        qsizetype end = -1;
        if (c == '`') {
            const qsizetype close = tick(i + 1);
            if (close >= 0) {
                kind = String;
                end = close + 1;
            }
        } else if (c == '*') {
            // Bold needs at least one character that is no star, at i + 2, so the closer is sought
            // from i + 3. For `**ab**` that search finds 4, index 5 is a star too, and the token
            // is 0-6. In `**a*b**` the first star found stands alone, so this opener fails.
            if (at(line, i + 1) == '*' && i + 2 < n && at(line, i + 2) != '*') {
                const qsizetype close = star(i + 3);
                if (close >= 0 && at(line, close + 1) == '*') {
                    kind = Keyword;
                    end = close + 2;
                }
            }
        } else if (c == '[') {
            // `[a](b)` finds `]` at 2, requires `(` right behind it, then finds `)` at 5, which
            // gives the token 0-6.
            const qsizetype close = bracket(i + 1);
            if (close >= 0 && at(line, close + 1) == '(') {
                const qsizetype target = paren(close + 2);
                if (target >= 0) {
                    kind = Attribute;
                    end = target + 1;
                }
            }
        }
        // An opener without its closer stays part of the pending plain text, and scanning goes on
        // with the very next character.
        if (end < 0) {
            ++i;
            continue;
        }
        push(out, Plain, plainFrom, i);
        push(out, kind, i, end);
        plainFrom = end;
        i = end;
    }
    push(out, Plain, plainFrom, n);
}

// Restricted to ASCII since digitsValue subtracts '0'; QChar::isDigit also accepts digits of other
// scripts.
inline bool isAsciiDigit(int c)
{
    return c >= '0' && c <= '9';
}

// One line of Markdown; nothing carries from line to line.
void scanMarkdownLine(QStringView line, Tokens &out)
{
    const qsizetype n = line.size();
    // ^\s*#{1,6}\s
    const qsizetype indent = skipSpace(line, 0);
    qsizetype hashes = indent;
    while (hashes < n && line[hashes] == QLatin1Char('#'))
        ++hashes;
    // Seven or more hashes, a hash with text right behind it, and a line that ends after the
    // hashes are no headings. A heading takes the whole line, so bold or code inside it gets no
    // token of its own.
    if (hashes > indent && hashes - indent <= 6 && hashes < n && isSpace(line[hashes].unicode())) {
        push(out, Keyword, 0, n);
        return;
    }
    // ^\s*([-*+]|\d+\.)\s
    qsizetype rest = 0;
    const int c = at(line, indent);
    qsizetype marker = indent;
    if (c == '-' || c == '*' || c == '+') {
        marker = indent + 1;
    } else if (isAsciiDigit(c)) {
        qsizetype d = indent;
        while (d < n && isAsciiDigit(line[d].unicode()))
            ++d;
        if (at(line, d) == '.')
            marker = d + 1;
    }
    // `marker` equal to `indent` means that no marker was found. For `12. x` it is 3, so the
    // operator token is 0-4 with the space included. The space test keeps a line that starts with
    // `**bold**` from being read as a list item.
    if (marker > indent && marker < n && isSpace(line[marker].unicode())) {
        rest = marker + 1;
        push(out, Operator, 0, rest);
    }
    // ^\s*>
    if (at(line, skipSpace(line, rest)) == '>') {
        // `rest` is 0 when there was no list marker, so this covers a plain quote as well as one
        // inside a list item, such as `- > text`.
        push(out, Comment, rest, n);
        return;
    }
    scanMarkdownInline(line, rest, out);
}

// The script's String.prototype.trim(): its white space and line terminators.
QStringView trimmed(QStringView s)
{
    // Gives a view into the caller's text, so it must not outlive that text. For input of nothing
    // but spaces, the first loop runs up to `to` and the result is empty.
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isSpace(s[from].unicode()))
        ++from;
    while (to > from && isSpace(s[to - 1].unicode()))
        --to;
    return s.sliced(from, to - from);
}

// parseInt of a run of ASCII digits: past 2^53 the value is only near, and far
// past it infinite, as there; the caps below take over long before.
double digitsValue(QStringView digits)
{
    double value = 0;
    for (QChar d : digits)
        value = value * 10 + (d.unicode() - '0');
    return value;
}

// Empty input is refused, which is what rejects an open range such as `3-`.
bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar d : s) {
        if (!isAsciiDigit(d.unicode()))
            return false;
    }
    return true;
}

} // namespace

// No bounds check: `kind` must be a real kind, below KindCount.
const char *kindName(Kind kind)
{
    return kKindNames[kind];
}

const char *familyName(Family family)
{
    return kFamilyNames[family];
}

// Surrounding spaces and letter case are ignored, so ` C++ ` is found as `c++`. An unknown or
// empty name gives PlainText, which makes each line a single plain token.
Family familyOf(QStringView language)
{
    // Built once, on the first call. Aliases must be written in lower case, because the name is
    // lower-cased before the lookup and another spelling would not be found.
    static const QHash<QString, Family> aliases = [] {
        const std::pair<Family, const char *> groups[] = {
            { Clike, "javascript js jsx mjs cjs node react typescript ts tsx qml java c cpp c++ cxx cc h hpp csharp "
                     "cs c# go golang rust rs kotlin kt swift scala dart php" },
            { Python, "python py ruby rb" },
            { Bash, "bash shell sh zsh bashrc" },
            { Sql, "sql" },
            { Json, "json" },
            { Yaml, "yaml yml" },
            { Html, "html xml svg vue htm angular" },
            { Css, "css scss sass less" },
            { Markdown, "markdown md" },
            { PlainText, "plaintext text txt" },
        };
        QHash<QString, Family> table;
        for (const auto &[family, ids] : groups) {
            for (const QString &id : QString::fromLatin1(ids).split(QLatin1Char(' ')))
                table.insert(id, family);
        }
        return table;
    }();
    return aliases.value(trimmed(language).toString().toLower(), PlainText);
}

// Appends to `out` without clearing it. inBlock means an open comment to the code scanner but an
// open brace to the CSS one, so a State must not be carried from one family to another. Markdown
// and plain text leave it untouched.
void scanLine(Family family, QStringView line, State &state, Tokens &out)
{
    switch (family) {
    case Html: scanMarkupLine(line, state, out); return;
    case Css: scanCssLine(line, state, out); return;
    case Markdown: scanMarkdownLine(line, out); return;
    case PlainText: push(out, Plain, 0, line.size()); return;
    default: scanCodeLine(line, codeFamily(family), state, out); return;
    }
}

// Reads comma-separated numbers and ranges and returns the lines in ascending order, each once.
// Parts of another form, such as `5x`, `-3` or `3-x`, are skipped without an error.
QList<qint64> parseHighlightLines(QStringView text, double limit)
{
    // A line count cannot pass what a string can hold; a larger bound would let
    // a range count on past 2^53, where adding one no longer moves it.
    constexpr double kLargestLimit = std::numeric_limits<int>::max();
    // A negative, infinite or NaN limit fails this test and means that the line count is not
    // known.
    const bool bounded = limit >= 0 && limit < std::numeric_limits<double>::infinity();
    const qint64 cap = bounded ? qint64(std::floor(std::min(limit, kLargestLimit))) : kDefaultRangeLimit;
    // Single numbers have a looser bound than ranges, as each adds at most one entry. It is at
    // least cap + 1, so a number past the last line stays past it: with a limit of 200000, 500000
    // becomes 200001 and not the last line.
    const qint64 ceiling = bounded ? std::max(cap + 1, kDefaultRangeLimit) : kDefaultRangeLimit;
    QList<std::pair<qint64, qint64>> spans;
    for (QStringView raw : text.split(QLatin1Char(','))) {
        const QStringView part = trimmed(raw);
        if (part.isEmpty())
            continue;
        // ^(\d+)\s*-\s*(\d+)$
        qsizetype a = 0;
        while (a < part.size() && isAsciiDigit(part[a].unicode()))
            ++a;
        const qsizetype dash = skipSpace(part, a);
        if (a > 0 && at(part, dash) == '-') {
            const QStringView second = part.sliced(skipSpace(part, dash + 1));
            if (allDigits(second)) {
                const double x = digitsValue(part.first(a));
                const double y = digitsValue(second);
                // Either order is accepted: `5-3` is the range 3 to 5. The comparisons are made on
                // doubles, before the conversion, since a long run of digits may not fit a qint64.
                const double low = std::min(x, y);
                // The upper end is cut to the cap but the lower is not, so with a limit of 10,
                // `8-30` becomes 8 to 10 and `20-30` is dropped by the next test.
                const double high = std::min(std::max(x, y), double(cap));
                if (low <= high)
                    spans.append({ qint64(low), qint64(high) });
            }
        } else if (a == part.size()) {
            // The bound is applied before the cast because converting a double beyond the range of
            // qint64 is undefined.
            const qint64 value = qint64(std::min(digitsValue(part), double(ceiling)));
            spans.append({ value, value });
        }
    }
    // The merge below needs the spans ordered by their lower end; their upper ends may be in any
    // order.
    std::stable_sort(spans.begin(), spans.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    QList<qint64> lines;
    qint64 next = -1;
    for (const auto &[low, high] : spans) {
        // `next` is the first line not yet covered. For `3-5,4-7` the first span gives 3, 4, 5 and
        // sets it to 6, so the second adds just 6 and 7.
        for (qint64 v = std::max(low, next); v <= high; ++v)
            lines.append(v);
        // The maximum matters for a span inside an earlier one: after `1-9`, the span `2-3` must
        // not pull `next` back from 10 to 4, or later spans would repeat lines.
        next = std::max(next, high + 1);
    }
    return lines;
}

} // namespace CodeScanner
