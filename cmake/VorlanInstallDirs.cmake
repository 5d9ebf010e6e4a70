# Where `cmake --install` and the Debian package put our files, as a Debian system expects
# them: programs in bin, our shared libraries and the plug-in in a folder of their own under
# the (multiarch) library folder (they are private to our programs), data under
# share/vorlan. Included before the targets, as the host programs are built knowing where
# the installed plug-in lies relative to them.

include(GNUInstallDirs)

# GNUInstallDirs adds the multiarch folder only for the prefix /usr; the same layout under
# every prefix lets the programs find their libraries by one relative path.
set(_vorlan_libdir "${CMAKE_INSTALL_LIBDIR}")
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT _vorlan_libdir MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
  string(APPEND _vorlan_libdir "/${CMAKE_LIBRARY_ARCHITECTURE}")
endif()
set(VORLAN_INSTALL_LIBDIR "${_vorlan_libdir}/vorlan"
    CACHE STRING "Folder (relative to the prefix) of our shared libraries")
set(VORLAN_INSTALL_PLUGINDIR "${VORLAN_INSTALL_LIBDIR}/plugins"
    CACHE STRING "Folder (relative to the prefix) of the plug-in")
set(VORLAN_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/vorlan"
    CACHE STRING "Folder (relative to the prefix) of our data")
set(VORLAN_INSTALL_TRANSLATIONSDIR "${VORLAN_INSTALL_DATADIR}/translations"
    CACHE STRING "Folder (relative to the prefix) of the translations")
# The translations target writes its .qm files here (the client finds them as ../translations
# beside its bin/ folder); they are installed from here.
set(VORLAN_TRANSLATIONS_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/translations")

foreach(_vorlan_dir CMAKE_INSTALL_BINDIR VORLAN_INSTALL_LIBDIR VORLAN_INSTALL_PLUGINDIR
                    VORLAN_INSTALL_TRANSLATIONSDIR)
  if(IS_ABSOLUTE "${${_vorlan_dir}}")
    message(FATAL_ERROR "${_vorlan_dir} must be relative to the prefix: the installed programs "
                        "find their libraries, the plug-in and the translations relative to themselves")
  endif()
endforeach()

# Relative paths between the installed folders: the RPATHs ($ORIGIN/...) and the client's
# installed plug-in and translations folders.
file(RELATIVE_PATH VORLAN_LIBDIR_FROM_BINDIR "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${VORLAN_INSTALL_LIBDIR}")
file(RELATIVE_PATH VORLAN_LIBDIR_FROM_PLUGINDIR "/prefix/${VORLAN_INSTALL_PLUGINDIR}"
     "/prefix/${VORLAN_INSTALL_LIBDIR}")
file(RELATIVE_PATH VORLAN_PLUGINDIR_FROM_BINDIR "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${VORLAN_INSTALL_PLUGINDIR}")
file(RELATIVE_PATH VORLAN_TRANSLATIONSDIR_FROM_BINDIR "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${VORLAN_INSTALL_TRANSLATIONSDIR}")
foreach(_vorlan_path VORLAN_LIBDIR_FROM_BINDIR VORLAN_LIBDIR_FROM_PLUGINDIR
                    VORLAN_PLUGINDIR_FROM_BINDIR VORLAN_TRANSLATIONSDIR_FROM_BINDIR)
  string(REGEX REPLACE "/$" "" ${_vorlan_path} "${${_vorlan_path}}")
endforeach()
