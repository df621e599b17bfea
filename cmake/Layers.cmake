# A library of the sources in one folder (the current one unless given), less its main.cpp.
#
# Its headers are included as "folder/header.h". That path exists only for the targets that link the library, so an
# include against the direction of the layers does not compile.
function(pellivant_library name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARGC GREATER 1)
        set(folder ${folder}/${ARGV1})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})

    cmake_path(GET folder FILENAME prefix)
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${prefix} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${includes})
endfunction()
