#!/usr/bin/env python3
"""Write the PDF files of the gallery pages and of the viewer tests.

    gen_pdf_fixtures.py              write the files into the source tree
    gen_pdf_fixtures.py --out DIR    write them under DIR (same relative paths)
    gen_pdf_fixtures.py --check      regenerate into a temporary folder, exit 1 when a
                                     committed file differs by a single byte

The output is deterministic: fixed dates and file IDs, no clock, no randomness.
"""
import base64
import hashlib
import os
import struct
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPORT = "qml/Kyrane/Gallery/Core/cases/pdf-viewer/docs/quarterly-report.pdf"
FIXTURES = "tests/pdfviewer/fixtures"

# Test constants only: the viewer never supplies a password, its tests open the file with this one.
PROTECTED_USER_PASSWORD = b"kyrane-test"
PROTECTED_OWNER_PASSWORD = b"kyrane-owner"

DARK = (0x17, 0x3F, 0x36)
LIGHT = (0xEA, 0xF2, 0xEE)
ACCENT = (0x4B, 0x84, 0x70)
WHITE = (0xFF, 0xFF, 0xFF)

# Advance widths (1/1000 em) of the characters we right-align or centre.
WIDTHS = {
    "Helvetica": {" ": 278, "/": 278, "%": 889, **{d: 556 for d in "0123456789"}},
    "Helvetica-Bold": {" ": 278, "/": 278, "%": 889, **{d: 556 for d in "0123456789"}},
}
FONT_NAMES = {"Helvetica": "F1", "Helvetica-Bold": "F2"}


def text_width(font, size, text):
    return sum(WIDTHS[font][c] for c in text) * size / 1000


def num(value):
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def pdf_string(text):
    return "(" + text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)") + ")"


class Canvas:
    """Drawing operators of one page, y measured from the bottom edge as PDF does."""

    KAPPA = 0.5523

    def __init__(self):
        self.ops = []

    def fill(self, rgb):
        self.ops.append(" ".join(num(c / 255) for c in rgb) + " rg")

    def rect(self, x, y, w, h, rgb):
        self.fill(rgb)
        self.ops.append(f"{num(x)} {num(y)} {num(w)} {num(h)} re f")

    def rounded_rect(self, x, y, w, h, r, rgb):
        k = r * (1 - self.KAPPA)
        self.fill(rgb)
        self.ops += [
            f"{num(x + r)} {num(y)} m",
            f"{num(x + w - r)} {num(y)} l",
            f"{num(x + w - k)} {num(y)} {num(x + w)} {num(y + k)} {num(x + w)} {num(y + r)} c",
            f"{num(x + w)} {num(y + h - r)} l",
            f"{num(x + w)} {num(y + h - k)} {num(x + w - k)} {num(y + h)} {num(x + w - r)} {num(y + h)} c",
            f"{num(x + r)} {num(y + h)} l",
            f"{num(x + k)} {num(y + h)} {num(x)} {num(y + h - k)} {num(x)} {num(y + h - r)} c",
            f"{num(x)} {num(y + r)} l",
            f"{num(x)} {num(y + k)} {num(x + k)} {num(y)} {num(x + r)} {num(y)} c",
            "h f",
        ]

    def disc(self, cx, cy, r, rgb):
        d = r * self.KAPPA
        self.fill(rgb)
        self.ops += [
            f"{num(cx + r)} {num(cy)} m",
            f"{num(cx + r)} {num(cy + d)} {num(cx + d)} {num(cy + r)} {num(cx)} {num(cy + r)} c",
            f"{num(cx - d)} {num(cy + r)} {num(cx - r)} {num(cy + d)} {num(cx - r)} {num(cy)} c",
            f"{num(cx - r)} {num(cy - d)} {num(cx - d)} {num(cy - r)} {num(cx)} {num(cy - r)} c",
            f"{num(cx + d)} {num(cy - r)} {num(cx + r)} {num(cy - d)} {num(cx + r)} {num(cy)} c",
            "h f",
        ]

    def text(self, x, y, font, size, string, rgb):
        self.fill(rgb)
        self.ops.append(f"BT /{FONT_NAMES[font]} {num(size)} Tf {num(x)} {num(y)} Td "
                        f"{pdf_string(string)} Tj ET")

    def text_right(self, right, y, font, size, string, rgb):
        self.text(right - text_width(font, size, string), y, font, size, string, rgb)

    def text_centred(self, cx, y, font, size, string, rgb):
        self.text(cx - text_width(font, size, string) / 2, y, font, size, string, rgb)

    def content(self):
        return ("\n".join(self.ops) + "\n").encode("latin-1")


class Rc4:
    def __init__(self, key):
        s = list(range(256))
        j = 0
        for i in range(256):
            j = (j + s[i] + key[i % len(key)]) & 0xFF
            s[i], s[j] = s[j], s[i]
        self.s = s

    def crypt(self, data):
        s = self.s[:]
        i = j = 0
        out = bytearray()
        for byte in data:
            i = (i + 1) & 0xFF
            j = (j + s[i]) & 0xFF
            s[i], s[j] = s[j], s[i]
            out.append(byte ^ s[(s[i] + s[j]) & 0xFF])
        return bytes(out)


def rc4(key, data):
    return Rc4(key).crypt(data)


PASSWORD_PAD = bytes.fromhex("28BF4E5E4E758A4164004E56FFFA01082E2E00B6D0683E802F0CA9FE6453697A")


class StandardSecurity:
    """Standard security handler, revision 3: RC4 with a 128-bit key."""

    KEY_LENGTH = 16
    PERMISSIONS = -4  # every permission granted; only opening is guarded

    def __init__(self, user, owner, file_id):
        pad = lambda pw: (pw + PASSWORD_PAD)[:32]
        digest = hashlib.md5(pad(owner)).digest()
        for _ in range(50):
            digest = hashlib.md5(digest[:self.KEY_LENGTH]).digest()
        owner_key = digest[:self.KEY_LENGTH]
        o = rc4(owner_key, pad(user))
        for i in range(1, 20):
            o = rc4(bytes(b ^ i for b in owner_key), o)
        self.o = o

        digest = hashlib.md5(pad(user) + o + struct.pack("<i", self.PERMISSIONS) + file_id).digest()
        for _ in range(50):
            digest = hashlib.md5(digest[:self.KEY_LENGTH]).digest()
        self.key = digest[:self.KEY_LENGTH]

        u = rc4(self.key, hashlib.md5(PASSWORD_PAD + file_id).digest())
        for i in range(1, 20):
            u = rc4(bytes(b ^ i for b in self.key), u)
        # The last 16 bytes are arbitrary; fixed zeros keep the file reproducible.
        self.u = u + bytes(16)

    def dictionary(self):
        return (f"<< /Filter /Standard /V 2 /R 3 /Length 128 /P {self.PERMISSIONS} "
                f"/O <{self.o.hex().upper()}> /U <{self.u.hex().upper()}> >>")

    def encrypt(self, number, data):
        key = hashlib.md5(self.key + struct.pack("<I", number)[:3] + b"\0\0").digest()
        return rc4(key[:min(self.KEY_LENGTH + 5, 16)], data)


class Document:
    """A small PDF 1.4 writer: objects in order, one classic cross-reference table."""

    def __init__(self, name, info, page_mode=None, password=None):
        self.file_id = hashlib.md5(b"kyrane:" + name.encode()).digest()
        self.security = (StandardSecurity(password[0], password[1], self.file_id)
                         if password else None)
        self.objects = []
        self.pages = []
        self.info = info
        self.page_mode = page_mode

    def reserve(self):
        self.objects.append(None)
        return len(self.objects)

    def set(self, number, body):
        self.objects[number - 1] = body

    def add(self, body):
        number = self.reserve()
        self.set(number, body)
        return number

    def string(self, number, text):
        data = text.encode("latin-1")
        if self.security:
            return "<" + self.security.encrypt(number, data).hex().upper() + ">"
        return pdf_string(text)

    def stream(self, data):
        packed = base64.a85encode(zlib.compress(data, 9), wrapcol=76) + b"~>"
        number = self.reserve()
        if self.security:
            packed = self.security.encrypt(number, packed)
        head = (f"<< /Length {len(packed)} /Filter [/ASCII85Decode /FlateDecode] >>\nstream\n"
                .encode("latin-1"))
        self.set(number, head + packed + b"\nendstream")
        return number

    def add_page(self, width, height, canvas):
        self.pages.append((width, height, self.stream(canvas.content())))

    def bytes(self):
        fonts = {name: self.add(f"<< /Type /Font /Subtype /Type1 /BaseFont /{base} "
                                "/Encoding /WinAnsiEncoding >>")
                 for base, name in FONT_NAMES.items()}
        font_dict = " ".join(f"/{name} {number} 0 R" for name, number in fonts.items())
        pages_number = self.reserve()
        kids = []
        for width, height, content in self.pages:
            kids.append(self.add(f"<< /Type /Page /Parent {pages_number} 0 R "
                                 f"/MediaBox [0 0 {num(width)} {num(height)}] "
                                 f"/Resources << /Font << {font_dict} >> >> "
                                 f"/Contents {content} 0 R >>"))
        self.set(pages_number, f"<< /Type /Pages /Kids [{' '.join(f'{k} 0 R' for k in kids)}] "
                               f"/Count {len(kids)} >>")
        mode = f" /PageMode /{self.page_mode}" if self.page_mode else ""
        catalog = self.add(f"<< /Type /Catalog /Pages {pages_number} 0 R{mode} >>")
        info = self.reserve()
        entries = []
        for key, value in self.info:
            entries.append(f"/{key} {self.string(info, value)}" if isinstance(value, str)
                           else f"/{key} /{value[0]}")
        self.set(info, "<< " + " ".join(entries) + " >>")
        encrypt = self.add(self.security.dictionary()) if self.security else None

        out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"
                        b"% Generated by tools/gen_pdf_fixtures.py - do not edit.\n")
        offsets = []
        for number, body in enumerate(self.objects, 1):
            offsets.append(len(out))
            data = body if isinstance(body, bytes) else body.encode("latin-1")
            out += f"{number} 0 obj\n".encode() + data + b"\nendobj\n"
        xref = len(out)
        out += f"xref\n0 {len(self.objects) + 1}\n0000000000 65535 f \n".encode()
        for offset in offsets:
            out += f"{offset:010d} 00000 n \n".encode()
        file_id = self.file_id.hex().upper()
        extra = f" /Encrypt {encrypt} 0 R" if encrypt else ""
        out += (f"trailer\n<< /Size {len(self.objects) + 1} /Root {catalog} 0 R /Info {info} 0 R"
                f"{extra} /ID [<{file_id}> <{file_id}>] >>\nstartxref\n{xref}\n%%EOF\n").encode()
        return bytes(out)


# --- The gallery's sample report ------------------------------------------------------------

REPORT_W, REPORT_H = 500, 340


def report_frame(title, page):
    c = Canvas()
    top = REPORT_H
    c.rect(0, top - 65, REPORT_W, 65, DARK)
    c.text(24, top - 37, "Helvetica-Bold", 20, title, WHITE)
    c.text(24, top - 55, "Helvetica", 10, "KYRANE / PROJECT WORKSPACE / Q3 2026", WHITE)
    c.text(24, 15, "Helvetica", 9, "Example data for the QML PDF Viewer", DARK)
    c.text_right(REPORT_W - 24, 15, "Helvetica", 9, f"{page} / 3", DARK)
    return c


def report_page_one():
    c = report_frame("Quarterly project report", 1)
    cards = [("24", "Projects shipped"), ("96%", "On-time delivery"), ("8", "Active teams")]
    for i, (value, caption) in enumerate(cards):
        x, y = 24 + i * (134 + 25), 191
        c.rounded_rect(x, y, 134, 66, 6, LIGHT)
        c.text(x + 14, y + 32, "Helvetica-Bold", 24, value, DARK)
        c.text(x + 14, y + 13, "Helvetica", 10, caption, DARK)
    c.text(24, 166, "Helvetica-Bold", 12, "Completed milestones", DARK)
    for i, (month, value) in enumerate([("July", 6), ("August", 8), ("September", 10)]):
        y = 128 - i * 32
        c.text(24, y + 7, "Helvetica", 10, month, DARK)
        c.rounded_rect(100, y, 30 * value, 22, 3, ACCENT)
        c.text(100 + 30 * value + 8, y + 7, "Helvetica", 10, str(value), DARK)
    return c


def report_page_two():
    c = report_frame("Team delivery overview", 2)
    rows = [("Team", "Completed", "In progress"),
            ("Platform", "8", "2"), ("Design systems", "7", "3"),
            ("Applications", "6", "4"), ("Quality", "3", "1")]
    for i, row in enumerate(rows):
        y = 259 - 34 - 38 * i
        band = LIGHT if i % 2 == 0 else WHITE
        c.rect(24, y, 452, 34, band)
        font = "Helvetica-Bold" if i == 0 else "Helvetica"
        for column, cell in zip((12, 234, 342), row):
            c.text(24 + column, y + 13, font, 11, cell, DARK)
    return c


def report_page_three():
    c = report_frame("Next-quarter priorities", 3)
    items = [("Reusable workflows", "Connect forms, tables and navigation in one workspace."),
             ("Accessible interactions", "Verify keyboard paths, focus states and clear feedback."),
             ("Repeatable delivery", "Ship examples, reference tables and reproducible packages.")]
    for i, (title, line) in enumerate(items):
        cy = 232 - i * 64
        c.disc(24 + 15, cy, 15, ACCENT)
        c.text_centred(24 + 15, cy - 4, "Helvetica-Bold", 11, f"{i + 1:02d}", WHITE)
        c.text(68, cy + 3, "Helvetica-Bold", 12, title, DARK)
        c.text(68, cy - 13, "Helvetica", 10, line, DARK)
    return c


def quarterly_report():
    date = "D:20000101000000+00'00'"
    doc = Document("quarterly-report", [
        ("Title", "Kyrane project report - sample document"), ("Author", "Kyrane"),
        ("Creator", "anonymous"), ("Subject", "unspecified"), ("Keywords", ""),
        ("CreationDate", date), ("ModDate", date), ("Trapped", ("False",)),
    ], page_mode="UseNone")
    for page in (report_page_one(), report_page_two(), report_page_three()):
        doc.add_page(REPORT_W, REPORT_H, page)
    return doc.bytes()


# --- Test fixtures ----------------------------------------------------------------------------

def numbered_pages(name, count, password=None):
    doc = Document(name, [("Title", f"Kyrane test document: {name}")], password=password)
    for page in range(1, count + 1):
        c = Canvas()
        c.rect(0, 0, 400, 300, WHITE)
        c.text_centred(200, 130, "Helvetica-Bold", 72, str(page), DARK)
        c.text(24, 24, "Helvetica", 12, f"Page {page} of {count}", DARK)
        doc.add_page(400, 300, c)
    return doc.bytes()


def all_files():
    return {
        REPORT: quarterly_report(),
        f"{FIXTURES}/three-pages.pdf": numbered_pages("three-pages", 3),
        f"{FIXTURES}/hundred-pages.pdf": numbered_pages("hundred-pages", 100),
        f"{FIXTURES}/protected.pdf": numbered_pages(
            "protected", 2, password=(PROTECTED_USER_PASSWORD, PROTECTED_OWNER_PASSWORD)),
        f"{FIXTURES}/broken.pdf": b"This is a plain text file with a .pdf name, not a PDF document.\n",
    }


def write_all(root, files):
    for name, data in files.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def check():
    stale = []
    files = all_files()
    with tempfile.TemporaryDirectory() as temp:
        write_all(temp, files)
        for name in files:
            path = os.path.join(ROOT, name)
            committed = open(path, "rb").read() if os.path.exists(path) else None
            if committed != open(os.path.join(temp, name), "rb").read():
                stale.append(name)
                print(f"{name} differs from the generated file")
    if stale:
        print(f"{len(stale)} PDF file(s) out of date: run tools/gen_pdf_fixtures.py")
        return 1
    print(f"{len(files)} PDF files up to date")
    return 0


def main(args):
    if args == ["--check"]:
        return check()
    if len(args) == 2 and args[0] == "--out":
        write_all(args[1], all_files())
        return 0
    if not args:
        write_all(ROOT, all_files())
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
