# Installs the game into a prefix of its own and runs the installed copy from elsewhere: it must answer
# --version and --help, and play for a few seconds on the offscreen display without stopping or reporting an
# error. Its assets lie only where the installation put them.
#   cmake -DBUILD=<build folder> -DVERSION=<project version> -P installed_game.cmake
set(prefix ${BUILD}/installed-game)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
    OUTPUT_QUIET RESULT_VARIABLE status)
if(status)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(file bin/tavro bin/tavro-server share/tavro/catalogue share/tavro/fonts
             share/icons/hicolor/256x256/apps/tavro.png share/applications/tavro.desktop)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "The installation has no ${file}")
    endif()
endforeach()
file(STRINGS ${prefix}/share/applications/tavro.desktop entry REGEX "^(Exec|Icon)=")
if(NOT entry STREQUAL "Exec=\"${prefix}/bin/tavro\";Icon=${prefix}/share/icons/hicolor/256x256/apps/tavro.png")
    message(FATAL_ERROR "The desktop entry points elsewhere: ${entry}")
endif()

set(game ${prefix}/bin/tavro)
set(elsewhere ${prefix}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${game} --version WORKING_DIRECTORY ${elsewhere}
    OUTPUT_VARIABLE printed OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(status OR NOT printed STREQUAL VERSION)
    message(FATAL_ERROR "tavro --version gave ${status} and printed '${printed}', not '${VERSION}'")
endif()
execute_process(COMMAND ${game} --help WORKING_DIRECTORY ${elsewhere}
    OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(status OR NOT printed MATCHES "--server HOST\\[:PORT\\]" OR NOT printed MATCHES "--data-dir FOLDER")
    message(FATAL_ERROR "tavro --help gave ${status} and printed:\n${printed}")
endif()

# It stops by itself only on a fault, such as assets it cannot find.
set(ENV{SDL_VIDEODRIVER} offscreen)
execute_process(COMMAND ${game} --data-dir ${prefix}/data WORKING_DIRECTORY ${elsewhere} TIMEOUT 6
    ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status MATCHES "timeout")
    message(FATAL_ERROR "The installed game stopped by itself (${status}):\n${log}")
endif()
if(log MATCHES "(^|\n)error")
    message(FATAL_ERROR "The installed game reported an error:\n${log}")
endif()
file(REMOVE_RECURSE ${prefix})
