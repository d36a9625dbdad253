/*
 * Checks how readGalleryOptions turns an argument list and a working folder into a GalleryOptions,
 * how those options become a property map, and when wantsFirstFrame says yes. The read rows pair
 * an argument list with the fields expected from it, and read() compares them one by one. The two
 * functions treat the list differently: readGalleryOptions passes over the first element, while
 * wantsFirstFrame looks at that one too. The tests share no state beyond the constant working
 * folder, so they can run in any order.
 */
#include <QtTest>

#include "galleryoptions.h"

// The command line of the gallery: whole arguments, exact case, values examined again
// as options, the last occurrence wins.
class TestGalleryOptions : public QObject
{
    Q_OBJECT

    static constexpr auto kCwd = "/work/here";

private slots:
    // Rows stream their values in the order of these columns: the arguments first, then the eight
    // expected fields. A new option needs a column here, a value in each row and a comparison in
    // read().
    void read_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("renderDir");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("cases");
        QTest::addColumn<bool>("samples");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");

        // A null QString compares equal to an empty one, so these rows do not tell an option that
        // was never given from one given an empty value.
        const QString none;
        QTest::newRow("no options") << QStringList{} << none << none << none << none << none << false << 0 << 0;
        QTest::newRow("every option")
                << QStringList{ "--render", "out", "--language", "ko", "--product", "core", "--scheme", "dark",
                                "--cases", "button/,guide/", "--render-samples", "--viewport", "1280x900" }
                << "/work/here/out" << "ko" << "core" << "dark" << "button/,guide/" << true << 1280 << 900;
        QTest::newRow("language last is ignored")
                << QStringList{ "--language" } << none << none << none << none << none << false << 0 << 0;
        QTest::newRow("last occurrence wins")
                << QStringList{ "--language", "ko", "--language", "en" } << none << "en" << none << none << none
                << false << 0 << 0;
        // The argument after --render is used twice: it becomes the folder, resolved to
        // /work/here/--render-samples, and is then examined as an option itself, which turns
        // samples on.
        QTest::newRow("render takes the next option as its folder")
                << QStringList{ "--render", "--render-samples" } << "/work/here/--render-samples" << none << none
                << none << none << true << 0 << 0;
        QTest::newRow("value beginning with dashes is taken unchanged")
                << QStringList{ "--cases", "--first-frame" } << none << none << none << none << "--first-frame"
                << false << 0 << 0;
        // An empty folder resolves to the working folder itself, without a trailing slash.
        QTest::newRow("empty values")
                << QStringList{ "--render", "", "--scheme", "" } << "/work/here" << none << none << none << none
                << false << 0 << 0;
        // The path is joined to the working folder and then normalised: b/.. cancels out, and the
        // dot, the double slash and the trailing slash go, which leaves a/c/d.
        QTest::newRow("render folder is cleaned")
                << QStringList{ "--render", "a/./b/../c//d/" } << "/work/here/a/c/d" << none << none << none
                << none << false << 0 << 0;
        QTest::newRow("absolute render folder")
                << QStringList{ "--render", "/tmp/shots/../pngs" } << "/tmp/pngs" << none << none << none << none
                << false << 0 << 0;
        QTest::newRow("other letter case is ignored")
                << QStringList{ "--Language", "ko", "--RENDER", "x", "--Render-Samples" } << none << none << none
                << none << none << false << 0 << 0;
        QTest::newRow("equals form is ignored")
                << QStringList{ "--language=ko", "--viewport=800x600", "--render-samples=1" } << none << none
                << none << none << none << false << 0 << 0;
        QTest::newRow("single dash and abbreviations are ignored")
                << QStringList{ "-language", "ko", "--lang", "ko", "--render-sample" } << none << none << none
                << none << none << false << 0 << 0;
        // Reading does not check the scheme or fold its case, so whoever uses the value has to
        // cope with spellings such as this.
        QTest::newRow("scheme stored unchanged")
                << QStringList{ "--scheme", "Dark" } << none << none << none << "Dark" << none << false << 0 << 0;

        QTest::newRow("viewport") << QStringList{ "--viewport", "1280x900" } << none << none << none << none << none
                                  << false << 1280 << 900;
        // A valid 800x600 comes first so that a rejected value can be told from one that resets
        // the size: the result must still be 800 by 600, not 0 by 0.
        QTest::newRow("viewport capital X changes nothing")
                << QStringList{ "--viewport", "800x600", "--viewport", "1280X900" } << none << none << none << none
                << none << false << 800 << 600;
        QTest::newRow("viewport three parts changes nothing")
                << QStringList{ "--viewport", "800x600", "--viewport", "1280x900x2" } << none << none << none
                << none << none << false << 800 << 600;
        QTest::newRow("viewport without x changes nothing")
                << QStringList{ "--viewport", "800x600", "--viewport", "1280" } << none << none << none << none
                << none << false << 800 << 600;
        // There are two parts here, the second one empty, so the value is accepted and only the
        // height reads 0.
        QTest::newRow("viewport empty height")
                << QStringList{ "--viewport", "1280x" } << none << none << none << none << none << false << 1280 << 0;
        // Splitting at each x gives 0, 10 and ff, which is three parts, so the size keeps its
        // initial 0 by 0.
        QTest::newRow("viewport not decimal")
                << QStringList{ "--viewport", "0x10xff" } << none << none << none << none << none << false << 0 << 0;
        QTest::newRow("viewport hexadecimal side reads 0")
                << QStringList{ "--viewport", "0x10x" } << none << none << none << none << none << false << 0 << 0;
        QTest::newRow("viewport words read 0")
                << QStringList{ "--viewport", "widexhigh" } << none << none << none << none << none << false << 0 << 0;
        QTest::newRow("viewport zero") << QStringList{ "--viewport", "0x0" } << none << none << none << none << none
                                       << false << 0 << 0;
        // The sides are judged separately: -5 falls back to 0 while 600 is kept.
        QTest::newRow("viewport negative")
                << QStringList{ "--viewport", "-5x600" } << none << none << none << none << none << false << 0 << 600;
        QTest::newRow("viewport unbounded sides fall back")
                << QStringList{ "--viewport", "100000x100000" } << none << none << none << none << none << false
                << 0 << 0;
        // 16384 is the largest side accepted; 16385, one more, falls back to 0 and leaves the
        // width alone.
        QTest::newRow("viewport largest side")
                << QStringList{ "--viewport", "16384x16385" } << none << none << none << none << none << false
                << 16384 << 0;
        // 99999999999 does not fit a 32-bit int, so that side reads 0 instead of a wrapped number,
        // and the height of 1 still counts.
        QTest::newRow("viewport beyond int")
                << QStringList{ "--viewport", "99999999999x1" } << none << none << none << none << none << false
                << 0 << 1;
        QTest::newRow("viewport last")
                << QStringList{ "--viewport" } << none << none << none << none << none << false << 0 << 0;
    }

    void read()
    {
        QFETCH(QStringList, args);
        // The first element stands for the program path and is skipped by the reader; without it
        // the first argument of each row would be lost.
        args.prepend(QStringLiteral("/usr/bin/kyrane-gallery"));
        const GalleryOptions options = readGalleryOptions(args, QString::fromLatin1(kCwd));
        QTEST(options.renderDir, "renderDir");
        QTEST(options.renderLanguage, "language");
        QTEST(options.renderProduct, "product");
        QTEST(options.renderScheme, "scheme");
        QTEST(options.renderCases, "cases");
        QTEST(options.renderSamples, "samples");
        QTEST(options.renderWidth, "width");
        QTEST(options.renderHeight, "height");
    }

    void programPathIsNotAnOption()
    {
        // No program path is prepended here, so --render-samples sits in the first place and must
        // be ignored, while --language after it is read as usual.
        const GalleryOptions options = readGalleryOptions({ "--render-samples", "--language", "ko" }, kCwd);
        QCOMPARE(options.renderSamples, false);
        QCOMPARE(options.renderLanguage, QStringLiteral("ko"));
    }

    void initialPropertiesAreAlwaysEight()
    {
        // Default-constructed options must still yield every key with its proper type, so a
        // receiver gets a bool or an int even when nothing was given.
        const QVariantMap map = GalleryOptions().initialProperties();
        QCOMPARE(map.size(), 8);
        QCOMPARE(map.value("renderDir").typeId(), QMetaType::QString);
        QCOMPARE(map.value("renderSamples").typeId(), QMetaType::Bool);
        QCOMPARE(map.value("renderWidth").typeId(), QMetaType::Int);
        QCOMPARE(map.value("renderHeight").typeId(), QMetaType::Int);
        // A missing key would give an invalid QVariant, which differs from one holding a null
        // string, so this proves the key is present.
        QCOMPARE(map.value("renderCases"), QVariant(QString()));
    }

    void firstFrame_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("armed");
        QTest::newRow("absent") << QStringList{ "prog", "--render", "out" } << false;
        QTest::newRow("alone") << QStringList{ "prog", "--first-frame" } << true;
        // The same argument is also stored as the value of --cases by readGalleryOptions; being a
        // value does not stop it from arming the first frame.
        QTest::newRow("as a value of --cases") << QStringList{ "prog", "--cases", "--first-frame" } << true;
        QTest::newRow("as the program path") << QStringList{ "--first-frame" } << true;
        QTest::newRow("other case") << QStringList{ "prog", "--First-Frame" } << false;
    }

    void firstFrame()
    {
        QFETCH(QStringList, args);
        QTEST(wantsFirstFrame(args), "armed");
    }
};

// No application object is created, which works because the arguments and the working folder are
// passed in rather than taken from the process.
QTEST_APPLESS_MAIN(TestGalleryOptions)
#include "tst_galleryoptions.moc"
