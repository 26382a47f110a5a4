# Warnings are errors for our own code; third-party headers come in as SYSTEM includes.
add_library(lumette_warnings INTERFACE)
target_compile_options(lumette_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang (the fuzz build and emscripten) has no -Wshadow=local; -Wshadow is its nearest equivalent.
    target_compile_options(lumette_warnings INTERFACE -Wshadow -Wno-shadow-field-in-constructor
                                                      -Wno-gnu-zero-variadic-macro-arguments)
else()
    target_compile_options(lumette_warnings INTERFACE -Wshadow=local)
endif()

if(LUMETTE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(EMSCRIPTEN)
    # The engine reports content and file errors through exceptions caught at the loader's edge.
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
endif()
