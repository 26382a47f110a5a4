# Emscripten 3.1.6 as Debian ships it. Its quirks, handled once here:
# - its JavaScript tools find their node modules only through NODE_PATH;
# - exceptions are off unless -fexceptions (the engine reports content and file errors through them);
# - routines hand control from one coroutine to the next (symmetric transfer): wasm needs tail calls;
# - its libc++ has only <experimental/coroutine> (engine/core/Coroutine.h), which clang 14 flags;
# - node runs the programs with fetch off, and before node 20 with wasm tail calls switched on.
if(NOT EMSCRIPTEN)
    return()
endif()

set(LUMETTE_NODE_PATH "/usr/share/nodejs")
set(CMAKE_C_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")
set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")
set(CMAKE_C_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")

add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)
target_compile_options(lumette_warnings INTERFACE -Wno-deprecated-experimental-coroutine)

find_program(LUMETTE_NODE node REQUIRED)
execute_process(COMMAND "${LUMETTE_NODE}" --version OUTPUT_VARIABLE LUMETTE_NODE_VERSION
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^v([0-9]+).*" "\\1" LUMETTE_NODE_MAJOR "${LUMETTE_NODE_VERSION}")
set(LUMETTE_NODE_COMMAND "${LUMETTE_NODE}" --no-experimental-fetch)
if(LUMETTE_NODE_MAJOR LESS 20)
    list(APPEND LUMETTE_NODE_COMMAND --experimental-wasm-return-call)
endif()
