# Writes code_hashes.cpp: one hash for the sources of each folder under ROOT.
file(GLOB folders RELATIVE ${ROOT} ${ROOT}/*)
foreach(folder ${folders})
    if(IS_DIRECTORY ${ROOT}/${folder})
        file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
        set(hash "")
        foreach(source ${sources})
            file(SHA1 ${source} next)
            string(SHA1 hash "${hash}${next}")
        endforeach()
        string(APPEND rows "    {\"${folder}\", \"${hash}\"},\n")
    endif()
endforeach()

file(WRITE code_hashes.cpp "#include \"bake/kinds.h\"

const std::map<std::string_view, std::string_view> Tavro::Bake::kCodeHashes = {
${rows}};
")
