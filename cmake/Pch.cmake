# Every component includes the JSON and vector libraries through the engine's reflection; precompiling
# them (and, for the game and tests, the engine's umbrella header) keeps a clean build short on a
# two-core CI machine.
option(LUMETTE_PCH "Precompile the common headers" ON)

function(lumette_precompile target)
    if(NOT LUMETTE_PCH)
        return()
    endif()
    set(headers <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <functional> <map> <memory>
                <string> <vector>)
    if(ARGN)
        list(APPEND headers ${ARGN})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
