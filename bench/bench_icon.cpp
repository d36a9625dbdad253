#include <QtTest>

#include "creation_timing.h"

// Creation of 1,000 icons beside 1,000 Qt Quick images of the same SVG at the
// same size: a plain `Image`, and the tinting `IconImage` of Qt Quick Controls'
// implementation module for a tinted icon; a selectable icon beside the same
// plain image; one engine, one run.
class BenchIcon : public QObject
{
    Q_OBJECT

    static constexpr int count = 1000;
    const int rounds = CreationTiming::rounds(21);

    QQmlEngine m_engine;
    CreationTiming::Pairs m_pairs { m_engine, count };

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(KYRANE_QML_DIR));
        m_pairs.add("KyIcon vs Image",
                    "import Kyrane.Core.Icon\nKyIcon { source: Icons.inputSearch }",
                    "import QtQuick\nimport Kyrane.Core.Theme\n"
                    "Image { source: Icons.inputSearch; sourceSize.width: 16; sourceSize.height: 16 }");
        // Buttons, fields and ribbon commands host selectable icons; most are never focused.
        m_pairs.add("KyIcon selectable vs Image",
                    "import Kyrane.Core.Icon\nKyIcon { source: Icons.inputSearch; selectable: true }",
                    "import QtQuick\nimport Kyrane.Core.Theme\n"
                    "Image { source: Icons.inputSearch; sourceSize.width: 16; sourceSize.height: 16 }");
        m_pairs.add("KyIcon tinted vs IconImage",
                    "import Kyrane.Core.Icon\nKyIcon { source: Icons.inputSearch; color: \"#d00\" }",
                    "import QtQuick\nimport QtQuick.Controls.impl\nimport Kyrane.Core.Theme\n"
                    "IconImage { source: Icons.inputSearch; sourceSize.width: 16; sourceSize.height: 16;"
                    " color: \"#d00\" }");
        m_pairs.run(rounds);
    }

    void ratio()
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            m_pairs.report(i);
    }
};

QTEST_MAIN(BenchIcon)
#include "bench_icon.moc"
