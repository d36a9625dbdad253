#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <vector>

// A text kept beside an editor and changed where the editor's document
// changes: the characters either side of a gap that moves to each change, so
// that typing in one place costs the characters typed, not the length of the
// text. The whole text is put together only when asked for.
class GapText
{
public:
    qsizetype size() const { return qsizetype(m_chars.size()) - gap(); }

    // The gap starts as wide as a widening would leave it: the first key then
    // makes nothing new.
    void assign(QStringView text)
    {
        std::vector<QChar> chars(size_t(text.size() + room(0, text.size())));
        std::copy(text.begin(), text.end(), chars.begin());
        m_chars.swap(chars);
        m_gapStart = text.size();
        m_gapEnd = qsizetype(m_chars.size());
    }

    void clear() { assign(QStringView()); }

    // Whether the characters from `from` on are those of `piece`.
    bool holds(qsizetype from, QStringView piece) const
    {
        if (from < 0 || from + piece.size() > size())
            return false;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (at(from + i) != piece.at(i))
                return false;
        }
        return true;
    }

    // `removed` characters from `from` on give way to `piece`; the caller
    // checks that they are there.
    void replace(qsizetype from, qsizetype removed, QStringView piece)
    {
        moveGap(from);
        m_gapEnd += removed;
        if (gap() < piece.size())
            widen(piece.size());
        std::copy(piece.begin(), piece.end(), m_chars.begin() + m_gapStart);
        m_gapStart += piece.size();
    }

    bool equals(QStringView text) const
    {
        const QStringView head(m_chars.data(), m_gapStart);
        return text.size() == size() && text.startsWith(head)
                && text.mid(m_gapStart) == QStringView(m_chars.data() + m_gapEnd, qsizetype(m_chars.size()) - m_gapEnd);
    }

    QString mid(qsizetype from, qsizetype length) const
    {
        from = std::clamp<qsizetype>(from, 0, size());
        length = std::clamp<qsizetype>(length, 0, size() - from);
        QString out(length, Qt::Uninitialized);
        for (qsizetype i = 0; i < length; ++i)
            out[i] = at(from + i);
        return out;
    }

    QString toString() const
    {
        QString out(size(), Qt::Uninitialized);
        const auto end = std::copy(m_chars.begin(), m_chars.begin() + m_gapStart, out.begin());
        std::copy(m_chars.begin() + m_gapEnd, m_chars.end(), end);
        return out;
    }

private:
    qsizetype gap() const { return m_gapEnd - m_gapStart; }
    QChar at(qsizetype i) const { return m_chars[size_t(i < m_gapStart ? i : i + gap())]; }

    void moveGap(qsizetype to)
    {
        if (to < m_gapStart) {
            const qsizetype count = m_gapStart - to;
            std::copy_backward(m_chars.begin() + to, m_chars.begin() + m_gapStart, m_chars.begin() + m_gapEnd);
            m_gapStart -= count;
            m_gapEnd -= count;
        } else if (to > m_gapStart) {
            const qsizetype count = to - m_gapStart;
            std::copy(m_chars.begin() + m_gapEnd, m_chars.begin() + m_gapEnd + count, m_chars.begin() + m_gapStart);
            m_gapStart += count;
            m_gapEnd += count;
        }
    }

    // Room for `need` characters in the gap, and a quarter of the text they
    // make more, so that a run of keys grows it seldom.
    void widen(qsizetype need)
    {
        const qsizetype tail = qsizetype(m_chars.size()) - m_gapEnd;
        const qsizetype wide = room(need, size());
        std::vector<QChar> chars(size_t(m_gapStart + wide + tail));
        std::copy(m_chars.begin(), m_chars.begin() + m_gapStart, chars.begin());
        std::copy(m_chars.begin() + m_gapEnd, m_chars.end(), chars.end() - tail);
        m_chars.swap(chars);
        m_gapEnd = m_gapStart + wide;
    }

    static qsizetype room(qsizetype need, qsizetype size) { return need + (size + need) / 4 + 64; }

    std::vector<QChar> m_chars;
    qsizetype m_gapStart = 0;
    qsizetype m_gapEnd = 0;
};
