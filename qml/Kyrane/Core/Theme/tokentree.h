#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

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
};

// The roles of one scheme. The generated Semantic and SemanticDark declare the
// members; values live here so that a host assignment reaches the roles built
// on it and the families of the tree.
class SemanticTable : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    QVariant value(int role) const;
    QColor color(int role) const { return value(role).value<QColor>(); }
    QString text(int role) const { return value(role).toString(); }

protected:
    SemanticTable(const RoleSpec *specs, int count, QObject *parent);
    void set(int role, const QVariant &value);
    virtual void notify(int role) = 0;

private:
    friend class TokenTree;
    bool dependsOn(int role, int on) const;

    const RoleSpec *m_specs;
    int m_count;
    std::vector<QVariant> m_assigned; // empty until the host assigns a role
    TokenTree *m_tree = nullptr;
};

// One token family: each token reads its role from the table it is attached to,
// until the host assigns it a value, which it then keeps in both schemes.
class TokenFamily : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    SemanticTable *table() const { return m_table; }
    void setTable(SemanticTable *table);
    void roleChanged(int role);

protected:
    TokenFamily(const TokenSpec *specs, int count, QObject *parent);
    QColor color(int token) const { return value(token).value<QColor>(); }
    QString text(int token) const { return value(token).toString(); }
    void set(int token, const QVariant &value);
    // token -1 is the family's `semantic`.
    virtual void notify(int token) = 0;

private:
    QVariant value(int token) const;

    const TokenSpec *m_specs;
    int m_count;
    SemanticTable *m_table = nullptr;
    std::vector<QVariant> m_assigned;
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
