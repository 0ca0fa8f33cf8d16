# The baker knows what has changed, so it simply runs with every build.
set(TOFFEE_BAKE_CACHE "${PROJECT_SOURCE_DIR}/.cache/bake" CACHE PATH "Baked pieces, shared between build folders")
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
add_custom_target(resources ALL
    COMMAND "${PYTHON}" -B "${PROJECT_SOURCE_DIR}/tools/bake/bake.py"
            "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/resources" "${TOFFEE_BAKE_CACHE}"
    COMMENT "Baking resources"
    VERBATIM)

if(TOFFEE_TESTS)
    add_test(NAME Bake COMMAND "${PYTHON}" -B "${PROJECT_SOURCE_DIR}/tests/tools/bake_test.py")
    add_test(NAME LevelsMatchTheirSketches
             COMMAND "${PYTHON}" -B "${PROJECT_SOURCE_DIR}/tools/levels/make_levels.py" --check)
endif()
