#include <QtTest>
#include <QProcess>

// A program that shows a PDF and ends, or lets its document go, while pages are
// being drawn on Qt's image reader thread, run many times with the moment
// shifted: every run ends normally and says nothing but that the page was
// asked for. A document deleted while a drawing reads it crashes some runs.
class TestPdfExit : public QObject
{
    Q_OBJECT

private slots:
    void endsWhileDrawing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("runs");
        QTest::newRow("quit") << "quit" << 10;
        QTest::newRow("clear the source") << "clear" << 30;
        QTest::newRow("delete the viewer") << "drop" << 10;
        QTest::newRow("clear the source and run on") << "reload" << 6;
    }

    void endsWhileDrawing()
    {
        QFETCH(QString, mode);
        QFETCH(int, runs);
        const QString pdf = QStringLiteral(KYRANE_SOURCE_DIR "/tests/pdfviewer/fixtures/hundred-pages.pdf");
        for (int run = 0; run < runs; ++run) {
            // From at once to a few page drawings later.
            const QString delay = QString::number(run * 7 % 40);
            QProcess child;
            child.start(QStringLiteral(KYRANE_PDFEXIT_CHILD), { mode, pdf, delay });
            QVERIFY2(child.waitForFinished(120000), qPrintable(mode + " " + delay + ": no end"));
            const QString output = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
            const QString where = mode + QStringLiteral(" after ") + delay + QStringLiteral(" ms: ") + output;
            QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("crashed, ") + where));
            QVERIFY2(child.exitCode() == 0, qPrintable(where));
            QCOMPARE(output.trimmed(), QStringLiteral("qml: asked"));
        }
    }
};

QTEST_GUILESS_MAIN(TestPdfExit)
#include "tst_pdfexit.moc"
