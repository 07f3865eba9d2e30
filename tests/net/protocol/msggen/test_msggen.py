#!/usr/bin/env python3
"""Checks of the message generator: tables it must refuse, and the shape of what it writes."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
MSGGEN = os.path.join(HERE, "..", "..", "..", "..", "tools", "msggen", "msggen.py")


def run(tables):
    """Writes {file name: text} into a folder, runs the generator; (exit code, stderr, out dir)."""
    folder = tempfile.mkdtemp()
    paths = []
    for name, text in tables.items():
        path = os.path.join(folder, name)
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(text)
        paths.append(path)
    out = os.path.join(folder, "out")
    result = subprocess.run([sys.executable, MSGGEN, "--out", out] + paths, capture_output=True, text=True)
    return result.returncode, result.stderr, out


def read(out, name):
    with open(os.path.join(out, name), encoding="utf-8") as handle:
        return handle.read()


GOOD = "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: X int, Name string\n"


class RefusedTables(unittest.TestCase):
    CASES = [
        ("no module line", {"DEMO.tbl": "class 1 DEMO_A: none\n"}, "module line comes first"),
        ("second module line", {"DEMO.tbl": GOOD + "module DEMO 42 MAIN_DEMO\n"}, "second module line"),
        ("file not named after module", {"OTHER.tbl": GOOD}, "must be named DEMO.tbl"),
        ("main type out of range", {"DEMO.tbl": "module DEMO 256 MAIN_DEMO\n"}, "main type must be 0-255"),
        ("sub type twice", {"DEMO.tbl": GOOD + "class 1 DEMO_B: none\n"}, "sub type 1 already belongs to DEMO_A"),
        ("class twice", {"DEMO.tbl": GOOD + "class 2 DEMO_A: none\n"}, "class DEMO_A occurs twice"),
        ("class of another module", {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 MAIL_A: none\n"},
         "must be named DEMO_<Message>"),
        ("unknown type", {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: X integer\n"},
         "unknown type word 'integer'"),
        ("field twice", {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: X int, X byte\n"},
         "field X occurs twice"),
        ("unknown modifier", {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: X int [maybe]\n"},
         "unknown field modifier"),
        ("head accessor of no head field",
         {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: Colour byte [head-accessor]\n"},
         "no accessor pair Colour"),
        ("head accessor of the wrong type",
         {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: Flag int [head-accessor]\n"},
         "has type byte, not int"),
        ("head stem without a modifier", {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: Serial int\n"},
         "shares the head's accessor pair"),
        ("stem of a base operation",
         {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: MainProtocolName string\n"},
         "operation of the message base"),
        ("initial of a missing field", {"DEMO.tbl": GOOD + "  initial Y = 1\n"}, "has no field Y"),
        ("initial out of range",
         {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\nclass 1 DEMO_A: B byte\n  initial B = 200\n"}, "out of range"),
        ("unquoted string initial", {"DEMO.tbl": GOOD + "  initial Name = abc\n"}, "must be a quoted text"),
        ("unknown copy word", {"DEMO.tbl": GOOD + "  copy move\n"}, "unknown copy word"),
        ("indented line before any class", {"DEMO.tbl": "module DEMO 42 MAIN_DEMO\n  note x\n"},
         "outside a class"),
        ("main type in two modules",
         {"DEMO.tbl": GOOD, "MORE.tbl": "module MORE 42 MAIN_MORE\n"}, "main type 42 already belongs"),
    ]

    def test_each_bad_table_is_refused_with_its_reason(self):
        for name, tables, reason in self.CASES:
            with self.subTest(name):
                code, err, _ = run(tables)
                self.assertEqual(1, code)
                self.assertIn(reason, err)


class GeneratedCode(unittest.TestCase):
    def test_classes_accessors_and_registrations(self):
        code, err, out = run({"DEMO.tbl": (
            "# demo\n"
            "module DEMO 255 MAIN_DEMO\n"
            "class 255 DEMO_Error: Flag byte [head-accessor], Hidden int [no-accessor], Items bytes[]\n"
            "  note the body flag\n"
            "class 3 DEMO_Kept: Msg string, Count int\n"
            "  initial Msg = \"a#b\"   # a comment after a quoted '#'\n"
            "  initial Count = -1\n"
            "  copy assign\n")})
        self.assertEqual(0, code, err)
        header = read(out, "messages/DEMO.h")
        source = read(out, "messages/DEMO.cpp")
        self.assertIn("signed char getFlag() const override;", header)
        self.assertIn("void setFlag(signed char value) override;", header)
        self.assertNotIn("getHidden", header)
        self.assertIn("int m_iHidden = 0;", header)
        self.assertIn("virtual const DynArray<DynArray<signed char> >& getItems() const;", header)
        self.assertIn("DEMO_Kept(const DEMO_Kept&) = delete;", header)
        self.assertIn("DEMO_Kept& operator=(const DEMO_Kept& other);", header)
        self.assertIn("DEMO_Error::DEMO_Error() : AbstractData(-1, -1)", source)
        self.assertIn('m_strMsg = "a#b";', source)
        self.assertIn("m_iCount = -1;", source)
        self.assertLess(source.index("m_cFlag = reader->readByte();"), source.index("m_iHidden = reader->readInt();"))
        self.assertIn("m_arrItems = reader->readListBytes();", source)
        catalogue = read(out, "ProtocolCatalogue.cpp")
        self.assertIn("case -1:", catalogue)
        self.assertIn("return new DEMO_Error();", catalogue)
        self.assertIn('{"DEMO", "DEMO_Kept", -1, 3, "string,int", "Msg,Count", &make<DEMO_Kept>},', catalogue)

    def test_unchanged_output_is_not_rewritten(self):
        folder = tempfile.mkdtemp()
        table = os.path.join(folder, "DEMO.tbl")
        with open(table, "w", encoding="utf-8") as handle:
            handle.write(GOOD)
        out = os.path.join(folder, "out")
        subprocess.run([sys.executable, MSGGEN, "--out", out, table], check=True)
        header = os.path.join(out, "messages", "DEMO.h")
        os.utime(header, (1, 1))
        subprocess.run([sys.executable, MSGGEN, "--out", out, table], check=True)
        self.assertEqual(1, int(os.stat(header).st_mtime))


if __name__ == "__main__":
    unittest.main()
