// LeakSanitizer's suppressions for the picture and application tests: the
// allocations that the system's EGL, Mesa and SDL video libraries never free.
// Ours are never suppressed.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa.so\n"
         "leak:libEGL.so\n"
         "leak:libGLdispatch.so\n"
         "leak:libglapi.so\n"
         "leak:libgallium\n"
         "leak:swrast_dri.so\n"
         "leak:libLLVM\n"
         "leak:libdrm\n";
}
