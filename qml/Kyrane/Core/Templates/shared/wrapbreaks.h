#pragma once

#include <QObject>
#include <QString>
#include <QTextBoundaryFinder>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

// Qt 6.4 wraps a text in Text.WrapAtWordBoundaryOrAnywhere by measuring, for
// every line, the whole word that does not fit before it breaks inside it: a
// line of one long word takes time in the square of its length (a mebi-
// character message half a minute). A break opportunity after each character
// of such a word gives the breaks the wrap would make inside it, word by word
// in linear time; texts without one are returned as they are. A base's native
// text part can call it directly.
namespace WrapBreaks {

// Words up to this long cost the wrap nothing worth a change.
constexpr qsizetype longRun = 1000;

// `text` with a zero-width space between the characters of each word longer
// than `longRun` that offers no line break inside; `text` itself when it has none.
inline QString breakable(const QString &text)
{
    if (text.size() <= longRun)
        return text;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QString out;
    qsizetype copied = 0;
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; start = end, end = lines.toNextBoundary()) {
        // The spaces after the word stay as they are.
        qsizetype last = end;
        while (last > start && text.at(last - 1).isSpace())
            --last;
        if (last - start <= longRun)
            continue;
        if (out.isNull())
            out.reserve(text.size() + (last - start));
        out.append(QStringView(text).mid(copied, start - copied));
        const QString word = text.mid(start, last - start);
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
        qsizetype from = 0;
        for (qsizetype to = characters.toNextBoundary(); to != -1; to = characters.toNextBoundary()) {
            if (from > 0)
                out.append(QChar(0x200B));
            out.append(QStringView(word).mid(from, to - from));
            from = to;
        }
        copied = last;
    }
    if (out.isNull())
        return text;
    out.append(QStringView(text).mid(copied));
    return out;
}

// Whether `text` holds a word longer than `longRun` with no line break inside:
// an editor, whose text is the host's and takes no inserted breaks, wraps it
// anywhere instead, in linear time.
inline bool hasLongRun(QStringView text)
{
    if (text.size() <= longRun)
        return false;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end != -1; start = end, end = lines.toNextBoundary()) {
        qsizetype last = end;
        while (last > start && text.at(last - 1).isSpace())
            --last;
        if (last - start > longRun)
            return true;
    }
    return false;
}

// Whether the words of `text` around its characters [from, to) hold one longer
// than `longRun`: after an edit there, where no such word was before, only the
// word through it can have grown. A few characters more each side give the
// breaks their context. `text` is anything with size() and mid().
template<typename Text>
bool hasLongRunAround(const Text &text, qsizetype from, qsizetype to)
{
    constexpr qsizetype context = 8;
    const qsizetype start = std::max<qsizetype>(0, from - longRun - context);
    const qsizetype end = std::min<qsizetype>(text.size(), to + longRun + context);
    return start < end && hasLongRun(text.mid(start, end - start));
}

} // namespace WrapBreaks

// The script face of WrapBreaks, for a wrapped Text of a document.
class WrapText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WrapText(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE QString breakable(const QString &text) const { return WrapBreaks::breakable(text); }
};
