#!/usr/bin/env python3
"""The clock check over a table of snippets: which lines it reports."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_test_clocks  # noqa: E402

# (name, source, the line numbers reported)
CASES = [
    ("bound on a difference", "verify(Date.now() - started < 2000)", [1]),
    ("bound on a name", "const took = Date.now() - started\nverify(took < 5000, took + \" ms\")", [2]),
    ("bound named elsewhere", "const took = Date.now() - started\nverify(took <= LongWords.bound)", [2]),
    ("bound on the left", "verify(3000 > Date.now() - begun)", [1]),
    ("bound as a product", "verify(Date.now() - started < 10 * 1000)", [1]),
    ("sampling loop", "const started = Date.now()\nwhile (Date.now() - started < duration) {", [2]),
    ("timer loop", "QElapsedTimer waited;\nwhile (busy() && waited.elapsed() < 5000) {", [2]),
    ("in a conditional", "verify(took < (big ? 8000 : 2000))\nconst took = 1", []),
    ("conditional bound", "const took = Date.now() - t0\nverify(took < (big ? 8000 : 2000))", [2]),
    ("performance clock", "if (performance.now() - t0 <= 100) fail()", [1]),
    ("hang guard", "verify(Date.now() - started < 60000)", []),
    ("hang guard as a product", "while (waited.elapsed() < 60 * 1000) {", []),
    ("lower bound", "verify(Date.now() - again >= 190, \"restarted\")", []),
    ("lower bound on the left", "verify(190 <= Date.now() - again)", []),
    ("watchdog", "} else if (quiet.elapsed() > quietLimitMs) {", []),
    ("marked", "verify(took <= allowed, // clock: same-run baseline\n  \"x\")", []),
    ("marked above", "// clock: same-run baseline\nverify(Date.now() - t < limit)", []),
    ("no clock", "verify(count < 2000)\nconst started = 5", []),
    ("clock in a string", "verify(n < 5, \"Date.now() - x\")", []),
    ("clock in a comment", "verify(n < 5) // Date.now() - x < 5", []),
    ("template brackets", "QList<QElapsedTimer> timers; const qint64 t = timers.first().elapsed();", []),
    ("arrow", "const f = () => Date.now() - started", []),
    ("sleep to a deadline", "wait(Math.max(0, scanned + 1600 - Date.now()))", []),
    ("names per function", "function a() {\n const took = Date.now() - s\n}\nfunction b() {\n verify(took < 3)\n}", []),
    ("bracketed by two reads", "const after = Date.now()\nverify(d >= 300 && d <= after - last)", []),
]


class CheckTestClocks(unittest.TestCase):
    def test_cases(self):
        for name, source, lines in CASES:
            with self.subTest(name):
                self.assertEqual([n for n, _ in check_test_clocks.findings_in(source)], lines)


if __name__ == "__main__":
    unittest.main()
