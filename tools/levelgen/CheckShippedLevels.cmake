# cmake -DLEVELGEN=... -DLEVELS=assets/Level -DWORK=DIR -P CheckShippedLevels.cmake
#
# The shipped levels are the generator's output with its default seed: the whole set comes out
# byte for byte, and so does one level regenerated alone (--level), which writes that file only.
foreach(var LEVELGEN LEVELS WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

function(run_levelgen out)
  execute_process(COMMAND "${LEVELGEN}" "${out}" ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "levelgen ${ARGN} failed (${rc})")
  endif()
endfunction()

function(expect_shipped dir name)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${dir}/${name}" "${LEVELS}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} is not what levelgen makes of it (regenerate the set, see tools/levelgen/README.md)")
  endif()
endfunction()

run_levelgen("${WORK}/all")
file(GLOB shipped RELATIVE "${LEVELS}" "${LEVELS}/Level*.json")
file(GLOB made RELATIVE "${WORK}/all" "${WORK}/all/Level*.json")
list(LENGTH shipped shippedCount)
list(LENGTH made madeCount)
if(NOT shippedCount EQUAL madeCount)
  message(FATAL_ERROR "levelgen made ${madeCount} levels, ${shippedCount} are shipped")
endif()
foreach(name ${shipped})
  expect_shipped("${WORK}/all" "${name}")
endforeach()

# A level with a chosen variant and one without, alone.
foreach(level 57 58)
  run_levelgen("${WORK}/one${level}" --level ${level})
  file(GLOB alone RELATIVE "${WORK}/one${level}" "${WORK}/one${level}/*")
  if(NOT alone STREQUAL "Level${level}.json")
    message(FATAL_ERROR "levelgen --level ${level} wrote: ${alone}")
  endif()
  expect_shipped("${WORK}/one${level}" "Level${level}.json")
endforeach()
file(REMOVE_RECURSE "${WORK}")
