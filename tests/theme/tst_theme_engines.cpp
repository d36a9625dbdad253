/*
 * Loads the Kyrane theme into QML engines through a small probe object and checks it from C++. One
 * test changes the scheme in one engine and reads both; the other walks the theme's meta-objects
 * to see that their properties are final. In both, the engines are declared before the probes so
 * that they outlive them.
 */
#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>

// Each engine owns its own Theme: a scheme written in one must not reach another.
class TestThemeEngines : public QObject
{
    Q_OBJECT

    static QObject *probe(QQmlEngine &engine)
    {
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Kyrane.Core.Theme
            QtObject {
                readonly property string scheme: Theme.scheme
                readonly property color text: Theme.semantic.textDefault
                readonly property QtObject theme: Theme
                function setScheme(value) { Theme.scheme = value }
            })", QUrl());
        // The caller owns the returned object, which is null if the QML failed to load; the errors
        // are then printed as a warning.
        QObject *object = component.create();
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private slots:
    void schemeStaysInItsEngine()
    {
        QQmlEngine first;
        QQmlEngine second;
        std::unique_ptr<QObject> a(probe(first));
        std::unique_ptr<QObject> b(probe(second));
        QVERIFY(a && b);

        // An untyped parameter of a QML function is a QVariant, so the argument has to be passed
        // as one for the call to match.
        QMetaObject::invokeMethod(a.get(), "setScheme", Q_ARG(QVariant, QStringLiteral("dark")));
        QCOMPARE(a->property("scheme").toString(), QStringLiteral("dark"));
        QCOMPARE(b->property("scheme").toString(), QStringLiteral("light"));
        // The colours are compared too, because they show that bindings on the tokens followed the
        // scheme in one engine and stayed put in the other.
        QCOMPARE(a->property("text").value<QColor>(), QColor::fromString("#f0ffffff"));
        QCOMPARE(b->property("text").value<QColor>(), QColor::fromString("#db000000"));
    }

    // The QML compiler leaves a binding that reads a member which may be shadowed
    // uncompiled, so every member of the token tree, its tables and families is FINAL.
    void tokenMembersAreFinal()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> object(probe(engine));
        QVERIFY(object);
        auto *theme = object->property("theme").value<QObject *>();
        QVERIFY(theme);
        const QMetaObject *tree = theme->metaObject();
        // The object's own class may derive from the token tree, so the search climbs the
        // superclasses until the name matches.
        while (tree && qstrcmp(tree->className(), "ThemeTokenTree") != 0)
            tree = tree->superClass();
        QVERIFY(tree);

        QList<const QMetaObject *> owners { tree };
        // Starting past QObject's own properties leaves out objectName, which is not a token.
        const int first = QObject::staticMetaObject.propertyCount();
        for (int i = first; i < tree->propertyCount(); ++i) {
            if (auto *member = tree->property(i).read(theme).value<QObject *>())
                owners.append(member->metaObject());
        }
        // A floor on the count keeps the loop below from passing merely because the members could
        // not be read as objects.
        QVERIFY(owners.size() > 40);
        for (const QMetaObject *meta : std::as_const(owners)) {
            QVERIFY(meta->propertyCount() > first);
            for (int i = first; i < meta->propertyCount(); ++i)
                QVERIFY2(meta->property(i).isFinal(),
                         qPrintable(QStringLiteral("%1.%2").arg(meta->className(), meta->property(i).name())));
        }
    }
};

QTEST_MAIN(TestThemeEngines)
#include "tst_theme_engines.moc"
