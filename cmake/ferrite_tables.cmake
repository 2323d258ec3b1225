# Makes the Fair-Rite ferrite tables (model/ferrite_data.h) from the three
# ferrite files of data/materials, at build time, for the desktop and the web
# build alike (a CMake script needs no compiler of the host):
#   cmake -DMATERIALS=.../ferrite_materials.csv
#         -DPERMEABILITY=.../ferrite_complex_permeability.csv
#         -DTOROIDS=.../ferrite_toroids.csv -DOUT=.../ferrite_tables.cpp -P ferrite_tables.cmake
#
# Numbers are copied as the files spell them, so the tables hold the data's
# own figures; a figure that is not a number stops the build naming the file,
# the row and the column. The files are also checked for what the model
# relies on: each material's points together and in ascending frequency, and
# every toroid's mix a material of the data.

cmake_minimum_required(VERSION 3.25)

foreach(input MATERIALS PERMEABILITY TOROIDS OUT)
  if(NOT ${input})
    message(FATAL_ERROR "ferrite_tables.cmake needs -DMATERIALS=, -DPERMEABILITY=, -DTOROIDS= (csv files) and -DOUT= (cpp file)")
  endif()
endforeach()

# ---- Reading CSV ----
# CMake's lists split at semicolons and keep square brackets together, so
# those three characters stand in as place-holders until the C++ text is
# written. A file's lines become a list; a line's fields become variables
# <prefix>_0, <prefix>_1, … (quoted fields may hold commas and "").
set(semicolon_mark "<<semicolon>>")
set(open_mark "<<open>>")
set(close_mark "<<close>>")

function(read_lines file out)
  file(READ ${file} content)
  string(REPLACE ";" "${semicolon_mark}" content "${content}")
  string(REPLACE "[" "${open_mark}" content "${content}")
  string(REPLACE "]" "${close_mark}" content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  list(FILTER lines EXCLUDE REGEX "^$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(split_fields line prefix where)
  set(rest "${line}")
  set(count 0)
  while(TRUE)
    if(rest MATCHES "^\"((\"\"|[^\"])*)\"")
      string(LENGTH "${CMAKE_MATCH_0}" taken)
      string(REPLACE "\"\"" "\"" value "${CMAKE_MATCH_1}")
    else()
      string(FIND "${rest}" "," taken)
      string(SUBSTRING "${rest}" 0 ${taken} value)
      if(taken LESS 0)
        string(LENGTH "${rest}" taken)
      endif()
    endif()
    set(${prefix}_${count} "${value}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
    string(SUBSTRING "${rest}" ${taken} -1 rest)
    if(rest STREQUAL "")
      break()
    endif()
    if(NOT rest MATCHES "^,")
      message(FATAL_ERROR "${where}: a quote out of place in field ${count}")
    endif()
    string(SUBSTRING "${rest}" 1 -1 rest)
    if(rest STREQUAL "")
      set(${prefix}_${count} "" PARENT_SCOPE)
      math(EXPR count "${count} + 1")
      break()
    endif()
  endwhile()
  set(${prefix}_count ${count} PARENT_SCOPE)
endfunction()

# The header's columns by name (column_<name> is the index), so that a
# column added to a file moves nothing; a wanted column missing stops.
function(find_columns file header)
  split_fields("${header}" head "${file}: header")
  math(EXPR last "${head_count} - 1")
  foreach(name ${ARGN})
    set(found -1)
    foreach(k RANGE ${last})
      if(head_${k} STREQUAL name)
        set(found ${k})
      endif()
    endforeach()
    if(found LESS 0)
      message(FATAL_ERROR "${file}: no column ${name}")
    endif()
    set(column_${name} ${found} PARENT_SCOPE)
  endforeach()
endfunction()

# The field of the current row (variables row_<k>) in the named column.
macro(take name out)
  set(${out} "${row_${column_${name}}}")
endmacro()

# ---- Checking and writing values ----
set(number_pattern "^[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][-+]?[0-9]+)?$")

function(require_number value where column)
  if(NOT value MATCHES "${number_pattern}")
    message(FATAL_ERROR "${where}: ${column} '${value}' is not a number")
  endif()
endfunction()

# A figure that may be missing: std::nullopt for an empty field, else the
# number as the file spells it.
function(optional_number value where column out)
  if(value STREQUAL "")
    set(${out} "std::nullopt" PARENT_SCOPE)
  else()
    require_number("${value}" "${where}" ${column})
    set(${out} "${value}" PARENT_SCOPE)
  endif()
endfunction()

# A text as a C++ string literal, the place-holders back to what they were.
function(quote text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "${semicolon_mark}" ";" text "${text}")
  string(REPLACE "${open_mark}" "[" text "${text}")
  string(REPLACE "${close_mark}" "]" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# A frequency in Hz as a range end is named: "10 kHz", "1.68 GHz".
function(name_frequency hz where out)
  if(NOT hz MATCHES "^0*([0-9]+)(\\.([0-9]*))?$")
    message(FATAL_ERROR "${where}: frequency_hz '${hz}' is not a plain decimal number of hertz")
  endif()
  set(whole "${CMAKE_MATCH_1}")
  set(fraction "${CMAKE_MATCH_3}")
  string(LENGTH "${whole}" digits)
  if(digits GREATER 9)
    set(shift 9)
    set(unit GHz)
  elseif(digits GREATER 6)
    set(shift 6)
    set(unit MHz)
  elseif(digits GREATER 3)
    set(shift 3)
    set(unit kHz)
  else()
    set(shift 0)
    set(unit Hz)
  endif()
  math(EXPR split "${digits} - ${shift}")
  string(SUBSTRING "${whole}" 0 ${split} leading)
  string(SUBSTRING "${whole}" ${split} -1 decimals)
  string(APPEND decimals "${fraction}")
  string(REGEX REPLACE "0+$" "" decimals "${decimals}")
  if(decimals STREQUAL "")
    set(${out} "${leading} ${unit}" PARENT_SCOPE)
  else()
    set(${out} "${leading}.${decimals} ${unit}" PARENT_SCOPE)
  endif()
endfunction()

# ---- The complex permeability: one table, each material's points together ----
read_lines(${PERMEABILITY} lines)
list(POP_FRONT lines header)
find_columns(${PERMEABILITY} "${header}" material frequency_hz mu_real mu_imag)
set(point_rows "")
set(point_count 0)
set(point_materials "")
set(current "")
set(line_number 1)
foreach(line ${lines})
  math(EXPR line_number "${line_number} + 1")
  set(where "${PERMEABILITY}: line ${line_number}")
  split_fields("${line}" row "${where}")
  take(material material)
  take(frequency_hz hz)
  take(mu_real real)
  take(mu_imag imaginary)
  foreach(column frequency_hz mu_real mu_imag)
    take(${column} value)
    require_number("${value}" "${where}" ${column})
  endforeach()
  if(NOT hz GREATER 0)
    message(FATAL_ERROR "${where}: frequency_hz ${hz} is not above 0")
  endif()
  if(NOT material STREQUAL current)
    if(material IN_LIST point_materials)
      message(FATAL_ERROR "${where}: the points of ${material} are not all together")
    endif()
    list(APPEND point_materials ${material})
    set(first_${material} ${point_count})
    set(count_${material} 0)
    set(lowest_${material} ${hz})
    set(current ${material})
  elseif(NOT hz GREATER previous_hz)
    message(FATAL_ERROR "${where}: ${material} at ${hz} Hz does not follow ${previous_hz} Hz upwards")
  endif()
  set(previous_hz ${hz})
  set(highest_${material} ${hz})
  math(EXPR count_${material} "${count_${material}} + 1")
  math(EXPR point_count "${point_count} + 1")
  string(APPEND point_rows "    {${hz}, ${real}, ${imaginary}},\n")
endforeach()

# ---- The materials ----
read_lines(${MATERIALS} lines)
list(POP_FRONT lines header)
find_columns(${MATERIALS} "${header}" material composition mu_initial_mas mu_initial_25C_table
  bsat_25C_T bsat_25C_field_A_per_m bsat_100C_T bsat_100C_field_A_per_m curie_temperature_C
  resistivity_ohm_m density_kg_per_m3 values_at_0512b02_if_different source notes)
set(material_rows "")
set(material_count 0)
set(material_names "")
set(line_number 1)
foreach(line ${lines})
  math(EXPR line_number "${line_number} + 1")
  split_fields("${line}" row "${MATERIALS}: line ${line_number}")
  take(material material)
  set(where "${MATERIALS}: material ${material}")
  if(NOT material MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${MATERIALS}: line ${line_number}: material '${material}' is not a Fair-Rite material number")
  endif()
  list(APPEND material_names ${material})
  take(composition composition)
  if(composition STREQUAL "MnZn")
    set(composition_value FerriteComposition::manganeseZinc)
  elseif(composition STREQUAL "NiZn")
    set(composition_value FerriteComposition::nickelZinc)
  else()
    message(FATAL_ERROR "${where}: composition '${composition}' is neither MnZn nor NiZn")
  endif()
  # µi: MAS's one value, or the 25 °C entry of its temperature table where
  # the file says MAS gives a table instead.
  take(mu_initial_mas mas_mu)
  take(mu_initial_25C_table table_mu)
  if(mas_mu STREQUAL "(temperature table)")
    require_number("${table_mu}" "${where}" mu_initial_25C_table)
    set(mu "${table_mu}")
    set(mu_from "the 25 °C entry of MAS's 10 kHz temperature table")
  else()
    require_number("${mas_mu}" "${where}" mu_initial_mas)
    set(mu "${mas_mu}")
    set(mu_from "MAS's initial permeability")
  endif()
  quote("${mu_from}" mu_from)
  set(numbers "")
  foreach(column bsat_25C_T bsat_25C_field_A_per_m bsat_100C_T bsat_100C_field_A_per_m curie_temperature_C
                 resistivity_ohm_m density_kg_per_m3)
    take(${column} value)
    require_number("${value}" "${where}" ${column})
    string(APPEND numbers "${value}, ")
  endforeach()
  string(STRIP "${numbers}" numbers)
  set(texts "")
  foreach(column values_at_0512b02_if_different source notes)
    take(${column} value)
    quote("${value}" value)
    string(APPEND texts "${value}, ")
  endforeach()
  string(STRIP "${texts}" texts)
  if(NOT material IN_LIST point_materials)
    message(FATAL_ERROR "${where}: no complex permeability in ${PERMEABILITY}")
  endif()
  if(count_${material} LESS 2)
    message(FATAL_ERROR "${where}: one complex-permeability point is no curve")
  endif()
  name_frequency(${lowest_${material}} "${PERMEABILITY}: ${material}" lowest)
  name_frequency(${highest_${material}} "${PERMEABILITY}: ${material}" highest)
  # The three refusal texts name the material (model/ferrite_data.h).
  string(APPEND material_rows
    "    {\"${material}\", ${composition_value}, ${mu}, ${mu_from},\n"
    "     ${numbers}\n"
    "     ${texts}\n"
    "     {kPoints.data() + ${first_${material}}, ${count_${material}}},\n"
    "     \"${material} has data from ${lowest} to ${highest}\",\n"
    "     \"above ${material}'s resonance: the winding is no longer an inductor\",\n"
    "     \"no published loss data under drive for ferrite ${material}\"},\n")
  math(EXPR material_count "${material_count} + 1")
endforeach()
foreach(material ${point_materials})
  if(NOT material IN_LIST material_names)
    message(FATAL_ERROR "${PERMEABILITY}: material ${material} is not in ${MATERIALS}")
  endif()
endforeach()

# ---- The toroids ----
read_lines(${TOROIDS} lines)
list(POP_FRONT lines header)
set(toroid_numbers od_mm id_mm height_mm al_nH al_tolerance_pct ae_mm2 le_mm ve_mm3)
find_columns(${TOROIDS} "${header}" ft_size mix fair_rite_part part_mapping_source dims_source al_source
  eff_params_source notes ${toroid_numbers})
set(toroid_rows "")
set(toroid_count 0)
set(line_number 1)
foreach(line ${lines})
  math(EXPR line_number "${line_number} + 1")
  split_fields("${line}" row "${TOROIDS}: line ${line_number}")
  take(ft_size size)
  take(mix mix)
  set(where "${TOROIDS}: ${size} ${mix}")
  if(NOT size MATCHES "^FT-([0-9]+[A-Z]?)$")
    message(FATAL_ERROR "${TOROIDS}: line ${line_number}: size '${size}' is not named FT-<number>")
  endif()
  set(label "FT${CMAKE_MATCH_1}-${mix}")
  if(NOT mix IN_LIST material_names)
    message(FATAL_ERROR "${where}: mix ${mix} is not a material of ${MATERIALS}")
  endif()
  foreach(column ${toroid_numbers})
    take(${column} value)
    optional_number("${value}" "${where}" ${column} number_${column})
  endforeach()
  foreach(column fair_rite_part part_mapping_source dims_source al_source eff_params_source notes)
    take(${column} value)
    quote("${value}" text_${column})
  endforeach()
  string(APPEND toroid_rows
    "    {\"${size}\", \"${label}\", \"${mix}\", ${text_fair_rite_part}, ${text_part_mapping_source},\n"
    "     ${number_od_mm}, ${number_id_mm}, ${number_height_mm}, ${text_dims_source},\n"
    "     ${number_al_nH}, ${number_al_tolerance_pct}, ${text_al_source},\n"
    "     ${number_ae_mm2}, ${number_le_mm}, ${number_ve_mm3}, ${text_eff_params_source},\n"
    "     ${text_notes}},\n")
  math(EXPR toroid_count "${toroid_count} + 1")
endforeach()

set(text
"// Made at build time by cmake/ferrite_tables.cmake from data/materials/
// ferrite_materials.csv, ferrite_complex_permeability.csv and
// ferrite_toroids.csv; edit those files, not this one.
#include <array>
#include <optional>

#include \"model/ferrite_data.h\"

namespace kestravo {

namespace {

constexpr std::array<ComplexPermeabilityPoint, ${point_count}> kPoints = {{
${point_rows}}};

constexpr std::array<FerriteMaterialRow, ${material_count}> kMaterials = {{
${material_rows}}};

constexpr std::array<FerriteToroidRow, ${toroid_count}> kToroids = {{
${toroid_rows}}};

}  // namespace

std::span<const FerriteMaterialRow> ferriteMaterialRows() { return kMaterials; }
std::span<const ComplexPermeabilityPoint> complexPermeabilityPoints() { return kPoints; }
std::span<const FerriteToroidRow> ferriteToroidRows() { return kToroids; }

}  // namespace kestravo
")
# Written only when it changes, so an unchanged table rebuilds nothing.
if(EXISTS ${OUT})
  file(READ ${OUT} previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
