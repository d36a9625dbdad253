#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// The one-pass line scanners behind the Tokenizer singleton, free of any engine
// so the scan and the making of script values can be timed apart.
namespace CodeScanner {

enum Kind : quint8 {
    Plain,
    Keyword,
    Type,
    Function,
    Property,
    Identifier,
    Variable,
    String,
    Number,
    Comment,
    Operator,
    Punctuation,
    Tag,
    Attribute,
    KindCount
};

const char *kindName(Kind kind);

enum Family : quint8 { Clike, Python, Bash, Sql, Json, Yaml, Html, Css, Markdown, PlainText };

Family familyOf(QStringView language);
const char *familyName(Family family);

// A run of the line, from `from` up to `to` (exclusive).
struct Token
{
    qsizetype from;
    qsizetype to;
    Kind kind;
};

using Tokens = QVarLengthArray<Token, 48>;

// What a scan carries from line to line.
struct State
{
    bool inBlock = false;
    bool inComment = false;
    bool inTag = false;
};

// Appends the tokens of one line (without its line feed) to `out`.
void scanLine(Family family, QStringView line, State &state, Tokens &out);

// Line numbers of a "3,5-7" list, sorted and without repeats. `limit` (negative:
// none) bounds every range; single numbers are kept up to a ceiling past it.
QList<qint64> parseHighlightLines(QStringView text, double limit);

} // namespace CodeScanner
