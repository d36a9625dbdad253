#include "tokentree.h"

namespace {
// The text form a colour has in a QML binding: #rrggbb when opaque, else #aarrggbb.
QString colorText(const QVariant &value)
{
    const QColor color = value.value<QColor>();
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}
} // namespace

SemanticTable::SemanticTable(const RoleSpec *specs, int count, QObject *parent)
    : QObject(parent), m_specs(specs), m_count(count)
{
}

QVariant SemanticTable::value(int role) const
{
    if (!m_assigned.empty() && m_assigned[role].isValid())
        return m_assigned[role];
    const RoleSpec &spec = m_specs[role];
    if (spec.ref >= 0) {
        const QVariant base = value(spec.ref);
        return spec.text ? QVariant(QString::fromUtf8(spec.text) + colorText(base)) : base;
    }
    if (spec.text)
        return QString::fromUtf8(spec.text);
    return QColor::fromRgba(spec.rgba);
}

// Whether `role` reads `on`, directly or through roles the host left alone.
bool SemanticTable::dependsOn(int role, int on) const
{
    while (m_specs[role].ref >= 0) {
        role = m_specs[role].ref;
        if (role == on)
            return true;
        if (!m_assigned.empty() && m_assigned[role].isValid())
            return false;
    }
    return false;
}

void SemanticTable::set(int role, const QVariant &value)
{
    std::vector<std::pair<int, QVariant>> before;
    for (int other = 0; other < m_count; ++other) {
        if (other == role || ((m_assigned.empty() || !m_assigned[other].isValid()) && dependsOn(other, role)))
            before.emplace_back(other, this->value(other));
    }
    if (m_assigned.empty())
        m_assigned.resize(m_count);
    m_assigned[role] = value;
    for (const auto &[changed, old] : before) {
        if (this->value(changed) == old)
            continue;
        notify(changed);
        if (m_tree)
            m_tree->roleChanged(this, changed);
    }
}

TokenFamily::TokenFamily(const TokenSpec *specs, int count, QObject *parent)
    : QObject(parent), m_specs(specs), m_count(count)
{
}

QVariant TokenFamily::value(int token) const
{
    if (!m_assigned.empty() && m_assigned[token].isValid())
        return m_assigned[token];
    const TokenSpec &spec = m_specs[token];
    if (spec.role < 0 || !m_table)
        return QString::fromUtf8(spec.text);
    return m_table->value(spec.role);
}

void TokenFamily::set(int token, const QVariant &value)
{
    const QVariant old = this->value(token);
    if (m_assigned.empty())
        m_assigned.resize(m_count);
    m_assigned[token] = value;
    if (this->value(token) != old)
        notify(token);
}

void TokenFamily::setTable(SemanticTable *table)
{
    SemanticTable *old = m_table;
    if (table == old)
        return;
    m_table = table;
    if (!old)
        return;
    notify(-1);
    for (int token = 0; token < m_count; ++token) {
        const int role = m_specs[token].role;
        if (role < 0 || (!m_assigned.empty() && m_assigned[token].isValid()))
            continue;
        if (!table || old->value(role) != table->value(role))
            notify(token);
    }
}

void TokenFamily::roleChanged(int role)
{
    for (int token = 0; token < m_count; ++token) {
        if (m_specs[token].role == role && (m_assigned.empty() || !m_assigned[token].isValid()))
            notify(token);
    }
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
        if (family && family->table() == table)
            family->roleChanged(role);
    }
}
