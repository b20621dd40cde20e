#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Doxygen's input filter for the toolkit's headers: a published property's
default is declared once, beside its Q_PROPERTY, as
Q_CLASSINFO("default Name", "value"), which Doxygen does not read. The
filter gives the property a line of documentation that says it, unless a
\\property block documents it already; the lines stay where they are.

    property_defaults.py <header>
"""
import re
import sys

PROPERTY = re.compile(r'^\s*Q_PROPERTY\(.*?\b(\w+)\s+READ\b')
DEFAULT = re.compile(r'^\s*Q_CLASSINFO\("default (\w+)",\s*"(.*)"\)')


def main(path):
    with open(path, encoding='utf-8') as header:
        lines = header.read().split('\n')
    documented = set(re.findall(r'\\property\s+\w+::(\w+)', '\n'.join(lines)))
    declared = {}  # property name -> index of its Q_PROPERTY line, in the class being read
    for index, line in enumerate(lines):
        if line.startswith(('class ', 'struct ')):
            declared = {}
        match = PROPERTY.match(line)
        if match:
            declared[match.group(1)] = index
            continue
        match = DEFAULT.match(line)
        if match and match.group(1) in declared and match.group(1) not in documented:
            name, value = match.groups()
            at = declared[name]
            value = (value.replace('\\', '\\\\').replace('@', '\\@').replace('&', '&amp;')
                     .replace('<', '&lt;').replace('>', '&gt;'))
            # The first of a group has the group's comment above it already.
            said = '' if lines[at - 1].strip().startswith('///') else \
                ' A published property: the accessors of its name read and write it.'
            lines[at] += f' ///<{said} Default: <tt>{value}</tt>, which a stored form leaves out.'

    sys.stdout.write('\n'.join(lines))


if __name__ == '__main__':
    main(sys.argv[1])
