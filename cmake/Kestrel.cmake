# Compiling BASIC programs to .hex files from a firmware project's CMakeLists.txt:
#
#     include(/usr/local/share/kestrel/cmake/Kestrel.cmake)   # or where it was installed
#     kestrel_add_program(blink SOURCE blink.bas)
#
# builds blink.hex (with blink.asm, .lst and .cod beside it) in the build folder as part
# of the default target. Files the program includes with #INCLUDE "..." are found
# relative to the source; list them in DEPENDS so that changes rebuild the program.
# KESTREL and GPASM may be set to the programs to use; by default KESTREL is the
# kestrel installed with this file (in bin/ of the same prefix), else one on PATH.
# gpasm's messages are reported at the BASIC lines they come from.

get_filename_component(_kestrel_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
find_program(KESTREL kestrel HINTS "${_kestrel_prefix}/bin" NO_DEFAULT_PATH)
find_program(KESTREL kestrel)
find_program(GPASM gpasm)

function(kestrel_add_program name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPENDS" ${ARGN})
  if(NOT ARG_SOURCE)
    message(FATAL_ERROR "kestrel_add_program(${name}) needs SOURCE")
  endif()
  if(NOT KESTREL OR NOT GPASM)
    message(FATAL_ERROR "kestrel_add_program needs kestrel and gpasm (found: '${KESTREL}', '${GPASM}')")
  endif()
  get_filename_component(source "${ARG_SOURCE}" ABSOLUTE)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${name}.asm")
  set(hex "${CMAKE_CURRENT_BINARY_DIR}/${name}.hex")
  # One step writes both: kestrel compiles and has gpasm assemble (--hex). ERRORS.TXT
  # goes to the build folder.
  add_custom_command(
    OUTPUT "${asm}" "${hex}"
    COMMAND "${CMAKE_COMMAND}" -E env "KESTREL_GPASM=${GPASM}" "${KESTREL}" --hex -o "${asm}" "${source}"
    DEPENDS "${source}" ${ARG_DEPENDS}
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    COMMENT "Compiling ${ARG_SOURCE} with kestrel and gpasm"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS "${hex}")
endfunction()
