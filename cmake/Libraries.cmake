# One interface target, `libraries`, with everything that the game links against.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
  sdl2 glesv2 bullet raqm freetype2 libunibreak libthai openal pugixml stb imgui sqlite3 libcurl libcrypto fmt spdlog)
find_library(TINYGLTF tinygltf REQUIRED)

add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(libraries INTERFACE PkgConfig::System protobuf::libprotobuf ${TINYGLTF} Threads::Threads)
