# The Debian package (`cpack -G DEB` in the build folder): what the install rules put under
# the prefix /usr. Its dependencies come from dpkg-shlibdeps (package dpkg-dev), which reads
# the libraries every installed program and the plug-in need.

set(CPACK_PACKAGE_NAME "vorlan-transcoder")
set(CPACK_PACKAGE_VENDOR "Vorlan")
set(CPACK_PACKAGE_CONTACT "Vorlan maintainers <maintainers@vorlan.invalid>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Transcoder devices for the Vorlan video-management client")
set(CPACK_PACKAGE_DESCRIPTION
    "A plug-in for the Vorlan client that adds transcoder devices: network devices that \
take camera streams, re-encode them and offer them again under stream IDs. The package \
holds the plug-in, the client vorlan-client, the backup and restore tool \
vorlan-transcoder-config and the transcoder simulator transcoder-sim.")
# CPACK_PACKAGE_VERSION is the project's version.
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Debian packages ship stripped programs.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "video")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
