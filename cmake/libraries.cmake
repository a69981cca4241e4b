# Every library comes from a package in scripts/packages/: the game's in build.txt, the tests' in test.txt and
# the benchmarks' in bench.txt, which a build for playing does without. Asio, GLM, CLI11, utfcpp and
# nlohmann/json are headers in the system's include folder and need no target.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest)
find_package(benchmark)
find_package(PkgConfig REQUIRED)

foreach(module sdl2 glesv2 openal libcurl libsodium libsecret-1 sqlite3 stb tinygltf librsvg-2.0 freetype2)
    string(REGEX REPLACE "^lib|-.*$" "" name ${module})
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
endforeach()
