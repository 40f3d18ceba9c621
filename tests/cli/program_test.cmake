# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built tubepi-sheet as a user would, through the build's emulator where there is one
# (qemu-aarch64, Wine), and checks its exit status, stderr, stdout and --output file:
# cmake -DPROGRAM=... -DCHECKER=... [-DEMULATOR=...] [-DXMLLINT=...] -DWORK=... -P program_test.cmake
# The texts checked are the same on every platform.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# run(NAME STATUS STDERR_START [ENV VAR=VALUE...] ARGS ...): runs the program, keeps its stdout in
# ${WORK}/NAME.out, and checks its exit status and the start of its stderr.
function(run name status stderr_start)
  cmake_parse_arguments(PARSE_ARGV 3 run "" "" "ENV;ARGS")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LANGUAGE= LC_ALL=C LC_MESSAGES= LANG= ${run_ENV} ${EMULATOR} ${PROGRAM} ${run_ARGS}
    OUTPUT_FILE "${WORK}/${name}.out"
    ERROR_VARIABLE stderr
    RESULT_VARIABLE actual)
  string(FIND "${stderr}" "${stderr_start}" at)
  if(NOT actual STREQUAL status OR NOT at EQUAL 0)
    message(SEND_ERROR "${name}: exit status ${actual} (wanted ${status}), stderr:\n${stderr}"
                       "wanted it to start with: ${stderr_start}")
  endif()
endfunction()

function(expect_file path contents what)
  file(READ "${path}" actual)
  if(NOT actual STREQUAL contents)
    message(SEND_ERROR "${what}: ${path} holds\n${actual}")
  endif()
endfunction()

function(expect_in path text what)
  file(READ "${path}" actual)
  string(FIND "${actual}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${what}: '${text}' is not in ${path}:\n${actual}")
  endif()
endfunction()

# The worked example's JSON meets the golden figures, with the coil's turns on a former, with
# and without the wire's diameter.
run(json 0 "" ARGS --ua 2000 --ia 0.5 --format json)
run(json_former 0 "" ARGS --ua 2000 --ia 0.5 --coil-diameter 6 --coil-pitch 2 --format json)
run(json_wire 0 "" ARGS --ua 2000 --ia 0.5 --coil-diameter 6 --coil-pitch 2 --wire-diameter 1.5 --format json)
foreach(design IN ITEMS "json;pi_ab_worked_example" "json_former;pi_ab_worked_example_former"
                        "json_wire;pi_ab_worked_example_wire")
  list(GET design 0 name)
  list(GET design 1 golden)
  execute_process(COMMAND ${EMULATOR} ${CHECKER} "${WORK}/${name}.out" ${golden} RESULT_VARIABLE checked)
  if(NOT checked EQUAL 0)
    message(SEND_ERROR "${name}: the JSON differs from the golden ${golden}")
  endif()
endforeach()

# A refusal, and usage errors, each with its message; --output left as it was.
set(output "${WORK}/sheet.csv")
file(WRITE "${output}" "earlier")
run(refused 1 "tubepi-sheet: Q must be above 7.335 for Rl = 2740 Ω into 50 Ω\n"
    ARGS --ua 2000 --ia 0.5 --q 6 --lang en --output "${output}")
run(not_a_number 2 "tubepi-sheet: --ua: 'abc' is not a number\nRun with --help for usage.\n"
    ARGS --ua abc --ia 0.5 --lang en --output "${output}")
run(missing_ua 2 "tubepi-sheet: --ua is missing\nRun with --help for usage.\n" ARGS --ia 0.5 --lang en)
run(unknown_option 2 "tubepi-sheet: unknown option --watts\n" ARGS --ua 2000 --ia 0.5 --watts 5 --lang en)
run(missing_folder 74 "tubepi-sheet: cannot write ${WORK}/missing/sheet.csv: "
    ARGS --ua 2000 --ia 0.5 --lang en --output "${WORK}/missing/sheet.csv")
expect_file("${output}" "earlier" "a failed run touched --output")

# Standard output that cannot be written, to a full disk or closed: the reason on stderr and
# the write failure's status, without the usage hint.
foreach(sink "/dev/full" "closed")
  if(sink STREQUAL "closed")
    set(command sh -c "exec \"$@\" >&-" sh)
  else()
    set(command "")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LANGUAGE= LC_ALL=C LC_MESSAGES= LANG= ${command} ${EMULATOR} ${PROGRAM}
            --ua 2000 --ia 0.5 --lang en
    OUTPUT_FILE /dev/full
    ERROR_VARIABLE stderr
    RESULT_VARIABLE actual)
  if(NOT actual EQUAL 74 OR NOT stderr MATCHES "^tubepi-sheet: cannot write standard output: [^\n]+\n$")
    message(SEND_ERROR "standard output ${sink}: exit status ${actual} (wanted 74), stderr:\n${stderr}")
  endif()
endforeach()

# An existing file is replaced by the whole sheet.
run(csv 0 "" ARGS --ua 2000 --ia 0,5 --format csv)
run(csv_to_file 0 "" ARGS --ua 2000 --ia 0.5 --format csv --output "${output}")
file(READ "${WORK}/csv.out" csv)
expect_file("${output}" "${csv}" "--output")

# The user's language and decimal separator, from the environment.
run(russian 0 "" ENV LC_ALL=ru_RU.UTF-8 ARGS --ua 2000 --ia 0.5)
expect_in("${WORK}/russian.out" "Анодный ток Ia                     0,5 А\n" "a Russian user's text sheet")
run(english 0 "" ENV LC_ALL=C LANGUAGE=en_GB ARGS --ua 2000 --ia 0.5)
expect_in("${WORK}/english.out" "Anode current Ia              0.5 A\n" "an English user's text sheet")

# The HTML page is well-formed.
run(html 0 "" ARGS --ua 2000 --ia 0.5 --cout 20 --network pi-l --coil-diameter 5 --coil-pitch 2 --format html)
if(XMLLINT)
  execute_process(COMMAND ${XMLLINT} --noout "${WORK}/html.out" RESULT_VARIABLE wellFormed ERROR_VARIABLE why)
  if(NOT wellFormed EQUAL 0)
    message(SEND_ERROR "the HTML page is not well-formed XML:\n${why}")
  endif()
endif()
