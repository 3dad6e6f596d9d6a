# Language level, warnings, sanitizers and the tools that keep rebuilds short.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# g++ 12 raises -Wrestrict and -Wmaybe-uninitialized inside its own standard library.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)

set(WINDMARK_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
if(WINDMARK_SANITIZE)
  add_compile_options(-fsanitize=${WINDMARK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Asio uses fences, which ThreadSanitizer warns that it cannot follow.
  add_compile_options(-Wno-tsan)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${WINDMARK_SANITIZE})
endif()

# The paths in the objects, as in a failing test's message, are relative to the checkout, so that an object that the
# cache made in another checkout names the files of this one.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
  # With base_dir set, every checkout on the machine shares one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
