# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The bindings' .sip source, completed from the C++ header.

The hand-written .sip files declare what Python sees. What they do not repeat
comes from panel/OrvelPanel.h, read when the bindings are built, so the C++
reference and Python's help() say the same and a new member needs one line in
the .sip file:

- each function and signal gets its Doxygen comment as a %Docstring (a
  property's getter carries the property's text);
- the class gets its class comment;
- each enumerator is also a constant of the class (OrvelPanel.Left, as C++
  and the code PyQt6's uic writes from a Designer form spell it);
- each enumeration gets its comment and its enumerators' comments as its
  __doc__, set when the module loads (sip has no docstrings for enums), and
  the module its __version__.
"""

import re
import textwrap

# Doxygen markup and C++ words, as a Python reader spells them.
_MARKUP = [
    (re.compile(r"\\code\b.*?\\endcode", re.S), ""),
    (re.compile(r"\\(?:a|c|p|e)\s+"), ""),
    (re.compile(r"\\brief\s+"), ""),
    (re.compile(r"\bQt::Align"), "Qt.AlignmentFlag.Align"),
    (re.compile(r"::"), "."),
    (re.compile(r"\btrue\b"), "True"),
    (re.compile(r"\bfalse\b"), "False"),
    (re.compile(r"\bnullptr\b"), "None"),
]


def _plain(text):
    for pattern, replacement in _MARKUP:
        text = pattern.sub(replacement, text)
    paragraphs = [" ".join(p.split()) for p in re.split(r"\n\s*\n", text)]
    return "\n\n".join(textwrap.fill(p, 76) for p in paragraphs if p)


class HeaderDocs:
    """The reference text of one class, read from its header."""

    def __init__(self, header_text, class_name):
        self.class_doc = ""
        self.functions = {}    # name -> text
        self.properties = {}   # name -> text
        self.enums = {}        # name -> (text, [(enumerator, text)])
        self._read(header_text, class_name)

    def _read(self, text, class_name):
        pending = []
        enum = None
        lines = iter(text.splitlines())
        for line in lines:
            stripped = line.strip()
            if stripped.startswith("/**"):
                block = [stripped[3:]]
                while "*/" not in block[-1]:
                    block.append(re.sub(r"^\s*\*(?!/) ?", "", next(lines)))
                block[-1] = block[-1].split("*/")[0]
                body = "\n".join(block)
                prop = re.search(r"\\property\s+\w+::(\w+)", body)
                if prop:
                    self.properties[prop.group(1)] = _plain(body[prop.end():])
                elif re.search(r"\\class\s+" + class_name + r"\b", body):
                    self.class_doc = _plain(re.sub(r"\\class\s+\w+", "", body))
                else:
                    pending.append(body)
            elif stripped.startswith("///") and not stripped.startswith("///<"):
                pending.append(stripped[3:])
            elif enum is not None:
                item = re.match(r"(\w+)\s*(?:=[^,/]*)?,?\s*(?:///<\s*(.*))?", stripped)
                if stripped.startswith("}"):
                    enum = None
                elif item:
                    enum[1].append((item.group(1), _plain(item.group(2) or "")))
            elif pending:
                declared = re.match(r"enum\s+(\w+)", stripped)
                if declared:
                    enum = (_plain("\n".join(pending)), [])
                    self.enums[declared.group(1)] = enum
                else:
                    name = re.search(r"(~?\w+)\s*\(", stripped)
                    if name:
                        self.functions[name.group(1)] = _plain("\n".join(pending))
                pending = []

    def function_doc(self, name):
        text = self.functions.get(name)
        if text is None:
            raise ValueError(f"{name} has no comment in the header: document it there")
        if name in self.properties:
            text += "\n\n" + self.properties[name]
        return text

    def enum_doc(self, name):
        text, items = self.enums[name]
        listed = "\n".join(f"{item}: {doc}" if doc else item for item, doc in items)
        return f"{text}\n\n{listed}"


def _docstring(text, options=""):
    return f"%Docstring{options}\n{text}\n%End\n"


def _c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def complete_class(sip_text, docs, class_name):
    """The class's .sip text with docstrings and enumerator constants added."""
    out = []
    enum = None
    in_code = private = False
    lines = iter(sip_text.splitlines(keepends=True))
    for line in lines:
        out.append(line)
        stripped = line.strip()
        if in_code:
            in_code = stripped != "%End"
        elif stripped.startswith("%"):
            in_code = True
        elif stripped.endswith(":"):
            private = stripped == "private:"
        elif re.match(r"class\s+" + class_name + r"\b", stripped):
            out.append(next(lines))  # the opening brace
            # What the class is first, then how to make one.
            out.append(_docstring(docs.class_doc, '(signature="appended")'))
        elif enum is not None:
            if stripped.startswith("}"):
                out.extend(f"    static const {class_name}::{enum[0]} {item};\n" for item in enum[1])
                enum = None
            elif re.match(r"\w+", stripped):
                enum[1].append(re.match(r"\w+", stripped).group(0))
        elif re.match(r"enum\s+\w+", stripped):
            name = stripped.split()[1]
            if name not in docs.enums:
                raise ValueError(f"enum {name} has no comment in the header: document it there")
            enum = (name, [])
        elif not private and stripped.endswith(";") and "(" in stripped and "~" not in stripped:
            name = re.search(r"(\w+)\s*\(", stripped).group(1)
            out.append(_docstring(docs.function_doc(name)))
    return "".join(out)


def module_code(docs, class_name, version):
    """%PostInitialisationCode that sets the module's __version__ and gives each
    enumeration of the class its __doc__."""
    code = [f"    PyModule_AddStringConstant(sipModule, \"__version__\", {_c_string(version)});\n",
            f"    PyObject *cls = (PyObject *)sipTypeAsPyTypeObject(sipType_{class_name});\n"]
    for name in docs.enums:
        code.append(f"    if (PyObject *e = PyObject_GetAttrString(cls, \"{name}\")) {{\n"
                    f"        PyObject *doc = PyUnicode_FromString({_c_string(docs.enum_doc(name))});\n"
                    f"        PyObject_SetAttrString(e, \"__doc__\", doc);\n"
                    f"        Py_XDECREF(doc);\n"
                    f"        Py_DECREF(e);\n"
                    f"    }}\n")
    return "\n%PostInitialisationCode\n" + "".join(code) + "%End\n"
