# The house rules for the compiler, for every target of src/, tests/ and
# bench/: these warnings, and Qt without its implicit conversions from and
# to 8-bit strings, without foreach and without what Qt 6.4 deprecates. The
# code compiles clean under them; the debug and sanitize builds (CI builds
# sanitize) turn a warning into an error with WRAITHLEX_WERROR.
option(WRAITHLEX_WERROR "Treat compiler warnings as errors" OFF)

add_library(wraithlex_warnings INTERFACE)
target_compile_options(wraithlex_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wzero-as-null-pointer-constant
    # GCC 12 sees overlapping copies in plain std::string assignments of
    # literals once optimised (GCC bug 105329); nothing of ours overlaps.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
    $<$<BOOL:${WRAITHLEX_WERROR}>:-Werror>)
target_compile_definitions(wraithlex_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)
