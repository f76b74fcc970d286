# Lays out the bundled root beside the program. An SVG becomes NAME.png at its own size and NAME@2x.png for
# large windows, a sound recipe becomes NAME.mmf, and every other file is copied.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PYTHON python3 REQUIRED)

set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_output ${PROJECT_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE ${asset_source} ${asset_source}/*)

set(built_assets)
foreach(asset IN LISTS asset_files)
  set(from ${asset_source}/${asset})
  set(to ${asset_output}/${asset})
  cmake_path(GET to PARENT_PATH folder)
  cmake_path(REMOVE_EXTENSION to LAST_ONLY OUTPUT_VARIABLE stem)
  file(MAKE_DIRECTORY ${folder})

  if(asset MATCHES "\\.svg$")
    set(to ${stem}.png ${stem}@2x.png)
    add_custom_command(OUTPUT ${to} DEPENDS ${from} COMMENT "Drawing ${asset}" VERBATIM
      COMMAND ${RSVG_CONVERT} --output ${stem}.png ${from}
      COMMAND ${RSVG_CONVERT} --zoom 2 --output ${stem}@2x.png ${from})
  elseif(asset MATCHES "\\.sound$")
    set(to ${stem}.mmf)
    set(synthesiser ${PROJECT_SOURCE_DIR}/tools/make_sound.py)
    add_custom_command(OUTPUT ${to} DEPENDS ${from} ${synthesiser} COMMENT "Synthesising ${asset}" VERBATIM
      COMMAND ${PYTHON} ${synthesiser} ${from} ${to})
  else()
    add_custom_command(OUTPUT ${to} DEPENDS ${from} COMMENT "Copying ${asset}" VERBATIM
      COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to})
  endif()
  list(APPEND built_assets ${to})
endforeach()

add_custom_target(assets ALL DEPENDS ${built_assets})
