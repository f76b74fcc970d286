set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 sees an overlap in "text" + std::string where there is none.
  add_compile_options(-Wno-restrict)
else()
  # Clang 14 calls a capture unused when only a branch of `if constexpr` uses it.
  add_compile_options(-Wno-unused-lambda-capture)
endif()

option(ORVANTA_SANITIZE "Build with ASan and UBSan" OFF)
if(ORVANTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation makes GCC report these inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()

option(ORVANTA_FUZZ "Build the libFuzzer programs; needs clang" OFF)
if(ORVANTA_FUZZ)
  # Tracing comparisons slows the engine badly; the dictionary supplies the words instead.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A library of which we use only the headers (engine/SharedLibrary.h) is not loaded at the start.
add_link_options(-Wl,--as-needed)

find_package(PkgConfig REQUIRED)
