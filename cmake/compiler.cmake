set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Programs find their assets at ../share/tavro, in the build folder as in an installation.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(TAVRO_BAKED_ASSETS ${PROJECT_BINARY_DIR}/share/tavro)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

# The release build defines NDEBUG (CMakePresets.json). The game reports the faults that it survives as
# exceptions, caught at the frame's protected steps, and checks every index and key that comes from a peer or a
# file before GLM or nlohmann/json see it; their asserts guard the game's own mistakes, and an abort there would
# end a player's game that could have gone on. The sanitized builds, which run every test, keep the asserts.

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Brace elision in an aggregate's initializer is standard, and GCC does not ask for the braces either.
    add_compile_options(-Wno-missing-braces)
    # The system's fmt library is built by GCC, whose names for some of its templates clang spells otherwise.
    add_compile_definitions(FMT_HEADER_ONLY)
    # Objects give their memory back with its size, which GCC passes by default and clang only when asked.
    add_compile_options(-fsized-deallocation)
endif()

option(TAVRO_PRECOMPILE "Start each source from precompiled headers of the standard library, fmt and GLM" OFF)
if(TAVRO_PRECOMPILE)
    # The headers of the standard library and of the libraries that most sources include, compiled once for
    # each target (cmake/targets.cmake). Forty sources took 30% less CPU time so in the TSan build (clang) and
    # 33% less in the ASan build (GCC), whose headers of about 110 MB each cost it some 8 seconds a target. The
    # sanitized builds have them (CMakePresets.json); the release build goes without, so that a source that
    # leaves out an include of its own still fails there.
    set(TAVRO_PRECOMPILED_HEADERS
        <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <concepts> <cstddef> <cstdint> <cstdio>
        <cstdlib> <cstring> <deque> <exception> <filesystem> <functional> <initializer_list> <limits> <map>
        <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <system_error> <thread>
        <type_traits> <utility> <variant> <vector>
        <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/matrix.hpp> <glm/gtc/quaternion.hpp>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Without the headers' times in it, a precompiled header made again is the same file, which the compiler
        # cache needs to find the sources that start from it; the build still makes it again when a header changes.
        # It holds its checkout's paths, so two checkouts share no objects of the clang builds.
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

# Client and server must get the same figures from the same cards, to the last bit.
add_compile_options(-ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, two checkouts share the cached objects of the builds of GCC.
    # A precompiled header is cached by its contents, the same for the same checkout, macros and headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives: a one-file change does not copy its whole layer again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

set(TAVRO_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TAVRO_SANITIZERS)
    add_compile_options(-fsanitize=${TAVRO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # Instrumented code makes GCC's flow analysis warn falsely; the release build keeps this warning.
        add_compile_options(-Wno-maybe-uninitialized)
        if(TAVRO_SANITIZERS STREQUAL thread)
            # Asio has fences of its own beside the locks that the sanitizer understands.
            add_compile_options(-Wno-tsan)
        endif()
    endif()
    add_link_options(-fsanitize=${TAVRO_SANITIZERS})
    # Reference counts belong to the main thread, and these builds stop when another thread touches one.
    add_compile_definitions(TAVRO_CHECK_THREADS)
    add_link_options(${PROJECT_SOURCE_DIR}/cmake/leak_checking.cpp)
endif()

# The fuzzers: clang's coverage in every library, so that libFuzzer sees which branches its inputs reach.
option(TAVRO_FUZZ "Build the fuzzers of what reads outside bytes (clang only)" OFF)
if(TAVRO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "TAVRO_FUZZ needs clang, which has libFuzzer")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
    # The code is held to GCC's warnings; clang's others only inform here.
    add_compile_options(-Wno-error -Wno-unknown-warning-option)
endif()
