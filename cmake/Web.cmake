# Emscripten 3.1.6 as Debian ships it. Its quirks, handled once here:
# - its JavaScript tools find their node modules only through NODE_PATH;
# - exceptions are off unless asked for (the engine reports content and file errors through them);
# - its libc++ has only <experimental/coroutine> (engine/core/Coroutine.h), which clang 14 flags;
# - node runs the programs with fetch off.
# The page is built for size (-Oz, at compile and at link, where binaryen's wasm-opt runs): the game's frame
# is a small part of a phone's frame budget, while every kilobyte of the download is waited for.
if(NOT EMSCRIPTEN)
    return()
endif()

set(LUMETTE_NODE_PATH "/usr/share/nodejs")
set(CMAKE_C_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")
set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")
set(CMAKE_C_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env "NODE_PATH=${LUMETTE_NODE_PATH}")

set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz")

# WebAssembly's own exceptions: the JavaScript ones route every call that may throw through a JavaScript
# wrapper. Every current browser, and node from 18 on, runs them.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
target_compile_options(lumette_warnings INTERFACE -Wno-deprecated-experimental-coroutine)

find_program(LUMETTE_NODE node REQUIRED)
set(LUMETTE_NODE_COMMAND "${LUMETTE_NODE}" --no-experimental-fetch)
