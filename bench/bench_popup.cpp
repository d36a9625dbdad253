#include <QtTest>
#include "opening_timing.h"
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>

// The first opening of a popup: a KyTriggeredPopup opened with setOpen() beside a
// Basic Popup opened with open(), each holding one line of text above its anchor.
// Only the call that opens is timed.
// - cold: the first popup opened in a fresh engine (median over fresh engines);
// - warm: the first opening of each of 200 popups in one engine (median), what a
//   page full of tooltips pays once the engine has run popup code before.
// And a list of 2,000 rows scrolled a frame at a time, with a popup open on one
// of its rows and with none: what following the anchor costs a frame.
class BenchPopup : public QObject
{
    Q_OBJECT

    static QByteArray kyrane(int count)
    {
        return OpeningTiming::anchorGrid("import QtQuick\nimport Kyrane.Core.Popup\n", R"(
            KyTriggeredPopup {
                trigger: "none"
                arrow: true
                padding: 6
                contentItem: Text { text: "Saves the form" }
                Component.onCompleted: popups.push(this)
            })", count);
    }

    static QByteArray basic(int count)
    {
        return OpeningTiming::anchorGrid("import QtQuick\nimport QtQuick.Controls.Basic\n", R"(
            Popup {
                y: -height - 10
                padding: 6
                contentItem: Text { text: "Saves the form" }
                Component.onCompleted: popups.push(this)
            })", count);
    }

    // The timed call alone, apart so that callgrind can count it:
    // valgrind --tool=callgrind --toggle-collect='BenchPopup::openOnce*'
    Q_NEVER_INLINE static void openOnce(QObject *popup, const char *open)
    {
        QMetaObject::invokeMethod(popup, open);
    }

    static QList<qint64> openings(const QByteArray &qml, const char *open, const char *close)
    {
        return OpeningTiming::openings(qml, "popups", "opened", close,
                                       [open](QObject *popup) { openOnce(popup, open); });
    }

    static void cold(const QByteArray &qml, const char *open, const char *close)
    {
        QList<qint64> firsts;
        for (int i = 0; i < 31; ++i)
            firsts.append(openings(qml, open, close).first());
        QTest::setBenchmarkResult(OpeningTiming::median(firsts), QTest::WalltimeNanoseconds);
    }

    static void warm(const QByteArray &qml, const char *open, const char *close)
    {
        QTest::setBenchmarkResult(OpeningTiming::median(openings(qml, open, close)), QTest::WalltimeNanoseconds);
    }

    // 2,000 rows in a clipping list, the popup anchored on the middle row, which
    // the scroll keeps in view: 200 steps of 2 px down and back, each drawn.
    static QList<double> scrollFrames(bool open)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> root = OpeningTiming::showScene(engine, R"(
            import QtQuick
            import Kyrane.Core.Popup
            Window {
                width: 800; height: 600; visible: true
                ListView {
                    property QtObject popup: null
                    objectName: "list"
                    anchors.fill: parent
                    clip: true
                    model: 2000
                    delegate: Rectangle {
                        id: row
                        required property int index
                        property bool hovered: false
                        width: ListView.view.width; height: 28
                        color: index % 2 ? "whitesmoke" : "white"
                        Component.onCompleted: if (row.index === 1000) row.ListView.view.popup = tip
                        Text { x: 12; anchors.verticalCenter: parent.verticalCenter; text: "Row " + row.index }
                        KyTriggeredPopup {
                            id: tip
                            trigger: "none"
                            position: "bottomLeft"
                            arrow: true
                            padding: 6
                            contentItem: Text { text: "Saves the form" }
                        }
                    }
                }
            })");
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QObject *list = root->findChild<QObject *>(QStringLiteral("list"));
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1000), Q_ARG(int, 1));
        window->grabWindow();
        auto *popup = list->property("popup").value<QObject *>();
        if (!popup)
            qFatal("the middle row has no popup");
        if (open) {
            QMetaObject::invokeMethod(popup, "setOpen");
            if (!popup->property("visible").toBool())
                qFatal("the popup did not open");
        }
        const double middle = list->property("contentY").toDouble();
        QList<double> frames;
        for (int step = 0; step < 200; ++step) {
            const int along = step < 100 ? step : 200 - step;
            QElapsedTimer timer;
            timer.start();
            list->setProperty("contentY", middle + 2 * along);
            window->grabWindow();
            frames.append(timer.nsecsElapsed() / 1e6);
        }
        if (open && !popup->property("visible").toBool())
            qFatal("the popup closed while its row stayed in view");
        std::sort(frames.begin(), frames.end());
        return frames;
    }

private slots:
    void scrollWithPopupOpen()
    {
        const QList<double> closed = scrollFrames(false);
        const QList<double> open = scrollFrames(true);
        qInfo("2,000-row list scrolled, no popup:    median %5.2f ms  worst %5.2f ms", closed.at(100), closed.last());
        qInfo("2,000-row list scrolled, popup open:  median %5.2f ms  worst %5.2f ms", open.at(100), open.last());
        QVERIFY2(open.at(100) < 16, "a frame of the scroll takes no more than the frame budget");
        QTest::setBenchmarkResult(open.at(100) * 1e6, QTest::WalltimeNanoseconds);
    }

    void coldKyTriggeredPopup() { cold(kyrane(1), "setOpen", "setClose"); }
    void coldBasicPopup() { cold(basic(1), "open", "close"); }
    void warmKyTriggeredPopup() { warm(kyrane(200), "setOpen", "setClose"); }
    void warmBasicPopup() { warm(basic(200), "open", "close"); }
};

QTEST_MAIN(BenchPopup)
#include "bench_popup.moc"
