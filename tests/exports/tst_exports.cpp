#include <QtTest>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

// What `import Kyrane.Core` gives a document: exactly the public types listed
// in public_types.txt. Every type name any module of the library declares (its
// qmldir, its type description, a private folder's qmldir) is tried through
// the umbrella, so an internal type that leaks fails the test by name, and so
// does a public type that went missing.
class TestExports : public QObject
{
    Q_OBJECT

    // Type names declared anywhere under the library's module folders.
    static QSet<QString> declaredNames()
    {
        static const QRegularExpression exports(QStringLiteral("exports:\\s*\\[([^\\]]*)\\]"));
        static const QRegularExpression exported(QStringLiteral("\"[^\"/]+/(\\w+) [0-9.]+\""));
        static const QRegularExpression entry(QStringLiteral("^(?:singleton\\s+|internal\\s+)?([A-Z]\\w*)\\s"));
        QSet<QString> names;
        QDirIterator files(QStringLiteral(KYRANE_QML_DIR "/Kyrane/Core"), { QStringLiteral("qmldir"),
                           QStringLiteral("*.qmltypes") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            if (file.fileName().endsWith(QLatin1String(".qmltypes"))) {
                for (auto list = exports.globalMatch(text); list.hasNext();) {
                    const QString items = list.next().captured(1);
                    for (auto name = exported.globalMatch(items); name.hasNext();)
                        names.insert(name.next().captured(1));
                }
                continue;
            }
            for (const QString &line : text.split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch match = entry.match(line.trimmed());
                if (match.hasMatch())
                    names.insert(match.captured(1));
            }
        }
        return names;
    }

    static QSet<QString> publicNames()
    {
        QFile file(QStringLiteral(KYRANE_PUBLIC_TYPES));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QSet<QString> names;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString name = line.section(QLatin1Char('#'), 0, 0).trimmed();
            if (!name.isEmpty())
                names.insert(name);
        }
        return names;
    }

    // Whether the umbrella resolves `name`. The type is compiled inside a
    // Component and never made: a singleton or an uncreatable type resolves
    // too, and fails only as "not creatable"; an unknown name is "not a type".
    static bool resolves(QQmlEngine &engine, const QString &name)
    {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml\nimport Kyrane.Core\nComponent { %1 {} }").arg(name).toUtf8(),
                          QUrl(QStringLiteral("file:///exports/%1.qml").arg(name)));
        const QList<QQmlError> errors = component.errors();
        return std::none_of(errors.begin(), errors.end(), [](const QQmlError &error) {
            return error.description().contains(QLatin1String("is not a type"));
        });
    }

    static QString listed(QStringList names)
    {
        names.sort();
        return names.join(QLatin1String(", "));
    }

private slots:
    void umbrellaGivesThePublicTypesOnly()
    {
        const QSet<QString> expected = publicNames();
        QVERIFY2(!expected.isEmpty(), "public_types.txt is missing or empty");
        QSet<QString> candidates = declaredNames();
        // The internal bases must be among the names tried, or the test proves nothing.
        for (const char *internal : { "InputBox", "PopupDriver", "SelectRows", "DateBox", "FieldRules" })
            QVERIFY2(candidates.contains(QLatin1String(internal)), internal);
        candidates.unite(expected);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        QStringList leaked;
        QStringList missing;
        for (const QString &name : std::as_const(candidates)) {
            const bool found = resolves(engine, name);
            if (found && !expected.contains(name))
                leaked << name;
            else if (!found && expected.contains(name))
                missing << name;
        }
        QVERIFY2(leaked.isEmpty(), qPrintable(QStringLiteral("internal types passed on by import Kyrane.Core: ")
                                              + listed(leaked)));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("public types import Kyrane.Core lacks: ")
                                               + listed(missing)));
    }
};

QTEST_MAIN(TestExports)
#include "tst_exports.moc"
