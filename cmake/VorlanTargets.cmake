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

# A GoogleTest program registered as one CTest entry.
function(vorlan_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  vorlan_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
