#include <QtQuickTest>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTranslator>

// Translations from a table of source texts, whatever their context: a live
// language switch without catalog files.
class TableTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QHash<QString, QString> texts;

    QString translate(const char *, const char *source, const char *, int) const override
    {
        return texts.value(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return texts.isEmpty(); }
};

// File fixtures for tests that read packs and folders: QML cannot write files.
class TestFiles : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A new empty folder, removed when the test program ends.
    Q_INVOKABLE QString makeTempDir()
    {
        auto *dir = new QTemporaryDir;
        m_dirs.emplace_back(dir);
        return dir->path();
    }

    Q_INVOKABLE bool makeDir(const QString &path) { return QDir().mkpath(path); }

    Q_INVOKABLE bool writeText(const QString &path, const QString &text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(text.toUtf8()) >= 0;
    }

    Q_INVOKABLE QString urlOf(const QString &path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

    // A clipboard with nothing on it, which QML cannot make: copying an empty selection keeps the old text.
    Q_INVOKABLE void clearClipboard() { QGuiApplication::clipboard()->clear(); }

    // Where a test may save an image for a person to look at; empty when not asked.
    Q_INVOKABLE QString env(const QString &name) { return qEnvironmentVariable(qPrintable(name)); }

    // Switches the language live, as an application does: a translator with
    // `texts` (source text to translation; none for the source language), then
    // the engine's retranslation of every qsTr binding.
    Q_INVOKABLE void translate(const QVariantMap &texts)
    {
        QCoreApplication::removeTranslator(&m_translator);
        m_translator.texts.clear();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            m_translator.texts.insert(it.key(), it.value().toString());
        if (!texts.isEmpty())
            QCoreApplication::installTranslator(&m_translator);
        if (auto *engine = qobject_cast<QQmlEngine *>(parent()))
            engine->retranslate();
    }

private:
    TableTranslator m_translator;
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

// Every Qt Quick Test suite finds the built modules and the shared test helpers.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(KYRANE_QML_DIR));
        engine->addImportPath(QStringLiteral(KYRANE_TEST_QML_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("TestFiles"), new TestFiles(engine));
    }
};

// Each suite's program adds only a generated unit with these two, so this file and its
// meta-object code are compiled once for all suites.
extern const char kyraneTestName[];
extern const char kyraneTestSourceDir[];

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, kyraneTestName, kyraneTestSourceDir, &setup);
}

#include "quicktest_main.moc"
