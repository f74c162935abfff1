# Turns resources/catalogue.tsv and resources/views.tsv into C++ arrays (CatalogueTableData.cpp).
# Run as: cmake -DCATALOGUE=<tsv> -DVIEWS=<tsv> -DOUT=<cpp> -P embed_tables.cmake
# The build fails here, with the row named, when a table breaks a rule the program relies on.
cmake_minimum_required(VERSION 3.22)

# Reads a tab-separated table into <prefix>_rows (count) and <prefix>_<n>_<column> variables.
# Fields are taken literally: list separators and brackets are masked while the lines are split.
function(read_table file prefix)
  file(READ "${file}" _text)
  string(REPLACE "\r" "" _text "${_text}")
  string(REPLACE ";" "<semicolon>" _text "${_text}")
  string(REPLACE "[" "<lbracket>" _text "${_text}")
  string(REPLACE "]" "<rbracket>" _text "${_text}")
  string(REPLACE "\n" ";" _lines "${_text}")
  list(POP_FRONT _lines _header)
  string(REPLACE "\t" ";" _columns "${_header}")
  set(_n 0)
  foreach(_line IN LISTS _lines)
    if(_line STREQUAL "")
      continue()
    endif()
    math(EXPR _n "${_n} + 1")
    string(REPLACE "\t" ";" _fields "${_line}")
    set(_i 0)
    foreach(_column IN LISTS _columns)
      list(LENGTH _fields _count)
      if(_i LESS _count)
        list(GET _fields ${_i} _value)
      else()
        set(_value "")
      endif()
      string(REPLACE "<semicolon>" ";" _value "${_value}")
      string(REPLACE "<lbracket>" "[" _value "${_value}")
      string(REPLACE "<rbracket>" "]" _value "${_value}")
      set(${prefix}_${_n}_${_column} "${_value}" PARENT_SCOPE)
      math(EXPR _i "${_i} + 1")
    endforeach()
  endforeach()
  set(${prefix}_rows ${_n} PARENT_SCOPE)
endfunction()

function(cxx_string value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# Sets `out` to the C++ name a table's word stands for, from the `word=name` pairs that follow,
# or to `otherwise` for a word none of them names.
function(cxx_name_of word out otherwise)
  set(${out} "${otherwise}" PARENT_SCOPE)
  foreach(_pair IN LISTS ARGN)
    if(_pair MATCHES "^([^=]*)=(.*)$" AND CMAKE_MATCH_1 STREQUAL word)
      set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

read_table("${CATALOGUE}" cat)
read_table("${VIEWS}" view)

set(_body "")
foreach(_r RANGE 1 ${cat_rows})
  set(_file "${cat_${_r}_file}")
  if(NOT _file MATCHES "\\.png$")
    message(FATAL_ERROR "catalogue.tsv row ${_r}: \"${_file}\" is not a .png file")
  endif()
  # The accessor: "pic_" + the name without ".png", every character but a letter, digit or "_" as "_".
  string(REGEX REPLACE "\\.png$" "" _stem "${_file}")
  string(REGEX REPLACE "[^A-Za-z0-9_]" "_" _stem "${_stem}")
  set(_accessor "pic_${_stem}")
  if(NOT cat_${_r}_accessor STREQUAL "" AND NOT cat_${_r}_accessor STREQUAL _accessor)
    message(FATAL_ERROR "catalogue.tsv row ${_r}: accessor ${cat_${_r}_accessor} should be ${_accessor}")
  endif()
  cxx_name_of("${cat_${_r}_kind}" _kind "" transparent=PictureKind::Transparent opaque=PictureKind::Opaque)
  if(_kind STREQUAL "")
    message(FATAL_ERROR "catalogue.tsv row ${_r}: unknown kind \"${cat_${_r}_kind}\"")
  endif()
  cxx_name_of("${cat_${_r}_role}" _role PictureRole::Item interface=PictureRole::Interface
              interface+item-front=PictureRole::InterfaceAndItem marker=PictureRole::Marker)
  cxx_string("${_file}" _f)
  string(APPEND _body "    {${_f}, \"${_accessor}\", ${_kind}, ${_role}},\n")
endforeach()

set(_views_a "")
set(_views_b "")
set(_count_a 0)
set(_count_b 0)
foreach(_r RANGE 1 ${view_rows})
  set(_thread "${view_${_r}_thread}")
  if(_thread STREQUAL "A")
    math(EXPR _count_a "${_count_a} + 1")
    set(_expected ${_count_a})
  elseif(_thread STREQUAL "B")
    math(EXPR _count_b "${_count_b} + 1")
    set(_expected ${_count_b})
  else()
    message(FATAL_ERROR "views.tsv row ${_r}: unknown thread \"${_thread}\"")
  endif()
  if(NOT view_${_r}_order EQUAL _expected)
    message(FATAL_ERROR "views.tsv row ${_r}: order ${view_${_r}_order} where ${_expected} was expected")
  endif()
  cxx_string("${view_${_r}_key}" _k)
  cxx_string("${view_${_r}_file}" _f)
  string(APPEND _views_${_thread} "    {${_k}, ${_f}},\n")
endforeach()

file(WRITE "${OUT}.tmp"
"// Generated from resources/catalogue.tsv and resources/views.tsv by src/catalogue/embed_tables.cmake; do not edit.
#include \"catalogue/CatalogueTable.h\"

namespace {
const CatalogueRow kCatalogue[] = {
${_body}};
const ViewRow kViewsA[] = {
${_views_A}};
const ViewRow kViewsB[] = {
${_views_B}};
} // namespace

std::span<const CatalogueRow> catalogueRows() { return kCatalogue; }

std::span<const ViewRow> viewRows(ViewThread thread) {
    return thread == ViewThread::A ? std::span<const ViewRow>(kViewsA) : std::span<const ViewRow>(kViewsB);
}
")
# Only touch the output when it changes, so an edit of an unused column rebuilds nothing.
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
