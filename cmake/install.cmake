# `cmake --install` lays the game out as it runs from the build folder: the programs in bin/, their baked
# assets in share/tavro beside it, where they look. A desktop entry and an icon point at the installed game.
install(TARGETS tavro tavro-server RUNTIME DESTINATION bin)
install(DIRECTORY ${TAVRO_BAKED_ASSETS}/ DESTINATION share/tavro PATTERN .baked EXCLUDE PATTERN desktop EXCLUDE)
install(FILES ${TAVRO_BAKED_ASSETS}/desktop/tavro.png DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the programs by their full paths, so that it works in a prefix outside the usual ones too.
# The prefix is known only when installing, since `cmake --install --prefix` may change it.
set(desktop_entry ${CMAKE_CURRENT_LIST_DIR}/tavro.desktop.in)
install(CODE "
    set(TAVRO_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/tavro\")
    set(TAVRO_ICON \"\${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/256x256/apps/tavro.png\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/tavro.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${desktop_entry}\" \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
