# Lets the target, and those that link it, include the headers of one folder as "folder/header.h". No other target has
# that path, so an include against the direction of the layers does not compile.
function(pellivant_headers name scope folder)
    cmake_path(ABSOLUTE_PATH folder)
    cmake_path(GET folder FILENAME prefix)
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${prefix} SYMBOLIC)
    target_include_directories(${name} ${scope} ${includes})
endfunction()

# A library of the sources in one folder (the current one unless given), less its main.cpp.
function(pellivant_library name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARGC GREATER 1)
        set(folder ${folder}/${ARGV1})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    pellivant_headers(${name} PUBLIC ${folder})
endfunction()
