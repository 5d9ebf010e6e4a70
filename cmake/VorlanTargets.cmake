# Per-target build settings. Nothing here touches global flags: every target that is
# ours calls vorlan_target_defaults() and gets warnings and, in a sanitizer build, the
# sanitizer options on that target alone.

set(VORLAN_SANITIZE "" CACHE STRING "Comma-separated sanitizers for our targets (address,undefined or thread)")
option(VORLAN_WERROR "Treat compiler warnings as errors on our targets (CI builds)" OFF)

function(vorlan_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(VORLAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VORLAN_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${VORLAN_SANITIZE} -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=${VORLAN_SANITIZE})
  endif()
endfunction()

include(GoogleTest)

# A GoogleTest program whose test cases CTest sees one by one (named "program.Suite.Case"),
# so that a failure names its case. The cases of one program run one after the other, as
# they did inside the program: they may share ports, files or process-wide settings.
function(vorlan_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vorlan_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 RESOURCE_LOCK ${name})
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    NO_PRETTY_VALUES
    EXTRA_ARGS --gtest_brief=1
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()
