#include <QtQuickTest>
#include <QQmlEngine>

// Every Qt Quick Test suite finds the built modules under one import path.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(KYRANE_QML_DIR));
    }
};

// Expands the name before the test macro turns it into text.
#define KYRANE_QUICK_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
KYRANE_QUICK_TEST_MAIN(KYRANE_TEST_NAME, Setup)

#include "quicktest_main.moc"
