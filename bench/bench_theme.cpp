#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QElapsedTimer>
#include <QQuickItem>
#include <algorithm>

// First use of the token tree in a fresh engine, and a scheme switch that
// restyles 1,000 bound items, beside the same switch with the Material style.
class BenchTheme : public QObject
{
    Q_OBJECT

    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
    {
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qFatal("%s", qPrintable(component.errorString()));
        return object;
    }

private slots:
    // Only the first access is timed: engine start and tear-down cost the same
    // with or without the theme and are left out.
    void firstAccess()
    {
        QList<qint64> samples;
        for (int i = 0; i < 21; ++i) {
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
            QQmlComponent component(&engine);
            component.setData(R"(
                import QtQuick
                import Kyrane.Core.Theme
                QtObject { readonly property color c: Theme.button.primaryBackgroundEnabled })", QUrl());
            QElapsedTimer timer;
            timer.start();
            std::unique_ptr<QObject> object(component.create());
            samples.append(timer.nsecsElapsed());
            QVERIFY(object);
            QCOMPARE(object->property("c").value<QColor>(), QColor(0x5a, 0x2a, 0x82));
        }
        std::sort(samples.begin(), samples.end());
        // Nanoseconds: a whole number of milliseconds hides what this measures.
        QTest::setBenchmarkResult(samples.at(samples.size() / 2), QTest::WalltimeNanoseconds);
    }

    void schemeSwitch()
    {
        QQmlEngine engine;
        auto root = create(engine, R"(
            import QtQuick
            import Kyrane.Core.Theme
            Item {
                function toggle() { Theme.scheme = Theme.dark ? "light" : "dark" }
                Repeater {
                    model: 1000
                    Rectangle {
                        color: Theme.button.primaryBackgroundEnabled
                        border.color: Theme.semantic.borderDefault
                    }
                }
            })");
        QBENCHMARK {
            QMetaObject::invokeMethod(root.get(), "toggle");
        }
    }

    void schemeSwitchMaterial()
    {
        QQmlEngine engine;
        auto root = create(engine, R"(
            import QtQuick
            import QtQuick.Controls.Material
            Item {
                function toggle() {
                    Material.theme = Material.theme === Material.Dark ? Material.Light : Material.Dark
                }
                Repeater {
                    model: 1000
                    Rectangle {
                        color: Material.background
                        border.color: Material.frameColor
                    }
                }
            })");
        QBENCHMARK {
            QMetaObject::invokeMethod(root.get(), "toggle");
        }
    }
};

QTEST_MAIN(BenchTheme)
#include "bench_theme.moc"
