# The sources of some folders, found by looking: adding a file never means editing a list. A main.cpp belongs
# to a program and not to the library beside it.
function(tavro_find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer of src/ reaches its headers through an include root of its own in the build folder, which links to
# its folders and to nothing else. Each library's users get its root, so a source sees the folders of its own
# layer and of those that it uses, and an include that points up the layers names no file. A header is
# reached by one path only, through its own layer's root, so `#pragma once` holds.
function(tavro_include_root name)
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${root})  # Removes the links, not what they point at.
    foreach(folder ${ARGN})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${name} INTERFACE ${root})
    else()
        target_include_directories(${name} PUBLIC ${root})
    endif()
endfunction()

# tavro_precompile_headers(<target> [<header>...]): the target's sources start from TAVRO_PRECOMPILED_HEADERS
# and the headers named, compiled once, in a build that has such a list (cmake/compiler.cmake).
function(tavro_precompile_headers name)
    if(TAVRO_PRECOMPILED_HEADERS)
        target_precompile_headers(${name} PRIVATE ${TAVRO_PRECOMPILED_HEADERS} ${ARGN})
    endif()
endfunction()

# tavro_library(<name> [FOLDERS <folder>...] [USES <target>...] [HIDES <target>...])
# Its users see the headers of what it USES, and not of what it HIDES. The folder defaults to the name. A
# library of src/ gets an include root of its folders; elsewhere a library names its include folders itself.
function(tavro_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;HIDES" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS ${name})
    endif()
    tavro_find_sources(sources ${arg_FOLDERS})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
        tavro_precompile_headers(${name})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
    if(CMAKE_CURRENT_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/src")
        tavro_include_root(${name} ${arg_FOLDERS})
    endif()
endfunction()

# tavro_program(<name> <folder of its main.cpp> <library>...)
function(tavro_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()

# Programs that load baked assets build them first.
function(tavro_needs_assets name)
    if(TARGET ${name})
        add_dependencies(${name} assets)
    endif()
endfunction()
