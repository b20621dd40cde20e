# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
# Installs the build into a fresh prefix and uses it as a user would, with no
# LD_LIBRARY_PATH: builds the consumers against it with CMake and the plain-Qt
# one from the pkg-config file alone, runs them and the installed ORVEL, and
# builds the plain-Qt example from the prefix too. What is installed must find
# its own libraries through its run path.
file(REMOVE_RECURSE ${WORK_DIR})
unset(ENV{LD_LIBRARY_PATH})
set(Prefix ${WORK_DIR}/prefix)

# Runs the command after What, failing with "What failed" when it fails.
function(step What)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output)
  message(STATUS "${Output}")
  if(Result)
    message(FATAL_ERROR "${What} failed: ${Result}")
  endif()
endfunction()

set(Flags "")
if(SANITIZE)
  set(Flags "-fsanitize=address,undefined")
endif()
# Configures and builds the project in Source against the prefix, in Build.
function(build_against_prefix Name Source Build)
  step("configuring the ${Name}" ${CMAKE_COMMAND} -S ${Source} -B ${Build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
       -DCMAKE_CXX_FLAGS=${Flags} -DCMAKE_PREFIX_PATH=${Prefix})
  step("building the ${Name}" ${CMAKE_COMMAND} --build ${Build})
endfunction()

step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${Prefix})
foreach(Internal LabelEngine.h TextPainter.h HintNames.h HintRepaints.h BandIndex.h LabelAccessible.h FormLexer.h
                 FormValues.h)
  if(EXISTS ${Prefix}/include/OrvelPanel/${Internal})
    message(FATAL_ERROR "the internal header ${Internal} is installed")
  endif()
endforeach()

# The plain-Qt library needs Qt alone, and exports OrvelPanel's API alone
# (a static build has no shared library to look at).
file(GLOB_RECURSE PanelLibrary ${Prefix}/*/liborvelpanel.so.1)
file(GLOB_RECURSE PanelArchive ${Prefix}/*/liborvelpanel.a)
if(NOT PanelLibrary AND NOT PanelArchive)
  message(FATAL_ERROR "the install has no liborvelpanel")
endif()
if(PanelLibrary)
  find_program(READELF readelf REQUIRED)
  find_program(NM nm REQUIRED)
  execute_process(COMMAND ${READELF} -d ${PanelLibrary} OUTPUT_VARIABLE Dynamic COMMAND_ERROR_IS_FATAL ANY)
  if(Dynamic MATCHES "orvelplatform")
    message(FATAL_ERROR "liborvelpanel.so.1 needs the toolkit library:\n${Dynamic}")
  endif()
  execute_process(COMMAND ${NM} -DC --defined-only ${PanelLibrary} OUTPUT_VARIABLE Exported COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" Exported "${Exported}")
  foreach(Symbol IN LISTS Exported)
    if(Symbol AND NOT Symbol MATCHES " (typeinfo for |typeinfo name for |vtable for |non-virtual thunk to )?OrvelPanel(::|$)")
      message(FATAL_ERROR "liborvelpanel.so.1 exports what is not OrvelPanel's: ${Symbol}")
    endif()
  endforeach()
endif()
build_against_prefix(consumers ${SOURCE_DIR} ${WORK_DIR}/build)
step("the consumer" ${WORK_DIR}/build/consumer)
step("the plain-Qt consumer" ${WORK_DIR}/build/qt-consumer)

# Each face from its pkg-config file alone: the plain-Qt consumer from
# orvelpanel, the toolkit one from orvelplatform.
foreach(Face "orvelpanel;qt.cpp;plain-Qt" "orvelplatform;main.cpp;toolkit")
  list(GET Face 0 Pc)
  list(GET Face 1 Source)
  list(GET Face 2 Name)
  file(GLOB_RECURSE PcFile ${Prefix}/*/${Pc}.pc)
  if(NOT PcFile)
    message(FATAL_ERROR "the install has no ${Pc}.pc")
  endif()
  get_filename_component(PcDir ${PcFile} DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${PcDir})
  find_program(PKG_CONFIG pkg-config REQUIRED)
  execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ${Pc} OUTPUT_VARIABLE PcFlags
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE Result)
  execute_process(COMMAND ${PKG_CONFIG} --variable=libdir ${Pc} OUTPUT_VARIABLE Libdir
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(Result OR NOT Libdir MATCHES "^${Prefix}/")
    message(FATAL_ERROR "pkg-config gives no flags for ${Pc} under the prefix: ${PcFlags} (libdir ${Libdir})")
  endif()
  separate_arguments(PcFlags UNIX_COMMAND "${PcFlags}")
  # The program's run path names the prefix's library folder, as a user's
  # would; the libraries it needs in turn are found from there by their own.
  step("building the ${Name} consumer with pkg-config" ${CXX} -std=c++20 ${Flags} -o ${WORK_DIR}/${Pc}-consumer-pc
       -I${SOURCE_DIR}/own ${SOURCE_DIR}/${Source} ${PcFlags} -Wl,-rpath,${Libdir})
  step("the ${Name} pkg-config consumer" ${WORK_DIR}/${Pc}-consumer-pc)
endforeach()

if(EXISTS ${Prefix}/bin/ORVEL)
  step("the installed ORVEL" ${Prefix}/bin/ORVEL --version)
endif()

if(EXAMPLE_DIR)
  if(DESIGNER_PLUGIN AND NOT EXISTS ${Prefix}/${PLUGIN_DIR}/${DESIGNER_PLUGIN})
    message(FATAL_ERROR "the Designer plugin is not installed in ${PLUGIN_DIR}")
  endif()
  build_against_prefix(example ${EXAMPLE_DIR} ${WORK_DIR}/example)
endif()

# QUiLoader finds the installed plugin on QT_PLUGIN_PATH (the folder above
# designer/), and the plugin finds the panel library by its run path.
if(DESIGNER_PLUGIN)
  build_against_prefix("QUiLoader check" ${UILOADER_DIR} ${WORK_DIR}/uiloader)
  get_filename_component(PluginRoot ${Prefix}/${PLUGIN_DIR} DIRECTORY)
  set(ENV{QT_PLUGIN_PATH} ${PluginRoot})
  step("QUiLoader with the installed plugin" ${WORK_DIR}/uiloader/uiloader)
endif()
