// Defaults for the sanitizers in every test program, so that one started by
// hand (the "rerun:" lines of ./test) reports exactly what ./test reports.
// Variables set in the environment still take precedence.
extern "C" const char* __lsan_default_options() { return "suppressions=" TB_SOURCE_ASSETS "/../tests/lsan.supp"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
