# orvanta_library(NAME [AS include/path] [USES library...] [PACKAGES pkg-config-module...] [LINKS library...])
#
# Makes a library of the sources in the current folder and the folders below it that are no library of their
# own. Its headers are included as "NAME/File.h", or "AS/File.h", and only by the libraries that name it under
# USES: each library's include path holds a link to its own folder and nothing else, so an include against the
# layering does not compile. PACKAGES and LINKS stay private.
function(orvanta_library name)
  cmake_parse_arguments(arg "" "AS" "USES;PACKAGES;LINKS" ${ARGN})
  if(NOT arg_AS)
    set(arg_AS ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB_RECURSE own_libraries CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(library IN LISTS own_libraries)
    cmake_path(GET library PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${name} STATIC ${sources})

  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET arg_AS PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_root}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${arg_AS} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})

  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
  if(arg_PACKAGES)
    pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
    target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
  endif()
endfunction()
