# The Debian package. `scripts/package.sh` builds it with Debian's hardening
# flags (the `package` preset); `cpack` in any build folder makes the same
# package from that folder's build.

# cpack packs what the build folder holds and builds nothing first, so that
# the package test does not build the project again. Build first, as
# scripts/package.sh does (this also keeps the install target from building).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# What only the package installs, as the component "debian": a plain
# `cmake --install` leaves it out.
#
# Debian keeps games in /usr/games. A plain install puts the program in bin/
# (component "program", src/CMakeLists.txt); the package takes it from here.
install(TARGETS wraithlex RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
# `strip` leaves the compilers' version notes, which Debian's own packaging
# tools remove too.
install(CODE "set(WRAITHLEX_STRIP \"${CMAKE_STRIP}\")" COMPONENT debian EXCLUDE_FROM_ALL)
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
            COMMAND "${WRAITHLEX_STRIP}" --remove-section=.comment --remove-section=.note
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games/wraithlex"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
]] COMPONENT debian EXCLUDE_FROM_ALL)

# The copyright file in Debian's machine-readable format, with the word
# list's notice (one source, resources/default-words.COPYRIGHT) set in as a
# license text: every line indented, empty lines as " .".
find_program(WRAITHLEX_GZIP gzip REQUIRED)
set(WRAITHLEX_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/data/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/resources/default-words.COPYRIGHT)
file(READ ${PROJECT_SOURCE_DIR}/resources/default-words.COPYRIGHT WRAITHLEX_SCOWL_NOTICE)
string(REGEX REPLACE "[ \t]+\n" "\n" WRAITHLEX_SCOWL_NOTICE "${WRAITHLEX_SCOWL_NOTICE}")
string(STRIP "${WRAITHLEX_SCOWL_NOTICE}" WRAITHLEX_SCOWL_NOTICE)
string(REPLACE "\n" "\n " WRAITHLEX_SCOWL_NOTICE " ${WRAITHLEX_SCOWL_NOTICE}")
string(REGEX REPLACE "\n \n" "\n .\n" WRAITHLEX_SCOWL_NOTICE "${WRAITHLEX_SCOWL_NOTICE}")
string(REGEX REPLACE "\n \n" "\n .\n" WRAITHLEX_SCOWL_NOTICE "${WRAITHLEX_SCOWL_NOTICE}")
configure_file(${WRAITHLEX_DEBIAN_DIR}/copyright.in ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)

# The changelog of a native package, compressed like the manual page.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${WRAITHLEX_DEBIAN_DIR}/changelog changelog
    COMMAND ${WRAITHLEX_GZIP} -9nf changelog
    DEPENDS ${WRAITHLEX_DEBIAN_DIR}/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/debian
    COMMENT "Compressing the Debian changelog"
    VERBATIM)
add_custom_target(wraithlex_debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)

install(FILES
        ${PROJECT_BINARY_DIR}/debian/copyright
        ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION share/doc/wraithlex
    COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${WRAITHLEX_DEBIAN_DIR}/wraithlex.lintian-overrides
    DESTINATION share/lintian/overrides
    RENAME wraithlex
    COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME wraithlex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarnwick")
set(CPACK_PACKAGE_CONTACT "Tarnwick <author@wraithlex.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.wraithlex.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spelling game of GHOST against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Wraithlex is the old spelling game of GHOST for one player against the\n"
    "computer, in the variant where a letter may go before or after the\n"
    "growing fragment. You may challenge the computer's last letter, and edit\n"
    "the word set it plays with, starting from 81,458 SCOWL words.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_STRIP_FILES ON)

# One package of everything a plain install lays down ("Unspecified") and of
# the package's own part ("debian"). An install rule given another component
# stays out of the package unless it is named here.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The shared libraries come from dpkg-shlibdeps, which names the packages and
# versions of the system the package is built on. Fonts are not linked, so
# they are named here: the windows are designed in Arial, and Liberation Sans
# is its metric twin; the menus and the Word Maintenance window use the
# desktop's own face, DejaVu Sans on Debian, without which a system that has
# only the Liberation fonts draws them in Liberation Mono. The X11 platform
# plugin ships in libqt6gui6 itself.
# CPack hands dpkg-shlibdeps the files that `file` calls ELF programs, so it
# needs both.
find_program(WRAITHLEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(WRAITHLEX_FILE file)
if(WRAITHLEX_DPKG_SHLIBDEPS AND WRAITHLEX_FILE)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libqt6core6, libqt6gui6, libqt6widgets6, libqt6network6, fonts-liberation, fonts-dejavu-core")
endif()
# Links to the maker's pages and mail open through xdg-open, which Qt looks
# for first. Wayland desktops run the game through XWayland (GNOME's and
# Plasma's sessions depend on it); native Wayland windows need qt6-wayland,
# which in Debian 12 also brings the compositor side with QML and Quick, so
# it is only suggested.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
