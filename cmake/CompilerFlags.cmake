# How everything is compiled, and the stricter warnings for VORA's own files.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

if(NOT MSVC)
    # The sound is fixed to the bit in every build type: no fused multiply-add, and never fast-math.
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffp-contract=off>)

    set(VORA_OWN_FILE_OPTIONS -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Woverloaded-virtual)
    if(VORA_WERROR)
        list(APPEND VORA_OWN_FILE_OPTIONS -Werror)
    endif()
endif()

if(LINUX) # so that a plug-in does not ask for libraries that only the standalone uses
    add_link_options(LINKER:--as-needed)
endif()

# JUCE's sources share our targets, so the warnings are set file by file.
function(vora_add_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS ${VORA_OWN_FILE_OPTIONS})
endfunction()

# A console program on top of the shared code, built into bin/.
function(vora_add_program target)
    add_executable(${target})
    vora_add_sources(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE VORA)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
endfunction()
