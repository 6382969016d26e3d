# src/app/client holds only the client's main (listed in src/app/CMakeLists.txt): its library is
# the include graph of that main.
