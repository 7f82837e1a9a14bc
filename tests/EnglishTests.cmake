# Read by ctest before it runs anything: every test starts in English, whatever
# languages the developer's own session names; a test that wants another
# language sets it for itself.
foreach(_variable LANGUAGE LC_ALL LC_MESSAGES LANG)
  unset(ENV{${_variable}})
endforeach()
