.pragma library

// Syntax colouring, not parsing: every character of the input lands in exactly
// one token, nothing throws, and no state survives a call.

// Everything lives in one function scope: V4 looks a top-level name of a library
// script up through the QML context on each use, a closure variable directly,
// and the scanners read their tables and helpers for every character.
const Scanners = (function() {
    const CLIKE_KEYWORDS = "abstract as async await break case catch class const continue debugger default delete do else enum export extends extern final finally for from fun func function get goto if implements import in instanceof interface internal is let match mod module mut namespace native new of operator override package private protected public pub readonly ref return sealed set signal static struct super switch this throw throws trait try type typeof typedef unsafe use using var virtual void volatile where while with yield property alias required readonly component pragma on"
    const CLIKE_TYPES = "any bool boolean byte char double float int integer long number object short string unit void String Number Boolean Array Object Map Set Promise Date Error RegExp Math JSON Item Rectangle Text Column Row QtObject Component Repeater Loader var real url color"
    const PY_KEYWORDS = "and as assert async await break class continue def del elif else except finally for from global if import in is lambda nonlocal not or pass raise return try while with yield True False None self begin end do then module rescue ensure elsif unless until next redo retry undef alias defined? yield"
    const PY_TYPES = "int float str list dict set tuple bool bytes object Exception"
    const BASH_KEYWORDS = "if then else elif fi for while until do done case esac in function select return exit export local readonly declare echo cd ls set unset source shift break continue true false"
    const SQL_KEYWORDS = "select from where insert into values update set delete create table drop alter add primary key foreign references index view join inner left right outer full on as and or not null is in between like order by group having limit offset union all distinct case when then else end exists count sum avg min max"
    const SQL_TYPES = "INT INTEGER VARCHAR TEXT DATE TIMESTAMP BOOLEAN DECIMAL FLOAT int integer varchar text date timestamp boolean decimal float"
    const LITERALS = "true false null undefined None nil NaN Infinity"

    // Ranges with no line count to bound them stop here, so a typo such as
    // "1-999999999" cannot stall the GUI thread.
    const DEFAULT_RANGE_LIMIT = 100000

    const KEYWORD = 1
    const TYPE = 2

    // The class of every listed word (a keyword wins over a type), bucketed by
    // length and first code unit in a plain array, each bucket a run of word and
    // class pairs. Not an object: looking a word up as a property name would
    // intern every identifier of the text; not a Set: this engine's Set compares
    // its entries one by one.
    function wordTable(keywords, types) {
        const buckets = []
        function add(list, kind) {
            const parts = String(list).split(/\s+/)
            for (let i = 0; i < parts.length; ++i) {
                const word = parts[i]
                if (word === "")
                    continue
                const key = word.length * 128 + (word.charCodeAt(0) & 127)
                const bucket = buckets[key] || (buckets[key] = [])
                if (bucket.indexOf(word) < 0)
                    bucket.push(word, kind)
            }
        }
        add(keywords, KEYWORD)
        add(types, TYPE)
        return buckets
    }

    // KEYWORD, TYPE or 0 for a word of `table`.
    function wordClass(table, word) {
        const bucket = table[word.length * 128 + (word.charCodeAt(0) & 127)]
        if (bucket !== undefined) {
            for (let k = 0; k < bucket.length; k += 2) {
                if (bucket[k] === word)
                    return bucket[k + 1]
            }
        }
        return 0
    }

    function family(keywords, types, lineComment, blockComment) {
        return {
            words: wordTable(keywords, types),
            lineComment: lineComment,
            lineFirst: lineComment ? lineComment.charCodeAt(0) : -1,
            blockOpen: blockComment ? blockComment[0] : "",
            blockClose: blockComment ? blockComment[1] : "",
            blockFirst: blockComment ? blockComment[0].charCodeAt(0) : -1
        }
    }

    const FAMILIES = {
        clike: family(CLIKE_KEYWORDS + " " + LITERALS, CLIKE_TYPES, "//", ["/*", "*/"]),
        python: family(PY_KEYWORDS + " " + LITERALS, PY_TYPES, "#", null),
        bash: family(BASH_KEYWORDS, "", "#", null),
        sql: family(SQL_KEYWORDS + " " + SQL_KEYWORDS.toUpperCase(), SQL_TYPES, "--", ["/*", "*/"]),
        json: family(LITERALS, "", "", null),
        yaml: family(LITERALS + " yes no on off", "", "#", null)
    }

    const ALIASES = (function() {
        const table = Object.create(null)
        const groups = {
            clike: "javascript js jsx mjs cjs node react typescript ts tsx qml java c cpp c++ cxx cc h hpp csharp cs c# go golang rust rs kotlin kt swift scala dart php",
            python: "python py ruby rb",
            bash: "bash shell sh zsh bashrc",
            sql: "sql",
            json: "json",
            yaml: "yaml yml",
            html: "html xml svg vue htm angular",
            css: "css scss sass less",
            markdown: "markdown md",
            plaintext: "plaintext text txt"
        }
        for (const name in groups) {
            const ids = groups[name].split(" ")
            for (let i = 0; i < ids.length; ++i)
                table[ids[i]] = name
        }
        return table
    })()

    // Character classes of ASCII code units, looked up instead of tested: the
    // scanners visit every character, and calls cost more than table reads.
    const DIGIT = 1          // [0-9]
    const IDENT_START = 2    // [A-Za-z_$@]
    const IDENT = 4          // [A-Za-z0-9_$]
    const NUMBER = 8         // [0-9A-Fa-fxX._]: a sign never belongs to a number
    const PUNCTUATION = 16   // [()\[\]{},;.]
    const OPERATOR = 32      // [+\-*\/%=<>!&|^~?:]
    const QUOTE = 64         // " ' `
    const SPACE = 128        // ASCII part of \s
    const NAME = 256         // [A-Za-z0-9_:.-], markup names
    const ALPHA = 512        // [A-Za-z]
    const STARTS_CODE = IDENT_START | DIGIT | PUNCTUATION | OPERATOR | QUOTE

    const CLASSES = (function() {
        // A plain array: this engine reads typed arrays through a slow generic path.
        const table = []
        for (let c = 0; c < 128; ++c)
            table.push(0)
        function mark(chars, flag) {
            for (let i = 0; i < chars.length; ++i)
                table[chars.charCodeAt(i)] |= flag
        }
        const upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        const lower = upper.toLowerCase()
        const digits = "0123456789"
        mark(digits, DIGIT | IDENT | NUMBER | NAME)
        mark(upper + lower, IDENT_START | IDENT | NAME | ALPHA)
        mark("_$", IDENT_START | IDENT)
        mark("@", IDENT_START)
        mark("ABCDEFabcdefxX._", NUMBER)
        mark("()[]{},;.", PUNCTUATION)
        mark("+-*/%=<>!&|^~?:", OPERATOR)
        mark("\"'`", QUOTE)
        mark("\t\n\u000b\f\r ", SPACE)
        mark("_:.-", NAME)
        return table
    })()

    function isDigit(c) {
        return c < 128 && (CLASSES[c] & DIGIT) !== 0
    }

    function isAlpha(c) {
        return c < 128 && (CLASSES[c] & ALPHA) !== 0
    }

    // The characters that `\s` matches.
    function isSpace(c) {
        if (c < 128)
            return (CLASSES[c] & SPACE) !== 0
        return c === 160 || c === 5760 || (c >= 8192 && c <= 8202) || c === 8232 || c === 8233
            || c === 8239 || c === 8287 || c === 12288 || c === 65279
    }

    // Shared texts for one-character tokens and runs of blanks: allocations are the
    // main cost of a scan, and these make up a large part of every line.
    const ASCII_TEXTS = (function() {
        const texts = []
        for (let c = 0; c < 128; ++c)
            texts.push(String.fromCharCode(c))
        return texts
    })()
    const BLANK_TEXTS = (function() {
        const texts = [""]
        for (let n = 1; n <= 64; ++n)
            texts.push(texts[n - 1] + " ")
        return texts
    })()

    function slice(text, from, to) {
        if (to - from === 1) {
            const c = text.charCodeAt(from)
            if (c < 128)
                return ASCII_TEXTS[c]
        }
        return text.substring(from, to)
    }

    // Past a run of characters of `flag`, from `from`.
    function runEnd(text, from, flag) {
        const n = text.length
        let j = from
        while (j < n) {
            const c = text.charCodeAt(j)
            if (c >= 128 || (CLASSES[c] & flag) === 0)
                break
            ++j
        }
        return j
    }

    function push(line, type, text) {
        if (text.length === 0)
            return
        const count = line.length
        if (count > 0) {
            const last = line[count - 1]
            if (last.type === type && (type === "plain" || type === "operator" || type === "punctuation")) {
                last.text += text
                return
            }
        }
        line.push({ type: type, text: text })
    }

    function skipSpace(text, from) {
        let i = from
        while (i < text.length && isSpace(text.charCodeAt(i)))
            ++i
        return i
    }

    function isTypeName(word) {
        if (word.length < 2)
            return false
        const first = word.charCodeAt(0)
        if (first < 65 || first > 90)
            return false
        for (let i = 1; i < word.length; ++i) {
            const c = word.charCodeAt(i)
            if (c >= 128 || (CLASSES[c] & (ALPHA | DIGIT)) === 0)
                return false
        }
        return true
    }

    function classifyWord(word, line, end, fam) {
        const first = word.charCodeAt(0)
        if (first === 64 || first === 36)
            return "variable"
        const kind = wordClass(fam.words, word)
        if (kind === KEYWORD)
            return "keyword"
        if (kind === TYPE || isTypeName(word))
            return "type"
        const next = skipSpace(line, end)
        const c = line.charCodeAt(next)
        if (c === 40)
            return "function"
        if (c === 58 && line.charCodeAt(next + 1) !== 58)
            return "property"
        return "identifier"
    }

    // Scans a quoted run that starts at `from`; with `escapes` a backslash hides the
    // next character. Returns the end, past the closing quote or at the line's end.
    function stringEnd(line, from, escapes) {
        const quote = line.charCodeAt(from)
        const n = line.length
        let j = from + 1
        while (j < n) {
            const d = line.charCodeAt(j)
            if (escapes && d === 92) {
                j += 2
            } else {
                ++j
                if (d === quote)
                    return j
            }
        }
        return n
    }

    // Whether a comment of the family starts at `i` (its first code unit is `c`).
    function opensComment(line, i, c, fam) {
        return (c === fam.blockFirst && line.startsWith(fam.blockOpen, i))
            || (c === fam.lineFirst && line.startsWith(fam.lineComment, i))
    }

    // A comment from `start` up to and including `closer`, searched from `from`;
    // -1 when it runs past the end of the line.
    function commentRun(out, line, start, from, closer) {
        const close = line.indexOf(closer, from)
        if (close < 0) {
            push(out, "comment", line.substring(start))
            return -1
        }
        const end = close + closer.length
        push(out, "comment", line.substring(start, end))
        return end
    }

    // One line of a code family; `state.inBlock` carries an open block comment.
    function scanCodeLine(line, fam, state) {
        let inBlock = state.inBlock
        const n = line.length
        const out = []
        let i = 0
        while (i < n) {
            if (inBlock) {
                i = commentRun(out, line, i, i, fam.blockClose)
                if (i < 0)
                    break
                inBlock = false
                continue
            }
            const c = line.charCodeAt(i)
            if (c === fam.blockFirst && line.startsWith(fam.blockOpen, i)) {
                i = commentRun(out, line, i, i + fam.blockOpen.length, fam.blockClose)
                if (i < 0) {
                    inBlock = true
                    break
                }
                continue
            }
            if (c === fam.lineFirst && line.startsWith(fam.lineComment, i)) {
                push(out, "comment", line.substring(i))
                break
            }
            const flags = c < 128 ? CLASSES[c] : 0
            let j = i + 1
            if ((flags & QUOTE) !== 0) {
                j = stringEnd(line, i, true)
                out.push({ type: "string", text: line.substring(i, j) })
            } else if ((flags & DIGIT) !== 0 || (c === 46 && isDigit(line.charCodeAt(j)))) {
                j = runEnd(line, j, NUMBER)
                out.push({ type: "number", text: slice(line, i, j) })
            } else if ((flags & IDENT_START) !== 0) {
                j = runEnd(line, j, IDENT)
                const word = slice(line, i, j)
                out.push({ type: classifyWord(word, line, j, fam), text: word })
            } else if ((flags & PUNCTUATION) !== 0) {
                // A dot before a digit starts a number instead.
                while (j < n) {
                    const d = line.charCodeAt(j)
                    if (d >= 128 || (CLASSES[d] & PUNCTUATION) === 0
                            || (d === 46 && isDigit(line.charCodeAt(j + 1))))
                        break
                    ++j
                }
                push(out, "punctuation", slice(line, i, j))
            } else if ((flags & OPERATOR) !== 0) {
                while (j < n) {
                    const d = line.charCodeAt(j)
                    if (d >= 128 || (CLASSES[d] & OPERATOR) === 0 || opensComment(line, j, d, fam))
                        break
                    ++j
                }
                push(out, "operator", slice(line, i, j))
            } else {
                let blanks = c === 32
                while (j < n) {
                    const d = line.charCodeAt(j)
                    if ((d < 128 && (CLASSES[d] & STARTS_CODE) !== 0) || d === fam.lineFirst || d === fam.blockFirst)
                        break
                    blanks = blanks && d === 32
                    ++j
                }
                push(out, "plain", blanks && j - i < BLANK_TEXTS.length ? BLANK_TEXTS[j - i] : slice(line, i, j))
            }
            i = j
        }
        state.inBlock = inBlock
        return out
    }

    // One line of markup; `state.inComment` and `state.inTag` carry to the next.
    function scanMarkupLine(line, state) {
        let inComment = state.inComment
        let inTag = state.inTag
        const n = line.length
        const out = []
        let i = 0
        while (i < n) {
            if (inComment) {
                i = commentRun(out, line, i, i, "-->")
                if (i < 0)
                    break
                inComment = false
                continue
            }
            const c = line.charCodeAt(i)
            if (c === 60 && line.startsWith("<!--", i)) {
                i = commentRun(out, line, i, i + 4, "-->")
                if (i < 0) {
                    inComment = true
                    break
                }
                continue
            }
            if (!inTag && c === 60) {
                const slash = line.charCodeAt(i + 1) === 47
                const nameStart = slash ? i + 2 : i + 1
                if (isAlpha(line.charCodeAt(nameStart))) {
                    const j = runEnd(line, nameStart + 1, NAME)
                    push(out, "punctuation", slash ? "</" : "<")
                    push(out, "tag", line.substring(nameStart, j))
                    i = j
                    inTag = true
                    continue
                }
            }
            if (inTag) {
                if (c === 62 || (c === 47 && line.charCodeAt(i + 1) === 62)) {
                    const end = c === 62 ? i + 1 : i + 2
                    push(out, "punctuation", line.substring(i, end))
                    i = end
                    inTag = false
                } else if (c === 34 || c === 39) {
                    const end = stringEnd(line, i, false)
                    push(out, "string", line.substring(i, end))
                    i = end
                } else if (isAlpha(c) || c === 95 || c === 58) {
                    const j = runEnd(line, i + 1, NAME)
                    push(out, "attribute", line.substring(i, j))
                    i = j
                } else {
                    push(out, c === 61 ? "operator" : "plain", line.charAt(i))
                    ++i
                }
                continue
            }
            const next = line.indexOf("<", i + 1)
            const end = next < 0 ? n : next
            push(out, "plain", line.substring(i, end))
            i = end
        }
        state.inComment = inComment
        state.inTag = inTag
        return out
    }

    // [A-Za-z-]
    function isCssNameChar(c) {
        return isAlpha(c) || c === 45
    }

    function isCssOperator(c) {
        return c === 62 || c === 43 || c === 126 || c === 44 || c === 58 || c === 91 || c === 93
            || c === 61 || c === 42
    }

    // One line of CSS; `state.inComment` and `state.inBlock` carry to the next.
    function scanCssLine(line, state) {
        let inComment = state.inComment
        let inBlock = state.inBlock
        const n = line.length
        const out = []
        let i = 0
        while (i < n) {
            if (inComment) {
                i = commentRun(out, line, i, i, "*/")
                if (i < 0)
                    break
                inComment = false
                continue
            }
            const c = line.charCodeAt(i)
            if (c === 47 && line.charCodeAt(i + 1) === 42) {
                i = commentRun(out, line, i, i + 2, "*/")
                if (i < 0) {
                    inComment = true
                    break
                }
                continue
            }
            if (c === 123 || c === 125) {
                push(out, "punctuation", line.charAt(i))
                inBlock = c === 123
                ++i
                continue
            }
            if (c === 34 || c === 39) {
                const end = stringEnd(line, i, false)
                push(out, "string", line.substring(i, end))
                i = end
                continue
            }
            if (inBlock) {
                // A name run of [A-Za-z-] (a leading "--" included); no shorter
                // prefix of it can be followed by a colon, so the longest decides.
                let j = i
                while (j < n && isCssNameChar(line.charCodeAt(j)))
                    ++j
                const custom = j - i >= 2 && c === 45 && line.charCodeAt(i + 1) === 45
                if (j > i && line.charCodeAt(skipSpace(line, j)) === 58) {
                    push(out, custom ? "variable" : "property", line.substring(i, j))
                    i = j
                    continue
                }
                const digits = c === 45 ? i + 1 : i
                let k = digits
                while (k < n && (isDigit(line.charCodeAt(k)) || line.charCodeAt(k) === 46))
                    ++k
                if (k > digits) {
                    while (k < n) {
                        const u = line.charCodeAt(k)
                        if (!((u >= 97 && u <= 122) || u === 37))
                            break
                        ++k
                    }
                    push(out, "number", line.substring(i, k))
                    i = k
                    continue
                }
                if (j > i) {
                    push(out, custom ? "variable" : "identifier", line.substring(i, j))
                    i = j
                    continue
                }
                if (c === 58 || c === 59 || c === 44 || c === 40 || c === 41) {
                    push(out, "punctuation", line.charAt(i))
                    ++i
                    continue
                }
            } else {
                const nameStart = (c === 46 || c === 35) ? i + 1 : i
                const s = line.charCodeAt(nameStart)
                if (isAlpha(s) || s === 95 || s === 45) {
                    let j = nameStart + 1
                    while (j < n) {
                        const u = line.charCodeAt(j)
                        if (!(isAlpha(u) || isDigit(u) || u === 95 || u === 45))
                            break
                        ++j
                    }
                    push(out, nameStart > i ? "attribute" : "tag", line.substring(i, j))
                    i = j
                    continue
                }
                if (isCssOperator(c)) {
                    push(out, "operator", line.charAt(i))
                    ++i
                    continue
                }
            }
            push(out, "plain", line.charAt(i))
            ++i
        }
        state.inComment = inComment
        state.inBlock = inBlock
        return out
    }

    const MD_HEADING = /^\s*#{1,6}\s/
    const MD_LIST = /^\s*([-*+]|\d+\.)\s/
    const MD_QUOTE = /^\s*>/

    // The next index of `ch` at or after `from`, for queries whose `from` never
    // decreases: each stretch of the line is searched once, so a line of a
    // million "[" costs one pass instead of one pass per bracket.
    function finder(line, ch) {
        let from = -1
        let found = -1
        return function(at) {
            if (from >= 0 && at >= from && (found < 0 || found >= at))
                return found
            from = at
            found = line.indexOf(ch, at)
            return found
        }
    }

    // Inline code `…`, bold **…** and links […](…), leftmost first and in that
    // order at one position: the same matches as the pattern
    // (`[^`]*`)|(\*\*[^*]+\*\*)|(\[[^\]]*\]\([^)]*\)), found in linear time.
    function scanMarkdownInline(out, line) {
        const n = line.length
        const tick = finder(line, "`")
        const star = finder(line, "*")
        const bracket = finder(line, "]")
        const paren = finder(line, ")")
        let plainFrom = 0
        let i = 0
        while (i < n) {
            const c = line.charCodeAt(i)
            let type = ""
            let end = -1
            if (c === 96) {
                const close = tick(i + 1)
                if (close >= 0) {
                    type = "string"
                    end = close + 1
                }
            } else if (c === 42) {
                if (line.charCodeAt(i + 1) === 42 && i + 2 < n && line.charCodeAt(i + 2) !== 42) {
                    const close = star(i + 3)
                    if (close >= 0 && line.charCodeAt(close + 1) === 42) {
                        type = "keyword"
                        end = close + 2
                    }
                }
            } else if (c === 91) {
                const close = bracket(i + 1)
                if (close >= 0 && line.charCodeAt(close + 1) === 40) {
                    const target = paren(close + 2)
                    if (target >= 0) {
                        type = "attribute"
                        end = target + 1
                    }
                }
            }
            if (end < 0) {
                ++i
                continue
            }
            push(out, "plain", line.substring(plainFrom, i))
            push(out, type, line.substring(i, end))
            plainFrom = end
            i = end
        }
        push(out, "plain", line.substring(plainFrom))
    }

    // One line of Markdown; nothing carries from line to line.
    function scanMarkdownLine(source, state) {
        let line = source
        const out = []
        if (MD_HEADING.test(line)) {
            push(out, "keyword", line)
            return out
        }
        const item = MD_LIST.exec(line)
        if (item) {
            push(out, "operator", item[0])
            line = line.substring(item[0].length)
        }
        if (MD_QUOTE.test(line)) {
            push(out, "comment", line)
            return out
        }
        scanMarkdownInline(out, line)
        return out
    }

    function scanPlainLine(line, state) {
        const out = []
        push(out, "plain", line)
        return out
    }

    function familyOf(language) {
        if (!language)
            return "plaintext"
        const name = ALIASES[String(language).toLowerCase().trim()]
        return name !== undefined ? name : "plaintext"
    }

    // What a scan carries from line to line.
    function newState() {
        return { inBlock: false, inComment: false, inTag: false }
    }

    function lineScanner(name) {
        switch (name) {
        case "html": return scanMarkupLine
        case "css": return scanCssLine
        case "markdown": return scanMarkdownLine
        case "plaintext": return scanPlainLine
        default: {
            const fam = FAMILIES[name]
            return function(line, state) { return scanCodeLine(line, fam, state) }
        }
        }
    }

    function tokenize(code, language) {
        const text = code === undefined || code === null ? "" : String(code)
        const scan = lineScanner(familyOf(language))
        const state = newState()
        const sourceLines = text.split("\n")
        const result = new Array(sourceLines.length)
        for (let l = 0; l < sourceLines.length; ++l)
            result[l] = scan(sourceLines[l], state)
        return result
    }

    // The same lines as tokenize(), scanned only when read: a panel shows a few dozen
    // rows of a long text. A real array whose missing entries are found through its
    // prototype, which scans every line up to the one asked for (the scan carries
    // state from line to line) and stores them in the array. Indexing, length,
    // iteration, JSON and the array methods behave as on the array tokenize() returns.
    function tokenizeLazily(code, language) {
        const text = code === undefined || code === null ? "" : String(code)
        const scan = lineScanner(familyOf(language))
        const state = newState()
        const sourceLines = text.split("\n")
        const lines = []
        lines.length = sourceLines.length
        let scanned = 0
        const proto = new Proxy(Array.prototype, {
            get: function(target, key, receiver) {
                if (receiver === lines && typeof key === "string") {
                    const index = Number(key)
                    if (index >= scanned && index < sourceLines.length && String(index) === key) {
                        while (scanned <= index) {
                            lines[scanned] = scan(sourceLines[scanned], state)
                            ++scanned
                        }
                        return lines[index]
                    }
                }
                return Reflect.get(target, key, receiver)
            }
        })
        Object.setPrototypeOf(lines, proto)
        return lines
    }

    // `limit` bounds every range (a panel passes its line count); single numbers are
    // kept as written up to a ceiling past every line the caller shows. No number
    // is left above 2^53, where adding one no longer moves it on. Ranges are merged
    // before they are expanded, so repeating a wide range costs no more than once.
    function parseHighlightLines(raw, limit) {
        const text = raw ? String(raw) : ""
        const bounded = typeof limit === "number" && limit >= 0 && limit < Infinity
        const cap = bounded ? Math.floor(limit) : DEFAULT_RANGE_LIMIT
        const ceiling = bounded ? Math.max(cap + 1, DEFAULT_RANGE_LIMIT) : DEFAULT_RANGE_LIMIT
        const spans = []
        const parts = text.split(",")
        for (let i = 0; i < parts.length; ++i) {
            const part = parts[i].trim()
            if (part === "")
                continue
            const range = /^(\d+)\s*-\s*(\d+)$/.exec(part)
            if (range) {
                const a = parseInt(range[1], 10)
                const b = parseInt(range[2], 10)
                const low = Math.min(a, b)
                const high = Math.min(Math.max(a, b), cap)
                if (low <= high)
                    spans.push([low, high])
            } else if (/^\d+$/.test(part)) {
                const value = Math.min(parseInt(part, 10), ceiling)
                spans.push([value, value])
            }
        }
        spans.sort(function(x, y) { return x[0] - y[0] })
        const lines = []
        let next = -1
        for (let i = 0; i < spans.length; ++i) {
            for (let v = Math.max(spans[i][0], next); v <= spans[i][1]; ++v)
                lines.push(v)
            next = Math.max(next, spans[i][1] + 1)
        }
        return lines
    }

    return { tokenize: tokenize, tokenizeLazily: tokenizeLazily, familyOf: familyOf,
             parseHighlightLines: parseHighlightLines }
})()

function tokenize(code, language) {
    return Scanners.tokenize(code, language)
}

function tokenizeLazily(code, language) {
    return Scanners.tokenizeLazily(code, language)
}

function familyOf(language) {
    return Scanners.familyOf(language)
}

function parseHighlightLines(raw, limit) {
    return Scanners.parseHighlightLines(raw, limit)
}
