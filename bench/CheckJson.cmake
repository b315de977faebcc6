# Runs the benchmark briefly in the library's JSON format: standard output must hold that alone, so that a tool can
# read it, and the ratios go to standard error. Only the format is checked, never a time.
execute_process(
  COMMAND "${BENCH}" "--benchmark_filter=^(reference|checkAll)/1$" --benchmark_min_time=0.01
          --benchmark_repetitions=2 --benchmark_format=json
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehler
  RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "the benchmark ended with ${ergebnis}:\n${fehler}")
endif()
string(JSON laeufe ERROR_VARIABLE jsonFehler LENGTH "${ausgabe}" benchmarks)
string(STRIP "${ausgabe}" ausgabe)
if(jsonFehler OR NOT laeufe GREATER 0 OR NOT ausgabe MATCHES "}$")
  message(FATAL_ERROR "standard output is not the JSON alone (${jsonFehler}):\n${ausgabe}")
endif()
if(NOT fehler MATCHES "checkAll/1  to reference/1 ")
  message(FATAL_ERROR "standard error lacks the ratios:\n${fehler}")
endif()
