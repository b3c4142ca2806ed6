# plumwick_folder(<folder> [USES <targets>...] [PRIVATE <libraries>...])
#
# Makes the sources of one folder a library named after it ("platform/art" gives "platform_art").
# Its headers are reached through an include root that holds nothing else, so including a folder
# that is not listed under USES fails to build.
function(plumwick_folder folder)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)

    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()
