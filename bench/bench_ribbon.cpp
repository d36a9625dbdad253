/*
 * Generates QML text for one set of commands in two forms, a tabbed ribbon and a flat row of
 * buttons, and times creating them. A second test shows the ribbon alone and times each tab switch
 * until the window swaps a frame. source() walks one table of groups for both forms and calls
 * button() for each command, so the two sides keep the same texts and icons. The engine is shared
 * by both tests.
 */
#include <QtTest>
#include "creation_timing.h"
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

// The overview page's ribbon (three tabs, eight groups, 27 commands) against as many
// Basic ToolButtons with the same texts and icons, created in one engine and one run;
// then the time from a tab switch to the next frame of a shown window.
class BenchRibbon : public QObject
{
    Q_OBJECT

    const int rounds = CreationTiming::rounds(31);
    QQmlEngine m_engine;

    // An empty key makes an icon-only button. `image` matters on the ribbon side alone, where it
    // picks the property that takes the icon.
    struct Command { const char *key; const char *media; bool image; };

    static QByteArray button(const Command &c, bool ribbon)
    {
        // Left unquoted in the QML, so the engine evaluates it as an expression such as
        // Icons.ribbonCut, not as a string.
        const QByteArray media = QByteArray("Icons.") + c.media;
        if (!ribbon)
            return "ToolButton { text: \"" + QByteArray(c.key) + "\"; icon.source: " + media + " }\n";
        return "KyRibbonButton { commandId: \"" + QByteArray(c.key) + "\"; text: \"" + c.key + "\"; "
               + (c.image ? "imageSource: " : "icon.source: ") + media + " }\n";
    }

    static QByteArray source(bool ribbon)
    {
        // tab, group, column flag, commands
        struct Group { const char *tab; bool column; std::vector<Command> commands; };
        // An empty tab name keeps the group in the tab opened before it, so the first entry must
        // name one. The flat row ignores tabs and columns and takes just the commands.
        const std::vector<Group> groups = {
            { "home", false, { { "Paste", "ribbonPaste", true } } },
            { "", true, { { "Cut", "ribbonCut", false }, { "Copy", "ribbonCopy", false }, { "Format painter", "ribbonFormatPainter", false } } },
            { "", true, { { "", "ribbonBold", false }, { "", "ribbonItalic", false }, { "", "ribbonUnderline", false },
                          { "Font color", "ribbonFontColor", false }, { "Clear format", "ribbonClearFormat", false } } },
            { "", true, { { "", "ribbonAlignLeft", false }, { "", "ribbonAlignCenter", false }, { "", "ribbonAlignRight", false },
                          { "Bullets", "ribbonBullets", false }, { "Numbering", "ribbonNumbering", false } } },
            { "", false, { { "Table", "ribbonTable", true }, { "Picture", "ribbonPicture", true } } },
            { "", true, { { "Find", "inputSearch", false }, { "Replace", "ribbonReplace", false }, { "Select all", "ribbonSelectAll", false } } },
            { "insert", false, { { "Table", "ribbonTable", true }, { "Picture", "ribbonPicture", true },
                                 { "Link", "ribbonLink", false }, { "Comment", "ribbonComment", false } } },
            { "view", false, { { "Zoom in", "pdfViewerZoomIn", false }, { "Zoom out", "pdfViewerZoomOut", false } } },
            { "", true, { { "Grid", "ribbonGrid", false }, { "Ruler", "ribbonRuler", false } } },
        };
        QByteArray qml = ribbon ? "import QtQuick\nimport Kyrane.Core.Theme\nimport Kyrane.Core.Ribbon\nKyRibbon { width: 760; animationDuration: 0\n"
                                : "import QtQuick\nimport QtQuick.Controls.Basic\nimport Kyrane.Core.Theme\nRow { width: 760\n";
        bool tabOpen = false;
        for (const Group &group : groups) {
            // "insert" first closes "home"; "home" itself finds tabOpen false and closes nothing.
            if (ribbon && group.tab[0] != '\0') {
                if (tabOpen)
                    qml += "}\n";
                qml += "KyRibbonTab { tabId: \"" + QByteArray(group.tab) + "\"; title: \"" + group.tab + "\"\n";
                tabOpen = true;
            }
            // A column group opens two braces and a plain one opens one; the closing text after
            // the commands must match.
            if (ribbon)
                qml += group.column ? "KyRibbonGroup { title: \"Group\"; launcherVisible: true\nKyRibbonColumn {\n"
                                    : "KyRibbonGroup { title: \"Group\"\n";
            for (const Command &c : group.commands)
                qml += button(c, ribbon);
            if (ribbon)
                qml += group.column ? "}\n}\n" : "}\n";
        }
        // The ribbon still has its last tab open here, hence one brace more than the row.
        qml += ribbon ? "}\n}\n" : "}\n";
        return qml;
    }

private slots:
    void creation()
    {
        // The path stays on m_engine, so tabSwitchToFrame(), which runs later in declaration
        // order, finds the same modules.
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        CreationTiming::Pairs pairs(m_engine, 1);
        pairs.add("KyRibbon (27 commands) vs 27 ToolButtons", source(true), source(false));
        pairs.run(rounds);
        for (int i = 0; i < pairs.size(); ++i)
            pairs.report(i);
    }

    void tabSwitchToFrame()
    {
        // This test has no Basic side to measure.
        if (qgetenv("KYRANE_BENCH_KIND") == "basic")
            return;
        auto component = CreationTiming::component(m_engine, source(true));
        QQuickWindow window;
        window.resize(800, 200);
        auto *ribbon = static_cast<QQuickItem *>(component->create());
        QVERIFY(ribbon);
        // Sets the visual parent only; ownership stays here, hence the delete at the end.
        ribbon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Neighbouring entries differ, also from "home" round to "insert", so a switch never asks
        // for the tab chosen just before.
        const char *ids[] = { "insert", "view", "home" };
        QList<qint64> samples;
        // One pass more than `rounds`: pass 0 is a warm-up whose time is dropped.
        for (int i = 0; i <= rounds; ++i) {
            QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
            QElapsedTimer timer;
            timer.start();
            // Untyped parameters of a QML function are QVariants, so both arguments are passed as
            // such.
            QMetaObject::invokeMethod(ribbon, "selectTab", Q_ARG(QVariant, QString::fromLatin1(ids[i % 3])),
                                      Q_ARG(QVariant, QString()));
            if (!frames.wait(2000))
                QSKIP("no frame from this platform");
            if (i > 0)
                samples.append(timer.nsecsElapsed());
        }
        qInfo("tab switch to the next frame: median %.3f ms (best %.3f ms)",
              CreationTiming::median(samples), CreationTiming::best(samples));
        delete ribbon;
    }
};

QTEST_MAIN(BenchRibbon)
#include "bench_ribbon.moc"
