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

private slots:
    void coldKyTriggeredPopup() { cold(kyrane(1), "setOpen", "setClose"); }
    void coldBasicPopup() { cold(basic(1), "open", "close"); }
    void warmKyTriggeredPopup() { warm(kyrane(200), "setOpen", "setClose"); }
    void warmBasicPopup() { warm(basic(200), "open", "close"); }
};

QTEST_MAIN(BenchPopup)
#include "bench_popup.moc"
