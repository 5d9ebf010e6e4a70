# Install rules: the programs, the plug-in and the shared libraries of this project that
# they load, each with an RPATH relative to itself ($ORIGIN), so that an installed program
# finds its libraries wherever the prefix is and never those of a build tree. Test programs,
# benchmarks, fuzzers and test-support libraries get no rule and are not installed.
# Included after every target is defined; the folders come from VorlanInstallDirs.

# The SHARED libraries of this project (not imported ones) that the given targets link,
# directly or through other targets, in |out_var|.
function(vorlan_linked_shared_libraries out_var)
  set(pending ${ARGN})
  set(seen)
  set(shared)
  while(pending)
    list(POP_FRONT pending target)
    if(NOT TARGET "${target}" OR target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
      continue()
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND shared ${target})
    endif()
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(item IN LISTS links)
      # A static library's own links come as $<LINK_ONLY:...>.
      if(item MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
        set(item "${CMAKE_MATCH_1}")
      endif()
      list(APPEND pending "${item}")
    endforeach()
  endwhile()
  set(${out_var} ${shared} PARENT_SCOPE)
endfunction()

# Installs the programs in bin, the plug-ins in the plug-in folder, every shared library of
# ours they need in the library folder and the data files in the data folder.
function(vorlan_install)
  cmake_parse_arguments(ARG "" "" "PROGRAMS;PLUGINS;DATA" ${ARGN})
  set_target_properties(${ARG_PROGRAMS} PROPERTIES
    INSTALL_RPATH "$ORIGIN/${VORLAN_LIBDIR_FROM_BINDIR}")
  install(TARGETS ${ARG_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set_target_properties(${ARG_PLUGINS} PROPERTIES
    INSTALL_RPATH "$ORIGIN/${VORLAN_LIBDIR_FROM_PLUGINDIR}")
  install(TARGETS ${ARG_PLUGINS} LIBRARY DESTINATION ${VORLAN_INSTALL_PLUGINDIR})

  vorlan_linked_shared_libraries(libraries ${ARG_PROGRAMS} ${ARG_PLUGINS})
  if(libraries)
    set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${libraries} LIBRARY DESTINATION ${VORLAN_INSTALL_LIBDIR})
  endif()

  install(FILES ${ARG_DATA} DESTINATION ${VORLAN_INSTALL_DATADIR})

  # The translations the build made (translations/CMakeLists.txt); the pseudo-locale is for
  # tests and is not installed.
  install(DIRECTORY "${VORLAN_TRANSLATIONS_OUTPUT_DIRECTORY}/"
    DESTINATION ${VORLAN_INSTALL_TRANSLATIONSDIR}
    FILES_MATCHING PATTERN "*.qm"
    PATTERN "vorlan_pseudo.qm" EXCLUDE)
endfunction()
