# Fault runs: the real game under hostile input, as CTest entries labelled "fault" so they run in
# the debug and the sanitizer suites alike.

# A monkey on every shipped scene for a few seconds of wall time each (more by hand:
# BUILDSITE_MONKEY_SECONDS=1800 ctest -L fault -R monkey.start), from a fresh data folder; a
# crash, a sanitizer report, an error line or a screen that cannot be left fails it.
set(BS_MONKEY_SECONDS 3 CACHE STRING "Wall-clock seconds of each monkey run in the test suite")
set(monkey_seed 11)
foreach(scene Consent Startup MainMenu LevelSelection PlayerSelection GamePlay Yard)
  add_test(NAME fault.monkey.${scene}
    COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/faults/run_monkey.py"
            $<TARGET_FILE:buildsite> ${scene} ${BS_MONKEY_SECONDS} ${monkey_seed}
            "${CMAKE_CURRENT_BINARY_DIR}/fault-monkey-${scene}")
  set_tests_properties(fault.monkey.${scene} PROPERTIES LABELS fault TIMEOUT 600)
  math(EXPR monkey_seed "${monkey_seed} + 1")
endforeach()
# The whole game from its first scene, wherever the taps lead.
add_test(NAME fault.monkey.start
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/faults/run_monkey.py"
          $<TARGET_FILE:buildsite> - ${BS_MONKEY_SECONDS} 7
          "${CMAKE_CURRENT_BINARY_DIR}/fault-monkey-start")
set_tests_properties(fault.monkey.start PROPERTIES LABELS fault TIMEOUT 2400)

# Bad command lines and bad content files end with a clear message and a fitting exit code.
add_test(NAME fault.bad_inputs
  COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/faults/bad_inputs.py"
          $<TARGET_FILE:buildsite> "${CMAKE_SOURCE_DIR}/content"
          "${CMAKE_CURRENT_BINARY_DIR}/fault-bad-inputs")
set_tests_properties(fault.bad_inputs PROPERTIES LABELS fault TIMEOUT 900
  PASS_REGULAR_EXPRESSION "bad inputs: [0-9]+ command lines, [0-9]+ content files, 0 refused badly")
