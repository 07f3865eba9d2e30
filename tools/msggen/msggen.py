#!/usr/bin/env python3
"""Expands the message tables (one *.tbl per module) into C++ message classes.

Usage: msggen.py --out DIR TABLE.tbl [TABLE.tbl ...]

Writes, for every table MODULE.tbl, DIR/messages/MODULE.h and DIR/messages/MODULE.cpp;
then DIR/ProtocolMessages.h (includes every module header), DIR/ProtocolCatalogue.cpp (the
factory's registrations and the per-class descriptors) and DIR/tests/MessageFieldAccess.cpp
(setter and getter walks used by the protocol tests). A file is only rewritten when its
content changes. See FORMAT.md for the table format.
"""

import argparse
import os
import re
import sys

# type word -> (C++ type, member prefix, reader op, writer op, tag, kind)
TYPES = {
    "byte": ("signed char", "m_c", "readByte", "writeByte", 0x01, "scalar"),
    "bool": ("unsigned char", "m_b", "readBoolean", "writeBoolean", 0x02, "scalar"),
    "short": ("short", "m_s", "readShort", "writeShort", 0x03, "scalar"),
    "int": ("int", "m_i", "readInt", "writeInt", 0x04, "scalar"),
    "long": ("long long", "m_ll", "readLong", "writeLong", 0x05, "scalar"),
    "float": ("float", "m_f", "readFloat", "writeFloat", 0x07, "scalar"),
    "string": ("std::string", "m_str", "readString", "writeString", 0x06, "string"),
    "bytes": ("DynArray<signed char>", "m_arr", "readBytes", "writeBytes", 0x81, "array"),
    "bool[]": ("DynArray<unsigned char>", "m_arr", "readBooleans", "writeBooleans", 0x82, "array"),
    "short[]": ("DynArray<short>", "m_arr", "readShorts", "writeShorts", 0x83, "array"),
    "int[]": ("DynArray<int>", "m_arr", "readInts", "writeInts", 0x84, "array"),
    "long[]": ("DynArray<long long>", "m_arr", "readLongs", "writeLongs", 0x85, "array"),
    "string[]": ("DynArray<std::string>", "m_arr", "readStrings", "writeStrings", 0x86, "array"),
    "float[]": ("DynArray<float>", "m_arr", "readFloats", "writeFloats", 0x87, "array"),
    "bytes[]": ("DynArray<DynArray<signed char> >", "m_arr", "readListBytes", "writeListBytes", None, "array"),
}

# Accessor pairs of the message head that a [head-accessor] field may take over: stem -> type word.
HEAD_ACCESSORS = {
    "Flag": "byte",
    "MainType": "byte",
    "SubType": "byte",
    "Length": "int",
    "ParamNum": "byte",
    "Serial": "int",
    "IsCheckReturnOverTime": "bool",
}

# Stems whose getter would collide with another operation of the message base.
RESERVED_STEMS = ("MainProtocolName", "SubProtocolName")

MODIFIERS = ("head-accessor", "no-accessor")
COPY_WORDS = ("construct", "assign")

STEM_RE = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")
NAME_RE = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


class TableError(Exception):
    pass


class Field:
    def __init__(self, stem, type_word, modifiers):
        self.stem = stem
        self.type_word = type_word
        self.modifiers = modifiers
        self.initial = None

    @property
    def head_accessor(self):
        return "head-accessor" in self.modifiers

    @property
    def no_accessor(self):
        return "no-accessor" in self.modifiers

    @property
    def cpp_type(self):
        return TYPES[self.type_word][0]

    @property
    def kind(self):
        return TYPES[self.type_word][5]

    @property
    def member(self):
        return TYPES[self.type_word][1] + self.stem


class MessageClass:
    def __init__(self, sub, name, fields, line):
        self.sub = sub
        self.name = name
        self.fields = fields
        self.line = line
        self.copy_construct = False
        self.copy_assign = False
        self.notes = []


class Module:
    def __init__(self, word, main, main_name, path):
        self.word = word
        self.main = main
        self.main_name = main_name
        self.path = path
        self.classes = []


def strip_comment(line):
    # '#' starts a comment, except inside a quoted initial text.
    out = []
    quoted = False
    for ch in line:
        if ch == '"':
            quoted = not quoted
        if ch == "#" and not quoted:
            break
        out.append(ch)
    return "".join(out).rstrip()


def parse_field(text, where):
    m = re.match(r"^(\S+)\s+(\S+)\s*(?:\[([^\]]*)\])?$", text.strip())
    if not m:
        raise TableError("%s: cannot read field '%s' (expected 'Stem type [modifier]')" % (where, text.strip()))
    stem, type_word, mods = m.group(1), m.group(2), m.group(3)
    if not STEM_RE.match(stem):
        raise TableError("%s: bad field stem '%s'" % (where, stem))
    if type_word not in TYPES:
        raise TableError("%s: unknown type word '%s' of field %s" % (where, type_word, stem))
    modifiers = []
    if mods is not None:
        for word in mods.split(","):
            word = word.strip()
            if word not in MODIFIERS:
                raise TableError("%s: unknown field modifier '%s'" % (where, word))
            modifiers.append(word)
    if "head-accessor" in modifiers and "no-accessor" in modifiers:
        raise TableError("%s: field %s cannot be both head-accessor and no-accessor" % (where, stem))
    field = Field(stem, type_word, modifiers)
    if stem in RESERVED_STEMS and not field.no_accessor:
        raise TableError("%s: get%s is an operation of the message base; mark %s [no-accessor]" % (where, stem, stem))
    if stem in HEAD_ACCESSORS and not field.head_accessor and not field.no_accessor:
        raise TableError("%s: field %s shares the head's accessor pair; mark it [head-accessor] or [no-accessor]"
                         % (where, stem))
    if field.head_accessor:
        expected = HEAD_ACCESSORS.get(stem)
        if stem == "IsCheckReturnOverTime":
            raise TableError("%s: the wait-for-reply flag is not a head byte and cannot be a field" % where)
        if expected is None:
            raise TableError("%s: the message head has no accessor pair %s" % (where, stem))
        if expected != type_word:
            raise TableError("%s: head accessor %s has type %s, not %s" % (where, stem, expected, type_word))
    return field


def cpp_string_literal(text):
    out = []
    for b in text.encode("utf-8"):
        ch = chr(b)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= b < 127:
            out.append(ch)
        else:
            out.append("\\x%02x\"\"" % b)
    return '"' + "".join(out) + '"'


def parse_initial_value(field, value, where):
    value = value.strip()
    kind = field.kind
    if kind == "string":
        m = re.match(r'^"((?:[^"\\]|\\.)*)"$', value)
        if not m:
            raise TableError("%s: initial value of string %s must be a quoted text" % (where, field.stem))
        text = re.sub(r"\\(.)", r"\1", m.group(1))
        return ("string", text)
    if kind == "array":
        if value != "[]":
            raise TableError("%s: initial value of array %s must be []" % (where, field.stem))
        return ("empty", None)
    if field.type_word == "bool":
        if value in ("true", "1"):
            return ("scalar", "1")
        if value in ("false", "0"):
            return ("scalar", "0")
        raise TableError("%s: initial value of bool %s must be true or false" % (where, field.stem))
    if field.type_word == "float":
        if not re.match(r"^-?\d+(\.\d+)?f?$", value):
            raise TableError("%s: bad float initial value '%s'" % (where, value))
        return ("scalar", value if value.endswith("f") else (value + ("f" if "." in value else ".0f")))
    if not re.match(r"^-?(0x[0-9A-Fa-f]+|\d+)$", value):
        raise TableError("%s: bad initial value '%s' for %s" % (where, value, field.stem))
    number = int(value, 0)
    limits = {"byte": (-128, 127), "short": (-32768, 32767), "int": (-2 ** 31, 2 ** 31 - 1),
              "long": (-2 ** 63, 2 ** 63 - 1)}
    lo, hi = limits[field.type_word]
    if not lo <= number <= hi:
        raise TableError("%s: initial value %s out of range for %s" % (where, value, field.type_word))
    if field.type_word == "long":
        return ("scalar", "%dLL" % number if number != -2 ** 63 else "(-9223372036854775807LL - 1)")
    if field.type_word == "int" and number == -2 ** 31:
        return ("scalar", "(-2147483647 - 1)")
    return ("scalar", str(number))


def parse_table(path):
    module = None
    current = None
    base = os.path.basename(path)
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    for number, raw in enumerate(lines, 1):
        where = "%s:%d" % (base, number)
        line = strip_comment(raw)
        if not line.strip():
            continue
        if line.startswith("  ") and line.strip():
            if current is None:
                raise TableError("%s: indented line outside a class" % where)
            words = line.strip().split(None, 1)
            key = words[0]
            rest = words[1] if len(words) > 1 else ""
            if key == "initial":
                m = re.match(r"^(\S+)\s*=\s*(.+)$", rest)
                if not m:
                    raise TableError("%s: expected 'initial Stem = VALUE'" % where)
                stem = m.group(1)
                matches = [f for f in current.fields if f.stem == stem]
                if not matches:
                    raise TableError("%s: %s has no field %s" % (where, current.name, stem))
                if matches[0].initial is not None:
                    raise TableError("%s: second initial value for %s" % (where, stem))
                matches[0].initial = parse_initial_value(matches[0], m.group(2), where)
            elif key == "copy":
                words = rest.split()
                if not words:
                    raise TableError("%s: 'copy' needs construct and/or assign" % where)
                for word in words:
                    if word not in COPY_WORDS:
                        raise TableError("%s: unknown copy word '%s'" % (where, word))
                    if word == "construct":
                        current.copy_construct = True
                    else:
                        current.copy_assign = True
            elif key == "note":
                current.notes.append(rest)
            else:
                raise TableError("%s: unknown class line '%s'" % (where, key))
            continue
        if line[0].isspace():
            raise TableError("%s: class lines are indented by exactly two spaces" % where)
        words = line.split(None, 1)
        if words[0] == "module":
            if module is not None:
                raise TableError("%s: second module line" % where)
            parts = line.split()
            if len(parts) != 4:
                raise TableError("%s: expected 'module WORD MAIN MAIN_NAME'" % where)
            word, main, main_name = parts[1], parts[2], parts[3]
            if not re.match(r"^[A-Z][A-Z0-9]*$", word):
                raise TableError("%s: bad module word '%s'" % (where, word))
            if not re.match(r"^\d+$", main) or not 0 <= int(main) <= 255:
                raise TableError("%s: main type must be 0-255" % where)
            if not NAME_RE.match(main_name):
                raise TableError("%s: bad main protocol name '%s'" % (where, main_name))
            module = Module(word, int(main), main_name, path)
            continue
        if words[0] == "class":
            if module is None:
                raise TableError("%s: the module line comes first" % where)
            m = re.match(r"^class\s+(\d+)\s+([A-Za-z_][A-Za-z0-9_]*)\s*:(.*)$", line)
            if not m:
                raise TableError("%s: expected 'class SUB NAME: fields'" % where)
            sub, name, rest = int(m.group(1)), m.group(2), m.group(3).strip()
            if not 0 <= sub <= 255:
                raise TableError("%s: sub type must be 0-255" % where)
            if not name.startswith(module.word + "_") or len(name) == len(module.word) + 1:
                raise TableError("%s: class %s must be named %s_<Message>" % (where, name, module.word))
            fields = []
            if rest and rest != "none":
                for text in rest.split(","):
                    fields.append(parse_field(text, where))
            stems = [f.stem for f in fields]
            for stem in stems:
                if stems.count(stem) > 1:
                    raise TableError("%s: field %s occurs twice" % (where, stem))
            current = MessageClass(sub, name, fields, number)
            for other in module.classes:
                if other.sub == sub:
                    raise TableError("%s: sub type %d already belongs to %s" % (where, sub, other.name))
                if other.name == name:
                    raise TableError("%s: class %s occurs twice" % (where, name))
            module.classes.append(current)
            continue
        raise TableError("%s: unknown statement '%s'" % (where, words[0]))
    if module is None:
        raise TableError("%s: no module line" % base)
    stem = os.path.splitext(base)[0]
    if stem != module.word:
        raise TableError("%s: the file of module %s must be named %s.tbl" % (base, module.word, module.word))
    return module


# ----------------------------------------------------------------------------------------------
# Code generation


def signed_byte(value):
    return value - 256 if value > 127 else value


def getter_decl(f):
    if f.kind == "scalar":
        return "%s get%s() const" % (f.cpp_type, f.stem)
    return "const %s& get%s() const" % (f.cpp_type, f.stem)


def setter_decl(f):
    if f.kind == "scalar":
        return "void set%s(%s value)" % (f.stem, f.cpp_type)
    return "void set%s(const %s& value)" % (f.stem, f.cpp_type)


def initial_statement(f):
    if f.initial is None:
        return None
    kind, value = f.initial
    if kind == "string":
        return "%s = %s;" % (f.member, cpp_string_literal(value))
    if kind == "empty":
        return "%s = %s(0);" % (f.member, f.cpp_type)
    return "%s = %s;" % (f.member, value)


def store_expression(f):
    # The member that a field's value lives in; a head accessor lives in its own member too.
    return f.member


def gen_header(module):
    out = []
    w = out.append
    w("// Message classes of the %s module (main type %d). Generated by tools/msggen/msggen.py" % (module.word, module.main))
    w("// from %s; edit the table, not this file." % os.path.basename(module.path))
    w("#pragma once")
    w("")
    w("#include <string>")
    w("")
    w('#include "AbstractData.h"')
    w('#include "DynArray.h"')
    w("")
    for c in module.classes:
        w("// %s (%d, %d)." % (c.name, module.main, c.sub))
        for note in c.notes:
            w("// %s" % note)
        w("class %s : public AbstractData {" % c.name)
        w("public:")
        w("    %s();" % c.name)
        if c.copy_construct:
            w("    %s(const %s& other);" % (c.name, c.name))
        else:
            w("    %s(const %s&) = delete;" % (c.name, c.name))
        if c.copy_assign:
            w("    %s& operator=(const %s& other);" % (c.name, c.name))
        else:
            w("    %s& operator=(const %s&) = delete;" % (c.name, c.name))
        w("    ~%s() override;" % c.name)
        w("")
        w("    const char* getMainProtocolName() const override;")
        w("    const char* getSubProtocolName() const override;")
        w("    void readProtocolData(ProtocolReader* reader) override;")
        w("    void writeProtocolData(ProtocolWriter* writer) override;")
        accessors = [f for f in c.fields if not f.no_accessor]
        if accessors:
            w("")
        for f in accessors:
            spec = " override" if f.head_accessor else ""
            virt = "" if f.head_accessor else "virtual "
            w("    %s%s%s;" % (virt, getter_decl(f), spec))
            w("    %s%s%s;" % (virt, setter_decl(f), spec))
        w("")
        w("private:")
        w("    void initial();")
        if c.fields:
            w("")
        for f in c.fields:
            if f.kind == "scalar":
                w("    %s %s = 0;" % (f.cpp_type, f.member))
            else:
                w("    %s %s;" % (f.cpp_type, f.member))
        w("};")
        w("")
    return "\n".join(out)


def gen_source(module):
    out = []
    w = out.append
    w("// Generated by tools/msggen/msggen.py from %s; edit the table, not this file." % os.path.basename(module.path))
    w('#include "%s.h"' % module.word)
    w("")
    w('#include "ProtocolReader.h"')
    w('#include "ProtocolWriter.h"')
    w("")
    main = signed_byte(module.main)
    for c in module.classes:
        n = c.name
        sub = signed_byte(c.sub)
        w("%s::%s() : AbstractData(%d, %d) {" % (n, n, main, sub))
        w("    initial();")
        w("}")
        w("")
        if c.copy_construct:
            inits = ["AbstractData(other)"] + ["%s(other.%s)" % (f.member, f.member) for f in c.fields]
            w("%s::%s(const %s& other)" % (n, n, n))
            w("    : " + ",\n      ".join(inits) + " {}")
            w("")
        if c.copy_assign:
            w("%s& %s::operator=(const %s& other) {" % (n, n, n))
            w("    if (this == &other) {")
            w("        return *this;")
            w("    }")
            w("    AbstractData::operator=(other);")
            for f in c.fields:
                w("    %s = other.%s;" % (f.member, f.member))
            w("    return *this;")
            w("}")
            w("")
        w("%s::~%s() {}" % (n, n))
        w("")
        w("void %s::initial() {" % n)
        for f in c.fields:
            stmt = initial_statement(f)
            if stmt:
                w("    " + stmt)
        w("}")
        w("")
        w('const char* %s::getMainProtocolName() const { return "%s"; }' % (n, module.main_name))
        w("")
        w('const char* %s::getSubProtocolName() const { return "%s"; }' % (n, n))
        w("")
        reader = "reader" if c.fields else "/*reader*/"
        w("void %s::readProtocolData(ProtocolReader* %s) {" % (n, reader))
        for f in c.fields:
            w("    %s = reader->%s();" % (f.member, TYPES[f.type_word][2]))
        w("}")
        w("")
        writer = "writer" if c.fields else "/*writer*/"
        w("void %s::writeProtocolData(ProtocolWriter* %s) {" % (n, writer))
        for f in c.fields:
            w("    writer->%s(%s);" % (TYPES[f.type_word][3], f.member))
        w("}")
        w("")
        for f in c.fields:
            if f.no_accessor:
                continue
            getter = getter_decl(f).replace(" get%s(" % f.stem, " %s::get%s(" % (n, f.stem), 1)
            setter = setter_decl(f).replace(" set%s(" % f.stem, " %s::set%s(" % (n, f.stem), 1)
            w("%s { return %s; }" % (getter, f.member))
            w("")
            w("%s { %s = value; }" % (setter, f.member))
            w("")
    return "\n".join(out)


def type_list(c):
    return ",".join(f.type_word for f in c.fields)


def gen_all_header(modules):
    out = ["// Every generated message class. Generated by tools/msggen/msggen.py.", "#pragma once", ""]
    for m in modules:
        out.append('#include "messages/%s.h"' % m.word)
    out.append("")
    return "\n".join(out)


def gen_catalogue(modules):
    out = []
    w = out.append
    w("// Registrations of the generated message classes. Generated by tools/msggen/msggen.py.")
    w('#include "ProtocolCatalogue.h"')
    w("")
    w('#include "ProtocolMessages.h"')
    w("")
    w("namespace {")
    w("")
    w("template <class T>")
    w("AbstractData* make() {")
    w("    return new T();")
    w("}")
    w("")
    w("const ProtocolClassInfo kClasses[] = {")
    for m in modules:
        for c in m.classes:
            stems = ",".join(f.stem for f in c.fields)
            w('    {"%s", "%s", %d, %d, "%s", "%s", &make<%s>},' % (
                m.word, c.name, signed_byte(m.main), signed_byte(c.sub), type_list(c), stems, c.name))
    if not any(m.classes for m in modules):
        w('    {"", "", 0, 0, "", "", nullptr},')
    w("};")
    w("")
    w("const ProtocolModuleInfo kModules[] = {")
    for m in modules:
        w('    {"%s", %d, "%s", %d},' % (m.word, m.main, m.main_name, len(m.classes)))
    if not modules:
        w('    {"", 0, "", 0},')
    w("};")
    w("")
    w("}  // namespace")
    w("")
    total = sum(len(m.classes) for m in modules)
    w("int ProtocolCatalogue::classCount() { return %d; }" % total)
    w("")
    w("const ProtocolClassInfo* ProtocolCatalogue::classes() { return kClasses; }")
    w("")
    w("int ProtocolCatalogue::moduleCount() { return %d; }" % len(modules))
    w("")
    w("const ProtocolModuleInfo* ProtocolCatalogue::modules() { return kModules; }")
    w("")
    w("AbstractData* ProtocolCatalogue::create(signed char mainType, signed char subType) {")
    w("    switch (mainType) {")
    for m in sorted(modules, key=lambda m: signed_byte(m.main)):
        w("        case %d:" % signed_byte(m.main))
        w("            switch (subType) {")
        for c in sorted(m.classes, key=lambda c: signed_byte(c.sub)):
            w("                case %d:" % signed_byte(c.sub))
            w("                    return new %s();" % c.name)
        w("                default:")
        w("                    return nullptr;")
        w("            }")
    w("        default:")
    w("            return nullptr;")
    w("    }")
    w("}")
    w("")
    return "\n".join(out)


def fill_statement(c, f, index):
    """A setter call that gives field f a value that differs from its start value."""
    n = c.name
    k = index + 1
    t = f.type_word
    obj = "m"
    if t == "bool":
        return "%s->set%s(%s->get%s() ? 0 : 1);" % (obj, f.stem, obj, f.stem)
    if t == "byte":
        return "%s->set%s(static_cast<signed char>(%s->get%s() + %d));" % (obj, f.stem, obj, f.stem, 1 + (k * 7) % 100)
    if t == "short":
        return "%s->set%s(static_cast<short>(%s->get%s() + %d));" % (obj, f.stem, obj, f.stem, 300 + k * 11)
    if t == "int":
        return "%s->set%s(%s->get%s() + %d);" % (obj, f.stem, obj, f.stem, 70000 + k * 13)
    if t == "long":
        return "%s->set%s(%s->get%s() + %dLL);" % (obj, f.stem, obj, f.stem, 5000000000 + k)
    if t == "float":
        return "%s->set%s(%s->get%s() + %d.5f);" % (obj, f.stem, obj, f.stem, k)
    if t == "string":
        return '%s->set%s(%s->get%s() + "%s-%d");' % (obj, f.stem, obj, f.stem, f.stem, k)
    if t == "bytes":
        return "%s->set%s(testBytes(%d));" % (obj, f.stem, k)
    if t == "bytes[]":
        return "%s->set%s(testListBytes(%d));" % (obj, f.stem, k)
    elem = {"bool[]": "unsigned char", "short[]": "short", "int[]": "int", "long[]": "long long",
            "string[]": "std::string", "float[]": "float"}[t]
    return "%s->set%s(testArray<%s>(%d));" % (obj, f.stem, elem, k)


def gen_test_access(modules):
    out = []
    w = out.append
    w("// Setter and getter walks over every generated class. Generated by tools/msggen/msggen.py.")
    w('#include "MessageFieldAccess.h"')
    w("")
    w("#include <cstring>")
    w("#include <string>")
    w("")
    w('#include "ProtocolMessages.h"')
    w("")
    w("using namespace message_test;")
    w("")
    w("namespace {")
    w("")
    entries = []
    for m in modules:
        for c in m.classes:
            n = c.name
            fill = "fill_%s" % n
            same = "same_%s" % n
            w("void %s(AbstractData* base) {" % fill)
            settable = [(i, f) for i, f in enumerate(c.fields) if not f.no_accessor]
            if settable:
                w("    %s* m = static_cast<%s*>(base);" % (n, n))
                for i, f in settable:
                    w("    " + fill_statement(c, f, i))
            else:
                w("    (void)base;")
            w("}")
            w("")
            w("bool %s(const AbstractData* left, const AbstractData* right, std::string* diff) {" % same)
            if settable:
                w("    const %s* a = static_cast<const %s*>(left);" % (n, n))
                w("    const %s* b = static_cast<const %s*>(right);" % (n, n))
                w("    bool same = true;")
                for i, f in settable:
                    w('    same = sameValue(a->get%s(), b->get%s(), "%s", diff) && same;' % (f.stem, f.stem, f.stem))
                w("    return same;")
            else:
                w("    (void)left;")
                w("    (void)right;")
                w("    (void)diff;")
                w("    return true;")
            w("}")
            w("")
            entries.append('    {"%s", %d, &%s, &%s},' % (n, len(settable), fill, same))
    w("const MessageFieldAccess kAccess[] = {")
    for e in entries:
        w(e)
    if not entries:
        w('    {"", 0, nullptr, nullptr},')
    w("};")
    w("")
    w("}  // namespace")
    w("")
    w("const MessageFieldAccess* message_test::findFieldAccess(const char* className) {")
    w("    for (int i = 0; i < %d; ++i) {" % len(entries))
    w("        if (std::strcmp(kAccess[i].className, className) == 0) {")
    w("            return &kAccess[i];")
    w("        }")
    w("    }")
    w("    return nullptr;")
    w("}")
    w("")
    return "\n".join(out)


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as handle:
        handle.write(text)
    os.replace(tmp, path)


def check_catalogue(modules):
    seen_main = {}
    seen_class = {}
    for m in modules:
        if m.main in seen_main:
            raise TableError("%s: main type %d already belongs to module %s" % (
                os.path.basename(m.path), m.main, seen_main[m.main]))
        seen_main[m.main] = m.word
        for c in m.classes:
            if c.name in seen_class:
                raise TableError("%s: class %s is also in %s" % (os.path.basename(m.path), c.name, seen_class[c.name]))
            seen_class[c.name] = m.word


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True, help="output folder")
    parser.add_argument("tables", nargs="*", help="table files")
    args = parser.parse_args(argv)
    try:
        modules = [parse_table(path) for path in sorted(args.tables, key=os.path.basename)]
        modules.sort(key=lambda m: m.main)
        check_catalogue(modules)
    except TableError as error:
        sys.stderr.write("msggen: error: %s\n" % error)
        return 1
    for m in modules:
        write_if_changed(os.path.join(args.out, "messages", m.word + ".h"), gen_header(m))
        write_if_changed(os.path.join(args.out, "messages", m.word + ".cpp"), gen_source(m))
    write_if_changed(os.path.join(args.out, "ProtocolMessages.h"), gen_all_header(modules))
    write_if_changed(os.path.join(args.out, "ProtocolCatalogue.cpp"), gen_catalogue(modules))
    write_if_changed(os.path.join(args.out, "tests", "MessageFieldAccess.cpp"), gen_test_access(modules))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
