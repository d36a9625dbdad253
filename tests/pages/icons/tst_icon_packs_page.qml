import QtQuick
import QtTest
import Kyrane.Core
import Kyrane.Gallery.Kit
import "../../common/pages"

// The icon-pack page: loading the sample and other files, previewing, applying, unloading,
// search folders, status lines and the code text.
Item {
    id: root

    width: 1000
    height: 1400

    SignalSpy {
        id: loadedSpy
        target: Icons
        signalName: "packLoaded"
    }

    SignalSpy {
        id: failedSpy
        target: Icons
        signalName: "packFailed"
    }

    SignalSpy {
        id: scanSpy
        target: Icons
        signalName: "scanFinished"
    }

    PageSuite {
        name: "IconPacksPage"
        host: root
        iconDiscovery: false

        property var story: null

        function init() {
            I18n.forced = "en"
            Icons.searchPaths = []
            harness = makeHarness()
            story = harness.open("icon/packs")
            verify(story)
            loadedSpy.clear()
            failedSpy.clear()
            scanSpy.clear()
        }

        function cleanup() {
            I18n.forced = ""
            Icons.usePack("kyrane.default")
            for (const pack of Icons.packs.slice(1))
                Icons.unloadPack(pack.id)
            Icons.autoDiscover = false
            Icons.searchPaths = []
            tryVerify(() => !Icons.scanning)
        }

        function item(name) {
            const found = findChild(story, name)
            verify(found, name)
            return found
        }

        // Flows and columns lay out on the next polish: let them settle before aiming at a button.
        function click(name) {
            waitForRendering(story)
            mouseClick(item(name))
        }

        function decoded(url) {
            return decodeURIComponent(String(url))
        }

        function loadSample() {
            click("icon-pack-demo")
            tryCompare(loadedSpy, "count", 1)
        }

        function statusText() {
            const status = item("icon-pack-status")
            return status.visible ? status.text : ""
        }

        function ribbonSources() {
            const ribbon = item("icon-pack-ribbon")
            verify(ribbon)
            compare(ribbon.title, "Icons.ribbon*")
            const sources = []
            const visit = function(node) {
                if (node.ribbonCommand === true)
                    sources.push(decoded(node.icon.source))
                const kids = node.children
                for (let i = 0; kids && i < kids.length; ++i)
                    visit(kids[i])
            }
            visit(ribbon)
            return sources
        }

        function test_initialState() {
            compare(story.selectedPackId, "kyrane.default")
            compare(story.message, "")
            verify(!item("icon-pack-status").visible)
            compare(item("icon-pack-select").model, ["Kyrane Default · 1.0.0 (164)"])
            verify(item("icon-pack-unload").disabled, "the built-in pack cannot be unloaded")
            compare(item("icon-pack-metadata").text,
                    "Publisher: Kyrane · License: Kyrane License · Product: kyrane.icons.default\nActive pack: kyrane.default")
            compare(item("icon-pack-path").placeholderText, "Cartridge file path or file URL")
            compare(story.controls.length, 0)
            compare(story.args, null)
            verify(story.docs.indexOf("## Load a cartridge") === 0)
            compare(item("icon-pack-preview-ribbon/paste").source, Icons.ribbonPaste)
            compare(ribbonSources(), [decoded(Icons.ribbonPaste), decoded(Icons.ribbonPicture), decoded(Icons.ribbonTable)])
        }

        function test_code_data() {
            return [
                { tag: "en", language: "en", comments: ["// Load first; wait for packLoaded before applying.",
                                                        "// Switch existing Icons.* bindings; missing icons use the default pack.",
                                                        "// Use one pack without changing the app-wide selection."] },
                { tag: "ko", language: "ko", comments: ["// 먼저 불러온 뒤 packLoaded를 확인하고 적용합니다.",
                                                        "// 기존 Icons.* 바인딩이 바뀌며 없는 아이콘은 기본 팩으로 보완합니다.",
                                                        "// 앱 전체 설정과 별개로 특정 팩의 아이콘을 사용합니다."] }
            ]
        }

        function test_code(data) {
            I18n.forced = data.language
            waitForRendering(story)
            const expected = id => [
                data.comments[0],
                "Icons.loadPack(\"file:///path/to/studio.kyiconpack\")",
                data.comments[1],
                "Icons.usePack(\"" + id + "\")",
                "KyIcon { source: Icons.ribbonPaste }",
                "KyRibbonButton { text: \"Paste\"; icon.source: Icons.ribbonPaste }",
                data.comments[2],
                "KyIcon { source: Icons.resolve(\"ribbon/paste\", \"" + id + "\") }"
            ].join("\n")
            compare(harness.view.codeText, expected("kyrane.default"))
            loadSample()
            compare(harness.view.codeText, expected("example.studio"), "follows the selection")
        }

        function test_loadSample() {
            loadSample()
            compare(loadedSpy.signalArguments[0][0], "example.studio")
            compare(story.selectedPackId, "example.studio")
            const select = item("icon-pack-select")
            compare(select.model[1], "Studio Sample · 1.0.0 (6)")
            compare(select.currentIndex, 1)
            compare(statusText(), "Loaded example.studio. Preview it, then choose Apply to app.")
            verify(!story.failed)
            compare(item("icon-pack-status").color, Theme.semantic.textDefault)
            verify(item("icon-pack-metadata").text.indexOf("Publisher: Kyrane Examples · License: Kyrane License — example artwork · Product: example.icons.studio") === 0)
            verify(!item("icon-pack-unload").disabled)

            // The preview shows the pack's artwork, the ribbon still the app's.
            for (const key of ["ribbon/paste", "ribbon/picture", "ribbon/table", "input/search"]) {
                const source = decoded(item("icon-pack-preview-" + key).source)
                compare(source, decoded(Icons.resolve(key, "example.studio")))
                verify(source.indexOf("data:image/svg+xml") === 0, key + " comes from the pack")
                tryCompare(item("icon-pack-preview-" + key), "status", Image.Ready)
            }
            compare(ribbonSources(), [decoded(Icons.resolve("ribbon/paste", "kyrane.default")),
                                      decoded(Icons.resolve("ribbon/picture", "kyrane.default")),
                                      decoded(Icons.resolve("ribbon/table", "kyrane.default"))])
            compare(Icons.activePack, "kyrane.default")
        }

        function test_samplePackContents() {
            loadSample()
            const pack = Icons.packs.find(p => p.id === "example.studio")
            compare(pack.title, "Studio Sample")
            compare(pack.version, "1.0.0")
            compare(pack.publisher, "Kyrane Examples")
            compare(pack.license, "Kyrane License — example artwork")
            compare(pack.description, "A small cartridge demonstrating a different visual style and an additional icon.")
            compare(pack.productId, "example.icons.studio")
            const entries = Icons.catalog("example.studio")
            compare(entries.map(e => e.family + "/" + e.name + " " + e.colored + " " + e.group + " [" + e.label + "]"), [
                "input/search true  []",
                "modal/close false  []",
                "ribbon/paste true clipboard []",
                "ribbon/picture true insert []",
                "ribbon/table true insert []",
                "studio/sparkle true creative []"
            ])
            verify(Icons.resolve("studio/sparkle", "kyrane.default") === "", "a key of its own")
        }

        function test_applyAndDefault() {
            loadSample()
            click("icon-pack-apply")
            compare(Icons.activePack, "example.studio")
            compare(statusText(), "Icon pack applied.")
            compare(ribbonSources(), [decoded(Icons.resolve("ribbon/paste", "example.studio")),
                                      decoded(Icons.resolve("ribbon/picture", "example.studio")),
                                      decoded(Icons.resolve("ribbon/table", "example.studio"))])
            verify(item("icon-pack-metadata").text.endsWith("Active pack: example.studio"))

            click("icon-pack-reset")
            compare(Icons.activePack, "kyrane.default")
            compare(statusText(), "Icon pack applied.")
            compare(ribbonSources()[0], decoded(Icons.resolve("ribbon/paste", "kyrane.default")))
            compare(story.selectedPackId, "example.studio", "the list keeps its choice")
        }

        function test_unload() {
            loadSample()
            click("icon-pack-apply")
            click("icon-pack-unload")
            compare(Icons.packs.length, 1)
            compare(story.selectedPackId, "kyrane.default")
            compare(Icons.activePack, "kyrane.default")
            compare(item("icon-pack-select").model, ["Kyrane Default · 1.0.0 (164)"])
            compare(statusText(), "Icon pack applied.")
            verify(item("icon-pack-unload").disabled)
        }

        function test_loadTwiceAndDuplicate() {
            loadSample()
            story.message = ""
            click("icon-pack-demo")
            tryCompare(loadedSpy, "count", 2)
            compare(Icons.packs.length, 2, "the same origin replaces its copy")
            compare(statusText(), "Loaded example.studio. Preview it, then choose Apply to app.")

            // Another file with the same id.
            const dir = TestFiles.makeTempDir()
            const xhr = new XMLHttpRequest()
            xhr.open("GET", String(story.samplePack), false)
            xhr.send()
            verify(xhr.responseText.length > 0)
            verify(TestFiles.writeText(dir + "/copy.kyiconpack", xhr.responseText))
            item("icon-pack-path").text = dir + "/copy.kyiconpack"
            click("icon-pack-load")
            tryCompare(failedSpy, "count", 1)
            compare(failedSpy.signalArguments[0][1].code, "duplicate-pack")
            compare(statusText(), "Another cartridge already uses id example.studio. Unload it before replacing it.")
            verify(story.failed)
            compare(item("icon-pack-status").color, Theme.semantic.textError)
        }

        function test_loadFailures_data() {
            return [
                { tag: "relative path", path: "packs/studio.kyiconpack", code: "invalid-path",
                  message: "Choose a local .kyiconpack file, file URL or qrc URL." },
                { tag: "missing file", path: "/nonexistent/folder/none.kyiconpack", code: "file-unreadable",
                  message: "Cannot read the cartridge. Check the path and the host's local-file reader configuration." },
                { tag: "not json", text: "{ nope", code: "invalid-json", message: "The cartridge is not valid JSON." }
            ]
        }

        function test_loadFailures(data) {
            let path = data.path
            if (data.text !== undefined) {
                path = TestFiles.makeTempDir() + "/broken.kyiconpack"
                verify(TestFiles.writeText(path, data.text))
            }
            item("icon-pack-path").text = path
            click("icon-pack-load")
            tryCompare(failedSpy, "count", 1)
            compare(failedSpy.signalArguments[0][1].code, data.code)
            compare(statusText(), data.message)
            compare(item("icon-pack-status").color, Theme.semantic.textError)
            compare(Icons.packs.length, 1)
        }

        function test_folders() {
            const dir = TestFiles.makeTempDir()
            const xhr = new XMLHttpRequest()
            xhr.open("GET", String(story.samplePack), false)
            xhr.send()
            verify(TestFiles.writeText(dir + "/studio.kyiconpack", xhr.responseText))
            const folder = TestFiles.urlOf(dir)

            story.addFolder(folder)
            verify(Icons.autoDiscover, "adding a folder turns discovery on")
            compare(Icons.searchPaths, [folder])
            tryCompare(scanSpy, "count", 1)
            compare(statusText(), "Loaded 1 cartridges · 0 errors")
            verify(!story.failed)
            compare(story.selectedPackId, "example.studio", "a scan's load selects the pack too")
            verify(findChild(story, "icon-pack-folder-0"))
            verify(!item("icon-pack-rescan").loading)

            // The same folder again: no second row, a rescan.
            story.addFolder(folder)
            compare(Icons.searchPaths, [folder])
            tryCompare(scanSpy, "count", 2)
            verify(!findChild(story, "icon-pack-folder-1"))

            click("icon-pack-rescan")
            tryCompare(scanSpy, "count", 3)

            click("icon-pack-remove-folder")
            compare(Icons.searchPaths, [])
            verify(!findChild(story, "icon-pack-folder-0"))
        }

        function test_scanFailuresShowInErrorColour() {
            Icons.autoDiscover = false
            Icons.searchPaths = ["relative/folder"]
            click("icon-pack-rescan")
            tryCompare(scanSpy, "count", 1)
            compare(statusText(), "Loaded 0 cartridges · 1 errors")
            verify(story.failed)
            compare(item("icon-pack-status").color, Theme.semantic.textError)
        }

        function test_reopenAfterApply() {
            loadSample()
            click("icon-pack-apply")
            story = harness.open("icon/overview")
            story = harness.open("icon/packs")
            compare(story.selectedPackId, "kyrane.default")
            compare(story.message, "")
            compare(item("icon-pack-select").currentIndex, 0)
            verify(item("icon-pack-metadata").text.endsWith("\nActive pack: example.studio"))
        }

        // For a person to look at: the page with the sample loaded and applied, in both schemes.
        function test_snapshots() {
            const folder = TestFiles.env("KYRANE_SNAPSHOT_DIR")
            loadSample()
            click("icon-pack-apply")
            for (const scheme of ["light", "dark"]) {
                Theme.scheme = scheme
                waitForRendering(story)
                const image = grabImage(harness.view.canvas)
                verify(image.width > 0)
                if (folder !== "")
                    image.save(folder + "/icon-packs-sample-" + scheme + ".png")
            }
            Theme.scheme = "light"
        }

        function test_koreanTexts() {
            I18n.forced = "ko"
            compare(item("icon-pack-demo").text, "샘플 팩 불러오기")
            compare(item("icon-pack-metadata").text,
                    "제작자: Kyrane · 라이선스: Kyrane License · 상품: kyrane.icons.default\n적용 중인 팩: kyrane.default")
            loadSample()
            compare(statusText(), "example.studio 팩을 불러왔습니다. 미리 본 다음 앱에 적용하세요.")
        }
    }
}
