#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "followed.h"

class TokenTree;

// How a role of a semantic table gets its value until the host assigns one:
// a colour, a text, another role of the same table, or a text followed by the
// text form of another role (a shadow).
struct RoleSpec
{
    const char *text; // literal text, or the prefix of a composed text
    QRgb rgba;        // literal colour when there is neither text nor reference
    int ref;          // another role of the table, or -1
};

// A family token follows one role of the active table, or is a fixed text.
struct TokenSpec
{
    int role;         // role of the table, or -1 for the fixed text
    const char *text;
    bool isText;      // a text token, else a colour
};

// The members of a table or family, each a colour or a text that follows its
// owner's value until the host writes it (Followed), made with the owner.
class FollowedTokens
{
public:
    void make(FollowOwner *owner, const std::vector<bool> &texts);
    void attach(int index);
    void attach();
    bool isText(int index) const { return m_slot[index] < 0; }
    QVariant value(int index) const;
    QColor color(int index) const { return m_colors[m_slot[index]].value(); }
    QString text(int index) const { return m_texts[~m_slot[index]].value(); }
    // What the member holds, read by the owners themselves: no binding depends on it.
    QColor colorNow(int index) const { return m_colors[m_slot[index]].valueBypassingBindings(); }
    QString textNow(int index) const { return m_texts[~m_slot[index]].valueBypassingBindings(); }
    Followed<QColor> *colorMember(int index) { return &m_colors[m_slot[index]]; }
    Followed<QString> *textMember(int index) { return &m_texts[~m_slot[index]]; }
    void write(int index, const QVariant &value);
    void follow(int index);

private:
    FollowOwner *m_owner = nullptr;
    std::vector<int> m_slot; // a colour's place, or ~ a text's
    std::unique_ptr<Followed<QColor>[]> m_colors;
    std::unique_ptr<Followed<QString>[]> m_texts;
};

// The roles of one scheme. The generated Semantic and SemanticDark declare the
// members; values live here so that a host assignment reaches the roles built
// on it and the families of the tree.
class SemanticTable : public QObject, public FollowOwner
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    QVariant value(int role) const { return tokens().value(role); }
    QColor color(int role) const { return tokens().color(role); }
    QString text(int role) const { return tokens().text(role); }
    QColor colorNow(int role) const { return tokens().colorNow(role); }
    QString textNow(int role) const { return tokens().textNow(role); }

    QVariant followedValue(int role) const override;
    QColor followedColor(int role) const override;
    QString followedText(int role) const override;
    void followedChanged(int role) override;

protected:
    SemanticTable(const RoleSpec *specs, int count, QObject *parent);
    void writeColor(int role, const QColor &value) { tokens().write(role, value); }
    void writeText(int role, const QString &value) { tokens().write(role, value); }
    Followed<QColor> *colorMember(int role) { return tokens().colorMember(role); }
    Followed<QString> *textMember(int role) { return tokens().textMember(role); }
    virtual void notify(int role) = 0;

private:
    friend class TokenTree;
    // The roles take their values on the table's first read: the other scheme's
    // table is made with the tree and mostly never read.
    FollowedTokens &tokens() const;

    const RoleSpec *m_specs;
    int m_count;
    mutable FollowedTokens m_tokens;
    mutable bool m_attached = false;
    TokenTree *m_tree = nullptr;
};

// One token family: each token reads its role from the table it is attached to,
// until the host assigns it a value, which it then keeps in both schemes.
class TokenFamily : public QObject, public FollowOwner
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    SemanticTable *table() const { return m_table; }
    void setTable(SemanticTable *table);
    void roleChanged(int role);

    QVariant followedValue(int token) const override;
    QColor followedColor(int token) const override;
    QString followedText(int token) const override;
    void followedChanged(int token) override { notify(token); }

protected:
    TokenFamily(const TokenSpec *specs, int count, QObject *parent);
    QColor color(int token) const { return m_tokens.color(token); }
    QString text(int token) const { return m_tokens.text(token); }
    void writeColor(int token, const QColor &value) { m_tokens.write(token, value); }
    void writeText(int token, const QString &value) { m_tokens.write(token, value); }
    Followed<QColor> *colorMember(int token) { return m_tokens.colorMember(token); }
    Followed<QString> *textMember(int token) { return m_tokens.textMember(token); }
    // token -1 is the family's `semantic`.
    virtual void notify(int token) = 0;

private:
    const TokenSpec *m_specs;
    int m_count;
    SemanticTable *m_table = nullptr;
    FollowedTokens m_tokens;
};

// The root of the tree: the scheme, the two tables and the families, each made
// on its first read, so a fresh engine pays only for the families it uses.
class TokenTree : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    QString scheme() const { return m_scheme; }
    void setScheme(const QString &scheme);
    bool dark() const { return m_dark; }

protected:
    enum Change { SchemeChange, DarkChange, SemanticChange };

    TokenTree(SemanticTable *light, SemanticTable *dark, int families, QObject *parent);
    SemanticTable *lightTable() const { return m_light; }
    SemanticTable *darkTable() const { return m_darkTable; }
    SemanticTable *activeTable() const { return m_dark ? m_darkTable : m_light; }
    virtual void notify(Change change) = 0;

    template<typename Family>
    Family *family(int index) const
    {
        TokenFamily *&slot = m_families[index];
        if (!slot) {
            auto *made = new Family(const_cast<TokenTree *>(this));
            made->setTable(activeTable());
            slot = made;
        }
        return static_cast<Family *>(slot);
    }

private:
    friend class SemanticTable;
    void roleChanged(SemanticTable *table, int role);

    QString m_scheme = QStringLiteral("light");
    bool m_dark = false;
    SemanticTable *m_light;
    SemanticTable *m_darkTable;
    mutable std::vector<TokenFamily *> m_families;
};
