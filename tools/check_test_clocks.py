#!/usr/bin/env python3
"""Fails on a test that bounds the wall clock from above by less than a minute.

A test that asserts "took less than N ms" fails whenever the machine is busy
(a shared CI runner, a packager's build farm, a full `ctest -j`). In the QML,
JavaScript and C++ sources under tests/ this script finds every read of the
clock (Date.now(), performance.now(), new Date().getTime(), QElapsedTimer and
its elapsed()), the names given a value made from one, and every comparison
that puts such a value under a bound. Such an upper bound passes when:

  - the bound is a number of at least 60000 ms (a guard against a hang), or
  - the line, or the line above it, carries the marker
        clock: same-run baseline
    which says that the bound is made from a baseline measured in the same
    run (tests/common/Pace.qml does this for the QML suites; a test compares
    with a baseline through Pace rather than marking a line of its own).

Lower bounds ("at least the delay went by") cannot fail on a slow machine and
pass. Usage: check_test_clocks.py [folder or file ...] (default: tests/ beside
this script's folder). Exits 1 and lists each finding as file:line.
"""

import os
import re
import sys

MARKER = "clock: same-run baseline"
HANG_GUARD_MS = 60000
SUFFIXES = (".qml", ".js", ".mjs", ".cpp", ".h")

CLOCK_READ = re.compile(r"Date\s*\.\s*now\s*\(\s*\)|performance\s*\.\s*now\s*\(\s*\)"
                        r"|new\s+Date\s*\(\s*\)\s*\.\s*getTime\s*\(\s*\)"
                        r"|\.\s*(?:elapsed|nsecsElapsed)\s*\(\s*\)")
ASSIGNMENT = re.compile(r"^\s*(?:(?:const|let|var|auto|qint64|double|int|long)\s+)?(\w+)\s*=(?![=>])(.*)$")
# A JavaScript function or a C++ function's body starts a new set of names.
FUNCTION = re.compile(r"^\s*function\s|^[A-Za-z_][\w:<>,*& ]*\s[*&]?[\w:~]+\([^;]*\)\s*(?:const)?\s*(?:\{.*)?$")
TOKEN = re.compile(r"\s*(\d+(?:\.\d*)?(?:[eE][+-]?\d+)?|\w+|&&|\|\||<=|>=|==|!=|=>|->|<<|>>|\S)")
COMPARISONS = ("<", "<=", ">", ">=")
# Where an operand of a comparison ends, at its own depth of parentheses.
BOUNDARIES = {"&&", "||", ",", ";", "?", ":", "{", "}", "=", "=>", "return", "while", "if", "for"}


def code_of(line):
    """The line without its string literals' text and a trailing // comment."""
    out = []
    quote = None
    i = 0
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote:
                quote = None
                out.append(c)
        elif c in "\"'`":
            quote = c
            out.append(c)
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def operand(tokens, at, step):
    """The tokens of the operand beside the comparison at `at`, towards `step`."""
    opening, closing = ("(", ")") if step > 0 else (")", "(")
    depth = 0
    taken = []
    i = at + step
    while 0 <= i < len(tokens):
        token = tokens[i]
        if token in ("(", "[") if step > 0 else token in (")", "]"):
            depth += 1
        elif token in (")", "]") if step > 0 else token in ("(", "["):
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and (token in BOUNDARIES or token in COMPARISONS):
            break
        taken.append(token)
        i += step
    return taken if step > 0 else taken[::-1]


def milliseconds(tokens):
    """The value of a bound written as a number or a product of numbers, else None."""
    if not tokens or len(tokens) % 2 == 0:
        return None
    value = 1.0
    for i, token in enumerate(tokens):
        if i % 2:
            if token != "*":
                return None
        elif re.fullmatch(r"\d+(?:\.\d*)?(?:[eE][+-]?\d+)?", token):
            value *= float(token)
        else:
            return None
    return value


def findings_in(text):
    """(line number, source line) of each upper bound on the clock in one file's text."""
    lines = text.splitlines()
    clocked = set()
    found = []

    def reads_clock(code):
        return bool(CLOCK_READ.search(code)) or any(re.search(r"\b%s\b" % name, code) for name in clocked)

    for number, line in enumerate(lines, 1):
        if FUNCTION.search(line):
            clocked = set()
        code = code_of(line)
        if not reads_clock(code):
            continue
        assigned = ASSIGNMENT.match(code)
        if assigned and reads_clock(assigned.group(2)) and not any(op in assigned.group(2) for op in "<>"):
            clocked.add(assigned.group(1))
        tokens = TOKEN.findall(code)
        for at, token in enumerate(tokens):
            if token not in COMPARISONS:
                continue
            left, right = operand(tokens, at, -1), operand(tokens, at, 1)
            # A template's angle brackets, e.g. QList<QElapsedTimer>, are no comparison.
            if not left or not right:
                continue
            smaller, bound = (left, right) if token.startswith("<") else (right, left)
            if not reads_clock(" ".join(smaller)):
                continue
            limit = milliseconds(bound)
            if limit is not None and limit >= HANG_GUARD_MS:
                continue
            if MARKER in line or (number > 1 and MARKER in lines[number - 2]):
                continue
            found.append((number, line.strip()))
            break
    return found


def sources(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.join(folder, name)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    paths = argv[1:] or [os.path.join(os.path.dirname(here), "tests")]
    failed = 0
    checked = 0
    for path in sources(paths):
        checked += 1
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in findings_in(f.read()):
                failed += 1
                print("%s:%d: an upper bound on the wall clock under %d ms with no baseline of the same run: %s"
                      % (path, number, HANG_GUARD_MS, line))
    if failed:
        print("Compare with a baseline measured in the same run (Pace in KyraneTest.Common), count the work "
              "done, or move the measurement to bench/ (CONTRIBUTING.md, Tests).")
    print("%d files checked, %d upper bounds on the clock found" % (checked, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
