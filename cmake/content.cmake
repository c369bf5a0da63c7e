# Bakes content/ into the build's content folder, next to the executables: tunes and effect recipes become Ogg
# files, text files are copied. One command a file, so the bake is parallel and only what changed is redone.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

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
bake_each("sounds/*.json" sound ogg)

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
