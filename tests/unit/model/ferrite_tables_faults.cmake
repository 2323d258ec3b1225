# The ferrite table maker (cmake/ferrite_tables.cmake) stops on a figure that
# is not a number and on files the model cannot rely on, naming the place:
#   cmake -DROOT=<repository> -DWORK=<scratch folder> -P ferrite_tables_faults.cmake
# Each case copies the three data files, spoils one line of one of them, runs
# the maker and expects it to fail with the message given; the unspoilt
# files must make a table.

cmake_minimum_required(VERSION 3.25)

set(materials ferrite_materials.csv)
set(points ferrite_complex_permeability.csv)
set(toroids ferrite_toroids.csv)

# case: name, file, text replaced, replacement, what the message must hold
set(cases
  "bsat|${materials}|31,MnZn,1500,,0.35,|31,MnZn,1500,,0.3.5,|material 31: bsat_25C_T '0.3.5' is not a number"
  "mu_imag|${points}|43,1000000,851.3550816,48,|43,1000000,851.3550816,4x8,|line 57: mu_imag '4x8' is not a number"
  "al|${toroids}|(id 78260997969),350,20,|(id 78260997969),35O,20,|FT-37 43: al_nH '35O' is not a number"
  "empty frequency|${points}|61,1000000,|61,,|frequency_hz '' is not a number"
  "order|${points}|43,100000,809.4449846|43,1000,809.4449846|43 at 1000 Hz does not follow 10000 Hz upwards"
  "composition|${materials}|31,MnZn,|31,MnCu,|composition 'MnCu' is neither MnZn nor NiZn"
  "toroid mix|${toroids}|FT-23,43,|FT-23,44,|FT-23 44: mix 44 is not a material"
  "unknown material|${points}|\n67,1000000,38.16,|\n68,1000000,38.16,|material 68 is not in"
  "apart|${points}|\n43,100000,809.4449846|\n31,100000,809.4449846|the points of 31 are not all together"
)

function(make_table folder result_out error_out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMATERIALS=${folder}/${materials} -DPERMEABILITY=${folder}/${points}
            -DTOROIDS=${folder}/${toroids} -DOUT=${folder}/ferrite_tables.cpp -P ${ROOT}/cmake/ferrite_tables.cmake
    RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  set(${result_out} "${result}" PARENT_SCOPE)
  set(${error_out} "${error}" PARENT_SCOPE)
endfunction()

set(failures 0)
set(clean ${WORK}/clean)
file(MAKE_DIRECTORY ${clean})
foreach(name ${materials} ${points} ${toroids})
  configure_file(${ROOT}/data/materials/${name} ${clean}/${name} COPYONLY)
endforeach()
make_table(${clean} result error)
if(NOT result EQUAL 0)
  message(SEND_ERROR "the data files as they are make no table: ${error}")
  math(EXPR failures "${failures} + 1")
endif()

set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 title)
  list(GET parts 1 spoilt)
  list(GET parts 2 before)
  list(GET parts 3 after)
  list(GET parts 4 expected)
  math(EXPR index "${index} + 1")
  set(folder ${WORK}/case${index})
  file(MAKE_DIRECTORY ${folder})
  foreach(name ${materials} ${points} ${toroids})
    configure_file(${clean}/${name} ${folder}/${name} COPYONLY)
  endforeach()
  file(READ ${folder}/${spoilt} content)
  string(FIND "${content}" "${before}" at)
  if(at LESS 0)
    message(SEND_ERROR "${title}: '${before}' is not in ${spoilt}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  string(LENGTH "${before}" length)
  string(SUBSTRING "${content}" 0 ${at} head)
  math(EXPR rest_at "${at} + ${length}")
  string(SUBSTRING "${content}" ${rest_at} -1 tail)
  file(WRITE ${folder}/${spoilt} "${head}${after}${tail}")
  make_table(${folder} result error)
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  string(FIND "${error}" "${expected}" found)
  if(result EQUAL 0 OR found LESS 0)
    message(SEND_ERROR "${title}: expected the table maker to stop with \"${expected}\"; it said (status ${result}): ${error}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the ferrite table maker failed")
endif()
