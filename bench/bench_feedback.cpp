/*
 * Builds QML scenes from strings, drives them by method name through the meta-object system and
 * hands medians of wall-clock nanoseconds to Qt Test. The toast tests each work on a ToastScene,
 * with makeOne and closeNearest as the timed steps. The popup tests turn a popup's text into a
 * grid scene whose popups add themselves to the `popups` list, which OpeningTiming::openings is
 * told to open from. The test slots share no state, so each can run alone.
 */
#include <QtTest>
#include "creation_timing.h"
#include "opening_timing.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <memory>

// Feedback messages.
// - Toasts: with 20 cards stacked in one corner, making one more (item, card,
//   registration and the corner's new layout) and closing the nearest (the others
//   close the gap) each have to fit in one 16 ms frame; also the time to make the
//   20 in a row in a fresh engine.
// - Pop-confirm: the first opening of a KyPopconfirm beside a Basic Popup holding a
//   question and two Basic Buttons, opened by their own calls; only that call is timed.
// - Pop-confirm creation: 500 Delete buttons each with a KyPopconfirm, beside the
//   same 500 buttons alone, made in one turn (a list of rows that may be deleted).
class BenchFeedback : public QObject
{
    Q_OBJECT

    struct ToastScene
    {
        // Declared before root on purpose: members are destroyed in reverse order, so the QML
        // objects go before the engine they live in.
        QQmlEngine engine;
        std::unique_ptr<QObject> root;
        // Not owned: it points into the tree held by root and is valid only as long as root is.
        QObject *host = nullptr;

        // Failures end the run with qFatal, because a QVERIFY here would only leave the
        // constructor and the test would go on with a null host.
        ToastScene()
        {
            engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
            QQmlComponent component(&engine);
            component.setData(R"(
                import QtQuick
                import Kyrane.Core.Toast
                Window {
                    property alias host: toaster
                    width: 900; height: 700; visible: true
                    KyToast { id: toaster; duration: 0 }
                })", QUrl());
            root.reset(component.create());
            if (!root)
                qFatal("%s", qPrintable(component.errorString()));
            auto *window = qobject_cast<QQuickWindow *>(root.get());
            if (!window || !QTest::qWaitForWindowExposed(window))
                qFatal("the window did not show");
            host = root->property("host").value<QObject *>();
        }

        int count() const { return host->property("toasts").toList().size(); }

        // Disposable toasts leave by deferred deletion.
        static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    };

    // The QML function is found by name and takes and returns QVariant, so the argument types here
    // must stay QVariant. The result of invokeMethod is ignored; a call that failed would show up
    // in the tests' count checks.
    Q_NEVER_INLINE static void makeOne(QObject *host)
    {
        QVariant made;
        QVariantMap option{{QStringLiteral("header"), QStringLiteral("Update")},
                           {QStringLiteral("body"), QStringLiteral("A new version is ready.")},
                           {QStringLiteral("closable"), true}};
        QMetaObject::invokeMethod(host, "createInfoToast", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, option));
    }

    // Needs at least one toast, since first() must not be called on an empty list. Reading the
    // list is part of the timed span.
    Q_NEVER_INLINE static void closeNearest(QObject *host)
    {
        const QVariant nearest = host->property("toasts").toList().first();
        QMetaObject::invokeMethod(host, "closeToast", Q_ARG(QVariant, nearest));
    }

    static QByteArray confirmScene(const QByteArray &imports, const QByteArray &popup, int count)
    {
        return OpeningTiming::anchorGrid(imports, popup, count, { 900, 700, 120, 88 });
    }

    static QByteArray kyrane(int count)
    {
        return confirmScene("import QtQuick\nimport Kyrane.Core.Popconfirm\n", R"(
            KyPopconfirm {
                trigger: "none"
                Text { text: "Delete this row?" }
                Component.onCompleted: popups.push(this)
            })", count);
    }

    static QByteArray basic(int count)
    {
        // A negative y places the popup above its parent with a gap of 4: at a height of 80, y is
        // -84 and the bottom edge lies at -4.
        return confirmScene("import QtQuick\nimport QtQuick.Controls.Basic\n", R"(
            Popup {
                y: -height - 4
                padding: 12
                focus: true
                contentItem: Column {
                    spacing: 8
                    Text { text: "Delete this row?" }
                    Row {
                        spacing: 4
                        Button { text: "Cancel" }
                        Button { text: "OK" }
                    }
                }
                Component.onCompleted: popups.push(this)
            })", count);
    }

    // valgrind --tool=callgrind --toggle-collect='BenchFeedback::openOnce*'
    Q_NEVER_INLINE static void openOnce(QObject *popup, const char *open)
    {
        QMetaObject::invokeMethod(popup, open);
    }

    static QList<qint64> openings(const QByteArray &qml, const char *open, const char *close)
    {
        // Both kinds of popup are watched through a property named `opened`; only the names of the
        // opening and closing methods differ, so the callers pass those in.
        return OpeningTiming::openings(qml, "popups", "opened", close,
                                       [open](QObject *popup) { openOnce(popup, open); });
    }

    // The first popup opened in a fresh engine, median over fresh engines.
    static void cold(const QByteArray &qml, const char *open, const char *close)
    {
        QList<qint64> firsts;
        // Each scene is made for one popup, so first() takes its only opening. An odd number of
        // runs gives the median a middle sample.
        for (int i = 0; i < 21; ++i)
            firsts.append(openings(qml, open, close).first());
        QTest::setBenchmarkResult(OpeningTiming::median(firsts), QTest::WalltimeNanoseconds);
    }

    static QByteArray deleteRows(const QByteArray &confirm)
    {
        // Both variants import the Popconfirm module, so the import does not count as a difference
        // between them. The newline after the text property is needed: QML would not parse a child
        // object following it on the same line.
        return "import QtQuick\nimport Kyrane.Core.Button\nimport Kyrane.Core.Popconfirm\n"
               "Column { Repeater { model: 500; KyButton { text: \"Delete\"\n" + confirm + " } } }";
    }

    // Nanoseconds to make the rows in a fresh engine's window.
    static qint64 madeRows(const QByteArray &qml)
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        QQuickWindow window;
        auto component = CreationTiming::component(engine, qml);
        return CreationTiming::createAll(engine, *component, *window.contentItem(), 1);
    }

private slots:
    void makeTwentyInARow()
    {
        QList<qint64> times;
        // A new scene each round keeps earlier cards out of the sample. It is built before the
        // timer starts, so loading and showing the window are not timed.
        for (int round = 0; round < 11; ++round) {
            ToastScene scene;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < 20; ++i)
                makeOne(scene.host);
            times.append(timer.nsecsElapsed());
            QCOMPARE(scene.count(), 20);
        }
        QTest::setBenchmarkResult(OpeningTiming::median(times), QTest::WalltimeNanoseconds);
    }

    void makeOneMoreOverTwenty()
    {
        ToastScene scene;
        for (int i = 0; i < 20; ++i)
            makeOne(scene.host);
        QList<qint64> times;
        // Each round goes from 20 cards to 21 and back. The sample is taken before the close, and
        // settle() is called because the loop does not return to the event loop, where deferred
        // deletions would otherwise run.
        for (int round = 0; round < 41; ++round) {
            QElapsedTimer timer;
            timer.start();
            makeOne(scene.host);
            times.append(timer.nsecsElapsed());
            closeNearest(scene.host);
            ToastScene::settle();
        }
        QCOMPARE(scene.count(), 20);
        // The limit is 16 ms in nanoseconds and applies to the median, so a single slow round does
        // not fail the test.
        QVERIFY2(OpeningTiming::median(times) < 16'000'000, "making a toast over 20 takes more than a frame");
        QTest::setBenchmarkResult(OpeningTiming::median(times), QTest::WalltimeNanoseconds);
    }

    void closeNearestOfTwentyOne()
    {
        ToastScene scene;
        for (int i = 0; i < 20; ++i)
            makeOne(scene.host);
        QList<qint64> times;
        for (int round = 0; round < 41; ++round) {
            // The extra card is made before the timer starts, so the sample holds only the close
            // from 21 to 20.
            makeOne(scene.host);
            QElapsedTimer timer;
            timer.start();
            closeNearest(scene.host);
            times.append(timer.nsecsElapsed());
            ToastScene::settle();
        }
        QCOMPARE(scene.count(), 20);
        QVERIFY2(OpeningTiming::median(times) < 16'000'000, "closing the nearest of 21 toasts takes more than a frame");
        QTest::setBenchmarkResult(OpeningTiming::median(times), QTest::WalltimeNanoseconds);
    }

    void coldKyPopconfirm() { cold(kyrane(1), "setOpen", "setClose"); }
    void coldBasicPopupTwoButtons() { cold(basic(1), "open", "close"); }

    // One scene holds 100 popups, so one-time costs of the first opening weigh on one sample in
    // 100 and hardly move the median.
    void warmKyPopconfirm() { QTest::setBenchmarkResult(OpeningTiming::median(openings(kyrane(100), "setOpen", "setClose")), QTest::WalltimeNanoseconds); }
    // Medians of 11 rounds of each, taken in turn: a busy spell of the machine
    // falls on both sides rather than on one.
    void deleteButtonsWithPopconfirm()
    {
        const QByteArray plain = deleteRows("");
        // No pop-confirm is opened in this test: the difference is what a closed one adds to its
        // button.
        const QByteArray withConfirm = deleteRows("KyPopconfirm { Text { text: \"Delete this row?\" } }");
        QList<qint64> aloneTimes;
        QList<qint64> confirmedTimes;
        for (int round = 0; round < 11; ++round) {
            aloneTimes.append(madeRows(plain));
            confirmedTimes.append(madeRows(withConfirm));
        }
        // Held as double so that the ratio is not cut to a whole number: 40 ms alone and 60 ms
        // confirmed give 1.50, where integers would give 1.
        const double alone = OpeningTiming::median(aloneTimes);
        const double confirmed = OpeningTiming::median(confirmedTimes);
        qInfo("500 Delete buttons: alone %.1f ms, each with a pop-confirm %.1f ms, ratio %.2f", alone / 1e6,
              confirmed / 1e6, confirmed / alone);
        // Only the confirmed time becomes the benchmark result; the time of the buttons alone
        // appears just in the message above.
        QTest::setBenchmarkResult(confirmed, QTest::WalltimeNanoseconds);
    }

    void warmBasicPopupTwoButtons() { QTest::setBenchmarkResult(OpeningTiming::median(openings(basic(100), "open", "close")), QTest::WalltimeNanoseconds); }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it, or
// the meta-object code would be missing at link time.
QTEST_MAIN(BenchFeedback)
#include "bench_feedback.moc"
