# pelmora_add_layer(<target> <source>...)
#
# Makes the current folder under src/ a static library. Includes are spelled from src/, but src/ itself is
# on nobody's include path: each layer exports a folder that holds a link to itself and nothing else.
# A layer therefore sees exactly the layers that it links to, and any other include fails to compile.
function(pelmora_add_layer target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(exported ${PROJECT_BINARY_DIR}/layers/${target})
    get_filename_component(linkParent ${exported}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${linkParent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${exported}/${folder} SYMBOLIC)

    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${exported})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()
