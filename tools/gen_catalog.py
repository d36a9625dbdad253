#!/usr/bin/env python3
"""Compile the gallery's product message catalog and the API reference rows.

    gen_catalog.py           write i18n/Catalog.js and i18n/References.js of Kyrane.Gallery.Core
    gen_catalog.py --check   exit 1 when the committed files differ from the sources

Sources (catalog/):
    messages/*.json          short texts: {"key": {"en": "...", "ko": "..."}}, files in name order
    docs/<lang>/<name>.md    one Markdown document per language; its key is "docs.<name>"
    components.json          component key -> display name, for "docs.<key>.overview"
    references.json          per display name: "options" of enumerated members, and "rows"
                             written for the gallery alone (members without an API table row)

Every key exists in both languages, in the same order, with the same placeholders ("%1".."%4"
for I18n.format, "{name}" for I18n.message). The reference rows come from the API tables of
each component's reference text: the first backticked name of a row wins, with its argument
list and dotted prefix removed.
"""
import collections
import json
import os
import re
import sys

import generated

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "catalog")
MODULE = os.path.join(ROOT, "qml", "Kyrane", "Gallery", "Core")
LANGUAGES = ("en", "ko")

# First header cell of an API table -> kind of member it lists.
TABLE_KINDS = {
    "Property": "property", "속성": "property",
    "Signal": "signal", "시그널": "signal",
    "Method": "method", "메서드": "method",
}


class CatalogError(Exception):
    pass


def _no_duplicates(pairs):
    table = collections.OrderedDict()
    for key, value in pairs:
        if key in table:
            raise CatalogError(f"key {key} is written twice")
        table[key] = value
    return table


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=_no_duplicates)


def placeholders(text):
    numbered = re.findall(r"%([1-9])", text)
    named = re.findall(r"\{([A-Za-z]+)\}", text)
    return numbered, sorted(named)


def check_placeholders(key, texts):
    shapes = {}
    for language, text in texts.items():
        numbered, named = placeholders(text)
        if len(set(numbered)) != len(numbered):
            raise CatalogError(f"{key} ({language}): a numbered placeholder is used twice")
        if sorted(numbered) != [str(i) for i in range(1, len(numbered) + 1)]:
            raise CatalogError(f"{key} ({language}): numbered placeholders must run from %1 without gaps")
        shapes[language] = (sorted(numbered), named)
    if len(set(map(repr, shapes.values()))) != 1:
        raise CatalogError(f"{key}: the languages use different placeholders {shapes}")


def read_messages():
    folder = os.path.join(SRC, "messages")
    entries = collections.OrderedDict()
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        for key, texts in load_json(os.path.join(folder, name)).items():
            if key in entries:
                raise CatalogError(f"{key} is in two message files")
            if not isinstance(texts, dict) or set(texts) != set(LANGUAGES):
                raise CatalogError(f"messages/{name}: {key} needs exactly the languages {LANGUAGES}")
            if not all(isinstance(t, str) for t in texts.values()):
                raise CatalogError(f"messages/{name}: {key} has a text that is not a string")
            entries[key] = texts
    return entries


def read_documents():
    folder = os.path.join(SRC, "docs")
    names = {}
    for language in LANGUAGES:
        found = sorted(n[:-3] for n in os.listdir(os.path.join(folder, language)) if n.endswith(".md"))
        names[language] = found
    if names["en"] != names["ko"]:
        missing = set(names["en"]) ^ set(names["ko"])
        raise CatalogError(f"documents without a counterpart in the other language: {sorted(missing)}")
    entries = collections.OrderedDict()
    for name in names["en"]:
        texts = {}
        for language in LANGUAGES:
            with open(os.path.join(folder, language, name + ".md"), encoding="utf-8") as f:
                texts[language] = f.read().strip()
            if not texts[language]:
                raise CatalogError(f"docs/{language}/{name}.md is empty")
        entries["docs." + name] = texts
    return entries


def split_row(line):
    """Cells of a pipe-table row; "\\|" stays a literal bar inside a cell."""
    body = line.strip()
    if body.startswith("|"):
        body = body[1:]
    if body.endswith("|") and not body.endswith("\\|"):
        body = body[:-1]
    cells = re.split(r"(?<!\\)\|", body)
    return [c.strip().replace("\\|", "|") for c in cells]


def api_tables(markdown):
    """(kind, rows of cells) for every API table of a reference text."""
    lines = markdown.split("\n")
    tables = []
    i = 0
    fenced = False
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            fenced = not fenced
        elif not fenced and line.startswith("|") and i + 1 < len(lines) and re.match(r"^\|[\s:|-]+\|?$", lines[i + 1]):
            header = split_row(line)
            kind = TABLE_KINDS.get(header[0])
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(split_row(lines[i]))
                i += 1
            if kind:
                tables.append((kind, len(header), rows))
            continue
        i += 1
    return tables


def member_names(cell):
    names = []
    for code in re.findall(r"`([^`]+)`", cell):
        name = code.split("(")[0].strip()
        name = name.split(".")[-1].strip()
        if re.match(r"^[A-Za-z_$][A-Za-z0-9_$]*$", name):
            names.append(name)
    return names


def reference_rows(key, markdown):
    rows = collections.OrderedDict()
    for kind, width, table in api_tables(markdown):
        for cells in table:
            if len(cells) != width:
                raise CatalogError(f"{key}: API table row has {len(cells)} cells, header {width}: {cells}")
            if kind == "property":
                row = {"description": cells[3], "type": cells[1], "defaultValue": cells[2]}
            elif kind == "signal":
                row = {"description": cells[2], "type": "", "defaultValue": ""}
            else:
                row = {"description": cells[1], "type": "", "defaultValue": ""}
            row["signature"] = cells[0]
            names = member_names(cells[0])
            if not names:
                raise CatalogError(f"{key}: API table row without a backticked name: {cells[0]}")
            for name in names:
                rows.setdefault(name, dict(row))
    return rows


def build_references(documents):
    components = load_json(os.path.join(SRC, "components.json"))
    extras = load_json(os.path.join(SRC, "references.json"))
    references = collections.OrderedDict()
    for key, name in components.items():
        doc_key = f"docs.{key}.overview"
        if doc_key not in documents:
            continue
        tables = collections.OrderedDict()
        for language in LANGUAGES:
            tables[language] = reference_rows(f"{doc_key} ({language})", documents[doc_key][language])
        extra = extras.get(name, {})
        for language in LANGUAGES:
            for member, row in extra.get("rows", {}).get(language, {}).items():
                if member in tables[language]:
                    raise CatalogError(f"{name}: extra row {member} ({language}) repeats an API table row")
                if set(row) != {"description", "type", "defaultValue"}:
                    raise CatalogError(f"{name}: extra row {member} ({language}) needs description, type, defaultValue")
                tables[language][member] = dict(row)
        for member, options in extra.get("options", {}).items():
            for language in LANGUAGES:
                if member not in tables[language]:
                    raise CatalogError(f"{name}: options for {member}, which has no row in {language}")
                tables[language][member]["options"] = list(options)
        references[name] = tables
    unknown = set(extras) - set(references)
    if unknown:
        raise CatalogError(f"references.json names components without a reference text: {sorted(unknown)}")
    for key in documents:
        m = re.match(r"^docs\.(\w+)\.overview$", key)
        if m and m.group(1) not in components:
            raise CatalogError(f"{key}: the component key is not in components.json")
    return references


def js_string(text):
    return json.dumps(text, ensure_ascii=False)


HEADER = "// Generated by tools/gen_catalog.py from catalog/. Do not edit by hand.\n.pragma library\n\n"


def render_catalog(entries):
    parts = [HEADER, "var catalogs = {\n"]
    for n, language in enumerate(LANGUAGES):
        parts.append(f"    {js_string(language)}: {{\n")
        lines = [f"        {js_string(key)}: {js_string(texts[language])}" for key, texts in entries.items()]
        parts.append(",\n".join(lines))
        parts.append("\n    }" + ("," if n + 1 < len(LANGUAGES) else "") + "\n")
    parts.append("}\n")
    return "".join(parts)


def render_references(references):
    parts = [HEADER, "// component display name -> language -> member -> reference row\n", "var references = {\n"]
    components = []
    for name, tables in references.items():
        languages = []
        for language, rows in tables.items():
            lines = [f"            {js_string(member)}: {json.dumps(row, ensure_ascii=False)}"
                     for member, row in rows.items()]
            languages.append(f"        {js_string(language)}: {{\n" + ",\n".join(lines) + "\n        }")
        components.append(f"    {js_string(name)}: {{\n" + ",\n".join(languages) + "\n    }")
    parts.append(",\n".join(components))
    parts.append("\n}\n")
    return "".join(parts)


def generate():
    messages = read_messages()
    documents = read_documents()
    entries = collections.OrderedDict(messages)
    for key, texts in documents.items():
        if key in entries:
            raise CatalogError(f"{key} is both a message and a document")
        entries[key] = texts
    for key, texts in entries.items():
        if not re.match(r"^[a-z][A-Za-z0-9]*(\.[a-z][A-Za-z0-9]*)+$", key):
            raise CatalogError(f"{key}: keys are dotted lower-camel-case words")
        check_placeholders(key, texts)
    references = build_references(documents)
    files = {
        "i18n/Catalog.js": render_catalog(entries),
        "i18n/References.js": render_references(references),
    }
    families = collections.Counter(key.split(".")[0] for key in entries)
    counts = {
        "keys": len(entries),
        "families": families,
        "documents": len(documents),
        "references": {name: {lang: len(rows) for lang, rows in tables.items()} for name, tables in references.items()},
        "format": sum(1 for t in entries.values() if placeholders(t["en"])[0]),
        "message": sum(1 for t in entries.values() if placeholders(t["en"])[1]),
    }
    return files, counts


def main(argv):
    try:
        files, counts = generate()
    except (CatalogError, OSError, ValueError) as e:
        print(f"gen_catalog: {e}", file=sys.stderr)
        return 2
    if "--check" in argv:
        return generated.check(files, MODULE, ["i18n"], "gen_catalog.py")
    generated.write(files, MODULE, ["i18n"])
    families = ", ".join(f"{name} {n}" for name, n in sorted(counts["families"].items()))
    print(f"Keys: {counts['keys']} per language ({families})")
    print(f"Documents: {counts['documents']}; texts with %N placeholders: {counts['format']}, "
          f"with {{name}} placeholders: {counts['message']}")
    refs = counts["references"]
    total = {lang: sum(r[lang] for r in refs.values()) for lang in LANGUAGES}
    print(f"Reference rows: {len(refs)} components, " + ", ".join(f"{lang} {n}" for lang, n in total.items()))
    for name, rows in refs.items():
        print(f"    {name}: " + ", ".join(f"{lang} {n}" for lang, n in rows.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
