# Compiles and links with the flags that Debian builds its packages with, as
# `dpkg-buildflags` gives them on the build machine, with every hardening
# feature on (bind-now is off by default). The `package` preset includes this
# file right after project(), before any target exists.

find_program(WRAITHLEX_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# dpkg_buildflags(VARIABLE FLAG): the flags of one kind, e.g. CXXFLAGS. Run in
# the source folder, whose path -ffile-prefix-map takes out of the binary.
function(dpkg_buildflags variable flag)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${WRAITHLEX_DPKG_BUILDFLAGS} --get ${flag}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${flags}" PARENT_SCOPE)
endfunction()

dpkg_buildflags(wraithlex_cppflags CPPFLAGS)
# Level 2 of _FORTIFY_SOURCE guards only copies into buffers whose size is
# fixed at compile time; this program has none, so level 2 would guard
# nothing. Level 3 (GCC 12 and glibc 2.34 on) also guards buffers sized at
# run time, and does all that level 2 does.
string(REPLACE "-D_FORTIFY_SOURCE=2" "-D_FORTIFY_SOURCE=3" wraithlex_cppflags "${wraithlex_cppflags}")
dpkg_buildflags(wraithlex_cxxflags CXXFLAGS)
dpkg_buildflags(wraithlex_ldflags LDFLAGS)
message(STATUS "Debian build flags: ${wraithlex_cppflags} ${wraithlex_cxxflags} / ${wraithlex_ldflags}")

string(APPEND CMAKE_CXX_FLAGS " ${wraithlex_cppflags} ${wraithlex_cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${wraithlex_ldflags}")
