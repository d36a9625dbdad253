import QtQuick
import QtTest
import Kyrane.Core.CodeViewer

// A grid of viewers in seven languages, with line numbers, highlighted lines,
// wrapping, a folded viewer and a standalone panel, in both schemes.
// tools/snapshots.sh (sheet "codeviewer") also saves them as PNG images.
TestCase {
    id: testCase
    name: "Look"
    when: windowShown
    visible: true
    width: 1000
    height: 1500

    readonly property string qmlSample: "import QtQuick\nimport Kyrane.Core.Button\n\n// A counter with a button\n"
        + "Rectangle {\n    id: root\n    property int count: 0\n    color: count > 3 ? \"#f5f0f9\" : \"transparent\"\n"
        + "    KyButton {\n        text: qsTr(\"Clicked %1 times\").arg(root.count)\n        onClicked: root.count++\n    }\n}"
    readonly property string jsSample: "// Debounce a function call\nexport function debounce(fn, wait = 200) {\n"
        + "    let timer = null;\n    return (...args) => {\n        clearTimeout(timer);\n"
        + "        timer = setTimeout(() => fn.apply(this, args), wait);\n    };\n}\n"
        + "const save = debounce(value => console.log(`saved ${value}`), 0x1F4);"
    readonly property string cssSample: "/* Card surface */\n.card:hover > .title, #main {\n  --accent: #5a2a82;\n"
        + "  padding: 12px 16px;\n  border: 1px solid var(--accent);\n  font-family: \"Roboto\", sans-serif;\n}"
    readonly property string htmlSample: "<!DOCTYPE html>\n<!-- Sign-in form -->\n<form action=\"/login\" method=\"post\">\n"
        + "  <label for=\"user\">Name &amp; e-mail</label>\n  <input id=\"user\" type=\"email\" required/>\n"
        + "  <button class=\"primary\">Sign in</button>\n</form>"
    readonly property string markdownSample: "# Release notes\n"
        + "Version **6.0** adds the `KyCodeViewer` and [docs](https://example.org/docs).\n"
        + "- Copy button on every panel\n1. Highlighted lines\n> Wrapping keeps long lines readable."
    readonly property string sqlSample: "-- Active users per team\nSELECT t.name, COUNT(u.id) AS members\nFROM teams t\n"
        + "LEFT JOIN users u ON u.team_id = t.id AND u.active = true\nWHERE t.created_at > '2024-01-01'\n"
        + "GROUP BY t.name HAVING COUNT(u.id) >= 3 ORDER BY members DESC;"
    readonly property string shellSample: "#!/bin/bash\n# Build and run the tests\nexport BUILD_DIR=\"${HOME}/build\"\n"
        + "cmake -S . -B \"$BUILD_DIR\" -G Ninja && cmake --build \"$BUILD_DIR\" --parallel 8 --target "
        + "every_target_of_the_project_on_one_long_line\n"
        + "if [ $? -ne 0 ]; then echo \"build failed\" >&2; exit 1; fi"

    Rectangle {
        id: sheet

        width: testCase.width
        height: grid.height + 32
        color: Theme.semantic.backgroundDefault

        Grid {
            id: grid

            x: 16
            y: 16
            columns: 2
            spacing: 16

            KyCodeViewer {
                width: 476
                language: "qml"
                highlightLines: "9-12"

                KyCodeRender {
                    source: testCase.qmlSample

                    KyButton {
                        text: "Clicked 0 times"
                        variant: "primary"
                    }
                }
                KyCodeScript {}
            }

            KyCodeViewer {
                width: 476
                language: "javascript"
                showLineNumbers: true
                highlightLines: "3-4"

                KyCodeScript {
                    code: testCase.jsSample
                }
            }

            KyCodeViewer {
                width: 476
                language: "css"
                showLineNumbers: true

                KyCodeRender {
                    source: testCase.cssSample

                    Rectangle {
                        width: 160
                        height: 40
                        radius: 3
                        color: Theme.semantic.backgroundBold
                        border.color: "#5a2a82"
                    }
                }
                KyCodeScript {}
            }

            KyCodeViewer {
                width: 476
                language: "html"
                collapsible: false

                KyCodeRender {
                    source: testCase.htmlSample

                    Text {
                        text: "Sign in"
                        color: Theme.semantic.textDefault
                        font.family: Theme.fontFamily
                    }
                }
                KyCodeScript {}
            }

            KyCodeViewer {
                width: 476
                language: "md"
                wrap: true

                KyCodeScript {
                    code: testCase.markdownSample
                }
            }

            KyCodeViewer {
                width: 476
                language: "sql"
                showLineNumbers: true
                highlightLines: "4"

                KyCodeScript {
                    code: testCase.sqlSample
                }
            }

            KyCodeViewer {
                width: 476
                language: "sh"
                wrap: true
                showLineNumbers: true
                highlightLines: "4"

                KyCodeScript {
                    code: testCase.shellSample
                }
            }

            Column {
                spacing: 16

                KyCodeViewer {
                    width: 476
                    defaultExpanded: false

                    KyCodeRender {
                        source: "folded"

                        Rectangle {
                            width: 120
                            height: 24
                            color: Theme.semantic.backgroundBrandDefault
                        }
                    }
                    KyCodeScript {}
                }

                KyCodeScript {
                    width: 476
                    language: "json"
                    scriptHeight: 120
                    code: "{\n  \"name\": \"kyrane\",\n  \"version\": 6.0,\n  \"private\": true,\n"
                          + "  \"tags\": [\"qml\", \"design-system\"],\n  \"license\": null\n}"
                }
            }
        }
    }

    function snapshot(item, name, scale) {
        const folder = TestFiles.env("KYRANE_SNAPSHOT_DIR")
        if (folder === "")
            return
        let saved = false
        item.grabToImage(function(result) { saved = result.saveToFile(folder + "/" + name) },
                         Qt.size(item.width * scale, item.height * scale))
        tryVerify(function() { return saved }, 5000, name)
    }

    // The whole sheet, then three viewers at twice the size for the details.
    function snapshots(scheme) {
        snapshot(sheet, "codeviewer-" + scheme + ".png", 1)
        snapshot(grid.children[0], "codeviewer-" + scheme + "-qml-2x.png", 2)
        snapshot(grid.children[6], "codeviewer-" + scheme + "-shell-2x.png", 2)
        snapshot(grid.children[7], "codeviewer-" + scheme + "-folded-2x.png", 2)
    }

    function test_look() {
        compare(grid.children.length, 8)
        for (let i = 0; i < 7; ++i)
            verify(grid.children[i].hasScript, "viewer " + i)
        waitForRendering(sheet)
        snapshots("light")
        Theme.scheme = "dark"
        waitForRendering(sheet)
        snapshots("dark")
        Theme.scheme = "light"
    }
}
