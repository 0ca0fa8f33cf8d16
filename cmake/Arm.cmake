# Cross-compiles for 32-bit ARM against Debian's cross packages. The windowless game needs only libraries that are
# all headers, so the host's copies serve; they are searched last, after the ARM system headers.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_CXX_COMPILER_TARGET arm-linux-gnueabihf)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -fuse-ld=lld-16")
add_compile_options("SHELL:-idirafter /usr/include")
add_compile_definitions(FMT_HEADER_ONLY)
