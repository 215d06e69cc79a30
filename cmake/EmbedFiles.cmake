# Compiles files into a target, as the constants and the table that resources/EmbeddedResources.h describes.
# An entry is named after its file: logo_vora2x.png becomes logo_vora2x_png.
function(vora_embed_files target)
    set(declarations "")
    set(definitions "")
    set(entries "")

    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        string(MAKE_C_IDENTIFIER "${name}" name)
        file(SIZE "${file}" size)
        file(READ "${file}" hex HEX)
        string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")

        string(APPEND declarations
            "extern const unsigned char ${name}_data[];\n"
            "inline constexpr EmbeddedResource ${name} { \"${name}\", ${name}_data, ${size} };\n")
        string(APPEND definitions "extern const unsigned char ${name}_data[] { ${bytes} };\n")
        string(APPEND entries "    ${name},\n")
    endforeach()

    set(folder "${PROJECT_BINARY_DIR}/generated")
    file(CONFIGURE OUTPUT "${folder}/EmbeddedFiles.inc" @ONLY
        CONTENT "@declarations@\ninline constexpr EmbeddedResource embeddedResources[] {\n@entries@};\n")
    file(CONFIGURE OUTPUT "${folder}/EmbeddedFiles.cpp" @ONLY CONTENT "namespace vora\n{\n@definitions@}\n")

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
    target_sources(${target} PRIVATE "${folder}/EmbeddedFiles.cpp")
    target_include_directories(${target} PUBLIC "${folder}")
endfunction()
