# All that the MinGW build needs beyond the native one. Included once the plug-in's targets exist.

# Debian has no MinGW libpng or libjpeg, so they are built from its source packages.
set(codecs "${PROJECT_BINARY_DIR}/codecs")
if(NOT EXISTS "${codecs}/done")
    execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/build-codecs" "${codecs}" COMMAND_ERROR_IS_FATAL ANY)
endif()
target_include_directories(VORA SYSTEM PRIVATE "${CMAKE_CURRENT_LIST_DIR}/include" "${codecs}/include")
target_link_libraries(VORA PRIVATE "${codecs}/lib/libpng16.a" "${codecs}/lib/libjpeg.a" z)

# Nor has it GoogleTest, but its sources are installed.
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)

# MinGW's powf is nine times slower than the one in Windows, and rounds differently.
list(APPEND VORA_OWN_FILE_OPTIONS -include "${CMAKE_CURRENT_LIST_DIR}/include/RuntimePowf.h")
set_property(SOURCE processor/SignalPath.cpp PROPERTY COMPILE_OPTIONS ${VORA_OWN_FILE_OPTIONS})

# JUCE gives only the standalone a version resource, and does not remake it when the version changes.
_juce_add_resources_rc(VORA VORA_VST3)
get_target_property(generated VORA JUCE_GENERATED_SOURCES_DIRECTORY)
add_custom_command(OUTPUT "${generated}/resources.rc" APPEND DEPENDS "${generated}/Info.txt")

foreach(target VORA_VST3 VORA_Standalone)
    add_test(NAME ${target}.HasItsVersionAndNeedsOnlySystemLibraries
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/check-binary" $<TARGET_FILE:${target}> ${PROJECT_VERSION})
endforeach()
