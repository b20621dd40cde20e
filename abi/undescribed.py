#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Prints the exported functions of one abidw corpus that another does not
describe: those whose symbol, and every alias of it (a constructor's
complete and base object entries share one), has no function declaration
there. Thunks are left out: they are described by the function they lead
to. An ABI baseline that leaves a function undescribed compares it by its
mangled name alone, blind to a changed return type.

    undescribed.py <exports.abi> <descriptions.abi>
"""
import sys
import xml.etree.ElementTree as ElementTree


def function_symbols(corpus):
    aliases = {}
    for symbol in corpus.iter('elf-symbol'):
        if symbol.get('type') == 'func-type' and symbol.get('is-defined') == 'yes':
            name = symbol.get('name')
            group = aliases.setdefault(name, {name})
            for alias in filter(None, (symbol.get('alias') or '').split(',')):
                group |= aliases.setdefault(alias, {alias})
                for member in group:
                    aliases[member] = group
    return aliases


def main(exports_file, descriptions_file):
    exports = function_symbols(ElementTree.parse(exports_file).getroot())
    described = {declaration.get('elf-symbol-id')
                 for declaration in ElementTree.parse(descriptions_file).getroot().iter('function-decl')}
    missing = sorted(name for name, group in exports.items()
                     if not name.startswith(('_ZTh', '_ZTv', '_ZTc')) and not group & described)
    print('\n'.join(missing))


if __name__ == '__main__':
    main(*sys.argv[1:3])
