# Runs the program once with a transcript's input from a file and compares
# its standard output, standard error and exit status with the transcript's,
# byte for byte. Portable: CMake itself starts the program, on any platform
# and under any emulator.
#
#   cmake -DPROGRAM=<command> [-DARGS=<arguments>] -DCASE=<name> -DSTATUS=<n>
#         -DSTDOUT=<file> -DSTDERR=<file or -> -DCRLF=<ON|OFF> -DWORK=<dir>
#         -P transcript.cmake
#
# PROGRAM is the command that runs the program, its words apart by '|' (an
# emulator in front for a cross build), and ARGS its command line, also
# apart by '|'. With CRLF the program's standard
# output ends its lines with CR LF, the platform's text mode, and each line
# end of the transcript is expected so; nothing else may differ.
cmake_minimum_required(VERSION 3.25)
set(dir ${CMAKE_CURRENT_LIST_DIR}/transcripts)
string(REPLACE "|" ";" command "${PROGRAM}")
if(ARGS)
  string(REPLACE "|" ";" arguments "${ARGS}")
  list(APPEND command ${arguments})
endif()
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${command} INPUT_FILE ${dir}/${CASE}.in OUTPUT_FILE ${WORK}/stdout ERROR_FILE ${WORK}/stderr
                RESULT_VARIABLE status)

# Each text as hexadecimal, so that every byte counts, a CR or a NUL too.
function(bytes path out)
  file(READ ${path} hex HEX)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

bytes(${WORK}/stdout out)
bytes(${WORK}/stderr err)
bytes(${dir}/${STDOUT} expectedout)
if(STDERR STREQUAL "-")
  set(expectederr "")
else()
  bytes(${dir}/${STDERR} expectederr)
endif()
if(CRLF)
  # Byte by byte: a search in the hexadecimal text could match across two.
  string(REGEX REPLACE "(..)" "\\1;" pairs "${expectedout}")
  list(TRANSFORM pairs REPLACE "^0a$" "0d0a")
  list(JOIN pairs "" expectedout)
endif()

# Where two texts part, as a byte offset, with what follows there in each.
function(difference got expected out)
  string(LENGTH "${got}" n)
  string(LENGTH "${expected}" m)
  set(at 0)
  while(at LESS n AND at LESS m)
    string(SUBSTRING "${got}" ${at} 2 a)
    string(SUBSTRING "${expected}" ${at} 2 b)
    if(NOT a STREQUAL b)
      break()
    endif()
    math(EXPR at "${at} + 2")
  endwhile()
  string(SUBSTRING "${got}" ${at} 32 a)
  string(SUBSTRING "${expected}" ${at} 32 b)
  math(EXPR offset "${at} / 2")
  set(${out} "from byte ${offset}: got ${a}..., expected ${b}... (hexadecimal)" PARENT_SCOPE)
endfunction()

set(failed "")
if(NOT "${status}" STREQUAL "${STATUS}")
  string(APPEND failed "\n  exit status ${status}, expected ${STATUS}")
endif()
if(NOT "${out}" STREQUAL "${expectedout}")
  difference("${out}" "${expectedout}" where)
  string(APPEND failed "\n  standard output (${WORK}/stdout) is not ${STDOUT} ${where}")
endif()
if(NOT "${err}" STREQUAL "${expectederr}")
  difference("${err}" "${expectederr}" where)
  string(APPEND failed "\n  standard error (${WORK}/stderr) is not ${STDERR} ${where}")
endif()
if(failed)
  message(FATAL_ERROR "${CASE}:${failed}")
endif()
