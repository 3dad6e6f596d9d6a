# The target `assets` turns assets/ into build/assets/Resources/, which all presets share. It runs with every build and
# finds out by itself what is out of date.
find_program(Python3_EXECUTABLE python3 HINTS /usr/bin)  # Debian's own, before a version manager's slow shim
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

add_executable(pack_atlas bake/tools/PackAtlas.cpp)
target_link_libraries(pack_atlas PRIVATE PkgConfig::Stb)

add_custom_target(assets ALL
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/bake --packer $<TARGET_FILE:pack_atlas>
  DEPENDS pack_atlas COMMENT "Baking assets" VERBATIM)
add_dependencies(windmark assets)
add_dependencies(windmark_tests assets)

file(GLOB bake_tests CONFIGURE_DEPENDS tests/bake/test_*.py)
foreach(test ${bake_tests})
  cmake_path(GET test STEM name)
  add_test(NAME Bake.${name} COMMAND Python3::Interpreter -m unittest ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/bake)
  set_tests_properties(Bake.${name} PROPERTIES
    ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/bake;WINDMARK_PACKER=$<TARGET_FILE:pack_atlas>")
endforeach()
