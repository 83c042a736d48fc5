# The Debian package: CPack packs what the install rules put under /usr into
# velmora_<version>_<arch>.deb, adding what Debian asks of every package (the
# copyright, a changelog, the dependencies) and the maintainer script that
# refreshes the desktop's caches. scripts/package drives it.
include(${PROJECT_SOURCE_DIR}/data/ReleaseNotes.cmake)

set(VELMORA_PACKAGE_MAINTAINER "Tarvos <velmora@example.org>" CACHE STRING
  "Maintainer field of the Debian package: name and mail address")

set(_debian ${CMAKE_CURRENT_LIST_DIR}/debian)
set(_out ${PROJECT_BINARY_DIR}/packaging)

string(REGEX REPLACE "^Copyright \\(C\\) ([^.]*)\\..*$" "\\1" VELMORA_COPYRIGHT "${VELMORA_LEGAL_NOTICE}")
configure_file(${_debian}/copyright.in ${_out}/copyright @ONLY)

velmora_release_notes_changelog(_changelog velmora ${PROJECT_VERSION} "${VELMORA_PACKAGE_MAINTAINER}")
file(WRITE ${_out}/changelog "${_changelog}")
execute_process(COMMAND gzip -9nkf ${_out}/changelog COMMAND_ERROR_IS_FATAL ANY)

install(FILES ${_out}/copyright ${_out}/changelog.gz DESTINATION ${VELMORA_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tarvos)
set(CPACK_PACKAGE_CONTACT "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer's text editor with a German user interface")
set(CPACK_PACKAGE_DESCRIPTION "\
Velmora opens any number of text files in tabs and edits them with syntax
highlighting for 34 languages, search and replace across all open documents,
line and column selections, bookmarks and safe saving. It stays fast on files
of a hundred megabytes and on lines of any length.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_HOMEPAGE}")
# The libraries the program links come from dpkg-shlibdeps; these are what it
# loads or names at run time: the window system plug-in, the font that stands
# in for "Courier New", and the icon theme folders of its icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, hicolor-icon-theme")
# Tool-bar pictures, a second fixed-pitch font, colour emoji, German Qt dialogs and opening
# links and files with the desktop's programs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "adwaita-icon-theme, fonts-dejavu-core, fonts-noto-color-emoji, qt6-translations-l10n, xdg-utils")
# postinst refreshes the desktop's caches at once. There is no postrm: after a
# removal the triggers of the tools that own the caches refresh them, and a
# package without postrm and conffiles leaves nothing behind on "apt remove"
# (with one, dpkg keeps it listed until a purge).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${_debian}/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
