# The renderer and the window front end: SDL2 with GL ES 3 natively. Without them the game still builds
# and runs headless (lumette-sim), and the window app and render tests are left out.
set(LUMETTE_HAVE_GL OFF)
if(NOT EMSCRIPTEN)
    find_package(SDL2 CONFIG QUIET)
    find_library(LUMETTE_GLES_LIB GLESv2)
    find_path(LUMETTE_GLES_INCLUDE GLES3/gl3.h)
    if(SDL2_FOUND AND TARGET SDL2::SDL2 AND LUMETTE_GLES_LIB AND LUMETTE_GLES_INCLUDE)
        set(LUMETTE_HAVE_GL ON)
    else()
        message(STATUS "SDL2 or GL ES 3 not found: no window app and no render tests (headless build only)")
    endif()
endif()

# The font is copied into the build folder at build time; the app looks for it beside itself first. Only
# the bold face is drawn, and only the characters render/FontAtlas.cpp bakes are kept (the rest of the face
# would be downloaded by every web player for nothing): the Debian fonttools subsetter trims it when it is
# installed, else the whole face is copied.
set(LUMETTE_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
set(LUMETTE_FONT_FILES "")
set(LUMETTE_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF,U+2019,U+201C,U+201D,U+2022,U+2026,U+20AC")
find_program(LUMETTE_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(LUMETTE_FONT_SUBSET OFF)
if(LUMETTE_SYSTEM_PYTHON)
    execute_process(COMMAND "${LUMETTE_SYSTEM_PYTHON}" -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
                    OUTPUT_QUIET ERROR_QUIET)
    if(no_fonttools EQUAL 0)
        set(LUMETTE_FONT_SUBSET ON)
    endif()
endif()
foreach(face Comfortaa-Bold)
    set(src "/usr/share/fonts/truetype/comfortaa/${face}.ttf")
    set(out "${LUMETTE_FONT_DIR}/${face}.ttf")
    if(NOT EXISTS "${src}")
        message(WARNING "Font ${src} is missing (Debian package fonts-comfortaa; tools/setup.sh installs it)")
    elseif(LUMETTE_FONT_SUBSET)
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMETTE_FONT_DIR}"
            COMMAND "${LUMETTE_SYSTEM_PYTHON}" -m fontTools.subset "${src}" "--unicodes=${LUMETTE_FONT_CHARACTERS}"
                    --no-hinting "--output-file=${out}"
            DEPENDS "${src}" COMMENT "Trimming font ${face} to the game's characters")
        list(APPEND LUMETTE_FONT_FILES "${out}")
    else()
        message(STATUS "fontTools not found (Debian package python3-fonttools): the whole font is shipped")
        add_custom_command(OUTPUT "${out}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMETTE_FONT_DIR}"
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${out}"
            DEPENDS "${src}" COMMENT "Copying font ${face}")
        list(APPEND LUMETTE_FONT_FILES "${out}")
    endif()
endforeach()
add_custom_target(lumette_fonts ALL DEPENDS ${LUMETTE_FONT_FILES})
