#include <memory>

// Fontconfig keeps its configuration and font caches for the life of the
// process (GTK's theme and the Pango drawing both reach it); under the leak
// checker those are reported at exit although nothing of ours leaks. The
// checker reads this list when the tests are built with the sanitizers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           // The web view's script engine keeps small tables to the end.
           "leak:libjavascriptcoregtk-4.1.so\n";
}

// A shared pointer released here, so that this binary's copy of the
// release code is compiled with the window tests' options.
long KeepSharedReleaseHere();
long KeepSharedReleaseHere()
{
    std::shared_ptr<long> p = std::make_shared<long>(0);
    std::shared_ptr<long> q = p;
    return q.use_count();
}

// The undefined-behaviour checker reads its suppressions from the file
// beside this one; the options of the environment still apply.
extern "C" const char* __ubsan_default_options()
{
    return "suppressions=" QUORIN_SOURCE_DIR "/../tests/gtk/ubsan-suppressions.txt";
}
