# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The sip-build project of the OrvelPanel bindings.

Built by pip (`pip install ./python`) against an installed liborvelpanel, or
by the CMake build against the library it builds. PyQt6's .sip files are taken
from beside the PyQt6 that this Python imports, and qmake from the Qt that
PyQt6 runs on, wherever the distribution put them.
"""

import glob
import os
import re
import shutil
import sys

import PyQt6
from pyqtbuild import PyQtBindings, PyQtProject
from sipbuild import Option, UserException

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import headerdocs  # noqa: E402  (beside this file, which sip loads by path)

HEADER = os.path.join("OrvelPanel", "OrvelPanel.h")
# Where a compiler finds headers and libraries unasked.
SYSTEM_INCLUDE_DIRS = ["/usr/local/include", "/usr/include"]


class SetupError(UserException):
    """A UserException whose text shows also where pip prints a traceback
    (sip's PEP 517 hooks report only what the build itself raises)."""

    def __str__(self):
        return self.text


def find_qmake():
    """qmake of the Qt that PyQt6 runs on, else qmake6 or qmake on PATH."""
    from PyQt6.QtCore import QLibraryInfo

    folders = [QLibraryInfo.path(QLibraryInfo.LibraryPath.BinariesPath),
               QLibraryInfo.path(QLibraryInfo.LibraryPath.LibraryExecutablesPath)]
    for candidate in [os.path.join(f, "qmake") for f in folders] + ["qmake6", "qmake"]:
        found = shutil.which(candidate)
        if found:
            return found
    return None


def optional_in_stub(sip_text, stub_text):
    """The stub with each /AllowNone/ argument typed Optional (sip writes that
    only for arguments with a default)."""
    for line in sip_text.splitlines():
        if "/AllowNone/" not in line:
            continue
        function = re.search(r"(\w+)\s*\(", line).group(1)
        for argument in re.findall(r"(\w+)\s*/AllowNone/", line):
            stub_text = re.sub(r"(def " + function + r"\(.*?\b" + argument + r": )([\w.']+)",
                               r"\1typing.Optional[\2]", stub_text)
    return stub_text


class OrvelPanelBindings(PyQtBindings):
    def generate(self):
        buildable = super().generate()
        if self.pep484_pyi:
            stub = os.path.join(buildable.build_dir, buildable.target + ".pyi")
            with open(os.path.join(self.project.root_dir, "sip", "OrvelPanel.sip"), encoding="utf-8") as f:
                sip_text = f.read()
            with open(stub, encoding="utf-8") as f:
                # The module's __version__ is set as it loads (headerdocs.module_code).
                stub_text = optional_in_stub(sip_text, f.read()) + "\n__version__: str\n"
            with open(stub, "w", encoding="utf-8") as f:
                f.write(stub_text)
        return buildable


class OrvelPanelProject(PyQtProject):
    def apply_nonuser_defaults(self, tool):
        if self.bindings_factory is None:
            self.bindings_factory = OrvelPanelBindings
        super().apply_nonuser_defaults(tool)

    def get_options(self):
        options = super().get_options()
        options.append(Option("orvelpanel_include_dir", metavar="DIR",
                              help="the folder holding OrvelPanel/OrvelPanel.h, if not a system one"))
        options.append(Option("orvelpanel_library_dir", metavar="DIR",
                              help="the folder holding liborvelpanel, if not a system one"))
        options.append(Option("orvelpanel_header", metavar="FILE",
                              help="the OrvelPanel.h whose comments become the docstrings "
                                   "(default: the one in the include folder)"))
        return options

    def apply_user_defaults(self, tool):
        if tool in Option.BUILD_TOOLS and self.builder.qmake is None:
            self.builder.qmake = find_qmake()
            if self.builder.qmake is None:
                raise SetupError("qmake of Qt 6 is not found: install it (Debian: qt6-base-dev-tools), or give "
                                 "it with --qmake=FILE (pip: --config-settings=--qmake=FILE)")
        self.sip_include_dirs.append(os.path.join(os.path.dirname(PyQt6.__file__), "bindings"))
        super().apply_user_defaults(tool)

    def update(self, tool):
        super().update(tool)
        if tool not in Option.BUILD_TOOLS:
            return
        bindings = self.bindings["OrvelPanel"]
        if self.orvelpanel_include_dir:
            bindings.include_dirs.append(self.project_path(self.orvelpanel_include_dir))
        if self.orvelpanel_library_dir:
            library_dir = self.project_path(self.orvelpanel_library_dir)
            bindings.library_dirs.append(library_dir)
            # The module finds the library where it was built against, not only in system folders.
            bindings.extra_link_args.append("-Wl,-rpath," + library_dir)
        self.sip_files_dir = self._complete_sip_files(self._header())

    def _header(self):
        if self.orvelpanel_header:
            return self.project_path(self.orvelpanel_header)
        folders = [self.orvelpanel_include_dir] if self.orvelpanel_include_dir else SYSTEM_INCLUDE_DIRS
        for folder in folders:
            path = os.path.join(self.project_path(folder), HEADER)
            if os.path.isfile(path):
                return path
        raise SetupError(
            f"{HEADER} is not in {', '.join(folders)}: install liborvelpanel's development files, "
            "or give the folder with --orvelpanel-include-dir (pip: "
            "--config-settings=--orvelpanel-include-dir=DIR)")

    def _complete_sip_files(self, header):
        """The .sip files, with what the header says added, in the build folder."""
        with open(header, encoding="utf-8") as f:
            docs = headerdocs.HeaderDocs(f.read(), "OrvelPanel")
        source = os.path.join(self.root_dir, "sip")
        target = os.path.join(os.path.abspath(self.build_dir), "sip-source")
        os.makedirs(target, exist_ok=True)
        for path in glob.glob(os.path.join(source, "*.sip")):
            with open(path, encoding="utf-8") as f:
                text = f.read()
            if os.path.basename(path) == "OrvelPanel.sip":
                text = headerdocs.complete_class(text, docs, "OrvelPanel")
            elif os.path.basename(path) == "OrvelPanelmod.sip":
                text += headerdocs.module_code(docs, "OrvelPanel", self.version_str)
            with open(os.path.join(target, os.path.basename(path)), "w", encoding="utf-8") as f:
                f.write(text)
        return target
