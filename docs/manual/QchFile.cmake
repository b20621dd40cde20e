# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Makes the Qt help file from the help project Doxygen wrote (QHP), with the
# identifiers Qt Creator's F1 and QHelpEngineCore::documentsForIdentifier ask
# for: a class by its name ("OrvelPanel"), a member by its qualified name
# ("OrvelPanel::setHintAsLabel"), where Doxygen writes "OrvelPanel_" and
# "OrvelPanel::setHintAsLabel_a03e3...", and a function or macro outside
# any class by its name. Overloads and a property with its
# reader share one identifier, as in Qt's own help files.
#   cmake -DQHP=<index.qhp> -DOUT=<project.qhp> -DQCH=<file.qch> -DQHELPGENERATOR=<tool> -P QchFile.cmake
file(READ ${QHP} Text)
string(REGEX REPLACE " id=\"([^\"]+)_(a[0-9a-f]+)?\"" " id=\"\\1\"" Text "${Text}")
# What a header declares outside any class goes by its own name ("PlaceHintLabel").
string(REGEX REPLACE " id=\"[A-Za-z0-9_]+\\.h::" " id=\"" Text "${Text}")
file(WRITE ${OUT} "${Text}")
execute_process(COMMAND ${QHELPGENERATOR} ${OUT} -o ${QCH} RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "qhelpgenerator failed on ${OUT}:\n${Output}")
endif()
