# Compiling BASIC programs to .hex files from a firmware project's CMakeLists.txt:
#
#     include(/usr/local/share/kestrel/cmake/Kestrel.cmake)   # or where it was installed
#     kestrel_add_program(blink SOURCE blink.bas)
#
# builds blink.hex (with blink.asm, .lst and .cod beside it) in the build folder as part
# of the default target. Files the program includes with #INCLUDE "..." are found
# relative to the source; list them in DEPENDS so that changes rebuild the program.
# KESTREL and GPASM may be set to the programs to use.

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
  get_filename_component(source_dir "${source}" DIRECTORY)
  get_filename_component(source_name "${source}" NAME)
  get_filename_component(source_stem "${source}" NAME_WE)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${name}.asm")
  set(hex "${CMAKE_CURRENT_BINARY_DIR}/${name}.hex")
  add_custom_command(
    OUTPUT "${asm}"
    # kestrel reads switches anywhere in its command line ("-L" in a folder name would
    # ask for the licence), so it is given only the file name, in the source's folder.
    COMMAND "${KESTREL}" /NC "${source_name}"
    COMMAND "${CMAKE_COMMAND}" -E rename "${source_dir}/${source_stem}.asm" "${asm}"
    DEPENDS "${source}" ${ARG_DEPENDS}
    WORKING_DIRECTORY "${source_dir}"
    COMMENT "Compiling ${ARG_SOURCE} with kestrel"
    VERBATIM)
  add_custom_command(
    OUTPUT "${hex}"
    COMMAND "${GPASM}" -o "${hex}" "${asm}"
    DEPENDS "${asm}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    COMMENT "Assembling ${name}.asm with gpasm"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS "${hex}")
endfunction()
