# Read by ctest before it runs anything: every test starts in English, whatever
# languages the developer's own session names, with UTF-8 text (the C locale's
# UTF-8 variant, which every glibc system has); a test that wants another
# language sets it for itself.
foreach(_variable LANGUAGE LC_ALL LC_MESSAGES)
  unset(ENV{${_variable}})
endforeach()
set(ENV{LANG} C.UTF-8)
