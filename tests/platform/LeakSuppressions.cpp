// Fontconfig keeps its configuration and font caches for the life of the
// process and loses track of some of them; under the leak checker those are
// reported at exit although nothing of ours leaks. The checker reads this
// list when the tests are built with the sanitizers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
