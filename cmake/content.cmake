# Bakes content/ into the build's content folder, next to the executables: tunes and effect recipes become Ogg
# files, text files are copied. One command a file, so the bake is parallel and only what changed is redone.
# Debian's own interpreter: the picture bake needs its python3-pil and python3-numpy.
find_program(SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(Python3_EXECUTABLE ${SYSTEM_PYTHON})

set(GLINTBAY_CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(GLINTBAY_CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/content)
set(bake_audio ${PROJECT_SOURCE_DIR}/tools/bake/audio.py)
set(content_outputs)

function(bake_each pattern kind extension)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${GLINTBAY_CONTENT_SOURCE}/${pattern})
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${GLINTBAY_CONTENT_SOURCE} ${source})
    string(REGEX REPLACE "\\.[^.]+$" ".${extension}" relative ${relative})
    set(output ${GLINTBAY_CONTENT_OUTPUT}/${relative})
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${Python3_EXECUTABLE} ${bake_audio} ${kind} ${source} ${output}
      DEPENDS ${source} ${bake_audio}
      COMMENT "Baking ${relative}"
      VERBATIM)
    list(APPEND content_outputs ${output})
  endforeach()
  set(content_outputs ${content_outputs} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${GLINTBAY_CONTENT_OUTPUT}/music ${GLINTBAY_CONTENT_OUTPUT}/sounds)
bake_each("music/*.abc" music ogg)
bake_each("music/*.json" sound ogg)
bake_each("sounds/*.json" sound ogg)
bake_each("sounds/*.abc" jingle ogg)

# Pictures: each folder of SVG files is one atlas (a PNG to look at, the texels that the game reads and their
# description), rebaked when one of its files, a shared-defs file above it or a palette changes.
set(bake_atlas ${PROJECT_SOURCE_DIR}/tools/bake/atlas.py)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${GLINTBAY_CONTENT_SOURCE}/art/*.svg)
file(GLOB palettes CONFIGURE_DEPENDS ${GLINTBAY_CONTENT_SOURCE}/palettes/*.json)
set(atlases)
foreach(source ${art_sources})
  get_filename_component(name ${source} NAME)
  if(NOT name MATCHES "^_")
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH atlas ${GLINTBAY_CONTENT_SOURCE}/art ${folder})
    list(APPEND atlases ${atlas})
  endif()
endforeach()
list(REMOVE_DUPLICATES atlases)
foreach(atlas ${atlases})
  file(GLOB own CONFIGURE_DEPENDS ${GLINTBAY_CONTENT_SOURCE}/art/${atlas}/*.svg)
  set(shared)
  set(folder ${GLINTBAY_CONTENT_SOURCE}/art)
  string(REPLACE "/" ";" steps "./${atlas}")
  foreach(step ${steps})
    set(folder ${folder}/${step})
    file(GLOB defs CONFIGURE_DEPENDS ${folder}/_*.svg)
    list(APPEND shared ${defs})
  endforeach()
  # Pictures drawn with another folder's shared drawings (data-defs) depend on that folder's shared files too.
  foreach(svg ${own})
    file(STRINGS ${svg} borrowed REGEX "data-defs=\"[^\"]+\"")
    if(borrowed)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg})
      string(REGEX MATCHALL "data-defs=\"[^\"]+\"" borrowed "${borrowed}")
      foreach(entry ${borrowed})
        string(REGEX REPLACE "data-defs=\"([^\"]+)\"" "\\1" other ${entry})
        set(folder ${GLINTBAY_CONTENT_SOURCE}/art)
        string(REPLACE "/" ";" steps "./${other}")
        foreach(step ${steps})
          set(folder ${folder}/${step})
          file(GLOB defs CONFIGURE_DEPENDS ${folder}/_*.svg)
          list(APPEND shared ${defs})
        endforeach()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES shared)
  set(output ${GLINTBAY_CONTENT_OUTPUT}/atlases/${atlas})
  # The folder's file list, rewritten only when it changes, so that a deleted or renamed picture rebakes too.
  set(listing ${PROJECT_BINARY_DIR}/content-lists/${atlas}.txt)
  string(REPLACE ";" "\n" listed "${own}")
  file(CONFIGURE OUTPUT ${listing} CONTENT "${listed}\n" @ONLY)
  add_custom_command(
    OUTPUT ${output}.png ${output}.texels ${output}.json
    COMMAND ${Python3_EXECUTABLE} ${bake_atlas} ${GLINTBAY_CONTENT_SOURCE}/art ${atlas} ${GLINTBAY_CONTENT_OUTPUT}/atlases
    DEPENDS ${own} ${shared} ${palettes} ${bake_atlas} ${listing}
    COMMENT "Baking the atlas ${atlas}"
    VERBATIM)
  list(APPEND content_outputs ${output}.png ${output}.texels ${output}.json)
endforeach()

# Everything else but the art sources is read as it is.
file(GLOB_RECURSE plain_sources CONFIGURE_DEPENDS ${GLINTBAY_CONTENT_SOURCE}/*)
list(FILTER plain_sources EXCLUDE REGEX "/content/(art|music|sounds)/")
foreach(source ${plain_sources})
  file(RELATIVE_PATH relative ${GLINTBAY_CONTENT_SOURCE} ${source})
  set(output ${GLINTBAY_CONTENT_OUTPUT}/${relative})
  add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source} VERBATIM)
  list(APPEND content_outputs ${output})
endforeach()

add_custom_target(content ALL DEPENDS ${content_outputs})
