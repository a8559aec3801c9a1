# One Windows check: runs choinka.exe (under EMULATOR, when cross-built) on
# the bytes of case CASE and compares its output byte for byte. Standard
# output is in text mode there, so line ends leave as CR LF, and the command
# processor's own PAUSE prompt follows what the program wrote.
#
#   cmake -DPROGRAM=choinka.exe [-DEMULATOR=wine64] -DCASE=odd -DWORK=dir -P windows.cmake

set(message "Liczba nie jest nie parzysta")
if(CASE STREQUAL "odd")
  set(input "5\n")
  set(expected "\\\\\\//\r\n\\/\\\\/\r\n//\\\\\\\r\n/\\//\\\r\n///\\\\\r\n")
elseif(CASE STREQUAL "one")
  set(input "-1\n")
  set(expected "\\\r\n")
elseif(CASE STREQUAL "even")
  set(input "4\n")
  set(expected "${message}")
elseif(CASE STREQUAL "negative")
  set(input "-3\n")
  set(expected "")
elseif(CASE STREQUAL "failed")
  set(input "x\n")
  set(expected "${message}")
elseif(CASE STREQUAL "overflow")
  set(input "2147483648\n")
  set(expected "${message}")
else()
  message(FATAL_ERROR "no such case: ${CASE}")
endif()

file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/input" "${input}")
file(WRITE "${WORK}/expected" "${expected}")
file(WRITE "${WORK}/prompt" "Press any key to continue")

execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}"
  INPUT_FILE "${WORK}/input"
  OUTPUT_FILE "${WORK}/output"
  RESULT_VARIABLE status)

file(READ "${WORK}/output" got HEX)
file(READ "${WORK}/expected" want HEX)
file(READ "${WORK}/prompt" prompt HEX)
string(LENGTH "${want}" want_length)
string(SUBSTRING "${got}" 0 ${want_length} head)
string(SUBSTRING "${got}" ${want_length} -1 rest)
string(FIND "${rest}" "${prompt}" prompt_at)

if(NOT head STREQUAL want)
  message(FATAL_ERROR "${CASE}: output starts with\n  ${head}\nnot\n  ${want}\n(hex; whole output: ${got})")
endif()
if(NOT prompt_at EQUAL 0)
  message(FATAL_ERROR "${CASE}: no PAUSE prompt right after the output; after it came (hex) ${rest}")
endif()
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${CASE}: exit status ${status}, not 0")
endif()
