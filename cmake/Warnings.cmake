# Warnings are errors for our own code; third-party headers come in as SYSTEM includes.
add_library(lumette_warnings INTERFACE)
target_compile_options(lumette_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -Wshadow=local)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(lumette_warnings INTERFACE -Wno-shadow-field-in-constructor -Wno-gnu-zero-variadic-macro-arguments)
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
