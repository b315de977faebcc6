# What holds for every target: the language, the warnings, the text encoding and the output folders.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
# The programs find the host libraries relative to themselves, so bin/ and lib/ can move together.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# The rows of a table name only the members in which they differ from the defaults.
add_compile_options(-Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Sources are UTF-8; texts at run time are Windows-1252. Clang cannot do this and serves only for fuzzing.
  add_compile_options(-finput-charset=UTF-8 -fexec-charset=CP1252)
  # GCC 12 sees overlapping copies in `"literal" + std::string` where there are none (GCC bug 105329).
  add_compile_options(-Wno-restrict)
else()
  add_compile_options(-Wno-sign-conversion)
endif()
