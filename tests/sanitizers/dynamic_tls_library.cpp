// A library with thread-local storage, loaded with dlopen: glibc gives each thread a block for it
// with malloc on its first access when the static TLS surplus has no room for it.
thread_local char block[32] = {1};

extern "C" char* TouchBlock() { return block; }
