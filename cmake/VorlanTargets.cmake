# Per-target build settings. Nothing here touches global flags: every target that is
# ours calls vorlan_target_defaults() and gets warnings and, in a sanitizer build, the
# sanitizer options on that target alone.

set(VORLAN_SANITIZE "" CACHE STRING "Comma-separated sanitizers for our targets (address,undefined or thread)")
option(VORLAN_WERROR "Treat compiler warnings as errors on our targets (CI builds)" OFF)
# The checks of the thread rules (VORLAN_DCHECK_GUI_THREAD) run in builds without NDEBUG and,
# with this option, in the others: the sanitizer builds, which CI runs, turn it on.
if(VORLAN_SANITIZE)
  set(_vorlan_thread_checks_default ON)
else()
  set(_vorlan_thread_checks_default OFF)
endif()
option(VORLAN_THREAD_CHECKS "Check the thread rules also in builds with NDEBUG" ${_vorlan_thread_checks_default})

function(vorlan_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(VORLAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VORLAN_THREAD_CHECKS)
    target_compile_definitions(${target} PRIVATE VORLAN_THREAD_CHECKS=1)
  endif()
  if(VORLAN_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${VORLAN_SANITIZE} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=${VORLAN_SANITIZE})
  endif()
endfunction()

include(GoogleTest)

# A GoogleTest program whose cases CTest sees one by one, as "<program>.<Suite>.<Case>", each
# run in a process of its own, so that a failure names its case. The programs here start in a
# fraction of a second (the set-up that costs is per case already), so a process per case adds
# little, and two cases of one long program can run side by side under ctest -j2. The cases
# are listed when ctest starts (DISCOVERY_MODE PRE_TEST: the program is run with
# --gtest_list_tests then, not at build time), which works the same for programs built with
# sanitizers; they start slower, hence the generous DISCOVERY_TIMEOUT. A parameterized case
# keeps gtest's own name ("<Case>/0"), without its parameter's value. TIMEOUT (default 300 s)
# applies to each case, LABELS to every case of the program. ONE_TEST keeps the program one
# CTest entry named after it; say why where it is used.
function(vorlan_add_gtest name)
  cmake_parse_arguments(ARG "ONE_TEST" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vorlan_target_defaults(${name})
  # Qt's texts shown as text in failed assertions.
  target_compile_options(${name} PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/QtValuePrinters.h>")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ONE_TEST)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ${properties})
    return()
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    EXTRA_ARGS --gtest_brief=1
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES
    PROPERTIES ${properties})
endfunction()
