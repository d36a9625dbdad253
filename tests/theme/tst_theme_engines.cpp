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
                function setScheme(value) { Theme.scheme = value }
            })", QUrl());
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

        QMetaObject::invokeMethod(a.get(), "setScheme", Q_ARG(QVariant, QStringLiteral("dark")));
        QCOMPARE(a->property("scheme").toString(), QStringLiteral("dark"));
        QCOMPARE(b->property("scheme").toString(), QStringLiteral("light"));
        QCOMPARE(a->property("text").value<QColor>(), QColor::fromString("#f0ffffff"));
        QCOMPARE(b->property("text").value<QColor>(), QColor::fromString("#db000000"));
    }
};

QTEST_MAIN(TestThemeEngines)
#include "tst_theme_engines.moc"
