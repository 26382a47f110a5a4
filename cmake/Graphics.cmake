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

# The font is copied into the build folder at build time; the app looks for it beside itself first.
set(LUMETTE_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
set(LUMETTE_FONT_FILES "")
foreach(face Comfortaa-Bold Comfortaa-Regular)
    set(src "/usr/share/fonts/truetype/comfortaa/${face}.ttf")
    if(EXISTS "${src}")
        add_custom_command(OUTPUT "${LUMETTE_FONT_DIR}/${face}.ttf"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${LUMETTE_FONT_DIR}"
            COMMAND ${CMAKE_COMMAND} -E copy_if_different "${src}" "${LUMETTE_FONT_DIR}/${face}.ttf"
            DEPENDS "${src}" COMMENT "Copying font ${face}")
        list(APPEND LUMETTE_FONT_FILES "${LUMETTE_FONT_DIR}/${face}.ttf")
    else()
        message(WARNING "Font ${src} is missing (Debian package fonts-comfortaa; tools/setup.sh installs it)")
    endif()
endforeach()
add_custom_target(lumette_fonts ALL DEPENDS ${LUMETTE_FONT_FILES})
