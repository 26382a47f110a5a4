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

# With both on (preset "asan-fuzz", what CI builds), the fuzz flags below already carry both sanitizers.
if(LUMETTE_SANITIZE AND NOT LUMETTE_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(LUMETTE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "the fuzz targets need clang (use the fuzz preset)")
    endif()
    # Everything gets coverage and sanitizers; only the fuzz targets link libFuzzer's main. -O1 keeps the
    # checks of a debug build (assertions stay on) while running several times as many inputs a second.
    # The function-type check is left out: with it, Debian's clang cannot compile a free-standing
    # coroutine at -O1 ("Cannot represent a difference across sections"); nothing here calls functions
    # through pointers of the wrong type, and GCC's UBSan (the asan preset) has no such check at all:
    # what is left is the same set of checks in either compiler.
    add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A unity build compiles several .cpp files as one, so GCC sees each file's anonymous-namespace types as
# if a header used them and warns of a linkage that cannot clash here.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(lumette_warnings INTERFACE -Wno-subobject-linkage)
endif()
