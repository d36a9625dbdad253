import QtQuick
import QtTest
import KyraneTest.Common
import Kyrane.Core.Theme
import Kyrane.Gallery.Kit
import Kyrane.Gallery.Core

TestCase {
    id: testCase
    name: "Guides"
    visible: true
    when: windowShown
    width: 900
    height: 700

    CoreProduct { id: product }

    property var savedCatalogs
    property string savedForced

    function initTestCase() {
        // The translator keeps the language in the platform settings store, which needs these.
        Qt.application.organization = "Kyrane"
        Qt.application.name = "Kyrane Gallery"
        savedCatalogs = I18n.productCatalogs
        savedForced = I18n.forced
        I18n.productCatalogs = product.catalogs
    }

    function cleanupTestCase() {
        I18n.productCatalogs = savedCatalogs
        I18n.forced = savedForced
    }

    function init() {
        I18n.forced = "en"
    }

    // The guide as the case view creates it: from the pack's base, with an empty feature.
    function guide(id) {
        const entry = product.catalogPages.find(e => e.id === id)
        const component = Qt.createComponent(product.base + entry.source)
        compare(component.status, Component.Ready, component.errorString())
        const story = createTemporaryObject(component, testCase, { feature: {}, apiReference: {}, width: 760 })
        verify(story !== null, id)
        return story
    }

    function test_documents_data() {
        return [
            { tag: "introduction", id: "guide/introduction", key: "docs.introduction" },
            { tag: "installation", id: "guide/installation", key: "docs.installation" },
            { tag: "usage", id: "guide/usage", key: "docs.usage" },
            { tag: "defaults", id: "guide/defaults", key: "docs.defaults" },
            { tag: "use cases", id: "guide/use-cases", key: "docs.useCases" },
            { tag: "theming", id: "guide/theming", key: "docs.theming" }
        ]
    }

    function test_documents(data) {
        const story = guide(data.id)
        compare(story.docs, product.catalogs.en[data.key])
        compare(story.hasCanvas, data.id === "guide/defaults")
        I18n.forced = "ko"
        compare(story.docs, product.catalogs.ko[data.key])
    }

    // The guides state the Qt this project is built with as the README does: that one
    // version, and why.
    function test_requirements() {
        for (const key of ["docs.introduction", "docs.installation"]) {
            const en = product.catalogs.en[key]
            const ko = product.catalogs.ko[key]
            verify(en.indexOf("Qt 6.4.2 exactly") >= 0, key)
            verify(en.indexOf("read Qt's engine data directly for speed") >= 0, key)
            verify(en.indexOf("the build stops with a message on another Qt version") >= 0, key)
            verify(ko.indexOf("정확히 Qt 6.4.2") >= 0, key)
            verify(ko.indexOf("빌드가 메시지를 내고 멈춥니다") >= 0, key)
            for (const text of ["6.4 or newer", "6.4 이상", "6.8"])
                verify(en.indexOf(text) < 0 && ko.indexOf(text) < 0, key + ": " + text)
        }
    }

    function test_componentOverview() {
        const story = guide("guide/components")
        verify(!story.hasCanvas)
        const lines = story.docs.split("\n")
        compare(lines[0], product.catalogs.en["docs.components.intro"])
        const sections = lines.filter(l => l.startsWith("## "))
        compare(sections, ["## Inputs · 15", "## Pickers · 2", "## Navigation · 6", "## Layout · 4",
                           "## Feedback · 8", "## Data · 11", "## Overlays · 8"])
        const data = lines[lines.indexOf("## Data · 11") + 2].split(" · ")
        compare(data.length, 11)
        compare(data[5], "`Icon ✓`")
        compare(data[0], "`Avatar ✓`")
        compare(lines[lines.length - 1], product.catalogs.en["docs.components.order"])
        const items = lines.filter(l => l.startsWith("`")).join(" · ").split(" · ")
        compare(items.length, 54)
    }

    function test_componentOverviewInKorean() {
        const story = guide("guide/components")
        const english = story.docs
        I18n.forced = "ko"
        verify(story.docs !== english, "rebuilt on a language change")
        const lines = story.docs.split("\n")
        compare(lines[0], product.catalogs.ko["docs.components.intro"])
        compare(lines.filter(l => l.startsWith("## "))[0], "## 입력 · 15")
        compare(lines.filter(l => l.startsWith("## "))[6], "## 오버레이 · 8")
        // Item names stay in English.
        compare(lines[4], english.split("\n")[4])
        verify(lines[4].startsWith("`Autocomplete ✓`"), lines[4])
    }

    function test_sampleTable() {
        const samples = DefaultExamples.samples
        compare(samples.length, 56)
        const names = samples.map(s => s.name)
        const sorted = names.slice().sort((a, b) => a < b ? -1 : a > b ? 1 : 0)
        compare(names, sorted, "code-point order")
        verify(names.indexOf("PDF Viewer") < names.indexOf("Pagination"))
        const components = new Set(product.catalogPages.filter(e => e.kind === "case").map(e => e.component))
        compare(new Set(names).size, 56)
        for (const name of names)
            verify(components.has(name), name)
    }

    function test_sampleText_data() {
        return [
            { tag: "Autocomplete", name: "Autocomplete", root: "KyAutocomplete" },
            { tag: "Avatar", name: "Avatar", root: "KyAvatar" },
            { tag: "Avatar Group", name: "Avatar Group", root: "KyAvatarGroup" },
            { tag: "Badge", name: "Badge", root: "KyBadge" },
            { tag: "Banner", name: "Banner", root: "KyBannerMessage" },
            { tag: "Breadcrumb", name: "Breadcrumb", root: "KyBreadcrumb" },
            { tag: "Button", name: "Button", root: "KyButton" },
            { tag: "Button Group", name: "Button Group", root: "KyButtonGroup" },
            { tag: "Card", name: "Card", root: "KyCard" },
            { tag: "Checkbox", name: "Checkbox", root: "KyCheckbox" },
            { tag: "Code Viewer", name: "Code Viewer", root: "KyCodeViewer" },
            { tag: "Collapse", name: "Collapse", root: "KyCollapse" },
            { tag: "Colorpicker", name: "Colorpicker", root: "KyColorpicker" },
            { tag: "Datepicker", name: "Datepicker", root: "KyDatepicker" },
            { tag: "Divider", name: "Divider", root: "KyDivider" },
            { tag: "Drawer", name: "Drawer", root: "KyButton" },
            { tag: "Dropdown", name: "Dropdown", root: "KyDropdown" },
            { tag: "Empty", name: "Empty", root: "KyEmpty" },
            { tag: "File Upload", name: "File Upload", root: "KyFileUpload" },
            { tag: "Flex", name: "Flex", root: "KyFlex" },
            { tag: "Form", name: "Form", root: "KyForm" },
            { tag: "Global Header", name: "Global Header", root: "KyGlobalHeader" },
            { tag: "Icon", name: "Icon", root: "KyIcon" },
            { tag: "Inline Message", name: "Inline Message", root: "KyButton" },
            { tag: "Input", name: "Input", root: "KyInput" },
            { tag: "Input Number", name: "Input Number", root: "KyInputNumber" },
            { tag: "Label", name: "Label", root: "KyLabel" },
            { tag: "Layout", name: "Layout", root: "KyLayout" },
            { tag: "Menu", name: "Menu", root: "KyMenu" },
            { tag: "Modal", name: "Modal", root: "KyButton" },
            { tag: "Modeless", name: "Modeless", root: "KyModeless" },
            { tag: "Nav", name: "Nav", root: "KyNav" },
            { tag: "PDF Viewer", name: "PDF Viewer", root: "KyPdfViewer" },
            { tag: "Pagination", name: "Pagination", root: "KyPagination" },
            { tag: "Panel", name: "Panel", root: "KyPanelGroup" },
            { tag: "Popconfirm", name: "Popconfirm", root: "KyButton" },
            { tag: "Popover", name: "Popover", root: "KyButton" },
            { tag: "Progress Bar", name: "Progress Bar", root: "KyProgressBar" },
            { tag: "Progress Circular", name: "Progress Circular", root: "KyProgressCircular" },
            { tag: "Radio", name: "Radio", root: "KyRadioGroup" },
            { tag: "Ribbon", name: "Ribbon", root: "KyRibbon" },
            { tag: "Select", name: "Select", root: "KySelect" },
            { tag: "Skeleton", name: "Skeleton", root: "KySkeleton" },
            { tag: "Slider", name: "Slider", root: "KySlider" },
            { tag: "Sparkline Chart", name: "Sparkline Chart", root: "KySparklineChart" },
            { tag: "Spinner", name: "Spinner", root: "KySpinner" },
            { tag: "Steps", name: "Steps", root: "KySteps" },
            { tag: "Switch", name: "Switch", root: "KySwitch" },
            { tag: "Table", name: "Table", root: "KyTable" },
            { tag: "Tabs", name: "Tabs", root: "KyTabGroup" },
            { tag: "Tag", name: "Tag", root: "KyTag" },
            { tag: "Textarea", name: "Textarea", root: "KyTextarea" },
            { tag: "Toast", name: "Toast", root: "KyButton" },
            { tag: "Tooltip", name: "Tooltip", root: "KyButton" },
            { tag: "Tree", name: "Tree", root: "KyTree" },
            { tag: "Tree Select", name: "Tree Select", root: "KyTreeSelect" }
        ]
    }

    function test_sampleText(data) {
        const sample = DefaultExamples.samples.find(s => s.name === data.name)
        verify(sample !== undefined)
        const text = sample.qml
        verify(text.startsWith(data.root + " {"), text)
        verify(!/\r\n$/.test(text) && !/\n$/.test(text), "no trailing line break")
        verify(text.indexOf("import ") < 0, "no import lines")
        const lines = text.split("\r\n")
        compare(lines.filter(l => l.indexOf("\n") >= 0 || l.indexOf("\r") >= 0).length, 0, "CR LF only")
        for (const line of lines)
            compare(/^ */.exec(line)[0].length % 4, 0, line)
        let depth = 0
        for (const c of text) {
            if (c === "{")
                ++depth
            if (c === "}")
                --depth
            verify(depth >= 0)
        }
        compare(depth, 0, "balanced braces")
    }

    function test_defaultsOpensOnBadge() {
        const story = guide("guide/defaults")
        compare(story.args.component, "Badge")
        compare(story.sampleIndex, 3)
        compare(Find.childNamed(story, "defaults-position").text, "Badge  ·  4 / 56")
        compare(story.controls.length, 1)
        compare(story.controls[0].name, "component")
        compare(story.controls[0].type, "select")
        compare(story.controls[0].options, DefaultExamples.samples.map(s => s.name))
        compare(story.docs, product.catalogs.en["docs.defaults"])
    }

    function test_defaultsNavigation_data() {
        return [
            { tag: "first", component: "Autocomplete", previous: false, next: true },
            { tag: "middle", component: "Input", previous: true, next: true },
            { tag: "last", component: "Tree Select", previous: true, next: false },
            { tag: "unknown", component: "Nothing", previous: false, next: true }
        ]
    }

    function test_defaultsNavigation(data) {
        const story = guide("guide/defaults")
        story.args.component = data.component
        const previous = Find.childNamed(story, "defaults-previous")
        const next = Find.childNamed(story, "defaults-next")
        compare(previous.disabled, !data.previous)
        compare(next.disabled, !data.next)
        const index = story.sampleIndex
        if (data.next) {
            mouseClick(next)
            compare(story.args.component, DefaultExamples.samples[index + 1].name)
            if (data.component === "Nothing")
                compare(story.args.component, "Autocomplete")
        }
    }

    function test_defaultsUnknownComponent() {
        const story = guide("guide/defaults")
        story.args.component = "Nothing"
        compare(story.sampleIndex, -1)
        compare(story.sample, DefaultExamples.samples[0].qml)
        compare(Find.childNamed(story, "defaults-position").text, "Nothing  ·  0 / 56")
    }

    function test_defaultsPreviousButton() {
        const story = guide("guide/defaults")
        mouseClick(Find.childNamed(story, "defaults-previous"))
        compare(story.args.component, "Avatar Group")
        compare(Find.childNamed(story, "defaults-position").text, "Avatar Group  ·  3 / 56")
    }

    function test_defaultsCode() {
        const story = guide("guide/defaults")
        story.args.component = "Button"
        compare(story.snippet(), "import QtQuick\nimport Kyrane.Core\n\nKyButton {\r\n    text: \"Save\"\r\n}")
        compare(story.snippet().split("\n").length, 6)
    }

    function test_defaultsLabelInKorean() {
        const story = guide("guide/defaults")
        I18n.forced = "ko"
        compare(Find.childNamed(story, "defaults-previous").text, "이전")
        compare(Find.childNamed(story, "defaults-next").text, "다음")
        compare(story.docs, product.catalogs.ko["docs.defaults"])
    }

    // The preview holds one live sample, or the notice of a sample whose module is not built yet.
    function test_defaultsPreview() {
        const story = guide("guide/defaults")
        story.args.component = "Button"
        verify(story.liveSample !== null, story.sampleError)
        compare(story.liveSample.text, "Save")
        compare(Find.childNamed(story, "defaults-preview").height, story.liveSample.height)
        const first = story.liveSample
        story.args.component = "Checkbox"
        verify(!first.visible || first !== story.liveSample, "the previous sample is hidden")
        for (const sample of DefaultExamples.samples) {
            story.args.component = sample.name
            verify((story.liveSample !== null) !== (story.sampleError !== ""), sample.name)
            if (story.liveSample === null)
                compare(Find.childNamed(story, "defaults-notice").text, story.sampleError)
        }
    }

    function test_feedbackSamplesLive_data() {
        return [
            { tag: "Toast", name: "Toast" },
            { tag: "Banner", name: "Banner" },
            { tag: "Inline Message", name: "Inline Message" },
            { tag: "Popconfirm", name: "Popconfirm" }
        ]
    }

    // The feedback samples make live objects, and the toast sample's button makes a toast.
    function test_feedbackSamplesLive(data) {
        const story = guide("guide/defaults")
        story.args.component = data.name
        verify(story.liveSample !== null, story.sampleError)
        compare(story.sampleError, "")
        if (data.name !== "Toast")
            return
        const host = Find.childWhere(story.liveSample, item => item.toasts !== undefined)
        verify(host)
        story.liveSample.clicked()
        compare(host.toasts.length, 1)
        compare(host.toasts[0].variant, "success")
        compare(host.toasts[0].title, "Saved")
        host.closeAll()
        compare(host.toasts.length, 0)
    }

    // The date picker sample makes a live field with its label, without a message.
    function test_datepickerSampleLive() {
        const story = guide("guide/defaults")
        story.args.component = "Datepicker"
        verify(story.liveSample !== null, story.sampleError)
        compare(story.sampleError, "")
        compare(story.liveSample.label, "Start date")
        compare(story.liveSample.value, "")
    }

    function test_colorpickerSampleLive() {
        const story = guide("guide/defaults")
        story.args.component = "Colorpicker"
        verify(story.liveSample !== null, story.sampleError)
        compare(story.sampleError, "")
        compare(story.liveSample.formattedValue, "#5a2a82")
    }
}
