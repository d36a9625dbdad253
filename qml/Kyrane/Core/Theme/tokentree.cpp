/*
 * Resolves the values of theme tokens and carries changes to what is built on them. A table's
 * roles take literals or other roles, and a family's tokens take roles of the active table; both
 * keep them in a FollowedTokens and answer for them through the followed functions. A changed role
 * goes through followedChanged to its dependents, then through the tree to the families attached
 * to that table. A table attaches its roles on first read and a family on its first table, while
 * setScheme moves the families that exist to the other table.
 */
#include "tokentree.h"

namespace {
// The text form a colour has in a QML binding: #rrggbb when opaque, else #aarrggbb.
QString colorText(const QColor &color)
{
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}
} // namespace

void FollowedTokens::make(FollowOwner *owner, const std::vector<bool> &texts)
{
    m_owner = owner;
    const int count = int(texts.size());
    m_slot.resize(count);
    int colors = 0;
    int textCount = 0;
    // Colours take slots from 0 up and texts the complement of theirs, so the sign alone tells the
    // kind: colour, text, colour, text gives 0, -1, 1, -2.
    for (int i = 0; i < count; ++i)
        m_slot[i] = texts[i] ? ~textCount++ : colors++;
    m_colors.reset(new Followed<QColor>[colors]);
    m_texts.reset(new Followed<QString>[textCount]);
}

// The member takes what it follows; the owner must answer for it by now.
void FollowedTokens::attach(int index)
{
    if (isText(index))
        m_texts[~m_slot[index]].attach(m_owner, index);
    else
        m_colors[m_slot[index]].attach(m_owner, index);
}

void FollowedTokens::attach()
{
    for (int i = 0; i < int(m_slot.size()); ++i)
        attach(i);
}

QVariant FollowedTokens::value(int index) const
{
    return isText(index) ? QVariant(m_texts[~m_slot[index]].valueBypassingBindings())
                         : QVariant(m_colors[m_slot[index]].valueBypassingBindings());
}

void FollowedTokens::write(int index, const QVariant &value)
{
    if (isText(index))
        m_texts[~m_slot[index]].setValue(value.toString());
    else
        m_colors[m_slot[index]].setValue(value.value<QColor>());
}

void FollowedTokens::follow(int index)
{
    if (isText(index))
        m_texts[~m_slot[index]].follow();
    else
        m_colors[m_slot[index]].follow();
}

SemanticTable::SemanticTable(const RoleSpec *specs, int count, QObject *parent)
    : QObject(parent), m_specs(specs), m_count(count)
{
}

FollowedTokens &SemanticTable::tokens() const
{
    if (m_attached)
        return m_tokens;
    // Set before the roles attach, so a call that comes back here meanwhile gets the table as it
    // stands instead of making it again.
    m_attached = true;
    // A reference takes the kind of the role it names; a composed text is a text.
    std::vector<bool> texts(m_count);
    for (int role = 0; role < m_count; ++role) {
        int kind = role;
        // Plain references are followed to their end, so a role naming a role that names a text is
        // a text too; the references must not form a ring, or this would not end.
        while (!m_specs[kind].text && m_specs[kind].ref >= 0)
            kind = m_specs[kind].ref;
        texts[role] = m_specs[kind].text != nullptr;
    }
    auto *self = const_cast<SemanticTable *>(this);
    m_tokens.make(self, texts);
    // In order of the references, so a role reads the roles it names already taken.
    std::vector<bool> done(m_count);
    // Attaches the role a role names before the role itself, whatever their order in the specs;
    // `done` keeps a role named twice from attaching twice.
    const auto attach = [&](auto &next, int role) -> void {
        if (done[role])
            return;
        done[role] = true;
        if (m_specs[role].ref >= 0)
            next(next, m_specs[role].ref);
        m_tokens.attach(role);
    };
    for (int role = 0; role < m_count; ++role)
        attach(attach, role);
    return m_tokens;
}

QVariant SemanticTable::followedValue(int role) const
{
    return m_tokens.isText(role) ? QVariant(followedText(role)) : QVariant(followedColor(role));
}

QColor SemanticTable::followedColor(int role) const
{
    const RoleSpec &spec = m_specs[role];
    return spec.ref >= 0 ? m_tokens.colorNow(spec.ref) : QColor::fromRgba(spec.rgba);
}

// With no reference the text stands alone, with no text the named role's is taken, and with both
// they are joined: "0 1px " and black at alpha 128 give "0 1px #80000000".
QString SemanticTable::followedText(int role) const
{
    const RoleSpec &spec = m_specs[role];
    if (spec.ref < 0)
        return QString::fromUtf8(spec.text);
    if (!spec.text)
        return m_tokens.textNow(spec.ref);
    // A text followed by the text form of a colour role (a shadow).
    return QString::fromUtf8(spec.text) + colorText(m_tokens.colorNow(spec.ref));
}

// A role that moved moves the roles built on it that still follow it, then the
// families of the tree.
void SemanticTable::followedChanged(int role)
{
    notify(role);
    for (int dependent = 0; dependent < m_count; ++dependent) {
        if (m_specs[dependent].ref == role)
            m_tokens.follow(dependent);
    }
    followedMoved();
    if (m_tree)
        m_tree->roleChanged(this, role);
}

TokenFamily::TokenFamily(const TokenSpec *specs, int count, QObject *parent)
    : QObject(parent), m_specs(specs), m_count(count)
{
    std::vector<bool> texts(count);
    for (int token = 0; token < count; ++token)
        texts[token] = specs[token].isText;
    m_tokens.make(this, texts);
}

QVariant TokenFamily::followedValue(int token) const
{
    return m_specs[token].isText ? QVariant(followedText(token)) : QVariant(followedColor(token));
}

QColor TokenFamily::followedColor(int token) const
{
    const int role = m_specs[token].role;
    return role >= 0 && m_table ? m_table->colorNow(role) : QColor();
}

QString TokenFamily::followedText(int token) const
{
    const TokenSpec &spec = m_specs[token];
    return spec.role >= 0 && m_table ? m_table->textNow(spec.role) : QString::fromUtf8(spec.text);
}

void TokenFamily::setTable(SemanticTable *table)
{
    SemanticTable *old = m_table;
    if (table == old)
        return;
    m_table = table;
    // The first table only attaches the tokens; on a later one each token with a role is read
    // anew, while a fixed text cannot differ between tables.
    if (!old) {
        m_tokens.attach();
        return;
    }
    notify(-1);
    for (int token = 0; token < m_count; ++token) {
        if (m_specs[token].role >= 0)
            m_tokens.follow(token);
    }
    followedMoved();
}

void TokenFamily::roleChanged(int role)
{
    for (int token = 0; token < m_count; ++token) {
        if (m_specs[token].role == role)
            m_tokens.follow(token);
    }
    followedMoved();
}

TokenTree::TokenTree(SemanticTable *light, SemanticTable *dark, int families, QObject *parent)
    : QObject(parent), m_light(light), m_darkTable(dark), m_families(families, nullptr)
{
    for (SemanticTable *table : { light, dark }) {
        table->setParent(this);
        table->m_tree = this;
    }
}

void TokenTree::setScheme(const QString &scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    notify(SchemeChange);
    // Any name but "dark" counts as light, so going from "light" to another such name reports only
    // the scheme.
    const bool dark = scheme == QLatin1String("dark");
    if (dark == m_dark)
        return;
    m_dark = dark;
    notify(DarkChange);
    notify(SemanticChange);
    for (TokenFamily *family : m_families) {
        if (family)
            family->setTable(activeTable());
    }
}

void TokenTree::roleChanged(SemanticTable *table, int role)
{
    if (table != activeTable())
        return;
    for (TokenFamily *family : m_families) {
        // A family not yet moved over by setScheme still has the other table and is skipped, as
        // its setTable will read the roles itself.
        if (family && family->table() == table)
            family->roleChanged(role);
    }
}
