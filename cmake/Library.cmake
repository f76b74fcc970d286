# orvanta_library(NAME [USES folder...] [PACKAGES pkg-config-module...] [LINKS library...])
#
# Makes a library of the sources in the current folder. Its headers are included as "NAME/File.h", and only by
# the folders that name it under USES: each library's include path holds a link to its own folder and nothing
# else, so an include against the layering does not compile. PACKAGES and LINKS stay private.
function(orvanta_library name)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES;LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})

  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
  if(arg_PACKAGES)
    pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
    target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
  endif()
endfunction()
