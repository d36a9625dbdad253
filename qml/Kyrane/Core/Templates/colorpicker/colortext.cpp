/*
 * Converts colour text to whole red, green and blue channels and back, and keeps two QObject
 * holders for QML up to date from them. Reading trims the text, then tries hex, rgb and hsb in
 * that order, each over the same trimmed view; writing goes from channels to one notation.
 * ColorReading starts from a text and a notation, PanelColor from hue, saturation and brightness,
 * and both store their new channels before they emit. The script lists are cached: a change resets
 * one to undefined, and the next getter call builds it again.
 */
#include "colortext.h"

#include <QJSEngine>
#include <cmath>

namespace {

// White space as the engine's \s knows it.
bool isScriptSpace(QChar c)
{
    const char16_t u = c.unicode();
    // The byte order mark and the line and paragraph separators are listed because Unicode does
    // not class them as space separators, so the category test below would miss them.
    if ((u >= 0x09 && u <= 0x0d) || u == 0x20 || u == 0xa0 || u == 0xfeff || u == 0x2028 || u == 0x2029)
        return true;
    return c.category() == QChar::Separator_Space;
}

// The engine's trim() also takes the next-line control (U+0085), which \s does not.
bool isTrimSpace(QChar c)
{
    return c.unicode() == 0x85 || isScriptSpace(c);
}

// Halves go up, also below zero, as Math.round does.
double roundHalfUp(double v)
{
    // Testing the fraction, not adding 0.5 first, keeps a value just under a half from being
    // rounded up by the addition itself. For -2.5 the floor is -3 and the fraction 0.5, so the
    // result is -2, where std::round would give -3.
    const double down = std::floor(v);
    return v - down >= 0.5 ? down + 1 : down;
}

// Gives -1 for a character that is no hex digit; readHex stores that and checks it once all digits
// are in.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

bool readHex(QStringView text, ColorText::Channels *out)
{
    if (text.startsWith(u'#'))
        text = text.mid(1);
    int digits[6];
    if (text.size() == 3) {
        // Each short digit fills both places of its channel: "#f80" becomes ff, 88, 00, that is
        // 255, 136, 0.
        for (int i = 0; i < 3; ++i)
            digits[2 * i] = digits[2 * i + 1] = hexValue(text[i]);
    } else if (text.size() == 6) {
        for (int i = 0; i < 6; ++i)
            digits[i] = hexValue(text[i]);
    } else {
        return false;
    }
    // All digits are checked before `out` is written, which is how a failed read leaves the
    // caller's channels as they were.
    for (int d : digits) {
        if (d < 0)
            return false;
    }
    *out = { digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5] };
    return true;
}

// A cursor over a trimmed text, with the few steps the notations need.
struct Cursor
{
    QStringView text;
    qsizetype at = 0;

    // The word and its "(" in any letter case (ASCII only, as a script's /i does).
    bool word(const char *w)
    {
        // Matches on a local index, so a failed word leaves the cursor where it was. Only the text
        // is lowered, so `w` must be given in lower case.
        qsizetype i = at;
        for (; *w; ++w, ++i) {
            if (i >= text.size())
                return false;
            const char16_t u = text[i].unicode();
            const char16_t lower = (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
            if (lower != char16_t(*w))
                return false;
        }
        at = i;
        return true;
    }
    bool take(char16_t c)
    {
        if (at < text.size() && text[at].unicode() == c) {
            ++at;
            return true;
        }
        return false;
    }
    void spaces()
    {
        while (at < text.size() && isScriptSpace(text[at]))
            ++at;
    }
    // A run of 0-9, its value held at `cap` once past it (the caller clamps anyway).
    bool number(double cap, double *value)
    {
        const qsizetype from = at;
        double v = 0;
        while (at < text.size() && text[at].unicode() >= '0' && text[at].unicode() <= '9') {
            // Holding at the cap also keeps a very long run of digits from growing without bound.
            // With a cap of 255, "300" goes 3, 30, 255. A sign or a decimal point is not a digit
            // and ends the run.
            v = std::min(cap, v * 10 + (text[at].unicode() - '0'));
            ++at;
        }
        *value = v;
        return at > from;
    }
    // Three runs of digits after "(", split by commas with white space around them;
    // with `percents`, the second and third may each carry a "%".
    bool numbers(const double caps[3], bool percents, double n[3])
    {
        for (int i = 0; i < 3; ++i) {
            spaces();
            if (i > 0) {
                if (!take(u','))
                    return false;
                spaces();
            }
            if (!number(caps[i], &n[i]))
                return false;
            // The "%" is optional but must touch its number: white space is skipped only after
            // this point, so "50 %" fails at the next comma or parenthesis.
            if (percents && i > 0)
                take(u'%');
        }
        return true;
    }
};

// Expects hue in 0-360 and the others in 0-100; nothing is clamped here. For 210, 50, 80: v is
// 0.8, c 0.4, x 0.2 and m 0.4, the fourth sector gives 0, 0.2, 0.4, and adding m yields 102, 153,
// 204. A hue of 360 lands in the last sector with x at 0, the same red as 0.
ColorText::Channels fromHsb(double h, double s, double b)
{
    const double sat = s / 100;
    const double v = b / 100;
    const double c = v * sat;
    const double x = c * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
    const double m = v - c;
    double p[3];
    if (h < 60)
        p[0] = c, p[1] = x, p[2] = 0;
    else if (h < 120)
        p[0] = x, p[1] = c, p[2] = 0;
    else if (h < 180)
        p[0] = 0, p[1] = c, p[2] = x;
    else if (h < 240)
        p[0] = 0, p[1] = x, p[2] = c;
    else if (h < 300)
        p[0] = x, p[1] = 0, p[2] = c;
    else
        p[0] = c, p[1] = 0, p[2] = x;
    return { int(roundHalfUp((p[0] + m) * 255)), int(roundHalfUp((p[1] + m) * 255)),
             int(roundHalfUp((p[2] + m) * 255)) };
}

// Hue, saturation and brightness of whole channels, unrounded, as the script's rgbToHsb().
void toHsb(const ColorText::Channels &c, double out[3])
{
    const double rr = c.r / 255.0, gg = c.g / 255.0, bb = c.b / 255.0;
    const double max = std::max({ rr, gg, bb });
    const double min = std::min({ rr, gg, bb });
    const double d = max - min;
    double hue = 0;
    // Greys have no spread between channels, so the hue stays 0 and the division by `d` is
    // avoided.
    if (d != 0) {
        // Ties go to red before green before blue.
        if (max == rr)
            hue = 60 * std::fmod((gg - bb) / d, 6);
        else if (max == gg)
            hue = 60 * ((bb - rr) / d + 2);
        else
            hue = 60 * ((rr - gg) / d + 4);
    }
    // fmod keeps the sign, so a red with more blue than green comes out negative: 255, 0, 51 gives
    // -12, which becomes 348.
    if (hue < 0)
        hue += 360;
    out[0] = std::fmod(hue, 360);
    // Black has a maximum of 0 and takes saturation 0 in place of dividing by it.
    out[1] = max == 0 ? 0 : d / max * 100;
    out[2] = max * 100;
}

// [r, g, b] as a script list in the engine of `owner`; undefined out of an engine.
QJSValue channelList(const QObject *owner, const ColorText::Channels &c)
{
    QJSEngine *engine = qjsEngine(owner);
    // The getters take undefined as "not built yet", so a read made before there is an engine is
    // simply tried again at the next one.
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newArray(3);
    result.setProperty(0, c.r);
    result.setProperty(1, c.g);
    result.setProperty(2, c.b);
    return result;
}

QString twoDigits(int n)
{
    return QString::number(n, 16).rightJustified(2, u'0');
}

} // namespace

ColorText::ColorText(QObject *parent)
    : QObject(parent)
{
}

bool ColorText::read(const QString &value, Channels *out)
{
    QStringView text(value);
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isTrimSpace(text[from]))
        ++from;
    while (to > from && isTrimSpace(text[to - 1]))
        --to;
    text = text.sliced(from, to - from);
    if (readHex(text, out))
        return true;

    // Only the three numbers are read: anything may follow the third.
    Cursor rgb { text };
    if (rgb.word("rgb")) {
        // The word test ignores case, so the optional "a" is taken in both cases too. Once "rgb"
        // has matched, a failure is final and hsb is not tried.
        if (!rgb.take(u'a'))
            rgb.take(u'A');
        static constexpr double caps[3] = { 255, 255, 255 };
        double n[3];
        if (!rgb.take(u'(') || !rgb.numbers(caps, false, n))
            return false;
        *out = { int(n[0]), int(n[1]), int(n[2]) };
        return true;
    }

    // The closing parenthesis is required here.
    Cursor hsb { text };
    if (hsb.word("hsb(")) {
        static constexpr double caps[3] = { 359, 100, 100 };
        double n[3];
        if (!hsb.numbers(caps, true, n))
            return false;
        hsb.spaces();
        if (!hsb.take(u')'))
            return false;
        *out = fromHsb(n[0], n[1], n[2]);
        return true;
    }
    return false;
}

QString ColorText::write(const Channels &c, const QString &notation)
{
    if (notation == u"rgb")
        return QStringLiteral("rgb(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b);
    if (notation == u"hsb") {
        // Rounding to whole numbers loses detail, so hsb text need not read back to exactly these
        // channels.
        double hsb[3];
        toHsb(c, hsb);
        return QStringLiteral("hsb(%1, %2%, %3%)")
                .arg(int(roundHalfUp(hsb[0])))
                .arg(int(roundHalfUp(hsb[1])))
                .arg(int(roundHalfUp(hsb[2])));
    }
    return u'#' + twoDigits(c.r) + twoDigits(c.g) + twoDigits(c.b);
}

bool ColorText::holdsColor(const QString &text)
{
    Channels c;
    return read(text, &c);
}

QVariantList ColorText::channels(const QString &text)
{
    // Starts as black and stays so when the read fails, since read() writes only on success;
    // opaque() and written() rely on the same.
    Channels c;
    read(text, &c);
    return { c.r, c.g, c.b };
}

QColor ColorText::opaque(const QString &text)
{
    Channels c;
    read(text, &c);
    return QColor(c.r, c.g, c.b);
}

QString ColorText::written(const QString &text, const QString &notation)
{
    Channels c;
    read(text, &c);
    return write(c, notation);
}

ColorReading::ColorReading(QObject *parent)
    : QObject(parent)
{
}

void ColorReading::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    ColorText::Channels next;
    ColorText::read(text, &next);
    // Different texts can hold one colour: going from "#fff" to "rgb(255,255,255)" announces the
    // text and the list, but not the colour.
    const bool moved = next.r != m_channels.r || next.g != m_channels.g || next.b != m_channels.b;
    m_channels = next;
    // A new list for every new text, as a binding that parses the text would give.
    m_list = QJSValue();
    emit textChanged();
    emit channelsChanged();
    if (moved)
        emit colorChanged();
    // Comes last, so handlers of the signals above still see the previous `written`.
    rewrite();
}

void ColorReading::setNotation(const QString &notation)
{
    if (notation == m_notation)
        return;
    m_notation = notation;
    emit notationChanged();
    // The stored channels are enough here; the text is not parsed again.
    rewrite();
}

QJSValue ColorReading::channels()
{
    if (m_list.isUndefined())
        m_list = channelList(this, m_channels);
    return m_list;
}

void ColorReading::rewrite()
{
    QString next = ColorText::write(m_channels, m_notation);
    // The initial "#000000" matches the default black channels, so a first text that holds no
    // colour announces no new `written`.
    if (next == m_written)
        return;
    m_written = std::move(next);
    emit writtenChanged();
}

PanelColor::PanelColor(QObject *parent)
    : QObject(parent)
{
}

void PanelColor::setHue(double hue)
{
    if (hue == m_hue)
        return;
    m_hue = hue;
    emit hueChanged();
    update();
}

void PanelColor::setSaturation(double saturation)
{
    if (saturation == m_saturation)
        return;
    m_saturation = saturation;
    emit saturationChanged();
    update();
}

void PanelColor::setBrightness(double brightness)
{
    if (brightness == m_brightness)
        return;
    m_brightness = brightness;
    emit brightnessChanged();
    update();
}

// Each derived member is told only when it moved; a list is made anew when it did.
void PanelColor::update()
{
    const ColorText::Channels rgb = fromHsb(m_hue, m_saturation, m_brightness);
    // Depends on the hue alone, so saturation and brightness steps never move it. At brightness 0
    // a hue drag moves only this colour, while the working one stays black.
    const ColorText::Channels pure = fromHsb(m_hue, 100, 100);
    const bool rgbMoved = rgb.r != m_rgb.r || rgb.g != m_rgb.g || rgb.b != m_rgb.b;
    const bool pureMoved = pure.r != m_hueRgb.r || pure.g != m_hueRgb.g || pure.b != m_hueRgb.b;
    m_rgb = rgb;
    m_hueRgb = pure;
    if (rgbMoved) {
        m_rgbList = QJSValue();
        // The hex text is renewed before the first signal, so a handler of any of the three reads
        // matching values.
        m_hex = ColorText::write(m_rgb, QStringLiteral("hex"));
        emit rgbChanged();
        emit hexChanged();
        emit colorChanged();
    }
    if (pureMoved) {
        m_hueList = QJSValue();
        emit hueRgbChanged();
        emit hueColorChanged();
    }
}

QJSValue PanelColor::rgb()
{
    if (m_rgbList.isUndefined())
        m_rgbList = channelList(this, m_rgb);
    return m_rgbList;
}

QJSValue PanelColor::hueRgb()
{
    if (m_hueList.isUndefined())
        m_hueList = channelList(this, m_hueRgb);
    return m_hueList;
}

QJSValue PanelColor::hsbOf(const QString &text)
{
    ColorText::Channels c;
    QJSEngine *engine = qjsEngine(this);
    // Unlike the list getters, this gives null, not undefined, also when there is no engine. The
    // panel's own colour is not touched.
    if (!engine || !ColorText::read(text, &c))
        return QJSValue(QJSValue::NullValue);
    double hsb[3];
    toHsb(c, hsb);
    QJSValue result = engine->newArray(3);
    for (int i = 0; i < 3; ++i)
        result.setProperty(i, hsb[i]);
    return result;
}
