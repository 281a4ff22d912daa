// The sanitizers' options of every test binary (read only in sanitizer
// builds): leaks are checked, the first error stops the test, and undefined
// behaviour is reported with its stack.

extern "C" const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=1"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
