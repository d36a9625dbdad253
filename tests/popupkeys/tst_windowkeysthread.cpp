#include <QtTest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The library is first opened by a document loaded asynchronously, on the type
// loader's thread, while a window has the keyboard: that window's key router is
// still made on the application's thread, where it can filter the window's events.
class TestWindowKeysThread : public QObject
{
    Q_OBJECT

    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }

    // Messages come from the loader's thread too.
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        static QMutex mutex;
        const QMutexLocker locker(&mutex);
        messages().append(message);
    }

    static QObject *routerOf(const QQuickWindow &window)
    {
        for (QObject *child : window.children()) {
            if (child->inherits("WindowKeys"))
                return child;
        }
        return nullptr;
    }

private slots:
    void routerOfAnAsynchronousFirstLoad()
    {
        QQuickWindow window;
        window.resize(200, 100);
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QGuiApplication::focusWindow(), &window);

        const QtMessageHandler previous = qInstallMessageHandler(collect);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        QQmlComponent component(&engine);
        component.loadUrl(QUrl::fromLocalFile(QFINDTESTDATA("data/LateImport.qml")), QQmlComponent::Asynchronous);
        QTRY_VERIFY_WITH_TIMEOUT(!component.isLoading(), 60000);
        std::unique_ptr<QObject> button(component.create());
        QTRY_VERIFY_WITH_TIMEOUT(routerOf(window), 60000);
        qInstallMessageHandler(previous);

        QVERIFY2(component.errors().isEmpty(), qPrintable(component.errorString()));
        QVERIFY(button);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
        QCOMPARE(routerOf(window)->thread(), window.thread());
    }
};

QTEST_MAIN(TestWindowKeysThread)
#include "tst_windowkeysthread.moc"
